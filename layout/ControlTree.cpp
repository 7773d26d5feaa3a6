#include "layout/ControlTree.h"

#include <algorithm>

namespace vellix {

namespace {

// As the designer block itself indents them.
constexpr int kIndentPerLevel = 3;
// Deeper than any real form nests; a row never takes more room than its object's line did,
// so however a file nests its objects the tree stays as long as the block.
constexpr int kDeepestIndent = 16;
const QString kTimes = QStringLiteral(" \u00d7 ");

QString Or0(const QString& number) {
    return number.isEmpty() ? QStringLiteral("0") : number;
}

// Left, Top, Width × Height, each part only when the object sets one of its values.
QString Placement(const TDesignerObject& object) {
    QStringList parts;
    if (!object.Left.isEmpty() || !object.Top.isEmpty())
        parts << Or0(object.Left) + QStringLiteral(", ") + Or0(object.Top);
    if (!object.Width.isEmpty() || !object.Height.isEmpty())
        parts << Or0(object.Width) + kTimes + Or0(object.Height);
    if (!object.X1.isEmpty() || !object.Y1.isEmpty() || !object.X2.isEmpty() ||
        !object.Y2.isEmpty())
        parts << Or0(object.X1) + QStringLiteral(", ") + Or0(object.Y1) + QStringLiteral(" to ") +
                     Or0(object.X2) + QStringLiteral(", ") + Or0(object.Y2);
    return parts.join(QStringLiteral(", "));
}

QString ClientSize(const TDesignerObject& form) {
    if (form.ClientWidth.isEmpty() && form.ClientHeight.isEmpty()) return Placement(form);
    return Or0(form.ClientWidth) + kTimes + Or0(form.ClientHeight);
}

QString Row(const TDesignerObject& object) {
    QString row =
        QString(std::min(object.Depth, kDeepestIndent) * kIndentPerLevel, u' ') + object.Type;
    if (!object.Name.isEmpty()) row += u' ' + object.Name;
    const QString& label = object.Caption.isEmpty() ? object.Text : object.Caption;
    QStringList parts;
    if (!label.isEmpty()) parts << label;
    if (!object.Shortcut.isEmpty()) parts << ShortcutText(object.Shortcut);
    parts << (object.Depth == 0 ? ClientSize(object) : Placement(object));
    if (!object.Index.isEmpty()) parts << QStringLiteral("index ") + object.Index;
    parts.removeAll(QString());
    if (!parts.isEmpty()) row += u' ' + parts.join(u' ');
    return row;
}

QString KeyName(const QString& key) {
    static const struct {
        const char* Written;
        const char* Shown;
    } kKeys[] = {{"DEL", "Del"},   {"DELETE", "Del"},     {"INSERT", "Ins"}, {"INS", "Ins"},
                 {"BKSP", "Bksp"}, {"BACKSPACE", "Bksp"}, {"BS", "Bksp"}};
    for (const auto& k : kKeys)
        if (key.compare(QLatin1String(k.Written), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(k.Shown);
    return key;
}

} // namespace

QString ShortcutText(const QString& written) {
    QString shown;
    qsizetype i = 0;
    // Modifiers first; a sign alone ("^" with nothing after it) is a key of its own.
    for (; i + 1 < written.size(); ++i) {
        const QChar c = written[i];
        if (c == u'^')
            shown += QStringLiteral("Ctrl+");
        else if (c == u'+')
            shown += QStringLiteral("Shift+");
        else if (c == u'%')
            shown += QStringLiteral("Alt+");
        else
            break;
    }
    QString key = written.mid(i);
    if (key.size() > 2 && key.startsWith(u'{') && key.endsWith(u'}'))
        key = KeyName(key.mid(1, key.size() - 2));
    return shown + key;
}

QStringList ControlTreeRows(const TDesignerContents& contents) {
    QStringList rows;
    if (!contents.Uses.isEmpty())
        rows << QStringLiteral("Uses: ") + contents.Uses.join(QStringLiteral(", "));
    for (const TDesignerObject& object : contents.Objects)
        rows << Row(object);
    return rows;
}

} // namespace vellix
