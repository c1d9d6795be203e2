#include "pentacles.h"
#include "scenes.h"
#include "toolkit.h"

#include "art.h"

#include <QPainter>

#include <cmath>

// The pentacle courts: the page stands in a meadow, the knight waits on a black horse in a
// ploughed field, the queen sits under roses, the king among his vines below his castle. Each
// holds one coin, the plate's own emblem.

namespace scenes {

namespace {

using namespace toolkit;
using namespace scenes::pentacles;

const QColor kOak(0x5E, 0x7A, 0x2E);

// A sprig of oak: three lobed leaves and an acorn.
void oakSprig(QPainter &p, QPointF at, qreal s, qreal angle)
{
    for (const qreal a : { -40.0, 0.0, 40.0 })
        leaf(p, at, s, angle + a, kOak);
    const QPointF nut = at
        + QPointF(std::cos((angle + 20) * kPi / 180), std::sin((angle + 20) * kPi / 180)) * s * 0.5;
    outlined(
        p, ellipse(nut, s * 0.16, s * 0.22), ball(nut, s * 0.25, QColor(0xA8, 0x7A, 0x3A)), 1.6);
    outlined(
        p, ellipse(nut - QPointF(0, s * 0.16), s * 0.19, s * 0.1), QColor(0x6A, 0x4E, 0x2A), 1.6);
}

} // namespace

void pentaclesPage(QPainter &p)
{
    sky(p, QColor(0xC8, 0xDA, 0x72), QColor(0xF6, 0xF0, 0xC0), 470);
    cloud(p, QPointF(110, 110), 130, QColor(0xFC, 0xF8, 0xE4));
    // A copse on the horizon, a ploughed field, then the flowering meadow he stands in.
    for (int i = 0; i < 6; ++i)
        tree(p, QPointF(330 + i * 32, 474 - (i % 2) * 4), 110 + (i % 3) * 26,
            i % 2 ? QColor(0x3E, 0x70, 0x34) : QColor(0x52, 0x84, 0x3C), TreeShape::Round);
    const QPainterPath field = ridgeThrough({ { -10, 472 }, { 200, 466 }, { 510, 474 } }, 560);
    furrows(p, field, { 120, 430 }, 22, QColor(0xA0, 0x74, 0x48), QColor(0x72, 0x4E, 0x30));
    land(p, ridgeThrough({ { -10, 540 }, { 150, 530 }, { 330, 544 }, { 510, 532 } }, kH + 10),
        QColor(0x8C, 0xB4, 0x4E), QColor(0x5E, 0x8E, 0x38));
    meadowFlowers(p, 540, 715, 110, 11);

    Figure f;
    f.head = { 226, 370 };
    f.r = 32;
    f.robe = QColor(0x3E, 0x86, 0x42);
    f.under = QColor(0xD8, 0xC0, 0x6A);
    f.legs = QColor(0x7A, 0x52, 0x30);
    f.hair = kHairDark;
    f.face = { 0.8, false, true, -8 };
    standingFigure(p, f, 690);
    hat(p, f.head, f.r, QColor(0xC0, 0x2E, 0x26), HatStyle::Cap);
    // He holds the coin up before his eyes in both hands, gazing at it.
    arm(p, f, -1, { 240, 464 }, { 292, 336 });
    arm(p, f, 1, { 330, 452 }, { 378, 336 });
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 336, 292 }, 108));
    hand(p, { 292, 338 }, f.r * 0.36);
    hand(p, { 378, 338 }, f.r * 0.36);
}

void pentaclesKnight(QPainter &p)
{
    sky(p, QColor(0xBC, 0xCE, 0x66), QColor(0xEE, 0xEE, 0xC0), 450);
    for (int i = 0; i < 9; ++i)
        tree(p, QPointF(-20 + i * 62, 456), 70 + (i % 3) * 16, QColor(0x4E, 0x6A, 0x34),
            TreeShape::Round);
    const QPainterPath field = ridgeThrough({ { -10, 452 }, { 250, 448 }, { 510, 454 } }, kH + 10);
    furrows(p, field, { 250, 380 }, 30, QColor(0x8E, 0x62, 0x3C), QColor(0x5E, 0x3E, 0x24));

    cloud(p, QPointF(380, 120), 150, QColor(0xF8, 0xF6, 0xDC));
    cloud(p, QPointF(90, 200), 100, QColor(0xF8, 0xF6, 0xDC));

    // The heavy black horse stands still, facing right, a green cloth under the saddle.
    const QPointF at(228, 500);
    const qreal scale = 1.08;
    horse(p, at, scale, false,
        { QColor(0x3A, 0x36, 0x3A), QColor(0x16, 0x14, 0x18), QColor(0x10, 0x0E, 0x12) },
        Gait::Stand);
    oakSprig(p, at + QPointF(140, -196) * scale, 28, -70);
    const QPointF seat = saddle(at, scale, false);
    const QPainterPath cloth = smooth({ seat + QPointF(-60, 4), seat + QPointF(44, 4),
        seat + QPointF(40, 70), seat + QPointF(-10, 80), seat + QPointF(-58, 70) });
    outlined(p, cloth, sideLit(cloth.boundingRect(), QColor(0x4E, 0x7A, 0x36)));
    Figure f;
    f.r = 28;
    f.robe = QColor(0x4A, 0x50, 0x5C);
    f.under = QColor();
    f.legs = QColor(0x3A, 0x3E, 0x48);
    f.hair = kHairDark;
    f.face = { 0.3, false, false, 0 };
    rider(p, f, seat, false);
    const QPointF headAt = seat + QPointF(f.r * 0.1, -f.r * 4.4);
    // Plate at the shoulder and a belt over the mail, the helm on his head.
    const QColor steel(0x6A, 0x70, 0x7E);
    tube(p, seg(headAt + QPointF(-f.r * 1.3, f.r * 3.4), headAt + QPointF(f.r * 1.3, f.r * 3.4)), 7,
        QColor(0x6A, 0x46, 0x26));
    const QPainterPath plate
        = ellipse(headAt + QPointF(f.r * 1.15, f.r * 1.75), f.r * 0.75, f.r * 0.5);
    outlined(p, plate, sideLit(plate.boundingRect(), steel, 1.8));
    helmet(p, headAt, f.r, steel, 1, HelmetStyle::Visored);
    oakSprig(p, QPointF(headAt.x(), headAt.y() - f.r * 1.3), f.r * 0.9, -90);
    // The coin held up on his open palm, its face to us.
    const QPointF palm = headAt + QPointF(f.r * 2.7, f.r * 3.8);
    emblem(p, art::Suit::Pentacles, EmblemAt::coin(palm - QPointF(0, 52), 100));
    hand(p, palm, f.r * 0.38);
}

void pentaclesQueen(QPainter &p)
{
    sky(p, QColor(0x70, 0x9E, 0x5E), QColor(0xD2, 0xE4, 0xA8), 470);
    land(p, ridge(476, 18, 1.3, 0.6), QColor(0x7E, 0xA4, 0x52), QColor(0x5A, 0x84, 0x40));
    ground(p, 560, QColor(0x5E, 0x8E, 0x3A), QColor(0x84, 0xAA, 0x50));

    // An arch of climbing roses over her.
    const QPainterPath bower = curve({ { 30, 730 }, { 34, 380 }, { 100, 140 }, { 250, 60 },
        { 400, 140 }, { 466, 380 }, { 470, 730 } });
    tube(p, bower, 16, QColor(0x3E, 0x6A, 0x2E));
    for (int i = 0; i <= 44; ++i)
        leaf(p, bower.pointAtPercent(i / 44.0), 28, i * 67.0, i % 3 ? kLeaf : kLeaf.lighter(130));
    for (int i = 0; i <= 22; ++i)
        rose(p, bower.pointAtPercent(i / 22.0) + QPointF(i % 2 ? 10 : -10, 0), 16,
            i % 3 ? QColor(0xC8, 0x30, 0x3A) : kWhite);

    // Her throne, its back rounded, carved with fruit and a goat's head.
    const QColor stone(0xBC, 0xA8, 0x86);
    QPainterPath back;
    back.addRoundedRect(QRectF(140, 150, 220, 380), 100, 100);
    outlined(p, back, sideLit(back.boundingRect(), stone, 1.4));
    for (const QPointF &c :
        { QPointF(172, 300), QPointF(328, 300), QPointF(168, 380), QPointF(332, 380) }) {
        outlined(p, ellipse(c, 13, 12), ball(c, 14, stone.lighter(110)), 1.8);
        leaf(p, c - QPointF(0, 12), 14, -60, stone.darker(115));
    }
    carvedHead(p, { 250, 190 }, 26, stone, Carving::Goat);
    for (const qreal x : { 110.0, 330.0 })
        outlined(p, poly({ { x, 430 }, { x + 60, 430 }, { x + 60, 600 }, { x, 600 } }),
            sideLit(QRectF(x, 430, 60, 170), stone.lighter(106), 1.4));

    Figure f;
    f.head = { 250, 278 };
    f.r = 30;
    f.robe = QColor(0xB8, 0x28, 0x26);
    f.under = QColor(0xE8, 0xC8, 0x6A);
    f.hair = kHairDark;
    f.hairLength = 2.6;
    f.face = { 0, false, true, 6 };
    seatedFigure(p, f, 482, 664);
    crown(p, { 250, 250 }, 60, 26, 5, CrownStyle::Pearled);
    // The coin in her lap, held in both hands; she looks down at it.
    arm(p, f, -1, { 186, 430 }, { 206, 508 });
    arm(p, f, 1, { 314, 430 }, { 294, 508 });
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 250, 500 }, 92));
    hand(p, { 206, 508 }, f.r * 0.38);
    hand(p, { 294, 508 }, f.r * 0.38);
    rabbit(p, { 392, 700 }, 40);
}

void pentaclesKing(QPainter &p)
{
    sky(p, QColor(0xA8, 0x7C, 0x36), QColor(0xEC, 0xC8, 0x78), 470);
    cloud(p, QPointF(110, 90), 170, QColor(0xE8, 0xC0, 0x8A), QColor(0xA0, 0x70, 0x4A));
    cloud(p, QPointF(420, 170), 130, QColor(0xE8, 0xC0, 0x8A), QColor(0xA0, 0x70, 0x4A));
    // His castle on the hill behind, his vines on the slope.
    land(p,
        ridgeThrough({ { -10, 320 }, { 90, 300 }, { 200, 340 }, { 330, 380 }, { 510, 400 } }, 480),
        QColor(0x8A, 0x86, 0x4A), QColor(0x6A, 0x68, 0x3A));
    const QColor wall(0xB0, 0x98, 0x78);
    tower(p, 20, 36, 190, 310, wall, wall.darker(135));
    tower(p, 120, 36, 204, 316, wall, wall.darker(135));
    filled(p, poly({ { 50, 236 }, { 124, 236 }, { 124, 316 }, { 50, 316 } }),
        hgrad(50, 124, wall, wall.darker(125)));
    for (int i = 0; i < 4; ++i)
        filled(p,
            poly({ { 54.0 + i * 18, 236 }, { 54.0 + i * 18, 226 }, { 64.0 + i * 18, 226 },
                { 64.0 + i * 18, 236 } }),
            wall);
    ground(p, 470, QColor(0x5E, 0x62, 0x30), QColor(0x86, 0x84, 0x46));
    tufts(p, 480, 715, 60, 14, QColor(0x4A, 0x50, 0x26));
    for (const qreal x : { 400.0, 456.0 }) {
        tube(p, seg({ x, 300 }, { x, 600 }), 7, QColor(0x6A, 0x48, 0x2A));
        for (int i = 0; i < 8; ++i)
            leaf(p, { x + (i % 2 ? 5 : -5), 310.0 + i * 34 }, 28, i % 2 ? -25.0 : -155.0, kLeaf);
        grapes(p, { x + 14, 350 }, 44, QColor(0x4A, 0x2A, 0x5A));
        grapes(p, { x - 12, 470 }, 44, QColor(0x4A, 0x2A, 0x5A));
    }

    // The square throne, bulls' heads at the corners of its back and on its arms.
    const QColor stone(0x8E, 0x88, 0x80);
    throne(p, QRectF(140, 140, 220, 330), stone, 70);
    for (const QPointF &c :
        { QPointF(150, 140), QPointF(350, 140), QPointF(149, 440), QPointF(351, 440) })
        carvedHead(p, c, 22, stone, Carving::Bull);

    Figure f;
    f.head = { 250, 262 };
    f.r = 30;
    f.robe = QColor(0x3E, 0x26, 0x4A);
    f.under = QColor(0x5A, 0x3A, 0x66);
    f.beard = kHairDark;
    f.face = { 0, false, false, 0 };
    seatedFigure(p, f, 476, 640);
    // Bunches of grapes woven into the robe.
    p.save();
    QPainterPath cloth = robePath(f, 476 + f.r * 0.6, f.r * 2.4);
    cloth.addRect(QRectF(180, 470, 140, 160));
    p.setClipPath(cloth.simplified(), Qt::IntersectClip);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            grapes(p, { 180.0 + col * 46 + (row % 2) * 23, 300.0 + row * 56 }, 26,
                QColor(0x8A, 0x5A, 0xA8));
    p.restore();
    crown(p, { 250, 236 }, 66, 50, 5, CrownStyle::Pearled);
    // One coin on his knee under his hand, the sceptre upright in the other.
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 196, 516 }, 84));
    arm(p, f, -1, { 174, 410 }, { 196, 470 });
    arm(p, f, 1, { 330, 420 }, { 326, 470 });
    tube(p, seg({ 328, 590 }, { 322, 250 }), 8, kGold);
    const QPainterPath finial = poly({ { 322, 206 }, { 334, 230 }, { 322, 252 }, { 310, 230 } });
    outlined(p, finial, sideLit(finial.boundingRect(), kGold, 1.6));
    hand(p, { 326, 470 }, f.r * 0.38);
}

} // namespace scenes
