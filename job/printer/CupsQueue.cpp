#include "job/printer/CupsQueue.h"

#include <cups/cups.h>
#include <QFile>

namespace vellix {

bool IsRoutinesOwnOption(const QString& name) {
    static const QStringList kOwn = {
        QStringLiteral("page-ranges"), QStringLiteral("copies"), QStringLiteral("collate"),
        QStringLiteral("multiple-document-handling"), QStringLiteral("page-set")};
    return kOwn.contains(name, Qt::CaseInsensitive);
}

QStringList SpoolerOptions(const QStringList& namesAndValues) {
    QStringList kept;
    for (qsizetype i = 0; i + 1 < namesAndValues.size(); i += 2) {
        if (IsRoutinesOwnOption(namesAndValues[i])) continue;
        kept << namesAndValues[i] << namesAndValues[i + 1];
    }
    return kept;
}

QStringList ListingJobOptions(const QStringList& chosen, TPaper paper) {
    QStringList options = SpoolerOptions(chosen);
    options << QStringLiteral("media") << PaperName(paper);
    return options;
}

TJobResult CheckQueue(const QString& printer) {
    if (printer.isEmpty()) {
        if (cupsGetDefault()) return {};
        return TJobResult::Failure(TJobError::Printer,
                                   QStringLiteral("No printer is set up on this system"));
    }
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (dest) {
        cupsFreeDests(1, dest);
        return {};
    }
    return TJobResult::Failure(TJobError::Printer, QStringLiteral("No printer named ") + printer);
}

TJobResult SubmitToCups(const QString& printer, const QString& pdf, const QString& title,
                        const QStringList& options) {
    QByteArray queue = printer.toUtf8();
    if (queue.isEmpty()) {
        if (const char* standard = cupsGetDefault()) queue = standard;
    }
    const QString named = queue.isEmpty() ? QStringLiteral("the printer") : QString::fromUtf8(queue);
    if (queue.isEmpty())
        return TJobResult::Failure(TJobError::Printer,
                                   QStringLiteral("No printer is set up on this system"));
    cups_option_t* list = nullptr;
    int count = 0;
    const QStringList& kept = options;
    for (qsizetype i = 0; i + 1 < kept.size(); i += 2)
        count = cupsAddOption(kept[i].toUtf8().constData(), kept[i + 1].toUtf8().constData(), count,
                              &list);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(),
                                   QFile::encodeName(pdf).constData(), title.toUtf8().constData(),
                                   count, list);
    cupsFreeOptions(count, list);
    if (job > 0) return {};
    return TJobResult::Failure(TJobError::Printer,
                               QStringLiteral("Printing on %1 failed: %2")
                                   .arg(named, QString::fromUtf8(cupsLastErrorString())));
}

} // namespace vellix
