#pragma once
// The preview window: the recorded pages of the last build as pictures in a scrolling page
// box, one page or a grid of up to 3 by 3, at a chosen zoom or fitted to the window. The
// user steps through the pages, jumps to a page number, marks pages for printing by
// clicking them and prints. Only the pages shown are replayed, each into a picture of its
// own; every layout releases the pictures and makes them again for the pages it shows, so
// paging through a long job holds no more pictures than the grid has cells.
//
// The window reads the page store and changes only what the preview is for: the current
// page, the marks, and each page's link to its picture. The store is the caller's and must
// outlive the window's use of it (the main window keeps its engine while the window is
// shown modally). The pictures are children of the page box, owned by the window and
// released through the store's FreePreviewPictures. Sizes are screen pixels.

#include "gui/preview/PreviewGeometry.h"
#include "platform/drawing/Graphics.h"

#include <functional>
#include <QDialog>
#include <QList>
#include <QSize>

class QComboBox;
class QCursor;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace vellix {

class TPagePicture;
class TPageStorage;

class TfrmPreview : public QDialog {
    Q_OBJECT

public:
    // The caption of a window whose owner has given no title yet.
    static inline const QString kCaption = QStringLiteral("(Preview)");
    // The frame colour of marked pages unless the owner sets another (maroon).
    static constexpr TColor kMarkedColor = 0x000080;
    static constexpr QSize kMinimumSize{230, 280};

    explicit TfrmPreview(QWidget* parent = nullptr);
    ~TfrmPreview() override;

    // The store the window shows; none shows nothing. Shows its page count and enables the
    // multi-page view and Refresh only for three pages or more.
    void SetPageStore(TPageStorage* store);
    TPageStorage* PageStore() const { return store_; }

    // What the Print button does; the owner routes it through its print routine, with this
    // window disabled while the job prints.
    std::function<void(QWidget* owner)> OnPrint;
    // The cursor shown over page pictures; none: the default.
    void SetSelectCursor(const QCursor* cursor) { selectCursor_ = cursor; }

    // Window state.
    TColor SelectedColor = kMarkedColor;
    int ShadowWidth = 0;
    int FirstShownPage = 1;
    int LastShownPage = 0;
    // True while the page-number editor is open.
    bool Editing = false;
    int ResolutionX = 96;
    int ResolutionY = 96;
    QSize PortraitSize;
    QSize LandscapeSize;

    // Controls, by the names the handlers use.
    QFrame* Panel2 = nullptr;
    QToolButton* sbPrint = nullptr;
    QToolButton* sbOnePage = nullptr;
    QToolButton* sbMultiPage = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* seRows = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* seCols = nullptr;
    QToolButton* cmdRefresh = nullptr;
    QComboBox* cmbZoom = nullptr;
    QToolButton* cmdFirst = nullptr;
    QToolButton* cmdBackward = nullptr;
    QToolButton* cmdForward = nullptr;
    QToolButton* cmdLast = nullptr;
    QPushButton* cmdLeave = nullptr;
    QFrame* pnlStatus = nullptr;
    QLabel* pnlCurrentPage = nullptr;
    QLabel* pnlTotalPages = nullptr;
    QSpinBox* sePageNav = nullptr;
    QScrollArea* PageBox = nullptr;

    // The zoom list's selected entry (-1 when none is: at start, and once the user types a
    // text of their own), and the zoom the next layout in zoom mode uses: the entry's, or
    // else what the list's text says.
    int ZoomEntry() const { return zoomEntry_; }
    TZoomChoice Zoom() const;

    // The pictures of the last layout, in page order.
    QList<TPagePicture*> Pictures() const;
    // The page box's inner size that layouts fill.
    QSize PageBoxSize() const;

    // Handlers.
    void FormCreate();
    void FormResize();
    // An entry chosen from the zoom list.
    void cmbZoomActivated(int index);
    // A text typed into the zoom list and confirmed with Enter.
    void cmbZoomTyped(const QString& text);
    void cmbZoomChange();
    void sbOnePageClick();
    void sbMultiPageClick();
    void cmdRefreshClick();
    void cmdFirstClick();
    void cmdBackwardClick();
    void cmdForwardClick();
    void cmdLastClick();
    void sbPrintClick();
    void cmdLeaveClick();
    // The window's keys, seen before its controls'; true when the key was handled.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void pnlStatusResize();
    void pnlCurrentPageDblClick();
    // The page-number editor's keys: Enter, Tab and the arrows finish it, Escape cancels it.
    bool sePageNavKeyDown(int key);
    void FinishPageEditor();
    void CancelPageEditor();
    void ImageClick(TPagePicture* picture);
    void FormClose();

    // Throws the pictures away and lays the pages out again from the current page.
    void LayoutPages();

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    void ReleasePictures();
    void ScreenChanged();
    void LayOutOnce();
    void CloseEditor();
    void UpdatePagingButtons();
    // The thickness of the page box's scroll bars, 0 when they float over the pages.
    int ScrollBarExtent() const;
    void ShowCurrentPage(int number);

    TPageStorage* store_ = nullptr;
    const QCursor* selectCursor_ = nullptr;
    QWidget* toolRow_ = nullptr;
    QWidget* pages_ = nullptr;
    int zoomEntry_ = -1;
    bool layingOut_ = false;
    bool layOutAgain_ = false;
    bool keysWatched_ = false;
};

} // namespace vellix
