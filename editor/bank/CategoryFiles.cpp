/*
 * Turns a displayed category name into a file stem and the stem into seven relative paths:
 * "Zoologia" is lowered, renamed to "zwierzeta" and gives "setting/zwierzetapytanie.bob" first.
 */
#include "editor/bank/CategoryFiles.h"

#include <array>
#include <utility>

namespace CategoryFiles {

QString lowerAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

QString stemOf(const QString &displayName)
{
    static const std::array<std::pair<const char16_t *, const char16_t *>, 6> renames = {{
        {u"zoologia", u"zwierzeta"},
        {u"botanika", u"rosliny"},
        {u"historia polski", u"historiap"},
        {u"historia świata", u"historias"},
        {u"nauka i technika", u"nauka"},
        {u"muzyka świata", u"muzykas"},
    }};
    QString name = lowerAscii(displayName);
    // No replacement is itself a name to be replaced, so running on after a match changes nothing
    // more. A name outside the table is its own stem, lowered.
    for (const auto &[from, to] : renames) {
        if (name == QStringView(from))
            name = QString::fromUtf16(to);
    }
    return name;
}

// append pairs these paths with its lines by position, so a changed order would put texts into the
// wrong files.
QStringList fileNames(const QString &stem)
{
    const QString s = lowerAscii(stem);
    const QString dir = QStringLiteral("setting/");
    return {
        dir + s + QStringLiteral("pytanie.bob"),
        dir + QStringLiteral("odpowiedz") + s + QStringLiteral("1.bob"),
        dir + QStringLiteral("odpowiedz") + s + QStringLiteral("2.bob"),
        dir + QStringLiteral("odpowiedz") + s + QStringLiteral("3.bob"),
        dir + QStringLiteral("odpowiedz") + s + QStringLiteral("4.bob"),
        dir + QStringLiteral("tele") + s + QStringLiteral(".bob"),
        dir + QStringLiteral("dobra") + s + QStringLiteral(".bob"),
    };
}

} // namespace CategoryFiles
