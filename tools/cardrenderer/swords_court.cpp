#include "art.h"
#include "scenes.h"
#include "swords.h"
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// The four courts of swords: a youth on a windy hill, a knight charging, a queen in profile and
// a king facing us, told apart by rank (standing, riding, seated on a rounded or a square
// throne) and by their own colours.

namespace scenes {

namespace {

using namespace toolkit;
using namespace scenes::swords;

const QColor kSteelLight(0xD6, 0xDC, 0xE6);

} // namespace

void swordsPage(QPainter &p)
{
    sky(p, QColor(0xAC, 0xA2, 0xCC), QColor(0xEC, 0xE8, 0xF4), 560);
    cloud(p, { 110, 150 }, 260, kWhite, QColor(0xC4, 0xBC, 0xDA), CloudStyle::Long);
    cloud(p, { 380, 250 }, 220, kWhite, QColor(0xC4, 0xBC, 0xDA), CloudStyle::Long);
    // A flock of birds riding the wind.
    const QPointF flock[] = { { 330, 80 }, { 370, 96 }, { 404, 70 }, { 420, 120 }, { 446, 92 },
        { 380, 140 }, { 460, 150 } };
    for (int i = 0; i < 7; ++i)
        bird(p, flock[i], 26 - (i % 3) * 3, QColor(0x4A, 0x44, 0x62), (i % 2) ? 8 : -6,
            BirdStyle::Far);
    land(p, ridge(500, 22, 1.2, 2.0), QColor(0x94, 0x90, 0xB4), QColor(0x7A, 0x76, 0x9A));
    // The bare hilltop, its grass combed by the wind.
    land(p,
        ridgeThrough({ { -10, 620 }, { 120, 574 }, { 250, 558 }, { 380, 572 }, { 510, 616 } }, kH),
        QColor(0x7C, 0xA8, 0x5C), QColor(0x3E, 0x6A, 0x3A));
    p.setPen(pen(QColor(0x3A, 0x62, 0x34), 2.2));
    p.setBrush(Qt::NoBrush);
    art::Rng rng(11);
    for (int i = 0; i < 34; ++i) {
        const QPointF g(rng.uniform(10, 490), rng.uniform(600, 705));
        for (int k = -1; k <= 1; ++k)
            p.drawPath(bend(
                g + QPointF(k * 4, 0), g + QPointF(k * 4 + 6, -10), g + QPointF(k * 4 + 16, -16)));
    }

    Figure f;
    f.head = { 230, 262 };
    f.r = 32;
    f.robe = kViolet;
    f.sleeve = kViolet.lighter(108);
    f.legs = QColor(0xD8, 0xD4, 0xE4);
    f.hair = QColor(0xC0, 0x8A, 0x3E);
    // Hair streaming out behind in the wind.
    const QPainterPath streaming = smooth({ f.head + QPointF(0, -28), f.head + QPointF(40, -30),
        f.head + QPointF(86, -14), f.head + QPointF(60, -2), f.head + QPointF(78, 14),
        f.head + QPointF(30, 12), f.head + QPointF(10, 20) });
    outlined(p, streaming, sideLit(streaming.boundingRect(), f.hair));
    p.setPen(pen(f.hair.darker(135), 1.5));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        p.drawPath(bend(f.head + QPointF(20, -18 + i * 10), f.head + QPointF(46, -16 + i * 9),
            f.head + QPointF(70, -10 + i * 8)));
    walkingFigure(p, f, 590, Walk::facing(1, 0.45, HeadTurn::Left));
    // He grips the sword upright before him in both hands.
    const QPointF grip(278, 410);
    emblem(p, art::Suit::Swords, EmblemAt::held(grip, { 300, 118 }, 0.42));
    arm(p, f, -1, { 214, 404 }, grip + QPointF(-6, -10));
    arm(p, f, 1, { 304, 392 }, grip + QPointF(2, 12));
}

void swordsKnight(QPainter &p)
{
    sky(p, QColor(0x84, 0x7E, 0xA4), QColor(0xD8, 0xD2, 0xE2), 560);
    const QColor torn(0xA6, 0xA0, 0xC2), tornShade(0x6A, 0x64, 0x8A);
    for (const QPointF &c : { QPointF(120, 90), QPointF(380, 150), QPointF(200, 230) }) {
        cloud(p, c, 260, torn, tornShade, CloudStyle::Long);
        cloud(p, c + QPointF(-80, 24), 160, torn.lighter(108), tornShade, CloudStyle::Long);
        cloud(p, c + QPointF(90, -18), 120, torn, tornShade, CloudStyle::Long);
    }
    land(p, ridge(540, 14, 1.0, 0.5), QColor(0x8C, 0x8E, 0x86), QColor(0x6C, 0x70, 0x68));
    for (const QPointF &t : { QPointF(470, 556), QPointF(410, 546), QPointF(120, 552) })
        tree(p, t, 130, QColor(0x5A, 0x74, 0x56), TreeShape::Windswept);
    ground(p, 570, QColor(0x5C, 0x64, 0x50), QColor(0x8A, 0x90, 0x76));

    const QPointF at(252, 514);
    const qreal scale = 0.85;
    horse(p, at, scale, true, { kWhite, QColor(0xB8, 0xB4, 0xC4), QColor(0xD8, 0xD6, 0xE0) },
        Gait::Gallop);
    const QPointF seat = saddle(at, scale, true);
    // Saddle cloth and reins.
    outlined(p,
        smooth({ seat + QPointF(-40, -4), seat + QPointF(36, -6), seat + QPointF(40, 40),
            seat + QPointF(-30, 44) }),
        sideLit(QRectF(seat.x() - 40, seat.y(), 80, 44), kViolet));
    // The knight leans into the charge, sword raised high, his red plume streaming back.
    const QColor steel(0xA8, 0xB0, 0xC2);
    const QPointF hip = seat + QPointF(0, -8), shoulder = seat + QPointF(-30, -92);
    // The far arm reaches for the reins.
    tube(p, curve({ shoulder + QPointF(6, 8), shoulder + QPointF(-40, 50), { 178, 424 } }), 17,
        steel.darker(112));
    hand(p, { 178, 424 }, 9);
    p.setPen(ink(2));
    p.drawLine(QPointF(178, 424), at + QPointF(-214 * scale, -86 * scale));
    // The near leg: thigh forward along the flank, shin back to the stirrup.
    tube(p, curve({ hip, hip + QPointF(-30, 30), hip + QPointF(-10, 80) }), 26, steel);
    outlined(p, ellipse(hip + QPointF(-18, 86), 16, 8), steel.darker(150));
    const QPainterPath torso
        = smooth({ shoulder + QPointF(-24, -4), shoulder + QPointF(26, -4), hip + QPointF(26, -6),
            hip + QPointF(18, 14), hip + QPointF(-24, 12), shoulder + QPointF(-28, 40) });
    outlined(p, torso, sideLit(torso.boundingRect(), steel, 1.8));
    p.setPen(pen(kSteelLight, 3));
    p.drawPath(
        bend(shoulder + QPointF(-12, 6), shoulder + QPointF(-16, 40), hip + QPointF(-14, -10)));
    // A violet surcoat over the armour, its skirt flying back.
    const QPainterPath coat
        = smooth({ shoulder + QPointF(-20, 30), shoulder + QPointF(24, 26), hip + QPointF(28, -4),
            hip + QPointF(60, 26), hip + QPointF(10, 30), hip + QPointF(-36, 22) });
    outlined(p, coat, sideLit(coat.boundingRect(), kViolet));
    Figure k;
    k.head = shoulder + QPointF(-16, -36);
    k.r = 24;
    k.hair = kHairDark;
    tube(p,
        curve({ k.head + QPointF(4, -24), k.head + QPointF(50, -40), k.head + QPointF(96, -26),
            k.head + QPointF(140, -38) }),
        15, kRed);
    turnedHead(p, k, HeadTurn::Left);
    // An open helm over the crown and the back of the head.
    const QPainterPath helm = smooth({ k.head + QPointF(-22, -6), k.head + QPointF(-16, -28),
        k.head + QPointF(8, -32), k.head + QPointF(26, -14), k.head + QPointF(24, 16),
        k.head + QPointF(10, 10), k.head + QPointF(4, -10) });
    outlined(p, helm, sideLit(helm.boundingRect(), steel, 1.8));
    for (int side : { -1, 1 })
        outlined(p, ellipse(shoulder + QPointF(side * 18, 6), 18, 13), ball(shoulder, 24, steel));
    const QPointF fist(196, 280);
    emblem(p, art::Suit::Swords, EmblemAt::held(fist, { 70, 100 }, 0.42));
    tube(p,
        curve({ shoulder + QPointF(-14, 8), shoulder + QPointF(-42, -30), fist + QPointF(4, 6) }),
        18, steel);
    hand(p, fist, 10);
}

void swordsQueen(QPainter &p)
{
    sky(p, QColor(0xB8, 0xC2, 0xD8), QColor(0xF0, 0xF0, 0xF4), 540);
    bird(p, { 404, 92 }, 30, QColor(0x4A, 0x4E, 0x66), -8, BirdStyle::Far);
    // A bank of low clouds below her height.
    for (int i = 0; i < 5; ++i)
        cloud(p, QPointF(40 + i * 110, 560 + (i % 2) * 14), 200, kWhite, QColor(0xB6, 0xBE, 0xD4));
    land(p, ridgeThrough({ { -10, 600 }, { 200, 590 }, { 510, 610 } }, kH),
        QColor(0x9C, 0xA4, 0x94), QColor(0x6A, 0x72, 0x66));

    // The rounded throne, carved with butterflies.
    const QColor stone(0xB4, 0xB8, 0xCA);
    QPainterPath back(QPointF(70, 600));
    back.lineTo(70, 290);
    back.arcTo(QRectF(70, 200, 170, 180), 180, -180);
    back.lineTo(240, 600);
    back.closeSubpath();
    outlined(p, back, sideLit(back.boundingRect(), stone, 1.5));
    for (const QPointF &b : { QPointF(155, 262), QPointF(104, 336), QPointF(104, 420) })
        butterfly(p, b, 30, stone.lighter(106));
    const QRectF seatBlock(110, 470, 190, 136);
    outlined(p,
        poly({ seatBlock.topLeft(), seatBlock.topRight(), seatBlock.bottomRight(),
            seatBlock.bottomLeft() }),
        sideLit(seatBlock, stone.darker(106), 1.5));

    Figure f;
    f.head = { 200, 318 };
    f.r = 29;
    f.robe = QColor(0x7A, 0x8E, 0xB4);
    f.hair = QColor(0x6A, 0x4E, 0x3A);
    f.hairLength = 2.2;
    // Her cape, patterned with clouds, falls behind her to the ground.
    const QPainterPath cape = smooth({ f.head + QPointF(-10, 36), f.head + QPointF(-40, 60),
        { 130, 606 }, { 236, 606 }, f.head + QPointF(24, 50) });
    outlined(p, cape, sideLit(cape.boundingRect(), QColor(0xA8, 0xC4, 0xE4), 1.4));
    p.save();
    p.setClipPath(cape);
    for (const QPointF &c :
        { QPointF(150, 380), QPointF(190, 460), QPointF(140, 540), QPointF(210, 560) })
        cloud(p, c, 60, kWhite, QColor(0xC8, 0xD4, 0xE8));
    p.restore();
    // The far hand raised open; the near one holds the sword upright.
    tube(p, curve({ f.head + QPointF(10, 56), f.head + QPointF(70, 60), { 318, 300 } }), f.r * 0.66,
        f.robe.darker(108));
    hand(p, { 322, 282 }, 13, kSkin, HandPose::RaisedPalm, 16);
    seatedProfile(p, f, 1, 475, 606);
    crown(p, f.head + QPointF(-4, -22), 52, 30, 5);
    const QPointF grip(278, 456);
    emblem(p, art::Suit::Swords, EmblemAt::held(grip, { 282, 150 }, 0.38));
    tube(p, curve({ f.head + QPointF(0, 56), f.head + QPointF(20, 150), grip }), f.r * 0.7, f.robe);
    hand(p, grip, 10);
}

void swordsKing(QPainter &p)
{
    sky(p, QColor(0x7C, 0x8C, 0xAC), QColor(0xD2, 0xDA, 0xE6), 520);
    cloud(p, { 120, 120 }, 220, kWhite, QColor(0xAA, 0xB4, 0xCC), CloudStyle::Long);
    cloud(p, { 400, 80 }, 180, kWhite, QColor(0xAA, 0xB4, 0xCC), CloudStyle::Long);
    // A row of slim trees along the horizon.
    for (int i = 0; i < 9; ++i)
        tree(p, QPointF(20 + i * 58, 520 + (i % 2) * 6), 120 + (i % 3) * 14,
            QColor(0x3E, 0x5E, 0x4A), TreeShape::Pointed);
    ground(p, 520, QColor(0x5E, 0x6A, 0x5A), QColor(0x8E, 0x96, 0x84));

    // The tall square throne with its carvings of butterflies and crescent moons.
    const QColor stone(0x9C, 0xA4, 0xBA);
    const QRectF back(130, 150, 240, 400);
    throne(p, back, stone, 64);
    butterfly(p, { 250, 190 }, 34, stone.lighter(108));
    for (const QPointF &m : { QPointF(326, 190), QPointF(330, 266), QPointF(174, 190) })
        crescent(p, m, 18, stone.lighter(112), 90);

    Figure f;
    f.head = { 250, 300 };
    f.r = 32;
    f.robe = QColor(0x34, 0x38, 0x7A);
    f.under = QColor(0x8A, 0x90, 0xC4);
    f.hair = QColor(0x5A, 0x4A, 0x42);
    f.beard = QColor(0x5A, 0x4A, 0x42);
    // The violet cape spreads wide behind his shoulders.
    const QPainterPath cape = smooth({ f.head + QPointF(-44, 40), f.head + QPointF(44, 40),
        { 356, 420 }, { 366, 590 }, { 250, 606 }, { 134, 590 }, { 144, 420 } });
    outlined(p, cape, sideLit(cape.boundingRect(), QColor(0x7A, 0x5A, 0xA8), 1.5));
    seatedFigure(p, f, 466, 614, SeatStyle::Robed);
    crown(p, f.head + QPointF(0, -24), 66, 52, 5, CrownStyle::Pearled);
    const QPointF grip(170, 468);
    emblem(p, art::Suit::Swords, EmblemAt::held(grip, { 158, 150 }, 0.42));
    arm(p, f, -1, { 184, 430 }, grip);
    arm(p, f, 1, { 322, 436 }, { 298, 478 });
}

} // namespace scenes
