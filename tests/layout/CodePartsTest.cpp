// The words, string literals and comment of a code line, as the keyword and string fonts
// and the callers of the function index read them.

#include "layout/CodeParts.h"

#include <gtest/gtest.h>
#include <QStringList>

using namespace vellix;

namespace {

// The parts as "kind:text", kinds W (word), M (member), F (field), S (string), C (comment).
QStringList Parts(const QString& line) {
    std::vector<TCodePart> parts;
    ScanCodeParts(line, parts);
    QStringList shown;
    for (const TCodePart& p : parts) {
        const char kind = p.Kind == TCodePartKind::Word     ? 'W'
                          : p.Kind == TCodePartKind::Member ? 'M'
                          : p.Kind == TCodePartKind::Field  ? 'F'
                          : p.Kind == TCodePartKind::String ? 'S'
                                                            : 'C';
        shown << QString(QChar(kind)) + u':' + line.mid(p.Start, p.Length);
    }
    return shown;
}

} // namespace

TEST(CodeParts, WordsStringsAndTheComment) {
    const struct {
        const char* line;
        QStringList parts;
    } cases[] = {
        {"x = Total(a, b) ' sum", {"W:x", "W:Total", "W:a", "W:b", "C:' sum"}},
        {"s = \"Total\" & Total", {"W:s", "S:\"Total\"", "W:Total"}},
        {"s = \"say \"\"hi\"\"\" & t", {"W:s", "S:\"say \"\"hi\"\"\"", "W:t"}},
        {"s = \"\"", {"W:s", "S:\"\""}},
        {"s = \"open ' no comment", {"W:s", "S:\"open ' no comment"}},
        {"Rem Total", {"C:Rem Total"}},
        {"x = 1: rem Total", {"W:x", "C:rem Total"}},
        {"acct.Balance = rs!Amount", {"W:acct", "M:Balance", "W:rs", "F:Amount"}},
        {"With acct: .Name = n", {"W:With", "W:acct", "M:Name", "W:n"}},
        {"x = &HFF + &O17 + 1E5 + 10# + y2", {"W:x", "W:y2"}},
        {"Call Post(a, _", {"W:Call", "W:Post", "W:a"}},
        {"n% = Len(s$)", {"W:n", "W:Len", "W:s"}},
        {"x = TotalX + Total_2", {"W:x", "W:TotalX", "W:Total_2"}},
        {"Dim größe As Long", {"W:Dim", "W:größe", "W:As", "W:Long"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parts(QString::fromUtf8(c.line)), c.parts) << c.line;
}
