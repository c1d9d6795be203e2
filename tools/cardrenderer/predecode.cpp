// Keeps a drawn card picture decoded, as the program reads the first picture it shows:
//   nivola-picture-predecoder PICTURE OUT
// decodes PICTURE exactly as the program would and writes its pixels to OUT.

#include "deck/decodedpicture.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const auto args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: nivola-picture-predecoder PICTURE OUT\n");
        return 2;
    }
    QImageReader reader(args.at(1));
    const auto image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "cannot decode %s: %s\n", qPrintable(args.at(1)),
            qPrintable(reader.errorString()));
        return 1;
    }
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(DecodedPicture::encode(image)) < 0
        || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
