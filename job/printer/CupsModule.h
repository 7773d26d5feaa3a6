#pragma once
// The exchanges with the CUPS scheduler, kept apart from the rest of printing. libcups brings
// some twenty libraries of its own (TLS, Kerberos, Avahi, ...) whose loading costs every run
// of a program that links it several milliseconds, and most runs of vellix-print never print:
// so vellix-print loads them, as the module vellix-cups.so, only when a job goes to a queue,
// while the desktop program links the same code in. Each program links one of the two
// definitions of CupsModule() below; the rest of the job layer does not know which.
//
// Both sides are built from one tree, but a module left over from another build can still be
// found where the program looks: kCupsModuleAbi is raised with any change to the structures
// below, and a module of another number is refused.

#include <QString>
#include <QStringList>

namespace vellix {

// Every exchange with the scheduler is bounded: a server that does not take the connection
// within this many milliseconds, or stops answering for as long in the middle of a request,
// is reported as not answering, so no print command waits longer on a dead or stuck server.
inline constexpr int kCupsConnectMsec = 3000;
inline constexpr int kCupsAnswerMsec = 5000;

// A finished listing on its way to a queue.
struct TCupsJob {
    // The queue; the default one when empty.
    QString Printer;
    QString Pdf;
    QString Title;
    // Name, value, name, value, ...
    QStringList Options;
};

inline constexpr int kCupsModuleAbi = 1;

struct TCupsModule {
    int Abi;
    // Why the queue of that name (the default queue when empty) cannot take a job now: it is
    // missing, disabled or rejecting jobs, or the scheduler does not answer. Empty when it can.
    QString (*QueueRefusal)(const QString& printer);
    // Why the job was not taken; empty once the queue has it.
    QString (*SubmitRefusal)(const TCupsJob& job);
};

// The scheduler's side, the one symbol the module shows.
extern "C" const TCupsModule VellixCupsModule;

// The exchanges as this program has them: linked in (vellix_cups_linked), or loaded the
// first time they are asked for (vellix_cups_loaded), from the module's installed place
// relative to the program. Null, with `why` saying what is wrong, when the module cannot be
// loaded.
const TCupsModule* CupsModule(QString& why);

} // namespace vellix
