#include "cups.h"
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// The cups from the Ace to the Five: a land of water and feeling under cool skies, the cups
// gold. The Six to the Ten are in cups_06_10.cpp, the courts in cups_court.cpp.

namespace scenes {

using namespace toolkit;
using namespace scenes::cups;

namespace {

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

void cupsTwo(QPainter &p)
{
    sky(p, kTurquoise, kPaleSky, 520);
    land(p,
        ridgeThrough({ { -10, 520 }, { 130, 500 }, { 250, 486 }, { 380, 506 }, { 510, 490 } }, 740),
        kGrass.lighter(110), kGrass);
    house(p, { 250, 494 }, 50, 32, kStoneWarm.lighter(110), QColor(0xB0, 0x4A, 0x3A));
    tree(p, { 292, 496 }, 60, kGrassDeep, TreeShape::Pointed);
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
    tree(p, { 50, 520 }, 330, kGrassDeep, TreeShape::Round);
    tree(p, { 455, 520 }, 350, kGrassDeep, TreeShape::Round);
    tree(p, { 170, 500 }, 230, kGrassDeep.lighter(112), TreeShape::Pointed);
    tree(p, { 330, 500 }, 250, kGrassDeep.lighter(112), TreeShape::Pointed);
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

} // namespace scenes
