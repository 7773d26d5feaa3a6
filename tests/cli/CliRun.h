#pragma once
// Runs vellix-print the way a script would, with an environment of the test's own so that
// no run can reach the user's real settings file.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vellix::test {

struct CliResult {
    int exitCode = -1;
    QByteArray out, err;
};

struct CliRun {
    QStringList args;
    // Variables to set; an empty value removes the variable.
    QMap<QString, QString> env;
    QString workingDirectory;
    QByteArray input;
};

// `program` is another copy of vellix-print to run; the build's own when empty.
CliResult RunVellixPrint(const CliRun& run, const QString& program = {});

} // namespace vellix::test
