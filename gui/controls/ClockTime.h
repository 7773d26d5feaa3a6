#pragma once
// The time text of the status panel: the locale's long time format (hours, minutes and
// seconds, with the day period where the locale uses one), without the time zone that Qt's
// long format adds; a status cell has no room for it and the old long time format never
// carried one.

#include <QLocale>
#include <QString>
#include <QTime>

namespace vellix {

// A Qt time format with its time-zone fields ("t" runs outside quoted text) and the blank
// beside each removed.
QString TimeFormatWithoutZone(const QString& format);

QString LongTimeText(const QTime& time, const QLocale& locale = QLocale::system());

} // namespace vellix
