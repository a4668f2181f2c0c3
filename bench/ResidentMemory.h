#pragma once

#include <QFile>
#include <QList>

// The process's resident memory in bytes, or -1 where the system does not tell.
inline qint64 residentBytes()
{
#ifdef Q_OS_LINUX
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            return fields.at(1).toLongLong() * 4096;
    }
#endif
    return -1;
}
