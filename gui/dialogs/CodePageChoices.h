#pragma once
// The code pages the formatting options offer for reading sources, each shown with a short
// name ("932 (Japanese, Shift-JIS)") and stored as its number alone; "Automatic", the usual
// rule of UTF-8 where valid and Windows-1252 otherwise, is stored as an empty text. The box
// is editable: a code page the list leaves out is typed, by number or by name, and stored as
// typed (TCodePage::Named in platform/text/CodePage.h says whether it is known).

#include <QString>
#include <span>

class QComboBox;

namespace vellix {

struct TCodePageChoice {
    const char* Stored; // what the settings file holds: a number, or empty
    const char* Shown;  // what the list shows
};

std::span<const TCodePageChoice> CodePageChoices();

// Fills the box with the choices, their stored texts as item data.
void AddCodePageChoices(QComboBox& box);

// What the box shows for a stored value: the choice's name when it is one of the list
// (any letter case, blanks around it ignored), otherwise the value itself.
QString ShownCodePage(const QString& stored);

// Shows a stored value in the box: the choice it names, chosen, or the value as it stands
// with no choice chosen.
void ShowCodePage(QComboBox& box, const QString& stored);

// What is stored for the box's text: the choice's number when the text is a name of the
// list (any letter case, blanks around it ignored), otherwise the text without blanks
// around it.
QString StoredCodePage(const QString& shown);

} // namespace vellix
