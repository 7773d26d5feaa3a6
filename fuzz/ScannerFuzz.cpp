// The scanner and the declaration parser over any bytes read as a source file: the text is
// decoded and split as a file would be, the designer block found and the procedures listed.
// Procedures must come in line order, inside the file, and cover it from the first to its end.

#include "FuzzSupport.h"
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
