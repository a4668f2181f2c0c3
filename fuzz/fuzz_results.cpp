// The best-results files: any content loads, takes an offer and saves; what was saved loads
// back the same.
#include "fuzz/FuzzSupport.h"
#include "game/results/ResultsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::ensureApplication();
    const QByteArray input = FuzzSupport::bytes(data, size);
    // The first byte divides the rest between the two files. With input 5, a, b, c the split is 5
    // % 4 = 1: names get a, amounts get b and c. Empty input skips the modulo and leaves both
    // files empty.
    const qsizetype split = input.isEmpty() ? 0 : qsizetype(quint8(input.at(0))) % (input.size());
    const QString root = FuzzSupport::scratch().filePath(QStringLiteral("results"));
    ResultsTable table(root);
    FuzzSupport::writeFile(table.namesPath(), input.mid(1, split));
    FuzzSupport::writeFile(table.amountsPath(), input.mid(1 + split));

    table.loadResults();
    table.offer(775, QStringLiteral("Zenon"));
    table.offer(QStringLiteral("1e300"), QStringLiteral("Ala"));
    FUZZ_CHECK(table.saveResults());
    // A separate table on the same root has to take its lists from the saved files.
    ResultsTable again(root);
    again.loadResults();
    FUZZ_CHECK(again.names() == table.names());
    FUZZ_CHECK(again.amounts() == table.amounts());
    return 0;
}
