/*
 * Paints two full card scenes with QPainter, using back-to-front order instead of any depth
 * handling: whatever is drawn later covers what came before. The small helpers in the unnamed
 * namespace each draw one prop around a given point, and the two scene functions call them between
 * their own shapes. Positions are literal numbers on a grid 500 wide and 720 high, mirrored about
 * x = 250 where a shape is symmetric. Reordering calls therefore changes which parts are hidden,
 * most visibly for the coffins, whose back, occupants and front are three separate steps.
 */
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <tuple>

// Major arcana 20 and 21: Judgement and The World.

using namespace toolkit;

namespace {

// ---------------------------------------- 20 Judgement

void risingFigure(QPainter &p, const QPointF &c, qreal scale, bool longHair)
{
    // The move and scale below apply only until the matching restore, so the next figure starts
    // from the caller's coordinates again.
    p.save();
    p.translate(c);
    // Everything after this is in figure units, with the waist near y = 0 and up being negative.
    // Scaling would thin the outlines too, so their widths are divided by scale: at 0.5 a width of
    // 2.0 is passed as 4.0 and still lands as 2.0 on the card.
    p.scale(scale, scale);
    const QColor grey(0xB6, 0xB6, 0xC0), greyShade(0x7E, 0x7E, 0x8C);
    const QColor hair(0x8C, 0x8A, 0x96);
    // Long hair goes down first so that the arms, body and face cover its middle and it shows only
    // around them.
    if (longHair)
        hairBack(p, { 0, -70 }, 18, hair, 1.9);
    // arms raised
    limb(p, { { -16, -38 }, { -40, -70 }, { -46, -110 } }, 11, QBrush(grey), kRim / scale);
    limb(p, { { 16, -38 }, { 40, -70 }, { 46, -110 } }, 11, QBrush(greyShade), kRim / scale);
    outlined(p,
        smooth({ { 0, -50 }, { 22, -40 }, { 20, 0 }, { 16, 40 }, { -16, 40 }, { -20, 0 },
            { -22, -40 } }),
        roundLit(QRectF(-22, -50, 44, 90), grey, greyShade), kLine / scale);
    outlined(p, ellipse({ -46, -114 }, 7, 8), grey, 2.0 / scale);
    outlined(p, ellipse({ 46, -114 }, 7, 8), grey, 2.0 / scale);
    // grey face (the risen are pale as stone)
    const QPainterPath fp
        = smooth({ { 0, -88 }, { 14, -80 }, { 12, -62 }, { 0, -52 }, { -12, -62 }, { -14, -80 } });
    outlined(
        p, fp, roundLit(QRectF(-15, -88, 30, 36), QColor(0xD6, 0xD6, 0xDE), grey), kLine / scale);
    // The hair is a crescent: the cubic arches over the skull to about y = -90, and the quadratic
    // returns underneath at about y = -78 in the middle, leaving the forehead bare.
    QPainterPath hp;
    hp.moveTo(-14, -72);
    hp.cubicTo(-18, -96, 18, -96, 14, -72);
    hp.quadTo(0, -84, -14, -72);
    outlined(p, hp, hair, 2.0 / scale);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(-5, -70), 1.8, 2.4);
    p.drawEllipse(QPointF(5, -70), 1.8, 2.4);
    p.restore();
}

// An open coffin afloat, seen a little from above: the dark opening first, the risen figures
// next, then the front board hides them below the waist.
void coffinOpening(QPainter &p, const QPointF &c, qreal w)
{
    // c is the middle of the near rim, not of the opening. The far rim lies 12% of the width
    // higher and is 14 units shorter at each end, which gives the view from above; for w = 380 it
    // is 45.6 units up.
    const qreal d = w * 0.12;
    outlined(p,
        poly({ { c.x() - w / 2 + 14, c.y() - d }, { c.x() + w / 2 - 14, c.y() - d },
            { c.x() + w / 2, c.y() }, { c.x() - w / 2, c.y() } }),
        vgrad(c.y() - d, c.y(), QColor(0x5A, 0x44, 0x36), QColor(0x2A, 0x1E, 0x1A)));
}

// Takes the same c and w as coffinOpening so that the board's top edge meets the near rim exactly.
// It has to be deep enough to cover the figures' lower ends: at w = 380 it reaches 76 below c, to
// y = 690 for the near coffin, while the full-size figures end at 604 + 40 = 644. The pen and
// brush set here stay set on return.
void coffinFront(QPainter &p, const QPointF &c, qreal w)
{
    const qreal h = w * 0.2;
    const QColor wood(0x8A, 0x6A, 0x52), woodShade(0x4E, 0x3A, 0x2E);
    outlined(p,
        poly({ { c.x() - w / 2, c.y() }, { c.x() + w / 2, c.y() }, { c.x() + w / 2 - 8, c.y() + h },
            { c.x() - w / 2 + 8, c.y() + h } }),
        vgrad(c.y(), c.y() + h, wood, woodShade));
    p.setPen(QPen(alpha(woodShade.darker(130), 0.7), 2));
    p.drawLine(
        QPointF(c.x() - w / 2 + 4, c.y() + h * 0.5), QPointF(c.x() + w / 2 - 4, c.y() + h * 0.5));
    // Two short white strokes just under the board mark the waterline. Each runs from 14 units
    // outside the coffin to 30 inside, leaving the middle open.
    p.setPen(QPen(alpha(Qt::white, 0.75), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(
        QPointF(c.x() - w / 2 - 14, c.y() + h + 3), QPointF(c.x() - w / 2 + 30, c.y() + h + 3));
    p.drawLine(
        QPointF(c.x() + w / 2 - 30, c.y() + h + 3), QPointF(c.x() + w / 2 + 14, c.y() + h + 3));
}

// ---------------------------------------- 21 The World

void ribbonBow(QPainter &p, const QPointF &c, bool horizontal)
{
    p.save();
    p.translate(c);
    if (!horizontal)
        p.rotate(90);
    // a lemniscate-like knot with two loops
    for (int s : { -1, 1 }) {
        // Multiplying by s mirrors the loop about the knot. The factors are written as 16.0 and
        // 34.0 because an int variable would be a narrowing conversion inside the braces of a
        // point.
        const QPainterPath loop = smooth(
            { { 0, 0 }, { s * 16.0, -16 }, { s * 34.0, -10 }, { s * 34.0, 10 }, { s * 16.0, 16 } });
        outlined(p, loop, QBrush(hgrad(0, s * 34.0, kRed.lighter(120), kRedShade)), 2.0);
    }
    // The knot comes after both loops to cover the place where they meet.
    outlined(p, ellipse({ 0, 0 }, 7, 9), kRed, 2.0);
    p.restore();
}

void cornerCloud(QPainter &p, const QPointF &c)
{
    // The cloud is set 34 units below c, so a creature drawn near c appears to rest on it.
    cloud(p, c + QPointF(0, 34), 130, QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xD4, 0xE6));
}

} // namespace
void scenes::judgement(QPainter &p)
{
    // The fill follows kW and kH, but the scenery below uses fixed coordinates, so changing those
    // constants would not move or stretch it.
    p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, 720, kBlueTop, kBlueLow));
    // icy mountains behind the water
    mountains(p, { { 40, 420 }, { 150, 380 }, { 300, 410 }, { 420, 370 } }, 520,
        QColor(0xE8, 0xF0, 0xF8), QColor(0xB4, 0xC6, 0xDE), false);
    // the water
    filled(p, poly({ { 0, 500 }, { 500, 500 }, { 500, 720 }, { 0, 720 } }),
        vgrad(500, 720, QColor(0x7A, 0xA8, 0xD2), QColor(0x2F, 0x5C, 0x9E)));
    p.setPen(QPen(alpha(Qt::white, 0.55), 2, Qt::SolidLine, Qt::RoundCap));
    // Multiplying by 67 and wrapping at 460 scatters the ripples sideways while each row drops 24.
    // For i = 6 the offset is 402, and for i = 7 it is 469 % 460 = 9, so that stroke runs from x =
    // 29 to 69.
    for (int i = 0; i < 8; ++i)
        p.drawLine(
            QPointF(20 + (i * 67) % 460, 520 + i * 24), QPointF(60 + (i * 67) % 460, 520 + i * 24));

    // distant coffins, each with one figure rising
    for (const auto &[x, y, longHair] :
        { std::tuple { 95.0, 540.0, false }, std::tuple { 405.0, 534.0, true } }) {
        // Each coffin is finished before the next begins, so its front hides only its own figure.
        // At half scale the body ends at y - 6 + 20 = y + 14, inside the board's depth of 22.
        coffinOpening(p, { x, y }, 110);
        risingFigure(p, { x, y - 6 }, 0.5, longHair);
        coffinFront(p, { x, y }, 110);
    }
    // the near coffin: a man, a woman and a child rising with arms raised
    const QPointF near(250, 614);
    coffinOpening(p, near, 380);
    // All three figures share one opening and one front, so they must be drawn between the two
    // calls. The 0.72 scale makes the middle one the child.
    risingFigure(p, { 250, 612 }, 0.72, false);
    risingFigure(p, { 160, 604 }, 1.0, false);
    risingFigure(p, { 340, 604 }, 1.0, true);
    coffinFront(p, near, 380);

    // the angel above the clouds
    const QColor wingA(0xE0, 0x6A, 0x3A), wingB(0xA8, 0x2E, 0x2A);
    // s mirrors the wing about x = 250, and the three strokes inside it fan upwards as i grows.
    // The head and robe follow, covering the wing roots.
    for (int s : { -1, 1 }) {
        const QPainterPath w
            = smooth({ { 250 + s * 20.0, 180 }, { 250 + s * 100.0, 80 }, { 250 + s * 200.0, 14 },
                { 250 + s * 214.0, 56 }, { 250 + s * 170.0, 160 }, { 250 + s * 90.0, 250 } });
        outlined(p, w, hgrad(250, 250 + s * 210.0, wingA, wingB));
        p.setPen(QPen(alpha(kRedShade, 0.7), 2));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(250 + s * (40.0 + i * 20), 210 - i * 20),
                QPointF(250 + s * (110.0 + i * 25), 200 - i * 50));
    }
    const QPointF head(250, 96);
    hairBack(p, head, 28, kHairGold, 1.9);
    outlined(p, poly({ { 240, 116 }, { 260, 116 }, { 260, 136 }, { 240, 136 } }), kSkinShade, 2.0);
    outlined(p,
        smooth(
            { { 250, 128 }, { 292, 140 }, { 304, 230 }, { 250, 250 }, { 196, 230 }, { 208, 140 } }),
        roundLit(QRectF(196, 128, 108, 122), QColor(0xC8, 0xDA, 0xF4), QColor(0x7A, 0x9A, 0xCA)));
    face(p, head, 28);
    hairCap(p, head, 28, kHairGold);
    // The clouds come after the robe so that they overlap its lower part, and before the trumpet
    // so that it stays in front.
    cloud(p, { 250, 292 }, 380, QColor(0xFA, 0xFA, 0xFC), QColor(0xC8, 0xD0, 0xE0));
    cloud(p, { 80, 300 }, 210, QColor(0xF4, 0xF6, 0xFA), QColor(0xBE, 0xC8, 0xDA));
    cloud(p, { 430, 292 }, 210, QColor(0xF4, 0xF6, 0xFA), QColor(0xBE, 0xC8, 0xDA));

    // the trumpet, pointing down to the left, with its banner
    const QPointF mouthpiece(244, 120), bell(96, 262);
    // dir is the unit vector from mouthpiece to bell and nrm its perpendicular, so multiples of
    // nrm are true widths across the slanted tube. The offset (-148, 142) gives a length of about
    // 205.
    const qreal len = std::hypot(bell.x() - mouthpiece.x(), bell.y() - mouthpiece.y());
    const QPointF dir = (bell - mouthpiece) / len;
    const QPointF nrm(-dir.y(), dir.x());
    // t is a fraction of the tube's length: 0 is the mouthpiece and 1 the bell. Moving either end
    // carries the tube, banner and hands along with it.
    auto along = [&](qreal t) {
        return mouthpiece + (bell - mouthpiece) * t;
    };
    // banner: white cloth hanging from the tube, red cross, swallow-tailed
    const QPointF b0 = along(0.3), b1 = along(0.68);
    const QPainterPath flag = poly(
        { b0, b1, b1 + QPointF(0, 92), (b0 + b1) / 2 + QPointF(0, 70), b0 + QPointF(0, 92) });
    outlined(p, flag, vgrad(b0.y(), b1.y() + 92, kWhite, kWhiteShade));
    const QPointF fc = (b0 + b1) / 2 + QPointF(0, 36);
    // Half the thickness and half the length of the cross arms: 12 wide and 44 from end to end.
    const qreal a = 6, b = 22;
    outlined(p,
        poly({ fc + QPointF(-a, -b), fc + QPointF(a, -b), fc + QPointF(a, -a), fc + QPointF(b, -a),
            fc + QPointF(b, a), fc + QPointF(a, a), fc + QPointF(a, b), fc + QPointF(-a, b),
            fc + QPointF(-a, a), fc + QPointF(-b, a), fc + QPointF(-b, -a), fc + QPointF(-a, -a) }),
        kRed, 1.8);
    // tube and flared bell
    QPainterPath tube = poly({ mouthpiece + nrm * 4, along(0.72) + nrm * 5, along(0.72) - nrm * 5,
        mouthpiece - nrm * 4 });
    outlined(p, tube, QBrush(hgrad(96, 244, kGoldLight, kGold)));
    QPainterPath flare;
    // The flare starts at 0.7, slightly before the tube stops at 0.72, with the same half-width of
    // 5, so the joint leaves no gap.
    flare.moveTo(along(0.7) + nrm * 5);
    flare.cubicTo(along(0.86) + nrm * 8, along(0.95) + nrm * 20, bell + nrm * 30);
    flare.lineTo(bell - nrm * 30);
    flare.cubicTo(along(0.95) - nrm * 20, along(0.86) - nrm * 8, along(0.7) - nrm * 5);
    flare.closeSubpath();
    outlined(p, flare,
        QBrush(roundLit(QRectF(bell.x() - 30, bell.y() - 60, 90, 90), kGoldLight, kGold)));
    p.save();
    p.translate(bell);
    // QPainter rotates in degrees, hence the conversion from radians. Turning the x axis onto dir
    // puts the ellipse's long radius of 30 across the tube, matching the flare's half-width at the
    // bell.
    p.rotate(std::atan2(dir.y(), dir.x()) * 180 / kPi);
    outlined(p, ellipse({ 0, 0 }, 8, 30), QColor(0x9A, 0x6E, 0x1C), 2.0);
    p.restore();
    // hands along the tube
    limb(p, { { 218, 150 }, { 206, 156 }, { along(0.2).x(), along(0.2).y() } }, 13,
        QBrush(QColor(0xB8, 0xCC, 0xEC)));
    limb(p, { { 282, 150 }, { 250, 200 }, { along(0.42).x(), along(0.42).y() + 4 } }, 13,
        QBrush(QColor(0xA6, 0xBE, 0xE4)));
    // The hands are drawn after both sleeves and the tube so that they appear to grip it.
    hand(p, along(0.2), 10);
    hand(p, along(0.42), 10);
    // the blast
    p.setPen(QPen(alpha(kGold, 0.85), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = -2; i <= 2; ++i) {
        // Rays start 14 units beyond the bell and spread as they go: for i = 2 the distance from
        // the axis grows from 24 to 24 + 32 = 56, while i = 0 stays on it.
        const QPointF start = bell + dir * 14 + nrm * (i * 12.0);
        p.drawLine(start, start + dir * 44 + nrm * (i * 16.0));
    }
}

void scenes::theWorld(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, 720, kBlueTop, kBlueLow));
    halo(p, { 250, 370 }, 260, QColor(0xFF, 0xF8, 0xE0), 0.6);
    // a band of low hills so the sky reads as sky
    filled(p,
        ridgeThrough({ { 0, 640 }, { 130, 620 }, { 260, 640 }, { 380, 618 }, { 500, 636 } }, 720),
        vgrad(620, 720, QColor(0x8A, 0xB8, 0x70), QColor(0x4A, 0x80, 0x4A)));
    const QPointF c(250, 365);
    wreath(p, c, 150, 235, kGreen, WreathStyle::Banded);
    // The bows sit 240 above and below the wreath's centre, at y = 125 and 605, and are drawn over
    // the wreath.
    ribbonBow(p, { 250, c.y() - 240 }, true);
    ribbonBow(p, { 250, c.y() + 240 }, true);

    // the dancer, left leg crossed behind the right
    const QPointF head(250, 215);
    const qreal hr = 26;
    hairBack(p, head, hr, kHairDark, 1.9);
    // The bent leg goes first so the straight one crosses in front, and the body then covers the
    // tops of both.
    limb(p, { { 256, 430 }, { 300, 470 }, { 254, 500 } }, 20, QBrush(kSkinShade));
    limb(p, { { 246, 420 }, { 246, 500 }, { 250, 560 } }, 22,
        QBrush(roundLit(QRectF(230, 420, 30, 140), kSkin, kSkinShade)));
    outlined(p, smooth({ { 240, 556 }, { 262, 556 }, { 272, 570 }, { 240, 570 } }), kSkin, 2.0);
    // body
    outlined(p,
        smooth({ { 250, 244 }, { 278, 256 }, { 276, 320 }, { 282, 390 }, { 268, 440 }, { 232, 440 },
            { 220, 390 }, { 226, 320 }, { 222, 256 } }),
        roundLit(QRectF(220, 244, 62, 196), kSkin, kSkinShade));
    // violet sash wrapping the body and streaming out
    const QColor violet(0x7A, 0x4A, 0xA6), violetShade(0x4E, 0x2A, 0x72);
    outlined(p,
        smooth({ { 224, 260 }, { 248, 256 }, { 282, 292 }, { 278, 334 }, { 266, 356 }, { 286, 392 },
            { 304, 432 }, { 338, 476 }, { 298, 464 }, { 262, 448 }, { 226, 446 }, { 216, 404 },
            { 226, 344 }, { 218, 300 } }),
        QBrush(hgrad(216, 330, violet.lighter(120), violetShade)));
    // The loose end is a separate shape laid over the wrapped part at the shoulder. Both precede
    // the arms, which pass in front of the cloth.
    outlined(p,
        smooth({ { 226, 262 }, { 200, 300 }, { 180, 360 }, { 170, 420 }, { 190, 400 }, { 214, 330 },
            { 238, 280 } }),
        QBrush(hgrad(170, 240, violetShade, violet)));
    // arms out, a wand in each hand
    limb(p, { { 228, 262 }, { 196, 300 }, { 180, 340 } }, 12, QBrush(kSkin));
    limb(p, { { 272, 262 }, { 310, 290 }, { 330, 318 } }, 12, QBrush(kSkinShade));
    // h is the grip and the middle of the wand, with knobs centred 44 units above and below. The
    // hand is drawn last so it closes over the rod. These points lie close to the arm ends above
    // and must move with them.
    for (const QPointF &h : { QPointF(178, 344), QPointF(332, 322) }) {
        outlined(p,
            poly({ { h.x() - 3, h.y() - 42 }, { h.x() + 3, h.y() - 42 }, { h.x() + 3, h.y() + 42 },
                { h.x() - 3, h.y() + 42 } }),
            hgrad(h.x() - 3, h.x() + 3, kGoldLight, kGold), 1.8);
        outlined(p, ellipse({ h.x(), h.y() - 44 }, 5, 5), kGoldLight, 1.6);
        outlined(p, ellipse({ h.x(), h.y() + 44 }, 5, 5), kGoldLight, 1.6);
        hand(p, h, 9);
    }
    // The neck overlaps the top of the body, and the face then covers the neck's upper edge, so
    // this order hides both joins.
    outlined(p, poly({ { 242, 236 }, { 258, 236 }, { 258, 250 }, { 242, 250 } }), kSkinShade, 2.0);
    face(p, head, hr);
    hairCap(p, head, hr, kHairDark);

    // the four living creatures in the corners
    // each on its cloud, clear of the window's edges
    cornerCloud(p, { 86, 80 });
    cornerCloud(p, { 414, 80 });
    cornerCloud(p, { 86, 628 });
    cornerCloud(p, { 414, 628 });
    // Creature positions are given separately from those of their clouds, so moving one means
    // moving the other. The clouds must come first to stay behind the heads.
    livingCreature(p, { 86, 86 }, Creature::Angel, CreatureStyle::Heads);
    livingCreature(p, { 420, 82 }, Creature::Eagle, CreatureStyle::Heads);
    livingCreature(p, { 86, 628 }, Creature::Bull, CreatureStyle::Heads);
    livingCreature(p, { 414, 626 }, Creature::Lion, CreatureStyle::Heads);
}
