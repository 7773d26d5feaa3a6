// The page frame and the movement from column to column and page to page. The frame is
// where the page geometry of a build is worked out; the line flow only reads it.

#include "layout/SourceCodePrint.h"
#include "layout/Template.h"
#include "platform/Rounding.h"
#include "platform/text/TextTrim.h"
#include "render/VirtCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace vellix {

namespace {
int Abs(int value) {
    return std::abs(value);
}
constexpr int kSmallestTemplatePoints = 1;
} // namespace

void TSourceCodePrint::ConvertMargins() {
    if (MarginsConverted) return;
    const double w = PageWidth();
    const double h = PageHeight();
    // The scale is the paper's, its long side half an inch longer: 11.5 across and 8.5 down a
    // landscape Letter sheet, 8.5 across and 11.5 down a portrait one.
    const QSizeF inches = PaperInches(PageStore->Paper(), Settings.TwoPage);
    const double lh = inches.width() + (Settings.TwoPage ? 0.5 : 0);
    const double lv = inches.height() + (Settings.TwoPage ? 0 : 0.5);
    // Every margin loses an eighth of an inch, measured on the same scale.
    const auto across = [&](int m) {
        return static_cast<int>(Round(w * (m / 100.0 / lh)) - Round(w * 0.125 / lh));
    };
    const auto down = [&](int m) {
        return static_cast<int>(Round(h * (m / 100.0 / lv)) - Round(h * 0.125 / lv));
    };
    Settings.MarginLeft = across(Settings.MarginLeft);
    Settings.MarginRight = across(Settings.MarginRight);
    Settings.MarginTop = down(Settings.MarginTop);
    Settings.MarginBottom = down(Settings.MarginBottom);
    MarginsConverted = true;
}

QString TSourceCodePrint::Expand(const QString& templ, int pageNumber) const {
    // A page count not known yet is measured as this page's number.
    return ExpandTemplate(templ, {FileName, ProcName, pageNumber, date_, pageNumber});
}

QString TSourceCodePrint::FittedTemplate(const QString& templ, TRWFont& font, int pageNumber,
                                         int& height) {
    TVirtCanvas& canvas = Canvas();
    canvas.SetFont(&font);
    height = Abs(canvas.FontHeight());
    const QString text = Expand(templ, pageNumber);
    if (canvas.TextWidth(text) > MaxTextWidth && font.Size() > kSmallestTemplatePoints) {
        // Lowered for the rest of the build; a later frame may lower it again, down to the
        // smallest size (below it a negative size would turn into a growing cell height).
        font.SetSize(std::max(font.Size() - 2, kSmallestTemplatePoints));
        canvas.SetFont(&font);
        height = Abs(canvas.FontHeight());
    }
    return text;
}

void TSourceCodePrint::DrawPageFrame() {
    if (Settings.TwoPage)
        DrawTwoPageFrame();
    else
        DrawOnePageFrame();
    // The frame has numbered the sheet's pages from PageNumber on.
    Outline.CodeSheet(PageStore->CurrentPage(), PageNumber, Settings.TwoPage ? 2 : 1);
}

void TSourceCodePrint::DrawTwoPageFrame() {
    ConvertMargins();
    TVirtCanvas& canvas = Canvas();
    const auto [w, h, l, t, r, b] = PageBox();
    const int g = BracketGutter + numberColumn_;
    const int inner = w - l - r;
    const int half = static_cast<int>(Round(inner / 2.0));

    canvas.Rectangle(l, t, w - r, h - b);
    DrawWatermark();
    canvas.MoveTo(l, t);
    canvas.LineTo(w - r, t);
    canvas.LineTo(w - r, h - b);
    canvas.LineTo(l, h - b);
    canvas.LineTo(l, t);
    canvas.MoveTo(l + half, t);
    canvas.LineTo(l + half, h - b);

    PageNumber += 1;
    const int leftPage = PageNumber;
    LeftColumnX = l + 5 + g;
    RightColumnX = l + half + 5 + g;
    MaxTextWidth = half - 10 - g;

    canvas.SetFont(&Settings.CodeFont);
    CodeLineHeight = Abs(canvas.FontHeight());

    int fh = 0;
    const QString leftFooter = FittedTemplate(Settings.Footer, Settings.FooterFont, leftPage, fh);
    PageNumber += 1;
    TemplateOut(l + Trunc(inner / 4.0), h - b - Trunc(fh / 2.0), Settings.Footer, leftFooter,
                leftPage);
    const QString rightFooter = Expand(Settings.Footer, PageNumber);
    PageNumber += 1;
    TemplateOut(l + Trunc(inner / 4.0 * 3), h - b - Trunc(fh / 2.0), Settings.Footer, rightFooter,
                leftPage + 1);

    // One header serves both halves; it shows the left page's number.
    int hh = 0;
    const QString header = FittedTemplate(Settings.Header, Settings.HeaderFont, leftPage, hh);
    TemplateOut(l + Round(inner / 4.0), t + Trunc(hh / 2.0), Settings.Header, header, leftPage);
    TemplateOut(l + Round(inner / 4.0 * 3), t + Trunc(hh / 2.0), Settings.Header, header, leftPage);

    canvas.SetFont(&Settings.CodeFont);
    TopY = t + 2 * hh;
    BottomLimit = h - b - fh - CodeLineHeight;
    PageNumber -= 2;

    if (Settings.ShadeBoxEmulation) DrawShadeBands();
    canvas.SetTransparent();
}

void TSourceCodePrint::DrawOnePageFrame() {
    ConvertMargins();
    TVirtCanvas& canvas = Canvas();
    const auto [w, h, l, t, r, b] = PageBox();

    DrawWatermark();
    PageNumber += 1;
    canvas.SetFont(&Settings.CodeFont);
    CodeLineHeight = Abs(canvas.FontHeight());
    canvas.SetFont(&Settings.HeaderFont);
    int hh = Abs(canvas.FontHeight());
    LeftColumnX = RightColumnX = l + 5 + numberColumn_ + BracketGutter;
    TopY = t + 2 * hh;
    MaxTextWidth = w - l - r - 10 - numberColumn_ - BracketGutter;

    int fh = 0;
    const QString footer = FittedTemplate(Settings.Footer, Settings.FooterFont, PageNumber, fh);
    canvas.MoveTo(l, h - b - fh);
    canvas.LineTo(w - r, h - b - fh);
    TemplateOut(Trunc(w / 2.0), h - b - Trunc(fh / 2.0), Settings.Footer, footer, PageNumber);

    const QString header = FittedTemplate(Settings.Header, Settings.HeaderFont, PageNumber, hh);
    TemplateOut(Trunc(w / 2.0), t - Trunc(hh / 2.0), Settings.Header, header, PageNumber);

    // The page number box at the top right, in the header font.
    const QString number = QString::number(PageNumber);
    const int numberWidth = canvas.TextWidth(number);
    const int half = Trunc(numberWidth / 2.0);
    int x = 0;
    if (w - r + half + 10 < w) {
        canvas.Rectangle(w - r - half - 7, t - 4, w - r + half + 7, t + hh + 4);
        x = w - r - half - 3;
    } else {
        canvas.Rectangle(w - 3 * half - 15, t - 4, w - half - 15, t + hh + 4);
        x = w - 2 * half - 15;
    }
    canvas.TextOut(x, t, number);
    canvas.MoveTo(l, t + hh);
    canvas.LineTo(w - r - numberWidth - 10, t + hh);

    BottomLimit = h - b - 2 * fh - 10;
    canvas.SetFont(&Settings.CodeFont);
    if (Settings.ShadeBoxEmulation) DrawShadeBands();
    canvas.SetTransparent();
}

void TSourceCodePrint::NameCurrentPage() {
    if (TrimSpaces(ProcName).size() < 2) ProcName = FileName;
    // Named afresh, so a page the reports appended is named once, when its code is known.
    PageStore->SetPageName(
        QStringLiteral("Page %1 - %2").arg(PageStore->CurrentPage()).arg(ProcName));
}

void TSourceCodePrint::StartNewPage() {
    PageStore->AddPage(BracketRoomOnCurrentPage());
    NameCurrentPage();
    DrawPageFrame();
    X = LeftColumnX;
    SettleFinishedSheets();
}

void TSourceCodePrint::NextColumn() {
    if (Settings.TwoPage && X == LeftColumnX) {
        X = RightColumnX;
        PageNumber += 1;
    } else {
        StartNewPage();
    }
    Y = TopY;
}

} // namespace vellix
