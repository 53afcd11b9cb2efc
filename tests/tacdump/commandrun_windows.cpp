#include "tests/tacdump/commandrun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtGlobal>

Finished runCommand(const Command &command)
{
    if (command.output == Command::Output::closed || command.output == Command::Output::brokenPipe
        || command.fileSizeLimit || command.user) {
        qFatal("a closed or broken standard output, limits and users are not run on Windows");
    }
    QProcess process;
    process.setProgram(QString::fromUtf8(command.program));
    QStringList arguments;
    for (const QByteArray &argument : command.arguments) {
        arguments << QString::fromUtf8(argument);
    }
    process.setArguments(arguments);
    if (!command.workingDirectory.isEmpty()) {
        process.setWorkingDirectory(QString::fromUtf8(command.workingDirectory));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : command.environment) {
        if (value) {
            environment.insert(QString::fromUtf8(name), QString::fromUtf8(*value));
        } else {
            environment.remove(QString::fromUtf8(name));
        }
    }
    process.setProcessEnvironment(environment);
    if (command.output == Command::Output::file) {
        // Written from where it is, never truncated first: the file may be the program's input.
        process.setStandardOutputFile(QString::fromUtf8(command.outputFile), QIODevice::Append);
    }
    process.start();
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1)) {
        qFatal("cannot run %s: %s", command.program.constData(),
               qPrintable(process.errorString()));
    }
    Finished finished;
    finished.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128;
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    return finished;
}
