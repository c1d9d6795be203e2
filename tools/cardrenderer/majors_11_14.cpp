/*
 * Paints four more card pictures in fixed coordinates on the caller's QPainter, each from the
 * background forwards. Most shapes are closed outlines given as point lists, filled with a
 * gradient and inked by toolkit helpers, while fine lines are drawn directly with a pen set just
 * before. Parts that are tilted, mirrored or turned over are drawn around a local origin between
 * save and restore, so that the change of axes ends with them. Many joints depend on numbers that
 * agree between separate shapes, such as a sleeve end and the hand over it, so moving one part
 * usually means moving its neighbours.
 */
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

// Major arcana 11 to 14: Justice, The Hanged Man, Death, Temperance.

using namespace toolkit;

// The setting is painted first, then the throne and the seated figure, and last the sword and
// scales. Each held object is drawn between its sleeve and its hand, so the hand closes over it.
void scenes::justice(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, 720, kDayTop, kDayLow));
    // purple veil between the pillars, folded
    {
        // Reflecting a gradient 48 wide gives soft pleats that repeat every 96 units: dark at x
        // 80, light at 128, dark again at 176. The enclosing block also keeps this name apart from
        // the path called folds further down.
        QLinearGradient folds(80, 0, 128, 0);
        folds.setSpread(QGradient::ReflectSpread);
        folds.setColorAt(0, QColor(0x5B, 0x33, 0x7E));
        folds.setColorAt(1, QColor(0x7E, 0x52, 0xA3));
        QPainterPath veil;
        veil.moveTo(80, 70);
        veil.lineTo(420, 70);
        veil.lineTo(420, 600);
        veil.lineTo(80, 600);
        veil.closeSubpath();
        filled(p, veil, folds);
        // A second pass over the same shape adds black that grows from clear at the rod to a
        // quarter strength at the floor, shading the pleats without changing their colours.
        filled(p, veil, vgrad(70, 600, alpha(Qt::black, 0.0), alpha(Qt::black, 0.25)));
        // rod
        outlined(p, poly({ { 70, 62 }, { 430, 62 }, { 430, 74 }, { 70, 74 } }),
            vgrad(62, 74, kGoldLight, kGold));
    }
    // stone floor
    filled(p, poly({ { 0, 600 }, { 500, 600 }, { 500, 720 }, { 0, 720 } }),
        vgrad(600, 720, QColor(0xB8, 0xB4, 0xB8), QColor(0x7E, 0x7A, 0x86)));
    p.setPen(QPen(alpha(kStoneShade, 0.7), 2));
    p.drawLine(QPointF(0, 640), QPointF(500, 640));
    p.drawLine(QPointF(0, 690), QPointF(500, 690));
    for (int i = 0; i < 6; ++i) {
        // The joints fan outwards to suggest depth. In this row the first runs from x 40 to 20,
        // leaning left, and the last from 490 to 500, leaning right. The row below does the same
        // with a wider spread.
        p.drawLine(QPointF(40 + i * 90, 600), QPointF(20 + i * 96, 640));
        p.drawLine(QPointF(70 + i * 90, 640), QPointF(40 + i * 100, 690));
    }
    // The pillars come after the veil and the floor, so they stand in front of both.
    pillar(p, 22, 62, 110, 600, QColor(0xB4, 0xB2, 0xBA), QColor(0x70, 0x6E, 0x7C));
    pillar(p, 416, 62, 110, 600, QColor(0xB4, 0xB2, 0xBA), QColor(0x70, 0x6E, 0x7C));

    // throne back, seen above the shoulders
    {
        QPainterPath back = smooth({ { 160, 600 }, { 150, 250 }, { 175, 150 }, { 250, 120 },
                                       { 325, 150 }, { 350, 250 }, { 340, 600 } },
            false);
        // The curve was built open, so closing it here gives the throne a straight base at y 600
        // instead of a rounded one.
        back.closeSubpath();
        outlined(p, back, hgrad(150, 350, QColor(0x9C, 0x9A, 0xA6), QColor(0x6A, 0x68, 0x76)));
    }

    const QPointF head(250, 200);
    const qreal hr = 32;
    // This hair goes in before the mantle and robe so that it falls behind the shoulders. The
    // front hair is added once the face is there.
    hairBack(p, head, hr, kHairDark, 1.9);

    // green mantle behind the red robe
    outlined(p,
        smooth({ { 205, 250 }, { 165, 300 }, { 150, 450 }, { 140, 598 }, { 360, 598 }, { 350, 450 },
            { 335, 300 }, { 295, 250 } }),
        hgrad(140, 360, kGreen.lighter(115), kGreenShade));
    // red robe: shoulders, lap and knees, falling to the floor
    const QPainterPath robe
        = smooth({ { 250, 238 }, { 292, 250 }, { 310, 290 }, { 305, 400 }, { 328, 470 },
            { 322, 598 }, { 178, 598 }, { 172, 470 }, { 195, 400 }, { 190, 290 }, { 208, 250 } });
    // The neck reaches down to y 250, below the robe's top at 238, so the robe covers its lower
    // end and leaves no gap.
    outlined(p, poly({ { 238, 222 }, { 262, 222 }, { 262, 250 }, { 238, 250 } }), kSkinShade);
    // The shoes are drawn before the robe. Its hem at y 598 hides their upper edge, and the toes
    // show below it down to about y 612.
    for (qreal x : { 218.0, 268.0 })
        outlined(p,
            smooth(
                { { x, 600 }, { x + 6, 592 }, { x + 24, 594 }, { x + 28, 610 }, { x + 2, 612 } }),
            kWhite);
    outlined(p, robe, roundLit(QRectF(170, 240, 160, 360), kRed.lighter(112), kRedShade));
    // knees and folds
    p.setPen(QPen(alpha(kRedShade.darker(120), 0.8), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The fold lines are open curves. With a brush still set, QPainter would fill each of them as
    // a closed shape.
    p.setBrush(Qt::NoBrush);
    // One path holds all the folds. Each moveTo starts a separate line, so nothing joins the end
    // of one to the start of the next.
    QPainterPath folds;
    folds.moveTo(250, 470);
    folds.quadTo(248, 540, 252, 596);
    folds.moveTo(200, 480);
    folds.quadTo(205, 540, 198, 596);
    folds.moveTo(300, 480);
    folds.quadTo(296, 540, 302, 596);
    folds.moveTo(195, 460);
    folds.quadTo(250, 445, 305, 460);
    p.drawPath(folds);
    // girdle
    outlined(p,
        smooth(
            { { 194, 392 }, { 250, 402 }, { 306, 392 }, { 308, 404 }, { 250, 414 }, { 192, 404 } }),
        vgrad(392, 414, kGoldLight, kGold), 2.0);
    // collar: a square gold clasp
    outlined(p, poly({ { 238, 250 }, { 262, 250 }, { 262, 268 }, { 238, 268 } }),
        vgrad(250, 268, kGoldLight, kGold));
    face(p, head, hr);
    // The front hair must follow the face to frame it, and the crown must follow the hair to sit
    // on top.
    hairCap(p, head, hr, kHairDark);
    // crown with a square jewel
    crown(p, { 250, 178 }, 70, 30, 3, CrownStyle::Pearled);
    outlined(p, poly({ { 243, 160 }, { 257, 160 }, { 257, 172 }, { 243, 172 } }),
        QColor(0x3A, 0x7F, 0xC0), 1.8);

    // sword, upright in the right hand (viewer's left)
    limb(p, { { 200, 262 }, { 172, 330 }, { 165, 345 } }, 24, kRed);
    // The sword is stacked along x 166: blade to y 310, guard from 308 to 318, grip to 360, then
    // the pommel. The guard overlaps the blade by 2 to hide the joint, and the hand at y 338
    // covers the middle of the grip.
    outlined(p, poly({ { 160, 70 }, { 166, 56 }, { 172, 70 }, { 172, 310 }, { 160, 310 } }),
        hgrad(158, 174, QColor(0xF2, 0xF4, 0xF8), QColor(0x9C, 0xA4, 0xB4)));
    outlined(p, poly({ { 136, 308 }, { 196, 308 }, { 196, 318 }, { 136, 318 } }),
        vgrad(308, 318, kGoldLight, kGold));
    outlined(p, poly({ { 161, 318 }, { 171, 318 }, { 171, 360 }, { 161, 360 } }), kHairDark);
    outlined(p, ellipse({ 166, 364 }, 7, 7), kGold, 1.8);
    hand(p, { 166, 338 }, 13);

    // scales, balanced, in the left hand (viewer's right)
    limb(p, { { 300, 262 }, { 330, 330 }, { 340, 342 } }, 24, kRed);
    // The beam, its post, the cords and the pans all hang from this height. The sleeve and hand do
    // not use it, so they must be moved by hand if it changes.
    const qreal beamY = 318;
    p.setPen(ink(1.6));
    // The cords hang 58 to either side of the post at x 340. They are drawn before the beam, which
    // covers their upper ends. The pan loop below repeats these two positions and must be kept in
    // step.
    for (qreal bx : { 282.0, 398.0 }) {
        p.drawLine(QPointF(bx, beamY), QPointF(bx - 22, beamY + 70));
        p.drawLine(QPointF(bx, beamY), QPointF(bx + 22, beamY + 70));
    }
    outlined(p,
        poly({ { 278, beamY - 4 }, { 402, beamY - 4 }, { 402, beamY + 4 }, { 278, beamY + 4 } }),
        vgrad(beamY - 4, beamY + 4, kGoldLight, kGold), 2.0);
    outlined(p,
        poly(
            { { 337, beamY - 30 }, { 343, beamY - 30 }, { 343, beamY + 14 }, { 337, beamY + 14 } }),
        kGold, 1.8);
    outlined(p, poly({ { 332, beamY - 40 }, { 348, beamY - 40 }, { 340, beamY - 28 } }), kGoldLight,
        1.6);
    for (qreal bx : { 282.0, 398.0 }) {
        // The rim is 56 wide, so the cords, which spread 44, end inside it. Two curves form the
        // bowl, which is 22 deep, and the second ends where the path began. Both pans use the same
        // height, which is what shows the scales as balanced.
        QPainterPath pan;
        pan.moveTo(bx - 28, beamY + 70);
        pan.lineTo(bx + 28, beamY + 70);
        pan.quadTo(bx + 22, beamY + 92, bx, beamY + 92);
        pan.quadTo(bx - 22, beamY + 92, bx - 28, beamY + 70);
        outlined(p, pan, vgrad(beamY + 70, beamY + 92, kGoldLight, kGold));
    }
    // Drawn last, so that the fingers cover the lower part of the post.
    hand(p, { 340, 326 }, 13);
}

// The figure is built from the tied foot down to the head. The legs and elbows come before the
// tunic, which hides where they join the body, and only the head is drawn in turned axes.
void scenes::theHangedMan(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, 720, kBlueTop, kBlueLow));
    mountains(p, { { 60, 520 }, { 170, 470 }, { 330, 500 }, { 450, 460 } }, 640,
        QColor(0x9D, 0xB0, 0xCF), QColor(0x82, 0x96, 0xB8));
    filled(p,
        ridgeThrough({ { 0, 610 }, { 120, 595 }, { 260, 615 }, { 380, 598 }, { 500, 612 } }, 720),
        vgrad(595, 720, QColor(0x6F, 0xA8, 0x5C), QColor(0x3C, 0x72, 0x40)));
    // grass tufts
    p.setPen(QPen(alpha(kGreenShade, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    // Fourteen tufts of three blades stand 35 apart, from x 18 to 473. Their height cycles through
    // y 650, 668 and 686, so they do not form a single row.
    for (int i = 0; i < 14; ++i) {
        const qreal x = 18 + i * 35.0, y = 650 + (i % 3) * 18.0;
        p.drawLine(QPointF(x, y), QPointF(x - 6, y - 9));
        p.drawLine(QPointF(x, y), QPointF(x, y - 12));
        p.drawLine(QPointF(x, y), QPointF(x + 6, y - 9));
    }

    // the living tau: trunk and crossbeam of rough wood with sprouts
    const QColor wood(0x8A, 0x5A, 0x34), woodShade(0x5C, 0x3A, 0x22);
    outlined(p,
        smooth(
            { { 228, 700 }, { 232, 400 }, { 236, 120 }, { 264, 120 }, { 268, 400 }, { 274, 700 } },
            true),
        hgrad(228, 274, wood.lighter(115), woodShade));
    outlined(p,
        smooth({ { 70, 86 }, { 250, 80 }, { 430, 88 }, { 432, 118 }, { 250, 112 }, { 68, 116 } }),
        vgrad(80, 118, wood.lighter(120), woodShade));
    // cut knots on the ends
    outlined(p, ellipse({ 70, 101 }, 8, 15), QColor(0xC9, 0x9A, 0x62), 2.0);
    outlined(p, ellipse({ 431, 103 }, 8, 15), QColor(0xC9, 0x9A, 0x62), 2.0);
    // Each row gives position, size and angle for one leaf. Sprouts along the top of the beam have
    // negative angles and the two on its underside positive ones, as suits an axis where y grows
    // downwards.
    const struct
    {
        qreal x, y, size, angle;
    } sprouts[] = { { 100, 86, 30, -125 }, { 104, 86, 26, -80 }, { 150, 84, 24, -60 },
        { 200, 82, 22, -115 }, { 300, 82, 22, -65 }, { 350, 85, 24, -120 }, { 396, 88, 30, -55 },
        { 400, 88, 26, -100 }, { 140, 114, 22, 120 }, { 370, 114, 22, 60 }, { 228, 630, 26, 200 },
        { 272, 600, 26, -20 }, { 70, 110, 24, 170 }, { 432, 110, 24, 10 } };
    // The leaves follow the trunk and beam, so they lie over the wood they grow from.
    for (const auto &sp : sprouts)
        leaf(p, { sp.x, sp.y }, sp.size, sp.angle);
    // roots into the ground
    limb(p, { { 232, 690 }, { 210, 705 }, { 185, 712 } }, 10, woodShade);
    limb(p, { { 268, 690 }, { 292, 704 }, { 318, 710 } }, 10, woodShade);

    // rope from the beam to the ankle
    limb(p, { { 250, 112 }, { 250, 150 } }, 5, QColor(0xC8, 0xB0, 0x78));

    // halo behind the head, which hangs low
    const QPointF head(250, 548);
    halo(p, head, 100, QColor(0xFF, 0xE0, 0x70), 1.0);
    p.setPen(QPen(alpha(kGold, 0.9), 3, Qt::SolidLine, Qt::RoundCap));
    // The rays are 15 degrees apart. Each starts 60 from the head's centre, and they end by turns
    // at 86 and 74, so the first goes from (310, 548) to (336, 548).
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * 2 * kPi / 24;
        const qreal r2 = (i % 2) ? 74 : 86;
        p.drawLine(head + QPointF(60 * std::cos(a), 60 * std::sin(a)),
            head + QPointF(r2 * std::cos(a), r2 * std::sin(a)));
    }
    filled(p, ellipse(head, 56, 56), alpha(QColor(0xFF, 0xF0, 0xB0), 0.8));
    p.setPen(QPen(kGold, 3.5));
    // The brush is cleared so that this circle only edges the pale disc. Its radius of 56 leaves a
    // narrow gap before the rays begin at 60.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(head, 56, 56);

    const QColor hose = kRed, hoseShade = kRedShade;
    // bent leg behind: knee out to the right, foot crossing behind the straight leg
    limb(p, { { 262, 318 }, { 330, 250 }, { 262, 200 } }, 30,
        QBrush(hgrad(250, 340, hose, hoseShade)));
    // This foot belongs to the bent leg and is painted before the straight one, which then covers
    // much of it and makes the legs look crossed.
    outlined(p, smooth({ { 262, 186 }, { 244, 194 }, { 244, 212 }, { 265, 214 } }),
        QColor(0x6A, 0x42, 0x2A));
    // straight leg from the tied foot down to the hip
    limb(p, { { 246, 160 }, { 246, 250 }, { 244, 330 } }, 32,
        QBrush(hgrad(228, 262, hose.lighter(115), hoseShade)));
    // tied foot and rope coil
    outlined(p, smooth({ { 236, 158 }, { 244, 140 }, { 264, 136 }, { 266, 150 }, { 256, 162 } }),
        QColor(0x6A, 0x42, 0x2A));
    // The coil lies across the tied foot at the height where the rope from the beam ends, y 150,
    // so it hides that end.
    outlined(p, poly({ { 232, 150 }, { 262, 150 }, { 262, 160 }, { 232, 160 } }),
        QColor(0xC8, 0xB0, 0x78), 1.8);

    // arms folded behind the back: only the elbows show, as wings of blue sleeve
    limb(p, { { 215, 470 }, { 180, 420 }, { 214, 370 } }, 24, kBlueShade);
    // This sleeve mirrors the other about x 250. Shoulder and wrist ends lie under the tunic drawn
    // next, so only the elbow, 70 from the middle, sticks out.
    limb(p, { { 285, 470 }, { 320, 420 }, { 286, 370 } }, 24, kBlueShade);

    // blue tunic, upside down: hem at the hips above, collar below
    const QPainterPath tunic = smooth({ { 212, 322 }, { 250, 310 }, { 288, 322 }, { 296, 370 },
        { 290, 430 }, { 292, 490 }, { 250, 505 }, { 208, 490 }, { 210, 430 }, { 204, 370 } });
    outlined(p, tunic, roundLit(QRectF(200, 310, 100, 200), kBlue.lighter(125), kBlueShade));
    // belt and buttons
    outlined(p, poly({ { 206, 352 }, { 294, 352 }, { 295, 366 }, { 205, 366 } }),
        vgrad(352, 366, kGoldLight, kGold), 2.0);
    // The buttons fall at y 395, 425 and 455. The decimal in 395.0 matters: a plain int worked out
    // from i would be a narrowing conversion inside the braces, which C++ rejects.
    for (int i = 0; i < 3; ++i)
        outlined(p, ellipse({ 250, 395.0 + i * 30 }, 4.5, 4.5), kGoldLight, 1.6);
    // collar
    outlined(p, smooth({ { 222, 492 }, { 250, 512 }, { 278, 492 }, { 262, 510 }, { 238, 510 } }),
        kWhite, 2.0);

    // head upside down with golden hair falling toward the ground
    p.save();
    // The origin moves to the head before the half turn. In the other order the move itself would
    // be turned and the head would land outside the picture. A local point (x, y) now appears at
    // (250 - x, 548 - y).
    p.translate(head);
    p.rotate(180);
    // Local y 20 to 42 becomes y 528 to 506 in the picture, so the neck rises from the head to
    // meet the collar.
    outlined(p, poly({ { -10, 42 }, { 10, 42 }, { 10, 20 }, { -10, 20 } }), kSkinShade);
    // hair hangs toward the ground, past the crown of the head
    outlined(p,
        smooth({ { -27, 0 }, { -34, -36 }, { -20, -60 }, { 0, -66 }, { 20, -60 }, { 34, -36 },
            { 27, 0 } }),
        vgrad(-66, 0, kHairGold.darker(115), kHairGold.lighter(110)));
    // The face is drawn upright around the local origin, as for any other figure, and the half
    // turn puts it upside down. The long hair is already behind it, reaching to about y 614.
    face(p, { 0, 0 }, 30);
    hairCap(p, { 0, 0 }, 30, kHairGold);
    p.restore();
}

// The landscape comes first, then the horse in mirrored axes, then the rider in plain picture
// coordinates. The rider's hand and the rein therefore meet only because their numbers agree
// across the two systems.
void scenes::death(QPainter &p)
{
    // dawn sky: grey above, warm at the horizon
    QLinearGradient sky(0, 0, 0, 480);
    // The gradient ends at y 480, and its last colour carries on below that. This local variable
    // also hides the toolkit helper called sky within this method.
    sky.setColorAt(0, QColor(0x8E, 0x96, 0xA8));
    sky.setColorAt(0.6, QColor(0xC9, 0xC2, 0xB8));
    sky.setColorAt(1, QColor(0xF2, 0xD0, 0x8E));
    p.fillRect(QRectF(0, 0, kW, kH), sky);
    // rising sun between the two towers on the right
    halo(p, { 437, 470 }, 90, QColor(0xFF, 0xE0, 0x90), 0.9);
    // The sun is centred at y 470, close to the skyline. The ridge and the ground come later and
    // cover its lower half, so it seems to be rising.
    filled(p, ellipse({ 437, 470 }, 28, 28),
        vgrad(442, 470, QColor(0xFF, 0xF6, 0xD8), QColor(0xF6, 0xC8, 0x5A)));
    filled(p, ridgeThrough({ { 0, 470 }, { 150, 462 }, { 300, 472 }, { 500, 468 } }, 490),
        QColor(0x8C, 0x8E, 0x9E));
    tower(p, 388, 26, 390, 480, QColor(0x8A, 0x88, 0x96), QColor(0x5E, 0x5C, 0x6C));
    tower(p, 466, 26, 385, 480, QColor(0x8A, 0x88, 0x96), QColor(0x5E, 0x5C, 0x6C));
    ground(p, 478, QColor(0x3E, 0x4A, 0x34), QColor(0x7C, 0x80, 0x5E));
    // a river winding toward the sun
    filled(p,
        smooth({ { 436, 480 }, { 450, 480 }, { 420, 500 }, { 470, 530 }, { 500, 545 }, { 500, 580 },
            { 440, 540 }, { 396, 504 } }),
        vgrad(480, 580, QColor(0xF2, 0xE2, 0xB8), QColor(0x8E, 0xAA, 0xC6)));

    // fallen crown on the ground
    p.save();
    // The crown and the oval of its rim share this shifted and tilted origin, so they lean
    // together. The negative angle turns them anticlockwise.
    p.translate(86, 668);
    p.rotate(-24);
    crown(p, { 0, 0 }, 66, 30, 3, CrownStyle::Pearled);
    outlined(p, ellipse({ 0, 0 }, 33, 7), vgrad(-7, 7, kGold, kGold.darker(130)), 2.0);
    p.restore();

    // the white horse, walking to the left
    p.save();
    // After the shift and the flip, a local point (x, y) shows at (250 - x, 500 + y). Larger local
    // x values therefore lie further to the left, which is where the horse is heading.
    p.translate(250, 500);
    p.scale(-1, 1);
    horse(p, QPointF(), 1, false, { kWhite, QColor(0xC2, 0xBC, 0xB0), QColor(0xA8, 0xA4, 0x9E) });
    // black caparison with a red trim under the rider
    outlined(p,
        smooth({ { -90, -58 }, { 30, -62 }, { 40, -20 }, { 20, 20 }, { -70, 22 }, { -95, -10 } }),
        vgrad(-60, 20, QColor(0x3A, 0x34, 0x44), QColor(0x1A, 0x16, 0x22)));
    p.setPen(QPen(kRed, 3));
    p.setBrush(Qt::NoBrush);
    // The trim reuses the lower four points of the cloth, in reverse order and as an open curve,
    // so no red line crosses the top. Change both lists together.
    p.drawPath(smooth({ { -95, -10 }, { -70, 22 }, { 20, 20 }, { 40, -20 } }, false));
    // bridle and reins
    p.setPen(ink(3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(146, -180), QPointF(196, -96));
    p.drawLine(QPointF(172, -128), QPointF(214, -122));
    // The rein ends at local (62, -112), which is (188, 388) in the picture, just under the
    // rider's hand at (188, 392).
    p.drawPath(smooth({ { 198, -98 }, { 130, -70 }, { 62, -112 } }, false));
    // The plain axes must be back before the rider is drawn, or the figure would be mirrored and
    // shifted along with the horse.
    p.restore();

    const QColor armour(0x2C, 0x2A, 0x36), armourHi(0x6A, 0x68, 0x7C);
    // rider's far leg shows under the horse's belly as a black greave
    limb(p, { { 262, 470 }, { 250, 540 } }, 22, armour);
    // rider: black armoured torso
    const QPainterPath torso = smooth({ { 250, 330 }, { 292, 338 }, { 298, 400 }, { 292, 452 },
        { 240, 462 }, { 228, 400 }, { 232, 345 } });
    outlined(p, torso, roundLit(QRectF(225, 330, 75, 135), armourHi, armour));
    // breastplate ridge highlight
    p.setPen(QPen(alpha(QColor(0xA8, 0xA6, 0xBA), 0.8), 2));
    p.drawLine(QPointF(262, 350), QPointF(262, 445));
    // leg over the flank
    limb(p, { { 262, 452 }, { 244, 500 }, { 256, 560 } }, 26,
        QBrush(roundLit(QRectF(240, 450, 30, 110), armourHi, armour)));
    outlined(p, smooth({ { 244, 556 }, { 274, 554 }, { 268, 570 }, { 236, 570 } }), armour);
    // helmet-framed skull with a red plume
    limb(p, { { 272, 282 }, { 300, 252 }, { 330, 262 }, { 340, 290 } }, 10, kRed);
    // The plume begins inside this outline and was drawn first, so the helmet hides its root. The
    // skull comes after and is smaller, which leaves a dark border of helmet around it.
    outlined(p,
        smooth({ { 236, 300 }, { 240, 265 }, { 264, 252 }, { 290, 265 }, { 292, 300 }, { 282, 330 },
            { 246, 330 } }),
        roundLit(QRectF(236, 252, 56, 80), armourHi, armour));
    skull(p, { 264, 300 }, 22);
    // banner on a pole held by the right arm: black, with a white rose
    limb(p, { { 288, 350 }, { 304, 392 }, { 318, 374 } }, 18,
        QBrush(roundLit(QRectF(286, 350, 36, 44), armourHi, armour)));
    // The pole is drawn over the arm but before the hand, so the fingers at (320, 372) wrap around
    // it.
    outlined(p, poly({ { 318, 80 }, { 326, 80 }, { 326, 520 }, { 318, 520 } }),
        hgrad(318, 326, QColor(0xA0, 0x76, 0x48), QColor(0x5C, 0x3A, 0x22)), 2.0);
    outlined(p, ellipse({ 322, 76 }, 7, 7), kGold, 1.8);
    // The left edge starts and ends at x 326, the right side of the pole, so the flag appears
    // fixed to it.
    const QPainterPath flag = smooth({ { 326, 92 }, { 400, 86 }, { 478, 100 }, { 470, 150 },
        { 480, 205 }, { 400, 196 }, { 326, 210 } });
    outlined(p, flag, vgrad(86, 210, QColor(0x34, 0x30, 0x3E), QColor(0x16, 0x12, 0x1E)));
    rose(p, { 400, 148 }, 34, kWhite, kGold);
    hand(p, { 320, 372 }, 12, armour);
    // hand on the reins
    limb(p, { { 238, 352 }, { 206, 400 }, { 190, 392 } }, 18,
        QBrush(roundLit(QRectF(186, 350, 54, 52), armourHi, armour)));
    hand(p, { 188, 392 }, 11, armour);
    // The shoulder plates are drawn last because they hide the upper ends of both arms, which
    // start a few units below their centres.
    for (const QPointF &sh : { QPointF(238, 346), QPointF(290, 346) })
        outlined(p, ellipse(sh, 18, 13),
            roundLit(QRectF(sh.x() - 18, sh.y() - 13, 36, 26), armourHi, armour));
}

// Light, meadow and pool come first, then the wings, then the angel in front of them. The stream
// is drawn before the cups so that they cover both of its ends.
void scenes::temperance(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, 720, kBlueTop, kBlueLow));
    mountains(p, { { 330, 470 }, { 410, 430 }, { 480, 460 } }, 560, QColor(0xA6, 0xB6, 0xD6),
        QColor(0x86, 0x96, 0xBC), true);
    // crown of light over the far pass, at the end of the path
    halo(p, { 410, 440 }, 70, QColor(0xFF, 0xF0, 0xA0), 0.95);
    p.setPen(QPen(alpha(kGold, 0.85), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays cover the upper half circle, because y grows downwards. They go from -180
        // degrees at the left to 0 at the right in steps of about 16.4. Writing 180.0 keeps the
        // division by 11 from dropping its fraction.
        const qreal a = (-180 + i * 180.0 / 11) * kPi / 180;
        p.drawLine(QPointF(410 + 30 * std::cos(a), 430 + 30 * std::sin(a)),
            QPointF(410 + 54 * std::cos(a), 430 + 54 * std::sin(a)));
    }
    crown(p, { 410, 438 }, 50, 24, 3, CrownStyle::Pearled);
    // meadow
    filled(p, ridgeThrough({ { 0, 540 }, { 150, 530 }, { 300, 550 }, { 500, 535 } }, 720),
        vgrad(530, 720, QColor(0x8C, 0xBE, 0x6E), QColor(0x3C, 0x76, 0x42)));
    // path from the pool's edge up to the light
    filled(p,
        smooth({ { 270, 720 }, { 330, 650 }, { 300, 600 }, { 370, 560 }, { 405, 540 }, { 415, 540 },
            { 390, 565 }, { 345, 605 }, { 380, 650 }, { 350, 720 } }),
        vgrad(540, 720, QColor(0xEA, 0xDC, 0xAA), QColor(0xC8, 0xB0, 0x7A)));
    // pool on the left
    const QPainterPath pool = smooth(
        { { -20, 600 }, { 100, 585 }, { 210, 610 }, { 230, 660 }, { 160, 700 }, { -20, 710 } });
    // Two points lie at x -20, left of the picture, so the pool runs out of view with no shore on
    // that side.
    outlined(p, pool, vgrad(585, 710, QColor(0x7E, 0xB4, 0xDE), QColor(0x2F, 0x5C, 0x9E)), 2.0);
    p.setPen(QPen(alpha(Qt::white, 0.7), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 620), QPointF(90, 620));
    p.drawLine(QPointF(120, 640), QPointF(170, 640));
    p.drawLine(QPointF(30, 670), QPointF(70, 670));
    iris(p, { 30, 600 }, 60);
    iris(p, { 70, 596 }, 74);
    iris(p, { 112, 594 }, 54);

    // great red-gold wings
    const QColor wingA(0xE0, 0x6A, 0x3A), wingB(0xA8, 0x2E, 0x2A);
    // The sign mirrors one set of offsets about x 250, giving first the left wing and then the
    // right.
    for (int s : { -1, 1 }) {
        // The factors are written as 30.0, 110.0 and so on because s is an int, and an int result
        // would be refused as narrowing inside the braces.
        const QPainterPath w = smooth({ { 250 + s * 30.0, 250 }, { 250 + s * 110.0, 140 },
            { 250 + s * 190.0, 60 }, { 250 + s * 215.0, 80 }, { 250 + s * 200.0, 180 },
            { 250 + s * 160.0, 300 }, { 250 + s * 110.0, 420 }, { 250 + s * 60.0, 380 } });
        // The gradient's end follows the sign too, at x 40 or 460, so both wings go from the
        // lighter red at the body to the darker at the tip.
        outlined(p, w, hgrad(250, 250 + s * 210.0, wingA, wingB));
        p.setPen(QPen(alpha(kRedShade, 0.7), 2));
        // The feather lines fan out as i grows. On the right wing the first drops slightly, from
        // (325, 270) to (395, 290), and the third climbs from (375, 210) to (445, 110).
        for (int i = 1; i < 4; ++i) {
            p.drawLine(QPointF(250 + s * (50.0 + i * 25), 300 - i * 30),
                QPointF(250 + s * (120.0 + i * 25), 380 - i * 90));
        }
    }

    const QPointF head(250, 170);
    const qreal hr = 30;
    // The halo and back hair go over the wings but under the robe and face.
    halo(p, head, 70, QColor(0xFF, 0xF2, 0xB0), 0.8);
    hairBack(p, head, hr, kHairGold, 1.9);
    // white robe
    const QPainterPath robe
        = smooth({ { 250, 208 }, { 300, 222 }, { 318, 300 }, { 318, 420 }, { 340, 560 },
            { 330, 640 }, { 170, 640 }, { 160, 560 }, { 182, 420 }, { 182, 300 }, { 200, 222 } });
    outlined(p, poly({ { 240, 196 }, { 260, 196 }, { 260, 224 }, { 240, 224 } }), kSkinShade, 2.0);
    outlined(p, robe, roundLit(QRectF(160, 210, 180, 430), kWhite, kWhiteShade));
    p.setPen(QPen(kWhiteShade.darker(112), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(220, 440), QPointF(205, 630));
    p.drawLine(QPointF(280, 440), QPointF(295, 630));
    p.drawLine(QPointF(250, 460), QPointF(250, 635));
    // one foot on the land, the other in the pool with the ankle under the ripples
    outlined(
        p, smooth({ { 276, 634 }, { 306, 630 }, { 326, 642 }, { 306, 652 }, { 276, 650 } }), kSkin);
    // This foot is drawn after the robe and lies within the pool's right end, while the other is
    // placed to the right of the water.
    outlined(p, smooth({ { 190, 636 }, { 220, 634 }, { 222, 650 }, { 190, 652 } }), kSkin);
    p.setPen(QPen(alpha(Qt::white, 0.85), 2));
    p.setBrush(Qt::NoBrush);
    // The ripple spans y 646 to 658, across the foot's lower edge at about 652. With no brush set,
    // the foot stays visible through it.
    p.drawEllipse(QPointF(205, 652), 28, 6);
    // square of white and red triangle on the chest
    outlined(p, poly({ { 226, 244 }, { 274, 244 }, { 274, 292 }, { 226, 292 } }), kWhite, 2.0);
    // The triangle fits inside the square with 4 to spare at the sides and 6 above and below,
    // which leaves room for both ink lines.
    outlined(p, poly({ { 250, 250 }, { 270, 286 }, { 230, 286 } }), kRed, 2.0);
    face(p, head, hr, { 0, true });
    hairCap(p, head, hr, kHairGold);
    // solar sign on the brow
    outlined(p, ellipse({ 250, 148 }, 6, 6), kGoldLight, 1.6);

    // cups and the stream between them
    const QPointF upper(182, 318), lower(322, 408);
    // The sleeves end close to the two cup positions but are written as plain numbers. If upper or
    // lower changes, the cup, its hand and the stream move, and the sleeve must be adjusted to
    // match.
    limb(p, { { 205, 235 }, { 185, 290 }, { 182, 316 } }, 22, kWhite);
    limb(p, { { 295, 235 }, { 318, 330 }, { 322, 404 } }, 22, kWhite);
    QPainterPath stream;
    stream.moveTo(upper + QPointF(14, -12));
    // The curve goes from (196, 306) to (320, 388). The lower cup's rim is at y 382, so the water
    // ends slightly inside it, behind the cup drawn later.
    stream.cubicTo(upper + QPointF(70, -20), lower + QPointF(-40, -80), lower + QPointF(-2, -20));
    QPen water(QColor(0x6C, 0xB4, 0xE8), 7, Qt::SolidLine, Qt::RoundCap);
    // The same curve is stroked three times, each narrower than the last: ink at 12, blue at 7 and
    // a white glint at 2. That leaves an ink edge 2.5 wide along both sides of the water.
    p.setPen(ink(12));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stream);
    p.setPen(water);
    p.drawPath(stream);
    p.setPen(QPen(alpha(Qt::white, 0.8), 2));
    p.drawPath(stream);
    for (const QPointF &c : { upper, lower }) {
        const bool top = (c == upper);
        // Each cup is drawn around its own origin. Saving and restoring on each pass keeps the
        // first cup's shift from adding to the second's, and lets the hand be placed in picture
        // coordinates afterwards.
        p.save();
        p.translate(c);
        if (top)
            p.rotate(-40);
        outlined(p,
            smooth({ { -16, -26 }, { 16, -26 }, { 12, -6 }, { 3, 0 }, { 3, 8 }, { 10, 14 },
                { -10, 14 }, { -3, 8 }, { -3, 0 }, { -12, -6 } }),
            hgrad(-16, 16, kGoldLight, kGold), 2.0);
        p.restore();
        // The hand is drawn after its cup, centred 4 below the cup's reference point, so it covers
        // the stem and the end of the sleeve.
        hand(p, c + QPointF(0, 4), 11);
    }
}
