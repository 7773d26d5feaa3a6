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
#include <QTreeWidgetItemIterator>
#include <random>
#include <vector>

using namespace vellix;

namespace {

// Builds small trees in the outline and reads them back through node numbers, which run depth
// first from 1, with 0 for no node. A change to the tree moves the numbers behind it, so a number
// kept from earlier holds until something is added or deleted in front of it. Numbered and Shape
// turn the tree into text by two routes, by number and by neighbour links, and SampleTree supplies
// a tree of five nodes. Pictures, selection and drag events are tested on top of that, and the
// last test compares the outline with a plain walk after random changes.
const QString kNone = TOutline::kNoPicture;

// The texts in numbering order, space separated.
QString Numbered(const TOutline& outline) {
    QStringList texts;
    // Numbers begin at 1, so the count itself is the last one; inside that range Item() holds a
    // node and can be dereferenced unchecked.
    for (int i = 1; i <= outline.ItemCount(); ++i)
        texts.append(outline.Item(i)->Text);
    return texts.join(u' ');
}

// The tree's shape as read through the nodes' neighbours: "A(A1,A2(A2a)),B".
QString ShapeFrom(const TOutline& outline, int first) {
    QStringList parts;
    // Goes along the siblings until 0 and down through FirstChild. At A, whose first child is 2
    // and next sibling 5, the part becomes "A(" plus the shape from 2, "A1,A2(A2a)", and the walk
    // goes on at 5.
    for (int index = first; index != 0;) {
        const TOutlineNode node = *outline.Item(index);
        QString part = node.Text;
        if (node.FirstChild != 0) part += u'(' + ShapeFrom(outline, node.FirstChild) + u')';
        parts.append(part);
        index = node.NextSibling;
    }
    return parts.join(u',');
}

QString Shape(const TOutline& outline) {
    return ShapeFrom(outline, outline.ItemCount() > 0 ? 1 : 0);
}

// A(A1, A2(A2a)), B -- built children-first in places so the numbering has to move.
struct SampleTree {
    TOutline outline;
    // The numbers the adds returned; B's moved on from 2 to 5 as A's children came.
    int a = 0, a1 = 0, a2 = 0, a2a = 0;
    // A and B take 1 and 2. A1 under A becomes 2 and pushes B to 3, A2 becomes 3 and pushes B to
    // 4, and A2a, added under the 3 just returned, becomes 4 and leaves B at 5.
    SampleTree() {
        a = outline.Add(0, "A", kNone, kNone);
        // EXPECT and not ASSERT: GoogleTest's fatal checks return from the function in a way that
        // a constructor does not allow.
        EXPECT_EQ(outline.Add(0, "B", kNone, kNone), 2);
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

QColor IconColour(const TOutline& outline, int index) {
    return outline.ItemAt(index)->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8);
}

} // namespace

TEST(Outline, NumbersNodesDepthFirstWhetherExpandedOrNot) {
    SampleTree tree;
    EXPECT_EQ(Numbered(tree.outline), "A A1 A2 A2a B");
    EXPECT_EQ(tree.outline.ItemCount(), 5);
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
    EXPECT_EQ(a2a.Level, 2);
    EXPECT_EQ(a2a.NextSibling, 0);
    EXPECT_EQ(tree.outline.Item(1)->NextSibling, 5);
    EXPECT_EQ(tree.outline.Item(5)->Parent, 0);
}

TEST(Outline, AddsAtTheLevelOfTheNodeNamed) {
    SampleTree tree;
    // The node named gives the level, not the place: naming A1 puts A3 last among A's children, as
    // 5, and B moves to 6. Naming A below puts D after C at the top level, not right behind A.
    EXPECT_EQ(tree.outline.Add(2, "A3", kNone, kNone), 5);
    EXPECT_EQ(Shape(tree.outline), "A(A1,A2(A2a),A3),B");
    EXPECT_EQ(tree.outline.Add(6, "C", kNone, kNone), 7);
    EXPECT_EQ(tree.outline.Add(1, "D", kNone, kNone), 8);
    EXPECT_EQ(Shape(tree.outline), "A(A1,A2(A2a),A3),B,C,D");
}

struct InsertCase {
    int before;
    const char* shape;
    int number;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to be declared in the
// same one as the type; without it a failing case is shown as raw bytes.
void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << "before " << c.before;
}

class OutlineInsert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(OutlineInsert, PutsTheNodeBeforeTheOneNamedAtItsLevel) {
    SampleTree tree;
    // The new node takes the number of the one named, which moves up by one: before 5, N becomes 5
    // and B becomes 6.
    EXPECT_EQ(tree.outline.Insert(GetParam().before, "N", kNone, kNone), GetParam().number);
    EXPECT_EQ(Shape(tree.outline), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutlineInsert,
                         ::testing::Values(InsertCase{1, "N,A(A1,A2(A2a)),B", 1},
                                           InsertCase{2, "A(N,A1,A2(A2a)),B", 2},
                                           InsertCase{4, "A(A1,A2(N,A2a)),B", 4},
                                           InsertCase{5, "A(A1,A2(A2a)),N,B", 5}));

TEST(Outline, DeletingANodeTakesItsChildrenAndRenumbersTheRest) {
    SampleTree tree;
    // Takes 3 and 4, A2 and A2a, so B goes from 5 to 3. Deleting 1 afterwards takes A1 as well and
    // leaves B alone.
    tree.outline.Delete(3);
    EXPECT_EQ(Shape(tree.outline), "A(A1),B");
    EXPECT_EQ(Numbered(tree.outline), "A A1 B");
    tree.outline.Delete(1);
    EXPECT_EQ(Numbered(tree.outline), "B");
}

TEST(Outline, NumbersNamingNoNodeChangeNothing) {
    SampleTree tree;
    // 6 is one past the last of five nodes. 0 is not in this list because Add takes it for the top
    // level; for AddChild and Insert it names nothing, as checked after the loop.
    for (const int bad : {-1, 6, 99}) {
        EXPECT_EQ(tree.outline.Add(bad, "X", kNone, kNone), 0);
        EXPECT_EQ(tree.outline.AddChild(bad, "X", kNone, kNone), 0);
        EXPECT_EQ(tree.outline.Insert(bad, "X", kNone, kNone), 0);
        tree.outline.Delete(bad);
        EXPECT_FALSE(tree.outline.Item(bad).has_value());
    }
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
    // Three ints of equal value: data is looked up by address, so what they hold does not matter.
    const int shared = 0, other = 0, absent = 0;
    tree.outline.SetData(5, &shared);
    tree.outline.SetData(tree.a2a, &shared);
    tree.outline.SetData(tree.a1, &other);
    EXPECT_EQ(tree.outline.FindData(&shared), 4);
    EXPECT_EQ(tree.outline.FindData(&other), 2);
    EXPECT_EQ(tree.outline.FindData(&absent), 0);
    EXPECT_EQ(tree.outline.FindData(nullptr), 0);
    // A2a goes with its parent A2, and B, now 3, becomes the first node with the shared data.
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
    // Selects A1 without making it current, so SelectedItem stays at 4 while SelectedItems lists
    // both by number.
    tree.outline.ItemAt(2)->setSelected(true);
    EXPECT_EQ(tree.outline.SelectedItem(), 4);
    EXPECT_EQ(tree.outline.SelectedItems(), (std::vector<int>{2, 4}));
    tree.outline.SetSelectedItem(0);
    EXPECT_TRUE(tree.outline.SelectedItems().empty());
}

TEST(Outline, ItemAtPointIsTheNodeDrawnThere) {
    SampleTree tree;
    // A node under a collapsed parent has no row to hit, so the tree is opened first and then
    // given a size and shown to lay its rows out.
    tree.outline.expandAll();
    tree.outline.resize(200, 200);
    tree.outline.show();
    for (int index = 1; index <= tree.outline.ItemCount(); ++index) {
        const QRect row = tree.outline.visualItemRect(tree.outline.ItemAt(index));
        EXPECT_EQ(tree.outline.ItemAtPoint(row.center()), index);
    }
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
    // A first child turns the leaf into a collapsed parent, so the picture has to change although
    // P was neither expanded nor collapsed.
    outline.AddChild(parent, "C", "OUTLINE_TEST_BLUE", "OUTLINE_TEST_RED");
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::blue)) << "collapsed";
    outline.SetExpanded(parent, true);
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::red)) << "expanded";
    // This is the tree widget's own call and not SetExpanded, so the icon must follow the widget's
    // state however it comes to change.
    outline.collapseItem(outline.ItemAt(parent));
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::blue)) << "collapsed by the user";
    outline.Delete(2);
    EXPECT_EQ(IconColour(outline, parent), QColor(Qt::red)) << "a leaf again";
}

TEST(Outline, NoneAndUnknownNamesShowTheStandardPictures) {
    TOutline outline;
    const int leaf = outline.Add(0, "-End-", kNone, kNone);
    const int unknown = outline.Add(0, "U", "OUTLINE_TEST_NOT_REGISTERED", kNone);
    const QIcon leafIcon = outline.ItemAt(leaf)->icon(0);
    EXPECT_FALSE(leafIcon.isNull());
    EXPECT_EQ(leafIcon.pixmap(16, 16).toImage().pixelColor(8, 8).alpha(), 0);
    // Equal cache keys mean that both nodes show the same icon, so a name that is not registered
    // falls back to what kNone shows.
    EXPECT_EQ(outline.ItemAt(unknown)->icon(0).cacheKey(), leafIcon.cacheKey());
    const int parent = outline.Add(0, "P", kNone, kNone);
    outline.AddChild(parent, "C", kNone, kNone);
    EXPECT_FALSE(outline.ItemAt(parent)->icon(0).isNull());
    EXPECT_NE(outline.ItemAt(parent)->icon(0).cacheKey(), leafIcon.cacheKey());
}

TEST(Outline, RefusesDropsWithoutADragOverTest) {
    SampleTree tree;
    tree.outline.SetDropTarget(true);
    tree.outline.show();
    QMimeData data;
    data.setText("A");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A scrolling view gets its drag events through its viewport, so the test sends them there and
    // not to the outline itself.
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
    QDragEnterEvent enter(QPoint(12, 20), Qt::CopyAction | Qt::MoveAction, data.get(),
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.outline.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(asked, QPoint(12, 20));
    // A different point from the enter's, so the handler is seen to get the place of the drop
    // itself.
    QDropEvent drop(QPointF(12, 30), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(tree.outline.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "a move would take the rows from their source";
    EXPECT_EQ(dropped, QPoint(12, 30));
    // The data holds row 0 in the format from which a tree widget inserts rows by itself; the
    // unchanged shape shows that this default handling did not run.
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
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.outline.viewport(), &drop);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_FALSE(handled);
}

// The numbering and the look-up by data are kept up as nodes come and go in the middle of
// the tree, as the navigator's selection fills a file ahead of its end marker; after every
// step both must agree with a fresh walk of the tree.
TEST(Outline, KeepsItsNumberingAndDataLookUpThroughMixedChanges) {
    TOutline outline;
    // Forty addresses shared among the nodes, so several can carry the same one and the lowest
    // number has to win. The vector is not resized, which keeps the addresses good.
    std::vector<int> data(40);
    std::mt19937 random(7);
    // Gives 0 to below - 1 and needs below to be at least 1, so pick(count) must not be reached
    // while the outline is empty.
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    for (int step = 0; step < 2000; ++step) {
        const int count = outline.ItemCount();
        const TOutlineData datum = pick(4) == 0 ? nullptr : &data[static_cast<size_t>(pick(40))];
        const QString text = QString::number(step);
        // An empty outline goes to case 0, where Add(0) makes the first node; otherwise 1 +
        // pick(count) names an existing one. Four of the six cases add, while a delete comes in
        // about one of eighteen draws, since it can take a whole subtree with it.
        switch (count == 0 ? 0 : pick(6)) {
        case 0: EXPECT_EQ(outline.Item(outline.Add(count == 0 ? 0 : 1 + pick(count), text, kNone, kNone, datum))->Text, text); break;
        case 1:
        case 2: EXPECT_EQ(outline.Item(outline.AddChild(1 + pick(count), text, kNone, kNone, datum))->Text, text); break;
        case 3: EXPECT_EQ(outline.Item(outline.Insert(1 + pick(count), text, kNone, kNone, datum))->Text, text); break;
        case 4: if (pick(3) == 0) outline.Delete(1 + pick(count)); break;
        default: outline.SetData(1 + pick(count), datum); break;
        }
        std::vector<QTreeWidgetItem*> walked;
        // The iterator visits a parent before its children, collapsed or not, which is the
        // numbering order; position i here is number i + 1.
        for (QTreeWidgetItemIterator it(&outline); *it; ++it) walked.push_back(*it);
        ASSERT_EQ(outline.ItemCount(), static_cast<int>(walked.size())) << "step " << step;
        for (size_t i = 0; i < walked.size(); ++i) {
            ASSERT_EQ(outline.ItemAt(static_cast<int>(i) + 1), walked[i]) << "step " << step;
            ASSERT_EQ(outline.IndexOf(walked[i]), static_cast<int>(i) + 1) << "step " << step;
        }
        for (int& d : data) {
            // Searches from number 1 and stops at the first node with this address; 0 remains if
            // none has it, and FindData must then return 0 too.
            int first = 0;
            for (size_t i = 0; i < walked.size() && first == 0; ++i)
                if (outline.Item(static_cast<int>(i) + 1)->Data == &d) first = static_cast<int>(i) + 1;
            ASSERT_EQ(outline.FindData(&d), first) << "step " << step;
        }
    }
}
