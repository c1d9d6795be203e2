#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A card picture kept decoded, as the pixels a pixmap holds: the first picture the program
// shows lies compiled in this way too, beside its compressed file, because decoding that file
// would hold up the first frame by tens of milliseconds. The pixels are the file's own,
// decoded when the program was built.
namespace DecodedPicture {

// Where the decoded pixels of a compiled-in picture lie; empty for a file on disk.
QString pathFor(const QString &picturePath);
// The image in the form kept: a short header, then its rows, premultiplied.
QByteArray encode(const QImage &image);
// The image kept in data; null when data is not one, or is cut short.
QImage decode(QByteArray data);
// The picture at path as QPixmap::fromImage(QImageReader(path).read()) would hold it: from its
// decoded pixels when they lie compiled in, else decoded from the file. Null when missing or
// undecodable. Any thread.
QImage read(const QString &path);

} // namespace DecodedPicture
