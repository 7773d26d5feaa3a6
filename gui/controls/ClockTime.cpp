/*
 * Copies the locale's long format character by character, leaving out unquoted zone fields, then
 * formats the time with the rest.
 */
#include "gui/controls/ClockTime.h"

namespace vellix {

QString TimeFormatWithoutZone(const QString& format) {
    QString result;
    bool quoted = false;
    bool dropBlank = false; // a zone field at the start eats the blank after it
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            // The quote is still copied below; a doubled one toggles twice, leaving the state
            // unchanged.
            quoted = !quoted;
        } else if (!quoted && c == u't') {
            while (i + 1 < format.size() && format[i + 1] == u't')
                ++i;
            // Only one neighbouring blank goes, so "h:mm:ss t AP" becomes "h:mm:ss AP" with its
            // parts still separated.
            if (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            else
                dropBlank = true;
            continue;
        }
        if (dropBlank && c.isSpace()) {
            dropBlank = false;
            continue;
        }
        dropBlank = false;
        result.append(c);
    }
    return result.trimmed();
}

QString LongTimeText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace vellix
