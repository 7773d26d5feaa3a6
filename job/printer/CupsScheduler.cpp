// The exchanges with the CUPS scheduler through libcups: the code of the module vellix-cups.so,
// which the desktop program links in as well (see CupsModule.h).

#include "job/printer/CupsModule.h"

#include <cups/cups.h>
#include <memory>
#include <QFile>

namespace vellix {

namespace {

const QString kNoPrinter = QStringLiteral("No printer is set up on this system");

struct THttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using THttp = std::unique_ptr<http_t, THttpClose>;

// A connection to the scheduler that gives up instead of waiting: libcups's own default
// connection would wait up to a minute for a server that does not answer.
THttp Connect(QString& why) {
    const char* server = cupsServer();
    THttp http(httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                            kCupsConnectMsec, nullptr));
    // libcups keeps no useful reason here ("Host is down" for a socket nobody listens on).
    if (!http) {
        why = QStringLiteral("the print server (%1) does not answer").arg(QString::fromLocal8Bit(server));
        return {};
    }
    // No callback: a wait that runs out ends the request with a time-out.
    httpSetTimeout(http.get(), kCupsAnswerMsec / 1000.0, nullptr, nullptr);
    return http;
}

QString AttributeText(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    if (!attribute) return {};
    QStringList values;
    for (int i = 0; i < ippGetCount(attribute); ++i)
        if (const char* value = ippGetString(attribute, i, nullptr)) values << QString::fromUtf8(value);
    values.removeAll(QStringLiteral("none"));
    values.removeAll(QString());
    return values.join(QStringLiteral(", "));
}

// Why the queue cannot take a job now; empty when it can. `queue` is filled with the name
// of the default queue when `printer` is empty.
QString QueueRefusal(http_t* http, const QString& printer, QByteArray& queue) {
    queue = printer.toUtf8();
    if (queue.isEmpty()) {
        const char* standard = cupsGetDefault2(http);
        if (!standard) return kNoPrinter;
        queue = standard;
    }
    const QString named = QString::fromUtf8(queue);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"printer-state", "printer-state-message",
                                          "printer-state-reasons", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kWanted)), nullptr, kWanted);
    ipp_t* response = cupsDoRequest(http, request, "/");
    const ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
        ippDelete(response);
        return QStringLiteral("No printer named ") + named;
    }
    if (!response || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        ippDelete(response);
        return QStringLiteral("Printing on %1 failed: %2")
            .arg(named, QString::fromUtf8(cupsLastErrorString()));
    }
    QString reason = AttributeText(response, "printer-state-message");
    if (reason.isEmpty()) reason = AttributeText(response, "printer-state-reasons");
    const QString because = reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* accepting =
        ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    QString refusal;
    if (state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED)
        refusal = QStringLiteral("Printing on %1 failed: the printer is disabled%2").arg(named, because);
    else if (accepting && !ippGetBoolean(accepting, 0))
        refusal = QStringLiteral("Printing on %1 failed: the printer does not accept jobs%2")
                      .arg(named, because);
    ippDelete(response);
    return refusal;
}

QString FailureOn(const QString& printer, const QString& why) {
    return printer.isEmpty() ? QStringLiteral("Printing failed: ") + why
                             : QStringLiteral("Printing on %1 failed: %2").arg(printer, why);
}

QString CheckRefusal(const QString& printer) {
    QString why;
    const THttp http = Connect(why);
    if (!http) return FailureOn(printer, why);
    QByteArray queue;
    return QueueRefusal(http.get(), printer, queue);
}

QString SubmitRefusal(const TCupsJob& job) {
    QString why;
    const THttp http = Connect(why);
    if (!http) return FailureOn(job.Printer, why);
    // A queue that went away or was disabled while the listing was written is told as such,
    // rather than the job waiting unseen in a stopped queue.
    QByteArray queue;
    if (const QString refusal = QueueRefusal(http.get(), job.Printer, queue); !refusal.isEmpty())
        return refusal;
    cups_option_t* list = nullptr;
    int count = 0;
    for (qsizetype i = 0; i + 1 < job.Options.size(); i += 2)
        count = cupsAddOption(job.Options[i].toUtf8().constData(),
                              job.Options[i + 1].toUtf8().constData(), count, &list);
    const int id = cupsPrintFile2(http.get(), queue.constData(),
                                  QFile::encodeName(job.Pdf).constData(),
                                  job.Title.toUtf8().constData(), count, list);
    cupsFreeOptions(count, list);
    if (id > 0) return {};
    return QStringLiteral("Printing on %1 failed: %2")
        .arg(QString::fromUtf8(queue), QString::fromUtf8(cupsLastErrorString()));
}

} // namespace

// The module hides everything else, so that its copies of libcups's users never meet the
// program's.
extern "C" __attribute__((visibility("default"))) const TCupsModule VellixCupsModule = {
    kCupsModuleAbi, CheckRefusal, SubmitRefusal};

} // namespace vellix
