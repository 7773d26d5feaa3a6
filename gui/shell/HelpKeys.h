#pragma once
// F1 anywhere in the program: the help topic of the window or dialog in use, found from the
// widget that has the keyboard (a menu open on one of its items counts as that item's
// window). One filter on the application answers F1 for every window, so a window needs no
// key of its own; the key is taken before any shortcut bound to it elsewhere.
//
// The filter shows nothing itself: it hands the context to the function it was made with
// (the owner of the help window's). It installs itself on the application when made and
// removes itself when destroyed.

#include <functional>
#include <QObject>

class QWidget;

namespace vellix {

// The help context of the window `widget` belongs to, looked up from the widget outwards
// through its parents; the contents when none of them has a topic.
int HelpContextOf(const QWidget* widget);

class THelpKeys final : public QObject {
public:
    explicit THelpKeys(std::function<void(int context)> show, QObject* parent = nullptr);
    ~THelpKeys() override;

    // The widget the next F1 is for: the open menu, the focus widget or the active window.
    static QWidget* WidgetInUse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> show_;
};

} // namespace vellix
