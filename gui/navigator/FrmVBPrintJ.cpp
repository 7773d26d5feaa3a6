/*
 * Runs the window in which nodes of a project outline are put into a selection outline or taken
 * out again. Dragging, double-clicking, the Insert and Delete keys and the context menus end in a
 * few shared handlers, which leave the work to selection_ and then show its result. BuildOutline
 * has to run before any choice is made, since it fills the project outline and gives selection_
 * its model. Outline positions count from 1, with 0 for no node.
 */
#include "gui/navigator/FrmVBPrintJ.h"

#include "gui/navigator/OutlineLook.h"
#include "gui/navigator/SourceOutline.h"
#include "model/SourceMgt.h"

#include <QAction>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace vellix {

namespace {

const QString kInstructions = QStringLiteral(
    "Choose complete files or selected functions to be printed.  Drag these from the "
    "\"Project\" outline on the left to the \"Print Selections\" on the right. You can also "
    "use the Insert and Delete Keys when appropriate.");

constexpr QSize kClientSize(543, 458);
constexpr QSize kOutlineSize(249, 305);

// The parent owns the outline. The custom menu policy makes a right click arrive as
// customContextMenuRequested, which MakeMenus answers; the two helpers called last attach
// themselves to the outline and live as long as it does.
TOutline* MakeOutline(QWidget* parent, const QString& name, const QString& tip) {
    auto* outline = new TOutline(parent);
    outline->setObjectName(name);
    outline->setAccessibleName(name);
    outline->setToolTip(tip);
    outline->setAccessibleDescription(tip);
    outline->setMinimumSize(kOutlineSize);
    outline->setContextMenuPolicy(Qt::CustomContextMenu);
    ShowKeyboardFocus(*outline);
    KeepNamesWhole(*outline);
    return outline;
}

} // namespace

// The order matters: both outlines exist before selection_ is built on them and before MakeMenus
// connects to their menu requests.
TFrmVBPrintJ::TFrmVBPrintJ(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("VB Project Print Job Navigator"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    setFont(font);

    Label4 = new QLabel(kInstructions, this);
    Label4->setWordWrap(true);
    Label1 = new QLabel(QStringLiteral("Project:"), this);
    lblProjName = new QLabel(this);
    QFont nameFont = font;
    nameFont.setItalic(true);
    lblProjName->setFont(nameFont);
    QPalette namePalette = lblProjName->palette();
    namePalette.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    lblProjName->setPalette(namePalette);
    Label3 = new QLabel(QStringLiteral("Print Selections"), this);
    // A project's name is shown as it is, whatever characters it holds.
    for (QLabel* label : {Label4, Label1, lblProjName, Label3})
        label->setTextFormat(Qt::PlainText);

    OLSource = MakeOutline(this, QStringLiteral("Project"),
                           QStringLiteral("The project's files and their procedures: drag, "
                                          "double-click or press Insert to print them"));
    OLSource->SetDragSource(true);
    // A double-click adds the node, so it must not also fold or unfold it.
    OLSource->setExpandsOnDoubleClick(false);
    OLSelection = MakeOutline(this, QStringLiteral("Print Selections"),
                              QStringLiteral("What will be printed, in project order: press "
                                             "Delete to take the selected items out"));
    OLSelection->SetDropTarget(true);
    OLSelection->OnDragOver = [this](QObject* source, QPoint point) {
        return OLSelectionDragOver(source, point);
    };
    OLSelection->OnDragDrop = [this](QObject* source, QPoint point) {
        OLSelectionDragDrop(source, point);
    };
    Label1->setBuddy(OLSource);
    Label3->setBuddy(OLSelection);
    selection_ = std::make_unique<TPrintSelection>(*OLSource, *OLSelection);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setToolTip(QStringLiteral("Close the navigator and build the print (Enter)"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    // Without this, Help would become the default button while it has the focus, and Enter would
    // open help instead of pressing OK.
    cmdHelp->setAutoDefault(false);
    cmdHelp->setToolTip(QStringLiteral("Help on choosing what to print (F1)"));
    connect(cmdOK, &QPushButton::clicked, this, &TFrmVBPrintJ::cmdOKClick);
    connect(cmdHelp, &QPushButton::clicked, this, &TFrmVBPrintJ::cmdHelpClick);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &TFrmVBPrintJ::cmdHelpClick);

    auto* projectRow = new QHBoxLayout;
    projectRow->setSpacing(6);
    projectRow->addWidget(Label1);
    projectRow->addWidget(lblProjName, 1);
    auto* outlines = new QGridLayout;
    outlines->addLayout(projectRow, 0, 0);
    outlines->addWidget(Label3, 0, 1);
    outlines->addWidget(OLSource, 1, 0);
    outlines->addWidget(OLSelection, 1, 1);
    outlines->setHorizontalSpacing(16);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label4);
    layout->addSpacing(6);
    layout->addLayout(outlines, 1);
    layout->addLayout(buttons);
    resize(kClientSize);

    MakeMenus();
    connect(OLSource, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OLSourceDblClick(OLSource->IndexOf(item)); });
    OLSource->installEventFilter(this);
    OLSelection->installEventFilter(this);
    setTabOrder(OLSource, OLSelection);
    setTabOrder(OLSelection, cmdOK);
    setTabOrder(cmdOK, cmdHelp);
}

// selection_ is a member, so it is freed before the base class deletes the child outlines it was
// built on.
TFrmVBPrintJ::~TFrmVBPrintJ() = default;

void TFrmVBPrintJ::MakeMenus() {
    mnuOLSource = new QMenu(this);
    MnuMoveSelected = mnuOLSource->addAction(QStringLiteral("Move Selected"));
    MnuMoveSelected->setShortcut(Qt::Key_Insert);
    MnuMoveSelected->setShortcutVisibleInContextMenu(true);
    mnuOLSource->addSeparator();
    QAction* sourceHelp = mnuOLSource->addAction(QStringLiteral("Help"));
    connect(MnuMoveSelected, &QAction::triggered, this, &TFrmVBPrintJ::MnuMoveSelectedClick);

    mnuOLSelection = new QMenu(this);
    RemoveAll1 = mnuOLSelection->addAction(QStringLiteral("Remove All"));
    RemoveSelection1 = mnuOLSelection->addAction(QStringLiteral("Remove Selection"));
    RemoveSelection1->setShortcut(Qt::Key_Delete);
    RemoveSelection1->setShortcutVisibleInContextMenu(true);
    mnuOLSelection->addSeparator();
    QAction* selectionHelp = mnuOLSelection->addAction(QStringLiteral("Help"));
    connect(RemoveAll1, &QAction::triggered, this, &TFrmVBPrintJ::RemoveAll1Click);
    connect(RemoveSelection1, &QAction::triggered, this, &TFrmVBPrintJ::RemoveSelection1Click);

    // A Help item that did nothing would look broken; it opens the navigator's help topic.
    for (QAction* item : {sourceHelp, selectionHelp})
        connect(item, &QAction::triggered, this, &TFrmVBPrintJ::cmdHelpClick);
    // The actions belong to the menus alone, so their keys work through the key handlers,
    // where the focus decides which outline they act on.
    connect(OLSource, &QWidget::customContextMenuRequested, this, [this](QPoint point) {
        UpdateMenus();
        // A scroll area reports the point relative to its viewport; mapping it from the outline
        // itself would shift the menu by the frame.
        mnuOLSource->popup(OLSource->viewport()->mapToGlobal(point));
    });
    connect(OLSelection, &QWidget::customContextMenuRequested, this, [this](QPoint point) {
        UpdateMenus();
        mnuOLSelection->popup(OLSelection->viewport()->mapToGlobal(point));
    });
}

// Called right before a menu opens, so the items match the selection of that moment. Remove
// Selection needs at least one selected node that carries Data; Remove All only needs an outline
// that is not empty.
void TFrmVBPrintJ::UpdateMenus() {
    MnuMoveSelected->setEnabled(!OLSource->SelectedItems().empty());
    bool removable = false;
    for (const int index : OLSelection->SelectedItems())
        removable = removable || OLSelection->Item(index)->Data != nullptr;
    RemoveSelection1->setEnabled(removable);
    RemoveAll1->setEnabled(OLSelection->ItemCount() > 0);
}

void TFrmVBPrintJ::BuildOutline(TSourceMgt& model, TProgressGauge* gauge, TStatusSink* status,
                                TOutline& tree) {
    // The namespace is spelled out because the plain name would find this member, whose parameters
    // are the same, and call itself without end.
    vellix::BuildOutline(model, gauge, status, tree);
    // Another tree is only filled; selection_ changes its model with the project outline alone.
    // SourceNode is reset because its old position belonged to the previous contents.
    if (&tree == OLSource) selection_->SetModel(&model);
    SourceNode = 0;
}

void TFrmVBPrintJ::EmptySelectionOutline() {
    OLSelection->Clear();
}

bool TFrmVBPrintJ::OLSelectionDragOver(QObject* source, QPoint) {
    return source != nullptr && source == OLSource;
}

void TFrmVBPrintJ::OLSelectionDragDrop(QObject* source, QPoint point) {
    if (!OLSelectionDragOver(source, point)) return;
    // What is added is the project outline's selection. The drop point plays no part, so a drop
    // does the same as Insert.
    MnuMoveSelectedClick();
}

void TFrmVBPrintJ::MnuMoveSelectedClick() {
    SourceNode = OLSource->SelectedItem();
    ShowAdded(selection_->AddSelected());
}

void TFrmVBPrintJ::OLSourceDblClick(int index) {
    SourceNode = index;
    ShowAdded(selection_->AddToSelection(index));
}

// The result goes back to eventFilter: true stops the key there, false lets the outline handle it
// as usual.
bool TFrmVBPrintJ::OLSourceKeyDown(int key) {
    if (key != Qt::Key_Insert) return false;
    MnuMoveSelectedClick();
    return true;
}

bool TFrmVBPrintJ::OLSelectionKeyDown(int key) {
    if (key != Qt::Key_Delete) return false;
    RemoveSelection1Click();
    return true;
}

void TFrmVBPrintJ::RemoveSelection1Click() {
    // Read before the removal, which changes the positions. If node 5 of 5 goes, min(5, 4) selects
    // node 4; if a childless node 2 goes, the node that moved up to 2 is selected.
    const int at = OLSelection->SelectedItem();
    selection_->RemoveSelected();
    // The node that took the removed one's place is selected, so Delete can be pressed again.
    if (at != 0 && OLSelection->SelectedItems().empty())
        OLSelection->SetSelectedItem(std::min(at, OLSelection->ItemCount()));
}

void TFrmVBPrintJ::RemoveAll1Click() {
    selection_->RemoveAll();
}

// There is nothing to apply: adds and removals went to selection_ as they were made, so closing
// the window another way does not undo them.
void TFrmVBPrintJ::cmdOKClick() {
    accept();
}

void TFrmVBPrintJ::cmdHelpClick() {
    emit HelpRequested(kHelpContext);
}

void TFrmVBPrintJ::ShowAdded(int index) {
    // 0 means that there is no node to show, and the selection stays as it was.
    if (index == 0) return;
    OLSelection->SetSelectedItem(index);
}

bool TFrmVBPrintJ::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Ctrl, Shift or Alt held, the keys keep their usual effect. The number pad's Insert
        // and Delete arrive with KeypadModifier and must count too.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (watched == OLSource && OLSourceKeyDown(key->key())) return true;
            if (watched == OLSelection && OLSelectionKeyDown(key->key())) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int TFrmVBPrintJ::WantedOutlineWidth() const {
    int names = OutlineNamesWidth(*OLSource);
    // What the selection outline may come to show of this project: every file, its
    // procedures under it, and each procedure chosen alone with its file's name.
    if (const TSourceMgt* model = selection_->Model())
        for (const auto& file : model->Files) {
            names = std::max(names, NodeWidth(*OLSelection, file->FileName, 0));
            for (const TSourceProc& proc : file->Procs) {
                names = std::max(names, NodeWidth(*OLSelection, proc.Name, 1));
                names = std::max(names, NodeWidth(*OLSelection,
                                                  TPrintSelection::LoneProcText(proc.Name, *file), 0));
            }
        }
    // The vertical scroll bar is counted whether or not it shows. Names of 300 pixels, a frame of
    // 1 and a bar of 16 give 318; names of 200 give 218, which the minimum of 249 replaces.
    const int chrome = 2 * OLSource->frameWidth() + OLSource->verticalScrollBar()->sizeHint().width();
    return std::max(kOutlineSize.width(), names + chrome);
}

// The narrower outline decides, and both must grow, so the shortfall counts twice: outlines of 249
// that need 318 lack 69, and a window 543 wide asks for 681. A window that is wide enough is left
// alone.
void TFrmVBPrintJ::FitToNames() {
    const int grow = WantedOutlineWidth() - std::min(OLSource->width(), OLSelection->width());
    if (grow <= 0) return;
    int wanted = width() + 2 * grow;
    if (const QScreen* shown = screen()) {
        // Never wider than the screen: past that the outlines scroll sideways.
        const QRect area = shown->availableGeometry();
        // resize sets the width without the frame, while the screen's area has to hold both, so
        // the frame's share is taken off the limit.
        const int frame = frameGeometry().width() - width();
        wanted = std::min(wanted, area.width() - std::max(frame, 0));
        // The larger width wins, so the screen's limit cannot shrink a window that is already
        // wider.
        resize(std::max(width(), wanted), height());
        // right() is the last pixel inside, hence the 1: with an area ending at 1919 and a frame
        // 700 wide, the window moves to 1220. The area's left edge wins when the window is too
        // wide to fit.
        if (isVisible() && frameGeometry().right() > area.right())
            move(std::max(area.left(), area.right() - frameGeometry().width() + 1), y());
        return;
    }
    resize(wanted, height());
}

void TFrmVBPrintJ::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window returns; the
    // width is then left as it is.
    if (!event->spontaneous()) FitToNames();
    // Keys work at once: the project outline has the focus and a current node.
    if (!OLSource->currentItem() && OLSource->ItemCount() > 0) OLSource->SetSelectedItem(1);
    OLSource->setFocus();
    // The selection opens at its top with nothing selected, so that Delete cannot take out
    // an item the user does not see; its first node is current for the keys.
    OLSelection->clearSelection();
    if (QTreeWidgetItem* first = OLSelection->topLevelItem(0))
        OLSelection->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
    // Scrolled after the current item is set, since setting it can move the view.
    OLSelection->scrollToTop();
    OLSelection->horizontalScrollBar()->setValue(0);
}

} // namespace vellix
