#pragma once
// Header and footer templates: "%f" file name, "%d" date, "%p" page number, "%s" current
// procedure, "%n" the number of pages of the listing, matched without regard to case, each
// replaced once.

#include <QString>

namespace vellix {

struct TTemplateValues {
    QString FileName;
    QString ProcName;
    long long PageNumber = 0;
    // The date as the system writes it short; see ShortDateText.
    QString Date;
    // The listing's number of pages; negative while it is not known, "%n" then stays as
    // written.
    long long PageCount = -1;
};

// True when the template shows the page count.
bool ShowsPageCount(const QString& templ);

// Replaces the first occurrence of each variable, in the order %f, %d, %p, %s, %n; at most 100
// characters follow each replacement; the result is cut to 255 characters. Variables are
// only looked for in the template's own text, never inside a replacement, so a file named
// "100%pure.bas" keeps its name.
QString ExpandTemplate(const QString& templ, const TTemplateValues& values);

// Today in the system's short date format ("M/d/yy" when the system sets none).
QString ShortDateText();

} // namespace vellix
