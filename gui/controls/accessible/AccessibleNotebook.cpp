/*
 * Supplies a notebook's name and description from its current page when the widget has none set,
 * and leaves other requests to QAccessibleWidget.
 */
#include "gui/controls/accessible/AccessibleNotebook.h"

#include <QTabWidget>

namespace vellix {

QString WithoutMnemonic(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the "&" and copies what follows, even another "&": "&Find" gives "Find" and "R&&D"
        // gives "R&D". An "&" at the very end is dropped.
        if (caption[i] == u'&') {
            if (i + 1 >= caption.size()) break;
            ++i;
        }
        text.append(caption[i]);
    }
    return text;
}

TAccessibleNotebook::TAccessibleNotebook(QTabWidget* notebook)
    : QAccessibleWidget(notebook, QAccessible::PageTabList) {}

QTabWidget* TAccessibleNotebook::Notebook() const {
    return static_cast<QTabWidget*>(widget());
}

QString TAccessibleNotebook::text(QAccessible::Text t) const {
    const QTabWidget* notebook = Notebook();
    const int page = notebook->currentIndex();
    // currentIndex() is -1 in a notebook without pages, which then falls through to the base
    // class.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && page >= 0)
        return WithoutMnemonic(notebook->tabText(page));
    // The tooltip is tested too, because the base class gives it as the description when no
    // accessible one is set.
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
        widget()->toolTip().isEmpty() && page >= 0)
        return QStringLiteral("Page %1 of %2").arg(page + 1).arg(notebook->count());
    return QAccessibleWidget::text(t);
}

} // namespace vellix
