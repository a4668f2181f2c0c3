// The amount text form: any text parses or is refused without harm, and a shown amount reads
// back as the same amount.
#include "fuzz/FuzzSupport.h"
#include "game/play/Amount.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Polish, QLocale::Poland)}) {
        const auto value = Amount::parse(text, locale);
        if (!value)
            continue;
        FUZZ_CHECK(std::isfinite(*value));
        const QString shown = Amount::format(*value, locale);
        const auto again = Amount::parse(shown, locale);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(Amount::format(*again, locale) == shown);
    }
    return 0;
}
