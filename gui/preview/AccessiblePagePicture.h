#pragma once
// What a screen reader is told about a page of the preview: a check box named "Page N",
// described by the page's name, checked while the page is marked for printing; its toggle
// (and press) action marks or unmarks it as a click does. The mark is read from the preview
// window's page store when the picture sits in one, else from the colour of its frame.

#include <QAccessibleWidget>
#include <QString>

class QObject;

namespace vellix {

class TPagePicture;

class TAccessiblePagePicture : public QAccessibleWidget {
public:
    explicit TAccessiblePagePicture(TPagePicture* picture);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    TPagePicture* Picture() const;
};

// Whether the page a picture shows is marked for printing.
bool PageMarked(const TPagePicture& picture);

QAccessibleInterface* PreviewAccessibleFactory(const QString& className, QObject* object);

} // namespace vellix
