#include "gui/shell/HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vellix {

namespace {

struct TTopic {
    int Context;
    const char* Page;
};

constexpr TTopic kTopics[] = {
    {HelpContext::Contents, "contents.html"},    {HelpContext::MainWindow, "main.html"},
    {HelpContext::Clipboard, "clipboard.html"},  {HelpContext::RecentFiles, "recent.html"},
    {HelpContext::Navigator, "navigator.html"},  {HelpContext::Preview, "preview.html"},
    {HelpContext::Printing, "printing.html"},    {HelpContext::Options, "options.html"},
    {HelpContext::PageSetup, "pagesetup.html"},  {HelpContext::Fonts, "fonts.html"},
    {HelpContext::About, "about.html"},          {HelpContext::VellixPrint, "vellix-print.html"},
};

const QString kTitle = QStringLiteral("Vellix Help");

QToolButton* BarButton(QWidget* parent, const QString& text, const QString& hint,
                       QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle(kTitle);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    browser_->setSearchPaths({QStringLiteral(":/help")});
    browser_->setOpenExternalLinks(false);

    cmdBack = BarButton(this, QStringLiteral("&Back"), QStringLiteral("The topic before (Alt+Left)"),
                        QStyle::SP_ArrowBack);
    cmdForward = BarButton(this, QStringLiteral("&Forward"),
                           QStringLiteral("The topic after (Alt+Right)"), QStyle::SP_ArrowForward);
    cmdContents = BarButton(this, QStringLiteral("&Contents"),
                            QStringLiteral("Every topic of the help"), QStyle::SP_DirHomeIcon);
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    connect(cmdBack, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(cmdForward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(cmdContents, &QToolButton::clicked, this, [this] { ShowTopic(HelpContext::Contents); });
    connect(browser_, &QTextBrowser::backwardAvailable, cmdBack, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, cmdForward, &QToolButton::setEnabled);
    // The topic shown names the window, so that it can be told from the program's others.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString topic = browser_->documentTitle();
        setWindowTitle(topic.isEmpty() || topic == kTitle ? kTitle : kTitle + QStringLiteral(": ") + topic);
    });
    // The keys work wherever the focus is in the window, the buttons included.
    const auto key = [this](const QKeySequence& sequence, auto slot) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence::Back, [this] { browser_->backward(); });
    key(QKeySequence::Forward, [this] { browser_->forward(); });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 0);
    bar->setSpacing(2);
    bar->addWidget(cmdBack);
    bar->addWidget(cmdForward);
    bar->addWidget(cmdContents);
    bar->addStretch(1);
    // A screen reader names the text by the topic it shows.
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { browser_->setAccessibleName(browser_->documentTitle()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
    // Room for a topic, on a small or scaled-up screen no more than it has.
    QSize size(600, 520);
    if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size() * 0.9);
    resize(size);
}

QString THelpWindow::TopicPage(int context) {
    for (const TTopic& topic : kTopics)
        if (topic.Context == context) return QString::fromLatin1(topic.Page);
    return QStringLiteral("contents.html");
}

QStringList THelpWindow::TopicPages() {
    QStringList pages;
    for (const TTopic& topic : kTopics)
        pages.append(QString::fromLatin1(topic.Page));
    return pages;
}

void THelpWindow::ShowTopic(int context) {
    const QUrl page(QStringLiteral("qrc:/help/") + TopicPage(context));
    // Asked for again, the topic shown stays one step of the history.
    if (browser_->source() != page) browser_->setSource(page);
    // Asked for from a modal dialog, help must be modal itself to take input above it;
    // asked for from the main window, it stays open beside the program.
    const QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        hide();
        setWindowModality(wanted);
    }
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

QString THelpWindow::ShownPage() const {
    return browser_->source().fileName();
}

} // namespace vellix
