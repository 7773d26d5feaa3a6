/*
 * Builds a small fixed dialog with two gauges and updates it as the print routine calls in. The
 * routine pushes the job's percentage and the page name, and takes the page gauge through
 * PageGauge to drive it itself. The button and a window manager's close request both end in
 * BitBtn1Click, which only raises the abort request; the window stays up until Close hides it.
 */
#include "gui/shell/FrmPrintStatus.h"

#include "gui/controls/Gauge.h"
#include "gui/controls/WindowFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace vellix {

namespace {

// A TColor holds red in its lowest byte and blue in its highest, the reverse of the usual RGB
// notation.
constexpr TColor kMaroon = 0x000080;
constexpr TColor kNavy = 0x800000;

} // namespace

TfrmPrintStatus::TfrmPrintStatus(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Print Status"));
    auto* column = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Printing"), this);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    column->addWidget(Label1);
    lblPageName = new QLabel(this);
    // A page name with characters such as "<" is shown as it is, not read as markup.
    lblPageName->setTextFormat(Qt::PlainText);
    lblPageName->setMinimumWidth(320);
    column->addWidget(lblPageName);

    PrintGauge = new TcGauge(this);
    PrintGauge->setFixedHeight(18);
    PrintGauge->setMinimumWidth(320);
    PrintGauge->setAccessibleName(QStringLiteral("Job progress"));
    column->addWidget(PrintGauge);
    auto* Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::HLine);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setFixedHeight(4);
    column->addWidget(Panel1);
    PageGauge_ = new TcGauge(this);
    PageGauge_->setFixedHeight(9);
    PageGauge_->setAccessibleName(QStringLiteral("Page progress"));
    column->addWidget(PageGauge_);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("&Abort"), this);
    // Enter presses Abort as well.
    BitBtn1->setDefault(true);
    column->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmPrintStatus::BitBtn1Click);
    // The window follows the layout's size hint, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The widths are set once the gauges have their size, since a box is kept to half of it.
    adjustSize();
    PrintGauge->SetBoxWidth(15);
    PrintGauge->SetBoxColor(kMaroon);
    PrintGauge->SetBoxMidColor(kMaroon);
    PrintGauge->SetBoxEndColor(kMaroon);
    // No box colour is set here, since FormActivate sets it when the window becomes active.
    PageGauge_->SetBoxWidth(5);
    // This range lets SetPrintProgress pass its percentage on unchanged.
    SetGaugeRange(PrintGauge, 0, 100);
    // No system buttons: the job ends by itself or by Abort, nothing else.
    UseBorderOnlyFrame(*this);
}

void TfrmPrintStatus::closeEvent(QCloseEvent* event) {
    // A window manager that gives every window a close command (Alt+F4 at least) is asking
    // for the job to stop: that is what Abort does.
    event->ignore();
    // A close that reaches the hidden window must not raise an abort request, as no job is showing
    // it.
    if (isVisible()) BitBtn1Click();
}

void TfrmPrintStatus::Show() {
    // Without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // Painted at once, without waiting for the event loop. The call after it delivers pending
    // events, such as the activation, but holds back clicks and keys.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmPrintStatus::SetPrintProgress(int percent) {
    PrintGauge->SetProgress(percent);
}

TProgressGauge* TfrmPrintStatus::PageGauge() {
    return PageGauge_;
}

void TfrmPrintStatus::SetPageName(const QString& name) {
    lblPageName->setText(name);
    // Drawn at once, so that the name shows even if the job does not return to the event loop
    // soon.
    lblPageName->repaint();
}

void TfrmPrintStatus::Close() {
    // Hidden rather than closed: QWidget's close() would send a close event, which closeEvent
    // refuses and turns into an abort request.
    hide();
}

bool TfrmPrintStatus::event(QEvent* event) {
    // The base class still gets the event afterwards, as its own handling of activation is needed
    // too.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void TfrmPrintStatus::FormActivate() {
    // Also clears the red that an earlier abort left, since the same window serves job after job.
    PageGauge_->SetBoxColor(kNavy);
}

void TfrmPrintStatus::BitBtn1Click() {
    // This is only a request: the job runs on until the print routine reads it, and the red boxes
    // show meanwhile that it was made.
    SetAbortRequested(true);
    PageGauge_->SetBoxColor(kRed);
}

} // namespace vellix
