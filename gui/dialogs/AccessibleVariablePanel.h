#pragma once
// What a screen reader is told about a template variable panel of the page setup dialog: a
// button named by its caption ("%f - File Name"), described by its hint, whose press action
// adds the variable to the header or footer last edited, as Space on it does. The toolkit
// would read it as a plain label that nothing can be done with.

#include <QAccessibleWidget>
#include <QString>

class QObject;

namespace vellix {

class TVariablePanel;

class TAccessibleVariablePanel : public QAccessibleWidget {
public:
    explicit TAccessibleVariablePanel(TVariablePanel* panel);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    TVariablePanel* Panel() const;
};

QAccessibleInterface* DialogsAccessibleFactory(const QString& className, QObject* object);

} // namespace vellix
