/*
 * Fills in header and footer templates by replacing one variable after another in a text that
 * remembers which characters came from a value. ExpandTemplate runs the replacements through
 * MarkedText, ShowsPageCount tells whether a template has to wait for the count, and ShortDateText
 * supplies the date.
 */
#include "layout/Template.h"

#include <QDate>
#include <QLocale>
#include <vector>

namespace vellix {

namespace {

constexpr qsizetype kKeptAfterVariable = 100;
constexpr qsizetype kTemplateLimit = 255;

// The text with a mark per character: true where it came from a replacement.
struct MarkedText {
    QString text;
    // Kept exactly as long as text; Find and Replace index both with the same positions.
    std::vector<bool> replaced;

    qsizetype Find(QChar letter) const {
        // Stops one short of the end, so a lone "%" there is never a variable.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == u'%' && text[i + 1].toLower() == letter && !replaced[i] &&
                !replaced[i + 1])
                return i;
        }
        return -1;
    }

    // `at` must come from Find, as two characters are dropped there. "%f p%p" with "a.bas" becomes
    // "a.bas p%p", marked five times true, then four times false.
    void Replace(qsizetype at, const QString& value) {
        const QString after = text.mid(at + 2, kKeptAfterVariable);
        std::vector<bool> marks(replaced.begin(), replaced.begin() + at);
        marks.insert(marks.end(), value.size(), true);
        marks.insert(marks.end(), replaced.begin() + at + 2,
                     replaced.begin() + at + 2 + after.size());
        text = text.left(at) + value + after;
        replaced = std::move(marks);
    }
};

} // namespace

QString ExpandTemplate(const QString& templ, const TTemplateValues& values) {
    MarkedText marked{templ, std::vector<bool>(templ.size(), false)};
    const struct {
        QChar letter;
        QString value;
    } variables[] = {
        {u'f', values.FileName},
        {u'd', values.Date},
        {u'p', QString::number(values.PageNumber)},
        {u's', values.ProcName},
    };
    // The order matters: text cut off behind an early replacement takes its variables with it.
    for (const auto& variable : variables) {
        const qsizetype at = marked.Find(variable.letter);
        if (at >= 0) marked.Replace(at, variable.value);
    }
    if (values.PageCount >= 0) {
        const qsizetype at = marked.Find(u'n');
        if (at >= 0) marked.Replace(at, QString::number(values.PageCount));
    }
    return marked.text.left(kTemplateLimit);
}

bool ShowsPageCount(const QString& templ) {
    return templ.contains(QStringLiteral("%n"), Qt::CaseInsensitive);
}

QString ShortDateText() {
    const QLocale locale = QLocale::system();
    const QDate today = QDate::currentDate();
    if (locale.language() == QLocale::C) return today.toString(QStringLiteral("M/d/yy"));
    return locale.toString(today, QLocale::ShortFormat);
}

} // namespace vellix
