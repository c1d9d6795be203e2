#pragma once

#include <QIcon>
#include <QString>

// The icon of an image file, drawing exactly as QIcon(path) does, that decodes the picture only
// when a size of it is first wanted: QIcon(path) decodes it at once, which for the 1024 × 1024
// application icon held up the start on platforms that never draw it. Its sizes come from the
// file's header. A file that cannot be read gives what QIcon(path) gives: an icon without a
// picture.
QIcon lazyIcon(const QString &path);
