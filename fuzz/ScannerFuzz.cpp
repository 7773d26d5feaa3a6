// The scanner and the declaration parser over any bytes read as a source file: the text is
// decoded and split as a file would be, the designer block found, read and made into a control
// tree, and the procedures listed.
// Procedures must come in line order, inside the file, and cover it from the first to its end.

#include "FuzzSupport.h"
#include "layout/ControlTree.h"
#include "model/DeclParser.h"
#include "model/Scanner.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"

using namespace vellix;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartHeadless(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::BytesOf(data, size);
    const QString text = DecodeSourceText(bytes);
    const QStringList lines = SplitLines(text);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));

    const std::int32_t count = static_cast<std::int32_t>(lines.size());
    const std::int32_t designerEnd = FindDesignerEnd(lines);
    FUZZ_CHECK(designerEnd >= 0 && designerEnd <= count);
    const auto lineAt = [&](qsizetype i) { return lines[i]; };
    const TDesignerEnd end = FindDesignerBlock(count, lineAt);
    FUZZ_CHECK(end.End == designerEnd);
    FUZZ_CHECK(!end.Balanced || (end.Opened && end.End > 0));

    // The block read as objects and printed as a control tree: an object per opening line at
    // most, and rows no more than a few times as long as the block, however it nests.
    const TDesignerContents contents = ReadDesignerBlock(end.End, lineAt);
    FUZZ_CHECK(contents.Objects.size() <= static_cast<std::size_t>(end.End));
    std::int64_t blockCharacters = 0;
    for (std::int32_t i = 0; i < end.End; ++i)
        blockCharacters += lines[i].size();
    const QStringList rows = ControlTreeRows(contents);
    FUZZ_CHECK(rows.size() <= static_cast<qsizetype>(contents.Objects.size()) + 1);
    std::int64_t rowCharacters = 0;
    for (const QString& row : rows)
        rowCharacters += row.size();
    FUZZ_CHECK(rowCharacters <= 6 * blockCharacters + 128 * (rows.size() + 1));

    for (const std::int32_t first : {0, designerEnd}) {
        const std::vector<TSourceProc> procs = ScanLines(lines, first);
        std::int64_t covered = 0;
        for (std::size_t i = 0; i < procs.size(); ++i) {
            const TSourceProc& proc = procs[i];
            FUZZ_CHECK(proc.StartLine >= first && proc.StartLine < count);
            FUZZ_CHECK(proc.LineCount >= 0);
            if (i > 0)
                FUZZ_CHECK(proc.StartLine == procs[i - 1].StartLine + procs[i - 1].LineCount);
            covered += proc.LineCount;
        }
        if (!procs.empty()) FUZZ_CHECK(procs.front().StartLine + covered == count);
    }

    // The parser on its own, on every line as the scanner prepares it.
    for (const QString& line : lines) {
        const QString prepared = PrepareLine(line);
        FUZZ_CHECK(prepared.size() <= 253);
        const bool isPrivate = IsPrivateDecl(prepared);
        const bool isStatic = IsStaticDecl(prepared);
        for (const bool isSub : {false, true}) {
            const QString name = ExtractProcName(prepared, isSub, isPrivate, isStatic);
            FUZZ_CHECK(name.size() <= prepared.size());
            FUZZ_CHECK(SuffixType(name).size() + 1 >= name.size());
        }
    }
    return 0;
}
