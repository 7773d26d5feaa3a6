// Settings files edited by hand to the limits: a header template of a thousand variables,
// and every number of the file at the ends of its range. Each build ends with sound pages.

#include "EngineSupport.h"
#include "HostileSupport.h"
#include "layout/Template.h"
#include "layout/TextSteps.h"
#include "model/SourceMgt.h"
#include "platform/drawing/PainterTarget.h"
#include "platform/drawing/TextMeasure.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QImage>

using namespace vellix;

TEST(ExtremeSettings, AThousandPageVariablesInTheHeaderAndFooter) {
    const QString thousand = QString("%p").repeated(1000);
    // The first variable takes the number and at most 100 characters follow it.
    const QString kept = QString("%p").repeated(50);
    // The variables that are kept stay as literal text: the result is "12" and fifty times "%p",
    // 102 characters, and the other 949 variables are dropped.
    EXPECT_EQ(ExpandTemplate(thousand, {"A.bas", "Main", 12, "1/2/99"}), "12" + kept);

    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QString("x = %1").arg(i));
    const QByteArray templates =
        "Header=" + thousand.toLatin1() + "\nFooter=" + thousand.toLatin1() + "\n";
    for (const bool twoPage : {true, false}) {
        SCOPED_TRACE(twoPage ? "two pages a sheet" : "one page a sheet");
        // TwoPage is added straight after the templates and before any other section name, so it
        // still belongs to PAGELAYOUT.
        auto engine = test::BuildLines(lines, "[PAGELAYOUT]\n" + templates +
                                                  "TwoPage=" + (twoPage ? "1" : "0") + "\n");
        const int logicalPerSheet = twoPage ? 2 : 1;
        for (int sheet = 1; sheet <= engine->PageStore->PageCount(); ++sheet) {
            QStringList texts;
            for (const TRecordView& text : test::RecordsOn(*engine, sheet, TRecordKind::TextOut))
                texts.append(text.Text);
            for (int half = 0; half < logicalPerSheet; ++half) {
                // Numbers run on over logical pages, not sheets: with two pages a sheet, sheet 2
                // carries 3 and 4, and with one it carries 2. Both halves of the last sheet are
                // expected to show their number, even if the code ends in the left one.
                const int number = (sheet - 1) * logicalPerSheet + 1 + half;
                EXPECT_TRUE(texts.contains(QString::number(number) + kept)) << "page " << number;
            }
        }
        EXPECT_TRUE(test::MissingWordCharacters(lines, test::AllTexts(*engine)).isEmpty());
    }
}

namespace {

// Every key of the settings file that holds a number or a flag.
QByteArray EveryNumberSetTo(const QByteArray& value) {
    // Keys are grouped by section so that each section name is written once, with its keys below
    // it. For "-1" the text starts with [PAGELAYOUT], TwoPage=-1 and LineNumbersEvery=-1. A key
    // missing from this table keeps its default in every run.
    static const std::pair<const char*, std::vector<const char*>> kSections[] = {
        {"PAGELAYOUT", {"TwoPage", "LineNumbersEvery"}},
        {"BRACKETS",
         {"BracketAll", "If", "IfElse", "Select", "For", "Do", "While", "LoopLines", "NestedIndent",
          "InitIndent", "MultiColor", "Color"}},
        {"GENERAL",
         {"TabsToSpaces", "LineBeforeFcn", "IndentContinuedLines", "RectIndent", "SkipObjectDecls",
          "ShadeBoxEmulation", "ShadeBoxHeight", "FileSep", "NLIPicture0", "NLIPicture1",
          "NLIPicture2", "NLIPicture3", "NLIPicture4", "NLIPicture5"}},
        {"INLINECOMMANDS", {"Enable"}},
        {"FONTS", {"AutoSize", "CharsCol"}},
        {"REPORTS", {"TitlePage", "TOC", "FunctionIndex", "GlobalVarIndex"}},
        {"MARGINS", {"Left", "Right", "Top", "Bottom"}},
    };
    // The five font sections share these keys, so they are written by a loop of their own.
    static const char* const kFontKeys[] = {"TSize",         "TypeBold",      "TypeItalic",
                                            "TypeUnderline", "TypeStrikeout", "TypeColor"};
    QByteArray ini;
    for (const auto& [section, keys] : kSections) {
        ini += QByteArray("[") + section + "]\n";
        for (const char* key : keys)
            ini += QByteArray(key) + '=' + value + '\n';
    }
    for (const char* font : {"HEADER", "FOOTER", "CODE", "FUNCTIONS", "COMMENT"}) {
        ini += QByteArray("[") + font + "]\n";
        for (const char* key : kFontKeys)
            ini += QByteArray(key) + '=' + value + '\n';
    }
    return ini;
}

// The module mixes what the settings act on: tabs, nested blocks, several statements on a line,
// command lines, and a sum of more than 260 characters that gives the wrapping work. Two lines
// stand before the first procedure, which matters to the project build below.
const QStringList kModule = {
    "Attribute VB_Name = \"Extreme\"",
    "Dim total As Long",
    "Public Function Sum%(ByVal a As Integer)",
    "\tIf a > 0 Then",
    "\t\tSum = a + Total(a) + " + QString("Weight(a) * Rate(b) + ").repeated(12) + "Last(c)",
    "\tEnd If",
    "End Function",
    "'*****",
    "Private Sub Demo()",
    "  '///RECTNOTES a note",
    "  Do While x < 10: x = x + 1: Loop",
    "  '///PAGE",
    "  Select Case x",
    "  Case 1",
    "  End Select",
    "End Sub",
};

// The lines the layout prints rather than takes as a command, with the default indicator
// and delimiter.
QStringList PrintedLines(const QStringList& lines) {
    // A line is dropped if it holds one of the two marks anywhere, not just at its start. Of the
    // 16 lines of the module 13 remain; code added there with "///" inside a string would go
    // unchecked.
    QStringList printed;
    for (const QString& line : lines)
        if (!line.contains("///") && !line.contains("*****")) printed.append(line);
    return printed;
}

// Each row takes at least one character and ends at most one column; a line holds at most a
// few commands that start a column; the reports add a page per file and procedure at most.
int PageBound(const QStringList& lines) {
    // Tabs are expanded first, so that each counts as the blanks it turns into and not as one
    // character.
    int characters = 0;
    for (const QString& line : lines)
        characters += static_cast<int>(ExpandTabs(line, 10).size());
    // This is a ceiling and not a forecast. For the 16 lines of the module it allows 16 + 192 =
    // 208 pages, and two more for each character.
    return 16 + 12 * static_cast<int>(lines.size()) + 2 * characters;
}

// Draws the first and the last page, each as a preview and as a print; a build of one page has
// that page drawn twice over. Nothing is compared afterwards: the check is that drawing comes to
// its end with the settings in force.
void ReplayOntoPictures(TSourceCodePrint& engine) {
    for (const int page : {1, engine.PageStore->PageCount()}) {
        for (const bool printing : {false, true}) {
            // Each pass gets a new picture, declared before the target that paints on it so that
            // the target is destroyed first.
            QImage picture(110, 85, QImage::Format_RGB32);
            // A new QImage holds undefined pixels until it is filled.
            picture.fill(Qt::white);
            TPainterTarget target(picture);
            TVirtCanvas& canvas = *engine.PageStore->Page(page)->Canvas;
            if (printing)
                canvas.DrawPrinted(target, 1, 1);
            else
                canvas.DrawPreview(target);
        }
    }
}

} // namespace

TEST(ExtremeSettings, EveryNumberAtTheEndsOfItsRange) {
    // The values sit on both sides of the limits of 8, 16 and 32 bits: 255 and 256, 32767 and
    // 32768, -32768 and -32769. One is written in hexadecimal and does not fit a signed 32-bit
    // number. Within a run every key takes the same value, so extreme margins meet extreme fonts
    // and flags.
    const char* const values[] = {"-2147483648", "2147483647", "0xFFFFFFFF", "-32769",
                                  "-32768",      "32767",      "32768",      "65535",
                                  "256",         "255",        "-1",         "0"};
    test::ScratchDir dir;
    const QString module = dir.WriteFile("Extreme.bas", kModule.join("\r\n").toLatin1() + "\r\n");
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const QByteArray ini = EveryNumberSetTo(value);

        auto engine = test::BuildLines(kModule, ini);
        // The number of rows changes with fonts and margins, so there is no exact count to expect;
        // the bound catches a layout that keeps adding pages without using up text.
        EXPECT_LE(engine->PageStore->PageCount(), PageBound(kModule));
        EXPECT_EQ(test::MissingWordCharacters(PrintedLines(kModule), test::AllTexts(*engine)), "");
        // Fonts of any size measure as real fonts do: a cell of positive height.
        for (const TFont* font : {&engine->Settings.HeaderFont, &engine->Settings.FooterFont,
                                  &engine->Settings.CodeFont, &engine->Settings.FunctionsFont})
            EXPECT_GT(MeasureTextHeight(*font), 0) << font->Height();
        ReplayOntoPictures(*engine);

        // The same module now goes the way of a project: added to a model, analyzed, selected and
        // built from the file on disk. The steps depend on this order, and after the move the file
        // can be reached only through the model.
        TSourceMgt model;
        auto file = std::make_unique<TSourceFile>();
        file->FileName = "Extreme.bas";
        file->Path = module;
        model.AddFile(std::move(file));
        model.Analyze(nullptr, nullptr);
        TSourceMgt::SetFileSelection(*model.Files.front(), true);
        auto project = test::NewEngine(ini);
        project->BuildSelection(nullptr, model, nullptr, TReports());
        EXPECT_LE(project->PageStore->PageCount(), PageBound(kModule) + 4);
        // Only the lines from the first procedure on are required here, not the declarations above
        // it. StartLine can serve as an index into kModule because the file was written from it
        // line for line.
        const QStringList procedures =
            PrintedLines(kModule.mid(model.Files.front()->Procs.front().StartLine));
        EXPECT_EQ(test::MissingWordCharacters(procedures, test::AllTexts(*project)), "");
        ReplayOntoPictures(*project);
    }
}
