#pragma once
// The program's help: our own HTML topics, compiled in, shown in a browser window of their
// own and chosen by the help context numbers the windows carry (0 is the contents). The
// window has Back, Forward and Contents buttons (Alt+Left and Alt+Right too) and closes
// with Escape. It belongs to the window that asked for it first; it stays open beside the
// program.

#include <QDialog>
#include <QString>

class QTextBrowser;
class QToolButton;

namespace vellix {

// The topics' help contexts. The option dialogs and the navigator carry their own numbers,
// which are these.
namespace HelpContext {
constexpr int Contents = 0;
constexpr int MainWindow = 7;
constexpr int Clipboard = 8;
constexpr int RecentFiles = 9;
constexpr int Options = 15;
constexpr int Fonts = 18;
constexpr int PageSetup = 32;
constexpr int Printing = 43;
constexpr int Navigator = 51;
constexpr int Preview = 61;
constexpr int About = 74;
constexpr int VellixPrint = 90;
} // namespace HelpContext

class THelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // The page a help context opens; the contents for an unknown one.
    static QString TopicPage(int context);
    // Every topic's page, in the order of the contents.
    static QStringList TopicPages();

    void ShowTopic(int context);
    QString ShownPage() const;

    QTextBrowser* Browser() const { return browser_; }
    QToolButton* cmdBack = nullptr;
    QToolButton* cmdForward = nullptr;
    QToolButton* cmdContents = nullptr;

private:
    QTextBrowser* browser_;
};

} // namespace vellix
