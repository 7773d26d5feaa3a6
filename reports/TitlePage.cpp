/*
 * Draws the cover from the top down, with the project, client and producer centred on the page and
 * the listing's date centred three quarters of the way across, near the foot. One copy of the
 * header font is resized for each line, and a size must be selected before its text is centred,
 * because centring measures in the canvas's current font.
 */
#include "layout/PrintSettings.h"
#include "platform/Rounding.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"
#include "reports/Reports.h"

#include <cstdlib>

namespace vellix {

namespace {

// Left edge of a text centred at x.
int Centred(TVirtCanvas& canvas, double x, const QString& text) {
    return static_cast<int>(Round(x) - Round(canvas.TextWidth(text) / 2.0));
}

} // namespace

void DrawTitlePage(TPageStorage& store, const TPrintSettings& s, const TPageBox& page,
                   const QString& date) {
    store.SetPageName(QStringLiteral("Title Page"));
    TVirtCanvas& canvas = store.CurrentCanvas();
    const double w = page.W;
    const double h = page.H;

    TFont font = s.HeaderFont;
    const auto use = [&](int points) {
        font.SetSize(points);
        canvas.SetFont(&font);
        return std::abs(canvas.FontHeight());
    };
    const int base = s.HeaderFont.Size();
    int l = use(base + 12);
    // On a page 1056 high with a font height of 32, the name starts at 264 - 16 = 248 and the next
    // line at 248 + 56 = 304.
    int y = static_cast<int>(Round(h / 4) - Trunc(l / 2.0));
    canvas.TextOut(Centred(canvas, w / 2, s.ProjectName), y, s.ProjectName);
    y += static_cast<int>(Round(l * 1.75));
    l = use(base + 8);
    canvas.TextOut(Centred(canvas, w / 2, s.ClientName), y, s.ClientName);
    y += static_cast<int>(Round(l * 1.75));
    use(base + 6);
    const QString producedBy = QStringLiteral("Produced by ") + s.ProducedBy;
    canvas.TextOut(Centred(canvas, w / 2, producedBy), y, producedBy);
    l = use(base + 4);
    // Placed afresh from the page height, so the lines above do not shift it.
    y = static_cast<int>(Round(h / 6 * 5));
    const QString heading = QStringLiteral("Code Listing From");
    canvas.TextOut(Centred(canvas, w / 4 * 3, heading), y, heading);
    y += l + 5;
    canvas.TextOut(Centred(canvas, w / 4 * 3, date), y, date);

    store.AddPage();
}

} // namespace vellix
