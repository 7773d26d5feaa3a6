/*
 * Answers accessibility queries for a page picture from its current mark. The factory wraps each
 * TPagePicture; text and state both ask PageMarked, so value and check box agree. An action emits
 * the picture's Clicked signal, which in the preview window reaches ImageClick and changes the
 * mark that the next query reads.
 */
#include "gui/preview/AccessiblePagePicture.h"

#include "gui/preview/FrmPreview.h"
#include "gui/preview/PagePicture.h"
#include "render/PageStorage.h"

namespace vellix {

bool PageMarked(const TPagePicture& picture) {
    // The number is checked before the store is asked: with three pages stored, picture 4 is
    // judged by its frame colour.
    if (const auto* preview = qobject_cast<const TfrmPreview*>(picture.window());
        preview && preview->PageStore() && picture.Number() >= 1 &&
        picture.Number() <= preview->PageStore()->PageCount())
        return preview->PageStore()->PageMark(picture.Number());
    return picture.FrameColor() != TPagePicture::kUnmarkedColor;
}

TAccessiblePagePicture::TAccessiblePagePicture(TPagePicture* picture)
    : QAccessibleWidget(picture, QAccessible::CheckBox) {}

TPagePicture* TAccessiblePagePicture::Picture() const {
    // The constructor accepts only a TPagePicture, so the cast needs no check.
    return static_cast<TPagePicture*>(widget());
}

QString TAccessiblePagePicture::text(QAccessible::Text t) const {
    // A name set on the widget itself takes precedence and comes from the base class.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QStringLiteral("Page %1").arg(Picture()->Number());
    if (t == QAccessible::Value)
        return PageMarked(*Picture()) ? QStringLiteral("marked for printing")
                                      : QStringLiteral("not marked");
    return QAccessibleWidget::text(t);
}

QAccessible::State TAccessiblePagePicture::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = PageMarked(*Picture());
    return state;
}

QStringList TAccessiblePagePicture::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Picture()->isEnabled()) names = QStringList{toggleAction(), pressAction()} + names;
    return names;
}

void TAccessiblePagePicture::doAction(const QString& action) {
    if (action == toggleAction() || action == pressAction()) {
        // A disabled picture ignores the action, yet it still counts as handled and is not passed
        // to the base class.
        if (Picture()->isEnabled()) emit Picture()->Clicked(Picture());
        return;
    }
    QAccessibleWidget::doAction(action);
}

QAccessibleInterface* PreviewAccessibleFactory(const QString&, QObject* object) {
    if (auto* picture = qobject_cast<TPagePicture*>(object))
        return new TAccessiblePagePicture(picture);
    // Null leaves other objects to Qt's remaining factories.
    return nullptr;
}

} // namespace vellix
