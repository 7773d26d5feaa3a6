#include "gui/shell/HelpKeys.h"

#include "gui/dialogs/about/AboutBox.h"
#include "gui/dialogs/OptionDialog.h"
#include "gui/navigator/FrmVBPrintJ.h"
#include "gui/preview/FrmPreview.h"
#include "gui/shell/FrmPrintStatus.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>

namespace vellix {

namespace {

// A menu's items by their text without the mnemonic: the topic of what the item opens.
struct TMenuTopic {
    const char* Text;
    int Context;
};

constexpr TMenuTopic kMenuTopics[] = {
    {"Open...", HelpContext::MainWindow},
    {"Print...", HelpContext::Printing},
    {"Print Preview...", HelpContext::Preview},
    {"Recent Files", HelpContext::RecentFiles},
    {"Exit", HelpContext::MainWindow},
    {"Formatting", HelpContext::Options},
    {"Fonts...", HelpContext::Fonts},
    {"Page Setup...", HelpContext::PageSetup},
    {"Visual...", HelpContext::Options},
    {"Load Clipboard Text", HelpContext::Clipboard},
    {"Add-On Clipboard Text", HelpContext::Clipboard},
    {"Contents...", HelpContext::Contents},
    {"About", HelpContext::About},
};

QString Plain(QString text) {
    // "&&" is a shown "&"; a single "&" marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

std::optional<int> MenuItemContext(const QString& text) {
    const QString plain = Plain(text);
    for (const TMenuTopic& topic : kMenuTopics)
        if (plain == QLatin1String(topic.Text)) return topic.Context;
    return std::nullopt;
}

// The topic of a menu: of its highlighted item, else of the item that opened it.
std::optional<int> MenuContext(const QMenu& menu) {
    if (const QAction* item = menu.activeAction())
        if (const auto context = MenuItemContext(item->text())) return context;
    // The recent files are the menu's own items, each named by its file.
    return MenuItemContext(menu.title());
}

std::optional<int> WindowContext(const QWidget& widget) {
    if (const QVariant own = widget.property("helpContext"); own.isValid()) return own.toInt();
    if (const auto* dialog = qobject_cast<const TOptionDialog*>(&widget))
        return dialog->HelpContext();
    if (qobject_cast<const TFrmVBPrintJ*>(&widget)) return TFrmVBPrintJ::kHelpContext;
    if (qobject_cast<const TfrmPreview*>(&widget)) return HelpContext::Preview;
    if (qobject_cast<const TfrmPrintStatus*>(&widget) || qobject_cast<const QPrintDialog*>(&widget))
        return HelpContext::Printing;
    if (qobject_cast<const TAboutBox*>(&widget)) return HelpContext::About;
    if (qobject_cast<const THelpWindow*>(&widget)) return HelpContext::Contents;
    // The open dialog is the main window's way in.
    if (qobject_cast<const QFileDialog*>(&widget) || qobject_cast<const TfrmMain*>(&widget))
        return HelpContext::MainWindow;
    return std::nullopt;
}

bool IsHelpKey(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

int HelpContextOf(const QWidget* widget) {
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (const auto* menu = qobject_cast<const QMenu*>(at))
            if (const auto context = MenuContext(*menu)) return *context;
        if (const auto context = WindowContext(*at)) return *context;
    }
    return HelpContext::Contents;
}

THelpKeys::THelpKeys(std::function<void(int)> show, QObject* parent)
    : QObject(parent), show_(std::move(show)) {
    qApp->installEventFilter(this);
}

THelpKeys::~THelpKeys() {
    qApp->removeEventFilter(this);
}

QWidget* THelpKeys::WidgetInUse() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

bool THelpKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !IsHelpKey(event))
        return false;
    // Every key event passes here once for each widget it is offered to; it is answered at
    // the first, the one the window system gave it to.
    if (!watched->isWidgetType()) return false;
    if (type == QEvent::ShortcutOverride) {
        // Taken from every shortcut, so that it comes here as a key press.
        event->accept();
        return true;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const int context = HelpContextOf(QApplication::activePopupWidget()
                                          ? QApplication::activePopupWidget()
                                          : widget);
    // An open menu would keep the keyboard from the help window.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (show_) show_(context);
    return true;
}

} // namespace vellix
