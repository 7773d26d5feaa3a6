/*
 * Runs one modal preview: the constructor builds the window and its cursors, the setters fill it,
 * and ShowPreview turns the store to its first page before the window opens.
 */
#include "gui/preview/PrintPreview.h"

#include "gui/preview/FrmPreview.h"
#include "render/PageStorage.h"

#include <QWidget>

namespace vellix {

TPrintPreview::TPrintPreview(QWidget* owner) : QObject(owner) {
    window_ = new TfrmPreview(owner);
    window_->SelectedColor = TfrmPreview::kMarkedColor;
    cursors_ = std::make_unique<TPreviewCursors>(window_->devicePixelRatioF());
    window_->SetSelectCursor(&cursors_->Cursor(TCursorSlot::Select));
    window_->OnPrint = [this](QWidget* preview) { emit PrintRequested(preview); };
}

TPrintPreview::~TPrintPreview() {
    // The window goes first, while the cursors it was given still exist; if `owner` has already
    // deleted it, the QPointer is null and this does nothing.
    delete window_.data();
}

void TPrintPreview::SetPageStore(TPageStorage* store) {
    if (window_) window_->SetPageStore(store);
}

void TPrintPreview::SetTitle(const QString& title) {
    if (window_) window_->setWindowTitle(title + TfrmPreview::kCaption);
}

void TPrintPreview::ShowPreview() {
    if (!window_) return;
    if (TPageStorage* store = window_->PageStore()) store->FirstPage();
    window_->exec();
}

} // namespace vellix
