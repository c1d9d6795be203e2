#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The icon of image files, one picture at several sizes, drawing exactly as a QIcon with each file
// added does, that decodes the pictures only when a size of it is first wanted: QIcon decodes its
// files at once, which for the 1024 × 1024 application icon held up the start on platforms that
// never draw it. Its sizes come from the files' headers. Files that cannot be read add nothing,
// as with QIcon; when none can, the icon has no picture.
QIcon lazyIcon(const QStringList &paths);
inline QIcon lazyIcon(const QString &path)
{
    return lazyIcon(QStringList { path });
}
