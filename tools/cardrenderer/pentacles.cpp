#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// The pentacles, ace to ten: a land of work and harvest, fields, gardens, vines and towns of
// warm stone under green-gold or dusky skies. The coins are the plate's own emblem, never under 58
// across, so they can be counted on the table.

namespace scenes {

namespace {

using namespace toolkit;

const QColor kWarmStone(0xC8, 0xA8, 0x76); // warm building stone
const QColor kLeaf(0x4E, 0x7E, 0x36);
const QColor kRusset(0xA2, 0x4E, 0x26);
const QColor kOchre(0xC8, 0x8A, 0x2E);
const QColor kRoof(0x9A, 0x4E, 0x2E);
const QColor kRag(0x8E, 0x86, 0x70);

QPainterPath rect(qreal x, qreal y, qreal w, qreal h)
{
    return poly({ { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } });
}

// A round-headed opening: its crown at top, straight sides down to bottom.
QPainterPath archOpening(qreal x0, qreal x1, qreal top, qreal bottom)
{
    const qreal r = (x1 - x0) / 2;
    QPainterPath path = rect(x0, top + r, x1 - x0, bottom - top - r);
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(x0 + r, top + r), r, r);
    return path.simplified();
}

// Patches sewn on a poor garment.
void patches(QPainter &p, const QPainterPath &garment, const QVector<QPointF> &at, qreal s)
{
    p.save();
    p.setClipPath(garment, Qt::IntersectClip);
    for (int i = 0; i < at.size(); ++i) {
        const QPainterPath patch = poly({ at[i], at[i] + QPointF(s, s * 0.1),
            at[i] + QPointF(s * 0.95, s * 0.9), at[i] + QPointF(-s * 0.05, s * 0.85) });
        outlined(p, patch, i % 2 ? QColor(0x7A, 0x6A, 0x4E) : QColor(0x9E, 0x7C, 0x5A), 1.6);
    }
    p.restore();
}

// A figure kneeling on groundY, turned towards dir (-1 left, +1 right): the body upright, the
// thigh forward to the knee, the shin folded back along the ground to the sole behind. Arms by
// the caller, as for standingFigure.
void kneeler(QPainter &p, const Figure &f, qreal groundY, int dir, bool ragged)
{
    const QPointF c = f.head;
    const qreal r = f.r, d = dir;
    const qreal hipY = groundY - r * 2.6;
    shoe(p, QPointF(c.x() - d * r * 2.2, groundY - r * 0.3), r, 0);
    QPainterPath robe = robePath(f, hipY + r * 0.6, r * 2.0);
    robe.setFillRule(Qt::WindingFill);
    robe.addPath(smooth({ { c.x() - d * r * 1.8, hipY - r * 0.4 },
        { c.x() + d * r * 0.8, hipY - r * 0.6 }, { c.x() + d * r * 2.5, groundY - r * 1.2 },
        { c.x() + d * r * 2.9, groundY - r * 0.4 }, { c.x() + d * r * 2.4, groundY },
        { c.x() - d * r * 2.0, groundY }, { c.x() - d * r * 2.1, groundY - r * 1.0 } }));
    robe = robe.simplified();
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    folds(p, robe,
        { c + QPointF(-r * 1.1, r * 2.6), c + QPointF(r * 1.1, r * 2.6), { c.x(), hipY } },
        { c + QPointF(-r * 1.6, r * 4.6), c + QPointF(r * 1.6, r * 4.6),
            { c.x() + d * r * 2.4, groundY - r * 0.6 } },
        f.robe.darker(140));
    if (ragged)
        patches(p, robe, { c + QPointF(-r * 1.3, r * 3.2), c + QPointF(d * r * 1.4, r * 5.2) },
            r * 0.7);
    head(p, f);
}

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
    hedge = hedge.subtracted(archOpening(200, 300, 430, 580));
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
    masonry(p, rect(0, 0, kW, 640), 40, 84, kWarmStone);
    filled(p, rect(0, 0, kW, 640),
        lin({ 0, 0 }, { kW, 640 }, alpha(QColor(0xF0, 0xE0, 0x70), 0.3),
            alpha(QColor(0x6A, 0x8A, 0x3A), 0.25)));
    // The doorway, warm candlelight within; the tympanum above its lintel bears the coins.
    const QPainterPath door = archOpening(110, 390, 150, 640);
    QRadialGradient inside(QPointF(250, 470), 260);
    inside.setColorAt(0, QColor(0xB8, 0x86, 0x3E));
    inside.setColorAt(1, QColor(0x3E, 0x2A, 0x1C));
    filled(p, door, inside);
    const QPainterPath tympanum = door.intersected(rect(100, 140, 300, 150));
    outlined(p, tympanum,
        roundLit(tympanum.boundingRect(), kWarmStone.lighter(115), kWarmStone.darker(105)));
    outlined(p, rect(106, 288, 288, 18), sideLit(QRectF(106, 288, 288, 18), kWarmStone, 1.4));
    for (const QPointF &c : { QPointF(250, 194), QPointF(190, 252), QPointF(310, 252) })
        emblem(p, art::Suit::Pentacles, EmblemAt::coin(c, 62));
    stoneArch(p, QRectF(110, 150, 280, 490), 46, kWarmStone);
    // Paving.
    filled(p, rect(0, 640, kW, 80),
        vgrad(640, 720, QColor(0xA8, 0x8E, 0x66), QColor(0x7E, 0x66, 0x46)));
    p.setPen(pen(QColor(0x6A, 0x54, 0x38), 1.5));
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(250 + (i - 4) * 40, 640), QPointF(250 + (i - 4) * 130, 720));
    p.drawLine(QPointF(0, 672), QPointF(kW, 672));

    // The mason on his trestle, chiselling the left jamb.
    const QColor trestle = kWood.lighter(110);
    outlined(p, rect(64, 540, 176, 16), sideLit(QRectF(64, 540, 176, 16), trestle));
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
    outlined(p, rect(198, 298, 30, 22), sideLit(QRectF(198, 298, 30, 22), kWood.darker(110)));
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
    masonry(p, rect(140, 468, 220, 150), 38, 74, QColor(0xA8, 0x9C, 0x88));
    outlined(p, rect(140, 468, 220, 150), Qt::NoBrush);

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
    masonry(p, rect(-10, 0, 330, 560), 36, 72, QColor(0x6A, 0x64, 0x5E));
    outlined(p, rect(-10, -10, 330, 570), Qt::NoBrush);
    glow(p, QPointF(155, 240), 260, QColor(0xFF, 0xD0, 0x6A, 90));
    const QPainterPath glass = archOpening(55, 255, 60, 400);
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
        p, rect(40, 400, 230, 16), sideLit(QRectF(40, 400, 230, 16), QColor(0x8A, 0x82, 0x76)));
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

void pentaclesSix(QPainter &p)
{
    sky(p, QColor(0xC4, 0xDC, 0xA8), QColor(0xF0, 0xF0, 0xD6), 440);
    town(p, 444, -6, 506, 120, QColor(0xC4, 0xA6, 0x7C), kRoof, 6);
    ground(p, 442, QColor(0x7C, 0x8A, 0x46), QColor(0xA8, 0xB0, 0x6A));
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
            emblem(
                p, art::Suit::Pentacles, EmblemAt::coin({ 130.0 + i * 120, 82.0 + row * 88 }, 66));

    Figure merchant;
    merchant.head = { 262, 372 };
    merchant.r = 30;
    merchant.robe = kRed;
    merchant.under = kOchre;
    merchant.beard = kHairDark;
    merchant.face = { -0.5, false, false, 0 };
    standingFigure(p, merchant, 690);
    hat(p, merchant.head, merchant.r, QColor(0x5E, 0x3A, 0x26), HatStyle::Cap);
    // The scales held up in his left hand, his right hand giving to the beggar at the left.
    arm(p, merchant, 1, { 372, 432 }, { 392, 340 });
    balance(p, { 392, 328 }, 128, 0);
    hand(p, { 392, 334 }, merchant.r * 0.36);
    arm(p, merchant, -1, { 204, 476 }, { 172, 486 });

    Figure left;
    left.head = { 100, 510 };
    left.r = 25;
    left.robe = kRag;
    left.under = QColor();
    left.hair = kHairDark;
    left.face = { 1, false, false, -8 };
    kneeler(p, left, 690, 1, true);
    tube(p,
        seg(left.head + QPointF(-left.r * 0.85, -left.r * 0.5),
            left.head + QPointF(left.r * 0.85, -left.r * 0.3)),
        left.r * 0.3, kWhite);
    arm(p, left, -1, { 84, 610 }, { 112, 600 });
    arm(p, left, 1, { 150, 584 }, { 164, 524 });
    Figure right;
    right.head = { 432, 548 };
    right.r = 23;
    right.robe = QColor(0x7A, 0x72, 0x64);
    right.under = QColor();
    right.hair = kHairGrey;
    right.face = { -1, false, false, 6 };
    kneeler(p, right, 694, -1, true);
    hat(p, right.head, right.r, QColor(0x5E, 0x66, 0x7A), HatStyle::Hood);
    arm(p, right, 1, { 470, 626 }, { 440, 616 });
    arm(p, right, -1, { 380, 604 }, { 392, 540 });
}

void pentaclesSeven(QPainter &p)
{
    sky(p, QColor(0x8C, 0xBC, 0xB0), QColor(0xE4, 0xEE, 0xD2), 400);
    land(p, ridge(404, 16, 1.1, 1.9), QColor(0x7E, 0xA4, 0x5A), QColor(0x5E, 0x84, 0x44));
    QPainterPath field = ridgeThrough({ { -10, 430 }, { 250, 424 }, { 510, 432 } }, kH + 10);
    furrows(p, field, { 250, 330 }, 26, QColor(0x9A, 0x70, 0x46), QColor(0x6A, 0x48, 0x2C));

    // The tall bush bearing six coins among its leaves.
    QPainterPath bush;
    bush.setFillRule(Qt::WindingFill);
    for (const QPointF &c : { QPointF(150, 250), QPointF(90, 330), QPointF(210, 330),
             QPointF(80, 450), QPointF(220, 440), QPointF(150, 540), QPointF(150, 400) })
        bush.addEllipse(c, 100, 92);
    // A ragged rim of smaller clumps.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * 2 * kPi / 16;
        bush.addEllipse(QPointF(152 + std::cos(a) * 150, 400 + std::sin(a) * 240), 40, 36);
    }
    bush = bush.simplified();
    tube(p, curve({ { 150, 690 }, { 146, 600 }, { 152, 520 } }), 16, kWood);
    outlined(
        p, bush, roundLit(bush.boundingRect(), QColor(0x5C, 0x94, 0x3E), QColor(0x2E, 0x5A, 0x26)));
    p.save();
    p.setClipPath(bush, Qt::IntersectClip);
    for (int i = 0; i < 70; ++i) {
        const QPointF c((i * 53) % 330 - 20, 150 + (i * 71) % 520);
        filled(p, ellipse(c, 16, 11), alpha(QColor(0x7C, 0xB4, 0x4E), 0.45));
    }
    p.restore();
    for (int i = 0; i < 40; ++i) {
        const qreal a = i * 2.39996;
        const QPointF c(
            150 + std::cos(a) * (60 + (i * 17) % 90), 400 + std::sin(a) * (80 + (i * 23) % 150));
        leaf(p, c, 24, i * 47.0, QColor(0x8C, 0xC0, 0x5A));
    }
    const QVector<QPointF> onBush { { 96, 258 }, { 206, 238 }, { 84, 382 }, { 204, 366 },
        { 112, 504 }, { 226, 490 } };
    for (const QPointF &c : onBush)
        emblem(p, art::Suit::Pentacles, EmblemAt::coin(c, 64));

    // The farmer leaning on his hoe, looking at the bush; the seventh coin at his feet.
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 330, 656 }, 64));
    Figure f;
    f.head = { 404, 390 };
    f.r = 30;
    f.robe = QColor(0x6A, 0x86, 0x3A);
    f.under = QColor();
    f.legs = QColor(0x7A, 0x5A, 0x3A);
    f.hair = QColor(0x8A, 0x5A, 0x34);
    f.face = { -1, false, false, -8 };
    standingFigure(p, f, 690);
    hat(p, f.head, f.r, QColor(0xD8, 0xB8, 0x64), HatStyle::Brimmed);
    // Both hands folded on the top of the hoe's handle.
    tube(p, seg({ 250, 690 }, { 378, 458 }), 9, kWood.lighter(115));
    outlined(p, poly({ { 222, 684 }, { 262, 676 }, { 268, 694 }, { 226, 700 } }), kSteel);
    arm(p, f, -1, { 352, 506 }, { 372, 470 });
    arm(p, f, 1, { 432, 512 }, { 386, 478 });
}

void pentaclesEight(QPainter &p)
{
    sky(p, QColor(0xA4, 0xAA, 0x9E), QColor(0xDE, 0xDE, 0xCE), 430);
    land(p, ridgeThrough({ { 240, 440 }, { 360, 372 }, { 440, 360 }, { 520, 380 } }, 460),
        QColor(0x8A, 0x9A, 0x66), QColor(0x6E, 0x80, 0x52));
    town(p, 378, 350, 470, 60, QColor(0xBE, 0x9C, 0x72), kRoof, 8);
    ground(p, 436, QColor(0x7A, 0x70, 0x48), QColor(0x9E, 0x98, 0x68));

    // The board where the finished coins hang, two columns of three.
    for (const qreal x : { 44.0, 216.0 })
        tube(p, seg({ x, 130 }, { x, 600 }), 14, kWood);
    const QRectF board(34, 140, 192, 330);
    outlined(p, rect(board.x(), board.y(), board.width(), board.height()),
        sideLit(board, QColor(0xA6, 0x7A, 0x4A), 0.8));
    p.setPen(pen(QColor(0x7A, 0x54, 0x30), 1.5));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(34 + i * 48, 142), QPointF(34 + i * 48, 468));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            emblem(p, art::Suit::Pentacles,
                EmblemAt::coin({ 86.0 + col * 88, 200.0 + row * 104 }, 74));

    // The craftsman at his bench, chisel and mallet on the coin before him.
    Figure f;
    f.head = { 360, 300 };
    f.r = 32;
    f.robe = QColor(0x4A, 0x6A, 0x3A);
    f.under = QColor(0x8A, 0x5C, 0x34);
    f.hair = kHairDark;
    f.face = { -0.6, false, false, -10 };
    seatedFigure(p, f, 470, 628);
    // Leather apron over his lap.
    const QPainterPath apron = poly({ { 318, 392 }, { 402, 392 }, { 424, 520 }, { 298, 520 } });
    outlined(p, apron, sideLit(apron.boundingRect(), QColor(0x8A, 0x5C, 0x34), 1.3));
    const QColor bench = kWood.lighter(112);
    for (const qreal x : { 248.0, 450.0 })
        tube(p, seg({ x, 520 }, { x, 668 }), 14, bench);
    outlined(
        p, rect(240, 520, 220, 118), sideLit(QRectF(240, 520, 220, 118), bench.darker(112), 0.8));
    p.setPen(pen(bench.darker(150), 1.5));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(240, 520 + i * 39), QPointF(460, 520 + i * 39));
    outlined(p, rect(232, 500, 236, 20), sideLit(QRectF(232, 500, 236, 20), bench));
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 290, 462 }, 74));
    arm(p, f, -1, { 290, 420 }, { 296, 398 });
    tube(p, seg({ 296, 404 }, { 292, 426 }), 5, kSteel);
    arm(p, f, 1, { 446, 390 }, { 434, 318 });
    tube(p, seg({ 434, 318 }, { 424, 276 }), 6, kWood);
    outlined(p, rect(408, 252, 32, 24), sideLit(QRectF(408, 252, 32, 24), kWood.darker(110)));
    hand(p, { 434, 318 }, f.r * 0.36);
    // The eighth leans against the bench's foot.
    p.save();
    p.translate(392, 660);
    p.rotate(8);
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({}, 72));
    p.restore();
}

void pentaclesNine(QPainter &p)
{
    sky(p, QColor(0xE2, 0xBE, 0x5E), QColor(0xF6, 0xEA, 0xB8), 400);
    cloud(p, QPointF(120, 80), 150, QColor(0xFA, 0xF0, 0xD0));
    land(p, ridgeThrough({ { 150, 330 }, { 300, 248 }, { 420, 232 }, { 520, 244 } }, 420),
        QColor(0x9A, 0xA4, 0x5A), QColor(0x7A, 0x86, 0x46));
    // The manor on its hill.
    const QColor manorWall(0xD2, 0xB4, 0x84);
    tower(p, 346, 26, 176, 252, manorWall, manorWall.darker(130));
    filled(p, rect(372, 194, 74, 58), hgrad(372, 446, manorWall, manorWall.darker(125)));
    filled(p, poly({ { 368, 196 }, { 409, 168 }, { 450, 196 } }), kRoof);
    filled(p, rect(402, 224, 14, 28), manorWall.darker(160));
    tower(p, 444, 22, 186, 252, manorWall, manorWall.darker(130));
    ground(p, 380, QColor(0x6E, 0x7E, 0x38), QColor(0x9A, 0xA2, 0x58));

    // Vines trained on stakes to either side, the coins hanging among them.
    const QColor grape(0x5A, 0x3A, 0x6A);
    for (const qreal x : { 20.0, 112.0, 362.0, 430.0, 496.0 }) {
        tube(p, seg({ x, 256 }, { x, 650 }), 8, kWood);
        tube(p, curve({ { x, 640 }, { x - 10, 560 }, { x + 10, 450 }, { x - 8, 340 }, { x, 262 } }),
            5, kWood.darker(115));
        for (int i = 0; i < 12; ++i)
            leaf(p, { x + (i % 2 ? 6 : -6), 270.0 + i * 31 }, 26 + (i % 3) * 6,
                i % 2 ? -20.0 - i * 3 : -160.0 + i * 3, i % 3 ? kLeaf : kLeaf.lighter(125));
    }
    for (const qreal x0 : { 10.0, 352.0 })
        tube(p, seg({ x0, 262 }, { x0 + (x0 < 100 ? 112 : 150), 262 }), 4, kWood.darker(115));
    for (const QPointF &c : { QPointF(20, 560), QPointF(112, 580), QPointF(496, 560),
             QPointF(430, 580), QPointF(362, 600) })
        grapes(p, c, 46, grape);
    for (int i = 0; i < 3; ++i) {
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 66, 310.0 + i * 78 }, 58));
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 392, 310.0 + i * 78 }, 58));
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 464, 310.0 + i * 78 }, 58));
    }

    // The lady of the vineyard in a gown strewn with flowers, a hooded falcon on her glove.
    Figure f;
    f.head = { 228, 246 };
    f.r = 36;
    f.robe = QColor(0xE6, 0xB8, 0x3A);
    f.under = QColor();
    f.hair = QColor(0xA0, 0x5A, 0x2A);
    f.hairLength = 2.8;
    f.face = { 0.3, false, true, 0 };
    standingFigure(p, f, 690);
    const QPainterPath gown = robePath(f, 690 - f.r * 0.35, f.r * 3.2);
    p.save();
    p.setClipPath(gown, Qt::IntersectClip);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 7; ++col)
            rose(p, QPointF(112 + col * 40 + (row % 2) * 20, 330 + row * 38), 7,
                (row + col) % 3 ? kRed : kWhite);
    p.restore();
    arm(p, f, -1, { 160, 420 }, { 196, 450 });
    const QPointF glove(318, 318);
    arm(p, f, 1, { 322, 400 }, glove);
    outlined(
        p, ellipse(glove, 18, 15), sideLit(QRectF(300, 303, 36, 30), QColor(0x8A, 0x5C, 0x34)));
    // The falcon stands on the glove, its hood on.
    const QPointF perch = glove - QPointF(0, 14);
    const QColor feather(0x7A, 0x5E, 0x44);
    p.save();
    p.translate(perch);
    p.scale(1.25, 1.25);
    const qreal w = kLine / 1.25;
    outlined(p, poly({ { -4, -8 }, { 8, -8 }, { 12, 30 }, { -2, 30 } }), feather.darker(115), w);
    const QPainterPath body
        = smooth({ { -14, -4 }, { -19, -34 }, { -10, -58 }, { 8, -60 }, { 18, -38 }, { 14, -4 } });
    outlined(p, body, roundLit(body.boundingRect(), feather.lighter(125), feather.darker(125)), w);
    filled(p, ellipse({ -6, -30 }, 9, 21), QColor(0xEE, 0xDE, 0xBC));
    p.setPen(pen(feather.darker(130), 2.4));
    for (int i = 0; i < 5; ++i)
        p.drawPoint(QPointF(-9 + (i % 2) * 6, -44 + i * 7));
    const QPainterPath wingPath
        = smooth({ { 2, -54 }, { 20, -40 }, { 18, -6 }, { 10, 14 }, { 2, -24 } });
    outlined(p, wingPath, sideLit(wingPath.boundingRect(), feather.darker(110), 1.3), w);
    folds(p, wingPath, { { 8, -40 }, { 12, -30 } }, { { 10, 6 }, { 16, -4 } }, feather.darker(150),
        1.4);
    outlined(p, ellipse({ -2, -66 }, 13, 12), ball({ -2, -68 }, 14, feather.lighter(115)), w);
    // Hooked beak below the hood, then the hood over the crown and eyes, a plume on top.
    outlined(p, poly({ { -12, -64 }, { -21, -58 }, { -12, -56 } }), kGoldLight, 1.6);
    const QPainterPath hood = smooth(
        { { -15, -64 }, { -14, -76 }, { -2, -82 }, { 11, -76 }, { 12, -62 }, { -2, -66 } });
    outlined(p, hood, ball({ -4, -74 }, 14, QColor(0x9A, 0x2A, 0x22)), w);
    tube(p, curve({ { -2, -82 }, { 2, -92 }, { 8, -96 } }), 3, kGold);
    p.setPen(ink(2.2 / 1.25));
    for (const qreal x : { -8.0, 4.0 })
        p.drawPath(bend({ x, -2 }, { x - 3, 4 }, { x + 2, 8 }));
    p.restore();
}

void pentaclesTen(QPainter &p)
{
    sky(p, QColor(0xC6, 0xD8, 0x8A), QColor(0xF4, 0xF0, 0xC8), 470);
    town(p, 476, -6, 506, 140, QColor(0xC8, 0xA8, 0x7A), kRoof, 10);
    ground(p, 474, QColor(0x9E, 0x86, 0x5C), QColor(0xBE, 0xA6, 0x78));
    p.setPen(pen(QColor(0x8A, 0x72, 0x4C), 1.5));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(0, 500 + i * i * 18), QPointF(kW, 500 + i * i * 18));

    // In the courtyard beyond the arch, the couple and their child.
    Figure man;
    man.head = { 296, 446 };
    man.r = 19;
    man.robe = QColor(0x4E, 0x6E, 0x36);
    man.under = kOchre;
    man.beard = kHairDark;
    man.face = { 1, false, true, 0 };
    standingFigure(p, man, 656);
    Figure woman;
    woman.head = { 372, 452 };
    woman.r = 18;
    woman.robe = kRusset;
    woman.under = QColor(0xE8, 0xD8, 0xB0);
    woman.hair = kHairGold;
    woman.hairLength = 2.4;
    woman.face = { -1, false, true, 0 };
    standingFigure(p, woman, 652);
    arm(p, man, 1, { 326, 510 }, { 338, 520 });
    Figure child;
    child.head = { 416, 536 };
    child.r = 13;
    child.robe = QColor(0x5A, 0x8A, 0xB0);
    child.under = QColor();
    child.legs = QColor(0xE8, 0xD8, 0xB0);
    child.hair = kHairGold;
    child.face = { -1, false, true, 0 };
    standingFigure(p, child, 666);

    // The archway we look through.
    const QColor stone = QColor(0xB4, 0x9A, 0x74);
    QPainterPath frame = rect(-10, -10, kW + 20, 720);
    frame = frame.subtracted(archOpening(56, 444, 20, 730));
    masonry(p, frame, 44, 80, stone);
    outlined(p, frame, Qt::NoBrush);
    stoneArch(p, QRectF(56, 20, 388, 710), 30, stone.lighter(108));

    // The old man at the gate with his two dogs.
    Figure elder;
    elder.head = { 112, 470 };
    elder.r = 25;
    elder.robe = QColor(0x6A, 0x3A, 0x5E);
    elder.under = kOchre;
    elder.hair = kHairGrey;
    elder.beard = kWhiteShade;
    elder.face = { 1, false, false, 0 };
    outlined(p, rect(52, 580, 120, 40), sideLit(QRectF(52, 580, 120, 40), stone.darker(110)));
    seatedFigure(p, elder, 590, 700);
    const QPainterPath robe = robePath(elder, 590 + elder.r * 0.6, elder.r * 2.4);
    p.save();
    p.setClipPath(robe, Qt::IntersectClip);
    for (int i = 0; i < 12; ++i)
        grapes(p, { 60.0 + (i % 4) * 34, 520.0 + (i / 4) * 44 }, 22, kGold);
    p.restore();
    arm(p, elder, 1, { 160, 590 }, { 176, 604 });
    canine(p, { 232, 702 }, 0.62, true, QColor(0xE8, 0xE0, 0xD0), QColor(0xA8, 0x9A, 0x86),
        Canine::SittingDog);
    canine(p, { 300, 710 }, 0.56, true, QColor(0xB8, 0x8A, 0x5A), QColor(0x7A, 0x56, 0x36),
        Canine::SittingDog);

    // The ten coins hang over all in three columns.
    for (int i = 0; i < 4; ++i)
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 250, 96.0 + i * 86 }, 62));
    for (int i = 0; i < 3; ++i) {
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 140, 140.0 + i * 86 }, 62));
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 360, 140.0 + i * 86 }, 62));
    }
}

} // namespace scenes
