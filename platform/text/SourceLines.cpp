/*
 * Lines are stored in blocks of 4096, each with a byte pool, a UTF-16 pool and a table of places
 * saying where a line's text lies. A single-line append gets its block from WritableBlock, adds
 * the text and its place, then raises count_, which decides when the next block starts. Copying,
 * listing and comparing read through At, so they take released lines as empty.
 */
#include "platform/text/SourceLines.h"

#include "platform/text/TextDecoding.h"

namespace vellix {

TSourceLines::TSourceLines(std::initializer_list<QString> lines) {
    for (const QString& line : lines)
        Append(line);
}

TSourceLines::TSourceLines(const QStringList& lines) {
    for (const QString& line : lines)
        Append(line);
}

TSourceLines::TBlock& TSourceLines::WritableBlock() {
    // Each call must be followed by one place and ++count_: a second call at the same multiple of
    // 4096 would push another block and shift the numbering At relies on. The last block may be
    // null here, since ReleaseBefore can drop it once it is full.
    if (count_ % kBlockLines == 0) {
        // The finished block gives back the room its texts grew into.
        if (!blocks_.empty() && blocks_.back()) {
            blocks_.back()->Narrow.squeeze();
            blocks_.back()->Wide.squeeze();
        }
        blocks_.push_back(std::make_unique<TBlock>());
        blocks_.back()->Places.reserve(kBlockLines);
    }
    return *blocks_.back();
}

void TSourceLines::Append(QStringView line) {
    TBlock& block = WritableBlock();
    TPlace place;
    place.Length = static_cast<std::uint32_t>(line.size());
    if (IsLatin1(line)) {
        place.Offset = static_cast<std::uint32_t>(block.Narrow.size());
        // Qualified because the member of the same name hides the free function.
        vellix::AppendLatin1(block.Narrow, line);
    } else {
        place.Wide = 1;
        place.Offset = static_cast<std::uint32_t>(block.Wide.size());
        block.Wide.append(line);
    }
    block.Places.push_back(place);
    ++count_;
}

void TSourceLines::AppendLatin1(QByteArrayView line) {
    TBlock& block = WritableBlock();
    TPlace place;
    place.Length = static_cast<std::uint32_t>(line.size());
    place.Offset = static_cast<std::uint32_t>(block.Narrow.size());
    block.Narrow.append(line.data(), line.size());
    block.Places.push_back(place);
    ++count_;
}

void TSourceLines::Append(const TSourceLines& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        Append(lines.At(i));
}

QString TSourceLines::At(qsizetype i) const {
    if (i < 0 || i >= count_) return {};
    const auto& block = blocks_[static_cast<std::size_t>(i / kBlockLines)];
    if (!block) return {};
    const TPlace place = block->Places[static_cast<std::size_t>(i % kBlockLines)];
    if (place.Wide) return block->Wide.mid(place.Offset, place.Length);
    return QString::fromLatin1(block->Narrow.constData() + place.Offset, place.Length);
}

void TSourceLines::ReleaseBefore(qsizetype i) {
    // Called for every line of a long file: the blocks let go of already are not walked
    // again, so a whole file costs one pass.
    const qsizetype whole = std::min(i, count_) / kBlockLines;
    for (; released_ < whole; ++released_)
        blocks_[static_cast<std::size_t>(released_)].reset();
}

QStringList TSourceLines::ToList() const {
    QStringList list;
    list.reserve(count_);
    for (qsizetype i = 0; i < count_; ++i)
        list.append(At(i));
    return list;
}

bool operator==(const TSourceLines& a, const TSourceLines& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.At(i) != b.At(i)) return false;
    return true;
}

bool operator==(const TSourceLines& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.At(i) != b[i]) return false;
    return true;
}

} // namespace vellix
