#include "gui/shell/HelpWindow.h"

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vellix {

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Vellix Help"));
    browser_->setSearchPaths({QStringLiteral(":/help")});
    // A screen reader names the text by the topic it shows.
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { browser_->setAccessibleName(browser_->documentTitle()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
}

QString THelpWindow::TopicPage(int context) {
    switch (context) {
    case 7:
        return QStringLiteral("main.html");
    case 15:
        return QStringLiteral("options.html");
    case 18:
        return QStringLiteral("fonts.html");
    case 32:
        return QStringLiteral("pagesetup.html");
    case 51:
        return QStringLiteral("navigator.html");
    default:
        return QStringLiteral("contents.html");
    }
}

void THelpWindow::ShowTopic(int context) {
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/") + TopicPage(context)));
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
}

QString THelpWindow::ShownPage() const {
    return browser_->source().fileName();
}

} // namespace vellix
