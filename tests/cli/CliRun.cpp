/*
 * Starts a child process in the system environment as changed by the run's own entries, feeds it
 * the input, waits up to two minutes and collects its exit code and both output streams.
 */
#include "CliRun.h"

#include <QProcess>

namespace vellix::test {

CliResult RunVellixPrint(const CliRun& run, const QString& program) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = run.env.begin(); it != run.env.end(); ++it) {
        if (it.value().isEmpty())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    QProcess process;
    process.setProcessEnvironment(env);
    if (!run.workingDirectory.isEmpty()) process.setWorkingDirectory(run.workingDirectory);
    process.start(program.isEmpty() ? QStringLiteral(VELLIX_PRINT) : program, run.args);
    process.write(run.input);
    // Gives the child its end of file; without it a run that reads standard input would go on
    // waiting.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace vellix::test
