// The body of a PDF as it is written: objects where the cross-reference table says they
// are, streams that inflate back, the lexical forms escaped, and failed writes reported.

#include "platform/pdf/PdfFile.h"

#include "platform/pdf/PdfBytes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

using namespace vellix;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PdfBytes, WritesNumbersNamesAndStringsAsAReaderParsesThem) {
    const struct {
        std::string (*write)();
        const char* expected;
    } cases[] = {
        {[] { return TPdfBytes().Real(0).Data(); }, "0"},
        {[] { return TPdfBytes().Real(12.5).Data(); }, "12.5"},
        {[] { return TPdfBytes().Real(-0.75).Data(); }, "-0.75"},
        {[] { return TPdfBytes().Real(1.0004).Data(); }, "1"},
        {[] { return TPdfBytes().Real(-0.0004).Data(); }, "0"},
        {[] { return TPdfBytes().Real(0.0626).Data(); }, "0.063"},
        {[] { return TPdfBytes().Fine(599.4318181).Data(); }, "599.431818"},
        // No exponent and no NaN ever reach the file.
        {[] { return TPdfBytes().Real(1e300).Data(); }, "0"},
        {[] { return TPdfBytes().Real(std::nan("")).Data(); }, "0"},
        {[] { return TPdfBytes().Int(-42).Data(); }, "-42"},
        {[] { return TPdfBytes().Name("Liberation Sans#1/(x)").Data(); },
         "/Liberation#20Sans#231#2F#28x#29"},
        {[] { return TPdfBytes().Literal(std::string_view("a(b)c\\\r\n", 8)).Data(); },
         "(a\\(b\\)c\\\\\\r\n)"},
        {[] { return TPdfBytes().Text(QStringLiteral("Ж")).Data(); }, "<FEFF0416>"},
        // Plain ASCII is the same in the PDF's own encoding, at a quarter of the size.
        {[] { return TPdfBytes().Text(QStringLiteral("Ledger (1)")).Data(); }, "(Ledger \\(1\\))"},
        {[] { return TPdfBytes().Text(QStringLiteral("tab\tend")).Data(); },
         "<FEFF00740061006200090065006E0064>"},
        {[] { return TPdfBytes().Ref(7).Data(); }, "7 0 R"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.write(), c.expected);
}

TEST(PdfFile, EveryObjectIsWhereTheCrossReferenceTableSays) {
    test::ScratchDir dir;
    const QString path = dir.Path("body.pdf");
    {
        TPdfFile file(path);
        ASSERT_TRUE(file.IsOpen());
        const int root = file.Reserve();
        const int info = file.Reserve();
        const int unused = file.Reserve();
        const int stream = file.Reserve();
        file.Stream(stream, "/Kind /Test", std::string(100000, 'x'));
        file.Object(info, "<</Title (t)>>");
        file.Object(root, "<</Type /Catalog>>");
        EXPECT_EQ(unused, 3);
        ASSERT_TRUE(file.Close(root, info));
    }
    const QByteArray data = ReadAll(path);
    ASSERT_TRUE(data.startsWith("%PDF-1.7\n"));
    const qsizetype startxref = data.lastIndexOf("startxref\n");
    ASSERT_GT(startxref, 0);
    const qsizetype table = data.mid(startxref + 10).split('\n').front().toLongLong();
    ASSERT_TRUE(data.mid(table).startsWith("xref\n0 5\n"));
    const QList<QByteArray> lines = data.mid(table).split('\n');
    for (int number = 1; number <= 4; ++number) {
        const QByteArray& entry = lines[2 + number];
        ASSERT_EQ(entry.size(), 19) << number; // 20 bytes with the newline
        const qsizetype offset = entry.left(10).toLongLong();
        EXPECT_TRUE(data.mid(offset).startsWith(QByteArray::number(number) + " 0 obj\n")) << number;
    }
    // A number handed out but never written still resolves, to null.
    EXPECT_TRUE(data.contains("3 0 obj\nnull\nendobj"));
    EXPECT_TRUE(data.contains("/Size 5 /Root 1 0 R /Info 2 0 R"));
    // The stream's length is its compressed length, and it inflates back.
    const QRegularExpression length("/Length (\\d+) /Kind /Test>>\nstream\n");
    const auto match = length.match(QString::fromLatin1(data));
    ASSERT_TRUE(match.hasMatch());
    const qsizetype start = data.indexOf("stream\n") + 7;
    const QByteArray packed = data.mid(start, match.captured(1).toLongLong());
    EXPECT_TRUE(data.mid(start + packed.size()).startsWith("\nendstream"));
    QByteArray prefixed(4, '\0');
    prefixed[1] = '\x01';
    prefixed[2] = '\x86';
    prefixed[3] = '\xA0'; // 100000, as qUncompress wants the size first
    EXPECT_EQ(qUncompress(prefixed + packed), QByteArray(100000, 'x'));
}

TEST(PdfFile, AWriteThatFailsMakesTheCloseFail) {
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TPdfFile file(QStringLiteral("/dev/full"));
    ASSERT_TRUE(file.IsOpen());
    const int root = file.Reserve();
    file.Object(root, "<</Type /Catalog>>");
    EXPECT_FALSE(file.Close(root, root));
    EXPECT_FALSE(file.Good());
}
