#pragma once

#include "ui/picturesize.h"

#include <QImage>
#include <QString>

#include <optional>

// What the picture service's pool does to a file, on any thread.
namespace PictureMaking {

// What a job hands back: the decoded picture, as its pixmap keeps it where that can be made
// away from the pixmap, or else the upright picture scaled for the job's size when asked.
struct Made
{
    QImage decoded;
    QImage scaled;
};

// The file decoded as QImageReader decodes it; scaled too when a size is given and the picture
// can be scaled away from its pixmap to the same pixels, in which case only that is handed back.
Made make(const QString &path, const std::optional<PictureSize> &size);

} // namespace PictureMaking
