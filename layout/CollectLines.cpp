/*
 * Gathers the lines to print from a source file, either procedure by procedure or as a whole. Each
 * line taken puts its 1-based number in a parallel list, and both lists shrink together when
 * trailing blanks go.
 */
#include "layout/CollectLines.h"

#include <algorithm>
#include <utility>

namespace vellix {

namespace {
// An empty line counts as blank too; one holding a tab does not.
bool OnlyBlanks(const QString& line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' '; });
}
} // namespace

QStringList CollectLines(const TSourceFile& file, std::vector<std::int32_t>* numbers,
                         std::int32_t from) {
    QStringList lines;
    std::vector<std::int32_t> collected;
    if (numbers) numbers->clear();
    if (!file.Lines) return lines;
    const QStringList& source = *file.Lines;
    const auto count = static_cast<std::int64_t>(source.size());
    if (!file.Procs.empty()) {
        for (const TSourceProc& proc : file.Procs) {
            if (!proc.Selected) continue;
            const std::int64_t from = std::clamp<std::int64_t>(proc.StartLine, 0, count);
            // Start and length are held inside the file: with 10 lines, start 8 and length 5 give
            // 8 to 10, and a negative length gives nothing.
            const std::int64_t to = std::clamp<std::int64_t>(from + proc.LineCount, from, count);
            for (std::int64_t i = from; i < to; ++i) {
                lines.append(source[i]);
                collected.push_back(static_cast<std::int32_t>(i + 1));
            }
        }
    } else if (file.WholeFile) {
        const std::int64_t first = std::clamp<std::int64_t>(from, 0, count);
        lines = first == 0 ? source : source.mid(static_cast<qsizetype>(first));
        for (std::int64_t i = first; i < count; ++i)
            collected.push_back(static_cast<std::int32_t>(i + 1));
    }
    while (lines.size() > 1 && OnlyBlanks(lines.back())) {
        lines.removeLast();
        collected.pop_back();
    }
    if (numbers) *numbers = std::move(collected);
    return lines;
}

} // namespace vellix
