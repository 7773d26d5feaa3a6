#include "layout/BracketRecord.h"

#include "layout/PrintSettings.h"
#include "layout/TextSteps.h"
#include "platform/Rounding.h"
#include "platform/text/Pos.h"

#include <array>

namespace vellix {

TBracketRole RoleOf(int kind) {
    switch (kind) {
    case bkIf:
    case bkSelectCase:
    case bkFor:
    case bkDo:
    case bkWhile:
        return TBracketRole::Opens;
    case bkElse:
    case bkCase:
        return TBracketRole::Middle;
    case bkEndIf:
    case bkEndSelect:
    case bkNext:
    case bkLoop:
    case bkWend:
        return TBracketRole::Closes;
    default:
        return TBracketRole::None;
    }
}

QStringView CodeBeforeComment(QStringView line) {
    bool inString = false;
    // Only the quotes and apostrophes matter; the text between them is passed over.
    for (qsizetype i = IndexOfEither(line, u'"', u'\''); i >= 0;
         i = IndexOfEither(line, u'"', u'\'', i + 1)) {
        if (line[i] == u'"')
            inString = !inString;
        else if (!inString)
            return line.left(i);
    }
    return line;
}

QString StripComment(const QString& line) {
    const QStringView code = CodeBeforeComment(line);
    return code.size() == line.size() ? line : code.toString();
}

namespace {

// Whether the keyword lies within the first f + its length + 1 characters of the line (f the
// 1-based position of the first non-blank). Blanks stand before f and no keyword starts with
// one, so it can only start at f, f + 1 or f + 2: three short compares instead of a search
// of the line's head.
bool KeywordAtStart(QStringView line, int f, QStringView keyword) {
    for (qsizetype at = f - 1; at <= f + 1; ++at) {
        if (at + keyword.size() > line.size()) return false;
        if (line[at] == keyword.front() && line.sliced(at, keyword.size()) == keyword) return true;
    }
    return false;
}

} // namespace

int ClassifyLine(QStringView stripped) {
    static const QStringView keywords[] = {u"If ",   u"Else",       u"End If", u"Select Case",
                                           u"Case ", u"End Select", u"For ",   u"Next",
                                           u"Do ",   u"Loop",       u"While ", u"Wend"};
    const int f = FirstNonBlank(stripped);
    // The three characters a keyword can start at (none is 0): a keyword whose first letter
    // is none of them is passed over without a compare at each place.
    std::array<char16_t, 3> starts{};
    for (qsizetype d = 0; d < 3; ++d)
        if (f - 1 + d < stripped.size()) starts[d] = stripped[f - 1 + d].unicode();
    int kind = bkNone;
    for (int k = 1; k <= 12; ++k) {
        const QStringView keyword = keywords[k - 1];
        const char16_t first = keyword.front().unicode();
        if (first != starts[0] && first != starts[1] && first != starts[2]) continue;
        if (!KeywordAtStart(stripped, f, keyword)) continue;
        if (k == bkIf) {
            const int then = Pos(u"Then", stripped);
            if (!(stripped.size() < then + 6)) continue; // a single-line If
        }
        if (k == bkCase && kind == bkSelectCase) continue;
        kind = k;
    }
    return kind;
}

namespace {
// Asked for opening records only; middle and closing ones follow their block. An If block goes
// only when both of its flags are off.
bool SwitchedOff(int kind, const TPrintSettings& s) {
    switch (kind) {
    case bkIf:
        return !s.BracketIf && !s.BracketIfElse;
    case bkSelectCase:
        return !s.BracketSelect;
    case bkFor:
        return !s.BracketFor;
    case bkDo:
        return !s.BracketDo;
    case bkWhile:
        return !s.BracketWhile;
    default:
        return false;
    }
}
} // namespace

bool TBracketFilter::Keep(const TBracketRecord& record, const TPrintSettings& settings) {
    const TBracketRole role = RoleOf(record.Kind);
    if (role == TBracketRole::Opens) {
        const bool off = SwitchedOff(record.Kind, settings);
        open_.push_back(off);
        return !off;
    }
    if (open_.empty() || role == TBracketRole::None) return true;
    const bool keep = !open_.back();
    if (role == TBracketRole::Closes) open_.pop_back();
    return keep;
}

void FilterBrackets(TBracketRecords& records, const TPrintSettings& settings) {
    TBracketFilter filter;
    size_t kept = 0;
    for (size_t j = 0; j < records.size(); ++j)
        if (filter.Keep(records[j], settings)) records[kept++] = records[j];
    records.resize(kept);
}

TColor BracketLevelColor(int levelOffset, const TPrintSettings& settings) {
    if (levelOffset == 1 || !settings.MultiColor || settings.NestedIndent == 0)
        return settings.BracketColor;
    // With NestedIndent 4, offset 5 gives 1 and offset 9 gives 2, green; offsets 2 to 4 give 0 and
    // take the default. The zero test above keeps this division valid.
    const long k = Trunc(static_cast<double>(levelOffset - 1) / settings.NestedIndent);
    switch (k) {
    case 1:
        return settings.BracketColor;
    case 2:
        return 0x008000; // green
    case 3:
        return 0x800000; // navy
    case 4:
        return 0x000080; // maroon
    case 5:
        return 0x808000; // teal
    case 6:
        return 0x008080; // olive
    case 7:
        return 0xFF00FF; // fuchsia
    default:
        return kRed;
    }
}

} // namespace vellix
