#include "cups.h"
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// The cups' courts: a page on the shore, a knight at a walk, a queen on a shell throne at the
// water's edge and a king on a stone throne in the open sea.

namespace scenes {

using namespace toolkit;
using namespace scenes::cups;

namespace {

// Rows of rolling waves from y down to the bottom, darker towards us, white-crested.
void rollingSea(QPainter &p, qreal y, int rows, qreal amp, const QColor &far, const QColor &near)
{
    for (int i = 0; i < rows; ++i) {
        const qreal t = rows > 1 ? qreal(i) / (rows - 1) : 0;
        const QColor c = mix(far, near, t);
        const QPainterPath crest
            = ridge(y + i * amp * 2.2, amp * (0.6 + t * 0.6), 3 + (i % 2), i * 1.9);
        filled(p, crest, vgrad(y + i * amp * 2.2 - amp, kH, c.lighter(112), c));
        p.save();
        p.setClipPath(crest);
        p.setPen(QPen(alpha(Qt::white, 0.75), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(crest.translated(0, 3));
        p.restore();
    }
}

// A crown standing on a head of radius r centred on c.
void crownOn(QPainter &p, QPointF c, qreal r, qreal tall, CrownStyle style)
{
    crown(p, c - QPointF(0, r * (style == CrownStyle::Circlet ? 1.12 : 0.78)), r * 1.7, r * tall, 5,
        style);
}

} // namespace

// ----------------------------------------------------------------- Page

void cupsPage(QPainter &p)
{
    sky(p, QColor(0x9C, 0xD2, 0xEA), QColor(0xEA, 0xF6, 0xFA), 420);
    cloud(p, { 400, 110 }, 150);
    rollingSea(p, 400, 5, 14, QColor(0x5C, 0xC4, 0xC8), QColor(0x1E, 0x86, 0x9A));
    // The wet sand of the shore with a line of foam.
    const QPainterPath shore
        = ridgeThrough({ { -10, 600 }, { 180, 586 }, { 340, 598 }, { 510, 584 } }, 740);
    filled(p, shore.translated(0, -6), alpha(Qt::white, 0.8));
    land(p, shore, QColor(0xE8, 0xD6, 0xAE), QColor(0xC4, 0xAA, 0x7C));

    Figure page;
    page.head = { 270, 252 };
    page.r = 42;
    page.robe = QColor(0x8E, 0xC6, 0xEA);
    page.under = QColor();
    page.legs = QColor(0x4A, 0x6A, 0xA8);
    page.hair = QColor(0x8A, 0x5A, 0x2E);
    page.face = { -0.8, false, true, -6 };
    const qreal ground = 690;

    standingFigure(p, page, ground);
    // His tunic strewn with small pink flowers.
    const QPainterPath tunic = robePath(page, page.head.y() + page.r * 6.6, page.r * 2.1);
    p.save();
    p.setClipPath(tunic);
    const QColor pink(0xEE, 0x8E, 0xAA);
    for (int row = 0; row < 5; ++row)
        for (int col = -3; col <= 2; ++col) {
            const QPointF c = page.head + QPointF(col * 38 + (row % 2) * 19, 82 + row * 40);
            for (int k = 0; k < 5; ++k) {
                const qreal a = (k * 72 - 90) * kPi / 180;
                filled(p, ellipse(c + QPointF(std::cos(a), std::sin(a)) * 5, 4, 4), pink);
            }
            filled(p, ellipse(c, 2.6, 2.6), kGoldLight);
        }
    p.restore();
    outlined(p, tunic, Qt::NoBrush);
    // The cap over his hair.
    const QPointF h = page.head;
    outlined(p,
        smooth({ h + QPointF(-44, -18), h + QPointF(-30, -56), h + QPointF(26, -62),
            h + QPointF(52, -30), h + QPointF(40, -16), h + QPointF(0, -28) }),
        sideLit(QRectF(h.x() - 44, h.y() - 62, 96, 46), QColor(0x3E, 0x6E, 0xB8), 1.2));

    // One hand on his hip; the other holds up the cup with a fish looking out of it.
    arm(p, page, 1, h + QPointF(80, 120), h + QPointF(40, 170));
    const QPointF grip(136, 440);
    const qreal cupH = 132;
    arm(p, page, -1, h + QPointF(-74, 170), grip);
    const QPointF base = grip + QPointF(0, cupH * 0.36);
    emblem(p, kCups, EmblemAt::standing(base, cupH));
    // The fish rises from the water inside the cup, so only what is above the rim shows.
    const qreal rimY = base.y() - cupH * 0.91;
    p.save();
    p.setClipRect(QRectF(0, 0, kW, rimY + 1));
    fish(p, { grip.x() + 4, rimY + 10 }, 92, -58, QColor(0x3E, 0x96, 0xC8));
    p.restore();
    hand(p, grip, 15);
}

// ----------------------------------------------------------------- Knight

void cupsKnight(QPainter &p)
{
    sky(p, QColor(0x7E, 0xB4, 0xE0), QColor(0xE6, 0xF2, 0xF8), 440);
    cloud(p, { 120, 120 }, 160);
    land(p, ridge(360, 30, 1.4, 1.0), QColor(0x8C, 0xC0, 0x7A), QColor(0x5E, 0x98, 0x5A));
    land(p, ridge(450, 22, 1.1, 3.0), kGreen.lighter(120), kGreen);
    stream(p, { 330, 410 }, { 90, 720 }, 240, QColor(0x4A, 0x9C, 0xD0));
    tree(p, { 450, 420 }, 100, kGreenShade, TreeShape::Pointed);
    tree(p, { 56, 400 }, 80, kGreenShade, TreeShape::Round);

    const QPointF at(232, 452);
    const qreal scale = 1.05;
    horse(p, at, scale, false, { kWhite, QColor(0xC2, 0xC6, 0xD2), QColor(0xDA, 0xDC, 0xE4) });
    Figure knight;
    knight.r = 27;
    knight.robe = QColor(0x3E, 0x7E, 0xC0);
    knight.legs = kSteel;
    knight.hair = kHairGold;
    knight.face = { 0.7, false, false, 0 };
    const QPointF seat = saddle(at, scale, false);
    rider(p, knight, seat, false);
    // The rider's head and hands sit where rider() puts them.
    const QPointF head = seat + QPointF(knight.r * 0.1, -knight.r * 4.4);
    const QPointF grip = head + QPointF(knight.r * 2.7, knight.r * 3.8);
    // A steel helm with small white wings.
    for (int s : { -1, 1 })
        wing(p, head + QPointF(s * 18, -14), 34, 22, s, kWhite);
    outlined(p,
        smooth({ head + QPointF(-24, -4), head + QPointF(-20, -28), head + QPointF(0, -36),
            head + QPointF(20, -28), head + QPointF(24, -4), head + QPointF(0, -14) }),
        sideLit(QRectF(head.x() - 24, head.y() - 36, 48, 32), kSteel, 1.6));
    // A little wing at his heel.
    const QPointF foot = seat + QPointF(knight.r * 0.6, knight.r * 3.3);
    wing(p, foot + QPointF(-10, 0), 26, 14, -1, kWhite);
    // The reins, and the cup held out before him.
    p.setPen(pen(QColor(0x8A, 0x2A, 0x22), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend(grip, grip + QPointF(60, 40), at + QPointF(205, -92) * scale));
    emblem(p, kCups, EmblemAt::standing(grip + QPointF(6, -30 + 92 * 0.36), 92));
    hand(p, grip + QPointF(6, -30), 10);
}

// ----------------------------------------------------------------- Queen

void cupsQueen(QPainter &p)
{
    sky(p, QColor(0x3E, 0xB6, 0xCC), QColor(0xD6, 0xF2, 0xF0), 440);
    water(p, poly({ { -10, 430 }, { 510, 430 }, { 510, 740 }, { -10, 740 } }),
        QColor(0x7C, 0xD0, 0xD8), QColor(0x2A, 0x8C, 0xAA), 5, false);
    // The pale shore she sits on, small waves running up to it.
    const QPainterPath shore = ridgeThrough(
        { { -10, 606 }, { 120, 592 }, { 260, 600 }, { 400, 588 }, { 510, 598 } }, 740);
    filled(p, shore.translated(0, -7), alpha(Qt::white, 0.85));
    p.setPen(QPen(alpha(Qt::white, 0.85), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF &w :
        { QPointF(50, 574), QPointF(140, 560), QPointF(380, 566), QPointF(456, 552) })
        p.drawPath(curve({ w + QPointF(-24, 4), w + QPointF(-12, -3), w, w + QPointF(12, -3),
            w + QPointF(24, 4) }));
    land(p, shore, QColor(0xEE, 0xE0, 0xC0), QColor(0xCC, 0xB4, 0x8A));

    // The scallop-shell back of the throne, ribs fanning from its hinge.
    const QPointF hinge(250, 500);
    const qreal R = 320;
    QVector<QPointF> edge { hinge };
    for (int i = 0; i <= 16; ++i) {
        const qreal a = (214 + i * 112.0 / 16) * kPi / 180;
        const qreal rr = R * ((i % 2) ? 0.95 : 1.0);
        edge.append(hinge + QPointF(std::cos(a) * rr, std::sin(a) * rr));
    }
    const QPainterPath shell = smooth(edge);
    outlined(p, shell,
        roundLit(shell.boundingRect(), QColor(0xFC, 0xF0, 0xEC), QColor(0xE2, 0xB2, 0xB0)));
    p.setPen(QPen(QColor(0xC8, 0x96, 0x94), 2));
    for (int i = 1; i < 16; i += 2) {
        const qreal a = (214 + i * 112.0 / 16) * kPi / 180;
        p.drawLine(hinge + QPointF(std::cos(a), std::sin(a)) * 60,
            hinge + QPointF(std::cos(a), std::sin(a)) * R * 0.93);
    }
    // The seat, a block of pale stone set on the sand.
    const QRectF seat(150, 470, 200, 150);
    outlined(p, poly({ seat.topLeft(), seat.topRight(), seat.bottomRight(), seat.bottomLeft() }),
        sideLit(seat, QColor(0xE8, 0xDC, 0xD4), 1.2));

    Figure queen;
    queen.head = { 250, 272 };
    queen.r = 32;
    queen.robe = QColor(0x3C, 0x98, 0xC4);
    queen.under = kWhite;
    queen.hair = kHairGold;
    queen.hairLength = 2.6;
    queen.face = { 0, true, false, 4 };
    seatedFigure(p, queen, 446, 640);
    crownOn(p, queen.head, queen.r, 0.7, CrownStyle::Pearled);

    // Both hands hold the lidded cup in her lap; she looks down into it.
    const QPointF base(250, 540);
    const qreal h = 108;
    arm(p, queen, -1, queen.head + QPointF(-62, 134), base + QPointF(-28, -42));
    arm(p, queen, 1, queen.head + QPointF(62, 134), base + QPointF(28, -42));
    emblem(p, kCups, EmblemAt::standing(base, h));
    const QPointF rim = base - QPointF(0, h * 0.91);
    outlined(p,
        smooth({ rim + QPointF(-30, 2), rim + QPointF(-22, -22), rim + QPointF(0, -30),
            rim + QPointF(22, -22), rim + QPointF(30, 2) }),
        sideLit(QRectF(rim.x() - 30, rim.y() - 30, 60, 32), kGold, 1.8));
    outlined(p, ellipse(rim - QPointF(0, 36), 7, 7), ball(rim - QPointF(0, 36), 8, kGoldLight));
    for (int s : { -1, 1 })
        outlined(p, ellipse(rim + QPointF(s * 15, -12), 4, 4), kRed, 1.4);
    hand(p, base + QPointF(-28, -42), 11);
    hand(p, base + QPointF(28, -42), 11);

    // Pebbles at her feet.
    const QColor pebble(0xB8, 0xB0, 0xA8);
    const QPointF stones[] = { { 60, 664 }, { 118, 694 }, { 176, 668 }, { 330, 690 }, { 390, 662 },
        { 446, 694 }, { 30, 706 } };
    for (int i = 0; i < 7; ++i) {
        const QPointF c = stones[i];
        const qreal r = 9 + (i % 3) * 4;
        outlined(
            p, ellipse(c, r * 1.4, r * 0.8), ball(c, r * 1.6, pebble.darker(100 + i * 6)), 2.0);
    }
}

// ----------------------------------------------------------------- King

void cupsKing(QPainter &p)
{
    sky(p, QColor(0x12, 0x26, 0x5A), QColor(0x3E, 0x6A, 0xAA), 430);

    water(p, poly({ { -10, 430 }, { 510, 430 }, { 510, 740 }, { -10, 740 } }),
        QColor(0x2A, 0x5E, 0x7A), QColor(0x0E, 0x2A, 0x40), 0, false);
    ship(p, { 70, 470 }, 80, false);
    fish(p, { 432, 440 }, 84, -40, QColor(0x6A, 0xB0, 0xA8));
    p.setPen(QPen(alpha(Qt::white, 0.8), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(390, 452, 90, 24), 0, 180 * 16);

    // The square stone throne rising out of the sea.
    throne(p, QRectF(140, 140, 220, 300), QColor(0x8C, 0x9A, 0x9C), 60);
    Figure king;
    king.head = { 250, 250 };
    king.r = 32;
    king.robe = QColor(0x2A, 0x7E, 0x76);
    king.under = QColor(0xE4, 0xC8, 0x6A);
    king.hair = QColor(0x7A, 0x5A, 0x3A);
    king.beard = QColor(0x7A, 0x5A, 0x3A);
    seatedFigure(p, king, 410, 560);
    crownOn(p, king.head, king.r, 1.15, CrownStyle::Circlet);

    // The cup in his right hand, a short sceptre in his left.
    arm(p, king, -1, king.head + QPointF(-70, 120), { 146, 404 });
    emblem(p, kCups, EmblemAt::standing(QPointF(146, 404) + QPointF(0, 96 * 0.36), 96));
    hand(p, { 146, 404 }, 12);
    arm(p, king, 1, king.head + QPointF(70, 120), { 352, 400 });
    tube(p, seg({ 354, 440 }, { 352, 340 }), 9, kGold);
    outlined(p, ellipse({ 352, 332 }, 12, 12), ball({ 352, 332 }, 14, kGoldLight));
    hand(p, { 352, 400 }, 12);

    // The rough sea breaking round the foot of the throne.
    rollingSea(p, 560, 4, 18, QColor(0x2A, 0x5C, 0x78), QColor(0x0C, 0x24, 0x3A));
}

} // namespace scenes
