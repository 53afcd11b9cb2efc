/*
 * A command-line tool that checks its arguments, reads each input picture with QImageReader, and
 * turns the pictures into source text with imageSource or imageListSource. It writes that text
 * through QSaveFile. Usage errors exit with 2, while read and write failures exit with 1 through
 * fail with the file name and the reason.
 */
#include "tools/embedimage/imagesource.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const QByteArray &message)
{
    std::fprintf(stderr, "embedimage: %s\n", message.constData());
    return 1;
}

} // namespace

// Writes a source file that defines FUNCTION, declared in HEADER, from the pictures given.
int main(int argc, char *argv[])
{
    const QByteArray usage = "usage: embedimage image|list FUNCTION HEADER OUTPUT INPUT...";
    const QByteArray kind = argc > 1 ? argv[1] : "";
    const bool single = kind == "image";
    // "image" needs exactly one input (argc of 6), "list" one or more; any other kind is a usage
    // error.
    if (argc < 6 || (!single && kind != "list") || (single && argc != 6)) {
        std::fprintf(stderr, "%s\n", usage.constData());
        return 2;
    }
    // Reading pictures only; no display is needed.
    QCoreApplication app(argc, argv);
    const EmbeddedFunction function { argv[2], argv[3] };
    const QString output = QString::fromLocal8Bit(argv[4]);

    QList<QImage> images;
    for (int i = 5; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]));
        const QImage image = reader.read();
        if (image.isNull()) {
            return fail(QByteArray(argv[i]) + ": " + reader.errorString().toLocal8Bit());
        }
        images.append(image);
    }

    const QByteArray source
        = single ? imageSource(images.front(), function) : imageListSource(images, function);

    QSaveFile file(output);
    // QSaveFile replaces the output only on commit(), so a failed or short write leaves any
    // earlier output as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.commit()) {
        return fail(QByteArray(argv[4]) + ": " + file.errorString().toLocal8Bit());
    }
    return 0;
}
