#include "pentacles.h"
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// The pentacles from the Ace to the Five: a land of work and harvest, fields, gardens, vines and
// towns of warm stone under green-gold or dusky skies. The coins are the plate's own emblem,
// never under 58 across, so they can be counted on the table. The Six to the Ten are in
// pentacles_06_10.cpp.

namespace scenes {

using namespace toolkit;
using namespace scenes::pentacles;

namespace {

// A poor figure limping to the left through snow, stooped, head at hc, in a ragged robe. On
// crutches, the bandaged foot held up; otherwise a shawl over the head and the arms wrapped in it.
void beggar(QPainter &p, QPointF hc, qreal r, qreal groundY, const QColor &rag, bool crutches)
{
    const qreal x = hc.x(), y = hc.y();
    const qreal hem = groundY - r * 2.6;
    const QColor skin = kSkinShade;
    // The far crutch behind the body.
    if (crutches)
        tube(p, seg({ x - r * 0.1, y + r * 2.1 }, { x - r * 1.5, groundY }), r * 0.22, kWood);
    // Bare shins: the back leg stands, the front one steps (or is held up, bandaged).
    tube(p, curve({ { x + r * 0.9, hem - r * 0.4 }, { x + r * 1.3, groundY - r * 0.3 } }), r * 0.45,
        skin);
    shoe(p, QPointF(x + r * 1.2, groundY - r * 0.22), r, 0);
    const QPointF front = crutches ? QPointF(x - r * 0.9, groundY - r * 1.5)
                                   : QPointF(x - r * 1.3, groundY - r * 0.3);
    tube(p, curve({ { x - r * 0.4, hem - r * 0.4 }, front }), r * 0.45, skin);
    if (crutches) {
        const QPainterPath wrap = ellipse(front + QPointF(-r * 0.15, r * 0.1), r * 0.5, r * 0.38);
        outlined(p, wrap, ball(front, r * 0.6, kWhite));
        p.setPen(pen(kWhiteShade.darker(115), 1.4));
        p.drawLine(front + QPointF(-r * 0.5, -r * 0.1), front + QPointF(r * 0.2, r * 0.2));
    } else {
        shoe(p, QPointF(x - r * 1.45, groundY - r * 0.22), r, 0);
    }
    // The stooped robe with a torn hem.
    QVector<QPointF> hemPts;
    for (int i = 0; i <= 8; ++i)
        hemPts.append(QPointF(x + r * 2.1 - i * r * 0.5, hem + (i % 2 ? -r * 0.35 : r * 0.1)));
    QPainterPath robe = curve({ { x - r * 0.4, y + r * 0.9 }, { x + r * 1.4, y + r * 1.2 },
        { x + r * 2.1, y + r * 3.2 }, { x + r * 2.2, hem } });
    for (const auto &pt : hemPts)
        robe.lineTo(pt);
    robe.connectPath(curve({ { x - r * 1.9, hem }, { x - r * 1.6, y + r * 3.0 },
        { x - r * 1.0, y + r * 1.5 }, { x - r * 0.4, y + r * 0.9 } }));
    robe.closeSubpath();
    outlined(p, robe, sideLit(robe.boundingRect(), rag, 1.4));
    patches(p, robe, { { x + r * 0.6, y + r * 3.2 }, { x - r * 1.3, y + r * 4.6 } }, r * 0.8);
    folds(p, robe, { { x + r * 0.4, y + r * 2 }, { x - r * 0.6, y + r * 2.4 } },
        { { x + r * 1.2, hem }, { x - r * 1.0, hem } }, rag.darker(140));
    Figure f;
    f.head = hc;
    f.r = r;
    f.hair = kHairGrey;
    f.face = { -1, false, false, -8 };
    head(p, f);
    if (crutches) {
        // The near crutch under the arm, the hand on its grip.
        tube(p, seg({ x - r * 0.6, y + r * 2.0 }, { x - r * 2.3, groundY }), r * 0.24, kWood);
        tube(p,
            bend({ x - r * 0.2, y + r * 1.6 }, { x - r * 0.6, y + r * 2.6 },
                { x - r * 1.2, y + r * 3.6 }),
            r * 0.55, rag.lighter(105));
        hand(p, { x - r * 1.25, y + r * 3.7 }, r * 0.34);
        hat(p, hc, r, QColor(0x6A, 0x5E, 0x4A), HatStyle::Cap);
    } else {
        hat(p, hc, r, QColor(0x6E, 0x4A, 0x5A), HatStyle::Hood);
        // Both hands clutch the shawl under the chin.
        tube(p,
            bend({ x + r * 0.9, y + r * 1.9 }, { x + r * 0.4, y + r * 2.8 },
                { x - r * 0.3, y + r * 2.0 }),
            r * 0.55, QColor(0x6E, 0x4A, 0x5A));
        hand(p, { x - r * 0.35, y + r * 1.9 }, r * 0.32);
    }
}

} // namespace

void pentaclesAce(QPainter &p)
{
    sky(p, QColor(0xBF, 0xD4, 0x8A), QColor(0xF4, 0xEE, 0xC6), 470);
    mountains(p, { { 40, 380 }, { 150, 342 }, { 270, 368 }, { 380, 334 }, { 470, 362 } }, 470,
        QColor(0x9A, 0xB0, 0xCC), QColor(0x78, 0x90, 0xB4));
    land(p, ridge(462, 5, 1.2, 0.4), QColor(0xB4, 0xC8, 0x72), QColor(0x88, 0xA4, 0x4E));
    const QColor sand(0xE4, 0xD0, 0x98), sandDeep(0xCC, 0xAE, 0x72);
    filled(p, poly({ { 247, 466 }, { 253, 466 }, { 278, 570 }, { 222, 570 } }),
        vgrad(466, 570, sand, sandDeep));
    // A clipped hedge with an arch cut through it, to the garden beyond.
    QPainterPath hedge = curve({ { -10, 420 }, { 60, 408 }, { 130, 416 }, { 190, 388 },
        { 250, 362 }, { 310, 388 }, { 370, 414 }, { 440, 406 }, { 510, 418 } });
    hedge.lineTo(510, 575);
    hedge.lineTo(-10, 575);
    hedge.closeSubpath();
    hedge = hedge.subtracted(archPath(200, 300, 430, 580));
    const QColor hedgeGreen(0x3C, 0x6A, 0x30);
    outlined(p, hedge, vgrad(362, 575, hedgeGreen.lighter(120), hedgeGreen.darker(120)));
    p.save();
    p.setClipPath(hedge, Qt::IntersectClip);
    for (int i = 0; i < 90; ++i) {
        const QPointF c((i * 53) % 520 - 10, 370 + (i * 37) % 210);
        filled(p, ellipse(c, 9, 6), alpha(hedgeGreen.lighter(135), 0.5));
    }
    p.restore();
    for (const QPointF &c : { QPointF(40, 440), QPointF(110, 470), QPointF(160, 425),
             QPointF(80, 520), QPointF(340, 425), QPointF(400, 468), QPointF(460, 436),
             QPointF(430, 520), QPointF(170, 520), QPointF(330, 515) })
        rose(p, c, 11, kRed);
    // The near lawn and the path running through the arch.
    ground(p, 575, QColor(0x6E, 0x96, 0x3E), QColor(0x98, 0xB8, 0x5A));
    filled(p,
        smooth(
            { { 222, 572 }, { 278, 572 }, { 330, 650 }, { 380, 730 }, { 120, 730 }, { 170, 650 } }),
        vgrad(572, 720, sandDeep, sand));
    for (int i = 0; i < 5; ++i) {
        lily(p, QPointF(20 + i * 36, 700 - (i % 2) * 22), 70 + (i % 3) * 10, -4 + i * 2);
        lily(
            p, QPointF(480 - i * 36, 700 - ((i + 1) % 2) * 22), 70 + ((i + 1) % 3) * 10, 4 - i * 2);
    }
    // The hand from the cloud offers the coin on its open palm.
    const QPointF palm(250, 292);
    halo(p, palm - QPointF(0, 76), 150, kGoldLight, 0.7);
    handFromCloud(p, palm, 1, true, 1.35);
    emblem(p, art::Suit::Pentacles, EmblemAt::coin(palm - QPointF(0, 78), 150));
}

void pentaclesTwo(QPainter &p)
{
    sky(p, QColor(0x84, 0x98, 0x84), QColor(0xD8, 0xDC, 0xBE), 360);
    cloud(p, QPointF(400, 90), 140, QColor(0xE6, 0xEA, 0xD8));
    const QColor sea(0x5E, 0x88, 0x84), deep(0x2A, 0x4E, 0x56);
    // High rolling swell: one ship rides a crest, the other sinks into a trough.
    water(p,
        ridgeThrough(
            { { -10, 350 }, { 80, 292 }, { 190, 380 }, { 300, 336 }, { 400, 398 }, { 510, 346 } },
            kH),
        sea.lighter(112), deep, 5, false);
    ship(p, QPointF(84, 300), 96, false);
    ship(p, QPointF(400, 400), 84, true);
    const QVector<QPointF> swell { { -10, 420 }, { 110, 400 }, { 240, 440 }, { 370, 410 },
        { 510, 436 } };
    water(p, ridgeThrough(swell, kH), sea, deep.darker(110), 6, false);
    // White foam along the crests.
    p.setPen(pen(alpha(kWhite, 0.85), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve(swell));
    p.drawPath(curve({ { 30, 320 }, { 80, 294 }, { 130, 316 } }));
    p.drawPath(curve({ { 250, 350 }, { 300, 338 }, { 350, 360 } }));
    // The shore he dances on.
    land(p, ridgeThrough({ { -10, 560 }, { 140, 548 }, { 330, 560 }, { 510, 546 } }, kH + 10),
        QColor(0xA4, 0x94, 0x5E), QColor(0x70, 0x64, 0x3C));

    Figure f;
    f.head = { 250, 346 };
    f.r = 32;
    f.robe = kOchre;
    f.sleeve = kLeaf;
    f.hair = kHairDark;
    f.face = { 0.2, false, true, 4 };
    const qreal r = f.r, hemY = f.head.y() + r * 6.2;
    const QColor hose(0x3E, 0x6A, 0x2C);
    // He stands on his left leg and lifts the right at the knee in a dance step.
    tube(p, curve({ { 236, hemY - 12 }, { 232, hemY + 50 }, { 228, 662 } }), r * 0.6,
        hose.darker(108));
    shoe(p, QPointF(220, 668), r, 0);
    tube(p, curve({ { 266, hemY - 12 }, { 308, hemY + 34 }, { 290, hemY + 92 } }), r * 0.6, hose);
    shoe(p, QPointF(300, hemY + 98), r, 0);
    const QPainterPath tunic = robePath(f, hemY, r * 2.2);
    outlined(p, tunic, sideLit(tunic.boundingRect(), f.robe, 1.4));
    folds(p, tunic, { { 230, 480 }, { 272, 480 } }, { { 200, hemY }, { 300, hemY } },
        kOchre.darker(140));
    tube(p, seg({ 212, 498 }, { 288, 498 }), 9, kRusset);
    head(p, f);
    hat(p, f.head, r, kRed, HatStyle::Tall);
    // The two coins in his hands, bound by a ribbon looping round them in a figure of eight.
    const QPointF left(134, 396), right(366, 474);
    arm(p, f, -1, { 186, 462 }, { 140, 440 });
    arm(p, f, 1, { 318, 500 }, { 364, 516 });
    p.save();
    p.translate((left + right) / 2);
    p.rotate(std::atan2(right.y() - left.y(), right.x() - left.x()) * 180 / kPi);
    // The lobes of the figure of eight are widest at 0.69 of its half width.
    tube(p, lemniscate({}, std::hypot(right.x() - left.x(), right.y() - left.y()) / 2 / 0.69), 9,
        QColor(0x4C, 0x9A, 0x4A));
    p.restore();
    emblem(p, art::Suit::Pentacles, EmblemAt::coin(left, 84));
    emblem(p, art::Suit::Pentacles, EmblemAt::coin(right, 84));
    hand(p, { 140, 438 }, r * 0.36);
    hand(p, { 364, 514 }, r * 0.36);
}

void pentaclesThree(QPainter &p)
{
    // The front of a church, lit gold-green by the afternoon.
    masonry(p, rectPath(0, 0, kW, 640), 40, 84, kWarmStone);
    filled(p, rectPath(0, 0, kW, 640),
        lin({ 0, 0 }, { kW, 640 }, alpha(QColor(0xF0, 0xE0, 0x70), 0.3),
            alpha(QColor(0x6A, 0x8A, 0x3A), 0.25)));
    // The doorway, warm candlelight within; the tympanum above its lintel bears the coins.
    const QPainterPath door = archPath(110, 390, 150, 640);
    QRadialGradient inside(QPointF(250, 470), 260);
    inside.setColorAt(0, QColor(0xB8, 0x86, 0x3E));
    inside.setColorAt(1, QColor(0x3E, 0x2A, 0x1C));
    filled(p, door, inside);
    const QPainterPath tympanum = door.intersected(rectPath(100, 140, 300, 150));
    outlined(p, tympanum,
        roundLit(tympanum.boundingRect(), kWarmStone.lighter(115), kWarmStone.darker(105)));
    outlined(p, rectPath(106, 288, 288, 18), sideLit(QRectF(106, 288, 288, 18), kWarmStone, 1.4));
    for (const QPointF &c : { QPointF(250, 194), QPointF(190, 252), QPointF(310, 252) })
        emblem(p, art::Suit::Pentacles, EmblemAt::coin(c, 62));
    stoneArch(p, QRectF(110, 150, 280, 490), 46, kWarmStone);
    // Paving.
    filled(p, rectPath(0, 640, kW, 80),
        vgrad(640, 720, QColor(0xA8, 0x8E, 0x66), QColor(0x7E, 0x66, 0x46)));
    p.setPen(pen(QColor(0x6A, 0x54, 0x38), 1.5));
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(250 + (i - 4) * 40, 640), QPointF(250 + (i - 4) * 130, 720));
    p.drawLine(QPointF(0, 672), QPointF(kW, 672));

    // The mason on his trestle, chiselling the left jamb.
    const QColor trestle = kWood.lighter(110);
    outlined(p, rectPath(64, 540, 176, 16), sideLit(QRectF(64, 540, 176, 16), trestle));
    for (const qreal x : { 80.0, 210.0 })
        tube(p, seg({ x, 556 }, { x + (x < 150 ? -12 : 12), 684 }), 12, trestle);
    Figure mason;
    mason.head = { 142, 330 };
    mason.r = 21;
    mason.robe = kRusset;
    mason.under = QColor(0xD8, 0xC8, 0xA0);
    mason.legs = QColor(0x5A, 0x4A, 0x36);
    mason.face = { -0.8, false, false, -4 };
    standingFigure(p, mason, 540);
    hat(p, mason.head, mason.r, QColor(0xE4, 0xD8, 0xBC), HatStyle::Cap);
    // Mallet drawn back in one hand, chisel set to the stone in the other.
    arm(p, mason, 1, { 206, 394 }, { 206, 352 });
    tube(p, seg({ 206, 352 }, { 212, 318 }), 6, kWood);
    outlined(p, rectPath(198, 298, 30, 22), sideLit(QRectF(198, 298, 30, 22), kWood.darker(110)));
    hand(p, { 206, 352 }, mason.r * 0.36);
    arm(p, mason, -1, { 98, 402 }, { 90, 342 });
    tube(p, seg({ 84, 340 }, { 62, 334 }), 5, kSteel);
    hand(p, { 90, 342 }, mason.r * 0.36);

    // The monk and the patron hold up the plan to him.
    Figure patron;
    patron.head = { 408, 470 };
    patron.r = 23;
    patron.robe = QColor(0x4E, 0x6E, 0x36);
    patron.under = kOchre;
    patron.beard = kHairGrey;
    patron.hair = kHairGrey;
    patron.face = { -1, false, false, 0 };
    standingFigure(p, patron, 700);
    hat(p, patron.head, patron.r, kRusset, HatStyle::Cap);
    Figure monk;
    monk.head = { 292, 474 };
    monk.r = 23;
    monk.robe = QColor(0x7A, 0x64, 0x4A);
    monk.under = QColor();
    monk.face = { -0.6, false, false, 0 };
    standingFigure(p, monk, 700);
    hat(p, monk.head, monk.r, monk.robe.darker(105), HatStyle::Hood);
    arm(p, monk, 1, { 336, 566 }, { 320, 528 });
    arm(p, patron, -1, { 366, 560 }, { 384, 526 });
    const QPainterPath plan = poly({ { 312, 486 }, { 392, 480 }, { 396, 548 }, { 316, 556 } });
    outlined(p, plan, lin({ 312, 486 }, { 396, 556 }, kWhite, QColor(0xE6, 0xD8, 0xB4)));
    p.setPen(pen(QColor(0x5A, 0x6E, 0x9A), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend({ 334, 542 }, { 354, 500 }, { 376, 540 }));
    p.drawLine(QPointF(330, 544), QPointF(382, 540));
    hand(p, { 320, 528 }, monk.r * 0.36);
    hand(p, { 388, 524 }, patron.r * 0.36);
}

void pentaclesFour(QPainter &p)
{
    sky(p, QColor(0x86, 0x98, 0x84), QColor(0xD8, 0xDA, 0xC0), 450);
    cloud(p, QPointF(96, 92), 130, QColor(0xE4, 0xE6, 0xD6));
    cloud(p, QPointF(420, 150), 110, QColor(0xE4, 0xE6, 0xD6));
    town(p, 456, -6, 506, 150, QColor(0xBE, 0x9C, 0x72), kRoof, 4);
    ground(p, 454, QColor(0x70, 0x68, 0x3C), QColor(0x9C, 0x96, 0x60));
    // The stone block he sits on, wider than he is.
    masonry(p, rectPath(140, 468, 220, 150), 38, 74, QColor(0xA8, 0x9C, 0x88));
    outlined(p, rectPath(140, 468, 220, 150), Qt::NoBrush);

    Figure f;
    f.head = { 250, 252 };
    f.r = 30;
    f.robe = QColor(0x8E, 0x2E, 0x2A);
    f.under = QColor(0x3E, 0x5A, 0x2E);
    f.beard = kHairDark;
    f.face = { 0, false, false, 0 };
    // A dark mantle behind his shoulders.
    const QPainterPath mantle = smooth({ { 250, 280 }, { 330, 310 }, { 350, 470 }, { 330, 560 },
        { 170, 560 }, { 150, 470 }, { 170, 310 } });
    outlined(p, mantle, sideLit(mantle.boundingRect(), QColor(0x3A, 0x30, 0x40), 1.3));
    seatedFigure(p, f, 470, 586);
    // Shins from under the skirt, each foot planted on a coin.
    const qreal r = f.r;
    for (const int s : { -1, 1 }) {
        tube(p, seg({ 250 + s * 34.0, 572 }, { 250 + s * 60.0, 612 }), r * 0.6, f.robe.darker(130));
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 250 + s * 62.0, 664 }, 72));
        shoe(p, { 250 + s * 62.0, 620 }, r * 1.1, 0);
    }
    // One coin hugged to his chest in both arms.
    arm(p, f, -1, { 182, 396 }, { 208, 396 });
    arm(p, f, 1, { 318, 396 }, { 292, 396 });
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 250, 380 }, 92));
    hand(p, { 206, 398 }, r * 0.38);
    hand(p, { 294, 398 }, r * 0.38);
    // One balanced on his crown.
    crown(p, { 250, 224 }, 64, 32);
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 250, 158 }, 72));
}

void pentaclesFive(QPainter &p)
{
    sky(p, QColor(0x14, 0x1A, 0x2A), QColor(0x36, 0x40, 0x56), 560);
    // The church wall with its lit window.
    masonry(p, rectPath(-10, 0, 330, 560), 36, 72, QColor(0x6A, 0x64, 0x5E));
    outlined(p, rectPath(-10, -10, 330, 570), Qt::NoBrush);
    glow(p, QPointF(155, 240), 260, QColor(0xFF, 0xD0, 0x6A, 90));
    const QPainterPath glass = archPath(55, 255, 60, 400);
    QRadialGradient light(QPointF(155, 250), 200);
    light.setColorAt(0, QColor(0xFF, 0xF0, 0xB0));
    light.setColorAt(1, QColor(0xE8, 0xA8, 0x40));
    filled(p, glass, light);
    p.save();
    p.setClipPath(glass, Qt::IntersectClip);
    p.setPen(pen(QColor(0x4A, 0x34, 0x20), 3));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(55 + i * 50, 40), QPointF(55 + i * 50, 410));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(40, 128 + i * 56), QPointF(270, 128 + i * 56));
    p.restore();
    for (const QPointF &c : { QPointF(110, 170), QPointF(200, 170), QPointF(155, 255),
             QPointF(110, 340), QPointF(200, 340) })
        emblem(p, art::Suit::Pentacles, EmblemAt::coin(c, 64));
    stoneArch(p, QRectF(55, 60, 200, 340), 22, QColor(0x8A, 0x82, 0x76));
    outlined(
        p, rectPath(40, 400, 230, 16), sideLit(QRectF(40, 400, 230, 16), QColor(0x8A, 0x82, 0x76)));
    filled(
        p, smooth({ { 40, 402 }, { 150, 394 }, { 270, 402 }, { 270, 406 }, { 40, 406 } }), kWhite);
    // Deep snow underfoot.
    land(p,
        ridgeThrough(
            { { -10, 548 }, { 120, 536 }, { 260, 552 }, { 400, 532 }, { 510, 546 } }, kH + 10),
        QColor(0xE8, 0xEE, 0xF6), QColor(0xB4, 0xC0, 0xD6));
    p.setPen(pen(QColor(0xA0, 0xAE, 0xC8), 2));
    for (int i = 0; i < 5; ++i)
        p.drawPath(bend(QPointF(40 + i * 95, 600 + (i % 2) * 50),
            QPointF(80 + i * 95, 592 + (i % 2) * 50), QPointF(120 + i * 95, 602 + (i % 2) * 50)));
    beggar(p, { 372, 452 }, 25, 690, kRag, true);
    beggar(p, { 222, 478 }, 24, 682, QColor(0x7E, 0x74, 0x6A), false);
    snowfall(p, 240, 5);
}

} // namespace scenes
