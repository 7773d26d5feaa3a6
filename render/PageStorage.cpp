/*
 * Keeps a job's pages as an append-only list with one current position. The constructor puts in
 * the first page and nothing here removes one, so the other methods use the last and the current
 * page without checking. MakePage builds a node; AddPage then carries size and style over from the
 * page before, while InitPage styles the current canvas from the caller's values. Lookups by
 * number go through Page, which checks the bounds.
 */
#include "render/PageStorage.h"

#include "platform/Rounding.h"
#include "render/ImageRegistry.h"

#include <algorithm>

namespace vellix {

namespace {
constexpr int kLastPage = 9999;

QString DefaultName(int number) {
    return QStringLiteral("Page %1").arg(number);
}
} // namespace

TSize TPageStorage::PageSize(bool landscape, TPaper paper) {
    return PaperPageUnits(paper, landscape, kPixelsPerInch);
}

std::unique_ptr<TPageNode> TPageStorage::MakePage(int number, bool landscape, TPaper paper) const {
    auto page = std::make_unique<TPageNode>();
    page->Number = number;
    page->Name = DefaultName(number);
    page->Landscape = landscape;
    page->Paper = paper;
    const TSize size = PageSize(landscape, paper);
    page->Width = size.Width;
    page->Height = size.Height;
    page->Canvas = std::make_unique<TVirtCanvas>();
    page->Canvas->SetPageRect({0, 0, size.Width, size.Height});
    return page;
}

TPageStorage::TPageStorage() {
    pages_.push_back(MakePage(1, true, TPaper::Letter));
}

TPageStorage::~TPageStorage() = default;

int TPageStorage::AddPage(std::size_t spareRecords) {
    // Pages are only ever appended, so that page numbers stay list positions.
    const TPageNode& previous = *pages_.back();
    previous.Canvas->Squeeze(spareRecords);
    auto page = MakePage(PageCount() + 1, previous.Landscape, previous.Paper);
    // These replace the size MakePage worked out from the paper, so a size changed directly on the
    // previous node carries on too.
    page->Width = previous.Width;
    page->Height = previous.Height;
    const TVirtCanvas& before = *previous.Canvas;
    page->Canvas->InitObject(previous.Width, previous.Height, &before.Font(), before.Pen(),
                             &before.Brush());
    page->Canvas->SetPageRect(before.PageRect());
    // The list holds pointers, so when it grows the nodes stay where they are, and `previous` and
    // pointers got from Page remain valid.
    pages_.push_back(std::move(page));
    current_ = pages_.size() - 1;
    return PageCount();
}

void TPageStorage::InitPage(const TFont* font, const TPen& pen, const TBrush* brush) {
    // The page's own size: a portrait page set up with the landscape size would report a
    // canvas wider than its page.
    const TPageNode& page = *pages_[current_];
    page.Canvas->InitObject(page.Width, page.Height, font, pen, brush);
}

bool TPageStorage::SetOrientation(bool landscape) {
    TPageNode& page = *pages_[current_];
    if (page.Canvas->Count() != 0) return false;
    const TSize size = PageSize(landscape, page.Paper);
    page.Landscape = landscape;
    page.Width = size.Width;
    page.Height = size.Height;
    page.Canvas->SetSize(size.Width, size.Height);
    page.Canvas->SetPageRect({0, 0, size.Width, size.Height});
    return true;
}

bool TPageStorage::SetPaper(TPaper paper) {
    TPageNode& page = *pages_[current_];
    if (page.Canvas->Count() != 0) return false;
    // Stored before the call because SetOrientation works out the new size from it: A4 on a
    // landscape page gives 1123 x 794.
    page.Paper = paper;
    return SetOrientation(page.Landscape);
}

TPageNode* TPageStorage::Page(int number) {
    if (number < 1 || number > PageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(number - 1)].get();
}

const TPageNode* TPageStorage::Page(int number) const {
    // The cast only shares the bounds check; the other overload changes nothing.
    return const_cast<TPageStorage*>(this)->Page(number);
}

int TPageStorage::FirstPage() {
    current_ = 0;
    return CurrentPage();
}

int TPageStorage::NextPage() {
    if (current_ + 1 < pages_.size()) ++current_;
    return CurrentPage();
}

int TPageStorage::PriorPage() {
    if (current_ > 0) --current_;
    return CurrentPage();
}

int TPageStorage::SelectPage(int number) {
    // With 3 pages, 0, 4 and 9999 all select page 3, while 2 sets the position to 1. 9999 means
    // the last page even when a page has that number.
    if (number == kLastPage || !Page(number))
        current_ = pages_.size() - 1;
    else
        current_ = static_cast<std::size_t>(number - 1);
    return CurrentPage();
}

bool TPageStorage::SetPageMark(int number, bool mark) {
    TPageNode* page = Page(number);
    if (!page) return false;
    const bool old = page->Mark;
    page->Mark = mark;
    return old;
}

bool TPageStorage::PageMark(int number) const {
    const TPageNode* page = Page(number);
    return page && page->Mark;
}

bool TPageStorage::AnyPageMarked() const {
    return std::any_of(pages_.begin(), pages_.end(), [](const auto& page) { return page->Mark; });
}

int TPageStorage::MarkedPageCount() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](const auto& page) { return page->Mark; }));
}

bool TPageStorage::RegisterImage(const QString& name, const QImage& image) {
    // The qualified name is needed: a plain call would find this member instead of the registry's
    // function, which takes the image first.
    return vellix::RegisterImage(image, name);
}

void TPageStorage::FreePreviewPictures() {
    for (auto& page : pages_) {
        // The QPointer turns null when its object is destroyed elsewhere, so a picture already
        // gone is not deleted twice.
        delete page->PreviewPicture.data();
        page->PreviewPicture = nullptr;
    }
}

} // namespace vellix
