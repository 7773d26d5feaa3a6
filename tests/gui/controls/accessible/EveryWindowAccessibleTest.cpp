// Every window of the desktop program, walked as a screen-reader user walks it: on each page
// of each window, every control the user can reach has a name a screen reader reads (its
// text, its label or a name of its own) and a role of its kind; Tab reaches it; and no two
// controls on a page answer to the same mnemonic. The controls that only show something
// (gauges, the clock, the status text, pictures, swatches) have names as well.

#include "AccessibleSupport.h"
#include "gui/Mnemonic.h"
#include "gui/controls/Gauge.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/controls/PanelClock.h"
#include "gui/controls/StatusLabel.h"
#include "gui/dialogs/about/AboutBox.h"
#include "gui/dialogs/about/AboutBoxDlg.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/dialogs/FontChooser.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/navigator/LedgerNavigator.h"
#include "gui/preview/FrmPreview.h"
#include "gui/preview/PagePicture.h"
#include "gui/preview/PreviewPages.h"
#include "gui/shell/FrmPrintStatus.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/MainWindow.h"
#include "render/PageStorage.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace vellix;
using test::Accessible;
using test::Name;

namespace {

// A window made for the walk, with whatever it needs kept alive beside it.
struct Made {
    std::shared_ptr<void> keep;
    QWidget* window = nullptr;
};

template <typename W, typename... Args> Made Make(Args&&... args) {
    auto window = std::make_shared<W>(std::forward<Args>(args)...);
    return {window, window.get()};
}

// A window that reads a settings file of its own (an empty one: every setting its default).
template <typename W> Made WithSettings() {
    struct Kept {
        test::SettingsFile file;
        W window{file.Path()};
    };
    auto kept = std::make_shared<Kept>();
    return {kept, &kept->window};
}

struct WindowKind {
    const char* name;
    std::function<Made()> make;
};

const WindowKind kWindows[] = {
    {"main window", WithSettings<TfrmMain>},
    {"formatting options", WithSettings<TdlgPrintOptions>},
    {"page setup", WithSettings<TDlgPageSetup>},
    {"fonts", WithSettings<TdlgFontSetup>},
    {"font chooser", [] { return Make<TFontChooser>(); }},
    {"about box",
     [] {
         auto box = std::make_shared<TAboutBox>();
         TAboutBoxDlg().Fill(*box);
         return Made{box, box.get()};
     }},
    {"navigator",
     [] {
         auto nav = std::make_shared<test::LedgerNavigator>();
         nav->Add(QStringLiteral("modData.bas"));
         return Made{nav, &nav->window};
     }},
    {"preview",
     [] {
         struct Preview {
             std::unique_ptr<TPageStorage> store = test::NumberedPages(6);
             TfrmPreview window;
             Preview() {
                 store->FirstPage();
                 window.SetPageStore(store.get());
                 window.resize(900, 700);
             }
         };
         auto preview = std::make_shared<Preview>();
         return Made{preview, &preview->window};
     }},
    {"print status", [] { return Make<TfrmPrintStatus>(); }},
    {"help",
     [] {
         auto help = std::make_shared<THelpWindow>();
         help->ShowTopic(7);
         return Made{help, help.get()};
     }},
};

void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    QApplication::processEvents();
}

// The pages of a window's notebook; a window without one is its own page.
QTabWidget* Notebook(QWidget& window) {
    return window.findChild<QTabWidget*>();
}

// What a screen reader takes for the control that a focus target belongs to: a spin box or
// a combo box rather than the line edit inside it.
QWidget* ControlOf(QWidget* target) {
    QWidget* parent = target->parentWidget();
    if (parent && parent->focusProxy() == target &&
        (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
        return parent;
    return target;
}

// Widgets the user can see and Tab to now.
QList<QWidget*> Reachable(QWidget& window) {
    QList<QWidget*> widgets;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled() || w->focusProxy()) continue;
        if (w->focusPolicy() == Qt::NoFocus || w->focusPolicy() == Qt::ClickFocus) continue;
        if (w->window() != &window) continue;
        widgets.append(w);
    }
    return widgets;
}

// The buttons that exclude each other with `w` (radio buttons, a tool button group); Tab
// stops at one of them and the arrow keys move between them. Just `w` for any other widget.
QList<QWidget*> TabStop(QWidget* w) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || !button->isCheckable()) return {w};
    QList<QWidget*> members;
    if (QButtonGroup* group = button->group(); group && group->exclusive()) {
        for (QAbstractButton* b : group->buttons())
            members.append(b);
    } else if (button->autoExclusive()) {
        for (QAbstractButton* b : button->parentWidget()->findChildren<QAbstractButton*>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (b->autoExclusive() && b->isCheckable()) members.append(b);
    } else {
        members.append(w);
    }
    return members;
}

// What Tab visits from the widget with the focus until it comes back round.
QSet<QWidget*> Tabbed(const QList<QWidget*>& reachable) {
    QSet<QWidget*> visited;
    if (!QApplication::focusWidget() && !reachable.isEmpty()) reachable.first()->setFocus();
    // A help text keeps the focus while Tab walks its links, and passes it on after the last.
    QWidget* before = nullptr;
    for (int i = 0; i < 300; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (focus != before && visited.contains(focus))) break;
        visited.insert(focus);
        before = focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return visited;
}

// The controls that only show something, yet say something a user needs, and the buttons
// that the mouse alone presses (a screen reader lists them with the others).
bool ShowsSomething(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<TcGauge*>(w) || qobject_cast<TPanelClock*>(w) ||
           dynamic_cast<TStatusLabel*>(w) || qobject_cast<TPagePicture*>(w) ||
           qobject_cast<TColorSwatch*>(w) || qobject_cast<TClickImage*>(w);
}

QString Describe(QWidget* w) {
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) text += u' ' + w->objectName();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text += QStringLiteral(" \"%1\"").arg(b->text());
    return text;
}

// Runs `check` on every page of every window, shown and active as a user sees it.
void ForEachPage(const std::function<void(const char*, QWidget&, int)>& check) {
    InstallAccessibility();
    for (const WindowKind& kind : kWindows) {
        const Made made = kind.make();
        ShowActive(*made.window);
        QTabWidget* notebook = Notebook(*made.window);
        const int pages = notebook ? notebook->count() : 1;
        for (int page = 0; page < pages; ++page) {
            if (notebook) notebook->setCurrentIndex(page);
            QApplication::processEvents();
            check(kind.name, *made.window, page);
        }
        made.window->close();
    }
}

} // namespace

TEST(EveryWindowAccessible, EveryControlHasANameAndARoleOfItsKind) {
    ForEachPage([](const char* name, QWidget& window, int page) {
        QList<QWidget*> controls;
        for (QWidget* target : Reachable(window))
            controls.append(ControlOf(target));
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->isVisibleTo(&window) && ShowsSomething(w) && !controls.contains(w))
                controls.append(w);
        for (QWidget* control : controls) {
            QAccessibleInterface* iface = Accessible(control);
            ASSERT_NE(iface, nullptr) << name << ": " << Describe(control).toStdString();
            EXPECT_FALSE(Name(iface).trimmed().isEmpty())
                << name << " page " << page << ": " << Describe(control).toStdString();
            // A scrolling area is a plain client area to the toolkit, and says so.
            if (!qobject_cast<QAbstractScrollArea*>(control)) {
                EXPECT_NE(iface->role(), QAccessible::Client)
                    << name << " page " << page << ": " << Describe(control).toStdString();
            }
        }
    });
}

TEST(EveryWindowAccessible, TabReachesEveryControl) {
    ForEachPage([](const char* name, QWidget& window, int page) {
        const QList<QWidget*> reachable = Reachable(window);
        const QSet<QWidget*> visited = Tabbed(reachable);
        for (QWidget* w : reachable) {
            const QList<QWidget*> stop = TabStop(w);
            EXPECT_TRUE(std::any_of(stop.begin(), stop.end(),
                                    [&](QWidget* member) { return visited.contains(member); }))
                << name << " page " << page << ": " << Describe(w).toStdString();
        }
    });
}

TEST(EveryWindowAccessible, NoTwoControlsOfAPageShareAMnemonic) {
    ForEachPage([](const char* name, QWidget& window, int page) {
        QStringList texts;
        if (QTabWidget* notebook = Notebook(window))
            for (int i = 0; i < notebook->count(); ++i)
                texts << notebook->tabText(i);
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&window) && !qobject_cast<QTabBar*>(button->parentWidget()))
                texts << button->text();
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisibleTo(&window) && label->buddy()) texts << label->text();
        QHash<QChar, QString> letters;
        for (const QString& text : texts) {
            const auto letter = test::Mnemonic(text);
            if (!letter) continue;
            EXPECT_FALSE(letters.contains(*letter))
                << name << " page " << page << ": \"" << text.toStdString() << "\" and \""
                << letters.value(*letter).toStdString() << "\"";
            letters.insert(*letter, text);
        }
    });
}
