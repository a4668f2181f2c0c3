// The category list as the question editor reads it: any content gives names whose stems and
// file names stay inside the setting folder.
#include "common/bank/Cp1250.h"
#include "common/bank/LineList.h"
#include "editor/bank/CategoryFiles.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const LineList lines = LineList::fromFileContent(FuzzSupport::bytes(data, size));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = Cp1250::decode(lines.view(i));
        FUZZ_CHECK(!name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n')));
        const QStringList files = CategoryFiles::fileNames(CategoryFiles::stemOf(name));
        FUZZ_CHECK(files.size() == 7);
        for (const QString &file : files)
            FUZZ_CHECK(file.startsWith(QStringLiteral("setting/")));
    }
    return 0;
}
