#include "platform/text/SourceLines.h"

#include "platform/text/CodePage.h"
#include "platform/text/LineDecoding.h"
#include "platform/text/TextFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vellix;

namespace {

// Bytes that exercise the line rule and the decoders: every kind of line end, a final line
// with and without its end, Windows-1252's bytes beyond Latin-1, UTF-8 with and without a
// mark (and a mark that is not at the start), and text no code page maps cleanly.
const std::vector<QByteArray>& Inputs() {
    static const std::vector<QByteArray> inputs = {
        QByteArray(), // what an empty file reads as: no bytes at all, not even a buffer
        "",
        "\r\n",
        "a\r\nb\nc\rd",
        "a\r\r\nb\n\n",
        "\r\r\n\n\r",
        "x = \"caf\xE9\"\r\n' \x93quoted\x94 \x80 \x81\x8D\x8F\x90\x9D\r\nend",
        "\xEF\xBB\xBF"
        "Dim s ' caf\xC3\xA9\r\n\xEF\xBB\xBF"
        "second\r\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "twice",
        "\xE5\xA3\xB2\xE4\xB8\x8A\r\n\xF0\x9F\x98\x80 wide\nascii",
        "Print \"\x94\xC4\x8F\xE3\"\r\n\x83\x5C\r\n\x81",
        "truncated \xC3\r\nnext",
        "\r\n\xEF\xBB\xBF\xEF\xBB\xBF"
        "x \xEF\xBB\xBF y \xC3\xA9",
    };
    return inputs;
}

TEST(SourceLines, LinesDecodedOneByOneAreTheLinesOfTheWholeText) {
    for (const char* name : {"", "1252", "utf-8", "932", "1251", "437"}) {
        const std::optional<TCodePage> codePage = TCodePage::Named(QString::fromLatin1(name));
        ASSERT_TRUE(codePage) << name;
        for (const QByteArray& bytes : Inputs()) {
            const QStringList whole = SplitLines(codePage->Decode(bytes));
            EXPECT_EQ(DecodeLines(bytes, *codePage).ToList(), whole)
                << "code page '" << name << "', input " << bytes.toHex().constData();
            EXPECT_EQ(SplitSourceLines(codePage->Decode(bytes)).ToList(), whole);
        }
    }
}

// Files bigger than the pieces a file is read in, cut where a piece would end badly.
std::vector<QByteArray> BigInputs() {
    const qsizetype piece = 1 << 20;
    const QByteArray filler(piece - 1, 'x');
    const QByteArray utf8Line = "Dim s ' caf\xC3\xA9\r\n";
    std::vector<QByteArray> inputs = {
        filler + "\r\n" + "after the pair\r\n",         // a CR LF across the cut
        filler + "x\r" + "\nthen\r\n",                  // the CR last, its LF in the next piece
        QByteArray(3 * piece, 'y').replace(7, 1, "\r"), // no LF at all, lone CRs
        QByteArray(3 * piece, 'z') + "\nshort\n",       // a line longer than two pieces
        filler + "\n" + filler + "\n" + utf8Line,       // the only non-ASCII in the last piece
        utf8Line + filler + "\n" + filler + "\n\x93late 1252\x94",
        "\xEF\xBB\xBF" + utf8Line + filler + "\n" + filler + "\xC3\xA9\n",
    };
    for (QByteArray& bytes : inputs)
        for (qsizetype at = 100; at < bytes.size(); at += 5000)
            if (bytes[at] == 'x') bytes[at] = '\n';
    return inputs;
}

TEST(SourceLines, AFileReadInPiecesHasTheLinesOfItsWholeBytes) {
    test::ScratchDir dir;
    std::vector<QByteArray> inputs = Inputs();
    for (QByteArray& big : BigInputs())
        inputs.push_back(std::move(big));
    for (const char* name : {"", "1252", "932"}) {
        const std::optional<TCodePage> codePage = TCodePage::Named(QString::fromLatin1(name));
        ASSERT_TRUE(codePage) << name;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            QFile file(dir.WriteFile(QStringLiteral("in%1.bas").arg(i), inputs[i]));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const std::optional<TSourceLines> lines = ReadFileLines(file, *codePage);
            ASSERT_TRUE(lines) << i;
            EXPECT_TRUE(*lines == DecodeLines(inputs[i], *codePage).ToList())
                << "code page '" << name << "', input " << i;
        }
    }
}

TEST(SourceLines, NarrowAndWideLinesKeepTheirOrderAcrossBlocks) {
    TSourceLines lines;
    QStringList expected;
    for (int i = 0; i < 10000; ++i) {
        QString line = QString::number(i);
        if (i % 3 == 0) line += QChar(0x20AC);
        if (i % 7 == 0) line += QChar(0xE9);
        if (i % 11 == 0) line.clear();
        lines.Append(line);
        expected.append(line);
    }
    EXPECT_EQ(lines.size(), 10000);
    EXPECT_EQ(lines.ToList(), expected);
    EXPECT_TRUE(lines.At(-1).isNull());
    EXPECT_TRUE(lines.At(10000).isNull());
}

TEST(SourceLines, ReleasingKeepsEveryLineFromThePointOn) {
    TSourceLines lines;
    for (int i = 0; i < 9000; ++i)
        lines.Append(QString::number(i));
    for (const qsizetype from : {0, 1, 4095, 4096, 4097, 8191, 8192, 8999}) {
        TSourceLines copy;
        copy.Append(lines);
        copy.ReleaseBefore(from);
        for (qsizetype i = from; i < 9000; ++i)
            ASSERT_EQ(copy.At(i), QString::number(i)) << "released before " << from;
        EXPECT_EQ(copy.size(), 9000);
    }
    lines.ReleaseBefore(9000);
    lines.Append(QStringLiteral("after"));
    EXPECT_EQ(lines.At(9000), "after") << "a store released to its end still takes lines";
}

} // namespace
