/*
 * Paints three card pictures, one per method, onto a QPainter that the caller has already opened.
 * Work goes from back to front: sky and scenery first, then the figures, with later shapes hiding
 * the ends and joins of earlier ones, so the order of the calls is part of the drawing. Outlines
 * are built from fixed picture coordinates, with y growing downwards, and are handed to the
 * toolkit helpers for filling and inking. The methods share no data of their own, but the pen and
 * brush they set stay on the painter after they return.
 */
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

// Major arcana 8 to 10: Strength, The Hermit, Wheel of Fortune.

using namespace toolkit;

// The lion is finished before the woman is begun, because her sleeves and hands must lie over its
// head. Her own layers run back hair, dress, arms, then neck, face, front hair and wreath.
void scenes::strength(QPainter &p)
{
    sky(p, kDayTop, kDayLow, 480);
    QPainterPath mount = poly({ QPointF(230, 500), QPointF(360, 300), QPointF(384, 292),
        QPointF(410, 310), QPointF(540, 500) });
    land(p, mount, QColor(0x5E, 0x82, 0xC2), QColor(0x88, 0xA6, 0xD6));
    snowCaps(p, mount, 340, alpha(Qt::white, 0.85));
    land(p, ridge(520, 30, 1.3, 2.6), QColor(0xA8, 0xC8, 0x6E), QColor(0x7C, 0xA8, 0x58));
    land(p, ridge(600, 20, 0.8, 0.6), QColor(0x7C, 0xB3, 0x5A), kGreen.darker(115));
    // Six roses stand at x 30, 120, 210 and so on to 480. Odd ones are red and sit 14 higher, at y
    // 676 instead of 690, which breaks up the row.
    for (int i = 0; i < 6; ++i)
        rose(p, QPointF(30 + i * 90, 690 - (i % 2) * 14), 9, i % 2 ? kRed : kGoldLight);

    // The lion, its body behind, its head raised to her hands.
    const QColor fur(0xC8, 0x5A, 0x2C), mane(0x9A, 0x36, 0x1C);
    // Centre of the lion's head. The woman's sleeves and hands further down use absolute points
    // close to it, so moving the head means moving those as well.
    const QPointF lc(318, 448);
    const qreal ls = 84;
    // The tail starts at (492, 520), inside the body outline, and is drawn first so that the body
    // covers its root.
    tube(p, curve({ QPointF(492, 520), QPointF(484, 440), QPointF(454, 404), QPointF(462, 372) }),
        10, fur);
    outlined(p, ellipse(QPointF(462, 366), 12, 15), mane);
    QPainterPath body = smooth({ QPointF(340, 440), QPointF(450, 430), QPointF(530, 450),
        QPointF(540, 610), QPointF(470, 640), QPointF(360, 620), QPointF(320, 540) });
    outlined(p, body, sideLit(body.boundingRect(), fur, 1.5));
    // Hind leg, then fore legs with broad paws.
    QPainterPath haunch = smooth({ QPointF(440, 500), QPointF(500, 520), QPointF(505, 620),
        QPointF(470, 650), QPointF(440, 600) });
    outlined(p, haunch, sideLit(haunch.boundingRect(), fur.darker(108), 1.5));
    // The fore legs are centred on x 300 and 370. The second is slightly darker, which sets it
    // further back.
    for (int i = 0; i < 2; ++i) {
        const qreal x = 300 + i * 70;
        QPainterPath leg
            = smooth({ QPointF(x - 26, 540), QPointF(x + 26, 540), QPointF(x + 20, 640),
                QPointF(x + 30, 676), QPointF(x - 26, 680), QPointF(x - 20, 640) });
        outlined(p, leg, sideLit(leg.boundingRect(), i ? fur.darker(106) : fur, 1.5));
        // The pen is set after the leg on each pass, so the two toe lines do not depend on the pen
        // that drawing the leg leaves behind.
        p.setPen(ink(1.8));
        p.drawLine(QPointF(x - 6, 668), QPointF(x - 6, 680));
        p.drawLine(QPointF(x + 10, 668), QPointF(x + 10, 680));
    }
    // The head goes on last of the lion's parts and so overlaps the front of the body and the tops
    // of the legs.
    lionHead(p, lc, ls, fur, mane, 0.3);

    // The woman in white, garlanded, bending to close its jaws.
    const QPointF hc(192, 238);
    const qreal r = 27;
    infinity(p, QPointF(184, 166), 34);
    hairBack(p, hc, r, kHairGold, 2.8);
    // The outline runs along the shoulders from left to right, down the right side, back along the
    // hem and up the left side to its start. The hem's control point at y 726 makes it sag to y
    // 721 near the middle, 5 below its corners.
    QPainterPath dress;
    dress.moveTo(160, 280);
    dress.cubicTo(178, 268, 214, 268, 232, 282);
    dress.cubicTo(250, 340, 254, 420, 244, 480);
    dress.cubicTo(256, 560, 272, 640, 282, 716);
    dress.quadTo(190, 726, 84, 716);
    dress.cubicTo(98, 620, 118, 540, 136, 470);
    dress.cubicTo(138, 390, 144, 330, 160, 280);
    dress.closeSubpath();
    outlined(p, dress, sideLit(dress.boundingRect(), kWhite, 1.2));
    folds(p, dress, { QPointF(160, 480), QPointF(190, 490), QPointF(218, 490) },
        { QPointF(120, 716), QPointF(186, 716), QPointF(248, 716) }, kWhiteShade.darker(115));
    // Garland at the waist, trailing down the skirt.
    const QVector<QPointF> garland { QPointF(142, 404), QPointF(190, 418), QPointF(240, 400),
        QPointF(222, 490), QPointF(196, 580), QPointF(176, 680) };
    p.setPen(QPen(kGreen, 4, Qt::SolidLine, Qt::RoundCap));
    // The garland is an open curve, and QPainter would fill the area between its ends if a brush
    // were still set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve(garland));
    // Blooms sit on the same points that shape the stem, so a point added to the list bends the
    // stem and gains a flower too. The leaf angle grows by 60 a point, from 0 to 300, so the
    // leaves do not line up.
    for (int i = 0; i < garland.size(); ++i) {
        leaf(p, garland[i], 16, i * 60.0);
        rose(p, garland[i], 10, i % 2 ? kRed : kGoldLight);
    }
    // One hand over the muzzle, one under the jaw.
    tube(p, bend(QPointF(166, 294), QPointF(206, 390), QPointF(284, 450)), 19, kWhite);
    tube(p, bend(QPointF(226, 296), QPointF(262, 380), QPointF(300, 428)), 19, kWhite);
    // Each hand is centred a few units beyond the end of a sleeve and drawn after it, which hides
    // the cut end: this one covers the sleeve ending at (300, 428), the next the one ending at
    // (284, 450).
    hand(p, QPointF(306, 432), 12);
    hand(p, QPointF(290, 458), 12);
    p.setPen(ink(1.6));
    p.drawLine(QPointF(298, 436), QPointF(312, 440));
    p.drawLine(QPointF(282, 462), QPointF(296, 466));

    neck(p, hc, r);
    face(p, hc, r, { 0.5, true, true, 14 });
    hairCap(p, hc, r, kHairGold);
    for (int i = 0; i < 7; ++i) {
        // The angles run from 1.1 to 1.9 pi, which is the upper arc because y grows downwards.
        // Around the head centre (192, 238) the first flower lands near (166, 227), the fourth at
        // the top, (192, 210), and the last near (218, 227).
        const qreal a = kPi * (1.1 + i / 6.0 * 0.8);
        const QPointF c(hc.x() + std::cos(a) * 27, hc.y() - 4 + std::sin(a) * 24);
        leaf(p, c, 12, i * 50.0);
        rose(p, c, 7, i % 2 ? kRed : QColor(0xF2, 0x9A, 0xB0));
    }
}

// The staff is painted before the cloak and the arms after it, so the cloak can overlap the staff
// while the hand still closes over it.
void scenes::theHermit(QPainter &p)
{
    sky(p, kNightTop, kNightLow, 560);
    stars(p, 70, 460, 9u);
    // Far peaks, then the snowy summit he stands on.
    QPainterPath far = ridge(560, 110, 1.5, 0.9, 0.8);
    land(p, far, QColor(0x52, 0x60, 0x98), QColor(0x3A, 0x46, 0x7A));
    // The same path goes to both calls, so the snow follows the outline of the peaks just drawn.
    snowCaps(p, far, 520, QColor(0xC8, 0xD2, 0xEC));
    // The sides lie at x -10 and 510, a little beyond the 0 to 500 span of the picture, so the
    // slope reaches both edges. The crest is near (250, 612), and the cloak's hem falls below it,
    // onto the snow.
    QPainterPath peak;
    peak.moveTo(-10, 720);
    peak.lineTo(-10, 690);
    peak.cubicTo(80, 670, 180, 610, 250, 612);
    peak.cubicTo(320, 612, 420, 660, 510, 700);
    peak.lineTo(510, 730);
    peak.closeSubpath();
    land(p, peak, QColor(0xF2, 0xF6, 0xFF), QColor(0xB4, 0xC2, 0xE0));
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xCC), 2));
    p.drawLine(QPointF(250, 620), QPointF(220, 700));
    p.drawLine(QPointF(320, 630), QPointF(350, 700));

    // Staff first, cloak over it, lantern held high.
    tube(p, seg(QPointF(346, 640), QPointF(332, 196)), 9, QColor(0xC8, 0x9A, 0x4A));
    const QPointF hc(236, 208);
    const qreal r = 28;
    const QColor cloak(0x8C, 0x8C, 0x96);
    QPainterPath body;
    body.moveTo(200, 178);
    body.cubicTo(230, 146, 280, 150, 294, 190);
    body.cubicTo(320, 260, 340, 420, 352, 560);
    body.cubicTo(360, 600, 372, 620, 380, 636);
    // Two curves make the hem and meet at (250, 640). Both control points lie lower, at y 650, so
    // a small notch points upwards where they join.
    body.quadTo(280, 650, 250, 640);
    body.quadTo(180, 650, 120, 636);
    body.cubicTo(140, 560, 150, 420, 170, 300);
    body.cubicTo(176, 250, 184, 210, 200, 178);
    body.closeSubpath();
    outlined(p, body, sideLit(body.boundingRect(), cloak, 1.6));
    folds(p, body, { QPointF(200, 330), QPointF(250, 320), QPointF(300, 330) },
        { QPointF(160, 630), QPointF(250, 636), QPointF(330, 630) }, cloak.darker(140), 2.2);
    // Hood opening with the face and a long grey beard.
    outlined(p, ellipse(hc + QPointF(-2, 8), r * 1.05, r * 1.3), QColor(0x3A, 0x36, 0x42));
    face(p, hc, r, { -0.7, false, false, 0 });
    beard(p, hc, r, QColor(0xD6, 0xD6, 0xDC), 2.6);
    // Hood rim drawn over the brow.
    QPainterPath hood;
    // The rim is a crescent: one curve goes over the top from left to right and two return along
    // the inner edge, leaving the face open. Its points are multiples of r from the head centre,
    // so it scales with the head.
    hood.moveTo(hc + QPointF(-r * 1.15, r * 0.6));
    hood.cubicTo(hc + QPointF(-r * 1.3, -r * 1.4), hc + QPointF(r * 1.0, -r * 1.9),
        hc + QPointF(r * 1.35, -r * 0.1));
    hood.cubicTo(hc + QPointF(r * 1.2, -r * 0.9), hc + QPointF(-r * 0.2, -r * 1.2),
        hc + QPointF(-r * 0.75, -r * 0.2));
    hood.cubicTo(hc + QPointF(-r * 0.9, r * 0.1), hc + QPointF(-r * 0.95, r * 0.4),
        hc + QPointF(-r * 1.15, r * 0.6));
    hood.closeSubpath();
    outlined(p, hood, sideLit(hood.boundingRect(), cloak.lighter(108), 1.4));
    // Arm on the staff.
    tube(p, bend(QPointF(290, 270), QPointF(322, 330), QPointF(334, 360)), 24, cloak.darker(106));
    // The staff leans from x 346 at y 640 to x 332 at y 196, which puts it at about x 337 at this
    // height, under the hand.
    hand(p, QPointF(336, 362), 11);
    // Arm raising the lantern.
    tube(p, bend(QPointF(206, 262), QPointF(160, 270), QPointF(132, 240)), 24, cloak.lighter(104));
    // The hand comes before the lantern, whose reference point is 10 lower, so the lantern
    // overlaps the fingers.
    hand(p, QPointF(128, 236), 11);
    lantern(p, QPointF(126, 246), 48);
}

// The wheel is painted before the two figures that touch it, and the four corner creatures come
// last, over the clouds.
void scenes::wheelOfFortune(QPainter &p)
{
    sky(p, kBlueTop, kBlueLow, 720);
    cloud(p, QPointF(250, 600), 360);
    cloud(p, QPointF(120, 420), 160);
    cloud(p, QPointF(400, 300), 150);

    // Serpent sliding down the left side.
    serpent(p,
        { QPointF(96, 170), QPointF(70, 250), QPointF(100, 330), QPointF(66, 410), QPointF(96, 480),
            QPointF(70, 540) },
        13, QColor(0xE0, 0xB8, 0x3A), true);

    // The wheel: rim, band, hub, eight spokes.
    const QPointF c(250, 390);
    glow(p, c, 220, alpha(kGoldLight, 0.5));
    // The discs are stacked from large to small. The blue one of radius 128 leaves a gold rim 32
    // wide inside radius 160.
    outlined(p, ellipse(c, 160, 160), ball(c, 190, kGold));
    outlined(p, ellipse(c, 128, 128),
        lin(c - QPointF(0, 128), c + QPointF(0, 128), QColor(0x3E, 0x6C, 0xB0), kBlue.darker(120)));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * kPi / 4;
        const QPointF dir(std::cos(a), std::sin(a));
        // A spoke runs from 30 to 126 units out, clear of the hub at 22 and just short of the blue
        // disc's edge at 128.
        tube(p, seg(c + dir * 30, c + dir * 126), 9, kGoldLight);
        // Marks on the rim between the spokes.
        const qreal b = a + kPi / 8;
        // Radius 144 is the middle of the rim, halfway between 128 and 160. The first mark, at
        // 22.5 degrees, falls near (383, 445).
        const QPointF m = c + QPointF(std::cos(b), std::sin(b)) * 144;
        outlined(p, star(m, 9, 4, i % 2 ? 8 : 4, b * 180 / kPi + 90), kWhite);
    }
    // Subtracting the inner circle leaves a true ring, so the blue disc and the spokes stay
    // visible inside it.
    outlined(p, ellipse(c, 62, 62).subtracted(ellipse(c, 50, 50)), ball(c, 70, kGold));
    outlined(p, ellipse(c, 22, 22), ball(c, 26, kGold));
    outlined(p, ellipse(c, 160, 160), Qt::NoBrush);

    // Jackal-headed figure rising on the right, climbing the rim.
    const QColor jfur(0xB0, 0x40, 0x2C);
    // The ears, snout, eye and mouth are offsets from this point and move with it. The torso,
    // collar and arms use absolute points and do not.
    const QPointF jh(446, 398);
    // The legs start at y 560, behind the kilt that is drawn later, so their upper ends do not
    // show.
    tube(p, bend(QPointF(440, 560), QPointF(470, 600), QPointF(452, 650)), 20, jfur.darker(110));
    tube(p, bend(QPointF(428, 560), QPointF(400, 600), QPointF(420, 640)), 20, jfur);
    QPainterPath torso = smooth({ QPointF(420, 430), QPointF(462, 428), QPointF(470, 500),
        QPointF(460, 552), QPointF(424, 556), QPointF(412, 500) });
    outlined(p, torso, sideLit(torso.boundingRect(), jfur, 1.5));
    QPainterPath kilt
        = poly({ QPointF(414, 520), QPointF(466, 518), QPointF(480, 576), QPointF(404, 578) });
    outlined(p, kilt, sideLit(kilt.boundingRect(), kWhite));
    outlined(p,
        poly({ QPointF(414, 516), QPointF(466, 514), QPointF(466, 524), QPointF(414, 526) }),
        kGold);
    QPainterPath collar
        = smooth({ QPointF(420, 432), QPointF(446, 424), QPointF(466, 432), QPointF(446, 450) });
    outlined(p, collar, sideLit(collar.boundingRect(), kGold, 1.5));
    tube(p, bend(QPointF(426, 446), QPointF(398, 420), QPointF(398, 378)), 13, jfur);
    // This hand is 148 from the wheel's centre, so it grips the rim. The other is about 172 out,
    // just beyond the rim's edge.
    hand(p, QPointF(398, 372), 9);
    tube(p, bend(QPointF(460, 448), QPointF(430, 480), QPointF(404, 470)), 13, jfur.darker(106));
    hand(p, QPointF(402, 470), 9);
    for (int i = 0; i < 2; ++i) {
        const QPointF o(i * 12, 0);
        QPainterPath ear = poly(
            { jh + o + QPointF(-2, -16), jh + o + QPointF(6, -56), jh + o + QPointF(18, -12) });
        outlined(p, ear, i ? jfur.darker(125) : jfur.darker(110));
    }
    QPainterPath jhead = smooth({ jh + QPointF(-10, -20), jh + QPointF(16, -22),
        jh + QPointF(26, 0), jh + QPointF(14, 22), jh + QPointF(-16, 14), jh + QPointF(-44, 10),
        jh + QPointF(-48, 2), jh + QPointF(-22, -8) });
    outlined(p, jhead, ball(jh, 36, jfur));
    outlined(p, ellipse(jh + QPointF(-46, 5), 4, 4), kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldLight);
    p.drawEllipse(jh + QPointF(-4, -8), 4, 2.8);
    // The eye was drawn without a pen, so one must be set again or the mouth line would not
    // appear.
    p.setPen(ink(1.6));
    p.drawLine(jh + QPointF(-40, 12), jh + QPointF(-14, 12));

    // Sphinx with a sword on top of the wheel.
    const QColor sph(0x4E, 0x7C, 0xC4);
    // The base is at y 236, while the top of the wheel is at 390 - 160 = 230, so the sphinx
    // overlaps the rim and seems to rest on it.
    QPainterPath sbody = smooth({ QPointF(200, 236), QPointF(214, 196), QPointF(260, 188),
        QPointF(296, 206), QPointF(306, 236) });
    outlined(p, sbody, sideLit(sbody.boundingRect(), sph, 1.5));
    sword(p, QPointF(290, 196), QPointF(290, 40), 9);
    QPainterPath chest
        = smooth({ QPointF(230, 150), QPointF(262, 148), QPointF(272, 200), QPointF(226, 206) });
    outlined(p, chest, sideLit(chest.boundingRect(), sph, 1.5));
    tube(p, bend(QPointF(262, 170), QPointF(284, 196), QPointF(290, 184)), 12, sph);
    const QPointF sh(246, 130);
    QPainterPath nemes = smooth({ sh + QPointF(-22, -20), sh + QPointF(0, -28),
        sh + QPointF(22, -20), sh + QPointF(30, 30), sh + QPointF(-30, 30) });
    outlined(p, nemes, sideLit(nemes.boundingRect(), kGold, 1.5));
    // The stripes are 80 long, wider than the headcloth, and rely on the clip to trim them.
    // Without the matching restore, the face and the corner creatures would be clipped as well.
    p.save();
    p.setClipPath(nemes);
    p.setPen(QPen(kBlue, 3));
    for (int i = 0; i < 7; ++i)
        p.drawLine(sh + QPointF(-40, -20 + i * 9), sh + QPointF(40, -20 + i * 9));
    p.restore();
    // The stripes ran over the inner side of the headcloth's ink line, so the outline is drawn
    // again without a fill.
    outlined(p, nemes, Qt::NoBrush);
    face(p, sh + QPointF(0, 2), 17, {});

    // Each creature, wings and cloud included, keeps clear of the window's edges.
    livingCreature(p, QPointF(88, 84), Creature::Angel, CreatureStyle::Winged);
    livingCreature(p, QPointF(412, 84), Creature::Eagle, CreatureStyle::Winged);
    livingCreature(p, QPointF(88, 626), Creature::Bull, CreatureStyle::Winged);
    livingCreature(p, QPointF(412, 626), Creature::Lion, CreatureStyle::Winged);
}
