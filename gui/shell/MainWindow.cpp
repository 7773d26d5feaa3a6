#include "gui/shell/MainWindow.h"

#include "gui/controls/ApplicationTitle.h"
#include "gui/controls/Gauge.h"
#include "gui/controls/MenuBitBtn.h"
#include "gui/controls/PanelClock.h"
#include "gui/controls/StatusLabel.h"
#include "gui/controls/WindowFrame.h"
#include "gui/dialogs/about/AboutBoxDlg.h"
#include "gui/dialogs/about/ProgramIcon.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/navigator/FrmVBPrintJ.h"
#include "gui/preview/PrintPreview.h"
#include "gui/shell/FrmPrintStatus.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/LastUsedMenu.h"
#include "gui/shell/LeftOverPopups.h"
#include "gui/shell/PacedProgress.h"
#include "gui/shell/QtPrintDialog.h"
#include "job/BuildJob.h"
#include "job/Deliver.h"
#include "job/OpenJob.h"
#include "job/printer/ListingPrint.h"
#include "layout/LoadSettings.h"
#include "layout/SourceCodePrint.h"
#include "platform/Progress.h"
#include "platform/settings/IniFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/TextFile.h"
#include "platform/Yield.h"
#include "render/ImageRegistry.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace vellix {

namespace {

// The desktop's open dialog refuses files of this size and more.
constexpr qint64 kOpenSizeLimit = 200000;

const QString kDialogSection = QStringLiteral("Dialogs-OD");
constexpr TColor kMaroon = 0x000080;

// The owner of a print job, disabled while it prints.
class TOwnerWidget final : public TOwnerWindow {
public:
    explicit TOwnerWidget(QWidget* widget) : widget_(widget) {}
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }

private:
    QWidget* widget_;
};

// While a job prints, the yields between pages must let the abort button's click through;
// every other window is disabled or modal then, so nothing else can start.
class TInteractiveYield {
public:
    TInteractiveYield() {
        SetYieldHandler([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    }
    // Puts back the yield that holds user input, not whatever handler was there before, so these
    // scopes must not be nested: the inner one's end would also shut out Abort for the outer.
    ~TInteractiveYield() {
        SetYieldHandler(
            [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    TInteractiveYield(const TInteractiveYield&) = delete;
    TInteractiveYield& operator=(const TInteractiveYield&) = delete;
};

// The code page the settings name for old sources; a name no decoder knows keeps the usual
// rule (UTF-8 where valid, else Windows-1252).
TCodePage SourceCodePage(const QString& settingsPath) {
    return TCodePage::Named(ReadCodePage(settingsPath)).value_or(TCodePage{});
}

QString RefusalText(const QString& path) {
    return QStringLiteral("The file chosen (") + path +
           QStringLiteral(") is either not a text file or over 200K. It cannot be processed.");
}

// Why the open command cannot take a file, or nothing when it can: a file that is not there,
// a folder, a pipe or a device is named as vellix-print names it ("PATH: No such file"); the
// text-or-size message is kept for what it says, a file that is not text or too large.
QString RefusalOf(const QString& path) {
    const TJobResult checked = CheckSource(path, kOpenSizeLimit);
    if (checked.Ok()) return {};
    if (checked.Error() == TJobError::Unreadable) return checked.Message();
    return RefusalText(path);
}

// The entries of a project that the listing goes without: missing files and files that are
// not text. Libraries and custom controls (".VBX", ".DLL") are no source, so no loss.
std::vector<TLeftOutEntry> LostEntries(const std::vector<TLeftOutEntry>& leftOut) {
    std::vector<TLeftOutEntry> lost;
    for (const TLeftOutEntry& entry : leftOut)
        if (entry.Reason != TLeftOutReason::Library) lost.push_back(entry);
    return lost;
}

// The hourglass for the length of a scope, also when it is left early.
class TWaitCursor {
public:
    // Qt stacks override cursors, so a scope inside another takes off only its own.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Keeps a window disabled for the length of a scope; it is enabled again however the scope
// ends, so an error never leaves the program without a usable window.
class TDisabledWindow {
public:
    explicit TDisabledWindow(QWidget* window) : window_(window) { window_->setEnabled(false); }
    // Enables without counting: when opening a project leads from cmdOpenClick to cmdVBProjClick,
    // both hold such a scope on the main window, and the end of the inner one already enables it.
    ~TDisabledWindow() { window_->setEnabled(true); }
    TDisabledWindow(const TDisabledWindow&) = delete;
    TDisabledWindow& operator=(const TDisabledWindow&) = delete;

private:
    QWidget* window_;
};

} // namespace

TfrmMain::TfrmMain(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), settingsPath_(settingsPath) {
    // A small fixed window: minimize and the system menu, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Vellix"));
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    BuildMenus();
    BuildControls();
    FormCreate();
    // The windows that live as long as this one, hidden until used.
    // Top-level, so that it stays usable while the main window is disabled for the command
    // that shows it.
    navigator_ = std::make_unique<TFrmVBPrintJ>();
    navigator_->setWindowModality(Qt::ApplicationModal);
    Navigator = navigator_.get();
    connect(Navigator, &TFrmVBPrintJ::HelpRequested, this,
            [this](int context) { Help().ShowTopic(context); });
    AboutInfo = new TAboutBoxDlg(this);
    AboutInfo->SetProductName(QStringLiteral("The Vellix"));
    AboutInfo->SetVersion(QStringLiteral("1.30"));
    printStatus_ = std::make_unique<TfrmPrintStatus>();
    PrintStatus = printStatus_.get();
    UseFixedWindowFrame(*this);
}

// LUM1 is a child of this window and is deleted only by the base class destructor, so its list can
// still be read here.
TfrmMain::~TfrmMain() {
    // FormDestroy: the recent files are kept for the next run.
    LUM1->SaveToINI(settingsPath_);
}

THelpWindow& TfrmMain::Help() {
    // Top-level: help is asked for from windows that run while this one is disabled.
    if (!help_) help_ = std::make_unique<THelpWindow>();
    return *help_;
}

void TfrmMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(QStringLiteral("&Open..."), this, &TfrmMain::cmdOpenClick);
    open->setShortcut(Qt::Key_F2);
    file->addSeparator();
    Print1 = file->addAction(QStringLiteral("&Print..."), this, &TfrmMain::cmdPrintClick);
    Print1->setShortcut(Qt::Key_F4);
    PrintPreview1 =
        file->addAction(QStringLiteral("Print Pre&view..."), this, &TfrmMain::cmdPreviewClick);
    PrintPreview1->setShortcut(Qt::Key_F3);
    file->addSeparator();
    QMenu* recent = file->addMenu(QStringLiteral("&Recent Files"));
    // The recent files begin with a separator, which Qt would leave out at a menu's top, or
    // draw where it cannot be told from the menu's frame.
    recent->setSeparatorsCollapsible(false);
    recent->setContentsMargins(0, 4, 0, 0);
    RecentFiles1 = recent->menuAction();
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"), this, &TfrmMain::Exit1Click);
    exit->setShortcut(Qt::Key_F7);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    formatting_ = options->addMenu(QStringLiteral("&Formatting"));
    // The submenu's shortcut shows beside it and opens it below the tool buttons.
    formatting_->menuAction()->setShortcut(Qt::Key_F10);
    connect(formatting_->menuAction(), &QAction::triggered, this, &TfrmMain::ShowFormattingMenu);
    Fonts1 = formatting_->addAction(QStringLiteral("&Fonts..."), this, &TfrmMain::Fonts1Click);
    PageSetup1 =
        formatting_->addAction(QStringLiteral("&Page Setup..."), this, &TfrmMain::PageSetup1Click);
    Visual1 =
        formatting_->addAction(QStringLiteral("&Visual..."), this, &TfrmMain::Formatting1Click);
    LoadClipboard1 = options->addAction(QStringLiteral("Load &Clipboard Text"), this,
                                        &TfrmMain::mnuClipBoardClick);
    LoadClipboard1->setShortcut(Qt::Key_F5);
    AddOnClipboard1 = options->addAction(QStringLiteral("&Add-On Clipboard Text"), this,
                                         &TfrmMain::AddOnClipboardText1Click);
    AddOnClipboard1->setShortcut(Qt::Key_F6);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* contents =
        help->addAction(QStringLiteral("&Contents..."), this, &TfrmMain::Contents1Click);
    contents->setShortcut(Qt::Key_F1);
    help->addSeparator();
    About1 = help->addAction(QStringLiteral("&About"), this, &TfrmMain::About1Click);

    LUM1 = new TLastUsedMenu(this);
    LUM1->setObjectName(QStringLiteral("LUM1"));
    LUM1->SetINISection(QStringLiteral("RFU"));
    LUM1->SetMaxItems(7);
    LUM1->SetMenuItem(recent);
    connect(LUM1, &TLastUsedMenu::MenuClick, this,
            [this](QObject*, const QString& name) { LUM1MenuClick(name); });
}

void TfrmMain::BuildControls() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* tools = new QHBoxLayout(Panel1);
    tools->setContentsMargins(2, 3, 6, 3);
    tools->setSpacing(2);
    // Our own glyphs, with twins for high-density screens that Qt picks by their "@2x".
    const auto button = [&](const QString& caption, const QString& hint, const char* glyph,
                            QAction* item) {
        auto* b = new TMenuBitBtn(Panel1);
        b->setText(caption);
        b->setToolTip(hint);
        b->setIcon(QIcon(QStringLiteral(":/pictures/GLYPH_%1.png").arg(QLatin1String(glyph))));
        b->setIconSize(QSize(24, 24));
        b->SetCorrespondingMenuItem(item);
        tools->addWidget(b);
        return b;
    };
    cmdOpen = button(QStringLiteral("Open"), QStringLiteral("Open File"), "OPEN", nullptr);
    MenuBitBtn1 = button(QStringLiteral("Page"), QStringLiteral("Page Setup"), "PAGE",
                         formatting_->menuAction());
    MenuBitBtn2 = button(QStringLiteral("Fonts"), QStringLiteral("Font Selector Guide"), "FONTS",
                         formatting_->menuAction());
    MenuBitBtn3 = button(QStringLiteral("Options"), QStringLiteral("Formatting Options"), "OPTIONS",
                         formatting_->menuAction());
    cmdVBProj =
        button(QStringLiteral("Subs"), QStringLiteral("VB Functions Selection"), "SUBS", nullptr);
    cmdPreview = button(QStringLiteral("Preview"), QStringLiteral("Document Preview"), "PREVIEW",
                        PrintPreview1);
    cmdPrint = button(QStringLiteral("Print"), QStringLiteral("Print"), "PRINT", Print1);
    connect(cmdOpen, &QAbstractButton::clicked, this, &TfrmMain::cmdOpenClick);
    connect(cmdVBProj, &QAbstractButton::clicked, this, &TfrmMain::cmdVBProjClick);
    connect(cmdPrint, &QAbstractButton::clicked, this, &TfrmMain::cmdPrintClick);
    connect(cmdPreview, &QAbstractButton::clicked, this, &TfrmMain::cmdPreviewClick);
    connect(MenuBitBtn1, &QAbstractButton::clicked, this, &TfrmMain::PageSetup1Click);
    connect(MenuBitBtn2, &QAbstractButton::clicked, this, &TfrmMain::Fonts1Click);
    connect(MenuBitBtn3, &QAbstractButton::clicked, this, &TfrmMain::Formatting1Click);
    tools->addStretch(1);
    lblPages = new QLabel(Panel1);
    QFont bold = lblPages->font();
    bold.setBold(true);
    lblPages->setFont(bold);
    lblPages->hide();
    // Room for the count from the start, so the window keeps its size when it shows.
    lblPages->setMinimumWidth(
        lblPages->fontMetrics().horizontalAdvance(QStringLiteral("9999 Pages")));
    lblPages->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QSizePolicy keepRoom = lblPages->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblPages->setSizePolicy(keepRoom);
    tools->addWidget(lblPages);
    column->addWidget(Panel1);

    G1 = new TcGauge(central);
    G1->setObjectName(QStringLiteral("G1"));
    G1->SetBoxWidth(kGaugeBoxWidth);
    G1->SetBoxColor(kMaroon);
    column->addWidget(G1);

    // The status strip: the status text and, at its right end, the clock panel, both in the
    // panel's small face.
    statusStrip_ = new QWidget(central);
    auto* strip = new QHBoxLayout(statusStrip_);
    strip->setContentsMargins(kStripMargin, 1, kStripMargin, 1);
    strip->setSpacing(kStripMargin);
    lblStatus = new TStatusLabel(statusStrip_);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFont(StatusFont());
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblStatus->setText(QStringLiteral("Choose a single file or a VB project to open."));
    strip->addWidget(lblStatus, 1);
    PanelClock1 = new TPanelClock(statusStrip_);
    PanelClock1->setObjectName(QStringLiteral("PanelClock1"));
    PanelClock1->setFont(StatusFont());
    PanelClock1->SetClockWidth(kClockTimeWidth);
    PanelClock1->SetHint(QStringLiteral("Click to see system resources"));
    PanelClock1->SetHint2(QStringLiteral("Click to see clock"));
    PanelClock1->setFixedSize(kClockPanelSize);
    strip->addWidget(PanelClock1);
    column->addWidget(statusStrip_);
    setCentralWidget(central);
    FitControls();

    OD = new QFileDialog(this, QStringLiteral("Open"), QDir::homePath());
    OD->setOption(QFileDialog::DontUseNativeDialog);
    OD->setFileMode(QFileDialog::ExistingFile);
    OD->setNameFilters({QStringLiteral("VB Projects (*.MAK *.VBP)"),
                        QStringLiteral("VB Files (*.BAS *.FRM)"),
                        QStringLiteral("Text Files (*.TXT)"), QStringLiteral("All Files (*)")});
}

const QStringList& TfrmMain::StatusTexts() {
    static const QStringList texts{
        QStringLiteral("Choose a single file or a VB project to open."),
        QStringLiteral("Unloading Previous Source"),
        QStringLiteral("Loading MAK/VBP File"),
        QStringLiteral("Unrecognizable MAK File"),
        QStringLiteral("Task Complete"),
        QStringLiteral("Choose Functions/Files to Print"),
        QStringLiteral("Analyzing the Project"),
        QStringLiteral("Loading the Functions into the Outline Selector"),
        QStringLiteral("Loading Enhanced Function Outline. Please Wait ..."),
        QStringLiteral("Destroying previously built source"),
        QStringLiteral("Preview or Print the Current File"),
        ClipboardLimitStatus(),
        LeftOutStatus(999),
    };
    return texts;
}

QFont TfrmMain::StatusFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

void TfrmMain::FitControls() {
    // The tool panel, the gauge and the status strip share one width: the panel's 465
    // pixels, or more when the buttons or the longest status text need it in the fonts of
    // this desktop. It is worked out once, so the window never changes its size later.
    const QFontMetrics status(lblStatus->font());
    int statusText = 0;
    for (const QString& text : StatusTexts())
        statusText = std::max(statusText, status.horizontalAdvance(text));
    const int stripNeeds =
        3 * kStripMargin + statusText + lblStatus->margin() * 2 + kClockPanelSize.width();
    const int width = std::max({kToolPanelSize.width(), Panel1->sizeHint().width(), stripNeeds});
    Panel1->setFixedSize(width, std::max(kToolPanelSize.height(), Panel1->sizeHint().height()));
    G1->setFixedSize(width, kGaugeSize.height());
    statusStrip_->setFixedSize(width, kClockPanelSize.height() + 2);
}

void TfrmMain::FormCreate() {
    // Comes first, since FormActivate and the build commands use Engine without testing it.
    Engine = NewEngine(settingsPath_);
    LUM1->LoadFromINI(settingsPath_);
    SetPrintCommandsEnabled(false);
    JobKind = TJobKind::jkNone;
    cmdVBProj->setEnabled(false);
    // A small window of fixed size in the middle of the screen, as the program has always
    // been; its controls have fixed sizes, so nothing it shows later can resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    raise();
}

// Runs whenever the window becomes active, so also after a dialog closes. It only rereads the
// settings; pages already laid out are rebuilt through AfterOptionDialog, not here.
void TfrmMain::FormActivate() {
    // An engine that has begun a build keeps its settings (a window manager activates the
    // window again while a build yields); the next build renews it with the file's.
    Engine->LoadSettings(settingsPath_);
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TfrmMain::SetPrintCommandsEnabled(bool enabled) {
    cmdPrint->SetSynchEnable(enabled);
    cmdPreview->SetSynchEnable(enabled);
}

void TfrmMain::ShowError(const QString& text) {
    // A window of its own: the main window may be disabled while a command runs, and a box it
    // owned would be disabled with it, leaving nothing the user could press.
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void TfrmMain::ShowWarning(const QString& text) {
    QMessageBox box(QMessageBox::Warning, kApplicationTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString TfrmMain::ClipboardLimitStatus() {
    return QStringLiteral("Clipboard text of 32 767 bytes or more: not laid out");
}

QString TfrmMain::LeftOutStatus(int count) {
    return QStringLiteral("Preview or Print (%1 project %2 left out)")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("file") : QStringLiteral("files"));
}

QString TfrmMain::LeftOutMessage(const std::vector<TLeftOutEntry>& lost) {
    QString text = lost.size() == 1
                       ? QStringLiteral("A file of the project is left out:\n")
                       : QStringLiteral("%1 files of the project are left out:\n").arg(lost.size());
    // A project opened away from its files may miss them all; the box must still fit the
    // screen, with its button on it.
    constexpr std::size_t kListed = 15;
    for (std::size_t i = 0; i < lost.size() && i < kListed; ++i)
        text += u'\n' + lost[i].FullName + QStringLiteral(" (") +
                LeftOutReasonText(lost[i].Reason) + u')';
    if (lost.size() > kListed)
        text += QStringLiteral("\n... and %1 more (vellix-print lists them all)")
                    .arg(lost.size() - kListed);
    return text;
}

QString TfrmMain::BuiltStatus() const {
    // What the build could not do as asked (a form's designer block that never ends) comes
    // first; then what the project went without; else the next step.
    const QString notice = BuildNotice(*Engine);
    if (!notice.isEmpty()) return notice;
    if (JobKind == TJobKind::jkProject && !lostFiles_.empty())
        return LeftOutStatus(static_cast<int>(lostFiles_.size()));
    return QStringLiteral("Preview or Print the Current File");
}

void TfrmMain::ShowPageCount() {
    lblPages->setText(QString::number(Engine->PageStore->PageCount()) + QStringLiteral(" Pages"));
    lblPages->show();
}

void TfrmMain::cmdOpenClick() {
    {
        const TIniFile ini(settingsPath_);
        OD->setDirectory(
            ini.ReadString(kDialogSection, QStringLiteral("LoadDir"), OD->directory().path()));
        const int filter = ini.ReadInteger(kDialogSection, QStringLiteral("LoadFilter"), 1);
        const QStringList filters = OD->nameFilters();
        if (filter >= 1 && filter <= filters.size()) OD->selectNameFilter(filters[filter - 1]);
    }
    const int chosen = OD->exec();
    CloseLeftOverPopups();
    if (chosen != QDialog::Accepted || OD->selectedFiles().isEmpty()) return;
    lblPages->clear();
    const TDisabledWindow disabled(this);
    const QString path = QFileInfo(OD->selectedFiles().front()).absoluteFilePath();
    {
        TIniFile ini(settingsPath_);
        ini.WriteString(kDialogSection, QStringLiteral("LoadDir"),
                        QFileInfo(path).absolutePath() + u'/');
        ini.WriteInteger(kDialogSection, QStringLiteral("LoadFilter"),
                         static_cast<int>(OD->nameFilters().indexOf(OD->selectedNameFilter())) + 1);
    }
    repaint();
    CurrentFile = path;
    OpenSourceFile();
}

void TfrmMain::OpenSourceFile() {
    if (const QString refusal = RefusalOf(CurrentFile); !refusal.isEmpty()) {
        ShowError(refusal);
        return;
    }
    ClipboardText.reset();
    if (IsProjectFile(CurrentFile)) {
        OpenProject();
        return;
    }
    TPrintJob job;
    if (!vellix::OpenSource(CurrentFile,
                            {{}, kOpenSizeLimit, nullptr, nullptr, SourceCodePage(settingsPath_)},
                            job)
             .Ok()) {
        ShowError(RefusalText(CurrentFile));
        return;
    }
    OpenSingleFile(job.Lines.ToList());
}

void TfrmMain::OpenProject() {
    if (SourceMgt) ShowStatus(lblStatus, QStringLiteral("Unloading Previous Source"));
    TPrintJob job;
    const TOpenContext context{ReadDriveMap(settingsPath_), kOpenSizeLimit, lblStatus, G1,
                               SourceCodePage(settingsPath_)};
    const TJobResult opened = vellix::OpenSource(CurrentFile, context, job);
    SetGauge(G1, 0);
    ShowStatus(lblStatus, QStringLiteral("Choose Functions/Files to Print"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!opened.Ok()) {
        // The reader's own message; the job and its pages stay as they were.
        ShowError(opened.Error() == TJobError::NotProject ? opened.Message()
                                                          : RefusalText(CurrentFile));
        cmdVBProj->setEnabled(false);
        cmdPreview->setEnabled(false);
        cmdPrint->setEnabled(false);
        return;
    }
    SourceMgt = std::move(job.Model);
    JobTitle = CurrentFile;
    // Told once per opening, before the navigator shows what is there.
    lostFiles_ = LostEntries(job.LeftOut);
    if (!lostFiles_.empty()) ShowWarning(LeftOutMessage(lostFiles_));
    Navigator->EmptySelectionOutline();
    cmdVBProjClick();
    JobKind = TJobKind::jkProject;
    cmdVBProj->setEnabled(true);
    LUM1->Add(CurrentFile);
}

void TfrmMain::OpenSingleFile(QStringList lines) {
    const TWaitCursor wait;
    SetPrintCommandsEnabled(true);
    JobTitle = CurrentFile;
    LUM1->Add(CurrentFile);
    fileLines_ = std::move(lines);
    RenewEngine(Engine, settingsPath_, nullptr);
    {
        TPacedProgress paced(nullptr, G1, PanelClock1);
        BuildFileLines(*Engine, CurrentFile, fileLines_, {nullptr, &paced});
    }
    ShowPageCount();
    SetGauge(G1, 0);
    JobKind = TJobKind::jkFile;
    cmdVBProj->setEnabled(false);
    ShowStatus(lblStatus, BuiltStatus());
}

void TfrmMain::cmdVBProjClick() {
    if (!SourceMgt) return;
    JobKind = TJobKind::jkProject;
    cmdVBProj->setEnabled(true);
    const TDisabledWindow disabled(this);
    // Skipped for a model already marked Analysed, so opening the selector again for the same
    // project goes straight to the outline.
    if (!SourceMgt->Analysed) {
        SourceMgt->Analyze(lblStatus, G1);
        Navigator->lblProjName->setText(QFileInfo(JobTitle).fileName());
    }
    if (Navigator->isVisible()) Navigator->hide();
    Yield();
    ShowStatus(lblStatus, QStringLiteral("Loading the Functions into the Outline Selector"));
    Navigator->BuildOutline(*SourceMgt, G1, lblStatus, *Navigator->OLSource);
    ShowStatus(lblStatus, QString());
    // Closed by OK or in any other way, the navigator's marks are what gets built.
    Navigator->exec();
    Yield();
    cmdBuildPrintClick();
}

void TfrmMain::cmdBuildPrintClick() {
    const TWaitCursor wait;
    if (HasLaidOut(*Engine)) RenewEngine(Engine, settingsPath_, lblStatus);
    if (JobKind == TJobKind::jkProject && SourceMgt) {
        {
            TPacedProgress paced(lblStatus, G1, PanelClock1);
            BuildProject(*Engine, *SourceMgt, {&paced, &paced});
        }
        ShowPageCount();
        SetGauge(G1, 0);
        SetPrintCommandsEnabled(true);
        ShowStatus(lblStatus, BuiltStatus());
    } else if (JobKind == TJobKind::jkFile || ClipboardText) {
        SetPrintCommandsEnabled(true);
        TPacedProgress paced(nullptr, G1, PanelClock1);
        if (ClipboardText) {
            JobTitle = kClipboardJobTitle;
            BuildText(*Engine, *ClipboardText, {nullptr, &paced});
        } else {
            JobTitle = CurrentFile;
            BuildFileLines(*Engine, CurrentFile, fileLines_, {nullptr, &paced});
        }
        paced.Flush();
        ShowPageCount();
        SetGauge(G1, 0);
        ShowStatus(lblStatus, BuiltStatus());
    }
}

// The help connection ends when the caller's dialog goes out of scope, so each run makes its own.
template <typename Dialog> bool TfrmMain::RunOptionDialog(Dialog& dialog) {
    connect(&dialog, &TOptionDialog::HelpRequested, this,
            [this](int context) { Help().ShowTopic(context); });
    dialog.exec();
    return dialog.Accepted;
}

// Settings are read again even after Cancel, but a rebuild needs both an accepted dialog and a
// job: with jkNone there is nothing to lay out.
void TfrmMain::AfterOptionDialog(bool accepted) {
    Engine->LoadSettings(settingsPath_);
    if (JobKind != TJobKind::jkNone && accepted) {
        repaint();
        cmdBuildPrintClick();
    }
}

// The inner scope destroys the dialog before AfterOptionDialog starts a build, which can take long
// and shows its progress in this window.
void TfrmMain::Formatting1Click() {
    bool accepted = false;
    {
        TdlgPrintOptions dialog(settingsPath_, this);
        accepted = RunOptionDialog(dialog);
    }
    AfterOptionDialog(accepted);
}

void TfrmMain::PageSetup1Click() {
    bool accepted = false;
    {
        TDlgPageSetup dialog(settingsPath_, this);
        accepted = RunOptionDialog(dialog);
        dialog.hide();
        repaint();
    }
    AfterOptionDialog(accepted);
}

void TfrmMain::Fonts1Click() {
    bool accepted = false;
    {
        TdlgFontSetup dialog(settingsPath_, this);
        // The fonts as the file holds them: an engine that has built keeps the settings it
        // began with, and may have shrunk its header and footer fonts to fit.
        TPrintSettings fresh;
        vellix::LoadSettings(fresh, settingsPath_);
        dialog.SetSampleFonts(fresh);
        accepted = RunOptionDialog(dialog);
    }
    AfterOptionDialog(accepted);
}

void TfrmMain::cmdPreviewClick() {
    if (!HasLaidOut(*Engine)) return;
    TPrintPreview preview(this);
    // Only lent: Engine must not be renewed or reset until ShowPreview has returned.
    preview.SetPageStore(Engine->PageStore.get());
    preview.SetTitle(JobTitle);
    // The preview's own print button prints through the same routine, with the preview as
    // the window disabled while it prints.
    connect(&preview, &TPrintPreview::PrintRequested, this,
            [this](QWidget* owner) { PrintPagesFrom(owner); });
    preview.ShowPreview();
}

void TfrmMain::cmdPrintClick() {
    PrintPagesFrom(this);
}

void TfrmMain::PrintPagesFrom(QWidget* owner) {
    if (!HasLaidOut(*Engine)) return;
    QPrinter printer(QPrinter::HighResolution);
    TQtPrintDialog dialog(printer, owner, settingsPath_);
    TOwnerWidget ownerWindow(owner);
    TPrintSetup setup;
    setup.Title = QStringLiteral("Vellix");
    setup.Dialog = &dialog;
    setup.Status = PrintStatus;
    setup.Owner = &ownerWindow;
    const TInteractiveYield yield;
    // A printer and a file get the same document, our own PDF of the listing, with the
    // status window and Abort alike.
    const TJobResult printed =
        PrintListing(*Engine, JobTitle, setup, [&dialog] { return dialog.Target(); });
    if (!printed.Ok()) ShowError(printed.Message());
}

// Has effects beyond the returned text: once the clipboard offers text, the job becomes a
// clipboard job and the function selector goes off, even if the text then turns out null. When no
// text is offered, nothing is changed.
std::optional<QStringList> TfrmMain::ReadClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    JobKind = TJobKind::jkClipboard;
    cmdVBProj->setEnabled(false);
    const QString text = clipboard->text();
    if (text.isNull()) return std::nullopt;
    // Counted in bytes of the local encoding, not in characters, so under UTF-8 an é counts 2. The
    // cap keeps a huge text from overflowing the 32-bit field.
    ClipboardSize = static_cast<qint32>(std::min<qsizetype>(text.toLocal8Bit().size(), INT32_MAX));
    return SplitLines(text);
}

void TfrmMain::BuildClipboardText() {
    RenewEngine(Engine, settingsPath_, nullptr);
    JobTitle = kClipboardJobTitle;
    {
        TPacedProgress paced(nullptr, G1, PanelClock1);
        BuildText(*Engine, *ClipboardText, {nullptr, &paced});
    }
    SetGauge(G1, 0);
    ShowPageCount();
    // Pages laid out can be printed, also those of an add-on to a text that was too large
    // to lay out by itself; and whatever the status said before (that note) is over.
    SetPrintCommandsEnabled(true);
    ShowStatus(lblStatus, BuiltStatus());
}

void TfrmMain::mnuClipBoardClick() {
    std::optional<QStringList> text = ReadClipboardText();
    if (!text) return;
    ClipboardText = std::move(text);
    if (ClipboardSize >= kClipboardLimit) {
        // Kept, and laid out by the next build (after an option dialog, say); the user is
        // told why nothing happened now. The pages of the job before are not this job's, so
        // their count goes and they can no longer be printed as if they were.
        ShowStatus(lblStatus, ClipboardLimitStatus());
        lblPages->clear();
        lblPages->hide();
        SetPrintCommandsEnabled(false);
        return;
    }
    SetPrintCommandsEnabled(true);
    BuildClipboardText();
}

// Adds to the last clipboard job, or loads afresh when there is none. Both tests are needed
// because ReadClipboardText can set the job kind without any text having been stored. Text kept
// over the limit is laid out here together with the addition.
void TfrmMain::AddOnClipboardText1Click() {
    if (JobKind != TJobKind::jkClipboard || !ClipboardText) {
        mnuClipBoardClick();
        return;
    }
    std::optional<QStringList> text = ReadClipboardText();
    if (!text) return;
    AppendTextLines(*ClipboardText, *text);
    BuildClipboardText();
}

void TfrmMain::OpenFiles(const QStringList& paths) {
    QStringList files;
    for (const QString& path : paths)
        if (QFileInfo(path).isFile()) files.append(QFileInfo(path).absoluteFilePath());
    if (files.isEmpty()) {
        if (!paths.isEmpty()) {
            const QString refusal = RefusalOf(paths.back());
            ShowError(refusal.isEmpty() ? RefusalText(paths.back()) : refusal);
        }
        return;
    }
    for (qsizetype i = 0; i + 1 < files.size(); ++i)
        LUM1->Add(files[i]);
    CurrentFile = files.back();
    lblPages->clear();
    const TDisabledWindow disabled(this);
    OpenSourceFile();
}

namespace {

// Used both on entering and on dropping, so a drag is accepted by the same rule that picks the
// files to open. URLs that are not local files are left out.
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

} // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    // A copy of the names, since the event's data cannot be used once the handler has returned.
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop has ended, so that the file manager is not kept waiting on a
    // long build.
    QTimer::singleShot(0, this, [this, files] { OpenFiles(files); });
}

void TfrmMain::LUM1MenuClick(const QString& fileName) {
    CurrentFile = fileName;
    const TDisabledWindow disabled(this);
    if (!QFileInfo(fileName).exists() && !QFileInfo(fileName).isSymLink()) {
        // A file that has gone: say so, and offer to take it off the menu.
        QMessageBox box(QMessageBox::Warning, kApplicationTitle,
                        RefusalOf(fileName) +
                            QStringLiteral("\n\nRemove it from the Recent Files?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        box.setWindowModality(Qt::ApplicationModal);
        if (box.exec() == QMessageBox::Yes) LUM1->Remove(fileName);
        return;
    }
    OpenSourceFile();
}

void TfrmMain::Exit1Click() {
    close();
}

void TfrmMain::About1Click() {
    AboutInfo->Execute();
}

void TfrmMain::Contents1Click() {
    Help().ShowTopic(0);
}

void TfrmMain::ShowFormattingMenu() {
    formatting_->popup(MenuBitBtn1->mapToGlobal(QPoint(0, MenuBitBtn1->height())));
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        Help().ShowTopic(kHelpContext);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The help window has no parent and would stay open after this one, so it is closed here. After a
// job Engine is gone as well, so no command that uses it may run once the window has closed.
void TfrmMain::closeEvent(QCloseEvent* event) {
    // FormCloseQuery never refuses; then FormClose.
    if (help_) help_->close();
    if (JobKind != TJobKind::jkNone) {
        Engine.reset();
        ClearImages();
    }
    SourceMgt.reset();
    event->accept();
}

} // namespace vellix
