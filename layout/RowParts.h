#pragma once
// Which part of a code line each character belongs to, for the parts that have a font of
// their own: the reserved words, the string literals and the comment. Everything else is
// code (part 0), drawn in the row's own font.

#include <cstdint>
#include <QStringView>
#include <vector>

namespace vellix {

enum TRowPart : std::uint8_t {
    kCodePart = 0,
    kKeywordPart = 1,
    kStringPart = 2,
    kCommentPart = 3,
    kRowParts = 4,
};

// The parts to tell apart; the others stay code.
struct TPartsWanted {
    bool Keywords = false;
    bool Strings = false;
    bool Comments = false;
    bool Any() const { return Keywords || Strings || Comments; }
};

// Replaces `parts` with one part for each character of the line. A reserved word is one
// only where the language reads it so: not as a member's name (acct.Name) or a field's key.
void MarkRowParts(QStringView line, TPartsWanted wanted, std::vector<std::uint8_t>& parts);

} // namespace vellix
