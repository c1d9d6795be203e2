#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// The numbered cups: a land of water and feeling under cool skies, the cups gold. The courts
// are in cups_court.cpp.

namespace scenes {

using namespace toolkit;

namespace {

constexpr auto kCups = art::Suit::Cups;

const QColor kTurquoise(0x4C, 0xB4, 0xCE);
const QColor kPaleSky(0xDC, 0xF2, 0xF0);
const QColor kSea(0x3C, 0x9C, 0xC0);
const QColor kSeaDeep(0x1A, 0x55, 0x86);
const QColor kGrass(0x7C, 0xB8, 0x62);
const QColor kGrassDeep(0x3A, 0x78, 0x46);
const QColor kRose(0xE2, 0x8C, 0x9C);
const QColor kStoneWarm(0xD6, 0xBC, 0x92);
const QColor kWine(0xA8, 0x22, 0x2C);

// A cup held by its stem. Draw the arm first: the cup goes over the wrist and the fingers round
// the stem.
void heldCup(QPainter &p, QPointF handAt, qreal h, qreal handR = 10)
{
    emblem(p, kCups, EmblemAt::standing(handAt + QPointF(0, h * 0.36), h));
    hand(p, handAt, handR);
}

// A cup fallen on its side on the ground line at foot, its rim towards dir (-1 left, +1 right),
// what it held spilled in a pool beyond the rim.
void fallenCup(QPainter &p, QPointF foot, qreal h, int dir, const QColor &spilled)
{
    const qreal d = dir;
    const QPointF mouth = foot + QPointF(d * h * 0.9, -h * 0.26);
    // A pool spreading over the ground from the mouth, fed by a tongue of what poured out.
    QPainterPath pool;
    pool.setFillRule(Qt::WindingFill);
    pool.addEllipse(QPointF(mouth.x() + d * h * 0.45, foot.y()), h * 0.55, h * 0.1);
    pool.addEllipse(QPointF(mouth.x() + d * h * 0.95, foot.y() + h * 0.03), h * 0.3, h * 0.08);
    pool.addPath(smooth({ mouth + QPointF(0, -h * 0.1), mouth + QPointF(d * h * 0.16, h * 0.1),
        QPointF(mouth.x() + d * h * 0.3, foot.y()), QPointF(mouth.x(), foot.y() + h * 0.04) }));
    outlined(p, pool.simplified(),
        vgrad(mouth.y(), foot.y() + h * 0.1, spilled.lighter(130), spilled), 1.8);
    filled(p, ellipse(QPointF(mouth.x() + d * h * 0.5, foot.y() - h * 0.03), h * 0.22, h * 0.025),
        alpha(Qt::white, 0.5));
    emblem(p, kCups, EmblemAt::standing(foot - QPointF(0, h * 0.26), h, d * 88));
}

// A small white five-petalled flower with a gold heart.
void blossom(QPainter &p, QPointF c, qreal r)
{
    QPainterPath petals;
    petals.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i) {
        const qreal a = (i * 72 - 90) * kPi / 180;
        petals.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.5, r * 0.5);
    }
    outlined(p, petals.simplified(), ball(c, r * 1.3, kWhite), 1.6);
    filled(p, ellipse(c, r * 0.3, r * 0.3), kGold);
}

// A cup holding a bunch of white flowers and leaves.
void flowerCup(QPainter &p, QPointF base, qreal h)
{
    const QPointF rim = base - QPointF(0, h * 0.91);
    for (int i = -2; i <= 2; ++i)
        leaf(p, rim + QPointF(i * h * 0.09, h * 0.03), h * 0.26, -90 + i * 34);
    emblem(p, kCups, EmblemAt::standing(base, h));
    const QPointF heads[]
        = { { -0.2, -0.08 }, { 0.2, -0.1 }, { 0, -0.2 }, { -0.08, 0.01 }, { 0.1, -0.01 } };
    for (const QPointF &d : heads)
        blossom(p, rim + d * h, h * 0.1);
}

} // namespace

// ----------------------------------------------------------------- Ace

namespace {

void lilyPad(QPainter &p, QPointF c, qreal r, bool flower)
{
    QPainterPath pad = ellipse(c, r, r * 0.36);
    pad = pad.subtracted(
        poly({ c, c + QPointF(r * 1.2, -r * 0.12), c + QPointF(r * 1.2, r * 0.3) }));
    outlined(
        p, pad, vgrad(c.y() - r * 0.36, c.y() + r * 0.36, kGreen.lighter(125), kGreenShade), 2.0);
    if (!flower)
        return;
    for (int i = -2; i <= 2; ++i) {
        const QPointF tip = c + QPointF(i * r * 0.18, -r * (0.55 - std::abs(i) * 0.1));
        outlined(p,
            smooth({ c + QPointF(i * r * 0.08 - r * 0.1, -r * 0.05), tip,
                c + QPointF(i * r * 0.08 + r * 0.1, -r * 0.05) }),
            vgrad(tip.y(), c.y(), QColor(0xFF, 0xF4, 0xF6), kRose), 1.6);
    }
}

} // namespace

void cupsAce(QPainter &p)
{
    sky(p, QColor(0x2A, 0x78, 0xB2), QColor(0xC2, 0xE8, 0xF2), 560);
    // Drops of dew falling all round, as if the cup overflowed the sky as well.
    const QPointF drops[] = { { 70, 90 }, { 130, 190 }, { 60, 300 }, { 430, 80 }, { 380, 200 },
        { 450, 300 }, { 330, 40 }, { 170, 50 }, { 470, 420 }, { 44, 410 } };
    for (const QPointF &d : drops)
        yod(p, d, 6, QColor(0xEE, 0xF8, 0xFF));
    land(p, ridge(560, 16, 1.3, 0.8), QColor(0x6E, 0xA8, 0x9A), QColor(0x4E, 0x88, 0x80));
    const QPainterPath pool = smooth(
        { { -30, 600 }, { 120, 578 }, { 380, 582 }, { 530, 600 }, { 530, 760 }, { -30, 760 } });
    water(p, pool, QColor(0x7C, 0xC6, 0xDA), kSeaDeep, 5);
    lilyPad(p, { 70, 650 }, 40, true);
    lilyPad(p, { 410, 640 }, 34, false);
    lilyPad(p, { 300, 694 }, 46, true);
    lilyPad(p, { 170, 700 }, 28, false);

    const QPointF cupBase(250, 480);
    const qreal h = 220;
    handFromCloud(p, cupBase, -1, true, 1.2);
    emblem(p, kCups, EmblemAt::standing(cupBase, h));
    // Five streams spill over the lip, two to the left and three to the right, into the pool.
    const qreal rimY = cupBase.y() - h * 0.9;
    const struct
    {
        qreal x, land;
    } streams[] = { { -50, 70 }, { -38, 150 }, { 38, 350 }, { 48, 420 }, { 56, 478 } };
    for (const auto &s : streams) {
        const QPointF a(250 + s.x, rimY);
        const qreal dir = s.x < 0 ? -1 : 1;
        const QPointF landAt(s.land, 606);
        const QPainterPath fall = curve({ a, a + QPointF(dir * 16, -10), a + QPointF(dir * 36, 4),
            QPointF(a.x() + (landAt.x() - a.x()) * 0.75, a.y() + (landAt.y() - a.y()) * 0.4),
            landAt });

        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0x4A, 0x8C, 0xC0), 8));
        p.drawPath(fall);
        p.setPen(pen(QColor(0xE8, 0xF8, 0xFF), 4.5));
        p.drawPath(fall);

        p.setPen(QPen(alpha(Qt::white, 0.9), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(landAt, 16, 4);
    }
    bird(p, { 250, 112 }, 110, kWhite, 90);
}

// ----------------------------------------------------------------- Two

namespace {

// The winged staff with two serpents, a lion's head between the wings.
void caduceus(QPainter &p, QPointF top, qreal len)
{
    tube(p, seg(top + QPointF(0, 14), top + QPointF(0, len)), 9, kGold);
    for (int s : { -1, 1 }) {
        QVector<QPointF> spine;
        for (int i = 0; i <= 8; ++i) {
            const qreal t = i / 8.0;
            spine.append(
                top + QPointF(s * 22 * std::sin(t * 3 * kPi) * (1 - t * 0.4), 40 + t * (len - 70)));
        }
        serpent(p, spine, 8, s < 0 ? QColor(0x4E, 0x9A, 0x5E) : QColor(0x5A, 0x86, 0xB8), false);
    }
    for (int s : { -1, 1 })
        wing(p, top + QPointF(s * 6, 24), 74, 42, s, kWhite);
    lionHead(p, top + QPointF(0, 18), 21, QColor(0xD0, 0x4A, 0x36), QColor(0xA8, 0x2A, 0x22), 0);
}

} // namespace

void cupsTwo(QPainter &p)
{
    sky(p, kTurquoise, kPaleSky, 520);
    land(p,
        ridgeThrough({ { -10, 520 }, { 130, 500 }, { 250, 486 }, { 380, 506 }, { 510, 490 } }, 740),
        kGrass.lighter(110), kGrass);
    house(p, { 250, 494 }, 50, 32, kStoneWarm.lighter(110), QColor(0xB0, 0x4A, 0x3A));
    tree(p, { 292, 496 }, 60, kGrassDeep, true);
    ground(p, 600, kGrassDeep, kGrass);
    caduceus(p, { 250, 70 }, 240);

    Figure man;
    man.head = { 140, 270 };
    man.r = 30;
    man.robe = QColor(0x3E, 0x6E, 0xB0);
    man.under = QColor();
    man.legs = QColor(0x8A, 0x5A, 0x6A);
    man.face.look = 0.8;
    // His short red cape hangs behind him.
    outlined(p,
        smooth({ man.head + QPointF(-40, 44), man.head + QPointF(40, 44),
            man.head + QPointF(74, 150), man.head + QPointF(60, 200), man.head + QPointF(-60, 200),
            man.head + QPointF(-74, 150) }),
        sideLit(QRectF(66, 314, 148, 156), kRed, 1.2));
    standingFigure(p, man, 660);
    Figure woman;
    woman.head = { 360, 275 };
    woman.r = 29;
    woman.robe = kWhite;
    woman.under = QColor(0xF2, 0xBC, 0xC6);
    woman.hair = kHairGold;
    woman.hairLength = 2.6;
    woman.face = { -0.8, false, true, 0 };
    standingFigure(p, woman, 660);
    // A wreath of leaves in her hair.
    for (int i = -3; i <= 3; ++i)
        leaf(p, woman.head + QPointF(i * 8, -26 + std::abs(i) * 3), 13, -90 + i * 22);
    // The far arms hang, the near arms hold the cups out to each other.
    arm(p, man, -1, man.head + QPointF(-44, 100), man.head + QPointF(-36, 160));
    arm(p, woman, 1, woman.head + QPointF(44, 100), woman.head + QPointF(36, 160));
    arm(p, man, 1, man.head + QPointF(56, 118), { 214, 404 });
    arm(p, woman, -1, woman.head + QPointF(-56, 118), { 286, 404 });
    heldCup(p, { 214, 404 }, 84);
    heldCup(p, { 286, 404 }, 84);
}

// ----------------------------------------------------------------- Three

namespace {

void pumpkin(QPainter &p, QPointF c, qreal r)
{
    const QColor orange(0xE8, 0x86, 0x2A);
    for (int i : { -1, 1, 0 })
        outlined(p, ellipse(c + QPointF(i * r * 0.45, 0), r * 0.6, r * 0.72),
            ball(c + QPointF(i * r * 0.45, 0), r * 0.8, orange), 2.0);
    tube(p,
        bend(c - QPointF(0, r * 0.7), c + QPointF(r * 0.1, -r * 0.95), c + QPointF(r * 0.25, -r)),
        r * 0.14, kGreenShade);
}

// A dancer's skirt swinging out to one side below her robe.
void swirl(QPainter &p, const Figure &f, qreal groundY, int side)
{
    const QPointF c = f.head;
    const qreal r = f.r, d = side;
    const QPainterPath hem = smooth({ c + QPointF(-r * 2.2, r * 6), c + QPointF(r * 2.2, r * 6),
        QPointF(c.x() + d * r * 3.9, groundY - r * 0.9),
        QPointF(c.x() + d * r * 1.5, groundY - r * 0.1),
        QPointF(c.x() - d * r * 2.6, groundY - r * 0.5) });
    outlined(p, hem, sideLit(hem.boundingRect(), f.robe.darker(104), 1.4));
    folds(p, hem, { c + QPointF(d * r * 0.6, r * 6.4), c + QPointF(-d * r * 0.8, r * 6.4) },
        { QPointF(c.x() + d * r * 2.8, groundY - r * 0.6), QPointF(c.x(), groundY - r * 0.3) },
        f.robe.darker(135));
}

} // namespace

void cupsThree(QPainter &p)
{
    sky(p, QColor(0x3E, 0x90, 0xD8), QColor(0xD8, 0xEE, 0xFA), 540);
    // A garden: trees behind the dancers.
    tree(p, { 50, 520 }, 330, kGrassDeep, false);
    tree(p, { 455, 520 }, 350, kGrassDeep, false);
    tree(p, { 170, 500 }, 230, kGrassDeep.lighter(112), true);
    tree(p, { 330, 500 }, 250, kGrassDeep.lighter(112), true);
    land(p, ridge(500, 10, 2, 0.4), kGrass.darker(110), kGrassDeep);
    for (int i = 0; i < 9; ++i)
        rose(p, { 20.0 + i * 58, 512.0 + (i % 2) * 10 }, 9, i % 3 ? kRose : kWhite);
    ground(p, 560, kGrassDeep, kGrass);

    Figure mid;
    mid.head = { 250, 292 };
    mid.r = 31;
    mid.robe = kRose;
    mid.hair = QColor(0x8A, 0x4A, 0x2A);
    mid.hairLength = 2.8;
    Figure left;
    left.head = { 112, 326 };
    left.r = 34;
    left.robe = kWhite;
    left.under = kWhiteShade;
    left.hair = kHairGold;
    left.hairLength = 2.4;
    left.face = { 0.6, false, true, 8 };
    Figure right = left;
    right.head = { 388, 326 };
    right.robe = QColor(0x4A, 0x80, 0xC8);
    right.under = QColor(0x9C, 0xC4, 0xEA);
    right.hair = kHairDark;
    right.face = { -0.6, false, true, -8 };

    // The middle one, seen from behind, dances further off; her cup rises past her head.
    figureFromBehind(p, mid, 610);
    arm(p, mid, 1, mid.head + QPointF(56, 4), { 272, 236 });
    heldCup(p, { 272, 236 }, 88);
    arm(p, mid, -1, mid.head + QPointF(-56, 76), { 204, 400 });

    swirl(p, left, 668, -1);
    standingFigure(p, left, 668);
    swirl(p, right, 668, 1);
    standingFigure(p, right, 668);
    // Their inner hands reach towards the middle dancer's; the outer hands raise the cups.
    arm(p, left, 1, left.head + QPointF(76, 96), { 186, 430 });
    arm(p, right, -1, right.head + QPointF(-76, 96), { 314, 430 });
    arm(p, left, -1, { 30, 330 }, { 56, 262 });
    heldCup(p, { 56, 262 }, 88);
    arm(p, right, 1, { 470, 330 }, { 444, 262 });
    heldCup(p, { 444, 262 }, 88);

    // The harvest at their feet.
    pumpkin(p, { 48, 684 }, 30);
    pumpkin(p, { 452, 690 }, 26);
    grapes(p, { 160, 664 }, 24, QColor(0x7A, 0x3E, 0x8A), Bunch::Heaped);
    grapes(p, { 330, 668 }, 24, QColor(0x7A, 0x3E, 0x8A), Bunch::Heaped);
    pumpkin(p, { 250, 700 }, 20);
}

// ----------------------------------------------------------------- Four

void cupsFour(QPainter &p)
{
    sky(p, QColor(0x4A, 0x92, 0xD0), QColor(0xD4, 0xEC, 0xF6), 520);
    land(p, ridgeThrough({ { -10, 500 }, { 120, 460 }, { 260, 490 }, { 510, 470 } }, 740),
        kGrass.lighter(112), kGrass);
    ground(p, 590, kGrassDeep, kGrass);
    shadeTree(p, { 436, 640 }, { 400, 220 }, 196);

    Figure man;
    man.head = { 322, 334 };
    man.r = 36;
    man.robe = QColor(0x3A, 0x6A, 0xA8);
    man.under = QColor();
    man.hair = QColor(0x6A, 0x42, 0x22);
    man.face = { -0.5, true, false, -8 };
    // He sits on a grassy rise among the tree's roots.
    land(p, smooth({ { 210, 640 }, { 260, 560 }, { 420, 550 }, { 470, 640 } }), kGrass, kGrassDeep);
    seatedFigure(p, man, 500, 630);
    // Arms folded across the chest.
    arm(p, man, 1, man.head + QPointF(50, 104), man.head + QPointF(-24, 90));
    arm(p, man, -1, man.head + QPointF(-50, 108), man.head + QPointF(28, 100));

    // Three cups on the grass before him; the fourth is offered from a cloud, unseen.
    for (qreal x : { 130.0, 240.0, 350.0 })
        emblem(p, kCups, EmblemAt::standing({ x, 694 }, 80));
    handFromCloud(p, { 132, 266 }, -1, true, 0.85);
    emblem(p, kCups, EmblemAt::standing({ 132, 266 }, 84));
}

// ----------------------------------------------------------------- Five

void cupsFive(QPainter &p)
{
    sky(p, QColor(0x6A, 0x7E, 0x9C), QColor(0xC8, 0xD2, 0xDC), 470);
    cloud(p, { 110, 100 }, 200, QColor(0xB8, 0xC2, 0xD0));
    cloud(p, { 400, 160 }, 170, QColor(0xB0, 0xBA, 0xCA));
    land(p, ridge(450, 14, 1.1, 2.2), QColor(0x7C, 0x8E, 0x86), QColor(0x62, 0x74, 0x70));
    house(p, { 420, 452 }, 70, 44, QColor(0xB8, 0xB0, 0xA4), QColor(0x6E, 0x5A, 0x54));
    tower(p, 340, 34, 372, 452, QColor(0xB0, 0xAC, 0xA8), QColor(0x80, 0x7C, 0x7C));
    // The grey river and a stone bridge leading over it to the house.
    water(p, poly({ { -10, 478 }, { 510, 462 }, { 510, 540 }, { -10, 556 } }),
        QColor(0x9A, 0xAA, 0xBA), QColor(0x6A, 0x7C, 0x92), 4);
    QPainterPath bridge = poly({ { 290, 452 }, { 470, 452 }, { 470, 520 }, { 290, 520 } });
    bridge = bridge.subtracted(ellipse({ 340, 520 }, 30, 40))
                 .subtracted(ellipse({ 420, 520 }, 30, 40));
    outlined(p, bridge, vgrad(452, 520, QColor(0xB8, 0xB2, 0xA8), QColor(0x86, 0x80, 0x7A)), 2.0);
    land(p, ridgeThrough({ { -10, 540 }, { 200, 552 }, { 510, 530 } }, 740),
        QColor(0x84, 0x90, 0x6A), QColor(0x4E, 0x5E, 0x44));

    // Two cups still stand behind him.
    emblem(p, kCups, EmblemAt::standing({ 366, 606 }, 76));
    emblem(p, kCups, EmblemAt::standing({ 448, 616 }, 76));

    Figure mourner;
    mourner.head = { 200, 296 };
    mourner.r = 30;
    mourner.robe = QColor(0x2C, 0x2A, 0x36);
    mourner.under = QColor();
    mourner.face = { -0.7, true, false, -14 };
    // The cloak's hood falls round the bowed head.
    hairBack(p, mourner.head, mourner.r * 1.12, mourner.robe.lighter(120), 2.4);
    standingFigure(p, mourner, 640);
    hairCap(p, mourner.head + QPointF(0, -3), mourner.r * 1.1, mourner.robe.lighter(130));
    arm(p, mourner, -1, mourner.head + QPointF(-30, 110), mourner.head + QPointF(10, 120));
    arm(p, mourner, 1, mourner.head + QPointF(30, 112), mourner.head + QPointF(-6, 128));

    // Three cups knocked over in front, spilling wine and something green.
    fallenCup(p, { 262, 664 }, 80, -1, QColor(0x5A, 0x9A, 0x3A));
    fallenCup(p, { 22, 702 }, 80, 1, kWine);
    fallenCup(p, { 296, 708 }, 80, 1, kWine);
}

// ----------------------------------------------------------------- Six

void cupsSix(QPainter &p)
{
    sky(p, QColor(0x38, 0x86, 0xD6), QColor(0xD0, 0xE8, 0xFA), 380);
    house(p, { 90, 380 }, 170, 170, kStoneWarm, QColor(0xA8, 0x4E, 0x32));
    house(p, { 400, 360 }, 190, 200, kStoneWarm.darker(106), QColor(0x96, 0x44, 0x2E));
    tower(p, 210, 60, 120, 380, kStoneWarm.lighter(104), kStoneWarm.darker(125));
    // The courtyard's flagstones, rows widening towards us.
    filled(p, poly({ { 0, 380 }, { 500, 380 }, { 500, 720 }, { 0, 720 } }),
        vgrad(380, 720, QColor(0xC8, 0xB4, 0x90), QColor(0xA4, 0x8C, 0x68)));
    p.setPen(QPen(QColor(0x8A, 0x74, 0x56), 1.5));
    qreal prev = 380;
    for (int i = 1; i < 7; ++i) {
        const qreal y = 380 + i * i * 8.0, step = 40 + i * 14;
        p.drawLine(QPointF(0, y), QPointF(500, y));
        for (qreal x = (i % 2) * step * 0.5; x < 500; x += step)
            p.drawLine(QPointF(x, prev), QPointF(x, y));
        prev = y;
    }
    // A stone plinth at the back holding three cups.
    const QRectF plinth(18, 420, 236, 60);
    outlined(p,
        poly({ plinth.topLeft(), plinth.topRight(), plinth.bottomRight(), plinth.bottomLeft() }),
        sideLit(plinth, QColor(0xB8, 0xA6, 0x86), 1.2));
    for (qreal x : { 56.0, 136.0, 216.0 })
        flowerCup(p, { x, 420 }, 70);

    Figure boy;
    boy.head = { 300, 440 };
    boy.r = 23;
    boy.robe = QColor(0xC8, 0x5A, 0x4A);
    boy.under = QColor();
    boy.legs = QColor(0x4A, 0x62, 0x9A);
    boy.face = { 0.8, false, true, 8 };
    Figure girl;
    girl.head = { 424, 482 };
    girl.r = 19;
    girl.robe = kRose;
    girl.under = kWhite;
    girl.hair = kHairGold;
    girl.hairLength = 1.8;
    girl.face = { -0.7, false, true, -4 };
    arm(p, boy, -1, boy.head + QPointF(-36, 90), boy.head + QPointF(-30, 136));
    childFigure(p, boy, 672);
    childFigure(p, girl, 672);
    arm(p, girl, 1, girl.head + QPointF(32, 72), girl.head + QPointF(28, 108));
    // He bends to give her the cup of flowers; she reaches for it.
    const QPointF give(366, 552);
    arm(p, boy, 1, boy.head + QPointF(52, 92), give + QPointF(-12, 0));
    arm(p, girl, -1, girl.head + QPointF(-36, 70), give + QPointF(13, 4));
    flowerCup(p, give + QPointF(0, 70 * 0.36), 70);
    hand(p, give + QPointF(-12, 0), 8);
    hand(p, give + QPointF(13, 4), 7);

    for (qreal x : { 60.0, 180.0 })
        flowerCup(p, { x, 694 }, 72);
}

// ----------------------------------------------------------------- Seven

namespace {

// What rises out of each of the seven cups; i picks it, the rim's centre is at rim.
void dream(QPainter &p, int i, QPointF rim)
{
    glow(p, rim - QPointF(0, 30), 46, QColor(0xFF, 0xF0, 0xC0, 80));
    switch (i) {
    case 0: { // a head with curling hair
        const QPointF c = rim - QPointF(0, 34);
        hairBack(p, c, 21, kHairGold, 1.3);
        face(p, c, 21, { 0, false, true, 0 });
        hairCap(p, c, 21, kHairGold);
        break;
    }
    case 1: // a veiled, glowing shape
        glow(p, rim - QPointF(0, 40), 40, QColor(0xFF, 0xFF, 0xE0, 170));
        outlined(p,
            smooth({ rim + QPointF(-24, -2), rim + QPointF(-22, -34), rim + QPointF(-13, -46),
                rim + QPointF(-14, -62), rim + QPointF(0, -74), rim + QPointF(14, -62),
                rim + QPointF(13, -46), rim + QPointF(22, -34), rim + QPointF(24, -2) }),
            vgrad(rim.y() - 74, rim.y(), kWhite, QColor(0xC0, 0xC8, 0xE0)), 2.0);
        folds(p, ellipse(rim - QPointF(0, 36), 30, 40),
            { rim + QPointF(-8, -46), rim + QPointF(8, -46) },
            { rim + QPointF(-16, -2), rim + QPointF(14, -2) }, QColor(0xA0, 0xA8, 0xC8));
        break;
    case 2: // a snake rearing up
        serpent(p,
            { rim + QPointF(-10, -2), rim + QPointF(14, -20), rim + QPointF(-12, -40),
                rim + QPointF(8, -60), rim + QPointF(18, -70) },
            9, QColor(0x6A, 0xA8, 0x4A), true);
        break;
    case 3: { // a castle
        const QColor light(0xE4, 0xDE, 0xD4), shade(0x9A, 0x94, 0x8C);
        tower(p, rim.x() - 30, 22, rim.y() - 58, rim.y() - 2, light, shade);
        tower(p, rim.x() + 8, 22, rim.y() - 66, rim.y() - 2, light, shade);
        tower(p, rim.x() - 12, 24, rim.y() - 38, rim.y() - 2, light.lighter(104), shade);
        break;
    }
    case 4: { // a heap of jewels
        const QColor gems[] = { kRed, QColor(0x3A, 0x9A, 0xD8), QColor(0x4A, 0xB0, 0x5A),
            kGoldLight, QColor(0xB0, 0x5A, 0xD0), kRed };
        const QPointF at[]
            = { { -18, -8 }, { 0, -10 }, { 18, -8 }, { -9, -26 }, { 10, -26 }, { 0, -42 } };
        for (int k = 0; k < 6; ++k)
            outlined(p, star(rim + at[k], 11, 7.5, 6), ball(rim + at[k], 12, gems[k]), 1.4);
        break;
    }
    case 5: { // a laurel wreath with a red ribbon
        const QPointF c = rim - QPointF(0, 38);
        const QColor laurel(0x8C, 0xCC, 0x5E);
        tube(p, ellipse(c, 22, 22), 6, laurel.darker(130));
        for (int k = 0; k < 12; ++k) {
            const qreal a = k * 30.0;
            const QPointF at = c + QPointF(std::cos(a * kPi / 180), std::sin(a * kPi / 180)) * 20;
            leaf(p, at, 18, a + 60, laurel);
        }
        outlined(p,
            poly({ c + QPointF(0, 24), c + QPointF(-10, 40), c + QPointF(0, 34),
                c + QPointF(10, 40) }),
            kRed, 1.6);
        break;
    }
    default: { // a small red dragon
        const QColor red(0xC8, 0x2E, 0x2A);
        wing(p, rim + QPointF(-2, -30), 40, 26, -1, red.lighter(120));
        tube(p,
            curve({ rim + QPointF(-14, -2), rim + QPointF(-12, -30), rim + QPointF(8, -36),
                rim + QPointF(10, -56) }),
            13, red);
        outlined(p,
            smooth({ rim + QPointF(2, -56), rim + QPointF(14, -70), rim + QPointF(34, -64),
                rim + QPointF(30, -54), rim + QPointF(14, -50) }),
            ball(rim + QPointF(16, -60), 20, red), 2.0);
        outlined(p, poly({ rim + QPointF(8, -64), rim + QPointF(4, -78), rim + QPointF(14, -68) }),
            red, 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(kGoldLight);
        p.drawEllipse(rim + QPointF(18, -62), 2.5, 2.5);
        flame(p, rim + QPointF(42, -60), 10, 20, 12);
        break;
    }
    }
}

} // namespace

void cupsSeven(QPainter &p)
{
    sky(p, QColor(0x12, 0x1A, 0x46), QColor(0x34, 0x44, 0x84), 600);
    stars(p, 40, 200, 77);
    // A bank of clouds bearing the cups.
    const QColor cl(0xA8, 0xB4, 0xD8), sh(0x5A, 0x66, 0x9A);
    for (const QPointF &c : { QPointF(80, 290), QPointF(250, 300), QPointF(420, 290) })
        cloud(p, c, 230, cl, sh);
    for (const QPointF &c : { QPointF(150, 480), QPointF(360, 480), QPointF(250, 500) })
        cloud(p, c, 250, cl, sh);
    const QPointF bases[] = { { 66, 272 }, { 188, 272 }, { 312, 272 }, { 434, 272 }, { 128, 468 },
        { 250, 468 }, { 372, 468 } };
    for (int i = 0; i < 7; ++i) {
        emblem(p, kCups, EmblemAt::standing(bases[i], 74));
        dream(p, i, bases[i] - QPointF(0, 74 * 0.92));
    }
    // The dreamer, dark against the clouds, reaching up.
    Figure f;
    f.head = { 240, 620 };
    f.r = 36;
    f.robe = QColor(0x22, 0x20, 0x30);
    f.hair = QColor(0x18, 0x14, 0x1C);
    figureFromBehind(p, f, 1000);
    arm(p, f, 1, f.head + QPointF(72, 4), f.head + QPointF(80, -62));
}

// ----------------------------------------------------------------- Eight

void cupsEight(QPainter &p)
{
    sky(p, QColor(0x10, 0x18, 0x3C), QColor(0x3A, 0x4C, 0x80), 460);
    stars(p, 30, 260, 8);
    // The moon half darkened by a passing shadow.
    glow(p, { 370, 110 }, 90, QColor(0xF8, 0xF0, 0xC8, 70));
    outlined(
        p, ellipse({ 370, 110 }, 44, 44), ball({ 370, 110 }, 50, QColor(0xF4, 0xEC, 0xC8)), 2.0);
    outlined(p, ellipse({ 392, 100 }, 40, 40), QColor(0x26, 0x30, 0x5A), 2.0);
    mountains(p, { { 120, 300 }, { 240, 250 }, { 360, 300 }, { 470, 270 } }, 460,
        QColor(0x4E, 0x50, 0x6E), QColor(0x32, 0x34, 0x50));
    land(p, ridgeThrough({ { -10, 430 }, { 140, 450 }, { 300, 420 }, { 510, 440 } }, 740),
        QColor(0x5A, 0x62, 0x6C), QColor(0x3A, 0x40, 0x4A));
    water(p, smooth({ { -20, 480 }, { 120, 470 }, { 200, 500 }, { 120, 530 }, { -20, 530 } }),
        QColor(0x5A, 0x74, 0xA0), QColor(0x2A, 0x3C, 0x64), 3);
    // The rocky path winding up to the mountains, boulders beside it.
    filled(p,
        smooth({ { 180, 620 }, { 250, 530 }, { 290, 470 }, { 320, 400 }, { 336, 400 }, { 320, 470 },
            { 300, 540 }, { 290, 620 } }),
        vgrad(400, 620, QColor(0x8A, 0x86, 0x7C), QColor(0x6A, 0x66, 0x5E)));
    for (const QPointF &r : { QPointF(370, 470), QPointF(226, 480), QPointF(430, 520) })
        outlined(p, ellipse(r, 28, 14),
            sideLit(QRectF(r.x() - 28, r.y() - 14, 56, 28), QColor(0x6A, 0x68, 0x70), 1.6), 2.0);

    // The walker, seen from behind, with a staff.
    Figure walker;
    walker.head = { 318, 352 };
    walker.r = 11;
    walker.robe = QColor(0xC0, 0x34, 0x2A);
    walker.hair = kHairDark;
    tube(p, seg({ 340, 340 }, { 346, 466 }), 4.5, kWood);
    figureFromBehind(p, walker, 464, BackStyle::Hood);
    arm(p, walker, 1, walker.head + QPointF(19, 24), { 341, 378 });

    // The eight cups left behind: three on a ledge with a gap among them, five on the ground.
    const QRectF ledge(60, 614, 380, 90);
    outlined(p, smooth({ { 50, 706 }, { 60, 616 }, { 250, 610 }, { 440, 616 }, { 450, 706 } }),
        sideLit(ledge, QColor(0x6E, 0x6A, 0x74), 1.6));
    for (qreal x : { 118.0, 206.0, 382.0 })
        emblem(p, kCups, EmblemAt::standing({ x, 616 }, 70));
    filled(p, poly({ { -10, 690 }, { 510, 690 }, { 510, 730 }, { -10, 730 } }),
        vgrad(690, 720, QColor(0x5A, 0x56, 0x5C), QColor(0x3A, 0x36, 0x3E)));
    for (int i = 0; i < 5; ++i)
        emblem(p, kCups, EmblemAt::standing({ 74.0 + i * 88, 704 }, 70));
}

// ----------------------------------------------------------------- Nine

void cupsNine(QPainter &p)
{
    sky(p, QColor(0xF0, 0xD8, 0x86), QColor(0xFA, 0xF2, 0xD4), 520);
    halo(p, { 250, 90 }, 200, QColor(0xFF, 0xF8, 0xE0), 0.8);

    ground(p, 600, QColor(0x9A, 0x7A, 0x54), QColor(0xC0, 0xA0, 0x70));
    // The curved shelf behind him, draped in blue down to the floor.
    const auto arcY = [](qreal x) {
        const qreal u = (x - 250) / 235;
        return 404 - 170 * std::sqrt(std::max(0.0, 1 - u * u));
    };
    QVector<QPointF> top, under;
    for (int i = 0; i <= 10; ++i) {
        const qreal x = 20 + i * 46;
        top.append({ x, arcY(x) });
        under.prepend({ x, arcY(x) + 22 });
    }
    QPainterPath drape = curve(top);
    drape.lineTo(480, 640);
    drape.lineTo(20, 640);
    drape.closeSubpath();
    outlined(p, drape, vgrad(240, 640, QColor(0x3A, 0x6A, 0xB8), QColor(0x22, 0x42, 0x80)));
    folds(p, drape, { { 60, 380 }, { 130, 300 }, { 370, 300 }, { 440, 380 } },
        { { 50, 640 }, { 120, 640 }, { 380, 640 }, { 450, 640 } }, QColor(0x1A, 0x32, 0x66), 2.5);
    QPainterPath shelf = curve(top);
    shelf.connectPath(curve(under));
    shelf.closeSubpath();
    outlined(p, shelf, vgrad(230, 420, QColor(0xC4, 0x8A, 0x4E), QColor(0x8A, 0x5A, 0x2E)));
    // Nine cups an even step apart along the shelf.
    for (int i = 0; i < 9; ++i) {
        const qreal x = 42 + i * 52;
        emblem(p, kCups, EmblemAt::standing({ x, arcY(x) + 4 }, 64));
    }

    // The bench and the contented man.
    const QRectF bench(110, 530, 280, 26);
    outlined(p,
        poly({ bench.topLeft(), bench.topRight(), bench.bottomRight(), bench.bottomLeft() }),
        vgrad(530, 556, QColor(0xB0, 0x74, 0x3E), QColor(0x7A, 0x4A, 0x22)));
    for (qreal x : { 124.0, 360.0 })
        outlined(p, poly({ { x, 556 }, { x + 16, 556 }, { x + 16, 640 }, { x, 640 } }),
            QColor(0x7A, 0x4A, 0x22));
    Figure man;
    man.head = { 250, 372 };
    man.r = 36;
    man.robe = QColor(0xC8, 0x3E, 0x36);
    man.under = QColor(0xF4, 0xE4, 0xC4);
    man.hair = QColor(0x6A, 0x42, 0x22);
    man.face = { 0, false, true, 0 };
    seatedFigure(p, man, 522, 650);
    // A red cap over his hair.
    const QPointF h = man.head;
    outlined(p,
        smooth({ h + QPointF(-34, -22), h + QPointF(-24, -50), h + QPointF(20, -54),
            h + QPointF(36, -22), h + QPointF(0, -30) }),
        sideLit(QRectF(h.x() - 36, h.y() - 54, 72, 34), kRed, 1.2));
    arm(p, man, 1, man.head + QPointF(54, 108), man.head + QPointF(-28, 96));
    arm(p, man, -1, man.head + QPointF(-54, 112), man.head + QPointF(30, 104));
}

// ----------------------------------------------------------------- Ten

void cupsTen(QPainter &p)
{
    sky(p, QColor(0x3C, 0xB0, 0xCC), QColor(0xDA, 0xF4, 0xF0), 520);
    // The rainbow, and the ten cups riding on it, an even angle apart.
    const QPointF rc(250, 540);
    const qreal rx = 222, ry = 350;
    const QColor bands[]
        = { QColor(0xE0, 0x4A, 0x3A), QColor(0xF0, 0x98, 0x3A), QColor(0xF4, 0xD8, 0x4A),
              QColor(0x6A, 0xB8, 0x5A), QColor(0x4A, 0x8A, 0xD0), QColor(0x8A, 0x5A, 0xB8) };
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const qreal d = 15 - i * 6;
        p.setPen(QPen(alpha(bands[i], 0.8), 6.5, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(
            QRectF(rc.x() - rx - d, rc.y() - ry - d, 2 * (rx + d), 2 * (ry + d)), 0, 180 * 16);
    }
    land(p, ridgeThrough({ { -10, 520 }, { 150, 500 }, { 330, 530 }, { 510, 500 } }, 740),
        kGrass.lighter(112), kGrass);
    house(p, { 400, 514 }, 64, 42, kStoneWarm.lighter(108), QColor(0xB0, 0x4A, 0x3A));
    tree(p, { 340, 520 }, 80, kGrassDeep, false);
    tree(p, { 460, 510 }, 90, kGrassDeep, true);
    stream(p, { 300, 540 }, { 110, 720 }, 150, kSea);
    for (int i = 0; i < 10; ++i) {
        const qreal a = (168 - i * 156 / 9.0) * kPi / 180;
        emblem(p, kCups,
            EmblemAt::standing(rc + QPointF(rx * std::cos(a), -ry * std::sin(a) + 4), 60));
    }

    // The couple from behind, greeting it, his arm about her.
    Figure man;
    man.head = { 178, 470 };
    man.r = 24;
    man.robe = QColor(0xC8, 0x4A, 0x3A);
    man.legs = QColor(0x3A, 0x5A, 0x90);
    man.under = QColor();
    Figure woman;
    woman.head = { 238, 478 };
    woman.r = 22;
    woman.robe = QColor(0x4A, 0x80, 0xC8);
    woman.hair = kHairGold;
    woman.hairLength = 2.4;
    figureFromBehind(p, man, 700);
    figureFromBehind(p, woman, 704);
    arm(p, man, -1, man.head + QPointF(-48, 8), man.head + QPointF(-40, -44));
    arm(p, woman, 1, woman.head + QPointF(46, 8), woman.head + QPointF(40, -40));
    arm(p, man, 1, man.head + QPointF(34, 84), woman.head + QPointF(-8, 84));

    // Their two children dancing hand in hand.
    Figure boy;
    boy.head = { 356, 560 };
    boy.r = 15;
    boy.robe = QColor(0xE8, 0xA0, 0x3A);
    boy.legs = QColor(0x6A, 0x4A, 0x2A);
    boy.under = QColor();
    boy.face = { 0.6, false, true, 10 };
    Figure girl;
    girl.head = { 430, 566 };
    girl.r = 14;
    girl.robe = kRose;
    girl.under = QColor();
    girl.hair = kHairGold;
    girl.hairLength = 1.6;
    girl.face = { -0.6, false, true, -10 };
    childFigure(p, boy, 714);
    childFigure(p, girl, 714);
    arm(p, boy, 1, boy.head + QPointF(30, 34), { 394, 574 });
    arm(p, girl, -1, girl.head + QPointF(-28, 30), { 396, 576 });
    arm(p, boy, -1, boy.head + QPointF(-28, 20), boy.head + QPointF(-40, -6));
    arm(p, girl, 1, girl.head + QPointF(28, 20), girl.head + QPointF(40, -4));
}

} // namespace scenes
