/*
 * Holds the Polish messages and captions shown to the player as small inline functions, so several
 * source files can include them without duplicate definitions. Most return a fixed literal; a few
 * put a category name or the correct answer into the text. Nothing here keeps state or depends on
 * call order.
 */
#pragma once

#include <QString>

// The game's own texts on the way from the draw to the answer.
namespace RoadTexts {
inline QString unknownErrorText() { return QStringLiteral("Wystąpił nieznany błąd"); }
inline QString unknownErrorCaption() { return QStringLiteral("Błąd"); }
inline QString sameCategoryText() { return QStringLiteral("Nie możesz wybrać tej samej kategori, wybierz inną !"); }
inline QString sameCategoryCaption() { return QStringLiteral("Błędny wybór"); }
inline QString badStakeText() { return QStringLiteral("Błędna stawka "); }
inline QString badStakeCaption() { return QStringLiteral("INFORMACJA"); }
// Stake::oblicz returns the same wording from its own literal, so a change here has to be made
// there too.
inline QString badStakePreview() { return QStringLiteral("Błędna st."); }
inline QString rightAnswerText() { return QStringLiteral("Dobra odpowiedź wygrałeś"); }
inline QString rightAnswerCaption() { return QStringLiteral("Gratulacje !!!"); }
inline QString wrongAnswerText() { return QStringLiteral("Bardzo mi przykro zła odpowiedź"); }
inline QString wrongAnswerCaption() { return QStringLiteral("Zła odpowiedź !!!"); }
inline QString correctAnswerText(const QString &correct) { return QStringLiteral("Poprawna odpowiedź : ") + correct; }
inline QString correctAnswerCaption() { return QStringLiteral("Poprawna odpowiedź"); }
inline QString tenthQuestionText()
{
    return QStringLiteral("Gratulacje dziesiąte pytanie za tobą , jeśli chcesz grać dalej  uaktywnij opcję w ustawieniach ");
}
inline QString tenthQuestionCaption() { return QStringLiteral("Gratulacje"); }
inline QString resignText() { return QStringLiteral("Czy napewno chcesz zrezygnować"); }
inline QString resignCaption() { return QStringLiteral("INFORMACJA"); }
inline QString noQuestionText() { return QStringLiteral("Nie ma aktywnego pytania"); }
inline QString noQuestionCaption() { return QStringLiteral("Błąd"); }
// The category replaces %1 between the quotes, so an empty name leaves an empty pair of quotes.
inline QString emptyCategoryText(const QString &category)
{
    return QStringLiteral("W kategorii \"%1\" skończyły się pytania. Każda odpowiedź będzie uznana za dobrą.")
        .arg(category);
}
inline QString emptyCategoryCaption() { return QStringLiteral("INFORMACJA"); }
inline QString categoryCaption() { return QStringLiteral("Kategoria :"); }
// Unlike the overload without a name, this one has a blank after the colon to separate the name.
inline QString categoryCaption(const QString &name) { return QStringLiteral("Kategoria : ") + name; }
}
