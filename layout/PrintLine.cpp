// Printing one source line, wrapped onto continuation rows when it is too wide. Each row
// advances by the current font's height + 5; a continuation row carries the indicator text
// in front or an arrow picture in the margin. The parts of a line with fonts of their own
// (reserved words, string literals, the comment: those whose font differs from the code
// font) are drawn in them and measured in them for the wrapping.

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

const TTextMetrics& TSourceCodePrint::Measure() const {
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

TSourceCodePrint::TRowFonts TSourceCodePrint::RowFonts(TPartsWanted wanted) {
    const std::array<const TFont*, kRowParts> partFonts{
        nullptr, &Settings.KeywordFont, &Settings.StringFont, &Settings.CommentFont};
    if (!partMetrics_.Ready) {
        for (int part = kKeywordPart; part < kRowParts; ++part) {
            const TFont& font = *partFonts[static_cast<std::size_t>(part)];
            partMetrics_.Measured[static_cast<std::size_t>(part)] = &TTextMetrics::For(font);
            partMetrics_.Drawn[static_cast<std::size_t>(part)] =
                &TTextMetrics::For(TVirtCanvas::DrawnTextFont(font));
        }
        partMetrics_.Ready = true;
    }
    const TFont& row = Canvas().Font();
    // Reserved words and strings take their fonts in rows of code; a procedure's head keeps
    // the declaration font for all of its code.
    const bool codeRow = row == Settings.CodeFont;
    const std::array<bool, kRowParts> own{false, wanted.Keywords && codeRow,
                                          wanted.Strings && codeRow, wanted.Comments};
    TRowFonts fonts;
    fonts.Measured[kCodePart] = &Measure();
    for (std::size_t part = kKeywordPart; part < kRowParts; ++part) {
        if (!own[part]) continue;
        fonts.Font[part] = partFonts[part];
        fonts.Measured[part] = partMetrics_.Measured[part];
        fonts.Drawn[part] = partMetrics_.Drawn[part];
    }
    fonts.ByDrawnWidths = wanted.Keywords || wanted.Strings;
    return fonts;
}

int TSourceCodePrint::DrawRow(QStringView row, const TRowMeasure& measure,
                              const TRowFonts& fonts) {
    TVirtCanvas& canvas = Canvas();
    if (measure.OneFont()) {
        canvas.TextOut(X, Y, row);
        return 0;
    }
    // The row's runs of one part, each with the width of the row before it.
    rowRuns_.clear();
    double width = 0;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const int part = measure.PartAt(i);
        if (rowRuns_.empty() || rowRuns_.back().Part != part)
            rowRuns_.push_back({i, part, static_cast<int>(Round(width))});
        width += measure.Advance(i, row[i].unicode());
    }
    if (rowRuns_.empty() || (rowRuns_.size() == 1 && rowRuns_[0].Part == kCodePart)) {
        canvas.TextOut(X, Y, row);
        return 0;
    }
    const TFont rowFont = canvas.Font();
    const auto fontOf = [&](int part) -> const TFont& {
        return part == kCodePart ? rowFont : *fonts.Font[static_cast<std::size_t>(part)];
    };
    const auto measuredOf = [&](int part) -> const TTextMetrics& {
        return *fonts.Measured[static_cast<std::size_t>(part)];
    };
    if (fonts.ByDrawnWidths) {
        const TTextMetrics& drawnRow = TTextMetrics::For(TVirtCanvas::DrawnTextFont(rowFont));
        double drawn = 0;
        for (std::size_t k = 0; k < rowRuns_.size(); ++k) {
            TRowRun& run = rowRuns_[k];
            run.X = static_cast<int>(Round(drawn));
            const qsizetype end = k + 1 < rowRuns_.size() ? rowRuns_[k + 1].Start : row.size();
            const TTextMetrics& metrics =
                run.Part == kCodePart ? drawnRow : *fonts.Drawn[static_cast<std::size_t>(run.Part)];
            for (qsizetype i = run.Start; i < end; ++i)
                drawn += metrics.AdvanceOf(row[i].unicode());
        }
    }
    // Every part on one baseline, the tallest part's top at the row's top.
    double ascent = measuredOf(kCodePart).Ascent();
    int extra = 0;
    for (const TRowRun& run : rowRuns_) {
        ascent = std::max(ascent, measuredOf(run.Part).Ascent());
        extra = std::max(extra, std::abs(fontOf(run.Part).Height()) - std::abs(rowFont.Height()));
    }
    int current = kCodePart;
    for (std::size_t k = 0; k < rowRuns_.size(); ++k) {
        const TRowRun& run = rowRuns_[k];
        const qsizetype end = k + 1 < rowRuns_.size() ? rowRuns_[k + 1].Start : row.size();
        const QStringView text = row.sliced(run.Start, end - run.Start);
        if (run.Part == kCodePart && OnlyBlanks(text)) continue;
        const TFont& font = fontOf(run.Part);
        if (run.Part != current) {
            canvas.SetFont(&font);
            current = run.Part;
        }
        canvas.TextOut(X + run.X,
                       Y + static_cast<int>(Round(ascent - measuredOf(run.Part).Ascent())),
                       text);
    }
    if (current != kCodePart) canvas.SetFont(&rowFont);
    return extra;
}

void TSourceCodePrint::PrintLine(const QString& text, bool isCode) {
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
    // The parts of the source line that have fonts of their own; a line that is no code (a
    // form's control tree) has none.
    const TFont& codeFont = Settings.CodeFont;
    const TPartsWanted wanted = isCode ? TPartsWanted{!(Settings.KeywordFont == codeFont),
                                                      !(Settings.StringFont == codeFont),
                                                      !(Settings.CommentFont == codeFont)}
                                       : TPartsWanted{false, false, false};
    if (wanted.Any()) MarkRowParts(source, wanted, rowParts_);

    for (;;) {
        const TAdvanceMeasure& code = Measure();
        // The row's fonts: the row's own, and those of the parts it draws in theirs.
        const TRowFonts fonts = wanted.Any() ? RowFonts(wanted) : TRowFonts{};
        TRowMeasure::TMeasures measures{&code};
        for (std::size_t part = kKeywordPart; part < kRowParts; ++part)
            measures[part] = fonts.Measured[part];
        // The row begins with the front it carries, then what is left of the source line.
        const qsizetype consumed = source.size() - remainder.RestSize();
        const TRowMeasure measure =
            wanted.Any() ? TRowMeasure(measures, rowParts_, consumed, remainder.FrontSize())
                         : TRowMeasure(code);
        // Enough of the remainder to decide this row: what fits and the next characters, the
        // carried front and one more, and room to find the indicator at the indent. The
        // row's fitting prefix comes with it: the fit, the break and the split of a long
        // word all ask for that one measure of the same text.
        int fit = 0;
        const QStringView line =
            remainder.Window(carried + 1 + needle, measure, MaxTextWidth, needle + 1, fit);
        const bool whole = line.size() == remainder.Size();
        if (whole && fit == line.size()) {
            FinishLine(line, continuation, measure, fonts);
            return;
        }

        if (continuation && carried >= remainder.Size()) {
            // Nothing of the source line is left; only the indent and indicator remain.
            FinishLine(line, continuation, measure, fonts);
            return;
        }
        int g = FindBreakAfterFit(line, fit);
        if (continuation && g <= carried) {
            // A word wider than the row after the indent and indicator: split it by
            // characters so every continuation row takes at least one character of it.
            g = std::clamp(fit, carried + 1, static_cast<int>(line.size()));
        }
        if (whole && g >= line.size()) {
            // The row takes the rest of the line: breaking after it would leave a row of
            // nothing but the indent and indicator.
            FinishLine(line, continuation, measure, fonts);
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

        const int extra = DrawRow(line.left(g), measure, fonts);
        AdvanceRow(continuation, extra);

        continuation = true;
        previousIndent = ind;
        previousBreak = g + 4;
    }
}

void TSourceCodePrint::NoteRowPrinted(qsizetype end) {
    if (references_) references_->Printed(end, PageNumber);
}

void TSourceCodePrint::FinishLine(QStringView row, bool continuation, const TRowMeasure& measure,
                                  const TRowFonts& fonts) {
    // The last row is what is left of the line, as the line flow has always kept it.
    if (continuation) CurrentLine = row.toString();
    NoteRowPrinted(std::numeric_limits<qsizetype>::max());
    const int extra = DrawRow(row, measure, fonts);
    AdvanceRow(continuation, extra);
}

} // namespace vellix
