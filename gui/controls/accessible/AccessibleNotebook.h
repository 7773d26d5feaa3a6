#pragma once
// What a screen reader is told about a notebook (a tab widget) when it has the focus: a
// page tab list named after the page shown ("Brackets"), described as "Page 2 of 5". The
// toolkit gives such a widget no name at all, so Tab into a dialog's notebook said nothing.
// Its children stay the toolkit's: the tab bar with its tabs, and the pages.

#include <QAccessibleWidget>

class QTabWidget;

namespace vellix {

class TAccessibleNotebook : public QAccessibleWidget {
public:
    explicit TAccessibleNotebook(QTabWidget* notebook);
    QString text(QAccessible::Text t) const override;

private:
    QTabWidget* Notebook() const;
};

// A caption as it is read: "&&" is an ampersand, a single "&" marks the mnemonic and goes.
QString WithoutMnemonic(const QString& caption);

} // namespace vellix
