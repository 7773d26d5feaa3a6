/*
 * Sorts the characters of one code line into the parts that may have a font of their own:
 * ScanCodeParts cuts the line into stretches, and each stretch of a wanted kind overwrites its
 * characters in a vector that starts out as all code.
 */
#include "layout/RowParts.h"

#include "layout/CodeParts.h"
#include "layout/ReservedWords.h"

#include <algorithm>

namespace vellix {

void MarkRowParts(QStringView line, TPartsWanted wanted, std::vector<std::uint8_t>& parts) {
    parts.assign(static_cast<std::size_t>(line.size()), kCodePart);
    // The scanner's parts of the one line being printed, kept for the next.
    thread_local std::vector<TCodePart> scanned;
    ScanCodeParts(line, scanned);
    for (const TCodePart& part : scanned) {
        TRowPart as = kCodePart;
        switch (part.Kind) {
        case TCodePartKind::Word:
            if (wanted.Keywords && IsReservedWord(line.sliced(part.Start, part.Length)))
                as = kKeywordPart;
            break;
        case TCodePartKind::String:
            if (wanted.Strings) as = kStringPart;
            break;
        case TCodePartKind::Comment:
            if (wanted.Comments) as = kCommentPart;
            break;
        // Left as code without asking IsReservedWord, so a member spelled like a reserved word
        // stays plain.
        case TCodePartKind::Member:
        case TCodePartKind::Field:
            break;
        }
        if (as != kCodePart)
            std::fill_n(parts.begin() + part.Start, part.Length, static_cast<std::uint8_t>(as));
    }
}

} // namespace vellix
