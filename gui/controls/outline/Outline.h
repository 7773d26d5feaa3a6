#pragma once
// The outline control: a tree whose nodes are addressed by number, from 1 in depth-first
// order over every node whether its parent is expanded or not (0 means "no node"). Each
// node carries a text, an opaque data reference and two picture names looked up in the
// named image registry: a parent shows its first picture expanded and its second collapsed,
// a leaf its first; "NONE", or a name the registry does not know, shows the control's own
// picture for that state. The control owns its nodes; it never owns or dereferences what a
// data reference points at, so callers resolve references against their own objects.
// Drops are refused unless a drag-over test is installed; a drag out of the control only
// ever copies, so a drop elsewhere can never remove nodes from it.

#include <functional>
#include <optional>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QTreeWidget>
#include <vector>

namespace vellix {

// What a node's data names; compared by identity only.
using TOutlineData = const void*;

// A node as seen from outside: its contents and its neighbours by number (0 when absent).
struct TOutlineNode {
    int Index = 0;
    QString Text;
    TOutlineData Data = nullptr;
    QString Picture1;
    QString Picture2;
    QString Hint; // the tooltip, empty when none
    int Parent = 0;
    int FirstChild = 0;
    int NextSibling = 0;
    int Level = 0; // 0 for a top-level node
    bool Expanded = false;
};

// The picture a node shows in a state, before "NONE" is replaced by the standard one.
QString OutlinePictureName(bool hasChildren, bool expanded, const QString& picture1,
                           const QString& picture2);

class TOutline : public QTreeWidget {
    Q_OBJECT

public:
    static inline const QString kNoPicture = QStringLiteral("NONE");

    explicit TOutline(QWidget* parent = nullptr);
    ~TOutline() override;

    void Clear();
    // Appends a node at the level of node `index` (at the top level for 0); the new node's
    // number, or 0 when `index` names no node.
    int Add(int index, const QString& text, const QString& picture1, const QString& picture2,
            TOutlineData data = nullptr);
    // Appends a node as the last child of `parent`; 0 when `parent` names no node.
    int AddChild(int parent, const QString& text, const QString& picture1, const QString& picture2,
                 TOutlineData data = nullptr);
    // Inserts a node before node `index`, at its level; 0 when `index` names no node.
    int Insert(int index, const QString& text, const QString& picture1, const QString& picture2,
               TOutlineData data = nullptr);
    // Removes the node and everything below it; an unknown number is ignored.
    void Delete(int index);

    int ItemCount() const;
    std::optional<TOutlineNode> Item(int index) const;
    void SetData(int index, TOutlineData data);
    void SetHint(int index, const QString& text);
    void SetExpanded(int index, bool expanded);
    // The first node, in numbering order, whose data is `data`; 0 when none (or for null).
    int FindData(TOutlineData data) const;
    // The current node when it is selected, else the first selected one; 0 when none.
    int SelectedItem() const;
    // Every selected node, in numbering order.
    std::vector<int> SelectedItems() const;
    // Makes the node current and the only one selected; 0 clears the selection.
    void SetSelectedItem(int index);
    // The node under a point of the viewport; 0 when there is none.
    int ItemAtPoint(QPoint point) const;
    int IndexOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* ItemAt(int index) const;

    // Lets nodes be dragged out (copied) of this control.
    void SetDragSource(bool enabled);
    // Lets drags come over this control at all; a drop is then taken only when OnDragOver
    // says so for the drag's source widget (null when the drag comes from another program)
    // and the point in the viewport.
    void SetDropTarget(bool enabled);
    std::function<bool(QObject* source, QPoint point)> OnDragOver;
    std::function<void(QObject* source, QPoint point)> OnDragDrop;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const std::vector<QTreeWidgetItem*>& Order() const;
    // Keeps the numbering by putting a new, childless item straight after the node that
    // precedes it in depth-first order, so that filling a tree, or a node in its middle,
    // never renumbers the whole tree for each item.
    void Placed(QTreeWidgetItem* item);
    // The position of `item` in the numbering, or -1.
    int PositionOf(const QTreeWidgetItem* item) const;
    // Keeps the look-up by data true for a new item: the first node with a data is found
    // without a walk, unless a node of the same data may come before it.
    void Indexed(QTreeWidgetItem* item);
    void Renumber() {
        orderValid_ = false;
        dataValid_ = false;
    }
    void RefreshPicture(QTreeWidgetItem* item);
    QIcon PictureIcon(const QString& name, bool hasChildren, bool expanded);
    bool AcceptsDrag(QDropEvent* event) const;

    mutable std::vector<QTreeWidgetItem*> order_;
    mutable bool orderValid_ = true;
    // Where the last look-up or insertion was, as the next one is nearly always there.
    mutable size_t hint_ = 0;
    mutable QHash<TOutlineData, QTreeWidgetItem*> firstWithData_;
    mutable bool dataValid_ = true;
    // No two nodes have had the same data since the look-up was last made whole.
    mutable bool dataUnique_ = true;
    // Icons made from registry pictures, with the registry image each was made from, so
    // that a picture registered anew after ClearImages is picked up.
    struct CachedIcon {
        qint64 key = 0;
        QIcon icon;
    };
    QHash<QString, CachedIcon> icons_;
    QIcon blank_;
};

} // namespace vellix
