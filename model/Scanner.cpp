/*
 * Turns the lines of a Visual Basic source file into procedure records, judging each line by
 * itself. ScanLines prepares a line, runs the three declaration tests on the result and has
 * AddProc build a record for each test that passes. A record's LineCount stays open until the next
 * declaration, or the end of the lines, settles it.
 */
#include "model/Scanner.h"

#include "model/DeclParser.h"
#include "platform/files/PathNames.h"
#include "platform/text/Pos.h"
#include "platform/text/TextTrim.h"
#include "platform/Yield.h"

namespace vellix {

namespace {

// The longest prepared line the old 255-character strings could carry through the tests.
constexpr int kPreparedLimit = 253;

// Each quote flips the literal state, so a doubled quote inside a literal flips it twice and
// leaves it unchanged. In s = "it's" ' note, only the second apostrophe cuts.
QString CutComment(const QString& line) {
    bool inLiteral = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"')
            inLiteral = !inLiteral;
        else if (c == u'\'' && !inLiteral)
            return line.left(i);
    }
    return line;
}

// Accepted when the keyword starts the line, or stands later in its window and one of the
// confirming phrases is found.
bool KeywordTest(const QString& line, QStringView keyword, int window, QStringView spaced,
                 QStringView anywhereA, QStringView anywhereB) {
    // Positions count from 1, with 0 for no match. "Private Function Foo" has the keyword at 9, so
    // it needs a confirming phrase.
    const int p = PosInWindow(keyword, line, window);
    if (p == 1) return true;
    return p > 1 && (PosInWindow(spaced, line, 20) > 0 || Contains(line, anywhereA) ||
                     Contains(line, anywhereB));
}

} // namespace

QString PrepareLine(const QString& line) {
    // Trailing spaces must go before the tests: the keywords end in a space, which keeps "End Sub"
    // from matching "Sub ". Indentation is removed last and so counts towards the limit.
    QString prepared = TrimTrailingSpaces(CutComment(line));
    if (prepared.size() > kPreparedLimit) prepared.truncate(kPreparedLimit);
    return TrimLeadingSpaces(prepared);
}

bool IsFunctionDecl(const QString& prepared) {
    return KeywordTest(prepared, u"Function ", 20, u" Function  ", u"Public Function",
                       u"Private Function");
}

bool IsPropertyDecl(const QString& prepared) {
    return KeywordTest(prepared, u"Property ", 14, u" Property  ", u"Property Let ",
                       u"Property Get ");
}

bool IsSubDecl(const QString& prepared) {
    return KeywordTest(prepared, u"Sub ", 20, u" Sub  ", u"Private Sub", u"Public Sub");
}

bool HasDesignerBlock(const QString& path) {
    const QString ext = UpperExtension(path);
    return ext == u".FRM" || ext == u".CTL" || ext == u".PAG" || ext == u".DOB";
}

TSourceProc AddProc(const QString& prepared, std::int32_t line, bool isSub) {
    TSourceProc proc;
    proc.StartLine = line;
    proc.IsSub = isSub;
    // Both flags are set first because ExtractProcName takes them.
    proc.IsPrivate = IsPrivateDecl(prepared);
    proc.IsStatic = IsStaticDecl(prepared);
    proc.Name = ExtractProcName(prepared, isSub, proc.IsPrivate, proc.IsStatic);
    if (!isSub) proc.Name = SuffixType(proc.Name);
    return proc;
}

std::vector<TSourceProc> ScanLines(const QStringList& lines, std::int32_t firstLine) {
    std::vector<TSourceProc> procs;
    const auto count = static_cast<std::int32_t>(lines.size());
    // Each test runs on its own, so a line two tests accept gives two procedures, the first
    // of them empty.
    const auto accept = [&](const QString& prepared, std::int32_t i, bool isSub) {
        // Declarations at 4 and 10 give the earlier record 6 lines.
        if (!procs.empty()) procs.back().LineCount = i - procs.back().StartLine;
        Yield();
        procs.push_back(AddProc(prepared, i, isSub));
    };
    // A negative start is raised to 0; one past the end yields no procedures.
    for (std::int32_t i = std::max(firstLine, 0); i < count; ++i) {
        Yield();
        const QString prepared = PrepareLine(lines[i]);
        if (IsFunctionDecl(prepared)) accept(prepared, i, false);
        if (IsPropertyDecl(prepared)) accept(prepared, i, false);
        if (IsSubDecl(prepared)) accept(prepared, i, true);
    }
    if (!procs.empty()) procs.back().LineCount = count - procs.back().StartLine;
    return procs;
}

} // namespace vellix
