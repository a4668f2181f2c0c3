// The tips file: any content reads as lines without line ends.
#include "fuzz/FuzzSupport.h"
#include "game/settings/TipOfDay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::ensureApplication();
    const QString path = FuzzSupport::scratch().filePath(QStringLiteral("tips/podpowiedzi.bob"));
    FuzzSupport::writeFile(path, FuzzSupport::bytes(data, size));
    const auto tips = TipOfDay::readTips(path);
    // The file was just written, so even empty content must give a value; the loop below
    // dereferences it.
    FUZZ_CHECK(tips.has_value());
    for (const QString &tip : *tips)
        FUZZ_CHECK(!tip.contains(QLatin1Char('\r')) && !tip.contains(QLatin1Char('\n')));
    return 0;
}
