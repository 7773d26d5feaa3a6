#pragma once
// The program's help: our own HTML topics, compiled in, shown in a browser window of their
// own and chosen by the help context numbers the windows carry (0 is the contents). The
// window belongs to the window that asked for it first; it stays open beside the program.

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace vellix {

class THelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // The page a help context opens; the contents for an unknown one.
    static QString TopicPage(int context);

    void ShowTopic(int context);
    QString ShownPage() const;

private:
    QTextBrowser* browser_;
};

} // namespace vellix
