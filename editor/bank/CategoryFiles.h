#pragma once

#include <QString>
#include <QStringList>

// How the editor finds a category's seven files from the name shown in its category box.
// The names come from "kategorie.bob", so the editor works them out instead of looking them up.
namespace CategoryFiles {

// Lowers A to Z only; Polish letters and everything else stay as they are.
QString lowerAscii(const QString &text);
QString stemOf(const QString &displayName);
// Relative to the folder that holds "setting", in the order the editor writes them:
// question, answers 1 to 4, telephone player, correct answer.
QStringList fileNames(const QString &stem);

}
