#pragma once
// The preview component the main window owns for one preview command: it makes the preview
// window, gives it the page store of the last build, its title and its cursors, and shows it
// modally. The window's Print button is passed on as PrintRequested, for the owner to print
// through the same routine as its own Print command.
//
// The component owns its window and its cursors; the store stays the caller's and must
// outlive ShowPreview.

#include "gui/preview/FrmPreview.h"
#include "gui/preview/PreviewCursors.h"

#include <memory>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace vellix {

class TfrmPreview;
class TPageStorage;

class TPrintPreview : public QObject {
    Q_OBJECT

public:
    // The window is made now, over `owner`.
    explicit TPrintPreview(QWidget* owner = nullptr);
    ~TPrintPreview() override;

    // The pages to show: the page count goes to the status line, and the multi-page view and
    // Refresh are offered only for three pages or more.
    void SetPageStore(TPageStorage* store);
    // The caption: the title followed by "(Preview)".
    void SetTitle(const QString& title);
    // The first page made current, then the window shown modally until it closes.
    void ShowPreview();

    TfrmPreview* Window() const { return window_; }
    const TPreviewCursors& Cursors() const { return *cursors_; }

signals:
    // The window's Print button; `owner` is the preview window, to be disabled while the
    // job prints.
    void PrintRequested(QWidget* owner);

private:
    QPointer<TfrmPreview> window_;
    std::unique_ptr<TPreviewCursors> cursors_;
};

} // namespace vellix
