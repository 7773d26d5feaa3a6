#pragma once
// The width of one row of a listing, in page units, when its characters are drawn in more
// than one font: the code in the row's own font, and the parts with fonts of their own (the
// reserved words, string literals, the comment; layout/RowParts.h) each in theirs. Widths
// are the sums of the characters' advances, each in its own font, rounded once, as
// TAdvanceMeasure measures text of one font. With one font every answer is
// TAdvanceMeasure's own, to the unit. The measures and parts are borrowed and must outlive
// the row measure.

#include "layout/RowParts.h"
#include "platform/drawing/AdvanceMeasure.h"

#include <array>
#include <cstdint>
#include <limits>
#include <QStringView>
#include <span>

namespace vellix {

class TRowMeasure {
public:
    using TMeasures = std::array<const TAdvanceMeasure*, kRowParts>;

    // The whole row in one font; implicit, so a plain measure serves wherever a row's is
    // asked for.
    TRowMeasure(const TAdvanceMeasure& measure) : measures_{&measure} {}
    // Characters before `split` in `first`, from `split` on in `second`.
    TRowMeasure(const TAdvanceMeasure& first, const TAdvanceMeasure& second, qsizetype split)
        : measures_{&first, &second}, split_(split) {}
    // A row of a wrapped source line: its first `front` characters (the indent and indicator
    // a continuation row carries) are code; row character front + k is the source line's
    // character consumed + k, of the part `parts` gives it. A part without a measure (null) is
    // measured, and drawn, as code.
    TRowMeasure(const TMeasures& measures, std::span<const std::uint8_t> parts, qsizetype consumed,
                qsizetype front)
        : measures_(measures), parts_(parts), consumed_(consumed), front_(front), mapped_(true) {
        for (std::size_t part = 0; part < measures_.size(); ++part) {
            own_[part] = measures_[part] != nullptr;
            if (!own_[part]) measures_[part] = measures_[kCodePart];
        }
    }

    int TextWidth(QStringView text) const;
    // The largest n (0..length) whose prefix of n characters is narrower than maxWidth; -1
    // when even the empty prefix is not. Stops at the first prefix that is too wide.
    int FittingPrefix(QStringView text, int maxWidth) const;
    // True when the whole text is narrower than maxWidth.
    bool Fits(QStringView text, int maxWidth) const;

    // True when the whole row is in one font.
    bool OneFont() const {
        return !mapped_ && split_ == std::numeric_limits<qsizetype>::max();
    }
    // The part row character `at` is drawn as: kCodePart for every character whose part
    // has no font of its own. Without parts, 1 from the split on.
    int PartAt(qsizetype at) const {
        if (!mapped_) return at < split_ ? 0 : 1;
        if (at < front_) return kCodePart;
        const qsizetype i = consumed_ + at - front_;
        if (i < 0 || i >= static_cast<qsizetype>(parts_.size())) return kCodePart;
        const std::uint8_t part = parts_[static_cast<std::size_t>(i)];
        return part < kRowParts && own_[part] ? static_cast<int>(part) : int{kCodePart};
    }
    // The advance of row character `at`, c, in the font of its part.
    double Advance(qsizetype at, char16_t c) const {
        return measures_[static_cast<std::size_t>(PartAt(at))]->AdvanceOf(c);
    }

private:
    TMeasures measures_{};
    // The parts that have a font of their own.
    std::array<bool, kRowParts> own_{};
    std::span<const std::uint8_t> parts_;
    qsizetype consumed_ = 0;
    qsizetype front_ = 0;
    qsizetype split_ = std::numeric_limits<qsizetype>::max();
    bool mapped_ = false;
};

} // namespace vellix
