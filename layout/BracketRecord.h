#pragma once
// The lines of If, Select Case, For, Do and While blocks, recorded while the code is laid out
// and drawn as brackets after the last line. Positions are page units.

#include "platform/drawing/Graphics.h"

#include <cstdint>
#include <deque>
#include <QString>
#include <vector>

namespace vellix {

struct TPrintSettings;

enum TBracketKind : std::uint8_t {
    bkNone = 0,
    bkIf = 1,
    bkElse = 2,
    bkEndIf = 3,
    bkSelectCase = 4,
    bkCase = 5,
    bkEndSelect = 6,
    bkFor = 7,
    bkNext = 8,
    bkDo = 9,
    bkLoop = 10,
    bkWhile = 11,
    bkWend = 12,
};

enum class TBracketRole { None, Opens, Middle, Closes };

TBracketRole RoleOf(int kind);

// Positions in page units, which fit 16 bits as the page records' do; a long listing
// keeps hundreds of thousands of these until its last line.
struct TBracketRecord {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Height = 0; // the line's text height
    std::uint8_t Indent = 0; // 0 to 15
    std::uint8_t Kind = bkNone;
    int LineIndex = 0;
    int LogicalPage = 0;
    int PhysicalPage = 0;
};

// The records of a build in blocks rather than one array: a long listing has hundreds of
// thousands, and an array's doubling would hold twice their room while it copies them.
using TBracketRecords = std::deque<TBracketRecord>;

// The code of a line before its comment (an apostrophe outside a string). A line whose
// string is still open at its end is returned unchanged.
QString StripComment(const QString& line);
// The same as a view of the line.
QStringView CodeBeforeComment(QStringView line);

// The kind of a stripped line: the last of the twelve keywords found at the line's first
// non-blank position or up to two after it; a single-line If is no bracket line, and
// "Case " never replaces "Select Case".
int ClassifyLine(QStringView stripped);

// The same choice made record by record, in the order they were recorded: whether a record
// stays is known as soon as it is given (a switched-off block's opener goes at once), so the
// brackets of a long listing can be drawn while it is still being laid out.
class TBracketFilter {
public:
    bool Keep(const TBracketRecord& record, const TPrintSettings& settings);

private:
    // The open blocks, innermost last: whether each is of a switched-off kind.
    std::vector<bool> open_;
};

// Removes the records of switched-off kinds with their middle and closing records; blocks
// of switched-on kinds inside them survive and move one level out.
void FilterBrackets(TBracketRecords& records, const TPrintSettings& settings);

// The bracket colour of a level offset (1 for the outermost level).
TColor BracketLevelColor(int levelOffset, const TPrintSettings& settings);

} // namespace vellix
