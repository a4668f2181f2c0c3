#include "editor/bank/QuestionAppend.h"

#include "common/bank/BankFiles.h"
#include "common/bank/BankLock.h"
#include "common/bank/Cp1250.h"
#include "common/bank/LineList.h"
#include "common/bankops/QuestionFields.h"
#include "editor/bank/CategoryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace QuestionAppend {

namespace {

QString joinPath(const QString &rootDir, const QString &relative)
{
    if (rootDir.isEmpty() || rootDir == QStringLiteral("."))
        return relative;
    return rootDir.endsWith(u'/') ? rootDir + relative : rootDir + u'/' + relative;
}

Result fileError(const QString &text)
{
    Result result;
    result.status = Status::FileError;
    result.error = QDir::toNativeSeparators(text);
    return result;
}

QString appendFileError(const QString &path)
{
    // The bank file must stay writable; opening it to append changes nothing and creates nothing.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return {};
    return path + QStringLiteral(": ") + file.errorString();
}

} // namespace

const QString &NewQuestion::field(Field f) const
{
    switch (f) {
    case Answer1:
    case Answer2:
    case Answer3:
    case Answer4:
        return answers[f - Answer1];
    case Phone:
        return phoneAnswer;
    case Question:
    case FieldCount:
        break;
    }
    return questionText;
}

QString oneLine(const QString &text)
{
    return QuestionFields::oneLine(text);
}

Result append(const QString &rootDir, const NewQuestion &question, int lockTimeoutMs)
{
    for (int f = 0; f < FieldCount; ++f) {
        if (question.field(Field(f)).isEmpty())
            return {Status::EmptyField, Field(f), {}, {}};
    }

    // Lines in the order of the files: question, answers 1 to 4, telephone player, correct answer.
    QList<QByteArray> lines;
    const Field lineFields[] = {Question, Answer1, Answer2, Answer3, Answer4, Phone,
                                Field(Answer1 + qBound(0, question.correct, 3))};
    for (const Field f : lineFields) {
        const QString line = oneLine(question.field(f));
        const QString bad = QuestionFields::unstorableCharacters(line);
        if (!bad.isEmpty())
            return {Status::UnstorableField, f, bad, {}};
        lines.append(Cp1250::encode(line) + "\r\n");
    }

    const QString stem = CategoryFiles::stemOf(question.category);
    QStringList paths;
    for (const QString &name : CategoryFiles::fileNames(stem))
        paths.append(joinPath(rootDir, name));

    const QString settingDir = joinPath(rootDir, QStringLiteral("setting"));
    QString error;
    QByteArray content;
    if (!QFileInfo(settingDir).isDir()) {
        BankFiles::readWhole(paths.constFirst(), &content, &error);
        return fileError(error);
    }

    BankLock lock(settingDir);
    if (!lock.lock(lockTimeoutMs)) {
        const QString lockPath = BankLock::lockFileName(settingDir);
        if (QFileInfo::exists(lockPath))
            return {Status::BankBusy, FieldCount, {}, {}};
        QFile probe(lockPath);
        if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            probe.close();
            probe.remove();
        }
        return fileError(lockPath + QStringLiteral(": ") + probe.errorString());
    }
    // A write-back or append cut short by a crash is finished or undone before reading.
    const BankFiles::Recovery recovery = BankFiles::recoverPending(settingDir);
    for (const QString &path : paths) {
        if (recovery.touches(path))
            return fileError(recovery.error);
    }

    QList<BankFiles::FileContent> files;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!BankFiles::readWhole(paths[i], &content, &error))
            return fileError(error);
        error = appendFileError(paths[i]);
        if (!error.isEmpty())
            return fileError(error);
        // A last line without its CR LF (a file written by hand) must not swallow the new line.
        if (!content.isEmpty() && !content.endsWith('\n') && !content.endsWith('\r'))
            content += "\r\n";
        files.append({paths[i], content + lines[i]});
    }

    Result added;
    added.questionCount = LineList::fromFileContent(files.constFirst().content).size();
    error = BankFiles::replaceGroup(settingDir, QStringLiteral("editor"), files);
    if (error.isEmpty())
        return added;
    // A failure after the group was committed still ends with every file new once recovered;
    // reporting it as a failure then would make the author add the question a second time.
    BankFiles::recoverPending(settingDir);
    bool allNew = true;
    for (const BankFiles::FileContent &file : files) {
        QByteArray now;
        allNew = allNew && BankFiles::readWhole(file.path, &now) && now == file.content;
    }
    return allNew ? added : fileError(error);
}

} // namespace QuestionAppend
