#include "gui/shell/MainWindow.h"

#include "gui/controls/Gauge.h"
#include "gui/controls/MenuBitBtn.h"
#include "gui/controls/PanelClock.h"
#include "gui/controls/StatusLabel.h"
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
#include <QStatusBar>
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

// What the status line says once a job is built: what the build could not do as asked (a
// form's designer block that never ends), else the next step.
QString BuiltStatus(const TSourceCodePrint& engine) {
    const QString notice = BuildNotice(engine);
    return notice.isEmpty() ? QStringLiteral("Preview or Print the Current File") : notice;
}

QString RefusalText(const QString& path) {
    return QStringLiteral("The file chosen (") + path +
           QStringLiteral(") is either not a text file or over 200K. It cannot be processed.");
}

// The hourglass for the length of a scope, also when it is left early.
class TWaitCursor {
public:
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
    ~TDisabledWindow() { window_->setEnabled(true); }
    TDisabledWindow(const TDisabledWindow&) = delete;
    TDisabledWindow& operator=(const TDisabledWindow&) = delete;

private:
    QWidget* window_;
};

} // namespace

TfrmMain::TfrmMain(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), settingsPath_(settingsPath) {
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
}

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
    RecentFiles1 = recent->menuAction();
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"), this, &TfrmMain::Exit1Click);
    exit->setShortcut(Qt::Key_F7);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    formatting_ = options->addMenu(QStringLiteral("&Formatting"));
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
    column->setContentsMargins(4, 4, 4, 2);
    column->setSpacing(3);

    auto* Panel1 = new QWidget(central);
    auto* tools = new QHBoxLayout(Panel1);
    tools->setContentsMargins(0, 0, 0, 0);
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
        lblPages->fontMetrics().horizontalAdvance(QStringLiteral("99999 Pages")));
    lblPages->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tools->addWidget(lblPages);
    column->addWidget(Panel1);

    G1 = new TcGauge(central);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setFixedHeight(9);
    column->addWidget(G1);
    G1->SetBoxColor(kMaroon);
    setCentralWidget(central);

    lblStatus = new TStatusLabel(this);
    lblStatus->setText(QStringLiteral("Choose a single file or a VB project to open."));
    statusBar()->addWidget(lblStatus, 1);
    PanelClock1 = new TPanelClock(this);
    PanelClock1->setMinimumWidth(PanelClock1->width());
    statusBar()->addPermanentWidget(PanelClock1);
    statusBar()->setSizeGripEnabled(false);

    OD = new QFileDialog(this, QStringLiteral("Open"), QDir::homePath());
    OD->setOption(QFileDialog::DontUseNativeDialog);
    OD->setFileMode(QFileDialog::ExistingFile);
    OD->setNameFilters({QStringLiteral("VB Projects (*.MAK *.VBP)"),
                        QStringLiteral("VB Files (*.BAS *.FRM)"),
                        QStringLiteral("Text Files (*.TXT)"), QStringLiteral("All Files (*)")});
}

void TfrmMain::FormCreate() {
    Engine = NewEngine(settingsPath_);
    LUM1->LoadFromINI(settingsPath_);
    SetPrintCommandsEnabled(false);
    JobKind = TJobKind::jkNone;
    cmdVBProj->setEnabled(false);
    // A small window of fixed size in the middle of the screen, as the program has always
    // been; it takes the size its contents ask for, in any font.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    raise();
}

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
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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
    if (OD->exec() != QDialog::Accepted || OD->selectedFiles().isEmpty()) return;
    lblPages->clear();
    const TDisabledWindow disabled(this);
    const QString chosen = QFileInfo(OD->selectedFiles().front()).absoluteFilePath();
    {
        TIniFile ini(settingsPath_);
        ini.WriteString(kDialogSection, QStringLiteral("LoadDir"),
                        QFileInfo(chosen).absolutePath() + u'/');
        ini.WriteInteger(kDialogSection, QStringLiteral("LoadFilter"),
                         static_cast<int>(OD->nameFilters().indexOf(OD->selectedNameFilter())) + 1);
    }
    repaint();
    CurrentFile = chosen;
    OpenSourceFile();
}

void TfrmMain::OpenSourceFile() {
    if (!CheckSource(CurrentFile, kOpenSizeLimit).Ok()) {
        ShowError(RefusalText(CurrentFile));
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
    ShowStatus(lblStatus, BuiltStatus(*Engine));
    JobKind = TJobKind::jkFile;
    cmdVBProj->setEnabled(false);
}

void TfrmMain::cmdVBProjClick() {
    if (!SourceMgt) return;
    JobKind = TJobKind::jkProject;
    cmdVBProj->setEnabled(true);
    const TDisabledWindow disabled(this);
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
        ShowStatus(lblStatus, BuiltStatus(*Engine));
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
        ShowStatus(lblStatus, BuiltStatus(*Engine));
    }
}

template <typename Dialog> bool TfrmMain::RunOptionDialog(Dialog& dialog) {
    connect(&dialog, &TOptionDialog::HelpRequested, this,
            [this](int context) { Help().ShowTopic(context); });
    dialog.exec();
    return dialog.Accepted;
}

void TfrmMain::AfterOptionDialog(bool accepted) {
    Engine->LoadSettings(settingsPath_);
    if (JobKind != TJobKind::jkNone && accepted) {
        repaint();
        cmdBuildPrintClick();
    }
}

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

std::optional<QStringList> TfrmMain::ReadClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    JobKind = TJobKind::jkClipboard;
    cmdVBProj->setEnabled(false);
    const QString text = clipboard->text();
    if (text.isNull()) return std::nullopt;
    ClipboardSize = static_cast<qint32>(std::min<qsizetype>(text.toLocal8Bit().size(), INT32_MAX));
    return SplitLines(text);
}

void TfrmMain::BuildClipboardText() {
    RenewEngine(Engine, settingsPath_, nullptr);
    JobTitle = kClipboardJobTitle;
    BuildText(*Engine, *ClipboardText, {nullptr, G1});
    SetGauge(G1, 0);
    ShowPageCount();
}

void TfrmMain::mnuClipBoardClick() {
    std::optional<QStringList> text = ReadClipboardText();
    if (!text) return;
    ClipboardText = std::move(text);
    if (ClipboardSize >= kClipboardLimit) {
        // Kept, and laid out by the next build (after an option dialog, say); the user is
        // told why nothing happened now.
        ShowStatus(lblStatus, QStringLiteral("The clipboard text is 32 767 bytes or more: kept, "
                                             "but not laid out"));
        return;
    }
    SetPrintCommandsEnabled(true);
    BuildClipboardText();
}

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
        if (!paths.isEmpty()) ShowError(RefusalText(paths.back()));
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

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        formatting_->popup(mapToGlobal(MenuBitBtn1->geometry().bottomLeft()));
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        Help().ShowTopic(kHelpContext);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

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
