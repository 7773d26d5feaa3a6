/*
 * Keeps a tree's nodes addressable by depth-first number while nodes come and go. The nodes don't
 * store their numbers: order_ lists the items in that order and a number is the place there plus
 * one, so an insertion or removal shifts the numbers after it. Add, AddChild and Insert put an
 * item into the tree first, then let Placed file it in order_ and in the look-up by data, and then
 * choose its picture. Each of the two caches has a validity flag and is rebuilt on demand, by
 * Order and FindData. Drags are judged by the installed callbacks.
 */
#include "gui/controls/outline/Outline.h"

#include "render/ImageRegistry.h"

#include <algorithm>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidgetItemIterator>

namespace vellix {

namespace {

constexpr int kPictureSide = 16;

// The node behind a tree item. Every item of an outline is one of these: nodes are made
// here only, and drops never let the view make items of its own.
class TOutlineItem : public QTreeWidgetItem {
public:
    TOutlineItem(const QString& text, const QString& picture1, const QString& picture2,
                 TOutlineData data)
        : QTreeWidgetItem(QTreeWidgetItem::UserType), Data(data), Picture1(picture1),
          Picture2(picture2) {
        setText(0, text);
    }

    TOutlineData Data;
    QString Picture1;
    QString Picture2;
    QString Hint;
};

// The cast is unchecked and holds only because every item here is a TOutlineItem. Callers read
// members straight from the result, so the item must not be null.
TOutlineItem* Node(QTreeWidgetItem* item) {
    return static_cast<TOutlineItem*>(item);
}

const TOutlineItem* Node(const QTreeWidgetItem* item) {
    return static_cast<const TOutlineItem*>(item);
}

// The item after `item` at its own level, or null.
QTreeWidgetItem* NextSiblingOf(const QTreeWidgetItem* item) {
    QTreeWidgetItem* parent = item->parent();
    if (parent) return parent->child(parent->indexOfChild(const_cast<QTreeWidgetItem*>(item)) + 1);
    QTreeWidget* tree = item->treeWidget();
    return tree->topLevelItem(tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1);
}

} // namespace

QString OutlinePictureName(bool hasChildren, bool expanded, const QString& picture1,
                           const QString& picture2) {
    return hasChildren && !expanded ? picture2 : picture1;
}

TOutline::TOutline(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    setIconSize(QSize(kPictureSide, kPictureSide));
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(false);
    connect(this, &QTreeWidget::itemExpanded, this, &TOutline::RefreshPicture);
    connect(this, &QTreeWidget::itemCollapsed, this, &TOutline::RefreshPicture);
}

TOutline::~TOutline() = default;

void TOutline::Clear() {
    clear();
    order_.clear();
    // An empty outline needs no rebuilding, so both caches are marked valid. hint_ may now point
    // past the end, which PositionOf allows for by clamping it.
    orderValid_ = true;
    firstWithData_.clear();
    dataValid_ = true;
    dataUnique_ = true;
}

int TOutline::Add(int index, const QString& text, const QString& picture1, const QString& picture2,
                  TOutlineData data) {
    QTreeWidgetItem* parent = nullptr;
    if (index != 0) {
        QTreeWidgetItem* sibling = ItemAt(index);
        if (!sibling) return 0;
        parent = sibling->parent();
    }
    auto* item = new TOutlineItem(text, picture1, picture2, data);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    Placed(item);
    RefreshPicture(item);
    return IndexOf(item);
}

int TOutline::AddChild(int parent, const QString& text, const QString& picture1,
                       const QString& picture2, TOutlineData data) {
    QTreeWidgetItem* owner = ItemAt(parent);
    if (!owner) return 0;
    auto* item = new TOutlineItem(text, picture1, picture2, data);
    owner->addChild(item);
    Placed(item);
    RefreshPicture(item);
    // A first child turns a leaf into a parent, so a collapsed owner goes over from its first
    // picture to its second.
    RefreshPicture(owner);
    return IndexOf(item);
}

int TOutline::Insert(int index, const QString& text, const QString& picture1,
                     const QString& picture2, TOutlineData data) {
    QTreeWidgetItem* before = ItemAt(index);
    if (!before) return 0;
    auto* item = new TOutlineItem(text, picture1, picture2, data);
    if (QTreeWidgetItem* parent = before->parent())
        parent->insertChild(parent->indexOfChild(before), item);
    else
        insertTopLevelItem(indexOfTopLevelItem(before), item);
    // The new node takes the number of the one it precedes: inserting before 3 returns 3, and the
    // old 3 becomes 4.
    Placed(item);
    RefreshPicture(item);
    return IndexOf(item);
}

void TOutline::Delete(int index) {
    QTreeWidgetItem* item = ItemAt(index);
    if (!item) return;
    QTreeWidgetItem* parent = item->parent();
    // A node and everything under it are one run of the numbering.
    const size_t position = static_cast<size_t>(PositionOf(item));
    // Going down through the last children ends at the run's last node. For an item at position 2
    // with children at 3 and 4, and a child of the latter at 5, end goes from 3 to 5 to 6, so
    // positions 2 to 5 are removed.
    size_t end = position + 1;
    for (const QTreeWidgetItem* last = item; last->childCount() > 0; last = last->child(last->childCount() - 1))
        end = static_cast<size_t>(PositionOf(last->child(last->childCount() - 1))) + 1;
    // Look-up entries that point into the run must go before the items are freed. A node that is
    // not the entry for its data changes nothing. Where data may be shared, another node may have
    // to take over the entry, so the whole look-up is marked stale and the loop ends.
    for (size_t i = position; i < end && dataValid_; ++i) {
        const auto found = firstWithData_.constFind(Node(order_[i])->Data);
        if (found == firstWithData_.cend() || *found != order_[i]) continue;
        // Without a second node of that data, the one that goes is simply forgotten.
        if (dataUnique_)
            firstWithData_.erase(found);
        else
            dataValid_ = false;
    }
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(position),
                 order_.begin() + static_cast<std::ptrdiff_t>(end));
    hint_ = position;
    // order_ has already dropped the run, so it keeps no pointer to a freed item. The delete takes
    // the whole subtree along and unhooks it from the parent, which may now be a leaf and need its
    // other picture.
    delete item;
    if (parent) RefreshPicture(parent);
}

int TOutline::ItemCount() const {
    return static_cast<int>(Order().size());
}

std::optional<TOutlineNode> TOutline::Item(int index) const {
    const QTreeWidgetItem* item = ItemAt(index);
    if (!item) return std::nullopt;
    TOutlineNode node;
    node.Index = index;
    node.Text = item->text(0);
    node.Data = Node(item)->Data;
    node.Picture1 = Node(item)->Picture1;
    node.Picture2 = Node(item)->Picture2;
    node.Hint = Node(item)->Hint;
    node.Parent = IndexOf(item->parent());
    node.FirstChild = IndexOf(item->child(0));
    node.NextSibling = IndexOf(NextSiblingOf(item));
    for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        ++node.Level;
    node.Expanded = item->isExpanded();
    return node;
}

void TOutline::SetData(int index, TOutlineData data) {
    if (QTreeWidgetItem* item = ItemAt(index)) {
        Node(item)->Data = data;
        // The old data may have lost its first node and the new data gained an earlier one, so the
        // look-up is rebuilt at the next FindData instead of being patched.
        dataValid_ = false;
    }
}

void TOutline::SetHint(int index, const QString& text) {
    QTreeWidgetItem* item = ItemAt(index);
    if (!item) return;
    Node(item)->Hint = text;
    // A screen reader reads the hint as the node's description, in plain text.
    item->setData(0, Qt::AccessibleDescriptionRole, text);
    // Spelled out as markup so that a file name that looks like markup shows as it is.
    const QString lines = text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    item->setToolTip(0, text.isEmpty() ? QString()
                                       : QStringLiteral("<p style='white-space:pre'>") + lines +
                                             QStringLiteral("</p>"));
}

void TOutline::SetExpanded(int index, bool expanded) {
    if (QTreeWidgetItem* item = ItemAt(index)) {
        item->setExpanded(expanded);
        // A node without children signals nothing, yet shows its state once it has some.
        RefreshPicture(item);
    }
}

int TOutline::FindData(TOutlineData data) const {
    if (!data) return 0;
    if (!dataValid_) {
        firstWithData_.clear();
        dataUnique_ = true;
        // Going in numbering order gives the entry to the first node of each data. If 2 and 5
        // share one, the entry stays with 2 and dataUnique_ turns false, which tells Delete that
        // removing 2 calls for a new search.
        for (QTreeWidgetItem* item : Order()) {
            if (const TOutlineData own = Node(item)->Data; own && firstWithData_.contains(own))
                dataUnique_ = false;
            else if (own)
                firstWithData_.insert(own, item);
        }
        dataValid_ = true;
    }
    const auto found = firstWithData_.constFind(data);
    return found == firstWithData_.cend() ? 0 : IndexOf(*found);
}

int TOutline::SelectedItem() const {
    // With extended selection the current item can be unselected, so being current is not enough.
    if (QTreeWidgetItem* current = currentItem(); current && current->isSelected())
        return IndexOf(current);
    const std::vector<int> selected = SelectedItems();
    return selected.empty() ? 0 : selected.front();
}

std::vector<int> TOutline::SelectedItems() const {
    std::vector<int> indexes;
    const auto& order = Order();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i]->isSelected()) indexes.push_back(static_cast<int>(i) + 1);
    return indexes;
}

void TOutline::SetSelectedItem(int index) {
    QTreeWidgetItem* item = ItemAt(index);
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item);
}

int TOutline::ItemAtPoint(QPoint point) const {
    return IndexOf(itemAt(point));
}

int TOutline::IndexOf(const QTreeWidgetItem* item) const {
    // PositionOf counts from 0 and gives -1 for an item it cannot find, so adding 1 yields the
    // number or 0.
    return item ? PositionOf(item) + 1 : 0;
}

int TOutline::PositionOf(const QTreeWidgetItem* item) const {
    const auto& order = Order();
    const size_t size = order.size();
    if (size == 0) return -1;
    // Outwards from the last place looked at: what is looked up next is mostly near it.
    const size_t from = std::min(hint_, size - 1);
    // Each step tries one place below the start and one above, skipping a side that has run out.
    // With 12 nodes and hint_ at 10 the order is 10, 9, 11, 8, 7 and so on down to 0. A hit
    // becomes the start of the next search.
    for (size_t step = 0; step <= from || from + step < size; ++step) {
        if (step <= from && order[from - step] == item) return static_cast<int>(hint_ = from - step);
        if (from + step < size && order[from + step] == item) return static_cast<int>(hint_ = from + step);
    }
    return -1;
}

QTreeWidgetItem* TOutline::ItemAt(int index) const {
    const auto& order = Order();
    if (index < 1 || index > static_cast<int>(order.size())) return nullptr;
    return order[static_cast<size_t>(index) - 1];
}

void TOutline::SetDragSource(bool enabled) {
    setDragEnabled(enabled);
    // The view has one drag-drop mode for both directions, and SetDropTarget sets it too, so the
    // later of the two calls decides.
    setDragDropMode(enabled ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

void TOutline::SetDropTarget(bool enabled) {
    setDragDropMode(enabled ? QAbstractItemView::DropOnly : QAbstractItemView::NoDragDrop);
    // Drags arrive at the viewport, which asks for drops on its own.
    setAcceptDrops(enabled);
    viewport()->setAcceptDrops(enabled);
}

void TOutline::startDrag(Qt::DropActions) {
    // A move would have the view take the dragged nodes out of this tree after the drop.
    QTreeWidget::startDrag(Qt::CopyAction);
}

bool TOutline::AcceptsDrag(QDropEvent* event) const {
    // Without an OnDragOver handler every drag is refused. Enter, move and drop all ask here, so a
    // drop is judged at its own point even if an earlier point was accepted.
    return OnDragOver && OnDragOver(event->source(), event->position().toPoint());
}

void TOutline::dragEnterEvent(QDragEnterEvent* event) {
    if (AcceptsDrag(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TOutline::dragMoveEvent(QDragMoveEvent* event) {
    if (AcceptsDrag(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TOutline::dropEvent(QDropEvent* event) {
    // The view's own drop would make items from the dragged data; nodes are made here only.
    if (!AcceptsDrag(event)) {
        event->ignore();
        return;
    }
    // Reporting a copy gives the source no reason to remove what it dragged. The control itself
    // adds nothing; what a drop does is up to OnDragDrop.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (OnDragDrop) OnDragDrop(event->source(), event->position().toPoint());
}

const std::vector<QTreeWidgetItem*>& TOutline::Order() const {
    // The iterator visits parents before their children and goes into collapsed branches too,
    // which is exactly the numbering. It wants a non-const tree, hence the cast, but this loop
    // changes nothing in it.
    if (!orderValid_) {
        order_.clear();
        for (QTreeWidgetItemIterator it(const_cast<TOutline*>(this)); *it; ++it)
            order_.push_back(*it);
        orderValid_ = true;
    }
    return order_;
}

void TOutline::Placed(QTreeWidgetItem* item) {
    Indexed(item);
    if (!orderValid_) return;
    // The node just before a new leaf is the deepest last node under its previous sibling,
    // or its parent when it has no previous sibling.
    QTreeWidgetItem* parent = item->parent();
    const int at = parent ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
    // For the first top-level node before is null and the position stays 0. Say node 1 has
    // children 2 and 3, and node 4 follows at the top level. For a third child of 1, at is 2 and
    // before is node 3 at position 2, so the new item goes to position 3: it becomes number 4 and
    // the old 4 becomes 5.
    QTreeWidgetItem* before = at > 0 ? (parent ? parent->child(at - 1) : topLevelItem(at - 1)) : parent;
    if (at > 0) {
        while (before->childCount() > 0) before = before->child(before->childCount() - 1);
    }
    size_t position = 0;
    if (before) {
        const int found = PositionOf(before);
        if (found < 0) {
            Renumber();
            return;
        }
        position = static_cast<size_t>(found) + 1;
    }
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(position), item);
    // The IndexOf that ends Add, AddChild and Insert starts its search here and hits at once.
    hint_ = position;
}

void TOutline::Indexed(QTreeWidgetItem* item) {
    const TOutlineData data = Node(item)->Data;
    // Null data is not entered, in line with FindData, which answers 0 for it. A stale look-up is
    // left alone, since its rebuild will find the item.
    if (!dataValid_ || !data) return;
    // Another node of the same data may sit after this one; the next look-up sorts it out.
    if (firstWithData_.contains(data))
        dataValid_ = dataUnique_ = false;
    else
        firstWithData_.insert(data, item);
}

void TOutline::RefreshPicture(QTreeWidgetItem* item) {
    const bool hasChildren = item->childCount() > 0;
    const bool expanded = item->isExpanded();
    const QString name =
        OutlinePictureName(hasChildren, expanded, Node(item)->Picture1, Node(item)->Picture2);
    item->setIcon(0, PictureIcon(name, hasChildren, expanded));
}

QIcon TOutline::PictureIcon(const QString& name, bool hasChildren, bool expanded) {
    if (name != kNoPicture) {
        if (const QImage* image = FindImage(name)) {
            CachedIcon& cached = icons_[name];
            // The key changes with the image's contents, so another image registered under the
            // same name fails the comparison and the icon is made again. A null icon marks an
            // entry that the line above has just created.
            if (cached.key != image->cacheKey() || cached.icon.isNull()) {
                QIcon icon(QPixmap::fromImage(*image));
                // A double-size drawing, when there is one, is what a high-density screen shows.
                if (const QImage* large = FindImage(name + QStringLiteral("@2x"))) {
                    QPixmap pixmap = QPixmap::fromImage(*large);
                    // At ratio 2 a 32 by 32 drawing counts as 16 by 16, the same space as the
                    // plain picture.
                    pixmap.setDevicePixelRatio(2.0);
                    icon.addPixmap(pixmap);
                }
                cached = {image->cacheKey(), icon};
            }
            return cached.icon;
        }
    }
    if (!hasChildren) {
        // A leaf without a picture of its own keeps its text in line with its neighbours'.
        if (blank_.isNull()) {
            QPixmap blank(kPictureSide, kPictureSide);
            blank.fill(Qt::transparent);
            blank_ = QIcon(blank);
        }
        return blank_;
    }
    // Leaves have returned by now, so only parents get a folder icon.
    return style()->standardIcon(expanded ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon,
                                 nullptr, this);
}

} // namespace vellix
