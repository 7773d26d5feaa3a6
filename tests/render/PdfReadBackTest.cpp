// PDFs of our own writer read back: the strict reader of the PDF fuzz target finds the
// faults it is there to find, the pages the listing engine records and the random documents
// of the fuzz target read back whole, and qpdf, a reader of other people's, agrees on a
// sample of them.

#include "platform/PdfReadBack.h"

#include "ByteChoices.h"
#include "PdfContent.h"
#include "PdfStructure.h"
#include "platform/drawing/ResourcePictures.h"
#include "RandomPdf.h"
#include "render/ImageRegistry.h"
#include "render/PageExport.h"
#include "render/PageStorage.h"
#include "SamplePages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <random>
#include <string>
#include <vector>

using namespace vellix;
using namespace vellix::pdfread;

namespace {

// A file that cannot be opened gives the same empty string as an empty file, so the failure shows
// only in what callers check next.
std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// The fuzz target's own seeds, then inputs of every length a fuzz run starts from.
std::vector<std::string> RandomInputs() {
    std::vector<std::string> inputs;
    const QDir seeds(test::SourcePath(QStringLiteral("fuzz/seeds/pdf")));
    // Sorting by name keeps the order, and so the input numbers in failure messages, the same from
    // run to run.
    for (const QString& name : seeds.entryList(QDir::Files, QDir::Name))
        inputs.push_back(ReadFile(seeds.filePath(name)));
    // The fixed seed gives the same bytes on every run. The generator runs on from one length to
    // the next, so the two inputs of 2048 bytes differ.
    std::mt19937 random(26);
    for (const std::size_t length : {0, 1, 7, 64, 200, 500, 900, 1400, 2048, 2048}) {
        std::string bytes(length, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random() & 0xFF);
        inputs.push_back(std::move(bytes));
    }
    return inputs;
}

std::string Sample(const QString& path) {
    TPageStorage store;
    RegisterImage(LoadResourcePicture(QStringLiteral("NEXTLINE_1")), QStringLiteral("NEXTLINE_1"));
    const TFont font("arial", 10);
    store.InitPage(&font, TPen{}, nullptr);
    test::RecordShowcase(store.CurrentCanvas());
    store.AddPage();
    test::RecordEveryOtherKind(store.CurrentCanvas(), QStringLiteral("NEXTLINE_1"));
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_TRUE(WritePdf(store, path));
    return ReadFile(path);
}

std::vector<std::string> ProblemsOf(std::string_view content, const TContentNames& names,
                                    TContentKind kind = TContentKind::Page) {
    std::vector<std::string> problems;
    CheckContent(content, names, kind, "content", problems);
    return problems;
}

} // namespace

TEST(PdfReadBack, ThePagesOfAListingReadBackWhole) {
    test::ScratchDir dir;
    const TPdfReadBack read = ReadPdfBack(Sample(dir.Path("sample.pdf")));
    EXPECT_TRUE(read.Sound()) << read.ProblemText();
    EXPECT_EQ(read.Pages, 2);
    // The counts are lower bounds that stop a reader which skipped the content from passing; only
    // the number of pages and the match of Unicode maps to fonts are exact.
    EXPECT_GT(read.Fonts, 3);
    EXPECT_EQ(read.UnicodeMaps, read.Fonts);
    EXPECT_GT(read.TextShows, 10);
    EXPECT_GT(read.Images, 0);
    EXPECT_GT(read.Patterns, 0);
}

TEST(PdfReadBack, FindsAFileWhoseTableOrStreamsAreWrong) {
    test::ScratchDir dir;
    const std::string good = Sample(dir.Path("sample.pdf"));
    // Every case below is this file with a change made to it, so if the file itself were unsound
    // they would all pass for the wrong reason.
    ASSERT_TRUE(ReadPdfBack(good).Sound());
    // Replaces the first match; text that is not found fails the test. Most replacements are as
    // long as what they replace, spaces included, so the table's offsets stay right. The /Root one
    // is longer, but it sits in the trailer, after the table.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string bytes = good;
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
        return bytes;
    };
    // The first entry of the table after the free head, one byte off.
    const std::size_t table = good.find("xref\n0 ");
    // The tail of the free entry is 10 bytes long, so this is the start of object 1's entry, and
    // entry + 9 is the last of its ten offset digits.
    const std::size_t entry = good.find(" 65535 f \n", table) + 10;
    std::string shifted = good;
    // A 9 goes down and any other digit goes up, so the byte stays a digit and the offset is off
    // by exactly one: 19 becomes 18, 15 becomes 16.
    shifted[entry + 9] =
        static_cast<char>(shifted[entry + 9] == '9' ? '8' : shifted[entry + 9] + 1);
    const std::size_t length = good.find("/Length ") + 8;
    std::string longer = good;
    // A 1 in front of the digits makes the length far too large: 57 would read 157.
    longer.insert(length, "1");

    // Cutting six bytes takes off %%EOF and its line end.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an offset in the table off by one", shifted},
        {"a stream's length that is not its length", longer},
        {"a reference to an object the table does not hold",
         changed("/Root 1 0 R", "/Root 9999 0 R")},
        {"no %%EOF", good.substr(0, good.size() - 6)},
        {"bytes between two objects", changed(">>\nendobj\n", ">>endobj%\n")},
        {"a filter no reader of ours knows", changed("/FlateDecode", "/LZWDecode  ")},
        {"a page with no resources", changed("/Resources", "/Rezources")},
        {"a number with an exponent", changed("/MediaBox [0 0 ", "/MediaBox [0 0e")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ReadPdfBack(c.bytes).Sound()) << c.what;
}

TEST(PdfReadBack, FindsContentAStrictReaderRefuses) {
    // F0 takes two bytes to a code and F1 one. So <00410042> is two codes in F0, (\000A) is one,
    // as the octal escape and the A make two bytes, and <0041FF> is refused for its odd third
    // byte.
    const TContentNames names{{{"F0", 2}, {"F1", 1}}, {"Im0"}, {"P0"}, {"PCs"}};
    const struct {
        const char* content;
        bool sound;
        const char* what;
    } cases[] = {
        {"q 1 0 0 1 5 5 cm 0 0 10 10 re f Q", true, "a filled box in a saved state"},
        {"BT /F0 12 Tf 1 0 0 -1 5 5 Tm <00410042> Tj [(\\000A) 10 <0043>] TJ ET", true,
         "two-byte codes shown"},
        {"/PCs cs 0.5 0 1 /P0 scn /Im0 Do /Span <</ActualText <FEFF0041>>> BDC EMC", true,
         "a pattern, a picture and an actual text"},
        {"q 0 0 m", false, "a state saved and never restored"},
        {"Q", false, "a state restored that was never saved"},
        {"BT BT ET ET", false, "a text object inside another"},
        {"BT 0 0 m ET", false, "a path inside a text object"},
        {"(x) Tj", false, "text shown outside a text object"},
        {"BT /F9 12 Tf ET", false, "a font the resources do not hold"},
        {"BT /F0 12 Tf <0041FF> Tj ET", false, "half a two-byte code"},
        {"BT (x) Tj ET", false, "text shown with no font"},
        {"/Im7 Do", false, "a picture the resources do not hold"},
        {"1 2 3 re f", false, "an operator short of an operand"},
        {"1e5 0 m", false, "a number with an exponent"},
        {"0 0 mv", false, "an unknown operator"},
        {"/Span <</ActualText <FEFFD800>>> BDC EMC", false,
         "an actual text of half a surrogate pair"},
        {"/Span <<>> BDC", false, "marked content left open"},
        {"(open", false, "a string left open"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProblemsOf(c.content, names).empty(), c.sound) << c.what;
    // An uncoloured cell takes its colour from where it is used, so rg inside it is a fault,
    // though the same operator is ordinary on a page.
    EXPECT_FALSE(ProblemsOf("1 0 0 rg 0 0 1 1 re f", {}, TContentKind::UncolouredPattern).empty())
        << "an uncoloured cell that sets a colour";
    // A glyph starts by giving its width and box: 500 0 is the advance and 0 0 400 600 the box.
    // The next check draws the same path without that operator.
    EXPECT_TRUE(ProblemsOf("500 0 0 0 400 600 d1 0 0 m 1 1 l f", {}, TContentKind::Glyph).empty());
    EXPECT_FALSE(ProblemsOf("0 0 m 1 1 l f", {}, TContentKind::Glyph).empty())
        << "a glyph that does not start with d1";
}

TEST(PdfReadBack, FindsAToUnicodeMapAReaderCannotUse) {
    const std::string head = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                             "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    const std::string tail = "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    // The count in the header is right and the 101 codes, 0000 to 0064, are all different, so the
    // size of the block, over the limit of 100, is the one thing wrong.
    std::string hundredAndOne = "101 beginbfchar\n";
    for (int code = 0; code < 101; ++code) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "<%04X> <0041>\n", code);
        hundredAndOne += entry;
    }
    hundredAndOne += "endbfchar\n";
    // <D83DDE00> is a whole surrogate pair and passes, while <D800> alone is refused. The range
    // maps 0010, 0011 and 0012 to 0061, 0062 and 0063.
    const struct {
        std::string body;
        bool sound;
        const char* what;
    } cases[] = {
        {"2 beginbfchar\n<0003> <0041>\n<0004> <D83DDE00>\nendbfchar\n", true,
         "a letter and an emoji"},
        {"1 beginbfrange\n<0010> <0012> <0061>\nendbfrange\n", true, "a range"},
        {"2 beginbfchar\n<0003> <0041>\nendbfchar\n", false,
         "a block of fewer entries than it says"},
        {"1 beginbfchar\n<03> <0041>\nendbfchar\n", false, "a code one byte short"},
        {"1 beginbfchar\n<0003> <D800>\nendbfchar\n", false, "half a surrogate pair"},
        {"1 beginbfchar\n<0003> <00>\nendbfchar\n", false, "half a UTF-16 unit"},
        {"2 beginbfchar\n<0003> <0041>\n<0003> <0042>\nendbfchar\n", false, "a code mapped twice"},
        {hundredAndOne, false, "a block of more than a hundred entries"},
        {"1 beginbfchar\n<0003> <0041>\n", false, "a block left open"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        CheckUnicodeMap(head + c.body + tail, 2, "map", problems);
        EXPECT_EQ(problems.empty(), c.sound) << c.what;
    }
    std::vector<std::string> problems;
    CheckUnicodeMap(head + "0 beginbfchar\nendbfchar\n" + tail, 2, "map", problems);
    EXPECT_TRUE(problems.empty()) << "an empty map";
    // The list is shared with the check before, which has to leave it empty for this one to prove
    // anything.
    CheckUnicodeMap("1 beginbfchar\n<0003> <0041>\nendbfchar\n", 2, "map", problems);
    EXPECT_FALSE(problems.empty()) << "no CMap around the entries";
}

TEST(PdfReadBack, HalfASurrogatePairIsDrawnAndMappedAsTheReplacementCharacter) {
    // The high half is followed by b and the low half comes after b, so neither finds a partner
    // and both stay single.
    const QChar units[] = {u'a', QChar(0xD800), u'b', QChar(0xDC00), u'c'};
    TPageStorage store;
    const TFont font("arial", 10);
    store.InitPage(&font, TPen{}, nullptr);
    // In faces that have a glyph for the replacement character, and in one that has not.
    for (const char* face : {"DejaVu Sans", "Droid Sans Fallback", "arial"}) {
        store.CurrentCanvas().SetFont(TFont(QString::fromLatin1(face), 12));
        store.TextOut(100, 100, QString(units, 5));
    }
    test::ScratchDir dir;
    ASSERT_TRUE(WritePdf(store, dir.Path("halves.pdf")));
    const TPdfReadBack read = ReadPdfBack(ReadFile(dir.Path("halves.pdf")));
    EXPECT_TRUE(read.Sound()) << read.ProblemText();
}

TEST(RandomPdf, DocumentsOfEveryKindReadBackWhole) {
    test::ScratchDir dir;
    int pages = 0;
    int n = 0;
    for (const std::string& input : RandomInputs()) {
        const QString path = dir.Path(QStringLiteral("random-%1.pdf").arg(n++));
        fuzz::TByteChoices in(input);
        const fuzz::TRandomPdf made = fuzz::WriteRandomPdf(in, path);
        // n has moved on already, so messages count from 1 while files count from 0: input 1 is
        // random-0.pdf. The assertion ends the test, as an unwritten file leaves nothing to read.
        ASSERT_TRUE(made.Written) << n;
        const TPdfReadBack read = ReadPdfBack(ReadFile(path));
        EXPECT_TRUE(read.Sound()) << "input " << n << ":\n" << read.ProblemText();
        EXPECT_EQ(read.Pages, made.Pages) << n;
        pages += made.Pages;
    }
    // Adds up what the writer reported, so the check fails if the inputs stop producing long
    // documents.
    EXPECT_GT(pages, 3000) << "a long document among them";
}

TEST(RandomPdf, QpdfFindsNothingWrongWithASampleOfThem) {
    // The skip returns from the test here, so a machine without qpdf reports it as skipped and not
    // as passed.
    if (!test::HaveQpdf())
        GTEST_SKIP() << "qpdf is not installed (scripts/deps installs it): the second opinion "
                        "on random PDFs is skipped";
    test::ScratchDir dir;
    int n = 0;
    // The inputs are the same bytes as in the test before, so a number in a message here names the
    // same input there.
    for (const std::string& input : RandomInputs()) {
        const QString path = dir.Path(QStringLiteral("random-%1.pdf").arg(n++));
        fuzz::TByteChoices in(input);
        ASSERT_TRUE(fuzz::WriteRandomPdf(in, path).Written) << n;
        int status = 0;
        const QString check = test::readback::Run({"--check", path}, &status);
        // qpdf exits 2 on errors and 3 on warnings.
        EXPECT_EQ(status, 0) << "input " << n << ":\n" << check.toStdString();
        EXPECT_FALSE(check.contains("WARNING")) << "input " << n << ":\n" << check.toStdString();
    }
}
