/*
 * Decodes each argument's bytes with argumentText, so that argumentBytes gives every byte back.
 */
#include "names/programarguments.h"

#include "names/filenames.h"

QStringList programArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << argumentText(QByteArray(argv[index]));
    }
    return arguments;
}

bool canBeFileName(const QString &)
{
    return true;
}
