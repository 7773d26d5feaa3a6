// The keyword tests that run on every line (procedure heads, control blocks) answer exactly
// as the rules are written: a search for each keyword in the stated window of the line. The
// rules' own form is kept here as the reference and compared on tricky lines and on every
// line of the example and of the shared corpus.

#include "layout/BracketRecord.h"
#include "layout/ProcedureHead.h"
#include "layout/TextSteps.h"
#include "platform/text/Pos.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextTrim.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDirIterator>

using namespace vellix;

namespace {

// The blank put in front makes position 2 mean that the keyword opens the line. "  Sub Main ()"
// becomes " Sub Main ()" and Sub is found at 2, while "xSub Main" gives 3 and "Friend Sub S ()"
// gives 9, so neither is a head. "Private Sub X ()" has Sub at 10 and counts only through its own
// longer entry.
bool ReferenceIsProcedureHead(const QString& line) {
    const QString probe = u' ' + TrimLeadingSpaces(line);
    for (QStringView keyword : {u"Sub ", u"Function ", u"Private Sub ", u"Private Function ",
                                u"Public Sub ", u"Public Function ", u"Property "})
        if (Pos(keyword, probe) == 2) return true;
    return false;
}

// The place of a keyword in the table, counted from 1, is the kind returned, so the table must
// keep the order of the bk constants. The loop does not stop at a match: the last keyword found
// decides.
int ReferenceClassifyLine(const QString& stripped) {
    static const QStringView keywords[] = {u"If ",   u"Else",       u"End If", u"Select Case",
                                           u"Case ", u"End Select", u"For ",   u"Next",
                                           u"Do ",   u"Loop",       u"While ", u"Wend"};
    const int f = FirstNonBlank(stripped);
    int kind = bkNone;
    for (int k = 1; k <= 12; ++k) {
        const QStringView keyword = keywords[k - 1];
        // The window grows with the indent and with the keyword's length, so a keyword is looked
        // for only near the start of the text, not anywhere in the line.
        if (PosInWindow(keyword, stripped, f + static_cast<int>(keyword.size()) + 1) == 0) continue;
        // An If opens a block only when at most two characters follow Then. "If x Then" has Then
        // at 6 and 9 characters, fewer than 12, and counts; "If x Then y = 1" has 15 and does not.
        // Without Then the position is 0, so only lines under 6 characters pass.
        if (k == bkIf) {
            const int then = Pos(u"Then", stripped);
            if (!(stripped.size() < then + 6)) continue;
        }
        // Select Case is tried before Case, so kind already holds it here; a Case found in the
        // same line must not replace it.
        if (k == bkCase && kind == bkSelectCase) continue;
        kind = k;
    }
    return kind;
}

// Every keyword the line holds is looked at in turn, the last found naming the procedure.
QString ReferenceProcedureName(const QString& line) {
    QString name;
    for (QStringView keyword : {u"Function ", u"Private Function ", u"Public Function ", u"Sub ",
                                u"Public Sub ", u"Private Sub ", u"Property "}) {
        const int pos = Pos(keyword, line);
        if (pos == 0) continue;
        // Pos counts from 1 and QString from 0. The text taken starts at the keyword's closing
        // blank, which the trimming removes.
        const qsizetype at = pos - 1;
        const qsizetype from = at + keyword.size() - 1;
        const qsizetype paren = line.indexOf(u'(', at + keyword.size());
        // A later keyword without a parenthesis after it wipes out a name already found: "Function
        // F (x) Sub G" yields F first and ends empty.
        name = paren < 0 ? QString() : TrimSpaces(line.mid(from, paren - from));
    }
    return name;
}

// The head and name tests get the line with its comment, the classification gets it without.
void ExpectSameAnswers(const QString& line) {
    EXPECT_EQ(IsProcedureHead(line), ReferenceIsProcedureHead(line)) << line.toStdString();
    EXPECT_EQ(ProcedureName(line), ReferenceProcedureName(line)) << line.toStdString();
    const QString stripped = StripComment(line);
    EXPECT_EQ(ClassifyLine(stripped), ReferenceClassifyLine(stripped)) << line.toStdString();
}

} // namespace

TEST(KeywordTests, TrickyLinesGetTheRulesAnswers) {
    // Besides ordinary statements, the list holds empty lines, keywords cut short, and keywords
    // pushed right by one to three characters, which probe both edges of the window.
    const char* lines[] = {
        "",
        " ",
        "   ",
        "S",
        "Sub",
        "Sub ",
        "Sub Main ()",
        "  Sub Main ()",
        "\tSub Main ()",
        " Private Sub X ()",
        "Private  Sub X ()",
        "Public Function F () As Long",
        "Property Get P ()",
        "Friend Sub S ()",
        "Public Function Sub X (a)",
        "Private Sub Function Y (b)",
        "Property Let Z (v) ' Sub W (x)",
        "Sub NoParen",
        "Function F (x) Sub G",
        "SubMain",
        "xSub Main",
        "Functions ",
        "If x Then",
        "If x Then y = 1",
        "   If a Then   ",
        "If",
        "If ",
        "xIf a Then",
        "xyIf a Then",
        "Else",
        "ElseIf a Then",
        " xElse",
        "End If",
        "  End Select",
        "Select Case x",
        "Case 1",
        "Case Else",
        "For i = 1 To 2",
        "Next",
        "Next i",
        "Do While x",
        "Do ",
        "Loop",
        "Loop Until x",
        "While x",
        "Wend",
        "1Next",
        "12Next",
        "123Next",
        "Nex",
        "Wen",
        "If a Then ' note",
        "If \"a\" Then ' x",
        "      Loop",
        "Lo",
        "Do",
    };
    for (const char* line : lines)
        ExpectSameAnswers(QString::fromLatin1(line));
}

TEST(KeywordTests, EveryLineOfRealCodeGetsTheRulesAnswers) {
    QStringList roots{test::SourcePath("examples"), test::SourcePath("tests/fixtures"),
                      test::SourcePath("../shared/corpus")};
    int lines = 0;
    for (const QString& root : roots) {
        QDirIterator files(root, {"*.bas", "*.frm", "*.cls", "*.ctl", "*.BAS", "*.FRM"},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QStringList text;
            if (!ReadTextLines(files.next(), text)) continue;
            for (const QString& line : text) {
                ExpectSameAnswers(line);
                ++lines;
            }
        }
    }
    // A missing folder or unreadable file adds no lines and raises no error, so this floor keeps
    // the test from passing on nothing.
    EXPECT_GT(lines, 1000);
}
