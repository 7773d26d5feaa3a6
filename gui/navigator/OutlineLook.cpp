#include "gui/navigator/OutlineLook.h"

#include "gui/controls/outline/Outline.h"

#include <algorithm>
#include <optional>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace vellix {

namespace {

constexpr int kRingWidth = 2;
// The selection of an outline without the focus: seen, but not to be mistaken for the
// one that keys act on.
const QColor kQuietSelection(0xD4, 0xD4, 0xD4);

// The ring, drawn over the outline's frame; clicks go through it to the outline.
class TFocusRing final : public QWidget {
public:
    explicit TFocusRing(QWidget* outline) : QWidget(outline) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor colour = parentWidget()->palette().color(QPalette::Active, QPalette::Highlight);
        const QRect all = rect();
        painter.fillRect(all.left(), all.top(), all.width(), kRingWidth, colour);
        painter.fillRect(all.left(), all.bottom() - kRingWidth + 1, all.width(), kRingWidth, colour);
        painter.fillRect(all.left(), all.top(), kRingWidth, all.height(), colour);
        painter.fillRect(all.right() - kRingWidth + 1, all.top(), kRingWidth, all.height(), colour);
    }
};

class TFocusWatch final : public QObject {
public:
    explicit TFocusWatch(TOutline& outline)
        : QObject(&outline), outline_(outline), ring_(new TFocusRing(&outline)),
          focused_(outline.palette()), quiet_(outline.palette()) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            quiet_.setColor(group, QPalette::Highlight, kQuietSelection);
            quiet_.setColor(group, QPalette::HighlightedText,
                            focused_.color(group, QPalette::Text));
        }
        outline.installEventFilter(this);
        // The focus may move while the window is hidden or inactive, without a focus event
        // for the outline that had it; the application tells of every change.
        connect(qApp, &QApplication::focusChanged, this, &TFocusWatch::Update);
        Update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &outline_) return false;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Show:
            Update();
            break;
        case QEvent::Resize:
            ring_->setGeometry(outline_.rect());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Keys typed in the window go to the outline when it is the window's focus widget; a
    // popup menu or another window that has the keyboard for a while does not change that.
    void Update() {
        const QWidget* window = outline_.window();
        const bool focused = window && window->focusWidget() == &outline_;
        if (shown_ && *shown_ == focused) return;
        shown_ = focused;
        outline_.setPalette(focused ? focused_ : quiet_);
        ring_->setGeometry(outline_.rect());
        ring_->setVisible(focused);
        if (focused) ring_->raise();
    }

    std::optional<bool> shown_;
    TOutline& outline_;
    TFocusRing* ring_;
    QPalette focused_;
    QPalette quiet_;
};

int Level(const QTreeWidgetItem* item) {
    int level = 0;
    for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        ++level;
    return level;
}

int Indentation(const TOutline& outline, int level) {
    return outline.indentation() * (level + (outline.rootIsDecorated() ? 1 : 0));
}

// What the outline's own delegate asks for to draw the item whole, picture and margins
// included.
int ItemWidth(const TOutline& outline, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(&outline);
    option.font = outline.font();
    option.decorationSize = outline.iconSize();
    option.showDecorationSelected = true;
    option.widget = &outline;
    return outline.itemDelegate()->sizeHint(option, index).width();
}


// Keeps the outline's column as wide as its widest name. Added nodes are measured as they
// come, so filling an outline costs one measure a node; a removal measures all again, once
// the command that removed is done.
class TNameWidth final : public QObject {
public:
    explicit TNameWidth(TOutline& outline) : QObject(&outline), outline_(outline) {
        outline.setTextElideMode(Qt::ElideNone);
        outline.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        outline.header()->setStretchLastSection(true);
        again_.setSingleShot(true);
        again_.setInterval(0);
        connect(&again_, &QTimer::timeout, this, &TNameWidth::MeasureAll);
        const QAbstractItemModel* model = outline.model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    // A measure of everything is due anyway.
                    if (again_.isActive()) return;
                    for (int row = first; row <= last; ++row)
                        Measure(outline_.model()->index(row, 0, parent));
                    Apply();
                });
        connect(model, &QAbstractItemModel::rowsRemoved, &again_, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::modelReset, &again_, qOverload<>(&QTimer::start));
        MeasureAll();
    }

private:
    void Measure(const QModelIndex& index) {
        QTreeWidgetItem* item = outline_.itemFromIndex(index);
        if (!item) return;
        widest_ = std::max(widest_, Indentation(outline_, Level(item)) + ItemWidth(outline_, index));
        for (int child = 0; child < item->childCount(); ++child)
            Measure(outline_.indexFromItem(item->child(child)));
    }
    void MeasureAll() {
        widest_ = OutlineNamesWidth(outline_);
        Apply();
    }
    void Apply() {
        QHeaderView* header = outline_.header();
        const int wanted = std::max(1, widest_);
        if (header->minimumSectionSize() == wanted) return;
        const bool narrower = wanted < header->minimumSectionSize();
        header->setMinimumSectionSize(wanted);
        // The stretched column only grows by itself; it is fitted to the view again when its
        // names have become shorter.
        if (narrower) {
            header->setStretchLastSection(false);
            header->resizeSection(0, wanted);
            header->setStretchLastSection(true);
        }
    }

    TOutline& outline_;
    QTimer again_;
    int widest_ = 0;
};

} // namespace

void ShowKeyboardFocus(TOutline& outline) {
    new TFocusWatch(outline);
}

int NodeWidth(const TOutline& outline, const QString& text, int level) {
    // As the delegate measures a node of that text with its picture, without making one.
    QStyleOptionViewItem option;
    option.initFrom(&outline);
    option.font = outline.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = text;
    option.decorationSize = outline.iconSize();
    option.showDecorationSelected = true;
    option.widget = &outline;
    const QSize size =
        outline.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &outline);
    return Indentation(outline, level) + size.width();
}

int OutlineNamesWidth(const TOutline& outline) {
    int widest = 0;
    for (QTreeWidgetItemIterator it(const_cast<TOutline*>(&outline)); *it; ++it)
        widest = std::max(widest, Indentation(outline, Level(*it)) +
                                      ItemWidth(outline, outline.indexFromItem(*it)));
    return widest;
}

void KeepNamesWhole(TOutline& outline) {
    new TNameWidth(outline);
}

} // namespace vellix
