#include "gui/preview/FrmPreview.h"

#include "gui/preview/PagePicture.h"
#include "platform/drawing/ResourcePictures.h"
#include "render/PageStorage.h"

#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSpinBox>
#include <QToolButton>
#include <QWindow>

namespace vellix {

TfrmPreview::TfrmPreview(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setMinimumSize(kMinimumSize);
    setSizeGripEnabled(true);
    BuildControls();
    FormCreate();
}

// The application must not keep a filter that is about to be destroyed, and the pictures go while
// the widget that holds them still stands.
TfrmPreview::~TfrmPreview() {
    if (keysWatched_) qApp->removeEventFilter(this);
    ReleasePictures();
}

void TfrmPreview::ReleasePictures() {
    // The pages' links follow their pictures, so this needs no store, nor one still alive.
    qDeleteAll(Pictures());
}

// Works out the page sizes at 100 percent from the screen's resolution; the layouts scale from
// these. The window takes 17/20 of the free screen area, so 1920 pixels of width give 1632, but
// never less than the minimum size.
void TfrmPreview::FormCreate() {
    ResolutionX = logicalDpiX();
    ResolutionY = logicalDpiY();
    PortraitSize = PageSizeAt100(false, ResolutionX, ResolutionY);
    LandscapeSize = PageSizeAt100(true, ResolutionX, ResolutionY);
    // Centred on the screen, as large as most of it: pages want room.
    const QScreen* screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        resize(std::max(kMinimumSize.width(), area.width() * 17 / 20),
               std::max(kMinimumSize.height(), area.height() * 17 / 20));
        move(area.center() - rect().center());
    }
}

// Nothing is laid out here: the new store's pages appear with the next layout, such as the one a
// resize of the page box brings.
void TfrmPreview::SetPageStore(TPageStorage* store) {
    // Whatever was shown belonged to the store given before (a new one may even sit at the old
    // one's address).
    ReleasePictures();
    store_ = store;
    const int count = store_ ? store_->PageCount() : 0;
    pnlTotalPages->setText(QStringLiteral("of %1").arg(count));
    sbMultiPage->setEnabled(count >= 3);
    cmdRefresh->setEnabled(count >= 3);
    UpdatePagingButtons();
}

// The chosen entry goes along with the text because a layout may overwrite the text with a zoom of
// its own; the entry still tells what the user picked.
TZoomChoice TfrmPreview::Zoom() const {
    return ZoomPercent(zoomEntry_, cmbZoom->currentText());
}

// No list of pictures is kept: they are found as direct children of the page area and sorted by
// page number, so the result does not depend on the order of the children.
QList<TPagePicture*> TfrmPreview::Pictures() const {
    QList<TPagePicture*> pictures = pages_->findChildren<TPagePicture*>(Qt::FindDirectChildrenOnly);
    std::sort(pictures.begin(), pictures.end(), [](const TPagePicture* a, const TPagePicture* b) {
        return a->Number() < b->Number();
    });
    return pictures;
}

// This is the size without scroll bars, so a layout does not depend on whether the last one left
// scroll bars showing.
QSize TfrmPreview::PageBoxSize() const {
    return PageBox->maximumViewportSize();
}

void TfrmPreview::FormResize() {
    LayoutPages();
}

void TfrmPreview::cmbZoomActivated(int index) {
    zoomEntry_ = index;
    if (index >= 0 && index < cmbZoom->count()) {
        cmbZoom->setCurrentIndex(index);
        // Chosen again after a layout changed the text, the entry shows its own text again.
        cmbZoom->setEditText(cmbZoom->itemText(index));
    }
    cmbZoomChange();
}

// -1 drops the list entry, so that the typed text decides the zoom.
void TfrmPreview::cmbZoomTyped(const QString& text) {
    zoomEntry_ = -1;
    cmbZoom->setEditText(text);
    cmbZoomChange();
}

// Zero rows and columns hand the choice of grid to the zoom. The focus then leaves the zoom list.
void TfrmPreview::cmbZoomChange() {
    seRows->setValue(0);
    seCols->setValue(0);
    LayoutPages();
    seRows->setFocus();
}

void TfrmPreview::sbOnePageClick() {
    seRows->setValue(1);
    seCols->setValue(1);
    LayoutPages();
}

void TfrmPreview::sbMultiPageClick() {
    seRows->setValue(2);
    seCols->setValue(2);
    LayoutPages();
}

void TfrmPreview::cmdRefreshClick() {
    LayoutPages();
}

void TfrmPreview::cmdFirstClick() {
    if (!store_ || store_->CurrentPage() <= 1) return;
    store_->FirstPage();
    LayoutPages();
}

// Paging moves by one page whatever the grid: a 2 by 2 grid showing pages 2 to 5 shows 1 to 4
// after this.
void TfrmPreview::cmdBackwardClick() {
    if (!store_ || store_->CurrentPage() <= 1) return;
    store_->PriorPage();
    LayoutPages();
}

void TfrmPreview::cmdForwardClick() {
    if (!store_ || store_->CurrentPage() >= store_->PageCount()) return;
    store_->NextPage();
    LayoutPages();
}

// The last page becomes the first one shown, so a grid of several cells then holds a single
// picture.
void TfrmPreview::cmdLastClick() {
    if (!store_ || store_->CurrentPage() >= store_->PageCount()) return;
    store_->SelectPage(store_->PageCount());
    LayoutPages();
}

void TfrmPreview::sbPrintClick() {
    if (OnPrint) OnPrint(this);
}

void TfrmPreview::cmdLeaveClick() {
    close();
}

bool TfrmPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
        cmdBackwardClick();
        return true;
    case Qt::Key_PageDown:
        cmdForwardClick();
        return true;
    case Qt::Key_Home:
        if (control)
            cmdFirstClick();
        else
            close();
        return true;
    case Qt::Key_End:
        if (!control) return false;
        cmdLastClick();
        return true;
    case Qt::Key_Escape:
        if (Editing) return false;
        close();
        return true;
    case Qt::Key_G:
        // The page-number editor from the keyboard, as a double-click opens it.
        if (!control || Editing) return false;
        pnlCurrentPageDblClick();
        return true;
    default:
        return false;
    }
}

void TfrmPreview::pnlStatusResize() {
    const TStatusLefts lefts =
        StatusPanelLefts(pnlStatus->width(), pnlCurrentPage->width(), pnlTotalPages->width());
    const int top = (pnlStatus->height() - pnlTotalPages->height()) / 2;
    pnlTotalPages->move(lefts.TotalPages, top);
    pnlCurrentPage->move(lefts.CurrentPage, top);
    // An open editor lies exactly over the hidden page label, so it has to move along with it.
    if (Editing) sePageNav->setGeometry(pnlCurrentPage->geometry());
}

// With fewer than two pages there is nowhere to jump, and the editor stays shut. The maximum is
// set before the value because a spin box cuts a value down to its range.
void TfrmPreview::pnlCurrentPageDblClick() {
    if (!store_ || store_->PageCount() < 2) return;
    sePageNav->setGeometry(pnlCurrentPage->geometry());
    sePageNav->setMaximum(store_->PageCount());
    sePageNav->show();
    pnlCurrentPage->hide();
    sePageNav->setValue(store_->CurrentPage());
    sePageNav->selectAll();
    sePageNav->setFocus();
    Editing = true;
}

bool TfrmPreview::sePageNavKeyDown(int key) {
    if (!Editing) return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        FinishPageEditor();
        return true;
    case Qt::Key_Escape:
        CancelPageEditor();
        return true;
    default:
        return false;
    }
}

// Text that is no number counts as the current page, and then the grid stays as it is. Any other
// number switches to a single page and is brought into range: 12 in a job of 9 pages shows page 9.
void TfrmPreview::FinishPageEditor() {
    if (!Editing || !store_) return;
    // Editing ends first: the layout below moves the focus, which would finish it again.
    Editing = false;
    const int current = store_->CurrentPage();
    bool ok = false;
    int wanted = sePageNav->text().trimmed().toInt(&ok);
    if (!ok) wanted = current;
    if (wanted != current) {
        store_->SelectPage(std::clamp(wanted, 1, store_->PageCount()));
        seRows->setValue(1);
        seCols->setValue(1);
        LayoutPages();
    }
    CloseEditor();
}

void TfrmPreview::CancelPageEditor() {
    if (!Editing) return;
    Editing = false;
    CloseEditor();
}

// The focus is moved away before the editor is hidden, and Editing is already false by then, so
// the focus loss does not finish the editor a second time.
void TfrmPreview::CloseEditor() {
    Editing = false;
    seRows->setFocus();
    sePageNav->hide();
    pnlCurrentPage->show();
}

// Only the frame is recoloured, with no new layout; later layouts take the colour from the mark in
// the store.
void TfrmPreview::ImageClick(TPagePicture* picture) {
    if (!store_ || !picture) return;
    const int number = picture->Number();
    const bool marked = store_->PageMark(number);
    store_->SetPageMark(number, !marked);
    picture->SetFrameColor(marked ? TPagePicture::kUnmarkedColor : SelectedColor);
}

void TfrmPreview::FormClose() {
    if (store_) store_->FreePreviewPictures();
    PageBox->viewport()->update();
    unsetCursor();
}

// The editor is cancelled first, so a half-typed number is dropped and cannot start a layout while
// the window closes. Closing a visible dialog also ends up here, by way of reject.
void TfrmPreview::done(int result) {
    if (Editing) CancelPageEditor();
    FormClose();
    QDialog::done(result);
}

// However many requests arrive during one pass, they set the same flag and cost one more pass,
// which reads the newest sizes and settings.
void TfrmPreview::LayoutPages() {
    // A replay may yield to the window system, and a resize seen then asks for a layout of
    // its own: it is made once this one is finished, never inside it.
    if (layingOut_) {
        layOutAgain_ = true;
        return;
    }
    layingOut_ = true;
    do {
        layOutAgain_ = false;
        LayOutOnce();
    } while (layOutAgain_);
    layingOut_ = false;
}

void TfrmPreview::LayOutOnce() {
    if (!store_) return;
    // A page that had the keyboard focus hands it on to the first page of the new layout.
    const bool pageFocused = qobject_cast<TPagePicture*>(focusWidget()) != nullptr;
    store_->FreePreviewPictures();
    PageBox->viewport()->update();

    // The listing's paper, at the screen's resolution.
    const QSize page =
        PageSizeAt100(store_->Landscape(), ResolutionX, ResolutionY, store_->Paper());
    if (seRows->value() == 0 || seCols->value() == 0) {
        seRows->setValue(0);
        seCols->setValue(0);
    }
    const QSize box = PageBoxSize();
    const int count = store_->PageCount();
    const int shown = count - store_->CurrentPage() + 1;
    const int bar = ScrollBarExtent();
    TPreviewGrid grid = LayoutGrid(seRows->value(), seCols->value(), Zoom(), box, page);
    // A page fitted to the width is taller than the box: the width it fits is what the
    // vertical scroll bar leaves, so that no horizontal bar comes with it.
    if (seRows->value() == 0 && Zoom().Fit == TZoomFit::PageWidth &&
        GridExtent(grid, shown).height() > box.height())
        grid = LayoutGrid(0, 0, Zoom(), QSize(box.width() - bar, box.height()), page);
    if (grid.ZoomText) cmbZoom->setEditText(*grid.ZoomText);

    FirstShownPage = store_->CurrentPage();
    if (grid.Rows == 1 && grid.Cols == 1)
        sbOnePage->setChecked(true);
    else
        sbMultiPage->setChecked(true);

    const qreal ratio = pages_->devicePixelRatioF();
    int number = FirstShownPage;
    QRect extent;
    for (int r = 1; r <= grid.Rows && number <= count; ++r) {
        for (int c = 1; c <= grid.Cols && number <= count; ++c) {
            const QRect cell = CellRect(grid, r, c);
            ShadowWidth = vellix::ShadowWidth(cell.width(), page.width());
            TPageNode& node = store_->CurrentNode();
            auto* picture = new TPagePicture(node.Number, pages_);
            node.PreviewPicture = picture;
            picture->setToolTip(node.Name);
            if (selectCursor_) picture->setCursor(*selectCursor_);
            connect(picture, &TPagePicture::Clicked, this, &TfrmPreview::ImageClick);
            picture->Render(*node.Canvas, cell, ShadowWidth,
                            node.Mark ? SelectedColor : TPagePicture::kUnmarkedColor, ratio);
            picture->show();
            LastShownPage = node.Number;
            extent |= cell;
            store_->NextPage();
            ++number;
        }
    }
    // The grey fills what the scroll bars leave of the box, and not a pixel more: a page box
    // wider than that would bring a horizontal bar of its own.
    const QSize content(extent.right() + 1 + kPreviewGap, extent.bottom() + 1 + kPreviewGap);
    const QSize room = ViewportFor(box, content, bar);
    pages_->resize(std::max(content.width(), room.width()),
                   std::max(content.height(), room.height()));

    store_->SelectPage(FirstShownPage);
    if (pageFocused && !Pictures().isEmpty()) Pictures().first()->setFocus();
    UpdatePagingButtons();
    ShowCurrentPage(FirstShownPage);
}

int TfrmPreview::ScrollBarExtent() const {
    const QScrollBar* bar = PageBox->verticalScrollBar();
    // Scroll bars that float over the contents take no room from them.
    if (bar->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar)) return 0;
    return bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
}

// Judged by the first page shown, not the last: with 5 pages and pages 2 to 5 in view, forward
// stays enabled. With no pages all four buttons are off.
void TfrmPreview::UpdatePagingButtons() {
    const int count = store_ ? store_->PageCount() : 0;
    const bool atFirst = !store_ || FirstShownPage <= 1;
    const bool atLast = !store_ || FirstShownPage >= count;
    cmdFirst->setEnabled(!atFirst);
    cmdBackward->setEnabled(!atFirst);
    cmdForward->setEnabled(!atLast);
    cmdLast->setEnabled(!atLast);
}

void TfrmPreview::ShowCurrentPage(int number) {
    pnlCurrentPage->setText(QStringLiteral("Page %1").arg(number));
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The editor's keys first, then the window's, which it sees before any control.
        if (watched == sePageNav && sePageNavKeyDown(key->key())) return true;
        if (widget && widget->window() == this && FormKeyDown(key->key(), key->modifiers()))
            return true;
        return QDialog::eventFilter(watched, event);
    }
    if (watched == PageBox && type == QEvent::Resize) {
        FormResize();
    } else if (watched == pnlStatus && type == QEvent::Resize) {
        pnlStatusResize();
    } else if (watched == pnlCurrentPage && type == QEvent::MouseButtonDblClick) {
        pnlCurrentPageDblClick();
        return true;
    } else if (watched == sePageNav && type == QEvent::FocusOut) {
        // Clicking elsewhere keeps what was typed, as leaving any field does.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (Editing && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            FinishPageEditor();
    }
    return QDialog::eventFilter(watched, event);
}

// A window can be shown many times: the flag pairs each installed filter with one removal in
// hideEvent, and the unique connection keeps a screen change from starting several layouts.
void TfrmPreview::showEvent(QShowEvent* event) {
    if (!keysWatched_) {
        qApp->installEventFilter(this);
        keysWatched_ = true;
    }
    // On a screen of another pixel density the pictures are replayed for its pixels.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &TfrmPreview::ScreenChanged,
                Qt::UniqueConnection);
    QDialog::showEvent(event);
}

// A hidden window makes no pictures, as closing has just released them.
void TfrmPreview::ScreenChanged() {
    if (isVisible()) LayoutPages();
}

void TfrmPreview::hideEvent(QHideEvent* event) {
    if (keysWatched_) {
        qApp->removeEventFilter(this);
        keysWatched_ = false;
    }
    QDialog::hideEvent(event);
}

} // namespace vellix
