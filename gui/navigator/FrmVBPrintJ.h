#pragma once
// The print job navigator: the modal window in which the user chooses what of a project is
// printed, whole files or single procedures. The project outline on the left is rebuilt
// from the source model each time the window is used; the selection outline on the right
// keeps its contents until a new project is opened or everything is removed, like the
// model's marks it mirrors (see TPrintSelection).
//
// The window is made once and reused; it does not own the model, which must outlive every
// use of the window after BuildOutline (a new project calls EmptySelectionOutline and then
// BuildOutline with its own model). Help is asked for through HelpRequested, so whoever owns
// the help window answers it. Sizes are in screen pixels.

#include "gui/controls/outline/Outline.h"
#include "gui/navigator/PrintSelection.h"

#include <memory>
#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace vellix {

class TProgressGauge;
class TSourceMgt;
class TStatusSink;

class TFrmVBPrintJ : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 51;

    explicit TFrmVBPrintJ(QWidget* parent = nullptr);
    ~TFrmVBPrintJ() override;

    // Fills `tree` (the project outline, OLSource) from the model and makes the model the one
    // the selection edits; optional status and gauge show the progress.
    void BuildOutline(TSourceMgt& model, TProgressGauge* gauge, TStatusSink* status,
                      TOutline& tree);
    // Forgets the selection outline, for a project opened anew; the marks are the model's.
    void EmptySelectionOutline();

    TPrintSelection& Selection() { return *selection_; }

    // Handlers. The drag out of the project outline is begun by the outline itself once the
    // mouse has moved the platform's drag distance with the left button held.
    bool OLSelectionDragOver(QObject* source, QPoint point);
    void OLSelectionDragDrop(QObject* source, QPoint point);
    void MnuMoveSelectedClick();
    // True when the key was one of the navigator's (Insert, Delete) and has been handled.
    bool OLSourceKeyDown(int key);
    bool OLSelectionKeyDown(int key);
    void OLSourceDblClick(int index);
    void RemoveSelection1Click();
    void RemoveAll1Click();
    void cmdOKClick();
    void cmdHelpClick();

    QLabel* Label4;
    QLabel* Label1;
    QLabel* lblProjName;
    QLabel* Label3;
    TOutline* OLSource;
    TOutline* OLSelection;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QMenu* mnuOLSource;
    QMenu* mnuOLSelection;
    QAction* MnuMoveSelected;
    QAction* RemoveAll1;
    QAction* RemoveSelection1;

    // The project outline's node the last add worked on (0 when none).
    int SourceNode = 0;

signals:
    void HelpRequested(int context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MakeMenus();
    void UpdateMenus();
    // Shows the selection node that an add produced, without taking the focus there.
    void ShowAdded(int index);
    // The width each outline needs to show every name of the project whole, and the window
    // grown to give it to them (up to the screen's width).
    int WantedOutlineWidth() const;
    void FitToNames();

    std::unique_ptr<TPrintSelection> selection_;
};

} // namespace vellix
