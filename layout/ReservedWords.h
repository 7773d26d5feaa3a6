#pragma once
// The reserved words of Visual Basic that a listing draws in the keyword font.

#include <QStringView>

namespace vellix {

// True when the word is one of the language's reserved words, in any letter case.
bool IsReservedWord(QStringView word);

} // namespace vellix
