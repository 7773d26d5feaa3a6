#include "platform/drawing/TextMeasure.h"

#include "platform/Rounding.h"

#include <map>
#include <memory>
#include <tuple>

namespace vellix {

QFont DrawingFont(const TFont& font) {
    QFont qfont = font.ToQFont();
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(false);
    qfont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return qfont;
}

namespace {
using Key = std::tuple<QString, int, bool, bool, bool, bool>;

Key KeyOf(const TFont& font) {
    return {font.Name.toLower(), font.Height(),        font.Style.Bold,
            font.Style.Italic,   font.Style.Underline, font.Style.StrikeOut};
}

bool SameMeasure(const TFont& a, const TFont& b) {
    return a.Height() == b.Height() && a.Style == b.Style && a.Name == b.Name;
}
} // namespace

namespace {
// The measures one thread has made: Qt's font engines keep caches of their own that are
// not to be shared between threads, so a thread that writes a PDF while another lays out
// measures with fonts of its own, and lets them go when it ends (before Qt's own font cache
// of the thread goes).
struct TThreadMeasures {
    std::map<Key, std::unique_ptr<TTextMetrics>> Cache;
    const TTextMetrics* Last = nullptr;
    TFont LastFont;
};

TThreadMeasures& ThreadMeasures() {
    thread_local TThreadMeasures mine;
    return mine;
}
} // namespace

const TTextMetrics& TTextMetrics::For(const TFont& font) {
    // A listing uses a handful of fonts; the last one asked for is nearly always asked again.
    TThreadMeasures& m = ThreadMeasures();
    if (m.Last && SameMeasure(font, m.LastFont)) return *m.Last;
    auto& slot = m.Cache[KeyOf(font)];
    if (!slot) slot = std::make_unique<TTextMetrics>(font);
    m.Last = slot.get();
    m.LastFont = font;
    return *slot;
}

TTextMetrics::TTextMetrics(const TFont& font) : metrics_(DrawingFont(font)) {
    ascent_ = metrics_.ascent();
    cellHeight_ = static_cast<int>(Round(ascent_ + metrics_.descent()));
    latinAdvances_.fill(-1);
    latin_ = latinAdvances_.data();
}

double TTextMetrics::Measure(char16_t c) const {
    // Drawn in a line, control characters take no room (a lone one measures as the
    // missing-glyph box); a NUL in a source line must not push the rest of it right.
    if (QChar(c).category() == QChar::Other_Control) return 0;
    return metrics_.horizontalAdvance(QChar(c));
}

double TTextMetrics::Advance(char16_t c) const {
    if (c < latinAdvances_.size()) {
        double& slot = latinAdvances_[c];
        if (slot < 0) slot = Measure(c);
        return slot;
    }
    auto it = other_.find(c);
    if (it == other_.end()) it = other_.insert(c, Measure(c));
    return *it;
}

} // namespace vellix
