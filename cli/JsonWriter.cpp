/*
 * Appends JSON to one byte array as the calls come in, with a stack holding the layout and
 * emptiness of each open object or array. Keys, values and opening brackets first pass through
 * BeforeValue, which writes the comma and the line break they need, so callers give only the
 * content in order.
 */
#include "cli/JsonWriter.h"

#include <cmath>

namespace vellix {

QByteArray JsonQuote(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 2);
    out.append('"');
    static const char hex[] = "0123456789abcdef";
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            // Runs of non-ASCII text go through one conversion so surrogate pairs stay whole.
            qsizetype end = i + 1;
            while (end < n && text[end].unicode() >= 0x80)
                ++end;
            out.append(QStringView(text).sliced(i, end - i).toUtf8());
            // One short of the run's end, because the loop's own increment takes the last step.
            i = end - 1;
            continue;
        }
        switch (c) {
        case u'"':
            out.append("\\\"");
            break;
        case u'\\':
            out.append("\\\\");
            break;
        case u'\n':
            out.append("\\n");
            break;
        case u'\r':
            out.append("\\r");
            break;
        case u'\t':
            out.append("\\t");
            break;
        default:
            if (c < 0x20) {
                out.append("\\u00");
                out.append(hex[(c >> 4) & 0xF]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(static_cast<char>(c));
            }
        }
    }
    out.append('"');
    return out;
}

void JsonWriter::NewLine() {
    out_.append('\n');
    out_.append(QByteArray(static_cast<qsizetype>(levels_.size()) * 2, ' '));
}

// A value after a key stays on the key's line, since Key has already written the separator for the
// pair. At the top level there is nothing to separate.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.empty) out_.append(level.compact ? ", " : ",");
    if (!level.compact) NewLine();
    level.empty = false;
}

void JsonWriter::Open(char bracket, bool compact) {
    BeforeValue();
    out_.append(bracket);
    const bool parentCompact = !levels_.empty() && levels_.back().compact;
    // A child of a compact level is compact too, whatever was asked for; its line breaks would
    // split the parent's single line.
    levels_.push_back({compact || parentCompact, true});
}

void JsonWriter::Close(char bracket) {
    if (levels_.empty()) return;
    const Level level = levels_.back();
    levels_.pop_back();
    // An empty level closes right behind its opening bracket, as in [], without a line break. The
    // level is popped first, so the closing bracket gets the parent's indent.
    if (!level.compact && !level.empty) NewLine();
    out_.append(bracket);
    if (levels_.empty()) out_.append('\n');
}

void JsonWriter::BeginObject(bool compact) {
    Open('{', compact);
}
void JsonWriter::EndObject() {
    Close('}');
}
void JsonWriter::BeginArray(bool compact) {
    Open('[', compact);
}
void JsonWriter::EndArray() {
    Close(']');
}

JsonWriter& JsonWriter::Key(const char* name) {
    BeforeValue();
    out_.append(JsonQuote(QString::fromUtf8(name)));
    out_.append(": ");
    afterKey_ = true;
    return *this;
}

void JsonWriter::Value(const QString& text) {
    BeforeValue();
    out_.append(JsonQuote(text));
}

void JsonWriter::Value(long long number) {
    BeforeValue();
    out_.append(QByteArray::number(number));
}

void JsonWriter::Value(double number) {
    BeforeValue();
    // JSON has no infinity or NaN, so these become null. Fifteen significant digits keep 0.1 from
    // being written as 0.10000000000000001.
    if (std::isfinite(number))
        out_.append(QByteArray::number(number, 'g', 15));
    else
        out_.append("null");
}

void JsonWriter::Value(bool flag) {
    BeforeValue();
    out_.append(flag ? "true" : "false");
}

} // namespace vellix
