#pragma once
// The main window of the desktop program: the only long-lived window. It owns the layout
// engine with the pages of the last build, the source model of the last project opened, the
// text of a clipboard job and the controls that show progress; the commands that open,
// build, preview and print a job are its handlers, called by the menus and tool buttons and
// directly by the tests. Opening and building go through the job layer, as vellix-print's do.

#include "job/PrintJob.h"

#include <memory>
#include <optional>
#include <QFont>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QFileDialog;
class QLabel;
class QMenu;

namespace vellix {

class TAboutBoxDlg;
class TcGauge;
class TFrmVBPrintJ;
class TfrmPrintStatus;
class THelpWindow;
class TLastUsedMenu;
class TMenuBitBtn;
class TPanelClock;
class TSourceCodePrint;
class TStatusLabel;

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    // `settingsPath` is the settings file the window and every build read.
    explicit TfrmMain(const QString& settingsPath, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The state the commands work on.
    TJobKind JobKind = TJobKind::jkNone;
    std::unique_ptr<TSourceCodePrint> Engine;
    std::unique_ptr<TSourceMgt> SourceMgt;
    QString CurrentFile;
    QString JobTitle;
    std::optional<QStringList> ClipboardText;

    // Controls, by the names the commands use.
    TMenuBitBtn* cmdOpen = nullptr;
    TMenuBitBtn* MenuBitBtn1 = nullptr; // Page
    TMenuBitBtn* MenuBitBtn2 = nullptr; // Fonts
    TMenuBitBtn* MenuBitBtn3 = nullptr; // Options
    TMenuBitBtn* cmdVBProj = nullptr;
    TMenuBitBtn* cmdPreview = nullptr;
    TMenuBitBtn* cmdPrint = nullptr;
    QLabel* lblPages = nullptr;
    TcGauge* G1 = nullptr;
    TStatusLabel* lblStatus = nullptr;
    TPanelClock* PanelClock1 = nullptr;
    QFileDialog* OD = nullptr;
    TLastUsedMenu* LUM1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* PrintPreview1 = nullptr;
    QAction* RecentFiles1 = nullptr;
    QAction* Fonts1 = nullptr;
    QAction* PageSetup1 = nullptr;
    QAction* Visual1 = nullptr;
    QAction* LoadClipboard1 = nullptr;
    QAction* AddOnClipboard1 = nullptr;
    QAction* About1 = nullptr;

    // The about box, product "The Vellix", version "1.30".
    TAboutBoxDlg* AboutInfo = nullptr;

    // The main window's help context.
    static constexpr int kHelpContext = 7;

    // Sizes of the controls, in pixels: the tool panel, the gauge above the status strip
    // (boxes 5 wide) and the clock panel at the strip's right end with its time cell.
    static constexpr QSize kToolPanelSize{465, 60};
    static constexpr QSize kGaugeSize{465, 9};
    static constexpr int kGaugeBoxWidth = 5;
    static constexpr QSize kClockPanelSize{192, 17};
    static constexpr int kClockTimeWidth = 86;
    // The fixed texts the status line shows; the window is wide enough for each of them.
    static const QStringList& StatusTexts();
    // The face of the status text and the clock panel: Arial, 11 pixels.
    static QFont StatusFont();
    // What the status says when a clipboard text is too large to lay out, and once a project
    // is built that had files left out.
    static QString ClipboardLimitStatus();
    static QString LeftOutStatus(int count);
    // The message that lists them when the project opens.
    static QString LeftOutMessage(const std::vector<TLeftOutEntry>& lost);
    QWidget* Panel1 = nullptr;

    // The print job navigator, made with the window and hidden until the Subs command.
    TFrmVBPrintJ* Navigator = nullptr;

    const QString& SettingsPath() const { return settingsPath_; }
    THelpWindow& Help();

    // Opens CurrentFile as a project or a single file.
    void OpenSourceFile();
    // Files given on the command line or dropped on the window: the earlier ones go to the
    // recent files, the last one is opened.
    void OpenFiles(const QStringList& paths);
    // The clipboard's text as lines, with its size in ClipboardSize; none when it holds no
    // text. Makes the job a clipboard job.
    std::optional<QStringList> ReadClipboardText();
    // Prints the last build's pages through the print dialog, with `owner` disabled while
    // it prints (this window, or the preview).
    void PrintPagesFrom(QWidget* owner);

    // The size in bytes of the clipboard text last read.
    qint32 ClipboardSize = 0;
    // Clipboard texts of this many bytes or more are kept but not laid out.
    static constexpr qint32 kClipboardLimit = 32767;

    // The "Print Status" window, made with this one and hidden until a job prints.
    TfrmPrintStatus* PrintStatus = nullptr;

public slots:
    void FormCreate();
    void FormActivate();
    void cmdOpenClick();
    void cmdVBProjClick();
    void cmdBuildPrintClick();
    void Exit1Click();
    void Contents1Click();
    void About1Click();
    void LUM1MenuClick(const QString& fileName);
    void cmdPrintClick();
    void cmdPreviewClick();
    void Formatting1Click();
    void PageSetup1Click();
    void Fonts1Click();
    void mnuClipBoardClick();
    void AddOnClipboardText1Click();
    // Options > Formatting as a menu of its own, below the Page button (F10).
    void ShowFormattingMenu();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    void FitControls();
    void ShowPageCount();
    void SetPrintCommandsEnabled(bool enabled);
    void ShowError(const QString& text);
    void ShowWarning(const QString& text);
    // The status a finished build leaves.
    QString BuiltStatus() const;

    // Opening a project or a single file; CurrentFile has passed the text test.
    void OpenProject();
    void OpenSingleFile(QStringList lines);

    QMenu* formatting_ = nullptr;
    QWidget* statusStrip_ = nullptr;
    static constexpr int kStripMargin = 2;
    QString settingsPath_;
    QStringList fileLines_;
    // The files the open project goes without (missing, not text).
    std::vector<TLeftOutEntry> lostFiles_;
    std::unique_ptr<THelpWindow> help_;
    std::unique_ptr<TFrmVBPrintJ> navigator_;
    std::unique_ptr<TfrmPrintStatus> printStatus_;
    void BuildClipboardText();
    // The end of every option dialog command: the settings read again and, when the dialog
    // was accepted with a job open, the job laid out again with them.
    void AfterOptionDialog(bool accepted);
    template <typename Dialog> bool RunOptionDialog(Dialog& dialog);
};

} // namespace vellix
