#pragma once
// The mnemonic letter of a caption, for the tests that walk the windows' keyboard paths.

#include <optional>
#include <QChar>
#include <QString>

namespace vellix::test {

// The letter after a single "&", lower-cased; none without one.
inline std::optional<QChar> Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return std::nullopt;
}

} // namespace vellix::test
