// The outline control: numbering, the tree operations, pictures by state, and drops that
// only an installed test lets in.

#include "gui/controls/outline/Outline.h"

#include "render/ImageRegistry.h"

#include <gtest/gtest.h>
#include <memory>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QStringList>

using namespace vellix;

namespace {

const QString kNone = TOutline::kNoPicture;

// The texts in numbering order, space separated.
QString Numbered(const TOutline& outline) {
    // Numbers run from 1 to ItemCount inclusive; 0 stands for no node.
    QStringList texts;
    for (int i = 1; i <= outline.ItemCount(); ++i)
        texts.append(outline.Item(i)->Text);
    return texts.join(u' ');
}

// The tree's shape as read through the nodes' neighbours: "A(A1,A2(A2a)),B".
QString ShapeFrom(const TOutline& outline, int first) {
    // Follows NextSibling along one level and recurses into FirstChild, with 0 ending either path.
    // Starting at 1 in the sample tree, it descends to 2, which yields "A1,A2(A2a)" inside A's
    // brackets, then moves on to 5 for B. It reads the links only, so a wrong neighbour shows even
    // where the numbering is right.
    QStringList parts;
    for (int index = first; index != 0;) {
        const TOutlineNode node = *outline.Item(index);
        QString part = node.Text;
        if (node.FirstChild != 0) part += u'(' + ShapeFrom(outline, node.FirstChild) + u')';
        parts.append(part);
        index = node.NextSibling;
    }
    return parts.join(u',');
}

// Node 1, when there is one, is the first at the top level, so starting there covers the whole
// tree. An empty outline starts at 0 and gives an empty text.
QString Shape(const TOutline& outline) {
    return ShapeFrom(outline, outline.ItemCount() > 0 ? 1 : 0);
}

// A(A1, A2(A2a)), B -- built children-first in places so the numbering has to move.
struct SampleTree {
    // The tests below name the finished nodes by number: A is 1, A1 is 2, A2 is 3, A2a is 4 and B
    // is 5. Changing the order or number of the adds changes what those literals mean.
    TOutline outline;
    // The numbers the adds returned; B's moved on from 2 to 5 as A's children came.
    int a = 0, a1 = 0, a2 = 0, a2a = 0;
    SampleTree() {
        a = outline.Add(0, "A", kNone, kNone);
        EXPECT_EQ(outline.Add(0, "B", kNone, kNone), 2);
        // A stays number 1 whatever is added beneath it, so the literal holds. A1 takes 2 and
        // pushes B to 3, A2 takes 3 and pushes B to 4, and A2a takes 4 and pushes B to 5.
        a1 = outline.AddChild(1, "A1", kNone, kNone);
        a2 = outline.AddChild(1, "A2", kNone, kNone);
        a2a = outline.AddChild(a2, "A2a", kNone, kNone);
    }
};

QImage Swatch(QColor colour) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Samples the centre of the icon in column 0. A swatch is one solid colour, so a single pixel
// tells which picture is shown.
QColor IconColour(const TOutline& outline, int index) {
    return outline.ItemAt(index)->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8);
}

} // namespace

TEST(Outline, NumbersNodesDepthFirstWhetherExpandedOrNot) {
    SampleTree tree;
    EXPECT_EQ(Numbered(tree.outline), "A A1 A2 A2a B");
    EXPECT_EQ(tree.outline.ItemCount(), 5);
    // Node 1 is still collapsed here, yet its three descendants were counted and numbered above.
    EXPECT_FALSE(tree.outline.ItemAt(1)->isExpanded());
    tree.outline.SetExpanded(1, true);
    EXPECT_EQ(Numbered(tree.outline), "A A1 A2 A2a B");
}

TEST(Outline, AnAddReturnsTheNumberTheNodeEndsUpWith) {
    SampleTree tree;
    EXPECT_EQ(tree.a1, 2);
    EXPECT_EQ(tree.a2, 3);
    EXPECT_EQ(tree.a2a, 4);
    EXPECT_EQ(tree.outline.Item(5)->Text, "B");
}

TEST(Outline, ReadsEachNodesNeighbours) {
    SampleTree tree;
    EXPECT_EQ(Shape(tree.outline), "A(A1,A2(A2a)),B");
    const TOutlineNode a2a = *tree.outline.Item(4);
    EXPECT_EQ(a2a.Parent, 3);
    // Levels count from 0 at the top, so a grandchild is at 2.
    EXPECT_EQ(a2a.Level, 2);
    EXPECT_EQ(a2a.NextSibling, 0);
    // The next sibling of A is 5, not 2, because the whole subtree of A is numbered before B.
    EXPECT_EQ(tree.outline.Item(1)->NextSibling, 5);
    EXPECT_EQ(tree.outline.Item(5)->Parent, 0);
}

TEST(Outline, AddsAtTheLevelOfTheNodeNamed) {
    SampleTree tree;
    // The number names a sibling, not a parent: 2 is A1, so A3 goes to the end of A's children. It
    // follows A2a, which is 4, and so becomes 5, moving B to 6.
    EXPECT_EQ(tree.outline.Add(2, "A3", kNone, kNone), 5);
    EXPECT_EQ(Shape(tree.outline), "A(A1,A2(A2a),A3),B");
    EXPECT_EQ(tree.outline.Add(6, "C", kNone, kNone), 7);
    // Naming A, the first node at the top, still appends after the last one there, so D gets 8.
    EXPECT_EQ(tree.outline.Add(1, "D", kNone, kNone), 8);
    EXPECT_EQ(Shape(tree.outline), "A(A1,A2(A2a),A3),B,C,D");
}

// One call of Insert on a fresh sample tree: the node named, the shape expected afterwards and the
// number expected back.
struct InsertCase {
    int before;
    const char* shape;
    int number;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the case, so it has
// to stay in the same namespace as the struct.
void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << "before " << c.before;
}

class OutlineInsert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(OutlineInsert, PutsTheNodeBeforeTheOneNamedAtItsLevel) {
    SampleTree tree;
    EXPECT_EQ(tree.outline.Insert(GetParam().before, "N", kNone, kNone), GetParam().number);
    EXPECT_EQ(Shape(tree.outline), GetParam().shape);
}

// The new node takes over the number of the one it goes before, which moves up by one. With 4, N
// becomes the first child of A2 and A2a moves to 5. With 5, N stands at the top level between A's
// subtree and B, which moves to 6.
INSTANTIATE_TEST_SUITE_P(Cases, OutlineInsert,
                         ::testing::Values(InsertCase{1, "N,A(A1,A2(A2a)),B", 1},
                                           InsertCase{2, "A(N,A1,A2(A2a)),B", 2},
                                           InsertCase{4, "A(A1,A2(N,A2a)),B", 4},
                                           InsertCase{5, "A(A1,A2(A2a)),N,B", 5}));

TEST(Outline, DeletingANodeTakesItsChildrenAndRenumbersTheRest) {
    SampleTree tree;
    // Removing A2 takes A2a with it, so B drops from 5 to 3. Deleting A afterwards takes A1 too
    // and leaves B as number 1.
    tree.outline.Delete(3);
    EXPECT_EQ(Shape(tree.outline), "A(A1),B");
    EXPECT_EQ(Numbered(tree.outline), "A A1 B");
    tree.outline.Delete(1);
    EXPECT_EQ(Numbered(tree.outline), "B");
}

TEST(Outline, NumbersNamingNoNodeChangeNothing) {
    SampleTree tree;
    // The tree has five nodes, so these are a negative number, the first one past the end and one
    // far beyond it.
    for (const int bad : {-1, 6, 99}) {
        EXPECT_EQ(tree.outline.Add(bad, "X", kNone, kNone), 0);
        EXPECT_EQ(tree.outline.AddChild(bad, "X", kNone, kNone), 0);
        EXPECT_EQ(tree.outline.Insert(bad, "X", kNone, kNone), 0);
        tree.outline.Delete(bad);
        EXPECT_FALSE(tree.outline.Item(bad).has_value());
    }
    // Zero is tested apart from the loop because Add accepts it, meaning the top level, while
    // AddChild and Insert need a real node.
    EXPECT_EQ(tree.outline.AddChild(0, "X", kNone, kNone), 0);
    EXPECT_EQ(tree.outline.Insert(0, "X", kNone, kNone), 0);
    EXPECT_EQ(Shape(tree.outline), "A(A1,A2(A2a)),B");
}

TEST(Outline, ClearForgetsEveryNode) {
    SampleTree tree;
    tree.outline.Clear();
    EXPECT_EQ(tree.outline.ItemCount(), 0);
    EXPECT_EQ(tree.outline.Add(0, "Z", kNone, kNone), 1);
}

TEST(Outline, FindsTheFirstNodeCarryingTheDataInNumberingOrder) {
    SampleTree tree;
    // The values are all equal and only the addresses differ, so a match has to be made on the
    // pointer and not on what it points to.
    const int shared = 0, other = 0, absent = 0;
    // B gets the data before A2a does, so finding 4 shows that numbering order decides and not the
    // order of the SetData calls.
    tree.outline.SetData(5, &shared);
    tree.outline.SetData(tree.a2a, &shared);
    tree.outline.SetData(tree.a1, &other);
    EXPECT_EQ(tree.outline.FindData(&shared), 4);
    EXPECT_EQ(tree.outline.FindData(&other), 2);
    EXPECT_EQ(tree.outline.FindData(&absent), 0);
    // A and A2 carry no data, yet looking for null does not find them.
    EXPECT_EQ(tree.outline.FindData(nullptr), 0);
    // This removes A2a, the first carrier, together with its parent. B moves from 5 to 3 and keeps
    // its data, so the search now finds it there.
    tree.outline.Delete(3);
    EXPECT_EQ(tree.outline.FindData(&shared), 3);
    EXPECT_EQ(tree.outline.Item(3)->Data, &shared);
}

TEST(Outline, KeepsDataPicturesAndHintGivenWithTheNode) {
    TOutline outline;
    const int data = 0;
    const int index = outline.Add(0, "File", "OPEN", "SHUT", &data);
    outline.SetHint(index, "where it is");
    const TOutlineNode node = *outline.Item(index);
    EXPECT_EQ(node.Data, &data);
    EXPECT_EQ(node.Picture1, "OPEN");
    EXPECT_EQ(node.Picture2, "SHUT");
    EXPECT_EQ(node.Hint, "where it is");
}

TEST(Outline, SelectedItemIsTheCurrentSelectedNode) {
    SampleTree tree;
    EXPECT_EQ(tree.outline.SelectedItem(), 0);
    tree.outline.SetSelectedItem(4);
    EXPECT_EQ(tree.outline.SelectedItem(), 4);
    // Selecting an item directly adds it to the selection without making it current, so
    // SelectedItem stays at 4.
    tree.outline.ItemAt(2)->setSelected(true);
    EXPECT_EQ(tree.outline.SelectedItem(), 4);
    // The list follows the numbering, although 4 was selected before 2.
    EXPECT_EQ(tree.outline.SelectedItems(), (std::vector<int>{2, 4}));
    tree.outline.SetSelectedItem(0);
    EXPECT_TRUE(tree.outline.SelectedItems().empty());
}

TEST(Outline, ItemAtPointIsTheNodeDrawnThere) {
    SampleTree tree;
    // Rows inside a collapsed parent have no rectangle, so the tree is expanded, sized and shown
    // before any row is measured.
    tree.outline.expandAll();
    tree.outline.resize(200, 200);
    tree.outline.show();
    for (int index = 1; index <= tree.outline.ItemCount(); ++index) {
        const QRect row = tree.outline.visualItemRect(tree.outline.ItemAt(index));
        EXPECT_EQ(tree.outline.ItemAtPoint(row.center()), index);
    }
    // This point lies below the fifth and last row, where no node is drawn.
    EXPECT_EQ(tree.outline.ItemAtPoint(QPoint(5, 190)), 0);
}

struct PictureCase {
    bool hasChildren;
    bool expanded;
    const char* shown;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << (c.hasChildren ? "parent" : "leaf") << (c.expanded ? " expanded" : " collapsed");
}

class OutlinePictureChoice : public ::testing::TestWithParam<PictureCase> {};

TEST_P(OutlinePictureChoice, FollowsTheNodesState) {
    EXPECT_EQ(OutlinePictureName(GetParam().hasChildren, GetParam().expanded, "FIRST", "SECOND"),
              GetParam().shown);
}

// The second picture appears only for a collapsed parent. A leaf uses the first one even if it is
// marked expanded.
INSTANTIATE_TEST_SUITE_P(Cases, OutlinePictureChoice,
                         ::testing::Values(PictureCase{true, true, "FIRST"},
                                           PictureCase{true, false, "SECOND"},
                                           PictureCase{false, false, "FIRST"},
                                           PictureCase{false, true, "FIRST"}));

TEST(Outline, DrawsRegisteredPicturesAndSwitchesThemWithTheState) {
    RegisterImage(Swatch(Qt::red), "OUTLINE_TEST_RED");
    RegisterImage(Swatch(Qt::blue), "OUTLINE_TEST_BLUE");
    TOutline outline;
    const int parent = outline.Add(0, "P", "OUTLINE_TEST_RED", "OUTLINE_TEST_BLUE");
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::red)) << "a leaf shows its first picture";
    // The first child turns the leaf into a collapsed parent, so its picture changes although
    // nothing was done to the node itself. The child has the two names swapped, so its pictures
    // cannot be mistaken for the parent's.
    outline.AddChild(parent, "C", "OUTLINE_TEST_BLUE", "OUTLINE_TEST_RED");
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::blue)) << "collapsed";
    outline.SetExpanded(parent, true);
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::red)) << "expanded";
    // This goes through the tree widget and not through SetExpanded, so the picture has to follow
    // the widget's own state.
    outline.collapseItem(outline.ItemAt(parent));
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::blue)) << "collapsed by the user";
    // Node 2 is the only child. Without it the parent counts as a leaf again and returns to the
    // first picture.
    outline.Delete(2);
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::red)) << "a leaf again";
}

TEST(Outline, NoneAndUnknownNamesShowTheStandardPictures) {
    TOutline outline;
    const int leaf = outline.Add(0, "-End-", kNone, kNone);
    const int unknown = outline.Add(0, "U", "OUTLINE_TEST_NOT_REGISTERED", kNone);
    const QIcon leafIcon = outline.ItemAt(leaf)->icon(0);
    EXPECT_FALSE(leafIcon.isNull());
    // The standard leaf picture is a real icon with a transparent centre, not a missing one.
    EXPECT_EQ(leafIcon.pixmap(16, 16).toImage().pixelColor(8, 8).alpha(), 0);
    // Copies of one QIcon share a cache key, so equal keys show that the unregistered name falls
    // back to the very same icon.
    EXPECT_EQ(outline.ItemAt(unknown)->icon(0).cacheKey(), leafIcon.cacheKey());
    const int parent = outline.Add(0, "P", kNone, kNone);
    outline.AddChild(parent, "C", kNone, kNone);
    EXPECT_FALSE(outline.ItemAt(parent)->icon(0).isNull());
    EXPECT_NE(outline.ItemAt(parent)->icon(0).cacheKey(), leafIcon.cacheKey());
}

TEST(Outline, RefusesDropsWithoutADragOverTest) {
    SampleTree tree;
    // Being a drop target is not enough: OnDragOver is left unset here, and the drag has to be
    // refused for that reason.
    tree.outline.SetDropTarget(true);
    tree.outline.show();
    QMimeData data;
    data.setText("A");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A scroll area receives its drag events through the viewport, so they are sent there.
    QCoreApplication::sendEvent(tree.outline.viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(Outline, ADropGoesToTheDropHandlerAndMakesNoNodesOfItsOwn) {
    SampleTree tree;
    tree.outline.SetDropTarget(true);
    tree.outline.resize(200, 200);
    tree.outline.show();
    QPoint asked, dropped;
    tree.outline.OnDragOver = [&](QObject*, QPoint point) {
        asked = point;
        return true;
    };
    tree.outline.OnDragDrop = [&](QObject*, QPoint point) { dropped = point; };
    // What a tree widget hands over when its rows are dragged.
    std::unique_ptr<QMimeData> data(
        tree.outline.model()->mimeData({tree.outline.model()->index(0, 0)}));
    // Both actions are offered, so the check for CopyAction below shows a choice made by the
    // outline.
    QDragEnterEvent enter(QPoint(12, 20), Qt::CopyAction | Qt::MoveAction, data.get(),
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.outline.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(asked, QPoint(12, 20));
    // The drop lands at a different height from the enter, so a handler given the earlier point
    // would be noticed.
    QDropEvent drop(QPointF(12, 30), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(tree.outline.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "a move would take the rows from their source";
    EXPECT_EQ(dropped, QPoint(12, 30));
    // The data is in the tree widget's own format, which the standard drop handling would turn
    // into new rows. An unchanged shape shows that this did not happen.
    EXPECT_EQ(Shape(tree.outline), "A(A1,A2(A2a)),B");
}

TEST(Outline, ADropTheTestRefusesIsNotHandled) {
    SampleTree tree;
    tree.outline.SetDropTarget(true);
    tree.outline.show();
    bool handled = false;
    tree.outline.OnDragOver = [](QObject*, QPoint) { return false; };
    tree.outline.OnDragDrop = [&](QObject*, QPoint) { handled = true; };
    QMimeData data;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.outline.viewport(), &enter);
    // Sent even though the enter was refused, so the drop has to be turned down in its own right
    // and not just because it never arrives.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.outline.viewport(), &drop);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_FALSE(handled);
}
