/*
 * Paints four tarot pictures, one function per card, onto a painter that the caller supplies. Each
 * function is a straight run of drawing steps from the far background to the nearest object, so
 * later shapes cover earlier ones and moving a call changes what hides what. Positions are
 * absolute canvas units with y growing downwards. The toolkit helpers build paths or draw them
 * with a given brush, while direct painter calls rely on the pen and brush set shortly before
 * them. The painter is the one thing that carries state from step to step.
 */
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

// Major arcana 0 to 3: The Fool, The Magician, The High Priestess, The Empress.

using namespace toolkit;

namespace {

// ---------------------------------------- 0 The Fool

// ---------------------------------------- 1 The Magician

void roseBower(QPainter &p)
{
    // Arch of leaves and red roses over the scene.
    QPainterPath band;
    // The band starts 10 units outside the canvas, so its top and side edges stay out of the
    // picture and just the wavy lower edge shows.
    band.moveTo(-10, -10);
    band.lineTo(kW + 10, -10);
    band.lineTo(kW + 10, 62);
    // Builds the lower edge from right to left, each curve starting where the last one ended. The
    // sines move the control points between y 68 and 88 and the end points between 54 and 70; at x
    // = 0 they are 78 and 62. The last pass ends left of -10, so closing the path leaves no gap at
    // the left edge.
    for (int x = int(kW) + 10; x >= -10; x -= 20)
        band.quadTo(x - 10, 78 + 10 * std::sin(x * 0.05), x - 20, 62 + 8 * std::sin(x * 0.031));
    band.closeSubpath();
    filled(p, band, lin(QPointF(0, 0), QPointF(0, 80), kGreen.darker(140), kGreen));
    // The leaves run from x 15 to 483. Height alternates every second leaf and the last argument
    // cycles through 60, 85 and 110, so the pattern repeats only after six leaves.
    for (int i = 0; i < 14; ++i)
        leaf(p, QPointF(15 + i * 36, 58 + (i % 2) * 10), 26, 60 + (i % 3) * 25);
    // Roses come after the leaves and so sit on top of them, alternating between y 34 and 58 from
    // x 30 to 471.
    for (int i = 0; i < 8; ++i)
        rose(p, QPointF(30 + i * 63, 34 + (i % 2) * 24), 17, kRed);
}

} // namespace

// The staff and bundle go in before the body, and the gripping arm comes last, which puts the
// staff between the figure's back and his front hand. The legs precede the tunic so that its hem
// hides their upper ends.
void scenes::theFool(QPainter &p)
{
    sky(p, kDayTop, kDayLow, 470);
    sunDisc(p, QPointF(400, 95), 42, QColor(0xFF, 0xFD, 0xF4), alpha(Qt::white, 0.75), 16);
    cloud(p, QPointF(120, 120), 120, QColor(0xFF, 0xFB, 0xEE));
    // Far mountains: blue, snow-lit.
    QPainterPath far = ridge(430, 90, 1.6, 0.6, 0.6);
    land(p, far, QColor(0x6E, 0x8F, 0xC4), QColor(0xA9, 0xBE, 0xDD));
    // The ridge was kept in a variable because the snow has to follow the very outline that land
    // has just filled.
    snowCaps(p, far, 400, alpha(Qt::white, 0.85));
    land(p, ridge(520, 40, 2.4, 2.0), QColor(0x8F, 0xA9, 0xD2), QColor(0xC8, 0xD6, 0xEA));
    // The cliff: grass on top, a rocky drop on the right.
    QPainterPath cliff;
    // The cliff leaves the canvas at the left and runs down to y 730, so the only edges meant to
    // be seen are the top and the drop on the right.
    cliff.moveTo(-10, 560);
    cliff.cubicTo(120, 548, 260, 586, 370, 592);
    cliff.lineTo(402, 598);
    cliff.cubicTo(410, 640, 396, 690, 420, 730);
    cliff.lineTo(-10, 730);
    cliff.closeSubpath();
    outlined(p, cliff,
        lin(QPointF(0, 560), QPointF(0, 720), QColor(0x8D, 0x7A, 0x66), QColor(0x5E, 0x4F, 0x45)));
    QPainterPath grass;
    // The first three steps repeat the top edge of the cliff point for point. Change both paths
    // together, or rock will show above the grass or grass will hang in the air.
    grass.moveTo(-10, 560);
    grass.cubicTo(120, 548, 260, 586, 370, 592);
    grass.lineTo(402, 598);
    grass.cubicTo(380, 612, 300, 608, 250, 612);
    grass.cubicTo(160, 600, 60, 605, -10, 600);
    grass.closeSubpath();
    filled(p, grass, lin(QPointF(0, 550), QPointF(0, 612), QColor(0x7C, 0xB3, 0x5A), kGreen));
    // The cracks are drawn straight on the painter, so they need their own pen; the helpers above
    // got their colours as arguments.
    p.setPen(QPen(QColor(0x4A, 0x3E, 0x38), 2));
    p.drawLine(QPointF(398, 620), QPointF(376, 650));
    p.drawLine(QPointF(376, 650), QPointF(390, 690));
    p.drawLine(QPointF(300, 640), QPointF(330, 670));
    p.drawLine(QPointF(120, 640), QPointF(160, 660));
    for (int i = 0; i < 7; ++i)
        leaf(
            p, QPointF(30 + i * 52, 570 + (i % 3) * 8), 18, -70 - (i % 2) * 30, kGreen.darker(110));

    canine(p, QPointF(99, 621), 1, false, QColor(0xF6, 0xF4, 0xEE),
        QColor(0xF6, 0xF4, 0xEE).darker(112), Canine::LeapingDog);

    // neck, face and hairCap all work from hc and r, but the cap, feather and collar below use
    // fixed coordinates. Moving the head means shifting those by hand as well.
    const QPointF hc(268, 178);
    const qreal r = 31;
    // Staff over the shoulder with the bundle behind.
    const QPointF staffTop(128, 150), staffEnd(318, 302);
    // The staff is drawn first, so the bundle and its knot cover the end at (128, 150).
    tube(p, seg(staffEnd, staffTop), 7, kWood.lighter(110));
    QPainterPath bundle = smooth({ QPointF(118, 152), QPointF(150, 150), QPointF(160, 178),
        QPointF(146, 212), QPointF(112, 214), QPointF(98, 184) });
    outlined(p, bundle, ball(QPointF(128, 185), 45, kRed));
    // The crease is an open curve. Without NoBrush, drawPath would fill the area between the curve
    // and the line joining its ends.
    p.setPen(QPen(kGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve({ QPointF(108, 190), QPointF(128, 200), QPointF(152, 188) }));
    outlined(p,
        smooth({ QPointF(118, 150), QPointF(128, 136), QPointF(140, 150), QPointF(130, 158) }),
        kRed.darker(110));

    // Legs, back one first. Yellow boots, pale hose.
    const QColor hose(0xE9, 0xE2, 0xD2), boot(0xE0, 0xB3, 0x3A);
    // The back leg is a shade darker than the front one to set it behind. Both legs start at y
    // 395, well above the tunic's hem at about 420, so no gap opens between them.
    tube(p, bend(QPointF(240, 395), QPointF(222, 480), QPointF(206, 560)), 27, hose.darker(108));
    // The boot covers the end of the leg. Its shape has no variable to ask for a bounding
    // rectangle, so the light rectangle is typed in and has to be moved along with the points.
    outlined(p,
        smooth({ QPointF(194, 548), QPointF(214, 546), QPointF(230, 584), QPointF(236, 594),
            QPointF(212, 596), QPointF(196, 580) }),
        sideLit(QRectF(190, 540, 50, 60), boot));
    tube(p, bend(QPointF(282, 395), QPointF(318, 478), QPointF(318, 558)), 28, hose);
    outlined(p,
        smooth({ QPointF(306, 552), QPointF(330, 550), QPointF(340, 576), QPointF(366, 588),
            QPointF(360, 598), QPointF(312, 598) }),
        sideLit(QRectF(300, 545, 70, 55), boot));

    // Left arm back, holding the white rose.
    tube(p, bend(QPointF(224, 252), QPointF(196, 305), QPointF(178, 350)), 20, kWhite);
    hand(p, QPointF(176, 356), 10);
    // The stem runs from the hand to just below the flower, and the leaf at (169, 334) sits near
    // its middle, (170, 335). Hand, stem, leaf and rose have to move as a group.
    tube(p, seg(QPointF(176, 352), QPointF(164, 318)), 2.5, kGreen);
    leaf(p, QPointF(169, 334), 14, 200);
    rose(p, QPointF(162, 310), 13, kWhite);

    // Tunic: dark with golden wheels and red flowers, a wide sleeve, a belt.
    QPainterPath tunic;
    // The outline goes from one shoulder across the neckline, down the right side, back along the
    // hem and up the left side. It ends on its starting point, so closing it adds no extra edge.
    tunic.moveTo(222, 238);
    tunic.cubicTo(250, 226, 285, 226, 304, 240);
    tunic.cubicTo(312, 300, 312, 340, 318, 372);
    tunic.cubicTo(330, 392, 338, 408, 340, 420);
    // Each of the four hem curves has its control point at y 410 or 412, above its ends at 420 to
    // 424, which bends the cloth into scallops.
    tunic.quadTo(318, 410, 300, 424);
    tunic.quadTo(282, 410, 262, 424);
    tunic.quadTo(242, 412, 226, 424);
    tunic.quadTo(212, 412, 194, 420);
    tunic.cubicTo(200, 396, 212, 376, 216, 360);
    tunic.cubicTo(212, 320, 212, 270, 222, 238);
    tunic.closeSubpath();
    const QColor tunicCol(0x24, 0x3E, 0x6E);
    outlined(p, tunic, sideLit(tunic.boundingRect(), tunicCol, 1.4));
    // The clip cuts the pattern off at the tunic's edge. It has to be undone by the matching
    // restore, or the belt, head and front arm would be cut to the tunic as well.
    p.save();
    p.setClipPath(tunic);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows move right by 16, half the column step, to stagger the wheels. Row 1,
            // column 0 lands at (216, 291), between the wheels at x 200 and 232 in the row above.
            const QPointF c(200 + col * 32 + (row % 2) * 16, 255 + row * 36);
            // The pen is set again for every wheel because the flower at the end of the previous
            // pass switched it off.
            p.setPen(QPen(kGoldLight, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 8, 8);
            p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
            p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
            p.setPen(Qt::NoPen);
            p.setBrush(kRed.lighter(120));
            // The offset is half a column step and half a row step, which puts the flower midway
            // between two wheels of its row and 18 above the staggered wheel in the next.
            p.drawEllipse(c + QPointF(16, 18), 4, 4);
        }
    p.restore();
    // The pattern has painted over the inner half of the contour, so the outline is drawn once
    // more, without a fill that would hide the wheels.
    outlined(p, tunic, Qt::NoBrush);
    QPainterPath belt
        = poly({ QPointF(214, 338), QPointF(312, 330), QPointF(314, 344), QPointF(215, 352) });
    outlined(p, belt, lin(QPointF(0, 330), QPointF(0, 352), kGoldLight, kGold.darker(110)));
    // White collar.
    outlined(p,
        smooth({ QPointF(238, 236), QPointF(268, 246), QPointF(296, 236), QPointF(268, 262) }),
        kWhite);

    // The head is built in the order neck, face, hair, cap, feather, after the tunic and collar,
    // so each piece overlaps the one beneath it.
    neck(p, hc, r);
    // Head turned up towards the sky ahead.
    face(p, hc, r, { 0.6, false, true, -8 });
    hairCap(p, hc + QPointF(-2, 0), r, kHairGold);
    // Cap with a red feather.
    QPainterPath capP = smooth({ QPointF(236, 160), QPointF(250, 138), QPointF(280, 132),
        QPointF(302, 150), QPointF(270, 156) });
    outlined(p, capP, sideLit(capP.boundingRect(), kGreen));
    QPainterPath feather = smooth({ QPointF(268, 138), QPointF(240, 100), QPointF(220, 92),
        QPointF(236, 114), QPointF(262, 142) });
    outlined(p, feather, lin(QPointF(220, 92), QPointF(268, 140), kRed.lighter(130), kRed));

    // Right arm forward, gripping the staff.
    tube(p, bend(QPointF(296, 252), QPointF(322, 300), QPointF(302, 288)), 20, kWhite);
    // The hand sits on the staff's line: at x 300 the line from (318, 302) to (128, 150) is at y
    // 287.6. If the staff is tilted, work this point out again.
    hand(p, QPointF(300, 287), 10);
}

// The table is painted over the lower robe, and the tools over the table. The lilies come last
// because they stand nearest to the viewer.
void scenes::theMagician(QPainter &p)
{
    sky(p, kBlueTop, kBlueLow, 480);
    cloud(p, QPointF(400, 170), 140);
    cloud(p, QPointF(90, 250), 100);
    land(p, ridge(440, 22, 1.4, 1.0), QColor(0x93, 0xB8, 0x8C), QColor(0x6E, 0x9E, 0x6A));
    // The bower has to precede the raised wand, whose upper tip at y 58 reaches into the leaves
    // and should stay in front of them.
    roseBower(p);

    const QPointF hc(250, 205);
    const qreal r = 30;
    infinity(p, QPointF(250, 130), 38);
    // Hair behind the head goes in before the robe and face; hairCap later adds the part that lies
    // over the face.
    hairBack(p, hc, r, kHairDark, 1.7);

    // Raised arm with the white wand, behind the mantle's edge.
    tube(p, bend(QPointF(214, 262), QPointF(176, 232), QPointF(170, 168)), 21, kWhite);
    tube(p, seg(QPointF(175, 204), QPointF(158, 58)), 7, kWhite);
    // These are the two ends of the wand above, typed again for the gold knobs. Change both places
    // together.
    for (QPointF tip : { QPointF(175, 204), QPointF(158, 58) })
        outlined(p, ellipse(tip, 6, 6), ball(tip, 7, kGold));
    hand(p, QPointF(169, 166), 11);

    // Red mantle over a white robe.
    QPainterPath robe;
    // The robe stops in a flat edge at y 520, which is never seen because the table front covers y
    // 500 to 640.
    robe.moveTo(208, 250);
    robe.cubicTo(230, 238, 270, 238, 292, 250);
    robe.cubicTo(318, 300, 334, 400, 350, 520);
    robe.lineTo(150, 520);
    robe.cubicTo(166, 400, 182, 300, 208, 250);
    robe.closeSubpath();
    outlined(p, robe, sideLit(robe.boundingRect(), kRed, 1.4));
    QPainterPath under
        = poly({ QPointF(234, 246), QPointF(266, 246), QPointF(286, 520), QPointF(214, 520) });
    outlined(p, under, sideLit(under.boundingRect(), kWhite));
    folds(p, robe, { QPointF(190, 330), QPointF(312, 330) },
        { QPointF(170, 520), QPointF(330, 520) }, kRed.darker(140));
    QPainterPath belt
        = poly({ QPointF(206, 352), QPointF(294, 352), QPointF(296, 366), QPointF(204, 366) });
    outlined(p, belt, lin(QPointF(0, 352), QPointF(0, 366), QColor(0x6A, 0x9C, 0xD6), kBlue));

    // Pointing arm.
    tube(p, bend(QPointF(290, 262), QPointF(326, 330), QPointF(340, 398)), 22, kRed);
    // The finger is drawn before the hand so that the hand hides where it begins.
    tube(p, seg(QPointF(341, 408), QPointF(346, 438)), 5, kSkin);
    hand(p, QPointF(340, 404), 11);

    neck(p, hc, r);
    face(p, hc, r);
    hairCap(p, hc, r, kHairDark);
    QPainterPath band
        = poly({ QPointF(222, 186), QPointF(278, 186), QPointF(279, 194), QPointF(221, 194) });
    // The headband follows the hair so that it crosses it. Its coordinates are fixed for a head at
    // x 250 and don't follow hc.
    outlined(p, band, kWhite);

    // The table with the four tools.
    QPainterPath top
        = poly({ QPointF(60, 468), QPointF(440, 468), QPointF(470, 500), QPointF(30, 500) });
    // The top widens from 380 units at the back to 440 at the front, which gives the depth. Its
    // front edge, (30, 500) to (470, 500), is also the upper edge of the front panel, so the two
    // must stay equal.
    outlined(p, top, lin(QPointF(0, 468), QPointF(0, 500), kWood.lighter(150), kWood.lighter(120)));
    QPainterPath front
        = poly({ QPointF(30, 500), QPointF(470, 500), QPointF(470, 640), QPointF(30, 640) });
    outlined(p, front, lin(QPointF(0, 500), QPointF(0, 640), kWood, kWood.darker(150)));
    p.setPen(QPen(kWood.darker(170), 2));
    // drawRect also fills with the current brush, so it is cleared to leave the wood visible
    // inside the moulding. The frame sits 20 units in from the sides and 16 from top and bottom.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(50, 516, 400, 108));
    cup(p, QPointF(95, 490), 64);
    wand(p, QPointF(140, 492), QPointF(236, 476), 7);
    sword(p, QPointF(290, 490), QPointF(380, 478), 7);
    pentacle(p, QPointF(414, 452), 28);

    // White lilies growing in front.
    for (int i = 0; i < 8; ++i)
        lily(p, QPointF(25 + i * 64, 735), 95 + (i % 3) * 14, (i % 2 ? 10 : -10));
}

// Builds the hall from the back: water, veil, floor, pillars, then the figure. The pillars follow
// the veil and its rod, so they close off the side edges of the hanging.
void scenes::theHighPriestess(QPainter &p)
{
    sky(p, kNightTop, kNightLow, 600);
    // Water glimpsed below the veil.
    p.setPen(Qt::NoPen);
    p.setBrush(
        lin(QPointF(0, 520), QPointF(0, 600), QColor(0x5C, 0x7C, 0xB8), QColor(0x2F, 0x4C, 0x86)));
    // The water reaches y 600 while the floor starts at 598; the small overlap keeps the sky from
    // showing through as a thin line.
    p.drawRect(QRectF(0, 520, kW, 80));
    // Veil of pomegranates hung between the pillars.
    QPainterPath veil;
    veil.moveTo(100, 96);
    veil.lineTo(400, 96);
    veil.lineTo(400, 520);
    // The hem sags to y 532.5 in the middle, half of the way to its control point at 545, and
    // water shows beneath it.
    veil.quadTo(250, 545, 100, 520);
    veil.closeSubpath();
    outlined(p, veil,
        lin(QPointF(100, 0), QPointF(400, 0), QColor(0xB2, 0x9A, 0x52), QColor(0x8A, 0x72, 0x38)));
    p.save();
    p.setClipPath(veil);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by 30, half the column step. Their last fruit is centred at x 440,
            // outside the veil, and the clip removes it, so the pattern runs out to the edge
            // without special cases.
            const QPointF c(110 + col * 60 + (row % 2) * 30, 130 + row * 62);
            leaf(p, c + QPointF(-4, -12), 18, -130, kGreen.darker(115));
            leaf(p, c + QPointF(4, -12), 18, -50, kGreen.darker(115));
            outlined(p, ellipse(c, 12, 12), ball(c, 14, kRed));
            // The small crown starts at 10 above the centre, inside the fruit's radius of 12, so
            // it has to be drawn after the fruit to look joined to it.
            outlined(p,
                poly({ c + QPointF(-5, -10), c + QPointF(-3, -16), c + QPointF(0, -11),
                    c + QPointF(3, -16), c + QPointF(5, -10) }),
                kRed.darker(120));
        }
    // The clip must be lifted here, since the rod runs from x 90 to 410 and sticks out 10 units on
    // either side of the veil.
    p.restore();
    p.setPen(ink(4));
    p.drawLine(QPointF(90, 96), QPointF(410, 96));
    // Stone floor.
    QPainterPath floor;
    floor.addRect(QRectF(0, 598, kW, 130));
    filled(p, floor,
        lin(QPointF(0, 598), QPointF(0, 720), QColor(0x8A, 0x8E, 0xA6), QColor(0x56, 0x5A, 0x74)));
    p.setPen(QPen(QColor(0x4A, 0x4E, 0x66), 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(0, 630 + i * 36), QPointF(kW, 630 + i * 36));
    // Spacing grows from 45 units at y 598 to 90 at y 720, so the joints, extended upwards, meet
    // at (250, 476). That shared point gives the floor its perspective.
    for (int i = -6; i <= 6; ++i)
        p.drawLine(QPointF(250 + i * 45, 598), QPointF(250 + i * 90, 720));

    templePillar(p, 30, 100, QColor(0x2E, 0x2A, 0x36), QStringLiteral("B"), kWhite);
    templePillar(p, 400, 470, QColor(0xEE, 0xE9, 0xDD), QStringLiteral("J"), kInk);

    const QPointF hc(250, 218);
    const qreal r = 29;
    hairBack(p, hc, r, kHairDark, 2.3);
    // Blue mantle flowing to the floor like water.
    QPainterPath robe;
    // Left and right halves mirror each other about x 250, so matching x values add up to 500,
    // such as 372 and 128. Keep that sum when changing a point.
    robe.moveTo(206, 262);
    robe.cubicTo(230, 248, 270, 248, 294, 262);
    robe.cubicTo(330, 330, 350, 420, 372, 520);
    robe.cubicTo(390, 580, 400, 620, 392, 650);
    robe.cubicTo(340, 668, 300, 640, 250, 660);
    robe.cubicTo(200, 640, 160, 668, 108, 650);
    robe.cubicTo(100, 620, 110, 580, 128, 520);
    robe.cubicTo(150, 420, 170, 330, 206, 262);
    robe.closeSubpath();
    outlined(p, robe, sideLit(robe.boundingRect(), kBlue, 1.5));
    QPainterPath under
        = poly({ QPointF(232, 256), QPointF(268, 256), QPointF(276, 380), QPointF(224, 380) });
    outlined(p, under, sideLit(under.boundingRect(), kWhite));
    // Both lists have five points, and matching positions belong to the same part of the cloth:
    // (250, 480) comes last in one and (250, 655) last in the other.
    folds(p, robe,
        { QPointF(180, 420), QPointF(320, 420), QPointF(210, 470), QPointF(290, 470),
            QPointF(250, 480) },
        { QPointF(150, 640), QPointF(352, 640), QPointF(200, 650), QPointF(300, 650),
            QPointF(250, 655) },
        kBlue.darker(150), 2.2);
    // A white equal-armed cross on the breast.
    outlined(p,
        poly({ QPointF(244, 282), QPointF(256, 282), QPointF(256, 294), QPointF(268, 294),
            QPointF(268, 306), QPointF(256, 306), QPointF(256, 318), QPointF(244, 318),
            QPointF(244, 306), QPointF(232, 306), QPointF(232, 294), QPointF(244, 294) }),
        kWhite);

    // Arms folded over the scroll in her lap.
    tube(p, bend(QPointF(212, 276), QPointF(190, 350), QPointF(222, 402)), 22, kBlue.lighter(112));
    tube(p, bend(QPointF(288, 276), QPointF(312, 350), QPointF(282, 396)), 22, kBlue.lighter(112));
    QPainterPath scroll
        = poly({ QPointF(196, 398), QPointF(302, 382), QPointF(306, 402), QPointF(200, 420) });
    outlined(p, scroll,
        lin(QPointF(0, 382), QPointF(0, 420), QColor(0xFB, 0xF3, 0xDC), QColor(0xD9, 0xC9, 0xA0)));
    // The rolled ends are centred on the short sides of the scroll: (198, 409) is the midpoint of
    // (196, 398) and (200, 420).
    outlined(p, ellipse(QPointF(198, 409), 7, 12), QColor(0xE9, 0xDC, 0xB8));
    outlined(p, ellipse(QPointF(304, 392), 7, 12), QColor(0xE9, 0xDC, 0xB8));
    p.setPen(QPen(kInk, 1.5));
    // Each stroke starts 22 units further right and 3.5 higher, which matches the tilt of the
    // scroll's upper edge, 16 units over 106.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(222 + i * 22, 406 - i * 3.5), QPointF(236 + i * 22, 404 - i * 3.5));
    hand(p, QPointF(226, 404), 10);
    hand(p, QPointF(282, 394), 10);

    // Crescent moon at her feet.
    QPainterPath moon
        = ellipse(QPointF(250, 652), 44, 30).subtracted(ellipse(QPointF(250, 636), 40, 24));
    // Taking away a smaller ellipse centred 16 units higher leaves a crescent 22 units thick at
    // the bottom, open at the top. The glow goes under it.
    glow(p, QPointF(250, 655), 70, alpha(kGoldLight, 0.45));
    outlined(p, moon, lin(QPointF(0, 630), QPointF(0, 682), kGoldLight, kGold));

    neck(p, hc, r);
    face(p, hc, r, { 0, false, false, 0 });
    hairCap(p, hc, r, kHairDark);
    // Horned crown holding a full moon.
    const QPointF mc(250, 150);
    glow(p, mc, 46, alpha(Qt::white, 0.45));
    // The factor s mirrors one set of points, with horn tips at x 222 and 278. The moon between
    // them and the band over their feet are drawn afterwards to hide the joins.
    for (int s : { -1, 1 }) {
        QPainterPath horn;
        horn.moveTo(250 + s * 8, 190);
        horn.cubicTo(250 + s * 38, 186, 250 + s * 44, 150, 250 + s * 28, 122);
        horn.cubicTo(250 + s * 34, 152, 250 + s * 26, 174, 250 + s * 4, 180);
        horn.closeSubpath();
        outlined(p, horn,
            lin(QPointF(0, 120), QPointF(0, 190), QColor(0xF2, 0xF0, 0xF6),
                QColor(0xB4, 0xB6, 0xC8)));
    }
    outlined(p, ellipse(mc, 20, 20), ball(mc, 24, QColor(0xF4, 0xF2, 0xFA)));
    outlined(p,
        poly({ QPointF(224, 192), QPointF(276, 192), QPointF(274, 182), QPointF(226, 182) }),
        lin(QPointF(0, 182), QPointF(0, 192), kGoldLight, kGold));
}

// Landscape, throne, figure and foreground follow one another. The wheat comes after the gown so
// that it can stand in front of it, and the shield closes the picture.
void scenes::theEmpress(QPainter &p)
{
    sky(p, kBlueTop, kBlueLow, 400);
    cloud(p, QPointF(100, 90), 130);
    // Waterfall from a rocky ledge on the right into a pool.
    QPainterPath rock = smooth({ QPointF(360, 470), QPointF(380, 250), QPointF(430, 190),
        QPointF(520, 180), QPointF(520, 480) });
    filled(p, rock, sideLit(rock.boundingRect(), kStone.darker(110)));
    QPainterPath fall
        = poly({ QPointF(420, 205), QPointF(462, 205), QPointF(470, 440), QPointF(410, 440) });
    filled(p, fall,
        lin(QPointF(410, 0), QPointF(470, 0), QColor(0xCF, 0xE6, 0xF8), QColor(0xF8, 0xFC, 0xFF)));
    p.setPen(QPen(QColor(0x8C, 0xB8, 0xE0), 2));
    // The streaks fan out with the water: they are 9 units apart at the top and 12 at the bottom,
    // which keeps them inside the widening shape.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(424 + i * 9, 212), QPointF(416 + i * 12, 436));
    // Forest.
    const QColor pine(0x2E, 0x6A, 0x40), oak(0x3F, 0x7E, 0x46);
    for (int i = 0; i < 9; ++i)
        tree(p, QPointF(-10 + i * 48, 440 - (i % 3) * 8), 190 + (i % 4) * 30, i % 2 ? pine : oak,
            i % 2 ? TreeShape::Pointed : TreeShape::Round);
    // The front row is darker and swaps odd and even, so pointed pines stand before round oaks.
    // Colour and shape are picked by separate tests that must change together.
    for (int i = 0; i < 7; ++i)
        tree(p, QPointF(10 + i * 60, 460), 150 + (i % 3) * 20,
            i % 2 ? oak.darker(110) : pine.darker(110),
            i % 2 ? TreeShape::Round : TreeShape::Pointed);
    cloud(p, QPointF(440, 448), 120, QColor(0xF4, 0xFA, 0xFF));
    // Field of ripe wheat.
    QPainterPath field = ridge(470, 10, 1, 0.5);
    land(p, field, QColor(0xE6, 0xC2, 0x5A), QColor(0xB8, 0x8A, 0x2E));

    // Cushioned throne.
    QPainterPath back;
    back.addRoundedRect(QRectF(140, 190, 230, 360), 70, 70);
    outlined(p, back, sideLit(back.boundingRect(), kRed, 1.4));
    p.save();
    p.setClipPath(back);
    p.setPen(QPen(kRed.darker(140), 2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(150, 250 + i * 80), QPointF(360, 250 + i * 80));
    // The pen of the seams stays active and so outlines the studs, which sit on the seams at y
    // 250, 330, 410 and 490.
    p.setBrush(kGold);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawEllipse(QPointF(190 + j * 65, 250 + i * 80), 4, 4);
    p.restore();
    QPainterPath seat;
    seat.addRoundedRect(QRectF(120, 470, 270, 90), 40, 40);
    outlined(p, seat, sideLit(seat.boundingRect(), kRed.lighter(110), 1.4));

    const QPointF hc(255, 205);
    const qreal r = 28;
    hairBack(p, hc, r, kHairGold, 2.6);
    // White gown with pomegranates, a lap and a long skirt.
    QPainterPath gown;
    gown.moveTo(212, 250);
    gown.cubicTo(236, 238, 274, 238, 298, 250);
    gown.cubicTo(316, 300, 318, 360, 322, 420);
    gown.cubicTo(360, 440, 380, 470, 372, 520);
    gown.cubicTo(380, 580, 392, 640, 396, 700);
    gown.quadTo(300, 690, 250, 712);
    gown.quadTo(180, 690, 150, 700);
    gown.cubicTo(154, 640, 160, 580, 160, 520);
    gown.cubicTo(150, 470, 170, 440, 194, 420);
    gown.cubicTo(194, 360, 196, 300, 212, 250);
    gown.closeSubpath();
    outlined(p, gown, sideLit(gown.boundingRect(), kWhite, 1.5));
    p.save();
    // Clipping lets a plain staggered grid serve as printed cloth on this curved outline.
    p.setClipPath(gown);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            const QPointF c(160 + col * 48 + (row % 2) * 24, 280 + row * 56);
            leaf(p, c + QPointF(0, -6), 12, -60, kGreen);
            outlined(p, ellipse(c, 7, 7), ball(c, 8, kRed.lighter(115)));
        }
    p.restore();
    folds(p, gown, { QPointF(200, 520), QPointF(300, 520), QPointF(250, 540) },
        { QPointF(180, 700), QPointF(330, 700), QPointF(252, 705) }, kWhiteShade.darker(120));
    // Pearl necklace.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // The angle runs from 27 to 153 degrees. With y pointing down, a positive sine hangs the
        // beads below the centre: the middle one, i = 4, is at (255, 272).
        const qreal a = kPi * (0.15 + 0.7 * i / 8.0);
        const QPointF c(255 + std::cos(a) * 32, 250 + std::sin(a) * 22);
        outlined(p, ellipse(c, 3.6, 3.6), ball(c, 4, Qt::white));
    }
    // Arm resting on the lap.
    tube(p, bend(QPointF(218, 264), QPointF(196, 350), QPointF(230, 420)), 20, kWhite);
    hand(p, QPointF(236, 422), 10);
    // Arm raising the sceptre.
    tube(p, bend(QPointF(294, 264), QPointF(330, 330), QPointF(338, 300)), 20, kWhite);
    tube(p, seg(QPointF(344, 380), QPointF(336, 150)), 7, kGold);
    outlined(p, ellipse(QPointF(336, 142), 13, 13), ball(QPointF(336, 142), 15, kGold));
    outlined(p,
        poly({ QPointF(333, 120), QPointF(339, 120), QPointF(339, 130), QPointF(333, 130) }),
        kGold);
    // The hand follows the sceptre, so that it closes over the shaft, whose axis is at about x 341
    // at this height.
    hand(p, QPointF(338, 298), 11);

    neck(p, hc, r);
    face(p, hc, r, { -0.1, false, true, 0 });
    hairCap(p, hc, r, kHairGold);
    // Green wreath and the crown of twelve stars.
    for (int i = 0; i < 9; ++i)
        leaf(p, QPointF(226 + i * 7.5, 184 - std::sin(i / 8.0 * kPi) * 9), 12, -90 + (i - 4) * 22,
            kGreen);
    for (int i = 0; i < 12; ++i) {
        // Twelve stars share eleven gaps over 230.4 degrees, from lower left over the top to lower
        // right. The first is at about (192, 224). Dividing by 11.0 matters: with a whole number,
        // i / 11 would be 0 for the first eleven stars.
        const qreal a = kPi * (0.86 + i / 11.0 * 1.28);
        const QPointF c(255 + std::cos(a) * 70, 196 + std::sin(a) * 66);
        glow(p, c, 16, alpha(kGoldLight, 0.6));
        outlined(
            p, star(c, 10, 4.2, 6), lin(c - QPointF(0, 10), c + QPointF(0, 10), kGoldLight, kGold));
    }

    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 30; ++i) {
            // The remainder scatters the stalks over x -10 to 509 without a random source, so each
            // run gives the same field. As 37 and 520 have no common factor, no two stalks in a
            // row share an x.
            const qreal x = (i * 37 + row * 19) % 520 - 10;
            // For example, i = 2 in the back row gives x 64 and is skipped, while i = 0 gives -10
            // and stays.
            if (row == 0 && x > 40 && x < 400)
                continue; // keep the throne's foot clear in the back row
            // The front row stands lower and taller and is drawn second. Heights vary by 0 to 39
            // and the last value by -5 to 5.
            wheat(p, QPointF(x, row ? 740 : 640), (row ? 100 : 70) + (i * 13) % 40,
                ((i * 7) % 11) - 5);
        }

    // Heart shield with the sign of Venus, leaning on the throne.
    QPainterPath heart;
    // The heart mirrors about x 110, so matching x values add up to 220.
    heart.moveTo(110, 612);
    heart.cubicTo(60, 580, 44, 540, 58, 512);
    heart.cubicTo(72, 488, 102, 494, 110, 516);
    heart.cubicTo(118, 494, 148, 488, 162, 512);
    heart.cubicTo(176, 540, 160, 580, 110, 612);
    heart.closeSubpath();
    outlined(p, heart, sideLit(heart.boundingRect(), QColor(0xC8, 0xCC, 0xD6), 2));
    p.setPen(ink(5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(110, 538), 14, 14);
    p.drawLine(QPointF(110, 552), QPointF(110, 584));
    p.drawLine(QPointF(98, 570), QPointF(122, 570));
    // The sign is drawn a second time with a thinner gold pen, leaving the ink as a dark rim. Both
    // passes need the same coordinates.
    p.setPen(QPen(kGoldLight, 2.5));
    p.drawEllipse(QPointF(110, 538), 14, 14);
    p.drawLine(QPointF(110, 552), QPointF(110, 584));
    p.drawLine(QPointF(98, 570), QPointF(122, 570));
}
