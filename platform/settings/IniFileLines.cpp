#include "platform/settings/IniFileLines.h"

#include "platform/text/TextFile.h"

namespace vellix {

namespace {

QString Fold(QStringView name) {
    return name.toString().toCaseFolded();
}

bool IsComment(QStringView trimmed) {
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// "[name]" with blanks allowed inside the brackets; a header without "]" runs to the end of
// the line.
std::optional<QStringView> SectionHeader(QStringView line) {
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'[')) return std::nullopt;
    QStringView name = trimmed.sliced(1);
    const qsizetype close = name.indexOf(u']');
    if (close >= 0) name = name.first(close);
    return name.trimmed();
}

// The key of a "key=value" line; nothing for headers, comments, blank and other lines.
std::optional<QStringView> KeyName(QStringView line) {
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed) || trimmed.startsWith(u'[')) return std::nullopt;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    const QStringView key = line.first(equals).trimmed();
    if (key.isEmpty()) return std::nullopt;
    return key;
}

// Where the value of a key line starts: after "=" and the blanks that follow it.
qsizetype ValueStart(QStringView line) {
    // In "Key =  5" this starts at 5 and stops at 7, so SetValue keeps "Key =  " as it stands. The
    // line must contain "=", which holds for the lines the index took as keys.
    qsizetype i = line.indexOf(u'=') + 1;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    return i;
}

// The value as the line stores it: line breaks would start new lines of the file, and blanks
// around it would not read back (a read trims them). The line keeps its own spacing after
// "=", so storing the value's blanks too would add to that spacing on every rewrite.
QString OneLine(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value.trimmed();
}

} // namespace

TIniLines::TIniLines(const QString& text) {
    const QStringList lines = SplitLines(text);
    lines_.assign(lines.begin(), lines.end());
    const qsizetype cr = text.indexOf(u'\r');
    const qsizetype lf = text.indexOf(u'\n');
    // The first line end found decides for the whole text; in a file with mixed ends, Text
    // rewrites the others to match.
    if (cr >= 0 && (lf < 0 || cr < lf))
        lineEnd_ = (lf == cr + 1) ? QStringLiteral("\r\n") : QStringLiteral("\r");
    finalLineEnd_ = text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r');
    Reindex();
}

QString TIniLines::Text() const {
    QString text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) text += lineEnd_;
        text += lines_[i];
    }
    if (finalLineEnd_ && !lines_.empty()) text += lineEnd_;
    return text;
}

void TIniLines::Reindex() {
    sections_.clear();
    Section* current = nullptr;
    bool firstOccurrence = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto line = static_cast<qsizetype>(i);
        if (const auto header = SectionHeader(lines_[i])) {
            const QString name = Fold(*header);
            firstOccurrence = !sections_.contains(name);
            // The pointer stays good until the next header, because sections_ gains entries only
            // here. A repeated header leads to the same entry, so keys that occur only under it
            // are still found.
            current = &sections_[name];
            if (firstOccurrence) current->insertAfter = line;
        } else if (const auto key = KeyName(lines_[i]); key && current) {
            const QString name = Fold(*key);
            if (!current->keys.contains(name)) current->keys.insert(name, line);
            // With the lines "[A]", "x=1", "" and "[B]", A ends up with 1 here, so a new key goes
            // in at 2, before the blank line.
            if (firstOccurrence) current->insertAfter = line;
        }
    }
}

std::optional<QString> TIniLines::Value(QStringView section, QStringView key) const {
    const auto s = sections_.constFind(Fold(section));
    if (s == sections_.cend()) return std::nullopt;
    const auto k = s->keys.constFind(Fold(key));
    if (k == s->keys.cend()) return std::nullopt;
    const QString& line = lines_[static_cast<std::size_t>(*k)];
    // An empty value, as in "x=", gives an empty string, which a caller can tell from an absent
    // key.
    return QStringView(line).sliced(ValueStart(line)).trimmed().toString();
}

bool TIniLines::HasSection(QStringView section) const {
    return sections_.contains(Fold(section));
}

bool TIniLines::SetValue(const QString& section, const QString& key, const QString& value) {
    // Blanks around a value never read back; stored with them, an update would keep the
    // line's old blanks after "=" and add the value's own, growing at every write.
    const QString stored = OneLine(value).trimmed();
    const auto s = sections_.constFind(Fold(section));
    if (s != sections_.cend()) {
        const auto k = s->keys.constFind(Fold(key));
        if (k != s->keys.cend()) {
            QString& line = lines_[static_cast<std::size_t>(*k)];
            const QString updated = line.left(ValueStart(line)) + stored;
            if (updated == line) return false;
            line = updated;
            return true;
        }
        lines_.insert(lines_.begin() + s->insertAfter + 1, key + u'=' + stored);
    } else {
        if (!lines_.empty() && !lines_.back().trimmed().isEmpty()) lines_.emplace_back();
        lines_.push_back(u'[' + section + u']');
        lines_.push_back(key + u'=' + stored);
    }
    Reindex();
    return true;
}

bool IsStorableSectionName(QStringView section) {
    // Reading trims the name and ends it at the first "]", so a name failing this test would not
    // be found again under the same spelling.
    return !section.contains(u'\r') && !section.contains(u'\n') && !section.contains(u']') &&
           section.trimmed() == section;
}

bool IsStorableKeyName(QStringView key) {
    const QStringView trimmed = key.trimmed();
    return !trimmed.isEmpty() && trimmed == key && !key.contains(u'\r') && !key.contains(u'\n') &&
           !key.contains(u'=') && !IsComment(key) && !key.startsWith(u'[');
}

} // namespace vellix
