#pragma once
// The preview's toolbar row as a layout that wraps: its groups of controls stand left to
// right and go on in a new line below when the window is too narrow for them, so that no
// control is ever out of reach (at a large scale factor the row is wider than many screens).
// A group wider than the whole width gets a line of its own and is clipped at its right.
// The layout owns its items, as every QLayout does; the widgets belong to their parent.

#include <QLayout>
#include <QList>

namespace vellix {

class TToolFlow final : public QLayout {
public:
    // `spacing` between groups on a line and between lines.
    explicit TToolFlow(QWidget* parent, int spacing);
    ~TToolFlow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // The number of lines the groups take at that width.
    int LineCount(int width) const;

private:
    // Places the items in `rect` (only measures when `place` is false); the height used.
    int Flow(const QRect& rect, bool place, int* lines = nullptr) const;

    QList<QLayoutItem*> items_;
    int spacing_;
};

} // namespace vellix
