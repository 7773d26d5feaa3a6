// The layout engine over random settings and random lines, in both page modes: brackets,
// wrapping, inline commands, decorations, the fonts of keywords, strings and comments and,
// for a project, the reports with the callers of the index. The input chooses
// a settings file (integers often at their extremes) and how the lines are built (as a list,
// as one file, a module's or a form's, or as a project of up to three files with some of them
// selected, a form among them); the rest of
// it is the source text. The build must end with a sane number of pages, records that can be
// read back, and every word character of every printed line somewhere on the pages.

#include "FuzzSupport.h"
#include "PdfStructure.h"
#include "layout/SourceCodePrint.h"
#include "layout/TextSteps.h"
#include "model/SourceMgt.h"
#include "platform/text/Pos.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"
#include "render/PageExport.h"
#include "render/PdfPageStream.h"
#include "render/VirtCanvas.h"
#include "reports/Reports.h"

#include <array>
#include <cstdio>
#include <functional>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <QFile>
#include <string>

using namespace vellix;

namespace {

constexpr std::int32_t kExtremes[] = {std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max(),
                                      -32768,
                                      32767,
                                      -32769,
                                      32768,
                                      -1,
                                      0,
                                      1,
                                      255,
                                      256,
                                      65535};
// Few enough that the measuring cache, which keeps every font it has seen, stays small.
constexpr std::int32_t kFontSizes[] = {-32768, -100, -1, 0, 1, 2, 6, 8, 10, 12, 20, 72, 400, 32767};
const char* const kFaces[] = {"arial", "Courier New", "times new roman", "Liberation Mono",
                              "no such face"};

// Mostly a value of the usual range; now and then one at an end of a field or any at all. An
// extreme margin or indent turns every character into a page of its own, which is worth
// trying but slow to try often.
std::int32_t PickInteger(FuzzedDataProvider& in, std::int32_t low, std::int32_t high) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return in.PickValueInArray(kExtremes);
    case 1:
        return in.ConsumeIntegral<std::int32_t>();
    default:
        return in.ConsumeIntegralInRange(low, high);
    }
}

QByteArray PickText(FuzzedDataProvider& in, std::size_t maxLength) {
    QByteArray text = QByteArray::fromStdString(in.ConsumeRandomLengthString(maxLength));
    text.replace('\r', ' ').replace('\n', ' ');
    return text;
}

// The settings file the input describes.
QByteArray SettingsText(FuzzedDataProvider& in) {
    QByteArray ini;
    const auto section = [&](const char* name) { ini += QByteArray("[") + name + "]\n"; };
    const auto flag = [&](const char* key) {
        ini += QByteArray(key) + '=' + (in.ConsumeBool() ? "1" : "0") + '\n';
    };
    const auto number = [&](const char* key, std::int32_t low, std::int32_t high) {
        ini += QByteArray(key) + '=' + QByteArray::number(PickInteger(in, low, high)) + '\n';
    };
    const auto text = [&](const char* key, std::size_t maxLength) {
        ini += QByteArray(key) + '=' + PickText(in, maxLength) + '\n';
    };
    const auto font = [&](const char* name) {
        section(name);
        ini += QByteArray("TName=") + in.PickValueInArray(kFaces) + '\n';
        ini += "TSize=" + QByteArray::number(in.PickValueInArray(kFontSizes)) + '\n';
        flag("TypeBold");
        flag("TypeItalic");
        flag("TypeUnderline");
    };

    section("PAGELAYOUT");
    flag("TwoPage");
    static const char* const papers[] = {"Letter", "A4", "legal", "A3", "A5"};
    ini += QByteArray("Paper=") + in.PickValueInArray(papers) + '\n';
    text("Header", 40);
    text("Footer", 24);
    section("BRACKETS");
    for (const char* key :
         {"BracketAll", "If", "IfElse", "Select", "For", "Do", "While", "MultiColor"})
        flag(key);
    number("NestedIndent", 0, 12);
    number("InitIndent", 0, 12);
    number("Color", 0, 0xFFFFFF);
    section("GENERAL");
    number("TabsToSpaces", 0, 12);
    text("NextLineInd", 6);
    text("Comment Delimiter", 3);
    flag("LineBeforeFcn");
    flag("IndentContinuedLines");
    flag("ShadeBoxEmulation");
    number("ShadeBoxHeight", 0, 6);
    number("FileSep", 0, 3);
    number("FormDesigner", 0, 3);
    const int picture = in.ConsumeIntegralInRange(0, 5);
    for (int n = 0; n <= 5; ++n)
        ini += "NLIPicture" + QByteArray::number(n) + '=' + (n == picture ? "1" : "0") + '\n';
    section("INLINECOMMANDS");
    if (in.ConsumeBool())
        ini += "Indicator=///\n";
    else
        text("Indicator", 4);
    section("REPORTS");
    flag("TitlePage");
    flag("TOC");
    flag("FunctionIndex");
    flag("IndexCallers");
    section("PROJECT INFO");
    text("Project Name", 20);
    text("Watermark", 20);
    section("MARGINS");
    for (const char* key : {"Left", "Right", "Top", "Bottom"})
        number(key, 0, 300);
    for (const char* name : {"HEADER", "FOOTER", "CODE", "FUNCTIONS"})
        font(name);
    // The parts of a line with fonts of their own, each now and then.
    for (const char* name : {"comment", "keyword", "string"})
        if (in.ConsumeBool()) font(name);
    return ini;
}

enum class TBuild { Lines, File, Project };

// The layout drops no character of a printed line (rows, indents and indicators only add),
// so each word character occurs on the pages at least as often as in those lines.
using TWordCounts = std::array<std::int64_t, 128>;

void CountWordCharacters(QStringView text, TWordCounts& counts) {
    for (const QChar c : text)
        if (IsWordChar(c)) ++counts[c.unicode()];
}

// A line the engine takes as a command instead of printing it.
bool IsCommandLine(const QString& line, const TPrintSettings& s) {
    static const char* const words[] = {"SECTION",     "TITLE",     "PAGE", "SKIP",     "FORMAT",
                                        "CIRCLENOTES", "RECTNOTES", "HALF", "EYENOTES", "LINE"};
    for (const char* word : words)
        if (Pos(s.InlineIndicator + QString::fromLatin1(word), line) > 0) return true;
    return !s.CommentDelimiter.isEmpty() && line.contains(s.CommentDelimiter.repeated(5));
}

void CheckPages(TSourceCodePrint& engine, const QStringList& lines, bool allPrinted,
                int procedures) {
    TPageStorage& store = *engine.PageStore;
    std::int64_t characters = 0;
    TWordCounts expected{};
    for (const QString& line : lines) {
        const QString expanded = ExpandTabs(line, engine.Settings.TabsToSpaces);
        characters += expanded.size();
        if (allPrinted && !IsCommandLine(expanded, engine.Settings))
            CountWordCharacters(expanded, expected);
    }
    // Each row takes at least one character of its line and ends at most one column; a line
    // holds at most a few commands that each start a column; the reports add a page per
    // file and procedure at most.
    const std::int64_t bound = 16 + 12 * static_cast<std::int64_t>(lines.size()) + 2 * characters +
                               2 * static_cast<std::int64_t>(procedures);
    FUZZ_CHECK(store.PageCount() >= 1 && store.PageCount() <= bound);

    TWordCounts printed{};
    for (int page = 1; page <= store.PageCount(); ++page) {
        const TVirtCanvas& canvas = *store.Page(page)->Canvas;
        for (int i = 0; i < canvas.Count(); ++i) {
            const TRecordView view = canvas.View(i);
            if (view.Kind == TRecordKind::TextOut) CountWordCharacters(view.Text, printed);
        }
    }
    for (std::size_t c = 0; c < expected.size(); ++c)
        FUZZ_CHECK(printed[c] >= expected[c]);
}

// Up to three files of consecutive lines, each selected whole, in part or not at all.
void BuildProject(TSourceCodePrint& engine, const QStringList& lines, int files,
                  const std::vector<std::uint8_t>& marks) {
    static const char* const names[] = {"A.bas", "B.frm", "C.cls"};
    TSourceMgt model;
    const qsizetype per = lines.size() / files + 1;
    for (int f = 0; f < files; ++f) {
        const QStringList part = lines.mid(f * per, per);
        auto file = std::make_unique<TSourceFile>();
        file->FileName = QString::fromLatin1(names[f]);
        file->Path = fuzz::WriteScratchFile(QStringLiteral("layout/") + file->FileName,
                                            part.join(QStringLiteral("\r\n")).toUtf8());
        model.AddFile(std::move(file));
    }
    model.Analyze(nullptr, nullptr);
    int procedures = 0;
    for (int f = 0; f < files; ++f) {
        TSourceFile& file = *model.Files[f];
        file.WholeFile = marks[f] & 1;
        for (std::size_t p = 0; p < file.Procs.size(); ++p)
            file.Procs[p].Selected = (marks[f] >> (1 + p % 7)) & 1;
        procedures += static_cast<int>(file.Procs.size());
    }
    engine.BuildSelection(nullptr, model, nullptr, TReports());
    CheckPages(engine, lines, false, procedures);
    for (const auto& file : model.Files) {
        // The text of a file that was laid out goes when its layout is done.
        FUZZ_CHECK(!TSourceMgt::FileHasSelection(*file) || !file->Loaded);
        for (const TSourceProc& proc : file->Procs) {
            FUZZ_CHECK(proc.StartPage >= 0 && proc.StartPage <= engine.PageNumber);
            // The pages that name it: pages of the listing, ascending, each once.
            int last = 0;
            for (const std::int32_t page : proc.CallerPages) {
                FUZZ_CHECK(page > last && page <= engine.PageNumber);
                last = page;
            }
            FUZZ_CHECK(proc.CallerPages.empty() ||
                       (engine.Settings.FunctionIndex && engine.Settings.IndexCallers));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartHeadless(argc, argv);
    return 0;
}

// Written while the layout goes on -- sheet by sheet, in two parts where an open block may
// still draw on a sheet -- the PDF must be a sound file showing what the finished store's PDF
// shows: as many pages and as many texts.
void CheckStreamedPdf(TSourceCodePrint& finished, const QString& iniPath,
                      const std::function<void(TSourceCodePrint&)>& build) {
    const QString wholePath = fuzz::ScratchFolder() + QStringLiteral("/layout/whole.pdf");
    const QString streamedPath = fuzz::ScratchFolder() + QStringLiteral("/layout/streamed.pdf");
    FUZZ_CHECK(WritePdf(*finished.PageStore, wholePath));

    TSourceCodePrint engine;
    engine.LoadSettings(iniPath);
    engine.SetPageSize(TFont(QStringLiteral("arial"), 10), TPen{}, TBrush{});
    {
        TPdfPageStream stream(*engine.PageStore, streamedPath, TPdfOptions{}, 3);
        engine.SheetsFinished = [&](int last) { stream.WriteThrough(last); };
        engine.SheetsLaidOut = [&](int last) { stream.WriteLaidOut(last); };
        build(engine);
        engine.SheetsFinished = nullptr;
        engine.SheetsLaidOut = nullptr;
        FUZZ_CHECK(stream.Finish());
    }
    const auto readBack = [](const QString& path) {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return pdfread::ReadPdfBack(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    };
    const pdfread::TPdfReadBack whole = readBack(wholePath);
    const pdfread::TPdfReadBack streamed = readBack(streamedPath);
    if (!streamed.Sound()) std::fprintf(stderr, "%s\n", streamed.ProblemText().c_str());
    FUZZ_CHECK(streamed.Sound());
    FUZZ_CHECK(streamed.Pages == whole.Pages);
    FUZZ_CHECK(streamed.TextShows == whole.TextShows);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const QString iniPath =
        fuzz::WriteScratchFile(QStringLiteral("layout/Vellix.INI"), SettingsText(in));
    const auto build = static_cast<TBuild>(in.ConsumeIntegralInRange(0, 2));
    // A file build of a form reads a designer block ahead.
    const bool form = in.ConsumeBool();
    const int files = in.ConsumeIntegralInRange(1, 3);
    const std::vector<std::uint8_t> marks = in.ConsumeBytes<std::uint8_t>(3);
    // Now and then the same build once more, into a PDF written while it lays out.
    const bool streamed = in.ConsumeIntegralInRange(0, 3) == 0;
    const std::vector<std::uint8_t> rest = in.ConsumeRemainingBytes<std::uint8_t>();
    const QByteArray source(reinterpret_cast<const char*>(rest.data()),
                            static_cast<qsizetype>(rest.size()));
    const QStringList lines = SplitLines(DecodeSourceText(source));

    TSourceCodePrint engine;
    engine.LoadSettings(iniPath);
    engine.SetPageSize(TFont(QStringLiteral("arial"), 10), TPen{}, TBrush{});
    switch (build) {
    case TBuild::Lines:
        engine.ProcName = QStringLiteral("Clipboard");
        engine.FileName = QStringLiteral("Clipboard");
        engine.BuildLines(nullptr, lines, TReports());
        CheckPages(engine, lines, true, 0);
        if (streamed) {
            CheckStreamedPdf(engine, iniPath, [&](TSourceCodePrint& again) {
                again.ProcName = again.FileName = QStringLiteral("Clipboard");
                again.BuildLines(nullptr, lines, TReports());
            });
        }
        break;
    case TBuild::File: {
        const QString name =
            form ? QStringLiteral("layout/Form.frm") : QStringLiteral("layout/Module.bas");
        engine.BuildFile(fuzz::WriteScratchFile(name, source), nullptr, TReports());
        // What prints: a form's control tree or nothing in place of its block, then the rest.
        const TDesignerPlan plan =
            form ? PlanDesigner(DesignerModeOf(engine.Settings.FormDesigner), lines.size(),
                                [&](qsizetype i) { return lines[i]; })
                 : TDesignerPlan();
        FUZZ_CHECK(plan.FirstLine >= 0 && plan.FirstLine <= lines.size());
        FUZZ_CHECK(engine.UnendedDesigners.size() == (plan.Unended ? 1 : 0));
        CheckPages(engine, plan.Tree + lines.mid(plan.FirstLine), true, 0);
        if (streamed) {
            CheckStreamedPdf(engine, iniPath, [&](TSourceCodePrint& again) {
                again.BuildFile(fuzz::WriteScratchFile(name, source), nullptr, TReports());
            });
        }
        break;
    }
    case TBuild::Project:
        if (marks.size() == 3) BuildProject(engine, lines, files, marks);
        break;
    }
    return 0;
}
