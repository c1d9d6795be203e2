#include "scenes.h"
#include "toolkit.h"
#include "wandspalette.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

// The wands courts: a page in the desert, a knight on a rearing horse, a queen with her
// sunflower and black cat, a king among lions and salamanders.

namespace scenes {

using namespace toolkit;
using namespace scenes::wands;

namespace {

// A soft cap with a long feather curling back over it.
void featheredCap(QPainter &p, QPointF c, qreal r, const QColor &cap, const QColor &feather)
{
    const QPainterPath plume = smooth({ c + QPointF(r * 0.2, -r * 0.9),
        c + QPointF(-r * 0.8, -r * 2.0), c + QPointF(-r * 2.1, -r * 1.9),
        c + QPointF(-r * 1.2, -r * 1.45), c + QPointF(-r * 0.2, -r * 0.8) });
    outlined(p, plume, lin(c, c + QPointF(-r * 2, -r * 2), feather.lighter(125), feather));
    p.setPen(QPen(feather.darker(140), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend(c + QPointF(r * 0.1, -r * 0.9), c + QPointF(-r * 1.0, -r * 1.7),
        c + QPointF(-r * 1.9, -r * 1.85)));
    const QPainterPath body
        = smooth({ c + QPointF(-r * 1.05, -r * 0.35), c + QPointF(-r * 0.8, -r * 1.15),
            c + QPointF(r * 0.2, -r * 1.4), c + QPointF(r * 1.1, -r * 0.9),
            c + QPointF(r * 1.05, -r * 0.35), c + QPointF(0, -r * 0.55) });
    outlined(p, body, sideLit(body.boundingRect(), cap, 1.4));
}

// A black cat sitting up, facing us, paws together at `paws`; s is its height.
void blackCat(QPainter &p, QPointF paws, qreal s)
{
    const QColor fur(0x2A, 0x26, 0x30), shine(0x5A, 0x56, 0x68);
    limb(p,
        curve({ paws + QPointF(s * 0.25, -s * 0.05), paws + QPointF(s * 0.55, -s * 0.02),
            paws + QPointF(s * 0.62, -s * 0.3), paws + QPointF(s * 0.5, -s * 0.5) }),
        s * 0.09, fur);
    const QPainterPath body
        = smooth({ paws + QPointF(-s * 0.3, 0), paws + QPointF(-s * 0.28, -s * 0.35),
            paws + QPointF(-s * 0.14, -s * 0.62), paws + QPointF(s * 0.14, -s * 0.62),
            paws + QPointF(s * 0.28, -s * 0.35), paws + QPointF(s * 0.3, 0) });
    outlined(p, body, roundLit(body.boundingRect(), shine, fur));
    const QPointF h = paws + QPointF(0, -s * 0.72);
    for (int side : { -1, 1 })
        outlined(p,
            poly({ h + QPointF(side * s * 0.2, -s * 0.08), h + QPointF(side * s * 0.2, -s * 0.28),
                h + QPointF(side * s * 0.05, -s * 0.14) }),
            fur);
    outlined(p, ellipse(h, s * 0.2, s * 0.17), ball(h, s * 0.25, shine));
    p.setPen(Qt::NoPen);
    for (int side : { -1, 1 }) {
        p.setBrush(QColor(0xF2, 0xD0, 0x3A));
        p.drawEllipse(h + QPointF(side * s * 0.08, -s * 0.02), s * 0.045, s * 0.035);
        p.setBrush(kInk);
        p.drawEllipse(h + QPointF(side * s * 0.08, -s * 0.02), s * 0.012, s * 0.03);
    }
    p.setBrush(QColor(0xD8, 0x8A, 0x8A));
    p.drawEllipse(h + QPointF(0, s * 0.05), s * 0.02, s * 0.015);
    // Front paws.
    for (int side : { -1, 1 })
        outlined(p, ellipse(paws + QPointF(side * s * 0.08, -s * 0.02), s * 0.06, s * 0.035), shine,
            1.6);
}

// A small salamander curling its tail, head towards `dir`; len is nose to tail.
void salamander(QPainter &p, QPointF c, qreal len, int dir, const QColor &colour)
{
    const qreal d = dir, u = len / 100;
    const QVector<QPointF> spine { c + QPointF(d * 42 * u, -6 * u), c + QPointF(d * 20 * u, 0),
        c + QPointF(-d * 6 * u, 2 * u), c + QPointF(-d * 28 * u, -6 * u),
        c + QPointF(-d * 40 * u, -22 * u), c + QPointF(-d * 30 * u, -34 * u),
        c + QPointF(-d * 20 * u, -24 * u) };
    for (int side : { -1, 1 }) {
        limb(p,
            { c + QPointF(d * 18 * u, 0), c + QPointF(d * 24 * u, side * 9 * u + 6 * u),
                c + QPointF(d * 30 * u, side * 8 * u + 10 * u) },
            4 * u, colour.darker(110), kRim * 0.6);
        limb(p,
            { c + QPointF(-d * 10 * u, 2 * u), c + QPointF(-d * 14 * u, side * 8 * u + 8 * u),
                c + QPointF(-d * 6 * u, side * 8 * u + 12 * u) },
            4 * u, colour.darker(110), kRim * 0.6);
    }
    limb(p, spine, 9 * u, colour, kRim * 0.7);
    outlined(p, ellipse(c + QPointF(d * 44 * u, -7 * u), 9 * u, 6 * u),
        ball(c + QPointF(d * 44 * u, -8 * u), 9 * u, colour));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(d * 47 * u, -10 * u), 1.6 * u, 1.6 * u);
    p.setBrush(kGoldLight);
    for (int i = 1; i < 5; ++i)
        p.drawEllipse(curve(spine).pointAtPercent(i * 0.18), 1.8 * u, 1.8 * u);
}

// Pointed dunes on the skyline, lit on the left.
void dunes(QPainter &p, const QVector<QPointF> &peaks, qreal baseY)
{
    for (const auto &pk : peaks) {
        const qreal w = (baseY - pk.y()) * 1.6;
        filled(p, poly({ { pk.x() - w, baseY }, pk, { pk.x() + w, baseY } }), kSand.lighter(104));
        filled(p, poly({ pk, { pk.x() + w, baseY }, { pk.x() + w * 0.15, baseY } }), kSandShade);
    }
}

} // namespace

void wandsPage(QPainter &p)
{
    sky(p, QColor(0xF2, 0xA0, 0x5A), kSkyPale, 470);
    dunes(p, { { 90, 400 }, { 250, 360 }, { 410, 410 } }, 470);
    ground(p, 468, kSandShade, kSand);

    Figure page;
    page.head = { 220, 300 };
    page.r = 32;
    page.robe = kYellow;
    page.under = QColor();
    page.sleeve = kYellow.darker(106);
    page.legs = kOrange.darker(115);
    page.hair = kHairGold;
    page.face = { 0.6, false, true, -14 };
    standingFigure(p, page, 640);
    featheredCap(p, page.head, page.r, kOrange, kRed);
    suitWand(p, QPointF(320, 690), QPointF(320, 70), 24);
    arm(p, page, 1, QPointF(288, 410), QPointF(314, 392));
    arm(p, page, -1, QPointF(220, 470), QPointF(312, 480));
}

void wandsKnight(QPainter &p)
{
    sky(p, QColor(0xD2, 0x58, 0x22), QColor(0xF6, 0xB8, 0x5C), 500);
    filled(p, poly({ { 300, 480 }, { 400, 400 }, { 500, 480 } }), kOchre);
    filled(p, poly({ { 400, 400 }, { 500, 480 }, { 420, 480 } }), kOchreDark);
    dunes(p, { { 60, 450 }, { 170, 470 } }, 480);
    ground(p, 478, kSandShade, kSand);

    // The horse rears back on its hind legs.
    const QPointF at(250, 470);
    const qreal s = 0.92;
    const QPointF pivot = at + QPointF(-90 * s, 160 * s);
    const qreal rear = -30;
    p.save();
    p.translate(pivot);
    p.rotate(rear);
    p.translate(-pivot);
    horse(p, at, s, false, QColor(0xB0, 0x5A, 0x2A), QColor(0x7A, 0x36, 0x18),
        QColor(0x4A, 0x22, 0x10));
    p.restore();
    const QPointF seat = QTransform()
                             .translate(pivot.x(), pivot.y())
                             .rotate(rear)
                             .map(saddle(at, s, false) - pivot);
    Figure knight;
    knight.r = 24;
    knight.robe = kYellow;
    knight.sleeve = kSteel;
    knight.legs = kSteel;
    knight.under = QColor();
    knight.face.look = 0.7;
    rider(p, knight, seat, false);
    const QPointF head = seat + QPointF(knight.r * 0.1, -knight.r * 4.4);
    helmet(p, head, knight.r, kOrange, 1);
    suitWand(
        p, QPointF(head.x() + 60, head.y() + 150), QPointF(head.x() + 110, head.y() - 200), 18);
    hand(p, QPointF(head.x() + 72, head.y() + 70), 9);
}

void wandsQueen(QPainter &p)
{
    sky(p, kSkyYellow, kSkyPale, 460);
    land(p, ridge(470, 20, 1.2, 0.4), kSand, kSandShade);
    ground(p, 560, kSandShade, kSand);
    const QRectF back(150, 150, 200, 300);
    archedThrone(p, back, QColor(0xE0, 0x80, 0x2E), 120);
    for (int side : { -1, 1 })
        lionHead(p, QPointF(250 + side * 100, 468), 26, kGold, kGold.darker(120), 0);

    Figure queen;
    queen.head = { 250, 250 };
    queen.r = 28;
    queen.robe = kYellow;
    queen.under = kWhite;
    queen.hair = kHairGold;
    queen.hairLength = 3;
    queen.face = { 0, false, true, 0 };
    seatedFigure(p, queen, 440, 600);
    crown(p, queen.head + QPointF(0, -queen.r * 0.7), 60, 32, 5, CrownStyle::Pearled);
    suitWand(p, QPointF(150, 610), QPointF(150, 120), 20);
    arm(p, queen, -1, QPointF(170, 360), QPointF(154, 340));
    // The sunflower in her other hand.
    tube(p, bend(QPointF(346, 440), QPointF(352, 380), QPointF(350, 320)), 5, kGreen);
    leaf(p, QPointF(350, 390), 28, -30);
    sunflower(p, QPointF(350, 310), 30);
    arm(p, queen, 1, QPointF(330, 380), QPointF(346, 420));
    blackCat(p, QPointF(250, 690), 110);
}

void wandsKing(QPainter &p)
{
    sky(p, kSkyAmber, kSkyPale, 450);
    land(p, ridge(440, 50, 1.1, 2.2, 0.4), kOchre, kOchreDark);
    ground(p, 560, kOchreDark, kOchre);
    const QRectF back(140, 110, 220, 340);
    throne(p, back, QColor(0xC8, 0x7A, 0x3A), 120);
    for (int side : { -1, 1 })
        lionHead(p, QPointF(250 + side * 110, 110), 30, kGold, kGold.darker(120), 0);
    salamander(p, QPointF(195, 200), 70, 1, kGold);
    salamander(p, QPointF(305, 200), 70, -1, kGold);

    Figure king;
    king.head = { 250, 240 };
    king.r = 28;
    king.robe = QColor(0xA8, 0x1E, 0x2A);
    king.under = kGold;
    king.hair = kHairDark;
    king.beard = kHairDark;
    king.face = { 0.2, false, false, 0 };
    seatedFigure(p, king, 430, 590);
    crown(p, king.head + QPointF(0, -king.r * 0.75), 64, 56, 5);
    suitWand(p, QPointF(150, 620), QPointF(150, 90), 22);
    arm(p, king, -1, QPointF(170, 360), QPointF(154, 352));
    arm(p, king, 1, QPointF(320, 380), QPointF(300, 430));
    salamander(p, QPointF(400, 660), 110, -1, kOrange);
}

} // namespace scenes
