// The preview window's controls as they are laid out: the toolbar, the page box and the
// status line with the page-number editor.

#include "gui/preview/FrmPreview.h"
#include "gui/preview/PagePicture.h"
#include "gui/preview/ToolFlow.h"
#include "platform/drawing/ResourcePictures.h"

#include <algorithm>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vellix {
namespace {

// The top of both grid boxes' range, so a layout never asks for more than 3 x 3 = 9 cells.
constexpr int kMaxGrid = 3;
constexpr int kZoomLines = 12;
// Between the toolbar's groups of controls, across and down.
constexpr int kGroupSpacing = 10;
// The grey the page box shows around the pages, the same as the pictures' corners.
constexpr TColor kPageBoxColor = TPagePicture::kCornerColor;

// One of the preview's own tool glyphs, with its high-density twin when there is one.
QIcon Glyph(const QString& name, QStyle::StandardPixmap fallback, const QStyle* style) {
    const QImage normal = LoadResourcePicture(name);
    // The fallback is chosen on the normal picture alone: without it the style's icon is used and
    // the twin is not even looked for.
    if (normal.isNull()) return style->standardIcon(fallback);
    QIcon icon(QPixmap::fromImage(normal));
    QImage large = LoadResourcePicture(name + QStringLiteral("@2x"));
    if (!large.isNull()) {
        // Tells the icon that this is the same glyph drawn finer, not a larger one: a twin of 32 x
        // 32 pixels counts as 16 x 16 at ratio 2, the size the tool buttons use.
        large.setDevicePixelRatio(2.0);
        icon.addPixmap(QPixmap::fromImage(large));
    }
    return icon;
}

QToolButton* ToolButton(QWidget* parent, const QString& name, const QString& hint,
                        const QIcon& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // The button shows only an icon, so the hint is also the name a screen reader speaks.
    button->setAccessibleName(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    return button;
}

QSpinBox* GridBox(QWidget* parent, const QString& name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // Zero is a valid value, not a missing one: it hands the page size over to the zoom list.
    box->setRange(0, kMaxGrid);
    box->setValue(1);
    return box;
}

// The page-number editor takes any whole number while it is typed, so that a number past the
// last page can be typed and then means the last page.
class TPageNumberEdit final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Judges the text after each keystroke. Invalid refuses the key, while Intermediate lets the
    // text stand without accepting it as a value. With a range of 1 to 12, "7" is Acceptable, "0"
    // and "40" are Intermediate, and "4a" is Invalid.
    QValidator::State validate(QString& input, int&) const override {
        // An emptied editor must be allowed, or the old number could not be deleted before a new
        // one is typed.
        if (input.isEmpty()) return QValidator::Intermediate;
        // Five digits go up to 99999, which toInt() below holds without overflow and which the
        // status labels are made wide enough for.
        if (input.size() > 5) return QValidator::Invalid;
        for (const QChar ch : input)
            if (!ch.isDigit()) return QValidator::Invalid;
        const int value = input.toInt();
        return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                        : QValidator::Intermediate;
    }
};

} // namespace
void TfrmPreview::BuildControls() {
    const QStyle* look = style();
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The groups of controls wrap into further lines when the window is too narrow for one
    // (a large scale factor makes the row wider than many screens); Exit keeps its place at
    // the right end of the first line, always in reach.
    toolRow_ = new QWidget(Panel2);
    toolRow_->setObjectName(QStringLiteral("ToolGroups"));
    auto* flow = new TToolFlow(toolRow_, kGroupSpacing);
    // Moves the widgets out of toolRow_ into a box of their own and gives the flow that box as one
    // item. A label therefore stays beside its number box when the groups wrap.
    const auto group = [this, flow](std::initializer_list<QWidget*> widgets) {
        auto* box = new QWidget(toolRow_);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        for (QWidget* widget : widgets) {
            widget->setParent(box);
            row->addWidget(widget);
        }
        flow->addWidget(box);
    };

    sbPrint = ToolButton(toolRow_, QStringLiteral("sbPrint"), QStringLiteral("Print"),
                         Glyph(QStringLiteral("PREVIEW_PRINT"), QStyle::SP_DialogSaveButton, look));
    sbOnePage = ToolButton(toolRow_, QStringLiteral("sbOnePage"), QStringLiteral("One Page"),
                           Glyph(QStringLiteral("PREVIEW_ONEPAGE"), QStyle::SP_FileIcon, look));
    sbMultiPage =
        ToolButton(toolRow_, QStringLiteral("sbMultiPage"), QStringLiteral("Multiple Pages"),
                   Glyph(QStringLiteral("PREVIEW_MULTIPAGE"), QStyle::SP_FileDialogListView, look));
    for (QToolButton* button : {sbOnePage, sbMultiPage})
        button->setCheckable(true);
    auto* views = new QButtonGroup(this);
    // Once one of the two is checked, one stays checked: clicking the button that is already down
    // does not release it, but still emits clicked, so its handler runs again.
    views->setExclusive(true);
    views->addButton(sbOnePage);
    views->addButton(sbMultiPage);
    sbOnePage->setChecked(true);

    Label1 = new QLabel(QStringLiteral("&Rows"), toolRow_);
    seRows = GridBox(toolRow_, QStringLiteral("seRows"));
    // The buddy gives the label's underlined letter its effect: Alt+R moves the focus to the rows
    // box, and Alt+C below to the columns box.
    Label1->setBuddy(seRows);
    Label2 = new QLabel(QStringLiteral("&Columns"), toolRow_);
    seCols = GridBox(toolRow_, QStringLiteral("seCols"));
    Label2->setBuddy(seCols);
    seRows->setToolTip(QStringLiteral("Rows of pages; 0 uses the zoom list"));
    seCols->setToolTip(QStringLiteral("Columns of pages; 0 uses the zoom list"));
    cmdRefresh = ToolButton(toolRow_, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"),
                            look->standardIcon(QStyle::SP_BrowserReload));

    cmbZoom = new QComboBox(toolRow_);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    cmbZoom->setToolTip(QStringLiteral("Zoom Control"));
    cmbZoom->setAccessibleName(QStringLiteral("Zoom Control"));
    cmbZoom->setEditable(true);
    // Keeps a typed zoom out of the list. An added line would shift the entries, and the index
    // that cmbZoomActivated receives would no longer match ZoomEntries().
    cmbZoom->setInsertPolicy(QComboBox::NoInsert);
    cmbZoom->setMaxVisibleItems(kZoomLines);
    cmbZoom->addItems(ZoomEntries());
    // Filling an empty list selects its first entry, so the selection is taken back to agree with
    // zoomEntry_, which starts at -1. The start text has to follow, because clearing the selection
    // also clears the text.
    cmbZoom->setCurrentIndex(-1);
    cmbZoom->setEditText(kStartZoomText);
    cmbZoom->setMinimumContentsLength(10);

    cmdFirst =
        ToolButton(toolRow_, QStringLiteral("cmdFirst"), QStringLiteral("First Page"),
                   Glyph(QStringLiteral("PREVIEW_FIRST"), QStyle::SP_MediaSkipBackward, look));
    cmdBackward =
        ToolButton(toolRow_, QStringLiteral("cmdBackward"), QStringLiteral("Page Backward"),
                   Glyph(QStringLiteral("PREVIEW_PRIOR"), QStyle::SP_ArrowBack, look));
    cmdForward = ToolButton(toolRow_, QStringLiteral("cmdForward"), QStringLiteral("Page Forward"),
                            Glyph(QStringLiteral("PREVIEW_NEXT"), QStyle::SP_ArrowForward, look));
    cmdLast = ToolButton(toolRow_, QStringLiteral("cmdLast"), QStringLiteral("Last Page"),
                         Glyph(QStringLiteral("PREVIEW_LAST"), QStyle::SP_MediaSkipForward, look));
    cmdLeave = new QPushButton(QStringLiteral("Exit"), toolRow_);
    cmdLeave->setObjectName(QStringLiteral("cmdLeave"));
    cmdLeave->setToolTip(QStringLiteral("Close the preview (Esc)"));
    // Enter belongs to the zoom list and the page-number editor, never to a default button.
    cmdLeave->setAutoDefault(false);
    cmdLeave->setDefault(false);

    // The controls must all exist by now, since group() takes the pointers as they are at the
    // call.
    group({sbPrint, sbOnePage, sbMultiPage});
    group({Label1, seRows});
    group({Label2, seCols, cmdRefresh});
    group({cmbZoom});
    group({cmdFirst, cmdBackward, cmdForward, cmdLast});
    auto* bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(6, 4, 6, 4);
    bar->setSpacing(kGroupSpacing);
    bar->addWidget(toolRow_, 1);
    // Exit is left out of the groups; adding it here moves it from toolRow_ to Panel2, so it does
    // not wrap with them. The top alignment holds it on the first line, where it would otherwise
    // be centred beside a toolbar of several lines.
    bar->addWidget(cmdLeave, 0, Qt::AlignTop);

    PageBox = new QScrollArea(this);
    PageBox->setObjectName(QStringLiteral("PageBox"));
    PageBox->setAccessibleName(QStringLiteral("Pages"));
    // The contents keep the size they are given and the box scrolls over them. If this were on,
    // the scroll area would resize pages_ to suit its own viewport.
    PageBox->setWidgetResizable(false);
    PageBox->setFrameShape(QFrame::StyledPanel);
    pages_ = new QWidget;
    pages_->setObjectName(QStringLiteral("PageBoxContents"));
    pages_->setAutoFillBackground(true);
    QPalette grey = pages_->palette();
    grey.setColor(QPalette::Window, ToQColor(kPageBoxColor));
    pages_->setPalette(grey);
    // The viewport shows wherever the contents are smaller than the box, so it needs the same grey
    // as pages_.
    PageBox->viewport()->setPalette(grey);
    PageBox->viewport()->setAutoFillBackground(true);
    // pages_ was made without a parent; from here the scroll area owns and deletes it.
    PageBox->setWidget(pages_);
    PageBox->installEventFilter(this);

    pnlStatus = new QFrame(this);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameShape(QFrame::NoFrame);
    pnlCurrentPage = new QLabel(pnlStatus);
    pnlCurrentPage->setObjectName(QStringLiteral("pnlCurrentPage"));
    pnlCurrentPage->setToolTip(QStringLiteral("Double-click to change"));
    pnlCurrentPage->setFrameShape(QFrame::Panel);
    pnlCurrentPage->setFrameShadow(QFrame::Sunken);
    pnlCurrentPage->setAlignment(Qt::AlignCenter);
    pnlTotalPages = new QLabel(pnlStatus);
    pnlTotalPages->setObjectName(QStringLiteral("pnlTotalPages"));
    pnlTotalPages->setFrameShape(QFrame::Panel);
    pnlTotalPages->setFrameShadow(QFrame::Sunken);
    pnlTotalPages->setAlignment(Qt::AlignCenter);
    sePageNav = new TPageNumberEdit(pnlStatus);
    sePageNav->setObjectName(QStringLiteral("sePageNav"));
    sePageNav->setAccessibleName(QStringLiteral("Page number"));
    // Sets the lower limit only: until setMaximum() is called, the upper one is the spin box's
    // default of 99.
    sePageNav->setMinimum(1);
    sePageNav->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // An explicitly hidden child stays hidden when its window is shown, so the editor appears only
    // when it is asked for.
    sePageNav->hide();
    const QFontMetrics metrics = pnlCurrentPage->fontMetrics();
    // The taller of label and editor decides, so that either fits in the line. With a text height
    // of 15 and an editor hint of 26, the panels are max(23, 26) = 26 high and the status line is
    // 30.
    const int panelHeight = std::max(metrics.height() + 8, sePageNav->sizeHint().height());
    // pnlStatus has no layout, so these sizes stand as set and nothing places the labels
    // automatically.
    pnlCurrentPage->resize(metrics.horizontalAdvance(QStringLiteral("Page 99999")) + 16,
                           panelHeight);
    pnlTotalPages->resize(metrics.horizontalAdvance(QStringLiteral("of 99999")) + 16, panelHeight);
    pnlStatus->setFixedHeight(panelHeight + 4);
    // A frame has no signal for being resized and a label none for a double click, so the window
    // watches their events. On the editor the filter sees keys before the spin box acts on them.
    pnlStatus->installEventFilter(this);
    pnlCurrentPage->installEventFilter(this);
    sePageNav->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel2);
    // Only the page box has a stretch factor, so it takes the height the toolbar and the status
    // line leave over.
    column->addWidget(PageBox, 1);
    column->addWidget(pnlStatus);
    // A window narrower than the toolbar clips it rather than refusing to be that narrow.
    column->setSizeConstraint(QLayout::SetNoConstraint);

    connect(sbPrint, &QToolButton::clicked, this, &TfrmPreview::sbPrintClick);
    connect(sbOnePage, &QToolButton::clicked, this, &TfrmPreview::sbOnePageClick);
    connect(sbMultiPage, &QToolButton::clicked, this, &TfrmPreview::sbMultiPageClick);
    connect(cmdRefresh, &QToolButton::clicked, this, &TfrmPreview::cmdRefreshClick);
    connect(cmdFirst, &QToolButton::clicked, this, &TfrmPreview::cmdFirstClick);
    connect(cmdBackward, &QToolButton::clicked, this, &TfrmPreview::cmdBackwardClick);
    connect(cmdForward, &QToolButton::clicked, this, &TfrmPreview::cmdForwardClick);
    connect(cmdLast, &QToolButton::clicked, this, &TfrmPreview::cmdLastClick);
    connect(cmdLeave, &QPushButton::clicked, this, &TfrmPreview::cmdLeaveClick);
    // Sent when the user picks an entry, even the current one again, but not when code sets the
    // index or the text. Code can therefore change the list without starting a layout through this
    // connection.
    connect(cmbZoom, &QComboBox::activated, this, &TfrmPreview::cmbZoomActivated);
    // Typing drops the chosen entry at once, so Zoom() goes by the text from then on. Only the
    // user's edits send this signal; setEditText() does not.
    connect(cmbZoom->lineEdit(), &QLineEdit::textEdited, this, [this] { zoomEntry_ = -1; });
    // Slots run in the order they were connected. The combo box connected its own when it became
    // editable, so a text that matches an entry has sent activated before this runs, and the test
    // below avoids handling it twice.
    connect(cmbZoom->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        // A typed text that names an entry has been taken as that entry already.
        if (zoomEntry_ < 0) cmbZoomChange();
    });
}

} // namespace vellix
