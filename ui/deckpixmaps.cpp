// The deck's card pictures, as the picture service keeps them.

#include "deck/deck.h"
#include "ui/cardpictures.h"

#include <QDebug>
#include <QPixmap>

QPixmap Deck::pixmapFor(const Card &card, bool reversed, const QSize &size)
{
    return pixmapFor(card, reversed, size, 1.0);
}

QPixmap Deck::pixmapFor(const Card &card, bool reversed, const QSize &size, qreal devicePixelRatio)
{
    const auto path = imagePathFor(card);
    auto wanted = PictureSize::covering(size, devicePixelRatio);
    wanted.turned = reversed;
    // Without a service (a tool, a test without one), the picture is made and kept nowhere.
    std::optional<QPixmap> pixmap;
    if (auto *pictures = CardPictures::instance()) {
        pixmap = pictures->scaled(path, wanted);
    } else {
        CardPictures alone;
        pixmap = alone.scaled(path, wanted);
    }
    if (!pixmap) {
        qWarning() << "pixmap null" << path;
        const auto placeholderSize
            = (size.width() < 0 || size.height() < 0) ? QSize(100, 175) : size;
        QPixmap placeholder(placeholderSize * devicePixelRatio);
        placeholder.setDevicePixelRatio(devicePixelRatio);
        // A fresh pixmap holds whatever memory held; show nothing instead.
        placeholder.fill(Qt::transparent);
        return placeholder;
    }
    return *pixmap;
}
