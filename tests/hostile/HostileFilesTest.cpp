// Source files no one would write by hand: empty, one enormous line, NUL bytes and bytes
// that are not UTF-8. Each is laid out whole, with nothing of it lost.

#include "EngineSupport.h"
#include "HostileSupport.h"
#include "model/Scanner.h"
#include "model/SourceMgt.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

const QByteArray kOnePage = "[PAGELAYOUT]\nTwoPage=0\n";

// The bytes of a literal, NULs included.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

} // namespace

TEST(HostileFiles, AnEmptyFileGivesOneFramedPageWithoutCode) {
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Empty.bas", "");
    QStringList lines{"stale"};
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(ScanLines(lines, FindDesignerEnd(lines)).empty());
    for (const QByteArray& ini : {QByteArray(), kOnePage}) {
        auto engine = test::NewEngine(ini);
        engine->BuildFile(path, nullptr, TReports());
        EXPECT_EQ(engine->PageStore->PageCount(), 1);
        EXPECT_TRUE(test::AllCodeRows(*engine).empty());
        // The frame is there: its footer shows the page number.
        EXPECT_TRUE(test::AllTexts(*engine).contains("1"));
    }
}

TEST(HostileFiles, ALineOf100000CharactersWrapsWhole) {
    QString line;
    for (int n = 0; line.size() < 100000; ++n)
        line += QStringLiteral("total = total + value(%1) * rate ").arg(n);
    line.truncate(100000);
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Wide.bas", line.toLatin1());
    // Without an indicator or an indent the rows put together give the line back exactly.
    auto engine = test::NewEngine("[GENERAL]\nNextLineInd=\nIndentContinuedLines=0\n");
    engine->BuildFile(path, nullptr, TReports());
    const auto rows = test::AllCodeRows(*engine);
    QString printed;
    for (const TRecordView& row : rows)
        printed += row.Text;
    EXPECT_EQ(printed, line);
    const auto perSheet = static_cast<int>(test::CodeRows(*engine, 1).size());
    ASSERT_GT(perSheet, 0);
    EXPECT_EQ(engine->PageStore->PageCount(),
              (static_cast<int>(rows.size()) + perSheet - 1) / perSheet);
}

TEST(HostileFiles, ALineOfMegabytesWrapsWholeWithIndentAndIndicator) {
    // Four million characters: each continuation row must cost what it prints, or this line
    // alone would take minutes. With the indent and the "=>" indicator on, every row after
    // the first starts with blanks and the indicator, and the rest is the line's text.
    const QString word = QStringLiteral("amount ");
    QString line = QStringLiteral("    x = ");
    while (line.size() < 4000000)
        line += word;
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Huge.bas", line.toLatin1());
    auto engine = test::NewEngine();
    engine->BuildFile(path, nullptr, TReports());
    const auto rows = test::AllCodeRows(*engine);
    ASSERT_GT(rows.size(), 1u);
    QString printed = rows.front().Text;
    for (size_t i = 1; i < rows.size(); ++i) {
        const QString text = rows[i].Text.trimmed();
        ASSERT_TRUE(text.startsWith("=>")) << "row " << i << ": " << text.left(40).toStdString();
        printed += rows[i].Text.mid(rows[i].Text.indexOf("=>") + 2);
    }
    EXPECT_EQ(printed, line);
}

TEST(HostileFiles, NulBytesAndBytesThatAreNotUtf8ArePrintedAsRead) {
    struct Case {
        const char* what;
        QByteArray bytes;
        std::size_t procedures;
    };
    const Case cases[] = {
        {"Windows-1252 with NUL and stray UTF-8 lead bytes",
         Bytes("Sub Demo()\x00\r\n  x = \"\xFF\xFE\xC3(\"\r\n\x00\x00\x00\r\n"
               "  y = \"\xED\xA0\x80\x81\x8D\"\r\nEnd Sub\r\n"),
         1},
        {"valid UTF-8 with NUL", Bytes("Sub Demo()\r\n  x = \"caf\xC3\xA9\x00\"\r\nEnd Sub\r\n"),
         1},
        // A declaration must start its line; a NUL in front of it is not a blank.
        {"NUL first and no line end", Bytes("\x00Sub Demo()\x00"), 0},
    };
    test::ScratchDir dir;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.WriteFile(QString("Odd%1.bas").arg(n++), c.bytes);
        const QStringList lines = SplitLines(DecodeSourceText(c.bytes));

        TSourceMgt model;
        auto file = std::make_unique<TSourceFile>();
        file->FileName = "Odd.bas";
        file->Path = path;
        model.AddFile(std::move(file));
        model.ScanFile(*model.Files.front());
        const auto& procs = model.Files.front()->Procs;
        ASSERT_EQ(procs.size(), c.procedures);
        if (!procs.empty()) {
            EXPECT_EQ(procs.front().Name, "Demo");
        }

        auto engine = test::NewEngine();
        engine->BuildFile(path, nullptr, TReports());
        QStringList printed;
        for (const TRecordView& row : test::AllCodeRows(*engine))
            printed.append(row.Text);
        EXPECT_EQ(printed, lines);
    }
}
