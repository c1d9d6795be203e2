/*
 * Paints five card scenes straight onto the painter it is given, each scene built back to front,
 * so the order of calls decides what hides what. Positions are fixed scene coordinates with y
 * growing downwards, which is why "up" is a subtraction throughout. A person is described in a
 * Figure first, then passed to a body call and to arm calls whose targets are mostly offsets from
 * the head, so moving the head carries most of the pose along. Two local helpers pair a cup with
 * what it holds, flowers or a vision, by working out the rim from the cup's base and height. The
 * scenes share no data of their own beyond the painter.
 */
#include "cups.h"
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// The cups from the Six to the Ten.

namespace scenes {

using namespace toolkit;
using namespace scenes::cups;

namespace {

// A cup holding a bunch of white flowers and leaves.
void flowerCup(QPainter &p, QPointF base, qreal h)
{
    // The rim is taken as 0.91 of the height above the base: a cup of height 70 has its rim 63.7
    // above its foot. Leaves and flowers are all placed from this point.
    const QPointF rim = base - QPointF(0, h * 0.91);
    // Five leaves fan out at -158, -124, -90, -56 and -22 degrees, the middle one upright. They
    // are drawn before the cup, so the cup covers whatever reaches below its lip.
    for (int i = -2; i <= 2; ++i)
        leaf(p, rim + QPointF(i * h * 0.09, h * 0.03), h * 0.26, -90 + i * 34);
    emblem(p, kCups, EmblemAt::standing(base, h));
    // Offsets from the rim as fractions of the cup's height, so the bunch scales with the cup. The
    // two nearest the rim come last and therefore lie in front of the higher ones.
    const QPointF heads[]
        = { { -0.2, -0.08 }, { 0.2, -0.1 }, { 0, -0.2 }, { -0.08, 0.01 }, { 0.1, -0.01 } };
    for (const QPointF &d : heads)
        blossom(p, rim + d * h, h * 0.1);
}

} // namespace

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
    // Set once for all the joints: the loop below only draws lines and leaves the pen alone.
    p.setPen(QPen(QColor(0x8A, 0x74, 0x56), 1.5));
    qreal prev = 380;
    // Squaring i gives the perspective: the lines fall at 388, 412, 452, 508, 580 and 668, so the
    // rows grow from 8 to 88 deep while the stones widen from 54 to 124.
    for (int i = 1; i < 7; ++i) {
        const qreal y = 380 + i * i * 8.0, step = 40 + i * 14;
        p.drawLine(QPointF(0, y), QPointF(500, y));
        // Odd rows start half a stone in, so the upright joints are staggered: row 1 starts at 27,
        // row 2 at 0. Each joint runs from the previous row's line to this one.
        for (qreal x = (i % 2) * step * 0.5; x < 500; x += step)
            p.drawLine(QPointF(x, prev), QPointF(x, y));
        // Must come after the joints are drawn, which still need the upper edge of the current
        // row.
        prev = y;
    }
    // A stone plinth at the back holding three cups.
    const QRectF plinth(18, 420, 236, 60);
    outlined(p,
        poly({ plinth.topLeft(), plinth.topRight(), plinth.bottomRight(), plinth.bottomLeft() }),
        sideLit(plinth, QColor(0xB8, 0xA6, 0x86), 1.2));
    // The bases sit at 420, the plinth's top edge, and the middle cup at its centre, 18 + 236 / 2
    // = 136.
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
    // Drawn before his body, so the robe covers the shoulder end of this arm; his other arm is
    // drawn after the body and lies in front.
    arm(p, boy, -1, boy.head + QPointF(-36, 90), boy.head + QPointF(-30, 136));
    childFigure(p, boy, 672);
    childFigure(p, girl, 672);
    arm(p, girl, 1, girl.head + QPointF(32, 72), girl.head + QPointF(28, 108));
    // He bends to give her the cup of flowers; she reaches for it.
    const QPointF give(366, 552);
    // Both inner arms aim at points beside the same spot, his 12 to the left, hers 13 to the right
    // and 4 lower, so the two children stay joined if that spot is moved.
    arm(p, boy, 1, boy.head + QPointF(52, 92), give + QPointF(-12, 0));
    arm(p, girl, -1, girl.head + QPointF(-36, 70), give + QPointF(13, 4));
    // The base goes 0.36 of the height below the hands, 25.2 for a cup of 70, which brings the
    // stem level with them. The 70 appears twice and both must change together.
    flowerCup(p, give + QPointF(0, 70 * 0.36), 70);
    // The hands are painted again over the cup so that they close round it. Their offsets must
    // match the ends of the two arms above.
    hand(p, give + QPointF(-12, 0), 8);
    hand(p, give + QPointF(13, 4), 7);

    // The last two of the six cups stand nearest to us, so they are painted over everything else.
    for (qreal x : { 60.0, 180.0 })
        flowerCup(p, { x, 694 }, 72);
}

// ----------------------------------------------------------------- Seven

namespace {

// What rises out of each of the seven cups; i picks it, the rim's centre is at rim.
void dream(QPainter &p, int i, QPointF rim)
{
    // The glow goes down first so that it lies behind the vision.
    glow(p, rim - QPointF(0, 30), 46, QColor(0xFF, 0xF0, 0xC0, 80));
    switch (i) {
    case 0: { // a head with curling hair
        const QPointF c = rim - QPointF(0, 34);
        // Back hair, face and cap must keep this order: the face covers the hair behind it, and
        // the cap then covers the top of the face.
        hairBack(p, c, 21, kHairGold, 1.3);
        face(p, c, 21, { 0, false, true, 0 });
        hairCap(p, c, 21, kHairGold);
        break;
    }
    case 1: // a veiled, glowing shape
        glow(p, rim - QPointF(0, 40), 40, QColor(0xFF, 0xFF, 0xE0, 170));
        // The outline mirrors itself about the rim's centre. It narrows to 13 on each side at 46
        // above the rim, then widens slightly, which sets a head apart from the shoulders.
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
        // The low middle tower comes last so that it stands in front of the two taller ones.
        tower(p, rim.x() - 12, 24, rim.y() - 38, rim.y() - 2, light.lighter(104), shade);
        break;
    }
    case 4: { // a heap of jewels
        const QColor gems[] = { kRed, QColor(0x3A, 0x9A, 0xD8), QColor(0x4A, 0xB0, 0x5A),
            kGoldLight, QColor(0xB0, 0x5A, 0xD0), kRed };
        const QPointF at[]
            = { { -18, -8 }, { 0, -10 }, { 18, -8 }, { -9, -26 }, { 10, -26 }, { 0, -42 } };
        // Colours and positions are parallel lists of six, and the limit is written out by hand,
        // so a new jewel needs all three changed. The rows of three, two and one are painted
        // bottom up, each overlapping the one below.
        for (int k = 0; k < 6; ++k)
            outlined(p, star(rim + at[k], 11, 7.5, 6), ball(rim + at[k], 12, gems[k]), 1.4);
        break;
    }
    case 5: { // a laurel wreath with a red ribbon
        const QPointF c = rim - QPointF(0, 38);
        const QColor laurel(0x8C, 0xCC, 0x5E);
        tube(p, ellipse(c, 22, 22), 6, laurel.darker(130));
        // Twelve leaves 30 degrees apart on a circle of radius 20. Adding 60 to each leaf's own
        // angle turns it with the ring, so they all lean the same way round: at k = 3 the leaf
        // sits directly below the centre, turned to 150.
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
    // Takes index 6, the seventh cup, and also any other number, so an eighth cup would show a
    // second dragon. The wing is drawn first to lie behind the body, and the head after the neck
    // to cover its end.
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
        // The eye is drawn directly with the painter, so the outline has to be switched off here.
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
    // The upper bank is painted before the lower one, and both before the cups, so the cups stand
    // in front of the clouds.
    for (const QPointF &c : { QPointF(80, 290), QPointF(250, 300), QPointF(420, 290) })
        cloud(p, c, 230, cl, sh);
    for (const QPointF &c : { QPointF(150, 480), QPointF(360, 480), QPointF(250, 500) })
        cloud(p, c, 250, cl, sh);
    // Four cups above and three below, the lower ones under the gaps: 128 is about midway between
    // 66 and 188. The order matters, as the index also chooses the vision.
    const QPointF bases[] = { { 66, 272 }, { 188, 272 }, { 312, 272 }, { 434, 272 }, { 128, 468 },
        { 250, 468 }, { 372, 468 } };
    for (int i = 0; i < 7; ++i) {
        emblem(p, kCups, EmblemAt::standing(bases[i], 74));
        // The rim lies 0.92 of the height above the base, so the first cup's is at 272 - 68.08 =
        // 203.92. The 74 must match the height used to draw the cup.
        dream(p, i, bases[i] - QPointF(0, 74 * 0.92));
    }
    // The dreamer, dark against the clouds, reaching up.
    Figure f;
    f.head = { 240, 620 };
    f.r = 36;
    f.robe = QColor(0x22, 0x20, 0x30);
    f.hair = QColor(0x18, 0x14, 0x1C);
    // The ground level of 1000 is far below the scene, so the body runs off the bottom and only
    // the dreamer's upper part shows.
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
    // An opaque disc of radius 40, shifted 22 right and 10 up from the moon's centre, covers the
    // upper right and leaves a crescent at the lower left. It must follow the moon.
    outlined(p, ellipse({ 392, 100 }, 40, 40), QColor(0x26, 0x30, 0x5A), 2.0);
    mountains(p, { { 120, 300 }, { 240, 250 }, { 360, 300 }, { 470, 270 } }, 460,
        QColor(0x4E, 0x50, 0x6E), QColor(0x32, 0x34, 0x50));
    // The crest runs between 420 and 450, above the mountains' foot at 460, so the land hides
    // where they end.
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
    // The staff is drawn before the walker, and the arm last, so the hand closes over it. At
    // height 378 the staff is at about x = 341.8, which is where the arm's end at 341 meets it.
    tube(p, seg({ 340, 340 }, { 346, 466 }), 4.5, kWood);
    figureFromBehind(p, walker, 464, BackStyle::Hood);
    arm(p, walker, 1, walker.head + QPointF(19, 24), { 341, 378 });

    // The eight cups left behind: three on a ledge with a gap among them, five on the ground.
    const QRectF ledge(60, 614, 380, 90);
    outlined(p, smooth({ { 50, 706 }, { 60, 616 }, { 250, 610 }, { 440, 616 }, { 450, 706 } }),
        sideLit(ledge, QColor(0x6E, 0x6A, 0x74), 1.6));
    // The spacing is 88 with one place left out: 118, 206, then 382 where 294 would have come
    // next.
    for (qreal x : { 118.0, 206.0, 382.0 })
        emblem(p, kCups, EmblemAt::standing({ x, 616 }, 70));
    // This strip hides the foot of the ledge from 690 down. The five front cups must follow it,
    // since they stand at 704, inside the strip.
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
        // The shelf is the upper half of an ellipse centred at x = 250, 235 wide to each side and
        // 170 high: y is 234 in the middle and about 369 at x = 20.
        const qreal u = (x - 250) / 235;
        // Beyond 235 from the centre the term under the root would turn negative, so it is held at
        // 0 and the result stays at 404.
        return 404 - 170 * std::sqrt(std::max(0.0, 1 - u * u));
    };
    QVector<QPointF> top, under;
    for (int i = 0; i <= 10; ++i) {
        const qreal x = 20 + i * 46;
        top.append({ x, arcY(x) });
        // Prepending stores the lower edge from right to left, so it can carry on from the right
        // end of the upper edge and close the shelf as one band 22 deep.
        under.prepend({ x, arcY(x) + 22 });
    }
    // The upper edge ends on the right at 480, so the sides go down there, back along the floor
    // and up on the left. Turning the point order round would cross the outline.
    QPainterPath drape = curve(top);
    drape.lineTo(480, 640);
    drape.lineTo(20, 640);
    drape.closeSubpath();
    outlined(p, drape, vgrad(240, 640, QColor(0x3A, 0x6A, 0xB8), QColor(0x22, 0x42, 0x80)));
    folds(p, drape, { { 60, 380 }, { 130, 300 }, { 370, 300 }, { 440, 380 } },
        { { 50, 640 }, { 120, 640 }, { 380, 640 }, { 450, 640 } }, QColor(0x1A, 0x32, 0x66), 2.5);
    QPainterPath shelf = curve(top);
    // connectPath joins the two edges with a line and keeps them in one subpath; adding the second
    // edge separately would leave two shapes to fill.
    shelf.connectPath(curve(under));
    shelf.closeSubpath();
    outlined(p, shelf, vgrad(230, 420, QColor(0xC4, 0x8A, 0x4E), QColor(0x8A, 0x5A, 0x2E)));
    // Nine cups an even step apart along the shelf.
    for (int i = 0; i < 9; ++i) {
        // The step is even across, not along the curve: x runs from 42 to 458 with the fifth cup
        // at 250. The height comes from the same arc as the shelf, and the extra 4 sets the foot
        // just inside its upper edge.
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
    // Each arm ends on the opposite side of the chest, which folds them; the second one painted
    // lies on top.
    arm(p, man, 1, man.head + QPointF(54, 108), man.head + QPointF(-28, 96));
    arm(p, man, -1, man.head + QPointF(-54, 112), man.head + QPointF(30, 104));
}

// ----------------------------------------------------------------- Ten

void cupsTen(QPainter &p)
{
    sky(p, QColor(0x3C, 0xB0, 0xCC), QColor(0xDA, 0xF4, 0xF0), 520);
    // The rainbow, and the ten cups riding on it, an even angle apart.
    const QPointF rc(250, 540);
    // These half-axes serve both the coloured bands and the cups, so the cups stay on the rainbow
    // if its size changes.
    const qreal rx = 222, ry = 350;
    const QColor bands[]
        = { QColor(0xE0, 0x4A, 0x3A), QColor(0xF0, 0x98, 0x3A), QColor(0xF4, 0xD8, 0x4A),
              QColor(0x6A, 0xB8, 0x5A), QColor(0x4A, 0x8A, 0xD0), QColor(0x8A, 0x5A, 0xB8) };
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // The offset runs from 15 for the outermost band to -15 for the innermost, centring the
        // rainbow on the cups' curve. Bands 6 apart with a pen 6.5 wide overlap slightly and leave
        // no gaps.
        const qreal d = 15 - i * 6;
        p.setPen(QPen(alpha(bands[i], 0.8), 6.5, Qt::SolidLine, Qt::FlatCap));
        // Qt measures arc angles in sixteenths of a degree, so 180 * 16 is the upper half. Its
        // ends at y = 540 are hidden by the land painted next.
        p.drawArc(
            QRectF(rc.x() - rx - d, rc.y() - ry - d, 2 * (rx + d), 2 * (ry + d)), 0, 180 * 16);
    }
    land(p, ridgeThrough({ { -10, 520 }, { 150, 500 }, { 330, 530 }, { 510, 500 } }, 740),
        kGrass.lighter(112), kGrass);
    house(p, { 400, 514 }, 64, 42, kStoneWarm.lighter(108), QColor(0xB0, 0x4A, 0x3A));
    tree(p, { 340, 520 }, 80, kGrassDeep, TreeShape::Round);
    tree(p, { 460, 510 }, 90, kGrassDeep, TreeShape::Pointed);
    stream(p, { 300, 540 }, { 110, 720 }, 150, kSea);
    for (int i = 0; i < 10; ++i) {
        // Ten cups make nine steps, from 168 degrees on the left down to 12 on the right, about
        // 17.3 apart. The first lands near (32.9, 471.2). Dividing by 9.0 rather than 9 keeps the
        // fraction of each step.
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
    // Must follow the woman's figure, as this arm lies across her back.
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
    // The inner hands end 2 apart in each direction, at (394, 574) and (396, 576), so they read as
    // joined. These are fixed points, so moving either child means adjusting them.
    arm(p, boy, 1, boy.head + QPointF(30, 34), { 394, 574 });
    arm(p, girl, -1, girl.head + QPointF(-28, 30), { 396, 576 });
    arm(p, boy, -1, boy.head + QPointF(-28, 20), boy.head + QPointF(-40, -6));
    arm(p, girl, 1, girl.head + QPointF(28, 20), girl.head + QPointF(40, -4));
}

} // namespace scenes
