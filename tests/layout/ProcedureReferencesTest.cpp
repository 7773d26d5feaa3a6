// The pages that reference each procedure, found word by word as the lines are printed.

#include "layout/ProcedureReferences.h"

#include "model/SourceMgt.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vellix;

namespace {

constexpr qsizetype kWholeLine = std::numeric_limits<qsizetype>::max();

struct Proc {
    const char* name;
    bool isPrivate = false;
    bool selected = true;
};

TSourceMgt Model(const std::vector<std::pair<const char*, std::vector<Proc>>>& files) {
    TSourceMgt model;
    for (const auto& [fileName, procs] : files) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = QString::fromLatin1(fileName);
        for (const Proc& p : procs) {
            TSourceProc proc;
            proc.Name = QString::fromLatin1(p.name);
            proc.IsPrivate = p.isPrivate;
            proc.Selected = p.selected;
            file->Procs.push_back(proc);
        }
        model.AddFile(std::move(file));
    }
    return model;
}

std::vector<std::int32_t> PagesOf(const TSourceMgt& model, int file, int proc) {
    return model.Files[static_cast<std::size_t>(file)]
        ->Procs[static_cast<std::size_t>(proc)]
        .CallerPages;
}

} // namespace

TEST(ProcedureReferences, EachPageThatNamesAProcedureOnceAndInOrder) {
    TSourceMgt model = Model({
        {"modA.bas", {{"Post"}, {"Helper", true}}},
        {"modB.bas", {{"Helper", true}, {"UseIt"}, {"Hidden", false, false}}},
        {"CAccount.cls", {{"Get Balance"}, {"Let Balance"}}},
    });
    model.Files[1]->Procs[1].CallerPages = {99}; // left from an earlier build
    TProcedureReferences references(model);
    EXPECT_TRUE(PagesOf(model, 1, 1).empty()) << "a new build starts with no pages";

    const auto print = [&](const char* line, int page, bool head = false) {
        references.Line(QString::fromLatin1(line), head);
        references.Printed(kWholeLine, page);
    };
    references.StartFile(0);
    print("Public Sub Post(ByVal a As Long)", 1, true); // its own declaration
    print("    Debug.Print Helper(a)", 1);
    references.StartFile(1);
    print("Private Function Helper() As Long", 2, true);
    print("    x = helper() + POST(1) ' Post", 2);       // any letter case; not in the comment
    print("    s = \"Post\" & PostX & acct.Balance", 3); // not in a string, whole words only
    print("    Call Post(2): Post 3", 3);                // a page is listed once
    print("Public Sub UseIt()", 3, true);                // the name a head declares
    print("    Hidden", 3);
    // A wrapped line: each name is on the page of the row that printed it.
    references.Line(QStringLiteral("    y = Post(1) + 2"), false);
    references.Printed(10, 4);
    references.Printed(kWholeLine, 5);
    references.Line(QStringLiteral("    y = 1 + Post(2)"), false);
    references.Printed(6, 6);
    references.Printed(kWholeLine, 7);
    // A line the layout did not print (an inline command took it) names nothing.
    references.Line(QStringLiteral("    Post"), false);
    print("    t = rs!Post", 8); // a key given to a default member names nothing
    references.StartFile(2);
    print("Property Get Balance() As Currency", 8, true);
    print("    Balance = mBalance", 8);

    EXPECT_EQ(PagesOf(model, 0, 0), (std::vector<std::int32_t>{2, 3, 4, 7})) << "Post";
    EXPECT_EQ(PagesOf(model, 0, 1), (std::vector<std::int32_t>{1}))
        << "a name means the procedure of the line's own file";
    EXPECT_EQ(PagesOf(model, 1, 0), (std::vector<std::int32_t>{2})) << "modB's Helper";
    EXPECT_EQ(PagesOf(model, 2, 0), (std::vector<std::int32_t>{3, 8}))
        << "a property by its property's name";
    EXPECT_EQ(PagesOf(model, 2, 1), (std::vector<std::int32_t>{3, 8}));
    EXPECT_TRUE(PagesOf(model, 1, 1).empty()) << "UseIt is only declared";
    EXPECT_TRUE(PagesOf(model, 1, 2).empty()) << "a procedure not printed is not indexed";
}

TEST(ProcedureReferences, PrivateProceduresAreNamedOnlyFromTheirOwnFile) {
    TSourceMgt model = Model({
        {"modA.bas", {{"Init", true}}},
        {"modB.bas", {{"Init", true}}},
        {"modC.bas", {{"Init"}}},
        {"modD.bas", {{"Run"}}},
    });
    TProcedureReferences references(model);
    references.StartFile(3);
    references.Line(QStringLiteral("    Init"), false);
    references.Printed(kWholeLine, 4);
    EXPECT_TRUE(PagesOf(model, 0, 0).empty());
    EXPECT_TRUE(PagesOf(model, 1, 0).empty());
    EXPECT_EQ(PagesOf(model, 2, 0), (std::vector<std::int32_t>{4}))
        << "from another file only the public one";
}
