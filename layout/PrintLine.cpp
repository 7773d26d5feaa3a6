// Printing one source line, wrapped onto continuation rows when it is too wide. Each row
// advances by the current font's height + 5; a continuation row carries the indicator text
// in front or an arrow picture in the margin. When the comment font differs from the code
// font, the comment part of each row is drawn in it and measured in it for the wrapping.

#include "layout/CommentPart.h"
#include "layout/LineBreak.h"
#include "layout/ProcedureReferences.h"
#include "layout/SourceCodePrint.h"
#include "layout/TextSteps.h"
#include "layout/WrapRemainder.h"
#include "platform/drawing/TextMeasure.h"
#include "platform/Rounding.h"
#include "platform/text/Pos.h"
#include "render/VirtCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vellix {

const TAdvanceMeasure& TSourceCodePrint::Measure() const {
    return TTextMetrics::For(Canvas().Font());
}

int TSourceCodePrint::RowHeight() const {
    return std::abs(Canvas().FontHeight());
}

void TSourceCodePrint::AdvanceRow(bool continuation, int extra) {
    const int h = RowHeight();
    const bool picture = continuation && !Settings.NLIPicture[0];
    const int top = Y;
    LastLineY = Y;
    Y += h + 5 + extra;
    if (Y > BottomLimit) {
        // The row ended its column: its mark goes to the foot of that column, on its page.
        if (picture)
            Canvas().StretchDrawImage(X - h, BottomLimit - h - 3, X, BottomLimit - 3,
                                      Settings.NextLinePicture);
        NextColumn();
    } else if (picture) {
        // A square of the row's height, from 2 below the row's top, touching the text.
        Canvas().StretchDrawImage(X - h, top + 2, X, top + h + 2, Settings.NextLinePicture);
    }
}

namespace {

bool OnlyBlanks(QStringView text) {
    for (const QChar c : text)
        if (c != u' ') return false;
    return true;
}

} // namespace

int TSourceCodePrint::DrawRow(const QString& row, qsizetype split) {
    TVirtCanvas& canvas = Canvas();
    if (split < 0 || split >= row.size()) {
        canvas.TextOut(X, Y, row);
        return 0;
    }
    const TFont rowFont = canvas.Font();
    const QStringView code = QStringView(row).left(split);
    // Both parts on one baseline, the taller part's top at the row's top.
    const TTextMetrics& codeMetrics = TTextMetrics::For(rowFont);
    const TTextMetrics& commentMetrics = TTextMetrics::For(Settings.CommentFont);
    const double ascent = std::max(codeMetrics.Ascent(), commentMetrics.Ascent());
    const auto top = [&](const TTextMetrics& part) {
        return Y + static_cast<int>(Round(ascent - part.Ascent()));
    };
    if (!OnlyBlanks(code)) canvas.TextOut(X, top(codeMetrics), code.toString());
    canvas.SetFont(&Settings.CommentFont);
    canvas.TextOut(X + codeMetrics.TextWidth(code), top(commentMetrics), row.mid(split));
    canvas.SetFont(&rowFont);
    return std::max(0, std::abs(Settings.CommentFont.Height()) - std::abs(rowFont.Height()));
}

void TSourceCodePrint::PrintLine(const QString& text) {
    // A copy (shared, not duplicated): the caller's text may be CurrentLine itself, which
    // is replaced below while the remainder still looks at the source.
    const QString source = text;
    TWrapRemainder remainder(source);
    bool continuation = false;
    int previousIndent = -1;
    int previousBreak = -1;
    // Characters at the front of a continuation row that came from the indent and the
    // indicator, not from the source line.
    int carried = 0;
    const bool textIndicator = Settings.NLIPicture[0];
    const QString indicator = textIndicator ? Settings.NextLineInd : QString();
    const qsizetype needle = Settings.NextLineInd.size();
    // Where the source line's comment begins, when comments have a font of their own.
    const bool commentFont = !(static_cast<const TFont&>(Settings.CommentFont) ==
                               static_cast<const TFont&>(Settings.CodeFont));
    const qsizetype comment = commentFont ? CommentStart(source) : -1;

    for (;;) {
        const TAdvanceMeasure& code = Measure();
        // Where this row's comment part begins: after the front the row carries, at what is
        // left of the source line before the comment.
        const qsizetype consumed = source.size() - remainder.RestSize();
        const qsizetype split =
            comment < 0 ? -1 : remainder.FrontSize() + std::max<qsizetype>(0, comment - consumed);
        const TRowMeasure measure =
            comment < 0 ? TRowMeasure(code)
                        : TRowMeasure(code, TTextMetrics::For(Settings.CommentFont), split);
        // Enough of the remainder to decide this row: what fits and the next characters, the
        // carried front and one more, and room to find the indicator at the indent.
        const QString line =
            remainder.Window(carried + 1 + needle, measure, MaxTextWidth, needle + 1);
        const bool whole = line.size() == remainder.Size();
        if (whole && measure.Fits(line, MaxTextWidth)) {
            FinishLine(line, continuation, split);
            return;
        }

        if (continuation && carried >= remainder.Size()) {
            // Nothing of the source line is left; only the indent and indicator remain.
            FinishLine(line, continuation, split);
            return;
        }
        int g = FindBreak(line, MaxTextWidth, measure);
        if (continuation && g <= carried) {
            // A word wider than the row after the indent and indicator: split it by
            // characters so every continuation row takes at least one character of it.
            g = std::clamp(measure.FittingPrefix(line, MaxTextWidth), carried + 1,
                           static_cast<int>(line.size()));
        }
        if (whole && g >= line.size()) {
            // The row takes the rest of the line: breaking after it would leave a row of
            // nothing but the indent and indicator.
            FinishLine(line, continuation, split);
            return;
        }

        int ind = FirstNonBlank(line);
        if (ind > g) ind = 0;
        if (previousIndent >= 1) {
            if (std::abs(previousBreak - ind) < 10 && Pos(Settings.NextLineInd, line) == ind)
                ind = 0;
            else
                ind = ind - 1;
        }
        if (!Settings.IndentContinuedLines) ind = 0;
        ind = std::max(ind, 0);

        // The row ends inside the source line where its characters beyond the front end.
        NoteRowPrinted(consumed + std::max<qsizetype>(0, g - remainder.FrontSize()));
        const QString front = QString(ind, u' ') + indicator;
        remainder.Advance(g, front);
        carried = static_cast<int>(front.size());

        const int extra = DrawRow(line.left(g), split);
        AdvanceRow(continuation, extra);

        continuation = true;
        previousIndent = ind;
        previousBreak = g + 4;
    }
}

void TSourceCodePrint::NoteRowPrinted(qsizetype end) {
    if (references_) references_->Printed(end, PageNumber);
}

void TSourceCodePrint::FinishLine(const QString& row, bool continuation, qsizetype split) {
    // The last row is what is left of the line, as the line flow has always kept it.
    if (continuation) CurrentLine = row;
    NoteRowPrinted(std::numeric_limits<qsizetype>::max());
    const int extra = DrawRow(row, split);
    AdvanceRow(continuation, extra);
}

} // namespace vellix
