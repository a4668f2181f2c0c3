// One write of the product, run under fault injection by tst_faultmatrix.
//   faults_child results <root>     offers an amount to the table and saves both results files
//   faults_child registry <file>    saves the five settings, then the tip switch
//   faults_child append <root>      appends one question to "Sport"
// Exit 0: the write reported success; 1: it reported a failure; 2: bad arguments.
#include "editor/bank/QuestionAppend.h"
#include "game/results/ResultsTable.h"
#include "game/settings/RegistryStore.h"
#include "game/settings/Settings.h"
#include "game/settings/UserRegistry.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QByteArray mode = argv[1];
    const QString target = QString::fromLocal8Bit(argv[2]);

    if (mode == "results") {
        ResultsTable table(target);
        table.loadResults();
        table.offer(5000.0, QStringLiteral("Żaneta"));
        QString error;
        if (table.saveResults(&error))
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (mode == "registry") {
        FileRegistryStore store(target);
        Settings settings;
        settings.grajdalej = true;
        settings.kasujpytania = true;
        settings.wygrana = QStringLiteral("brawo.wav");
        settings.przegrana = QStringLiteral("buu.wav");
        settings.srodek = QStringLiteral("setting/bitmap/inny.bmp");
        const bool saved = ustawieniazapisz(settings, store);
        const bool tip = saved && store.setDword(kSettingsKey, QStringLiteral("podpowiedz"), 1);
        return tip ? 0 : 1;
    }
    if (mode == "append") {
        QuestionAppend::NewQuestion question;
        question.category = QStringLiteral("Sport");
        question.questionText = QStringLiteral("Ile graczy liczy drużyna siatkówki?");
        question.answers = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("11")};
        question.phoneAnswer = QStringLiteral("Chyba sześciu");
        question.correct = 1;
        const QuestionAppend::Result result = QuestionAppend::append(target, question, 2000);
        if (result.status == QuestionAppend::Status::Added)
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return 1;
    }
    return 2;
}
