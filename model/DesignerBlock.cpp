/*
 * Finds where the designer block of a Visual Basic form ends and reads it into a flat list of
 * objects and used components. FindDesignerBlock balances begin and end lines by a loose text
 * match; ReadDesignerBlock takes a line count as its end and parses by whole words, keeping a
 * stack of open objects. Both fetch lines through a callback and keep nothing between calls.
 */
#include "model/DesignerBlock.h"

#include "platform/text/Pos.h"

namespace vellix {

namespace {

int FirstNonSpacePosition(const QString& line) {
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] != u' ') return static_cast<int>(i) + 1;
    return static_cast<int>(line.size()) + 1;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView TrimBlanks(QStringView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

// The line starts with the word, in any letter case, and nothing of a longer word follows.
bool StartsWithWord(QStringView line, QStringView word) {
    if (!line.startsWith(word, Qt::CaseInsensitive)) return false;
    return line.size() == word.size() || IsBlank(line[word.size()]) || line[word.size()] == u'\'';
}

// The string literal at the start of `text`, quotes and doubled quotes as written; empty when
// the text does not start with one. A literal the line does not close runs to its end.
QStringView LeadingLiteral(QStringView text) {
    if (text.isEmpty() || text[0] != u'"') return {};
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != u'"') continue;
        // A doubled quote stands for a quote inside the literal, so both are stepped over: "a""b"
        // followed by other text yields its first six characters.
        if (i + 1 < text.size() && text[i + 1] == u'"') {
            ++i;
            continue;
        }
        return text.left(i + 1);
    }
    return text;
}

// Strips the outer quotes only; doubled quotes inside stay doubled. A literal without a final
// quote loses just its opening one.
QStringView Unquoted(QStringView literal) {
    if (literal.size() >= 2 && literal.back() == u'"') return literal.mid(1, literal.size() - 2);
    return literal.mid(1);
}

// The first word of a value: up to a blank or the comment VB writes behind some values.
QStringView FirstWord(QStringView value) {
    qsizetype end = 0;
    while (end < value.size() && !IsBlank(value[end]) && value[end] != u'\'')
        ++end;
    return value.left(end);
}

// `"{F9043C88-...}#1.2#0"; "COMDLG32.OCX"` names COMDLG32.OCX; a control of a project of the
// same group is written `"*\AControls.vbp"`.
QString UsedComponent(QStringView value) {
    const QStringView first = LeadingLiteral(value);
    const QStringView rest = TrimBlanks(value.mid(first.size()));
    if (rest.startsWith(u';')) {
        const QStringView second = LeadingLiteral(TrimBlanks(rest.mid(1)));
        if (!second.isEmpty()) return Unquoted(second).toString();
    }
    QStringView name = first.isEmpty() ? FirstWord(value) : Unquoted(first);
    if (name.startsWith(u"*\\A", Qt::CaseInsensitive)) name = name.mid(3);
    return name.toString();
}

void SetProperty(TDesignerObject& object, QStringView key, QStringView value) {
    const auto is = [&](const char* name) {
        return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("Caption") || is("Text")) {
        const QStringView literal = LeadingLiteral(value);
        // Kept with its quotes; a value that is no literal leaves the field as it was.
        if (!literal.isEmpty()) (is("Caption") ? object.Caption : object.Text) = literal.toString();
        return;
    }
    struct Slot {
        const char* Key;
        QString TDesignerObject::*Field;
    };
    // One-word properties, each row pairing a key with the field it fills. A key found in no row
    // is dropped, and a repeated key overwrites the earlier value.
    static constexpr Slot kWords[] = {
        {"Left", &TDesignerObject::Left},
        {"Top", &TDesignerObject::Top},
        {"Width", &TDesignerObject::Width},
        {"Height", &TDesignerObject::Height},
        {"ClientWidth", &TDesignerObject::ClientWidth},
        {"ClientHeight", &TDesignerObject::ClientHeight},
        {"X1", &TDesignerObject::X1},
        {"Y1", &TDesignerObject::Y1},
        {"X2", &TDesignerObject::X2},
        {"Y2", &TDesignerObject::Y2},
        {"Shortcut", &TDesignerObject::Shortcut},
        {"Index", &TDesignerObject::Index},
    };
    for (const Slot& slot : kWords) {
        if (!is(slot.Key)) continue;
        object.*slot.Field = FirstWord(value).toString();
        return;
    }
}

} // namespace

TDesignerEnd FindDesignerBlock(qsizetype count, const TLineAt& lineAt) {
    std::int64_t opened = 0;
    std::int64_t closed = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString line = lineAt(i);
        const int p = FirstNonSpacePosition(line);
        // p is 1-based, so this window holds the first non-space character and seven more, the one
        // for END four more. With three spaces before EndProperty, p is 4 and the first eight
        // characters contain END. Testing BEGIN first lets a line count only once; property blocks
        // count too and balance themselves.
        if (Contains(line.left(p + 7).toUpper(), u"BEGIN"))
            ++opened;
        else if (Contains(line.left(p + 4).toUpper(), u"END"))
            ++closed;
        // Lines before the first begin leave both counts at zero, which must not pass for a closed
        // block. Adding 1 turns the index into a count that includes the closing line; the last
        // flag tells whether that line is a bare End.
        if (closed == opened && closed != 0)
            return {static_cast<std::int32_t>(i + 1), true, true,
                    TrimBlanks(line).compare(u"End", Qt::CaseInsensitive) == 0};
    }
    // Never balanced: the end is the whole text, and the last flag given tells whether a begin was
    // seen at all.
    return {static_cast<std::int32_t>(count), false, opened > 0};
}

std::int32_t FindDesignerEnd(const QStringList& lines) {
    return FindDesignerBlock(lines.size(), [&](qsizetype i) { return lines[i]; }).End;
}

TDesignerContents ReadDesignerBlock(qsizetype end, const TLineAt& lineAt) {
    TDesignerContents contents;
    // The objects still open, innermost last, by their place in Objects.
    std::vector<std::size_t> open;
    // Property blocks still open; what they hold belongs to no object.
    std::int64_t propertyBlocks = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const QString whole = lineAt(i);
        const QStringView line = TrimBlanks(whole);
        if (StartsWithWord(line, u"BeginProperty")) {
            ++propertyBlocks;
            continue;
        }
        if (StartsWithWord(line, u"EndProperty")) {
            if (propertyBlocks > 0) --propertyBlocks;
            continue;
        }
        // Without this, a key inside a property block would overwrite the same key of the object
        // around it.
        if (propertyBlocks > 0) continue;
        if (StartsWithWord(line, u"Begin")) {
            const QStringList words =
                line.toString().replace(u'\t', u' ').split(u' ', Qt::SkipEmptyParts);
            TDesignerObject object;
            object.Type = words.value(1);
            object.Name = words.value(2);
            // Taken before the push, so it counts the enclosing objects: a form gets 0, a frame on
            // it 1, a button in the frame 2. The stack holds indexes because Objects may
            // reallocate as it grows.
            object.Depth = static_cast<int>(open.size());
            open.push_back(contents.Objects.size());
            contents.Objects.push_back(std::move(object));
            continue;
        }
        if (StartsWithWord(line, u"End")) {
            if (!open.empty()) open.pop_back();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without an equals sign or with nothing before it. The split is at the first
        // one, so later ones stay in the value.
        if (equals < 1) continue;
        const QStringView key = TrimBlanks(line.left(equals));
        const QStringView value = TrimBlanks(line.mid(equals + 1));
        if (open.empty()) {
            if (key.compare(u"Object", Qt::CaseInsensitive) == 0) {
                const QString used = UsedComponent(value);
                if (!used.isEmpty()) contents.Uses.append(used);
            }
            continue;
        }
        SetProperty(contents.Objects[open.back()], key, value);
    }
    return contents;
}

} // namespace vellix
