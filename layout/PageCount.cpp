// The page count in headers and footers ("Page %p of %n"). The count is known only when the
// last line is laid out, so a text whose template shows it is kept, with everything else it
// shows, when its frame is drawn, and drawn on its sheet at the end of the build: centred as
// the frame would have centred it, in the font the frame chose, painting its background as
// header and footer texts do.

#include "layout/SourceCodePrint.h"
#include "layout/Template.h"
#include "platform/Rounding.h"
#include "render/VirtCanvas.h"

namespace vellix {

void TSourceCodePrint::TemplateOut(long centre, long y, const QString& templ, const QString& text,
                                   int pageNumber) {
    TVirtCanvas& canvas = Canvas();
    if (!ShowsPageCount(templ)) {
        canvas.TextOut(static_cast<int>(centre - Trunc(canvas.TextWidth(text) / 2.0)),
                       static_cast<int>(y), text);
        return;
    }
    pendingTemplates_.push_back({PageStore->CurrentPage(), static_cast<int>(centre),
                                 static_cast<int>(y), templ, FileName, ProcName, pageNumber,
                                 canvas.Font()});
}

void TSourceCodePrint::SettlePageCount() {
    if (pendingTemplates_.empty()) return;
    // Every page a frame numbered: with two pages a sheet the last sheet's right half counts
    // even when the listing ends in its left half, as its footer shows.
    const int count = Settings.TwoPage ? PageNumber + PageNumber % 2 : PageNumber;
    const int current = PageStore->CurrentPage();
    for (TPendingTemplate& pending : pendingTemplates_) {
        PageStore->SelectPage(pending.Sheet);
        TVirtCanvas& canvas = Canvas();
        const QString text = ExpandTemplate(pending.Template, {pending.FileName, pending.ProcName,
                                                               pending.PageNumber, date_, count});
        canvas.SetFont(&pending.Font);
        canvas.SetOpaque();
        canvas.TextOut(static_cast<int>(pending.Centre - Trunc(canvas.TextWidth(text) / 2.0)),
                       pending.Y, text);
        canvas.SetTransparent();
    }
    pendingTemplates_.clear();
    PageStore->SelectPage(current);
}

} // namespace vellix
