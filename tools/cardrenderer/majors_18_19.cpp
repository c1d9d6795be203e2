/*
 * Paints two complete card pictures onto the caller's painter, each from back to front: sky, the
 * moon or sun, landscape, then the figures. Later shapes cover the joins and loose ends of earlier
 * ones, so the order of the calls is part of the drawing. Shapes are built as paths and handed to
 * the toolkit helpers, while fine strokes go straight to the painter with a pen set just before.
 * Coordinates are mostly absolute, with x = 250 as the middle. Neither function saves or restores
 * the painter, so the caller's pen and brush are changed on return.
 */
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>

// Major arcana 18 and 19: The Moon and The Sun.

using namespace toolkit;

// Works from the sky through towers and path to the pool in front. Only part of the moon follows
// mc: the gradient box (170 to 330 is 250 plus or minus 80), the eyelids, nose, mouth and brows
// are fixed numbers and have to be moved along with it.
void scenes::theMoon(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, 560, kNightTop, kNightLow));
    // the moon with a calm face, within a larger rayed disc
    const QPointF mc(250, 140);
    halo(p, mc, 160, QColor(0xF8, 0xF0, 0xC0), 0.45);
    p.setPen(QPen(alpha(kGoldLight, 0.85), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 32; ++i) {
        // Rays stand 11.25 degrees apart and alternate between radius 118 (even i) and 100 (odd
        // i). They begin at 82, just outside the disc's radius of 80.
        const qreal a = i * 2 * kPi / 32;
        const qreal r2 = (i % 2) ? 100 : 118;
        p.drawLine(mc + QPointF(82 * std::cos(a), 82 * std::sin(a)),
            mc + QPointF(r2 * std::cos(a), r2 * std::sin(a)));
    }
    outlined(p, ellipse(mc, 80, 80),
        roundLit(QRectF(170, 60, 160, 160), QColor(0xFF, 0xF6, 0xD0), QColor(0xE6, 0xC8, 0x6A)));
    // crescent within: a darker crescent on the right edge
    {
        QPainterPath disc = ellipse(mc, 80, 80);
        // The cut is shifted left and is a little smaller than the disc, so it reaches x = 302
        // while the disc reaches 330. Subtracting it leaves a sliver 28 wide at the right and
        // nothing on the left.
        QPainterPath cut = ellipse(mc + QPointF(-22, 0), 74, 78);
        filled(p, disc.subtracted(cut), alpha(QColor(0xC8, 0xA0, 0x40), 0.55));
    }
    // calm face
    p.setPen(ink(2.5));
    p.setBrush(Qt::NoBrush);
    // Each moveTo starts a separate stroke, so one path holds both eyelids, the nose and the
    // mouth. The empty brush set above matters because Qt would otherwise fill these open curves
    // as if they were closed.
    QPainterPath lids;
    lids.moveTo(214, 134);
    lids.quadTo(228, 144, 242, 134);
    lids.moveTo(258, 134);
    lids.quadTo(272, 144, 286, 134);
    lids.moveTo(250, 140);
    lids.quadTo(258, 160, 246, 166);
    lids.moveTo(236, 184);
    lids.quadTo(250, 190, 264, 184);
    p.drawPath(lids);
    p.setPen(ink(2));
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from the right. Starting at 20
    // and spanning 140 ends at 160 degrees, which keeps just the top of the oval as an eyebrow.
    p.drawArc(QRectF(208, 116, 36, 14), 20 * 16, 140 * 16);
    p.drawArc(QRectF(256, 116, 36, 14), 20 * 16, 140 * 16);

    // far mountains and the two towers
    mountains(p, { { 110, 470 }, { 250, 430 }, { 390, 462 } }, 540, QColor(0x66, 0x74, 0xAA),
        QColor(0x4C, 0x5A, 0x90), true);
    ground(p, 500, QColor(0x2C, 0x5A, 0x3A), QColor(0x4E, 0x7E, 0x56));
    for (qreal x : { 40.0, 400.0 }) {
        const QPainterPath t
            = poly({ { x, 520 }, { x + 8, 300 }, { x + 52, 300 }, { x + 60, 520 } });
        outlined(p, t, hgrad(x, x + 60, QColor(0x9C, 0x9A, 0xA8), QColor(0x5A, 0x58, 0x6C)));
        // Battlements are 12 wide on a step of 20, at x + 4, x + 24 and x + 44. The outer two
        // overhang the tower top, which runs from x + 8 to x + 52, by 4 on each side.
        for (int i = 0; i < 3; ++i)
            outlined(p,
                poly({ { x + 4 + i * 20.0, 300 }, { x + 4 + i * 20.0, 286 },
                    { x + 16 + i * 20.0, 286 }, { x + 16 + i * 20.0, 300 } }),
                QColor(0x8C, 0x8A, 0x98), 2.0);
        QPainterPath win;
        win.addRoundedRect(QRectF(x + 22, 330, 16, 30), 8, 8);
        outlined(p, win, QColor(0xF2, 0xD0, 0x6A), 2.0);
    }
    // the path winding from the pool to the mountains
    filled(p,
        smooth({ { 220, 640 }, { 300, 590 }, { 200, 540 }, { 250, 500 }, { 258, 500 }, { 220, 540 },
            { 330, 590 }, { 280, 640 } }),
        vgrad(500, 640, QColor(0xB8, 0xA8, 0x7C), QColor(0xD8, 0xC8, 0x96)));

    // dew falling from the moon
    const QPointF dew[] = { { 150, 250 }, { 200, 280 }, { 250, 250 }, { 300, 280 }, { 350, 250 },
        { 175, 320 }, { 325, 320 }, { 250, 330 }, { 120, 300 }, { 380, 300 } };
    // The cast keeps the comparison between signed integers. Sizes alternate 8 and 10, and k = 0,
    // 3, 6 and 9 take the redder colour.
    for (int k = 0; k < int(std::size(dew)); ++k)
        yod(p, dew[k], 8 + (k % 2) * 2,
            (k % 3) ? QColor(0xF2, 0xB8, 0x3A) : QColor(0xE0, 0x64, 0x3A));

    // the dog (left) and the wolf (right), howling up at the moon
    canine(p, { 140, 598 }, 0.66, false, QColor(0xE8, 0xD2, 0xA8), QColor(0xB8, 0x98, 0x6A),
        Canine::HowlingDog);
    canine(p, { 362, 598 }, 0.7, true, QColor(0x9A, 0x98, 0xA2), QColor(0x5E, 0x5C, 0x6A),
        Canine::Wolf);

    // pool at the bottom with the crayfish climbing out
    const QPainterPath pool = smooth({ { -20, 650 }, { 120, 628 }, { 250, 636 }, { 380, 628 },
        { 520, 650 }, { 520, 740 }, { -20, 740 } });
    // Painted after the path, whose lower end at y = 640 therefore disappears under the water's
    // edge, which lies at about 636 in the middle.
    outlined(p, pool, vgrad(628, 720, QColor(0x5A, 0x8E, 0xC8), QColor(0x22, 0x44, 0x7E)), 2.0);
    p.setPen(QPen(alpha(Qt::white, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 670), QPointF(120, 670));
    p.drawLine(QPointF(360, 680), QPointF(430, 680));
    {
        const QColor shell(0xC0, 0x44, 0x2C), shellShade(0x7A, 0x24, 0x1A);
        // Anchor of the whole crayfish: its parts are offsets from c, from claw tips 80 above to
        // the tail 48 below. In the loops, s = -1 and 1 mirror a part left and right.
        const QPointF c(250, 662);
        // legs
        for (int s : { -1, 1 })
            for (int i = 0; i < 3; ++i)
                limb(p,
                    { { c.x() + s * 12, c.y() - 4 + i * 12.0 },
                        { c.x() + s * 28, c.y() + i * 12.0 },
                        { c.x() + s * 34, c.y() + 10 + i * 12.0 } },
                    3.5, shellShade);
        // claws reaching toward the path
        for (int s : { -1, 1 }) {
            limb(p,
                { { c.x() + s * 10, c.y() - 18 }, { c.x() + s * 28, c.y() - 36 },
                    { c.x() + s * 22, c.y() - 52 } },
                6, shell);
            outlined(p,
                smooth({ { c.x() + s * 22, c.y() - 48 }, { c.x() + s * 32, c.y() - 68 },
                    { c.x() + s * 20, c.y() - 80 }, { c.x() + s * 16, c.y() - 62 },
                    { c.x() + s * 10, c.y() - 70 }, { c.x() + s * 12, c.y() - 54 } }),
                roundLit(QRectF(c.x() - 34, c.y() - 80, 68, 40), shell.lighter(120), shellShade),
                2.0);
        }
        // The shell comes after the legs and claws so that it hides where they start, 10 to 12
        // from the centre line.
        outlined(p,
            smooth({ { c.x(), c.y() - 30 }, { c.x() + 16, c.y() - 14 }, { c.x() + 14, c.y() + 20 },
                { c.x() + 8, c.y() + 48 }, { c.x() - 8, c.y() + 48 }, { c.x() - 14, c.y() + 20 },
                { c.x() - 16, c.y() - 14 } }),
            roundLit(QRectF(c.x() - 16, c.y() - 30, 32, 80), shell.lighter(125), shellShade));
        p.setPen(QPen(shellShade.darker(120), 1.8));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(c.x() - 13, c.y() + 6 + i * 10.0),
                QPointF(c.x() + 13, c.y() + 6 + i * 10.0));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(c.x() - 6, c.y() - 22), 2.5, 2.5);
        p.drawEllipse(QPointF(c.x() + 6, c.y() - 22), 2.5, 2.5);
        // ripples where it breaks the surface
        p.setPen(QPen(alpha(Qt::white, 0.8), 2));
        // The brush still holds the ink used for the eyes, and without this reset the ripple would
        // be a solid dark oval.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.x(), c.y() + 40), 36, 7);
    }
}

void scenes::theSun(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, 720, kDayTop, kDayLow));
    const QPointF sc(250, 150);
    // straight and wavy rays, alternating
    for (int i = 0; i < 16; ++i) {
        // Subtracting a quarter turn makes ray 0 point straight up, since y grows downward. Steps
        // are 22.5 degrees, so i = 4 points right.
        const qreal a = i * 2 * kPi / 16 - kPi / 2;
        const QPointF dir(std::cos(a), std::sin(a)), nrm(-std::sin(a), std::cos(a));
        if (i % 2 == 0) {
            // The base corners lie about 91 from the centre, inside the disc of radius 92 that is
            // painted later, so the flat base never shows.
            const QPainterPath ray
                = poly({ sc + dir * 90 + nrm * 14, sc + dir * 200, sc + dir * 90 - nrm * 14 });
            outlined(p, ray, kGold, 2.0);
        } else {
            // Seven points run from radius 88 to 190. The first sits on the axis under the disc,
            // and the others swing 9 to either side in turn.
            QVector<QPointF> pts;
            for (int j = 0; j <= 6; ++j)
                pts.push_back(sc + dir * (88 + j * 17.0)
                    + nrm
                        * (j == 0         ? 0.0
                                : (j % 2) ? 9.0
                                          : -9.0));
            const QPainterPath wave = smooth(pts, false);
            p.setBrush(Qt::NoBrush);
            // The same wave is stroked twice, ink first and a narrower gold line on top, and the
            // ink left showing at the sides forms its outline.
            p.setPen(ink(11));
            p.drawPath(wave);
            p.setPen(
                QPen(QColor(0xE8, 0xB8, 0x3E), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(wave);
        }
    }
    halo(p, sc, 120, QColor(0xFF, 0xF6, 0xD0), 0.7);
    outlined(p, ellipse(sc, 92, 92),
        roundLit(QRectF(158, 58, 184, 184), QColor(0xFF, 0xE8, 0x8A), kGold));
    // the sun's face
    p.setPen(ink(2.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath fp;
    fp.moveTo(208, 136);
    fp.quadTo(222, 128, 236, 136);
    fp.moveTo(264, 136);
    fp.quadTo(278, 128, 292, 136);
    fp.moveTo(250, 146);
    fp.quadTo(258, 168, 246, 172);
    fp.moveTo(230, 194);
    fp.quadTo(250, 204, 270, 194);
    p.drawPath(fp);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(222, 146), 5, 7);
    p.drawEllipse(QPointF(278, 146), 5, 7);
    p.setBrush(alpha(QColor(0xE0, 0x70, 0x40), 0.35));
    p.drawEllipse(QPointF(206, 178), 14, 8);
    p.drawEllipse(QPointF(294, 178), 14, 8);

    // grey wall with sunflowers over it
    const qreal wallTop = 420, wallBottom = 520;
    for (int i = 0; i < 4; ++i) {
        // Flower centres are 120 apart and alternate between y = 392 and 372. The stems start at
        // 430, below the wall top at 420, and the wall painted next hides those ends.
        const QPointF c(70 + i * 120.0, 392 - (i % 2) * 20.0);
        limb(p, { { c.x(), wallTop + 10 }, { c.x() + 2, c.y() + 20 } }, 6, kGreen);
        leaf(p, { c.x() + 2, c.y() + 40 }, 30, -30);
        leaf(p, { c.x(), c.y() + 55 }, 30, -150);
        sunflower(p, c, 34);
    }
    outlined(p,
        poly({ { -10, wallTop }, { 510, wallTop }, { 510, wallBottom }, { -10, wallBottom } }),
        vgrad(wallTop, wallBottom, QColor(0xB8, 0xB4, 0xB6), QColor(0x84, 0x80, 0x88)));
    p.setPen(QPen(QColor(0x6E, 0x6A, 0x74), 2));
    // Four courses of 25 fill the wall's height of 100. Odd courses shift their upright joints by
    // 30, half a brick, and row 0 skips its horizontal line because the wall's top edge is already
    // there.
    for (int row = 0; row < 4; ++row) {
        const qreal y = wallTop + row * 25;
        if (row)
            p.drawLine(QPointF(0, y), QPointF(500, y));
        for (int i = 0; i < 9; ++i) {
            const qreal x = i * 60 + ((row % 2) ? 30 : 0);
            p.drawLine(QPointF(x, y), QPointF(x, y + 25));
        }
    }
    outlined(p,
        poly({ { -10, wallTop - 10 }, { 510, wallTop - 10 }, { 510, wallTop + 2 },
            { -10, wallTop + 2 } }),
        QColor(0xC8, 0xC4, 0xC6), 2.0);
    // meadow in front
    filled(p, poly({ { 0, wallBottom }, { 500, wallBottom }, { 500, 720 }, { 0, 720 } }),
        vgrad(wallBottom, 720, QColor(0x9C, 0xC8, 0x6A), QColor(0x4E, 0x8A, 0x4A)));

    // the white horse walking right, the child astride
    horse(p, { 236, 548 }, 0.9, false,
        { kWhite, QColor(0xC8, 0xC2, 0xB6), QColor(0xC8, 0xBE, 0xAA) });

    // red banner streaming behind, on a staff held high
    limb(p, { { 162, 292 }, { 212, 520 } }, 6, QColor(0x8A, 0x5A, 0x34));
    // The first and last points, (162, 296) and (172, 342), both lie along the staff, so the cloth
    // looks attached to it.
    const QPainterPath banner = smooth({ { 162, 296 }, { 110, 282 }, { 50, 300 }, { 14, 340 },
        { 36, 384 }, { 86, 376 }, { 136, 392 }, { 172, 342 } });
    outlined(p, banner, hgrad(14, 172, kRedShade, kRed.lighter(115)));
    p.setPen(QPen(alpha(kRedShade.darker(120), 0.8), 2));
    p.drawLine(QPointF(66, 314), QPointF(76, 376));
    p.drawLine(QPointF(114, 296), QPointF(118, 380));
    outlined(p, ellipse({ 162, 290 }, 6, 6), kGold, 1.8);

    // the child: arms open, a wreath and a red feather
    const QPointF head(246, 372);
    const qreal hr = 27;
    // The shaded leg goes under the robe and the lighter one, drawn after the robe, lies over it,
    // which sets one leg behind the other.
    limb(p, { { 234, 474 }, { 262, 506 }, { 270, 540 } }, 17, QBrush(kSkinShade));
    filled(p, poly({ { 238, 402 }, { 254, 402 }, { 254, 410 }, { 238, 410 } }), kSkinShade);
    outlined(p,
        smooth({ { 246, 400 }, { 268, 408 }, { 272, 450 }, { 266, 490 }, { 226, 492 }, { 220, 450 },
            { 224, 408 } }),
        roundLit(QRectF(220, 400, 52, 92), kWhite, kWhiteShade));
    limb(p, { { 254, 478 }, { 284, 512 }, { 286, 560 } }, 17, QBrush(kSkin));
    limb(p, { { 228, 414 }, { 196, 396 }, { 174, 352 } }, 13, QBrush(kSkin));
    limb(p, { { 266, 414 }, { 298, 396 }, { 318, 366 } }, 13, QBrush(kSkin));
    hand(p, { 172, 346 }, 10);
    hand(p, { 320, 360 }, 10);
    face(p, head, hr);
    hairCap(p, head, hr, kHairGold);
    // a wreath of small flowers and a red feather
    outlined(p, smooth({ { 252, 350 }, { 276, 310 }, { 300, 288 }, { 290, 316 }, { 262, 354 } }),
        kRed, 2.0);
    // Angles run from 180 to 360 degrees in steps of 30, the upper half of an oval because y grows
    // downward. Beads go from (221, 363) over (246, 348) to (271, 363), and the middle one covers
    // the feather's root.
    for (int i = 0; i < 7; ++i) {
        const qreal a = kPi + i * kPi / 6;
        outlined(p, ellipse(head + QPointF(25 * std::cos(a), -9 + 15 * std::sin(a)), 6.5, 5.5),
            (i % 2) ? QColor(0xF2, 0xD0, 0x3A) : kGreen, 1.4);
    }
}
