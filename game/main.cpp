#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marbelio v1.0"));
    QLabel label(QStringLiteral("Marbelio v1.0"));
    label.show();
    return app.exec();
}
