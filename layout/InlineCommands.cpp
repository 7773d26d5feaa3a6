// Commands written in the code's comments behind the marker ("///SECTION Globals"): rules,
// notes in frames, a pair of eyes, or a move to the next column instead of a printed line.

#include "layout/SourceCodePrint.h"
#include "platform/Rounding.h"
#include "platform/text/Pos.h"
#include "platform/text/TextTrim.h"
#include "render/VirtCanvas.h"

#include <cstdlib>

namespace vellix {

namespace {

// The text after "marker + word" at the command's position, blanks trimmed.
QString Argument(const QString& line, int at, int markerLength, int wordLength) {
    return TrimSpaces(line.mid(at - 1 + markerLength + wordLength));
}

} // namespace

void TSourceCodePrint::RoomCheck() {
    if (Y + CodeLineHeight > BottomLimit) NextColumn();
}

void TSourceCodePrint::SectionCommand(const QString& t) {
    RoomCheck();
    TVirtCanvas& canvas = Canvas();
    const int h = CodeLineHeight;
    const int w = MaxTextWidth;
    if (!t.isEmpty()) Y += h + 5;
    canvas.MoveTo(X, Y);
    canvas.LineTo(X + w, Y);
    const int tw = canvas.TextWidth(t);
    if (!t.isEmpty() && tw < w) {
        const int f = std::abs(canvas.FontHeight());
        canvas.TextOut(X + Trunc(w / 2.0) - Trunc(tw / 2.0), Y - Trunc(f / 1.6), t);
    }
}

void TSourceCodePrint::NoteCommand(const QString& t, bool circle) {
    RoomCheck();
    TVirtCanvas& canvas = Canvas();
    const int h = CodeLineHeight;
    const int w = MaxTextWidth;
    const int c = Trunc(h / 2.0);
    if (!t.isEmpty()) Y += h + 5;
    if (circle)
        canvas.Ellipse(X + 5, Y - c - 5, X + w - 5, Y + c + 5);
    else
        canvas.Rectangle(X + 5, Y - c - 5, X + w - 5, Y + c + 5);
    if (!t.isEmpty() && canvas.TextWidth(t) < w) {
        const int saved = canvas.FontHeight();
        if (circle) canvas.SetFontHeight(saved + 5);
        const int tw = canvas.TextWidth(t);
        const int f = std::abs(canvas.FontHeight());
        canvas.TextOut(X + Trunc(w / 2.0) - Trunc(tw / 2.0), Y - Trunc(f / 1.6), t);
        if (circle) canvas.SetFontHeight(saved);
    }
    Y += h + 5;
}

void TSourceCodePrint::EyeNotesCommand(const QString& t) {
    const int h = CodeLineHeight;
    const int c = Trunc(h / 2.0);
    // The eyes stand two rows down: near the foot of a column they would be drawn across
    // the frame and the footer, so there they go to the next column -- on the sheet that
    // column is on, which may be a new one.
    if (Y + 2 * (h + 5) + c + 1 > BottomLimit) NextColumn();
    TVirtCanvas& canvas = Canvas();
    Y += 2 * (h + 5);
    const int e = X - 5 - BracketGutter;
    for (const int dx : {0, 25}) {
        canvas.MoveTo(e + 17 + dx, Y - c - 5);
        canvas.LineTo(e + 31 + dx, Y - c - 5);
        canvas.Ellipse(e + 15 + dx, Y - c - 1, e + 35 + dx, Y + c + 1);
        canvas.Ellipse(e + 26 + dx, Y - c, e + 32 + dx, Y + c);
    }
    canvas.TextOut(X + 65, Y - c, t);
    Y += h + 5;
}

bool TSourceCodePrint::HandleInlineCommand(const QString& line) {
    const QString& marker = Settings.InlineIndicator;
    const QString& delimiter = Settings.CommentDelimiter;
    // Nearly every line holds neither a command's marker nor the rule's delimiter: one look
    // for the first character of either tells, instead of a search for each.
    if (!marker.isEmpty() && !delimiter.isEmpty() &&
        IndexOfEither(line, marker.front().unicode(), delimiter.front().unicode()) < 0)
        return false;
    const int markerLength = static_cast<int>(marker.size());
    bool consumed = false;
    // A line without the marker holds no command; most lines are such, so the commands are
    // not looked for one by one there.
    const bool marked = marker.isEmpty() || Contains(line, marker);
    // Every command found is carried out, in this order.
    static const QStringView words[] = {u"SECTION",  u"TITLE",       u"PAGE",      u"SKIP",
                                        u"FORMAT",   u"CIRCLENOTES", u"RECTNOTES", u"HALF",
                                        u"EYENOTES", u"LINE"};
    for (const QStringView word : words) {
        if (!marked) break;
        const int at = Pos(marker + word.toString(), line);
        if (at == 0) continue;
        consumed = true;
        const QString t = Argument(line, at, markerLength, static_cast<int>(word.size()));
        if (word == u"SECTION")
            SectionCommand(t);
        else if (word == u"PAGE")
            NextColumn();
        else if (word == u"CIRCLENOTES")
            NoteCommand(t, true);
        else if (word == u"RECTNOTES")
            NoteCommand(t, false);
        else if (word == u"EYENOTES")
            EyeNotesCommand(t);
        else if (word == u"LINE") {
            Canvas().MoveTo(X, Y);
            Canvas().LineTo(X + MaxTextWidth, Y);
        }
    }
    if (CommentDelimiterRule(line)) consumed = true;
    return consumed;
}

} // namespace vellix
