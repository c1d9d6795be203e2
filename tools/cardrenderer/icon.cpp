/*
 * Paints the application icon into a transparent square image, working in a space of 1024 by 1024
 * units that is scaled to the requested size. Up to 32 pixels it shows one bold card on a tile;
 * above that, two card backs fanned behind a detailed face. The drawing helpers change pen and
 * brush without putting them back, so each sets its own before painting.
 */
#include "icon.h"

#include "art.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace icon {

namespace {

constexpr qreal cardW = 370;
// Width divided by the card's proportion, about 650 units.
constexpr qreal cardH = cardW / 0.569;

void drawBack(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0xA8, 0x34, 0x48));
    g.setColorAt(1, QColor(0x5E, 0x14, 0x2A));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xF4, 0xEC, 0xD8), 14));
    // The stroke is centred on the edge, so the pale border reaches 7 units beyond r.
    p.drawRoundedRect(r, 26, 26);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(art::colour::gold, 6));
    p.drawRoundedRect(r.adjusted(26, 26, -26, -26), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(art::colour::gold);
    p.drawPath(toolkit::star(r.center(), 62, 24, 8));
}

// Crescent: a disc with a second, offset disc taken away.
QPainterPath moonPath(const QPointF &c, qreal r)
{
    QPainterPath moon;
    moon.addEllipse(c, r, r);
    QPainterPath bite;
    // For r = 46 the second disc has radius 39.6 and its centre 21.8 away to the upper right. It
    // breaks through the rim there and leaves a crescent about 28 thick at the lower left.
    bite.addEllipse(c + QPointF(r * 0.42, -r * 0.22), r * 0.86, r * 0.86);
    return moon.subtracted(bite);
}

void drawSimpleFace(QPainter &p, const QRectF &r)
{
    // Few, bold shapes: an ivory card, a night window and one large star.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF8, 0xF0, 0xDC));
    p.drawRoundedRect(r, 70, 70);
    // Margins are wide because pixels are coarse: at size 16 one pixel covers 64 units, so 80
    // units is just over one pixel.
    const QRectF window = r.adjusted(80, 80, -80, -80);
    p.setBrush(QColor(0x1A, 0x1E, 0x48));
    p.drawRoundedRect(window, 20, 20);
    p.setBrush(QColor(0xF6, 0xC8, 0x4A));
    p.drawPath(toolkit::star(window.center(), window.width() * 0.5, window.width() * 0.2, 8));
}

void drawFace(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(art::colour::indigo);
    p.drawRoundedRect(r, 30, 30);
    const QRectF stock = r.adjusted(18, 18, -18, -18);
    QRadialGradient paper(stock.center(), stock.height() * 0.6);
    paper.setColorAt(0, QColor(0xFB, 0xF5, 0xE6));
    paper.setColorAt(1, QColor(0xE6, 0xD8, 0xB8));
    p.setBrush(paper);
    p.drawRoundedRect(stock, 16, 16);

    const QRectF window = stock.adjusted(24, 24, -24, -24);
    QLinearGradient night(0, window.top(), 0, window.bottom());
    night.setColorAt(0, QColor(0x14, 0x18, 0x3C));
    night.setColorAt(1, QColor(0x3A, 0x40, 0x86));
    p.setBrush(night);
    p.setPen(QPen(art::colour::gold, 6));
    p.drawRect(window);

    const QPointF c = window.center() + QPointF(0, 30);
    // The glow reaches zero opacity at 190, the radius of the ellipse it fills, so no edge shows.
    QRadialGradient glow(c, 190);
    glow.setColorAt(0, QColor(255, 230, 150, 150));
    glow.setColorAt(1, QColor(255, 230, 150, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 190, 190);

    // Star and moon share this gradient, which is placed around the star. The moon lies far above,
    // near its start, and so takes the palest gold.
    QLinearGradient gold(c.x() - 120, c.y() - 120, c.x() + 120, c.y() + 120);
    gold.setColorAt(0, QColor(0xFF, 0xEC, 0xA8));
    gold.setColorAt(0.5, QColor(0xE8, 0xC0, 0x5C));
    gold.setColorAt(1, QColor(0xB8, 0x88, 0x28));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x6A, 0x4A, 0x10), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(toolkit::star(c, 120, 46, 8));
    p.drawPath(moonPath(QPointF(window.center().x(), window.top() + 80), 46));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF6, 0xD8));
    for (const QPointF &s :
        { QPointF(-90, 150), QPointF(95, 140), QPointF(-100, -120), QPointF(100, -110) })
        p.drawPath(toolkit::star(c + s, 13, 5, 4));
}

} // namespace

QImage render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared for the corners outside the tile
    // to be transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 1024.0, size / 1024.0);
    // Of the sizes main.cpp asks for, 16, 24 and 32 are simple and 48 is the first detailed one.
    const bool simple = size <= 32;

    // The rounded tile: small icons use nearly all of their pixels.
    const qreal margin = simple ? 16 : 64;
    // The tile is 992 units wide for small icons and 896 for the others. At size 16 the narrow
    // margin costs a quarter of a pixel a side, where the wide one would cost a whole pixel.
    const QRectF tile(margin, margin, 1024 - 2 * margin, 1024 - 2 * margin);
    QRadialGradient bg(QPointF(512, 420), 640);
    bg.setColorAt(0, QColor(0x3A, 0x42, 0x88));
    bg.setColorAt(1, QColor(0x12, 0x14, 0x2E));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(tile, 200, 200);
    if (!simple) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(art::colour::gold, 10));
        p.drawRoundedRect(tile.adjusted(26, 26, -26, -26), 176, 176);
    }

    if (simple) {
        drawSimpleFace(p, QRectF(512 - 300, 512 - 420, 600, 840));
        return image;
    }

    // Two card backs fanned behind the face card, all turning about a point below the tile.
    const QPointF pivot(512, 980);
    const QRectF card(512 - cardW / 2, 512 - cardH / 2, cardW, cardH);
    // Turning by 16 degrees about a point 468 below the card's centre moves that centre about 129
    // sideways and 18 down. Save and restore keep the second turn from adding to the first, and
    // leave the face card upright on top.
    for (const qreal angle : { -16.0, 16.0 }) {
        p.save();
        p.translate(pivot);
        p.rotate(angle);
        p.translate(-pivot);
        drawBack(p, card);
        p.restore();
    }
    drawFace(p, card);
    return image;
}

} // namespace icon
