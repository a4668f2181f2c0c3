// Bank file lines: read, write, read again gives the same lines; deletion keeps the rest.
#include "common/bank/LineList.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = FuzzSupport::bytes(data, size);
    LineList list = LineList::fromFileContent(content);
    const QList<QByteArray> lines = list.lines();
    for (const QByteArray &line : lines)
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'));

    const QByteArray written = list.toFileContent();
    FUZZ_CHECK(LineList::fromFileContent(written).lines() == lines);
    FUZZ_CHECK(written.isEmpty() || written.endsWith("\r\n"));

    if (!lines.isEmpty()) {
        const qsizetype index = qsizetype(size % size_t(lines.size()));
        list.removeAt(index);
        QList<QByteArray> expected = lines;
        expected.removeAt(index);
        FUZZ_CHECK(list.lines() == expected);
        FUZZ_CHECK(list.at(list.size()).isEmpty());
        // Written in pieces of the loaded bytes, the content is still every line with CR LF.
        QByteArray joined;
        for (const QByteArray &line : expected)
            joined += line + "\r\n";
        FUZZ_CHECK(list.toFileContent() == joined);
        FUZZ_CHECK(list.fileContentSize() == joined.size() && list.fileContentEquals(joined));
    }
    return 0;
}
