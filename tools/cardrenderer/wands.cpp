#include "wands.h"
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// The numbered wands: a warm land of sand and ochre under sunset skies, people in motion, and
// on every card exactly as many living staves as its number.

namespace scenes {

using namespace toolkit;
using namespace scenes::wands;

void wands::sandGround(QPainter &p, qreal y, const QColor &near, const QColor &far)
{
    ground(p, y, near, far);
    p.setPen(QPen(alpha(near.darker(125), 0.5), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        const qreal ry = y + (kH - y) * (0.15 + i * 0.18);
        const qreal rx = 40 + std::fmod(i * 173.0, 330.0);
        p.drawPath(bend(QPointF(rx, ry), QPointF(rx + 35, ry - 4), QPointF(rx + 70, ry)));
    }
}

namespace {

// A loose leaf drifting down through the air.
void driftingLeaf(QPainter &p, QPointF at, qreal len, qreal angle)
{
    leaf(p, at, len, angle, QColor(0x5E, 0xA6, 0x3A));
}

// A small terrestrial globe held in the hand: blue sea, green and ochre lands.
void globe(QPainter &p, QPointF c, qreal r)
{
    outlined(p, ellipse(c, r, r), ball(c, r * 1.2, kRiver));
    p.save();
    p.setClipPath(ellipse(c, r, r));
    filled(p,
        smooth({ c + QPointF(-r * 0.7, -r * 0.5), c + QPointF(-r * 0.1, -r * 0.7),
            c + QPointF(r * 0.1, -r * 0.1), c + QPointF(-r * 0.3, r * 0.5),
            c + QPointF(-r * 0.8, r * 0.2) }),
        kGreen);
    filled(p,
        smooth({ c + QPointF(r * 0.3, r * 0.1), c + QPointF(r * 0.9, r * 0.2),
            c + QPointF(r * 0.6, r * 0.8), c + QPointF(r * 0.2, r * 0.6) }),
        kOchre);
    p.restore();
    p.setPen(QPen(alpha(kWhite, 0.7), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    outlined(p, ellipse(c, r, r), Qt::NoBrush);
}

// A swag of leaves hung between two points, dipping by sag, with fruit and flowers along it.
void garland(QPainter &p, QPointF a, QPointF b, qreal sag)
{
    const QPointF mid = (a + b) / 2 + QPointF(0, sag);
    const QPainterPath rope = bend(a, mid, b);
    limb(p, rope, 10, kGreenShade);
    const int n = 9;
    for (int i = 0; i <= n; ++i) {
        const QPointF at = rope.pointAtPercent(qreal(i) / n);
        leaf(p, at, 24, -150 + (i % 2) * 100, kGreen);
        leaf(p, at, 20, 30 + (i % 2) * 110, kGreen.lighter(112));
    }
    for (int i = 1; i < n; i += 2) {
        const QPointF at = rope.pointAtPercent(qreal(i) / n);
        if (i % 4 == 1)
            rose(p, at + QPointF(0, 4), 10, kRed);
        else
            outlined(p, ellipse(at + QPointF(0, 8), 9, 9), ball(at + QPointF(0, 8), 10, kOrange));
    }
}

// A bunch of flowers held up in a hand.
void bouquet(QPainter &p, QPointF handAt, const QColor &flower)
{
    for (int i = -1; i <= 1; ++i)
        tube(p, seg(handAt, handAt + QPointF(i * 10, -26)), 3, kGreen);
    leaf(p, handAt + QPointF(0, -14), 16, -150);
    leaf(p, handAt + QPointF(0, -14), 16, -30);
    rose(p, handAt + QPointF(-11, -30), 9, flower);
    rose(p, handAt + QPointF(11, -30), 9, flower);
    rose(p, handAt + QPointF(0, -40), 9, flower.lighter(115));
}

// A few birds far off, strung out in a loose line.
void birds(QPainter &p, QPointF at, int count, qreal size)
{
    for (int i = 0; i < count; ++i) {
        const QPointF c
            = at + QPointF(i * size * 2.6, (i % 2 ? -1 : 1) * size * 0.9 + i * size * 0.4);
        bird(p, c, size * (1 - i * 0.12) * 2, alpha(kInk, 0.75), 0, BirdStyle::Tick);
    }
}

// Brows drawn down over the eyes: a wary, weary look.
void frown(QPainter &p, QPointF c, qreal r, qreal look)
{
    p.setPen(ink(2.2));
    const qreal ex = look * r * 0.18;
    for (int s : { -1, 1 })
        p.drawLine(
            c + QPointF(ex + s * r * 0.45, -r * 0.26), c + QPointF(ex + s * r * 0.14, -r * 0.17));
}

// The far land under a sunset: a band of ochre hills.
void farHills(QPainter &p, qreal y, qreal amp, qreal phase)
{
    land(p, ridge(y, amp, 1.4, phase), kOchre.lighter(112), kOchreDark);
}

// A dark belt round a short tunic drawn by standingFigure.
void belt(QPainter &p, const Figure &f)
{
    const qreal r = f.r, y = f.head.y() + r * 3.9;
    p.save();
    p.setClipPath(robePath(f, f.head.y() + r * 6.6, r * 2.1), Qt::IntersectClip);
    outlined(p,
        poly({ { f.head.x() - r * 3, y }, { f.head.x() + r * 3, y },
            { f.head.x() + r * 3, y + r * 0.4 }, { f.head.x() - r * 3, y + r * 0.4 } }),
        vgrad(y, y + r * 0.4, QColor(0x6A, 0x42, 0x24), QColor(0x42, 0x28, 0x14)), 2.0);
    p.restore();
}

// Half of an iron ring round a staff at `at`: the back half goes before the staff, the front
// half after it.
void ringHalf(QPainter &p, QPointF at, qreal w, bool front)
{
    const QRectF ring(at.x() - w, at.y() - w * 0.3, 2 * w, w * 0.6);
    p.setBrush(Qt::NoBrush);
    for (const auto &pen : { ink(8), QPen(QColor(0x5C, 0x58, 0x64), 4) }) {
        p.setPen(pen);
        p.drawArc(ring, front ? 180 * 16 : 0, 180 * 16);
    }
}

// The low sun's path of light across the water below it.
void sunPath(QPainter &p, qreal x, qreal top, qreal bottom)
{
    p.setPen(QPen(alpha(kGoldLight, 0.85), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const qreal t = i / 8.0, y = top + (bottom - top) * t * t;
        const qreal half = 12 + 60 * t;
        const qreal shift = (i % 2 ? -1 : 1) * half * 0.3;
        p.drawLine(QPointF(x - half + shift, y), QPointF(x + half * 0.6 + shift, y));
    }
}

// A soft shadow on the ground under feet or hooves.
void shadowOn(QPainter &p, QPointF c, qreal rx)
{
    filled(p, ellipse(c, rx, rx * 0.16), alpha(kOchreDark.darker(140), 0.35));
}

} // namespace

void wandsAce(QPainter &p)
{
    sky(p, kSkyOrange, kSkyPale, 560);
    glow(p, QPointF(250, 560), 300, alpha(kGoldLight, 0.45));
    farHills(p, 540, 26, 0.9);
    land(p, ridge(568, 12, 2.2, 1.7), kOchre.lighter(122), kOchre);
    // The castle on its hill above the river.
    land(p,
        ridgeThrough({ { -10, 590 }, { 60, 545 }, { 130, 532 }, { 210, 562 }, { 290, 604 } }, kH),
        kSand, kSandShade);
    castle(p, QPointF(125, 538), 110, 92, kSandstone, kSandstoneShade);
    sandGround(p, 612);
    river(p, { { 300, 566 }, { 328, 606 }, { 302, 664 }, { 250, 745 } }, 110, kRiver);

    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(250, 520), QPointF(250, 50), 40));
    handFromCloud(p, QPointF(250, 300), 1);
    driftingLeaf(p, QPointF(160, 200), 26, 120);
    driftingLeaf(p, QPointF(120, 380), 24, 60);
    driftingLeaf(p, QPointF(330, 140), 22, -20);
}

void wandsTwo(QPainter &p)
{
    sky(p, kSkyAmber, kSkyPale, 340);
    cloud(p, QPointF(110, 100), 150, QColor(0xFD, 0xEC, 0xC8), kSkyAmber.lighter(110));
    birds(p, QPointF(300, 170), 2, 11);
    // The bay: headlands of green and ochre round calm water, a town on the far shore.
    water(p, poly({ { 0, 320 }, { kW, 320 }, { kW, 490 }, { 0, 490 } }), QColor(0x86, 0xB8, 0xD8),
        kRiver, 6, false);
    land(p,
        ridgeThrough({ { -10, 330 }, { 50, 302 }, { 140, 318 }, { 220, 348 }, { 270, 376 } }, 384),
        kGreen.lighter(120), kGreenShade);
    land(p, ridgeThrough({ { 300, 356 }, { 370, 326 }, { 450, 312 }, { 510, 318 } }, 362), kOchre,
        kOchreDark);
    for (int i = 0; i < 3; ++i)
        house(p, QPointF(392 + i * 30, 334 - i * 5), 22, 22, kSandstone, kRed.darker(120));
    // The parapet: merlons over a stone face, the walkway in front.
    filled(p, poly({ { 0, 480 }, { kW, 480 }, { kW, 640 }, { 0, 640 } }),
        vgrad(480, 640, kSandstone, kSandstoneShade));
    for (int i = 0; i < 5; ++i) {
        const qreal x = 10 + i * 100;
        outlined(p, poly({ { x, 480 }, { x, 440 }, { x + 60, 440 }, { x + 60, 480 } }),
            vgrad(440, 480, kSandstone.lighter(108), kSandstone));
    }
    p.setPen(QPen(kSandstoneShade.darker(115), 1.5));
    for (int row = 0; row < 4; ++row) {
        const qreal y = 520 + row * 40;
        p.drawLine(QPointF(0, y), QPointF(kW, y));
        for (int i = 0; i < 7; ++i) {
            const qreal x = (row % 2) * 40 + i * 80;
            p.drawLine(QPointF(x, y - 40), QPointF(x, y));
        }
    }
    p.setPen(ink());
    p.drawLine(QPointF(0, 480), QPointF(kW, 480));
    filled(p, poly({ { 0, 640 }, { kW, 640 }, { kW, kH }, { 0, kH } }),
        vgrad(640, kH, kSandstoneShade, kSandstoneShade.darker(125)));
    p.setPen(ink());
    p.drawLine(QPointF(0, 640), QPointF(kW, 640));

    // The staff fixed to the wall in an iron ring.
    ringHalf(p, QPointF(62, 560), 18, false);
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(62, 690), QPointF(62, 250), 20, true));
    ringHalf(p, QPointF(62, 560), 18, true);

    Figure lord;
    lord.head = { 300, 345 };
    lord.r = 30;
    lord.robe = kRed;
    lord.under = QColor(0xC8, 0x5A, 0x2A);
    lord.hair = kHairDark;
    lord.face.look = 1;
    figureFromBehind(p, lord, 645, BackStyle::Cloak);
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(185, 690), QPointF(185, 220), 20));
    arm(p, lord, -1, QPointF(226, 470), QPointF(190, 470));
    arm(p, lord, 1, QPointF(392, 444), QPointF(410, 404));
    globe(p, QPointF(414, 374), 26);
}

void wandsThree(QPainter &p)
{
    sky(p, kSkyAmber, kSkyPale, 300);
    sunDisc(p, QPointF(390, 300), 34, QColor(0xFF, 0xF0, 0xC0), alpha(kGoldLight, 0.6), 14);
    // The sea below the cliff, lit gold by the low sun.
    water(p, poly({ { 0, 300 }, { kW, 300 }, { kW, kH }, { 0, kH } }), QColor(0xE8, 0xBC, 0x78),
        QColor(0x3A, 0x6A, 0xAC), 0, false);
    sunPath(p, 390, 306, 540);
    birds(p, QPointF(140, 150), 3, 12);
    land(p, ridgeThrough({ { -10, 302 }, { 50, 286 }, { 120, 294 }, { 170, 306 } }, 310), kOchre,
        kOchreDark);
    ship(p, QPointF(120, 410), 72, false);
    ship(p, QPointF(250, 350), 48, false, QColor(0xF8, 0xE2, 0xB8));
    // The cliff top, its edge dropping away to the sea.
    const QPainterPath cliff = smooth(
        { { -20, 575 }, { 120, 560 }, { 300, 568 }, { 520, 552 }, { 520, 760 }, { -20, 760 } });
    outlined(p, cliff, vgrad(560, kH, kOchre, kOchreDark));
    filled(p,
        smooth({ { -20, 577 }, { 120, 562 }, { 300, 570 }, { 520, 554 }, { 520, 585 }, { 300, 592 },
            { 120, 585 }, { -20, 600 } }),
        alpha(kGreen.lighter(110), 0.8));

    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(60, 650), QPointF(60, 250), 22, true));
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(190, 660), QPointF(190, 260), 22));
    Figure watcher;
    watcher.head = { 330, 372 };
    watcher.r = 28;
    watcher.robe = kRed;
    watcher.under = QColor(0xE0, 0x9A, 0x30);
    watcher.hair = kHairDark;
    watcher.face.look = -1;
    figureFromBehind(p, watcher, 652, BackStyle::Cloak);
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(444, 655), QPointF(444, 250), 22, true));
    arm(p, watcher, 1, QPointF(404, 470), QPointF(438, 458));
    arm(p, watcher, -1, QPointF(286, 480), QPointF(290, 530));
}

void wandsFour(QPainter &p)
{
    sky(p, kSkyYellow, kSkyPale, 430);
    birds(p, QPointF(110, 120), 3, 11);
    land(p,
        ridgeThrough({ { -10, 445 }, { 120, 420 }, { 250, 410 }, { 380, 424 }, { 510, 440 } }, kH),
        kSand, kSandShade);
    castle(p, QPointF(250, 430), 230, 170, kSandstone, kSandstoneShade);
    ground(p, 470, QColor(0x9C, 0xB0, 0x48), QColor(0xC8, 0xC8, 0x6A));
    for (int i = 0; i < 9; ++i)
        rose(p, QPointF(30 + i * 55 + (i % 2) * 12, 640 + (i % 3) * 22), 7,
            i % 2 ? kWhite : kRed.lighter(120));

    // The two staves behind, then the women, then the two near ones.
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(150, 580), QPointF(150, 300), 15, true));
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(350, 580), QPointF(350, 300), 15));
    const struct
    {
        qreal x;
        QColor robe;
        QColor flowers;
    } women[] = { { 205, kOrange, kRed }, { 296, kRed.lighter(115), kWhite } };
    for (const auto &w : women) {
        Figure f;
        f.head = { w.x, 420 };
        f.r = 17;
        f.robe = w.robe;
        f.under = kWhite;
        f.hair = w.x < 250 ? kHairGold : kHairDark;
        f.hairLength = 2.2;
        f.face = { w.x < 250 ? 0.3 : -0.3, false, true, 0 };
        standingFigure(p, f, 600);
        const int out = w.x < 250 ? -1 : 1;
        arm(p, f, out, QPointF(w.x + out * 34, 438), QPointF(w.x + out * 30, 392));
        arm(p, f, -out, QPointF(w.x - out * 12, 470), QPointF(w.x - out * 4, 490));
        bouquet(p, QPointF(w.x + out * 30, 386), w.flowers);
    }
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(70, 700), QPointF(70, 170), 22));
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(430, 700), QPointF(430, 170), 22, true));
    garland(p, QPointF(70, 190), QPointF(150, 306), 18);
    garland(p, QPointF(430, 190), QPointF(350, 306), 18);
    garland(p, QPointF(70, 190), QPointF(430, 190), 80);
}

void wandsFive(QPainter &p)
{
    sky(p, QColor(0xB8, 0xD4, 0xE4), QColor(0xF6, 0xE6, 0xAE), 430);
    farHills(p, 430, 30, 2.1);
    ground(p, 450, QColor(0xD0, 0x78, 0x36), QColor(0xE8, 0xA8, 0x5C));

    // Each staff passes behind its holder; the arm on the staff's side holds it high, the
    // other crosses the chest to hold it low. The back row first.
    struct Fighter
    {
        qreal x, ground, r;
        QColor tunic;
        QPointF foot, top;
        qreal high, low; // where the hands hold the staff, 0 at the foot
    };
    const Fighter fighters[] = {
        { 70, 570, 19, kRed, { 52, 442 }, { 190, 110 }, 0.36, 0.03 },
        { 250, 570, 19, kYellow, { 263, 445 }, { 268, 100 }, 0.35, 0.03 },
        { 430, 570, 19, kGreen, { 448, 442 }, { 310, 110 }, 0.36, 0.03 },
        { 160, 700, 22, kOrange, { 226, 512 }, { 50, 150 }, 0.19, 0.02 },
        { 340, 700, 22, kBlue, { 274, 512 }, { 450, 150 }, 0.19, 0.02 },
    };
    for (const auto &m : fighters) {
        Figure f;
        f.r = m.r;
        f.head = { m.x, m.ground - m.r * 10 };
        f.robe = m.tunic;
        f.under = QColor();
        f.legs = m.tunic.darker(140);
        f.hair = (int(m.x) / 10) % 2 ? kHairDark : kHairGold;
        f.face = { m.x < 250 ? 0.6 : -0.6, false, false, 0 };
        const QPointF d = m.top - m.foot;
        emblem(p, art::Suit::Wands, EmblemAt::staff(m.foot, m.top, 16, m.x > 250));
        standingFigure(p, f, m.ground);
        belt(p, f);
        const QPointF high = m.foot + d * m.high, low = m.foot + d * m.low;
        const int side = high.x() > m.x ? 1 : -1;
        arm(p, f, side, QPointF(m.x + side * f.r * 2.2, f.head.y() + f.r * 1.4), high);
        arm(p, f, -side, QPointF(m.x, f.head.y() + f.r * 3.6), low);
    }
}

void wandsSix(QPainter &p)
{
    sky(p, kSkyOrange, kSkyPale, 480);
    farHills(p, 480, 24, 0.3);
    sandGround(p, 510);
    // The crowd behind the horse, each raising a staff straight up over the heads.
    const qreal staves[] = { 40, 124, 208, 376, 460 };
    const QColor cloth[] = { kRed, kYellow, kOrange, kRed.lighter(120), kYellow.darker(110) };
    for (int i = 0; i < 5; ++i) {
        const int side = i < 3 ? 1 : -1;
        Figure f;
        f.head = { staves[i] + side * 24, 402.0 + (i % 2) * 8 };
        f.r = 16;
        f.robe = cloth[i];
        f.under = QColor();
        f.hair = i % 2 ? kHairDark : kHairGold;
        f.face = { -0.4 * side, false, true, 0 };
        emblem(p, art::Suit::Wands,
            EmblemAt::staff(QPointF(staves[i], 372), QPointF(staves[i], 132), 15, i % 2));
        standingFigure(p, f, f.head.y() + f.r * 10);
        arm(p, f, -side, QPointF(staves[i] - side * 4, f.head.y() + 4), QPointF(staves[i], 372));
    }
    const QPointF at(250, 560);
    const qreal s = 0.8;
    shadowOn(p, at + QPointF(0, 130), 160);
    horse(p, at, s, false, { kWhite, kWhiteShade, QColor(0xE6, 0xDE, 0xD0) });
    Figure victor;
    victor.r = 21;
    victor.robe = kRed;
    victor.legs = kRed.darker(130);
    victor.hair = kHairDark;
    victor.face = { 0.4, false, true, 0 };
    const QPointF seat = saddle(at, s, false);
    rider(p, victor, seat, false);
    const QPointF head = seat + QPointF(victor.r * 0.1, -victor.r * 4.4);
    wreath(p, head + QPointF(0, -victor.r * 0.6), victor.r * 0.95, victor.r * 0.32, kLaurel);
    // The victor's own staff, held up in his forward hand, a wreath tied to its top.
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(294, 570), QPointF(290, 95), 17));
    hand(p, head + QPointF(victor.r * 2.7, victor.r * 3.8), victor.r * 0.36);
    wreath(p, QPointF(290, 150), 28, 28, kLaurel);
}

void wandsSeven(QPainter &p)
{
    sky(p, kSkyAmber, kSkyPale, 420);
    land(p, ridge(470, 26, 1.6, 2.4), kGreen.lighter(125), kGreen);
    sandGround(p, 520);
    // The ledge: a block of rock at the upper left, its face falling away.
    const QPainterPath ledge = smooth({ { -20, 420 }, { 120, 410 }, { 250, 420 }, { 290, 470 },
        { 270, 620 }, { 300, 760 }, { -20, 760 } });
    outlined(p, ledge, sideLit(ledge.boundingRect(), kOchre, 1.6));
    p.setPen(QPen(kOchreDark, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve({ { 40, 470 }, { 90, 520 }, { 70, 600 } }));
    p.drawPath(curve({ { 180, 480 }, { 220, 560 }, { 200, 650 } }));

    // Six staves thrust up from below, their upper halves fanning apart.
    for (int i = 0; i < 6; ++i)
        emblem(p, art::Suit::Wands,
            EmblemAt::staff(QPointF(330 + i * 30, 705),
                QPointF(232 + i * 50, 410 - std::sin(i * 0.6) * 100), 15, i % 2));

    // He braces on the ledge, feet apart, and parries with the staff across his body.
    Figure youth;
    youth.r = 26;
    youth.robe = kOrange;
    youth.legs = QColor(0x6A, 0x4A, 0x30);
    youth.hair = kHairDark;
    const Stride stance = walkingFigure(p, youth, 420, Walk::sideOn(QPointF(140, 300), false, -4));
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(30, 330), QPointF(290, 190), 17));
    const QPointF farShoulder = stance.shoulder - QPointF(youth.r * 0.5, -youth.r * 0.1);
    tube(p, bend(farShoulder, QPointF(100, 268), QPointF(84, 300)), youth.r * 0.7,
        kOrange.darker(110));
    hand(p, QPointF(84, 300), youth.r * 0.36);
    tube(p, bend(stance.shoulder, QPointF(190, 262), QPointF(212, 234)), youth.r * 0.7, kOrange);
    hand(p, QPointF(212, 234), youth.r * 0.36);
}

void wandsEight(QPainter &p)
{
    sky(p, kSkyOrange.lighter(110), kSkyPale, 470);
    // The valley under the flight.
    land(p, ridge(470, 30, 1.1, 1.2), kOchre.lighter(108), kOchreDark);
    land(p,
        ridgeThrough({ { -10, 520 }, { 120, 500 }, { 260, 515 }, { 400, 495 }, { 510, 505 } }, kH),
        kGreen.lighter(115), kGreenShade);
    house(p, QPointF(400, 500), 44, 40, kSandstone, kRed.darker(110));
    for (int i = 0; i < 4; ++i)
        tree(p, QPointF(90 + i * 42 + (i % 2) * 8, 560 + i * 34), 60 + i * 10, kGreenShade,
            TreeShape::Round);
    tree(p, QPointF(360, 600), 80, kGreenShade, TreeShape::Round);
    tree(p, QPointF(420, 650), 96, kGreenShade, TreeShape::Round);
    river(p, { { 232, 512 }, { 210, 552 }, { 246, 620 }, { 262, 745 } }, 130, kRiver);

    // Eight staves in flight, parallel, falling towards the lower right.
    const QPointF dir(0.82, 0.57), across(-0.57, 0.82);
    for (int i = 0; i < 8; ++i) {
        const QPointF mid
            = QPointF(255, 250) + across * ((i - 3.5) * 46) + dir * ((i % 3) * 14 - 14);
        emblem(p, art::Suit::Wands, EmblemAt::staff(mid - dir * 125, mid + dir * 125, 16, i % 2));
    }
}

void wandsNine(QPainter &p)
{
    sky(p, QColor(0xB8, 0x58, 0x3A), QColor(0xF2, 0xB4, 0x6A), 450);
    sunDisc(p, QPointF(120, 430), 40, QColor(0xFF, 0xD8, 0x8A),
        alpha(QColor(0xFF, 0xE0, 0xA0), 0.5), 12);
    farHills(p, 450, 34, 1.0);
    sandGround(p, 480, kOchreDark, kOchre);

    // The fence: four staves each side, a gap in the middle where he keeps watch.
    for (int i = 0; i < 8; ++i) {
        const qreal x = i < 4 ? 28 + i * 44 : 340 + (i - 4) * 44;
        emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(x, 570), QPointF(x, 200), 15, i % 2));
    }
    Figure guard;
    guard.head = { 236, 410 };
    guard.r = 28;
    guard.robe = kRed.darker(110);
    guard.legs = QColor(0x6A, 0x4A, 0x30);
    guard.under = QColor();
    guard.hair = kHairDark;
    guard.face = { 0.5, false, false, 0 };
    standingFigure(p, guard, 690);
    belt(p, guard);
    frown(p, guard.head, guard.r, guard.face.look);
    headCloth(p, guard.head, guard.r, HeadCloth::Bandage);
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(302, 705), QPointF(302, 330), 18, true));
    arm(p, guard, 1, QPointF(292, 505), QPointF(300, 478));
    arm(p, guard, -1, QPointF(196, 530), QPointF(208, 575));
}

void wandsTen(QPainter &p)
{
    sky(p, QColor(0xC4, 0x52, 0x26), kSkyAmber, 470);
    farHills(p, 470, 22, 0.6);
    castle(p, QPointF(440, 476), 80, 64, kSandstone, kSandstoneShade);
    ground(p, 490, QColor(0x8A, 0x5A, 0x34), QColor(0xB0, 0x7A, 0x48));
    shadowOn(p, QPointF(220, 690), 110);

    Figure bearer;
    bearer.r = 26;
    bearer.robe = kOrange;
    bearer.legs = QColor(0x6A, 0x4A, 0x30);
    bearer.hair = kHairDark;
    bearer.face.closedEyes = true;
    const Stride stride = walkingFigure(p, bearer, 690, Walk::sideOn(QPointF(165, 570), false, 30));
    // The ten staves held upright against his chest, their tops fanning out over his head.
    for (int i = 0; i < 10; ++i) {
        const QPointF foot(238 + i * 11, 612 - std::abs(i - 4.5) * 2);
        const QPointF top(112 + i * 40, 126 + std::abs(i - 4.5) * 9);
        emblem(p, art::Suit::Wands, EmblemAt::staff(foot, top, 12, i % 2));
    }
    head(p, stride.body);
    tube(p, bend(stride.shoulder, QPointF(238, 566), QPointF(300, 548)), bearer.r * 0.7, kOrange);
    hand(p, QPointF(304, 546), bearer.r * 0.36);
}

} // namespace scenes
