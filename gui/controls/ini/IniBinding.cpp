/*
 * Gives each bound control the next number of one counter and keeps its names within the length
 * limit.
 */
#include "gui/controls/ini/IniBinding.h"

namespace vellix {

namespace {
std::uint64_t nextCreationNumber = 0;
} // namespace

QString CutText(const QString& text, qsizetype length) {
    if (text.size() <= length) return text;
    qsizetype n = length;
    // If unit 255 is the first half of a surrogate pair, 254 units are kept.
    if (n > 0 && text[n - 1].isHighSurrogate()) --n;
    return text.left(n);
}

TINIBinding::TINIBinding() : creationNumber_(nextCreationNumber++) {}

void TINIBinding::SetINISection(const QString& section) {
    section_ = CutText(section, kMaxNameLength);
}

void TINIBinding::SetINIKeyword(const QString& keyword) {
    keyword_ = CutText(keyword, kMaxNameLength);
}

} // namespace vellix
