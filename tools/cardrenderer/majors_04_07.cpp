/*
 * Paints four more tarot pictures, again one function per card, each layering its scene from
 * background to foreground on the painter it is given. Two local helpers draw figures of their
 * own: flameTree serves theLovers and sphinx is called twice by theChariot. Heads are built from a
 * shared centre and size passed to neck, face and hair, with hair behind the head painted before
 * the clothes. Sleeves, held objects and hands depend on their order, since that decides whether
 * something is gripped or lies on top. Paired parts are often one set of points mirrored by a
 * factor of -1 or 1.
 */
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

// Major arcana 4 to 7: The Emperor, The Hierophant, The Lovers, The Chariot.

using namespace toolkit;

namespace {

// ---------------------------------------- 4 The Emperor

// ---------------------------------------- 6 The Lovers

void flameTree(QPainter &p, QPointF base, qreal h)
{
    // Sizes derive from h, and up is negative y. With base (70, 560) and h = 330, as theLovers
    // calls it, the trunk forks at (70, 378.5).
    const QPointF fork = base + QPointF(0, -h * 0.55);
    tube(p, bend(base, base + QPointF(-6, -h * 0.3), fork), 16, kWood.darker(110));
    // Branches ending in tongues of fire, arranged as a rounded crown.
    const qreal spread[] = { -62, -40, -18, 0, 18, 40, 62 };
    // The bound 7 is the length of spread, here and in the flame loop; adding an angle means
    // changing both.
    for (int i = 0; i < 7; ++i) {
        // Subtracting 90 makes an angle of 0 point straight up, because 0 degrees otherwise points
        // right.
        const qreal a = (spread[i] - 90) * kPi / 180;
        // The branch ends lie on an ellipse that is wider than it is high, for a flattened crown.
        // With h = 330 the middle branch rises 72.6 units, while the outer ones reach about 82
        // sideways and 34 up.
        const QPointF tipBase = fork + QPointF(std::cos(a) * h * 0.28, std::sin(a) * h * 0.22);
        tube(p, bend(fork, (fork + tipBase) / 2 + QPointF(0, -8), tipBase), 6, kWood.darker(110));
    }
    // Flames get a loop of their own so that every flame covers every branch; in a single loop,
    // later branches would cross earlier flames.
    for (int i = 0; i < 7; ++i) {
        const qreal a = (spread[i] - 90) * kPi / 180;
        // This has to stay the same formula as tipBase above, or the flames come off their
        // branches.
        const QPointF at = fork + QPointF(std::cos(a) * h * 0.28, std::sin(a) * h * 0.22);
        // Flames alternate between 0.2 and 0.24 of the tree's height, 66 and 79.2 units for h =
        // 330.
        const qreal fh = h * (0.2 + 0.04 * (i % 2));
        // The tip leans outwards with the branch: the cosine is negative on the left, zero in the
        // middle and positive on the right.
        const QPointF tip = at + QPointF(std::cos(a) * fh * 0.35, -fh);
        QPainterPath fl(at + QPointF(-fh * 0.2, 0));
        fl.cubicTo(at + QPointF(-fh * 0.36, -fh * 0.45), tip + QPointF(-fh * 0.12, fh * 0.35), tip);
        fl.cubicTo(tip + QPointF(fh * 0.02, fh * 0.3), at + QPointF(fh * 0.4, -fh * 0.4),
            at + QPointF(fh * 0.2, 0));
        // The last curve dips below the base and returns to the starting point, which closes the
        // flame with a rounded foot.
        fl.quadTo(at + QPointF(0, fh * 0.16), at + QPointF(-fh * 0.2, 0));
        // The gradient follows the flame's own axis, red at the foot and yellow at the tip, so it
        // leans along with the shape.
        QLinearGradient g(at + QPointF(0, fh * 0.1), tip);
        g.setColorAt(0, QColor(0xC8, 0x2A, 0x1A));
        g.setColorAt(0.55, QColor(0xF0, 0x6A, 0x22));
        g.setColorAt(1, QColor(0xFF, 0xD0, 0x48));
        outlined(p, fl, g);
        // The inner glow is left open at the bottom; filling joins the two ends by a straight
        // line. It reaches only 0.55 of the flame's height, so the red and orange stay visible
        // around it.
        QPainterPath core(at + QPointF(-fh * 0.08, -fh * 0.05));
        core.quadTo(
            at + QPointF(-fh * 0.1, -fh * 0.4), at + QPointF(std::cos(a) * fh * 0.1, -fh * 0.55));
        core.quadTo(at + QPointF(fh * 0.12, -fh * 0.3), at + QPointF(fh * 0.08, -fh * 0.05));
        filled(p, core, alpha(QColor(0xFF, 0xE8, 0x90), 0.85));
    }
}

// ---------------------------------------- 7 The Chariot

void sphinx(QPainter &p, QPointF c, const QColor &col, const QColor &faceCol)
{
    // Every point is an offset from c, so one set of numbers serves both sphinxes. The body
    // reaches 78 units to either side and from 12 above c to 60 below.
    QPainterPath body = smooth({ c + QPointF(-78, 60), c + QPointF(-70, 10), c + QPointF(-30, -12),
        c + QPointF(30, -12), c + QPointF(70, 10), c + QPointF(78, 60) });
    outlined(p, body, sideLit(body.boundingRect(), col, 1.8));
    // d mirrors the paw about the middle. Both paws get the same light rectangle, which spans the
    // pair rather than a single paw.
    for (int d : { -1, 1 })
        outlined(p,
            smooth({ c + QPointF(d * 14, 40), c + QPointF(d * 40, 40), c + QPointF(d * 44, 62),
                c + QPointF(d * 10, 62) }),
            sideLit(QRectF(c.x() - 45, c.y() + 38, 90, 26), col.lighter(110), 1.5));
    // Striped headdress and face.
    const QPointF hc = c + QPointF(0, -44);
    p.save();
    // Moving to hc, scaling and moving back enlarges the head by 1.3 around hc, which itself stays
    // put: a point 10 units to its right ends up 13 away. Pen widths grow too, so the stripes come
    // out 3.9 wide.
    p.translate(hc);
    p.scale(1.3, 1.3);
    p.translate(-hc);
    QPainterPath cloth = smooth({ hc + QPointF(-24, -24), hc + QPointF(0, -32),
        hc + QPointF(24, -24), hc + QPointF(34, 30), hc + QPointF(-34, 30) });
    outlined(p, cloth, sideLit(cloth.boundingRect(), col.lighter(125), 1.3));
    // This inner save covers the clip alone. Its restore lifts the clip but keeps the scale for
    // the face, and the outer restore at the end removes the scale.
    p.save();
    p.setClipPath(cloth);
    // The stripe colour depends on an exact match with kWhite. The white sphinx gets blue stripes,
    // and a nearly white one would get gold like the dark one.
    p.setPen(QPen(col == kWhite ? kBlue : kGold, 3));
    for (int i = 0; i < 7; ++i)
        p.drawLine(hc + QPointF(-40, -20 + i * 9), hc + QPointF(40, -20 + i * 9));
    p.restore();
    // The stripes ran over the inner half of the contour, so it is drawn again without a fill.
    outlined(p, cloth, Qt::NoBrush);
    // The third argument is the focal point. Placing it 5 left of and 6 above the centre puts the
    // highlight at the upper left.
    QRadialGradient fg(hc, 22, hc - QPointF(5, 6));
    fg.setColorAt(0, faceCol.lighter(120));
    fg.setColorAt(1, faceCol.darker(115));
    outlined(p, ellipse(hc + QPointF(0, 2), 15, 19), fg);
    p.setPen(Qt::NoPen);
    // Features contrast with the face. The dark sphinx's face colour has a lightness of 75 on a
    // scale of 0 to 255, below the limit of 100, and so gets pale eyes.
    p.setBrush(faceCol.lightness() < 100 ? QColor(0xF4, 0xEC, 0xD8) : kInk);
    p.drawEllipse(hc + QPointF(-6, 0), 2, 2.6);
    p.drawEllipse(hc + QPointF(6, 0), 2, 2.6);
    // The mouth takes its colour from the brush just used for the eyes, so no other setBrush may
    // come in between.
    p.setPen(QPen(p.brush().color(), 1.6));
    p.drawLine(hc + QPointF(-4, 11), hc + QPointF(4, 11));
    p.restore();
}

} // namespace

// The throne is finished before the figure sits on it. The robe goes on after the shins and before
// the breastplate, and the crown is painted last over the hair.
void scenes::theEmperor(QPainter &p)
{
    sky(p, QColor(0xE8, 0x9A, 0x5A), QColor(0xF6, 0xD8, 0xA8), 480);
    sunDisc(p, QPointF(420, 90), 26, QColor(0xFF, 0xF2, 0xD0), alpha(Qt::white, 0.35), 12);
    QPainterPath far = ridge(420, 140, 1.3, 2.2, 0.85);
    land(p, far, QColor(0xE0, 0x86, 0x3C), QColor(0xB8, 0x5A, 0x26));
    QPainterPath near = ridge(520, 90, 1.9, 0.4, 0.7);
    land(p, near, QColor(0xC8, 0x66, 0x2C), QColor(0x8E, 0x40, 0x1E));
    land(p, ridge(640, 12, 1, 0), QColor(0x8E, 0x6A, 0x48), QColor(0x5E, 0x44, 0x30));

    // Stone throne with ram heads at its corners and on its arms.
    const QColor stone = kStone;
    QPainterPath back
        = poly({ QPointF(110, 150), QPointF(390, 150), QPointF(390, 640), QPointF(110, 640) });
    outlined(p, back, sideLit(back.boundingRect(), stone, 1.4));
    p.setPen(QPen(stone.darker(140), 2));
    p.setBrush(Qt::NoBrush);
    // The carved frame lies 18 units inside the back. Its sides at x 128 and 372 also give the
    // positions of the two upper ram heads.
    p.drawRect(QRectF(128, 168, 244, 250));
    carvedHead(p, QPointF(128, 150), 40, kStone.lighter(118), Carving::Ram);
    carvedHead(p, QPointF(372, 150), 40, kStone.lighter(118), Carving::Ram);
    QPainterPath armL
        = poly({ QPointF(88, 430), QPointF(150, 430), QPointF(150, 690), QPointF(88, 690) });
    QPainterPath armR
        = poly({ QPointF(350, 430), QPointF(412, 430), QPointF(412, 690), QPointF(350, 690) });
    outlined(p, armL, sideLit(armL.boundingRect(), stone.lighter(108), 1.4));
    outlined(p, armR, sideLit(armR.boundingRect(), stone.lighter(108), 1.4));
    // The head is centred on its armrest: 119 is midway between 88 and 150. The right side mirrors
    // this about x 250, giving 381.
    carvedHead(p, QPointF(119, 440), 30, kStone.lighter(118), Carving::Ram);
    carvedHead(p, QPointF(381, 440), 30, kStone.lighter(118), Carving::Ram);
    QPainterPath step
        = poly({ QPointF(60, 690), QPointF(440, 690), QPointF(460, 730), QPointF(40, 730) });
    outlined(p, step, sideLit(step.boundingRect(), stone.darker(110)));

    const QPointF hc(250, 222);
    const qreal r = 29;
    hairBack(p, hc, r, kHairGrey, 1.6);
    // Armoured shins below the robe.
    for (int d : { -1, 1 }) {
        // The shins start at y 520, above the robe's hem at 560 to 570, so the robe painted next
        // hides their upper ends. They spread slightly, from 38 to 44 units off the middle.
        tube(p, seg(QPointF(250 + d * 38, 520), QPointF(250 + d * 44, 660)), 30, kSteel);
        outlined(p,
            smooth({ QPointF(250 + d * 24, 652), QPointF(250 + d * 64, 652),
                QPointF(250 + d * 72, 686), QPointF(250 + d * 20, 688) }),
            sideLit(QRectF(200, 650, 100, 40), kSteel.darker(110)));
    }
    // Red robe over armour: breastplate between the mantle's edges.
    QPainterPath robe;
    // The robe mirrors about x 250: matching x values, such as 348 and 152, add up to 500.
    robe.moveTo(202, 268);
    robe.cubicTo(230, 254, 270, 254, 298, 268);
    robe.cubicTo(330, 330, 340, 420, 348, 460);
    robe.cubicTo(352, 500, 340, 540, 330, 560);
    robe.quadTo(250, 580, 170, 560);
    robe.cubicTo(160, 540, 148, 500, 152, 460);
    robe.cubicTo(160, 420, 170, 330, 202, 268);
    robe.closeSubpath();
    outlined(p, robe, sideLit(robe.boundingRect(), kRed, 1.5));
    QPainterPath plate = smooth({ QPointF(226, 268), QPointF(274, 268), QPointF(282, 340),
        QPointF(270, 420), QPointF(230, 420), QPointF(218, 340) });
    outlined(p, plate, sideLit(plate.boundingRect(), kSteel, 2));
    p.setPen(QPen(kSteel.darker(140), 1.6));
    p.drawLine(QPointF(250, 275), QPointF(250, 415));
    QPainterPath lap = smooth({ QPointF(180, 430), QPointF(320, 430), QPointF(338, 500),
        QPointF(250, 520), QPointF(162, 500) });
    outlined(p, lap, sideLit(lap.boundingRect(), kRed.lighter(108), 1.5));
    // Upper and lower points are listed in the same order: first the two on the chest, then the
    // two below the knees' edge, with four in each list.
    folds(p, robe, { QPointF(200, 330), QPointF(300, 330), QPointF(210, 500), QPointF(290, 500) },
        { QPointF(180, 450), QPointF(322, 450), QPointF(190, 560), QPointF(310, 560) },
        kRed.darker(145));

    // Ankh sceptre in one hand, orb in the other; steel sleeves.
    tube(p, bend(QPointF(208, 282), QPointF(170, 340), QPointF(160, 320)), 22, kSteel);
    // The sceptre goes between sleeve and hand, so the hand closes over it.
    ankh(p, QPointF(158, 226), 200);
    hand(p, QPointF(160, 318), 11);
    tube(p, bend(QPointF(292, 282), QPointF(334, 350), QPointF(346, 420)), 22, kSteel);
    hand(p, QPointF(346, 424), 11);
    // Here the order is the reverse of the sceptre's: the orb follows the hand and its lower edge
    // at y 417 lies over the fingers, so it looks carried rather than gripped.
    outlined(p, ellipse(QPointF(348, 398), 19, 19), ball(QPointF(348, 398), 22, kGold));
    // The small cross stands on the orb's top, y 398 - 19 = 379. Moving the orb means moving these
    // tubes and the band below, which ends 1 unit short of its rim on either side.
    tube(p, seg(QPointF(348, 379), QPointF(348, 362)), 3, kGold);
    tube(p, seg(QPointF(341, 369), QPointF(355, 369)), 3, kGold);
    p.setPen(QPen(kGold.darker(150), 1.5));
    p.drawLine(QPointF(330, 398), QPointF(366, 398));

    neck(p, hc, r);
    face(p, hc, r, { 0, false, false, 0 });
    // The beard follows the neck and face, which it partly covers, and the hair and crown come on
    // top.
    beard(p, hc, r, QColor(0xD8, 0xD8, 0xDE), 2.4);
    hairCap(p, hc, r, kHairGrey);
    crown(p, QPointF(250, 196), 62, 34, 4);
}

// The staff is drawn before the robe, which hides its lower part, and the hand is added later on
// top. The kneeling pair come last because they are nearest to the viewer.
void scenes::theHierophant(QPainter &p)
{
    // Grey temple hall.
    p.setPen(Qt::NoPen);
    p.setBrush(
        lin(QPointF(0, 0), QPointF(0, 600), QColor(0x6E, 0x6C, 0x78), QColor(0xA6, 0xA2, 0xA6)));
    // The pen was switched off above, so the backdrop gets no border line.
    p.drawRect(QRectF(0, 0, kW, kH));
    QPainterPath arch;
    arch.moveTo(120, 620);
    arch.lineTo(120, 200);
    // The vault peaks at y 95, not at 60: a cubic curve rises only three quarters of the way to
    // control points at equal height, here 105 of 140 units.
    arch.cubicTo(120, 60, 380, 60, 380, 200);
    arch.lineTo(380, 620);
    arch.closeSubpath();
    // The arch goes down to y 620 while the floor starts at 600, so the floor hides its lower
    // edge.
    filled(p, arch,
        lin(QPointF(0, 80), QPointF(0, 620), QColor(0x4E, 0x3A, 0x58), QColor(0x7A, 0x5C, 0x6E)));
    QPainterPath floor;
    floor.addRect(QRectF(0, 600, kW, 130));
    filled(p, floor,
        lin(QPointF(0, 600), QPointF(0, 720), QColor(0xB8, 0xB2, 0xAC), QColor(0x7E, 0x78, 0x74)));
    p.setPen(QPen(QColor(0x6E, 0x68, 0x66), 1.5));
    // The joints widen from 50 to 110 units between y 600 and 720 and would all meet at (250, 500)
    // if extended upwards.
    for (int i = -5; i <= 5; ++i)
        p.drawLine(QPointF(250 + i * 50, 600), QPointF(250 + i * 110, 720));
    templePillar(p, 28, 98, QColor(0x8C, 0x8A, 0x90));
    templePillar(p, 402, 472, QColor(0x8C, 0x8A, 0x90));

    const QPointF hc(250, 214);
    const qreal r = 27;
    // Triple cross in the left hand.
    tube(p, seg(QPointF(350, 600), QPointF(350, 112)), 7, kGold);
    for (int i = 0; i < 3; ++i) {
        // Each bar is 24 units lower than the one before and 8 longer on either side. The top one,
        // i = 0, runs from x 336 to 364 at y 128.
        const qreal y = 128 + i * 24, w = 14 + i * 8;
        tube(p, seg(QPointF(350 - w, y), QPointF(350 + w, y)), 6, kGold);
    }
    // Red robes over white, a white pallium with crosses.
    QPainterPath robe;
    robe.moveTo(204, 260);
    robe.cubicTo(230, 246, 270, 246, 296, 260);
    robe.cubicTo(330, 340, 356, 470, 372, 610);
    robe.quadTo(250, 630, 128, 610);
    robe.cubicTo(144, 470, 170, 340, 204, 260);
    robe.closeSubpath();
    outlined(p, robe, sideLit(robe.boundingRect(), kRed, 1.5));
    // Three nested layers, robe, white strip and narrower stole, are painted from the widest to
    // the narrowest, leaving an edge of each in view.
    QPainterPath under
        = poly({ QPointF(230, 256), QPointF(270, 256), QPointF(296, 614), QPointF(204, 614) });
    outlined(p, under, sideLit(under.boundingRect(), kWhite, 1.2));
    QPainterPath stole
        = poly({ QPointF(238, 262), QPointF(262, 262), QPointF(266, 612), QPointF(234, 612) });
    outlined(p, stole, sideLit(stole.boundingRect(), kBlue.lighter(150)));
    for (int i = 0; i < 3; ++i) {
        const QPointF c(250, 380 + i * 70);
        outlined(p, star(c, 11, 4, 4, 90), kGold);
    }
    folds(p, robe, { QPointF(190, 360), QPointF(310, 360) },
        { QPointF(160, 610), QPointF(340, 610) }, kRed.darker(145));
    // Hand on the cross staff.
    tube(p, bend(QPointF(292, 276), QPointF(330, 350), QPointF(346, 380)), 24, kRed);
    // The hand is centred at x 350, the axis of the staff, and has to come after both staff and
    // sleeve to grip it.
    hand(p, QPointF(350, 384), 11);
    // Hand raised in blessing, two fingers up.
    tube(p, bend(QPointF(208, 276), QPointF(166, 320), QPointF(164, 262)), 24, kRed);
    // The fingers go in before the hand, which covers their lower ends at y 248.
    tube(p, seg(QPointF(160, 248), QPointF(158, 224)), 5, kSkin);
    tube(p, seg(QPointF(168, 248), QPointF(168, 222)), 5, kSkin);
    hand(p, QPointF(164, 256), 11);
    // Adds a contour to the palm without filling it, so the hand and the finger roots beneath keep
    // their look.
    outlined(p, ellipse(QPointF(164, 256), 11, 12), Qt::NoBrush);

    neck(p, hc, r);
    face(p, hc, r, { 0, false, false, 0 });
    hairCap(p, hc, r, kHairGrey);
    // Triple crown: three gold tiers rising to a small cross.
    for (int i = 0; i < 3; ++i) {
        // The tiers start at y 196, 166 and 136 with half widths of 34, 29 and 24. Each is 34 high
        // but only 30 above the last, so they overlap by 4 and leave no gap.
        const qreal y = 196 - i * 30, w = 34 - i * 5;
        QPainterPath tier = smooth({ QPointF(250 - w, y), QPointF(250 - w * 0.9, y - 28),
            QPointF(250, y - 34), QPointF(250 + w * 0.9, y - 28), QPointF(250 + w, y) });
        outlined(p, tier, sideLit(tier.boundingRect(), kGold, 2));
        // The band stands out 2 units beyond the tier on either side and, being drawn after it,
        // hides its lower edge.
        outlined(p,
            poly({ QPointF(250 - w - 2, y - 5), QPointF(250 + w + 2, y - 5),
                QPointF(250 + w + 2, y + 3), QPointF(250 - w - 2, y + 3) }),
            lin(QPointF(0, y - 5), QPointF(0, y + 3), kGoldLight, kGold.darker(120)));
        // Studs sit at 0.55 of the half width and on the band's middle line, y - 1. On the lowest
        // tier they land at x 231.3, 250 and 268.7.
        for (int k = -1; k <= 1; ++k)
            outlined(p, ellipse(QPointF(250 + k * w * 0.55, y - 1), 2.6, 2.6), kRed);
    }
    // The cross starts at y 102, the top of the third tier: 136 - 34. Changing the tier count or
    // step means changing this as well.
    tube(p, seg(QPointF(250, 102), QPointF(250, 80)), 4, kGold);
    tube(p, seg(QPointF(242, 89), QPointF(258, 89)), 4, kGold);

    // Crossed keys at his feet.
    key(p, QPointF(198, 640), QPointF(300, 600), kGold);
    // The second key mirrors the first about x 250, so they cross there, with the steel one on
    // top.
    key(p, QPointF(302, 640), QPointF(200, 600), kSteel.lighter(115));
    // Two acolytes kneeling before him, seen from behind.
    kneelingFromBehind(p, QPointF(110, 590), 26, QColor(0xE4, 0xD8, 0xBE), true);
    kneelingFromBehind(p, QPointF(390, 590), 26, QColor(0x4E, 0x6E, 0xA8), false);
}

// The angel is completed before the trees, and the trees before the two people, who stand in front
// of them.
void scenes::theLovers(QPainter &p)
{
    sky(p, kBlueTop, kBlueLow, 520);
    sunDisc(p, QPointF(250, 150), 100, QColor(0xF6, 0xC8, 0x4A),
        alpha(QColor(0xF4, 0xB0, 0x38), 0.9), 24);
    // Mountain rising between the two.
    QPainterPath mount = poly({ QPointF(120, 540), QPointF(236, 360), QPointF(256, 350),
        QPointF(280, 372), QPointF(390, 540) });
    land(p, mount, QColor(0x7A, 0x6C, 0xA8), QColor(0x5A, 0x5A, 0x8A));
    // Takes the same path as the mountain, so the snow follows its slopes.
    snowCaps(p, mount, 410, alpha(Qt::white, 0.9));
    QPainterPath meadow = ridge(520, 14, 1.2, 0.2);
    land(p, meadow, QColor(0x8C, 0xC0, 0x6A), kGreen.darker(110));

    // Angel in the sun: wings spread, arms open, rising from a cloud.
    wing(p, QPointF(236, 150), 150, 80, -1, QColor(0xB0, 0x3C, 0x58));
    wing(p, QPointF(264, 150), 150, 80, 1, QColor(0xB0, 0x3C, 0x58));
    // The angel's hair, neck and face share this point and the size 22, while the robe, arms and
    // wings have fixed coordinates and need shifting separately.
    const QPointF ac(250, 108);
    hairBack(p, ac, 22, kHairGold, 1.4);
    QPainterPath aRobe
        = smooth({ QPointF(226, 136), QPointF(274, 136), QPointF(296, 280), QPointF(204, 280) });
    outlined(p, aRobe, sideLit(aRobe.boundingRect(), QColor(0x7A, 0x4A, 0xA0), 1.5));
    tube(p, bend(QPointF(232, 146), QPointF(200, 170), QPointF(176, 190)), 14,
        QColor(0x7A, 0x4A, 0xA0));
    tube(p, bend(QPointF(268, 146), QPointF(300, 170), QPointF(324, 190)), 14,
        QColor(0x7A, 0x4A, 0xA0));
    hand(p, QPointF(174, 192), 8);
    hand(p, QPointF(326, 192), 8);
    neck(p, ac, 22);
    face(p, ac, 22, { 0, true, true, 0 });
    hairCap(p, ac, 22, kHairGold);
    // The cloud is painted over the robe's lower edge at y 280, so the angel seems to rise out of
    // it.
    cloud(p, QPointF(250, 292), 210, kWhite, QColor(), CloudStyle::Inked);

    // Tree of flames behind the man, fruit tree with the serpent behind the woman.
    flameTree(p, QPointF(70, 560), 330);
    tube(p, bend(QPointF(430, 560), QPointF(436, 440), QPointF(424, 360)), 18, kWood);
    QPainterPath foliage = smooth({ QPointF(360, 380), QPointF(380, 300), QPointF(440, 280),
        QPointF(500, 300), QPointF(510, 380), QPointF(470, 420), QPointF(400, 420) });
    // The foliage follows the trunk and hides its top at y 360.
    outlined(p, foliage, sideLit(foliage.boundingRect(), kGreen, 1.6));
    for (QPointF c : { QPointF(390, 340), QPointF(420, 312), QPointF(462, 330), QPointF(488, 370),
             QPointF(440, 390), QPointF(404, 392) })
        outlined(p, ellipse(c, 9, 9), ball(c, 10, kRed));
    // The points climb from y 540 to 396 and swing from one side of the trunk to the other, x 452,
    // 410, 452, 414, which makes the body appear to wind. Being drawn after the foliage, the upper
    // end shows against the leaves.
    serpent(p,
        { QPointF(430, 540), QPointF(452, 510), QPointF(410, 480), QPointF(452, 450),
            QPointF(414, 420), QPointF(430, 396) },
        9, QColor(0x6E, 0xA0, 0x3A), false);

    // The man, looking to the woman; the woman looking up to the angel.
    const QPointF mc(150, 420), wc(352, 424);
    // One head size for both people; only the centres differ.
    const qreal r = 22;
    // Legs then tunic.
    tube(p, seg(QPointF(138, 560), QPointF(132, 688)), 17, kSkin);
    tube(p, seg(QPointF(162, 560), QPointF(170, 688)), 17, kSkin);
    outlined(p, ellipse(QPointF(126, 692), 14, 7), kWood);
    outlined(p, ellipse(QPointF(176, 692), 14, 7), kWood);
    QPainterPath tunic = smooth({ QPointF(124, 458), QPointF(176, 458), QPointF(190, 540),
        QPointF(196, 590), QPointF(150, 598), QPointF(104, 590), QPointF(110, 540) });
    // The tunic follows the legs and covers their tops at y 560, as its hem hangs down to about
    // 590.
    outlined(p, tunic, sideLit(tunic.boundingRect(), kBlue, 1.5));
    tube(p, bend(QPointF(124, 468), QPointF(110, 520), QPointF(118, 566)), 14, kSkin);
    tube(p, bend(QPointF(176, 468), QPointF(198, 508), QPointF(226, 520)), 14, kSkin);
    hand(p, QPointF(118, 570), 8);
    hand(p, QPointF(230, 520), 8);
    neck(p, mc, r);
    // The first value is positive for the man at x 150, who looks right towards the woman at x
    // 352, and negative for her.
    face(p, mc, r, { 0.6, false, false, 0 });
    hairCap(p, mc, r, kHairDark);

    // Her long hair goes in before the dress and face, so it falls behind them.
    hairBack(p, wc, r, kHairGold, 3.0);
    QPainterPath dress = smooth({ QPointF(328, 462), QPointF(376, 462), QPointF(386, 560),
        QPointF(404, 690), QPointF(352, 700), QPointF(300, 690), QPointF(318, 560) });
    outlined(p, dress, sideLit(dress.boundingRect(), kWhite, 1.5));
    folds(p, dress, { QPointF(340, 560), QPointF(366, 560) },
        { QPointF(326, 690), QPointF(380, 690) }, kWhiteShade.darker(115));
    tube(p, bend(QPointF(328, 472), QPointF(300, 452), QPointF(296, 404)), 13, kSkin);
    tube(p, bend(QPointF(376, 472), QPointF(392, 520), QPointF(384, 564)), 13, kSkin);
    hand(p, QPointF(296, 400), 8);
    hand(p, QPointF(384, 568), 8);
    neck(p, wc, r);
    face(p, wc, r, { -0.4, false, true, -6 });
    hairCap(p, wc, r, kHairGold);
}

// The charioteer is painted before the stone car, which cuts him off at the waist; wheels and
// sphinxes then go in front of the car.
void scenes::theChariot(QPainter &p)
{
    sky(p, kBlueTop, kBlueLow, 440);
    cloud(p, QPointF(420, 200), 120);
    // Walled city behind, a river below it.
    QPainterPath hill = ridge(360, 18, 1, 1.2);
    land(p, hill, QColor(0x9C, 0xC0, 0x84), QColor(0x7A, 0xA0, 0x68));
    const QColor wall(0xD8, 0xC8, 0xA8);
    for (int i = 0; i < 6; ++i) {
        // The remainder varies the towers without a random source: the heights are 70, 107, 94,
        // 81, 118 and 105, the same in every run.
        const qreal x = 20 + i * 86, h = 70 + (i * 37) % 50;
        QPainterPath tower;
        tower.addRect(QRectF(x, 392 - h, 38, h));
        outlined(p, tower, sideLit(tower.boundingRect(), wall.darker(105)));
        // The roof overhangs the 38-unit tower by 5 on each side and peaks over its middle at x +
        // 19.
        QPainterPath roof = poly(
            { QPointF(x - 5, 392 - h), QPointF(x + 19, 392 - h - 34), QPointF(x + 43, 392 - h) });
        outlined(
            p, roof, lin(QPointF(x, 0), QPointF(x + 40, 0), kRed.lighter(120), kRed.darker(120)));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(x + 14, 392 - h + 16, 9, 14), 4, 4);
    }
    QPainterPath wallP;
    wallP.moveTo(-10, 436);
    wallP.lineTo(-10, 380);
    // Each pass adds one merlon, 10 units wide at y 372, and one gap, 10 wide at y 380. The last
    // pass starts at x 490 and ends at 510, where the right side goes down.
    for (int x = -10; x < 510; x += 20) {
        wallP.lineTo(x, 372);
        wallP.lineTo(x + 10, 372);
        wallP.lineTo(x + 10, 380);
        wallP.lineTo(x + 20, 380);
    }
    wallP.lineTo(510, 436);
    wallP.closeSubpath();
    // The wall follows the towers and hides their feet at y 392.
    outlined(p, wallP, lin(QPointF(0, 372), QPointF(0, 436), wall, wall.darker(125)));
    p.setPen(Qt::NoPen);
    p.setBrush(
        lin(QPointF(0, 436), QPointF(0, 480), QColor(0x6C, 0x9E, 0xD4), QColor(0x3E, 0x6C, 0xB0)));
    p.drawRect(QRectF(0, 436, kW, 44));
    p.setPen(QPen(alpha(Qt::white, 0.7), 2));
    // The ripples are 30 units long and step through y 448, 457 and 466, which keeps them inside
    // the river's 436 to 480.
    for (int i = 0; i < 8; ++i)
        p.drawLine(
            QPointF(20 + i * 62, 448 + (i % 3) * 9), QPointF(50 + i * 62, 448 + (i % 3) * 9));
    land(p, ridge(480, 4, 1, 0), QColor(0x8C, 0xB8, 0x70), QColor(0x5E, 0x8A, 0x4E));

    // Canopy of stars on four posts.
    tube(p, seg(QPointF(104, 90), QPointF(104, 440)), 10, kGold);
    tube(p, seg(QPointF(396, 90), QPointF(396, 440)), 10, kGold);
    QPainterPath canopy;
    canopy.moveTo(-10, -10);
    canopy.lineTo(510, -10);
    canopy.lineTo(510, 82);
    // Ten scallops of 52 units make up exactly the 520 from x 510 to -10, so a new count needs a
    // new width. Each hangs to y 102, half of the way to its control point, and covers the post
    // tops at y 90.
    for (int i = 0; i < 10; ++i) {
        const qreal x = 510 - i * 52;
        canopy.quadTo(x - 26, 122, x - 52, 82);
    }
    canopy.closeSubpath();
    outlined(p, canopy, lin(QPointF(0, 0), QPointF(0, 110), kNightTop, kNightLow));
    for (int i = 0; i < 9; ++i) {
        const QPointF c(30 + i * 55, 28 + (i % 2) * 34);
        filled(p, star(c, 10, 4, 6), kGoldLight);
    }

    // The charioteer: armour, star crown, a wand.
    const QPointF hc(250, 218);
    const qreal r = 28;
    QPainterPath torso = smooth({ QPointF(200, 266), QPointF(250, 254), QPointF(300, 266),
        QPointF(312, 360), QPointF(300, 450), QPointF(200, 450), QPointF(188, 360) });
    outlined(p, torso, sideLit(torso.boundingRect(), kSteel, 2));
    outlined(p,
        poly({ QPointF(232, 290), QPointF(268, 290), QPointF(268, 326), QPointF(232, 326) }),
        sideLit(QRectF(232, 290, 36, 36), kGold));
    QPainterPath skirt
        = poly({ QPointF(196, 400), QPointF(304, 400), QPointF(316, 450), QPointF(184, 450) });
    outlined(p, skirt, sideLit(skirt.boundingRect(), kRed));
    tube(p, bend(QPointF(204, 280), QPointF(176, 340), QPointF(166, 372)), 22, kSteel);
    // At y 370 the wand's axis is at x 165.8, so the hand at (166, 370) lands on it. The lower end
    // at y 440 disappears behind the car's front.
    wand(p, QPointF(168, 440), QPointF(160, 180), 8, false);
    outlined(p, ellipse(QPointF(160, 176), 9, 9), ball(QPointF(160, 176), 10, kGold));
    hand(p, QPointF(166, 370), 11);
    tube(p, bend(QPointF(296, 280), QPointF(326, 340), QPointF(330, 410)), 22, kSteel);
    hand(p, QPointF(330, 414), 11);
    // Shoulder plates, each with a crescent moon.
    for (int d : { -1, 1 }) {
        const QPointF m(250 + d * 50, 276);
        outlined(p, ellipse(m, 26, 20), ball(m, 30, kSteel));
        // The cut-out circle is 2 units smaller but shifted by about 6.7, so it breaks through the
        // outer edge and leaves a crescent. With a shift below 2 it would leave a closed ring. The
        // factor d turns both openings outwards.
        outlined(p, ellipse(m, 12, 12).subtracted(ellipse(m + QPointF(d * 6, -3), 10, 10)),
            lin(m - QPointF(0, 12), m + QPointF(0, 12), kGoldLight, kGold));
    }
    neck(p, hc, r);
    face(p, hc, r);
    hairCap(p, hc, r, kHairGold);
    QPainterPath circlet
        = poly({ QPointF(224, 184), QPointF(276, 184), QPointF(278, 194), QPointF(222, 194) });
    outlined(p, circlet, lin(QPointF(0, 184), QPointF(0, 194), kGoldLight, kGold));
    glow(p, QPointF(250, 166), 26, alpha(kGoldLight, 0.7));
    // The star follows its glow, and its gradient spans exactly the star's height, 166 - 18 to 166
    // + 18.
    outlined(p, star(QPointF(250, 166), 18, 7, 8),
        lin(QPointF(0, 148), QPointF(0, 184), kGoldLight, kGold));

    // The stone chariot.
    QPainterPath box
        = poly({ QPointF(96, 430), QPointF(404, 430), QPointF(404, 600), QPointF(96, 600) });
    // The front starts at y 430, above the torso's and skirt's lower edges at 450, so neither
    // shows a cut end.
    outlined(p, box, sideLit(box.boundingRect(), kStone.lighter(112), 1.3));
    QPainterPath rim
        = poly({ QPointF(86, 418), QPointF(414, 418), QPointF(414, 436), QPointF(86, 436) });
    // The rim overlaps the box by 6 units and sticks out 10 on either side.
    outlined(p, rim, sideLit(rim.boundingRect(), kStone.lighter(125)));
    // Winged disc on its front.
    wing(p, QPointF(236, 500), 90, 30, -1, kBlue.lighter(130));
    wing(p, QPointF(264, 500), 90, 30, 1, kBlue.lighter(130));
    // The disc spans x 230 to 270 and covers the wing roots at 236 and 264.
    outlined(p, ellipse(QPointF(250, 498), 20, 20), ball(QPointF(250, 498), 22, kGold));
    for (qreal x : { 80.0, 420.0 }) {
        outlined(p, ellipse(QPointF(x, 590), 44, 44), sideLit(QRectF(x - 44, 546, 88, 88), kWood));
        p.setPen(QPen(kWood.darker(150), 3));
        for (int i = 0; i < 4; ++i) {
            const qreal a = i * kPi / 4;
            p.drawLine(QPointF(x, 590) + QPointF(std::cos(a), std::sin(a)) * 38,
                QPointF(x, 590) - QPointF(std::cos(a), std::sin(a)) * 38);
        }
        outlined(p, ellipse(QPointF(x, 590), 9, 9), kGold);
    }

    // The pair stand 100 units to either side of the middle. Their heads reach above y 600 and so
    // overlap the car's front, which is why they come last.
    sphinx(p, QPointF(150, 650), QColor(0x34, 0x30, 0x3C), QColor(0x4A, 0x44, 0x52));
    sphinx(p, QPointF(350, 650), kWhite, kSkin);
}
