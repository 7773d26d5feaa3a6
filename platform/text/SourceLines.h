#pragma once
// The lines of a source file or a text, held compactly: a line whose characters are all
// Latin-1 (nearly every line of VB code) takes one byte a character, any other line two,
// and each line eight bytes more for its place. A 700 000-line module is held in a third of
// the room a list of strings takes. Lines are read by number and made into a string then.
// A build that reads the lines once, in order, can let go of those behind it, block by
// block, so the room they took serves the pages being recorded.

#include <cstdint>
#include <memory>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace vellix {

class TSourceLines {
public:
    TSourceLines() = default;
    TSourceLines(std::initializer_list<QString> lines);
    explicit TSourceLines(const QStringList& lines);

    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    // Line `i`; empty for a line that was released or is out of range.
    QString At(qsizetype i) const;
    QString operator[](qsizetype i) const { return At(i); }

    void Append(QStringView line);
    // A line given as Latin-1 bytes (each byte the character of that code).
    void AppendLatin1(QByteArrayView line);
    void Append(const TSourceLines& lines);
    // Lets go of every whole block of lines before `i`; reading them afterwards gives empty
    // lines. Nothing is moved: the lines from `i` on keep their numbers.
    void ReleaseBefore(qsizetype i);

    QStringList ToList() const;
    friend bool operator==(const TSourceLines& a, const TSourceLines& b);
    friend bool operator==(const TSourceLines& a, const QStringList& b);

private:
    struct TPlace {
        std::uint32_t Offset = 0;
        std::uint32_t Length : 31 = 0;
        std::uint32_t Wide : 1 = 0;
    };
    struct TBlock {
        QByteArray Narrow;
        QString Wide;
        std::vector<TPlace> Places;
    };
    static constexpr qsizetype kBlockLines = 4096;

    TBlock& WritableBlock();

    std::vector<std::unique_ptr<TBlock>> blocks_;
    // The blocks before this one have been let go of.
    qsizetype released_ = 0;
    qsizetype count_ = 0;
};

} // namespace vellix
