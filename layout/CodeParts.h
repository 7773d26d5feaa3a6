#pragma once
// The parts of a Visual Basic code line as the language reads them: its words (identifiers
// and reserved words), its string literals and its comment. Positions are 0-based indexes
// into the line. One pass over the line; the comment begins where CommentStart says.

#include <cstdint>
#include <QStringView>
#include <vector>

namespace vellix {

enum class TCodePartKind : std::uint8_t {
    Word,    // a name or a reserved word: a letter, then letters, digits and underscores
    Member,  // a word right after ".": a member's name, never reserved
    Field,   // a word right after "!": a key given to a default member (rs!Amount), no name
    String,  // from a double quote to the closing one ("" inside kept), quotes included
    Comment, // from the apostrophe or Rem to the end of the line
};

struct TCodePart {
    qsizetype Start = 0;
    qsizetype Length = 0;
    TCodePartKind Kind = TCodePartKind::Word;
    friend bool operator==(const TCodePart&, const TCodePart&) = default;
};

// Replaces `parts` with the line's parts in line order. Numbers (1E5, &HFF, 10#) and a
// line-continuation underscore are no words.
void ScanCodeParts(QStringView line, std::vector<TCodePart>& parts);

} // namespace vellix
