// The body of a PDF as it is written: objects where the cross-reference table says they
// are, streams that inflate back, the lexical forms escaped, and failed writes reported.

#include "platform/pdf/PdfFile.h"

#include "platform/pdf/PdfBytes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace vellix;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The content of 150 pages, as varied as a listing's and as compressible, made once: one
// is empty and one larger than the file's write buffer.
const std::vector<std::string>& SamplePages() {
    static const std::vector<std::string> pages = [] {
        std::mt19937 random(7);
        std::vector<std::string> made;
        for (int page = 0; page < 150; ++page) {
            // Every seventh is short: some stay as they are, others are compressed on the
            // caller's thread rather than by a worker.
            const std::size_t size = page == 41      ? std::size_t{3} << 20
                                     : page == 42    ? 0
                                     : page % 7 == 3 ? random() % 3000
                                                     : random() % 60000;
            TPdfBytes text;
            while (text.Size() < size) {
                text << "BT ";
                text.Int(static_cast<int>(random() % 800)) << " Td (Dim x";
                text.Int(static_cast<int>(random() % 100000)) << " As Long) Tj ET\n";
            }
            text.Data().resize(size);
            made.push_back(text.Data());
        }
        return made;
    }();
    return pages;
}

struct TSample {
    int Catalog;
    int Info;
};

// A document's worth of objects in the order a document writes them: each page's stream is
// followed at once by its page object (given while the stream may still be compressed),
// with now and then an uncompressed stream, data handed over, an empty stream and one
// larger than the write buffer, and at the end objects under numbers reserved first.
TSample WriteSample(TPdfFile& file) {
    TSample sample{file.Reserve(), file.Reserve()};
    TPdfBytes kids;
    const std::vector<std::string>& pages = SamplePages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const int contents = file.Reserve();
        if (page % 9 == 4)
            file.Stream(contents, "/Kind /Plain", pages[page], false);
        else if (page % 5 == 2)
            file.Stream(contents, {}, std::string(pages[page]));
        else
            file.Stream(contents, {}, pages[page]);
        const int number = file.Reserve();
        TPdfBytes dict;
        dict << "<</Type /Page /Contents ";
        dict.Ref(contents) << ">>";
        file.Object(number, dict.Data());
        kids.Ref(number) << ' ';
    }
    file.Reserve(); // never written: null
    file.Object(sample.Info, "<</Title (t)>>");
    file.Object(sample.Catalog, "<</Type /Catalog /Kids [" + kids.Data() + "]>>");
    return sample;
}

// Checks that the table gives each object's offset, and returns the number of entries.
int ExpectObjectsWhereTheTableSays(const QByteArray& data) {
    const qsizetype startxref = data.lastIndexOf("startxref\n");
    EXPECT_GT(startxref, 0);
    if (startxref <= 0) return 0;
    const qsizetype table = data.mid(startxref + 10).split('\n').front().toLongLong();
    const QList<QByteArray> lines = data.mid(table).split('\n');
    EXPECT_EQ(lines[0], "xref");
    const int size = lines[1].mid(2).toInt();
    for (int number = 1; number < size; ++number) {
        const QByteArray& entry = lines[2 + number];
        EXPECT_EQ(entry.size(), 19) << number; // 20 bytes with the newline
        const qsizetype offset = entry.left(10).toLongLong();
        EXPECT_TRUE(QByteArrayView(data).sliced(offset).startsWith(QByteArray::number(number) +
                                                                    " 0 obj\n"))
            << number;
    }
    return size;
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
        // Halves of the last decimal go to the even neighbour, as the rest of the program
        // rounds; a carry out of the decimals reaches the whole part.
        {[] { return TPdfBytes().Real(0.0005).Data(); }, "0"},
        {[] { return TPdfBytes().Real(0.0015).Data(); }, "0.002"},
        {[] { return TPdfBytes().Real(999.9996).Data(); }, "1000"},
        {[] { return TPdfBytes().Real(-1011.5).Data(); }, "-1011.5"},
        {[] { return TPdfBytes().Real(566.312).Data(); }, "566.312"},
        {[] { return TPdfBytes().Real(-0.001).Data(); }, "-0.001"},
        {[] { return TPdfBytes().Real(1e9).Data(); }, "1000000000"},
        {[] { return TPdfBytes().Fine(-0.000001).Data(); }, "-0.000001"},
        {[] { return TPdfBytes().Fine(0.75).Data(); }, "0.75"},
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
        // A pair stays a pair; half of one alone would be no UTF-16 at all.
        {[] { return TPdfBytes().Text(QString::fromUtf16(u"\U0001F600")).Data(); },
         "<FEFFD83DDE00>"},
        {[] {
             const QChar units[] = {u'a', QChar(0xD800), u'b', QChar(0xDC00)};
             return TPdfBytes().Text(QString(units, 4)).Data();
         },
         "<FEFF0061FFFD0062FFFD>"},
        {[] { return TPdfBytes().Ref(7).Data(); }, "7 0 R"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.write(), c.expected);
}

TEST(PdfBytes, EveryRealWithThreeDecimalsIsItsNearestThousandthWithoutTrailingZeros) {
    // The written text, made the slow way from the thousandths, for every thousandth of the
    // first hundred units either side of zero and a spread of larger magnitudes.
    const auto expected = [](long long thousandths) {
        std::string text = thousandths < 0 ? "-" : "";
        const long long magnitude = thousandths < 0 ? -thousandths : thousandths;
        text += std::to_string(magnitude / 1000);
        std::string decimals = std::to_string(1000 + magnitude % 1000).substr(1);
        while (!decimals.empty() && decimals.back() == '0')
            decimals.pop_back();
        if (!decimals.empty()) text += "." + decimals;
        return text;
    };
    std::vector<long long> values;
    for (long long t = -100000; t <= 100000; ++t)
        values.push_back(t);
    std::mt19937_64 random(11);
    std::uniform_int_distribution<long long> wide(-999999999999LL, 999999999999LL);
    for (int i = 0; i < 100000; ++i)
        values.push_back(wide(random));
    for (long long t : values) {
        const double value = static_cast<double>(t) / 1000;
        ASSERT_EQ(TPdfBytes().Real(value).Data(), expected(t)) << t;
    }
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
    EXPECT_EQ(ExpectObjectsWhereTheTableSays(data), 5);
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

TEST(PdfFile, AStreamOfAFewHundredBytesIsWrittenAsItIs) {
    test::ScratchDir dir;
    const QString path = dir.Path("short.pdf");
    {
        TPdfFile file(path, 2);
        const int root = file.Reserve();
        // Given while a long stream is still being compressed, so each waits its turn.
        file.Stream(file.Reserve(), "/Kind /Long", std::string(100000, 'x'));
        file.Stream(file.Reserve(), "/Kind /Short", std::string(255, 'y'));
        file.Stream(file.Reserve(), "/Kind /Packed", std::string(256, 'z'));
        file.Object(root, "<</Type /Catalog>>");
        ASSERT_TRUE(file.Close(root, root));
    }
    const QByteArray data = ReadAll(path);
    EXPECT_EQ(ExpectObjectsWhereTheTableSays(data), 5);
    EXPECT_TRUE(data.contains("<</Length 255 /Kind /Short>>\nstream\n" + QByteArray(255, 'y') +
                              "\nendstream"));
    // The long one and the one of 256 bytes are compressed.
    const QString text = QString::fromLatin1(data);
    for (const char* kind : {"Long", "Packed"})
        EXPECT_TRUE(text.contains(QRegularExpression(
            QStringLiteral("<</Filter /FlateDecode /Length \\d+ /Kind /%1>>").arg(kind))))
            << kind;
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

TEST(PdfFile, IsTheSameByteForByteWhateverTheNumberOfWorkers) {
    test::ScratchDir dir;
    const auto write = [&](int workers, bool close) {
        const QString path = dir.Path(QStringLiteral("w%1.pdf").arg(workers));
        {
            TPdfFile file(path, workers);
            EXPECT_EQ(file.Workers(), workers);
            const TSample sample = WriteSample(file);
            // Left to the destructor, what waits is still written out, only the table not.
            if (close) {
                EXPECT_TRUE(file.Close(sample.Catalog, sample.Info)) << workers;
            }
        }
        return ReadAll(path);
    };
    const auto pages = static_cast<qsizetype>(SamplePages().size());
    for (const bool close : {true, false}) {
        const QByteArray alone = write(0, close);
        if (close) {
            EXPECT_EQ(ExpectObjectsWhereTheTableSays(alone), 2 + 2 * pages + 2);
        } else {
            EXPECT_TRUE(alone.endsWith(" 0 R ]>>\nendobj\n")); // the catalog, last
        }
        EXPECT_EQ(alone.count("endstream"), pages) << close;
        for (const int workers : {1, 2, 8})
            EXPECT_TRUE(write(workers, close) == alone) << workers << " workers, close " << close;
    }
}

TEST(PdfFile, AFailureIsReportedWithAnyNumberOfWorkers) {
    test::ScratchDir dir;
    const struct {
        QString path;
        int workers;
    } cases[] = {
        // The write that fails is the first flush, amid streams still being compressed.
        {QStringLiteral("/dev/full"), 0},
        {QStringLiteral("/dev/full"), 2},
        {QStringLiteral("/dev/full"), 8},
        {dir.Path("missing/folder.pdf"), 8},
    };
    for (const auto& c : cases) {
        if (!QFile::exists(c.path) && c.path.startsWith("/dev/")) continue;
        TPdfFile file(c.path, c.workers);
        const TSample sample = WriteSample(file);
        EXPECT_FALSE(file.Close(sample.Catalog, sample.Info)) << c.path.toStdString();
        EXPECT_FALSE(file.Good()) << c.path.toStdString();
    }
}
