// The navigator's two outlines as a screen reader reads them: trees named after what they
// hold, whose items are read by their texts, described by their hints (the file or lines a
// node stands for) and known as expandable, expanded or not.

#include "AccessibleSupport.h"
#include "gui/controls/outline/Outline.h"
#include "gui/navigator/LedgerNavigator.h"
#include "gui/navigator/PrintSelection.h"

#include <gtest/gtest.h>
#include <QApplication>

using namespace vellix;
using test::Accessible;
using test::Description;
using test::Name;

namespace {

struct Item {
    QString name;
    QString description;
    bool expandable = false;
    bool expanded = false;
};

// The items a screen reader finds in the tree, in the order it finds them (shown rows only).
std::vector<Item> Items(TOutline& outline) {
    std::vector<Item> items;
    QAccessibleInterface* tree = Accessible(&outline);
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* cell = tree->child(i);
        if (!cell || cell->role() != QAccessible::TreeItem) continue;
        items.push_back({Name(cell), Description(cell), bool(cell->state().expandable),
                         bool(cell->state().expanded)});
    }
    return items;
}

std::optional<Item> Find(TOutline& outline, const QString& name) {
    for (const Item& item : Items(outline))
        if (item.name == name) return item;
    return std::nullopt;
}

} // namespace

TEST(AccessibleOutline, TheTreesAreNamedAfterWhatTheyHold) {
    test::LedgerNavigator nav;
    const struct {
        TOutline* outline;
        const char* name;
    } cases[] = {{nav.window.OLSource, "Project"}, {nav.window.OLSelection, "Print Selections"}};
    for (const auto& c : cases) {
        QAccessibleInterface* tree = Accessible(c.outline);
        EXPECT_EQ(tree->role(), QAccessible::Tree) << c.name;
        EXPECT_EQ(Name(tree), QString::fromLatin1(c.name));
        EXPECT_FALSE(Description(tree).isEmpty()) << c.name << ": says how it is used";
    }
}

TEST(AccessibleOutline, EachFileIsReadWithItsHintAndItsProceduresOnceExpanded) {
    test::LedgerNavigator nav;
    // Shown, as the Subs command shows it: a tree lists the rows it has laid out.
    nav.window.show();
    QApplication::processEvents();
    TOutline& source = *nav.window.OLSource;
    for (const auto& file : nav.model.Files) {
        const int index = source.FindData(file.get());
        const TOutlineNode node = *source.Item(index);
        source.SetExpanded(index, false);
        const auto item = Find(source, file->FileName);
        ASSERT_TRUE(item) << file->FileName.toStdString();
        // The hint in plain words, not the markup its tooltip is drawn from.
        EXPECT_EQ(item->description, node.Hint);
        EXPECT_FALSE(item->description.contains(u'<'));
        EXPECT_EQ(item->expandable, !file->Procs.empty()) << file->FileName.toStdString();
        EXPECT_FALSE(item->expanded);
        if (file->Procs.empty()) continue;
        source.SetExpanded(index, true);
        EXPECT_TRUE(Find(source, file->FileName)->expanded);
        for (int child = node.FirstChild; child != 0; child = source.Item(child)->NextSibling) {
            const TOutlineNode proc = *source.Item(child);
            const auto procItem = Find(source, proc.Text);
            ASSERT_TRUE(procItem) << proc.Text.toStdString();
            EXPECT_EQ(procItem->description, proc.Hint);
        }
        source.SetExpanded(index, false);
    }
}

TEST(AccessibleOutline, TheSelectionEndsWithAMarkerThatSaysWhatItIs) {
    test::LedgerNavigator nav;
    nav.window.show();
    nav.Add(QStringLiteral("modData.bas"));
    QApplication::processEvents();
    TOutline& selection = *nav.window.OLSelection;
    const auto file = Find(selection, QStringLiteral("modData.bas"));
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->description.isEmpty());
    const auto end = Find(selection, TPrintSelection::kEndMarker);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->description, QStringLiteral("The end of the print selections"));
}
