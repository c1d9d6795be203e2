/*
 * Paints five card scenes back to front on the caller's QPainter: sky and distance first, then
 * ground, props and figures, with later shapes hiding the edges and joints of earlier ones. A
 * Figure is filled in, passed to a pose helper such as standingFigure, then reused for its hat and
 * arms, so the order of those calls decides what overlaps. The number of coins has to match the
 * card, whether they come from a loop or single emblem calls. Positions are absolute, so moving
 * one item usually means moving its neighbours. Clips and transforms sit inside save and restore
 * so that they don't affect later drawing.
 */
#include "pentacles.h"
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// The pentacles from the Six to the Ten.

namespace scenes {

using namespace toolkit;
using namespace scenes::pentacles;

void pentaclesSix(QPainter &p)
{
    sky(p, QColor(0xC4, 0xDC, 0xA8), QColor(0xF0, 0xF0, 0xD6), 440);
    town(p, 444, -6, 506, 120, QColor(0xC4, 0xA6, 0x7C), kRoof, 6);
    ground(p, 442, QColor(0x7C, 0x8A, 0x46), QColor(0xA8, 0xB0, 0x6A));
    // Two rows of three make the six, centred at x 130, 250 and 370 and at y 82 and 170. The
    // decimal literals matter: inside braces, an int computed from the loop variable would be a
    // narrowing conversion to qreal and would not compile.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
            emblem(
                p, art::Suit::Pentacles, EmblemAt::coin({ 130.0 + i * 120, 82.0 + row * 88 }, 66));

    Figure merchant;
    merchant.head = { 262, 372 };
    merchant.r = 30;
    merchant.robe = kRed;
    merchant.under = kOchre;
    merchant.beard = kHairDark;
    merchant.face = { -0.5, false, false, 0 };
    standingFigure(p, merchant, 690);
    hat(p, merchant.head, merchant.r, QColor(0x5E, 0x3A, 0x26), HatStyle::Cap);
    // The scales held up in his left hand, his right hand giving to the beggar at the left.
    arm(p, merchant, 1, { 372, 432 }, { 392, 340 });
    balance(p, { 392, 328 }, 128, 0);
    // The hand is painted again after the balance so that the fingers close over its top instead
    // of vanishing behind it.
    hand(p, { 392, 334 }, merchant.r * 0.36);
    // This hand ends at (172, 486), while the kneeling man's raised hand ends at (164, 524). The
    // gap of 38 in height keeps giver and receiver apart, so move both ends together.
    arm(p, merchant, -1, { 204, 476 }, { 172, 486 });

    Figure left;
    left.head = { 100, 510 };
    left.r = 25;
    left.robe = kRag;
    left.under = QColor();
    left.hair = kHairDark;
    left.face = { 1, false, false, -8 };
    kneelingFigure(p, left, 690, 1, true);
    // A headband sized from the radius, so it follows the head if that is moved or scaled. With r
    // 25 it runs from (78.75, 497.5) to (121.25, 502.5), dipping 5 toward the side he faces, and
    // is 7.5 thick.
    tube(p,
        seg(left.head + QPointF(-left.r * 0.85, -left.r * 0.5),
            left.head + QPointF(left.r * 0.85, -left.r * 0.3)),
        left.r * 0.3, kWhite);
    arm(p, left, -1, { 84, 610 }, { 112, 600 });
    arm(p, left, 1, { 150, 584 }, { 164, 524 });
    Figure right;
    right.head = { 432, 548 };
    right.r = 23;
    right.robe = QColor(0x7A, 0x72, 0x64);
    right.under = QColor();
    right.hair = kHairGrey;
    right.face = { -1, false, false, 6 };
    kneelingFigure(p, right, 694, -1, true);
    hat(p, right.head, right.r, QColor(0x5E, 0x66, 0x7A), HatStyle::Hood);
    arm(p, right, 1, { 470, 626 }, { 440, 616 });
    arm(p, right, -1, { 380, 604 }, { 392, 540 });
}

void pentaclesSeven(QPainter &p)
{
    sky(p, QColor(0x8C, 0xBC, 0xB0), QColor(0xE4, 0xEE, 0xD2), 400);
    land(p, ridge(404, 16, 1.1, 1.9), QColor(0x7E, 0xA4, 0x5A), QColor(0x5E, 0x84, 0x44));
    QPainterPath field = ridgeThrough({ { -10, 430 }, { 250, 424 }, { 510, 432 } }, kH + 10);
    furrows(p, field, { 250, 330 }, 26, QColor(0x9A, 0x70, 0x46), QColor(0x6A, 0x48, 0x2C));

    // The tall bush bearing six coins among its leaves.
    QPainterPath bush;
    // The ellipses overlap heavily. Under Qt's default odd-even rule the doubly covered areas
    // would become holes; the winding rule fills them.
    bush.setFillRule(Qt::WindingFill);
    for (const QPointF &c : { QPointF(150, 250), QPointF(90, 330), QPointF(210, 330),
             QPointF(80, 450), QPointF(220, 440), QPointF(150, 540), QPointF(150, 400) })
        bush.addEllipse(c, 100, 92);
    // A ragged rim of smaller clumps.
    for (int i = 0; i < 16; ++i) {
        // Sixteen clumps stand 22.5 degrees apart on an oval around (152, 400). As y grows
        // downward, i = 0 lies at the right, (302, 400), and i = 4 at the bottom, (152, 640).
        const qreal a = i * 2 * kPi / 16;
        bush.addEllipse(QPointF(152 + std::cos(a) * 150, 400 + std::sin(a) * 240), 40, 36);
    }
    // Merging the ellipses into one shape leaves a single outer contour; otherwise the outline
    // would also be stroked along the arcs inside the bush.
    bush = bush.simplified();
    // The trunk goes down before the bush, which then covers its upper part and leaves just the
    // foot showing.
    tube(p, curve({ { 150, 690 }, { 146, 600 }, { 152, 520 } }), 16, kWood);
    outlined(
        p, bush, roundLit(bush.boundingRect(), QColor(0x5C, 0x94, 0x3E), QColor(0x2E, 0x5A, 0x26)));
    p.save();
    // The dabs below are spread over a rectangle larger than the bush, so the clip trims those
    // that fall outside. IntersectClip keeps whatever clip the caller has already set.
    p.setClipPath(bush, Qt::IntersectClip);
    for (int i = 0; i < 70; ++i) {
        // Multiplying by a step and taking the remainder scatters the dabs without a random
        // generator, so the picture is the same on each run. For i = 7 the centre is (371 % 330 -
        // 20, 150 + 497), that is (21, 647).
        const QPointF c((i * 53) % 330 - 20, 150 + (i * 71) % 520);
        filled(p, ellipse(c, 16, 11), alpha(QColor(0x7C, 0xB4, 0x4E), 0.45));
    }
    p.restore();
    for (int i = 0; i < 40; ++i) {
        // The step is the golden angle in radians, about 137.5 degrees, which keeps successive
        // leaves from lining up in spokes. The remainders vary the distance as well: i = 1 uses
        // radii 77 and 103 and lands near (93, 470).
        const qreal a = i * 2.39996;
        const QPointF c(
            150 + std::cos(a) * (60 + (i * 17) % 90), 400 + std::sin(a) * (80 + (i * 23) % 150));
        leaf(p, c, 24, i * 47.0, QColor(0x8C, 0xC0, 0x5A));
    }
    // Neighbouring centres are at least 110 apart, so coins 64 across stay separate and countable.
    // They are painted after the leaves so that no leaf hides a rim.
    const QVector<QPointF> onBush { { 96, 258 }, { 206, 238 }, { 84, 382 }, { 204, 366 },
        { 112, 504 }, { 226, 490 } };
    for (const QPointF &c : onBush)
        emblem(p, art::Suit::Pentacles, EmblemAt::coin(c, 64));

    // The farmer leaning on his hoe, looking at the bush; the seventh coin at his feet.
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 330, 656 }, 64));
    Figure f;
    f.head = { 404, 390 };
    f.r = 30;
    f.robe = QColor(0x6A, 0x86, 0x3A);
    f.under = QColor();
    f.legs = QColor(0x7A, 0x5A, 0x3A);
    f.hair = QColor(0x8A, 0x5A, 0x34);
    f.face = { -1, false, false, -8 };
    standingFigure(p, f, 690);
    hat(p, f.head, f.r, QColor(0xD8, 0xB8, 0x64), HatStyle::Brimmed);
    // Both hands folded on the top of the hoe's handle.
    tube(p, seg({ 250, 690 }, { 378, 458 }), 9, kWood.lighter(115));
    outlined(p, poly({ { 222, 684 }, { 262, 676 }, { 268, 694 }, { 226, 700 } }), kSteel);
    // The arms follow the hoe so that the hands lie over its handle. At y 470 the handle passes x
    // 371, which is why the first hand ends at 372; a change to the handle's slope needs new hand
    // positions.
    arm(p, f, -1, { 352, 506 }, { 372, 470 });
    arm(p, f, 1, { 432, 512 }, { 386, 478 });
}

void pentaclesEight(QPainter &p)
{
    sky(p, QColor(0xA4, 0xAA, 0x9E), QColor(0xDE, 0xDE, 0xCE), 430);
    land(p, ridgeThrough({ { 240, 440 }, { 360, 372 }, { 440, 360 }, { 520, 380 } }, 460),
        QColor(0x8A, 0x9A, 0x66), QColor(0x6E, 0x80, 0x52));
    town(p, 378, 350, 470, 60, QColor(0xBE, 0x9C, 0x72), kRoof, 8);
    // The ground begins at 436, above the hill's lower edge at 460, so the overlap hides the
    // hill's base.
    ground(p, 436, QColor(0x7A, 0x70, 0x48), QColor(0x9E, 0x98, 0x68));

    // The board where the finished coins hang, two columns of three.
    for (const qreal x : { 44.0, 216.0 })
        tube(p, seg({ x, 130 }, { x, 600 }), 14, kWood);
    const QRectF board(34, 140, 192, 330);
    outlined(p, rectPath(board.x(), board.y(), board.width(), board.height()),
        sideLit(board, QColor(0xA6, 0x7A, 0x4A), 0.8));
    p.setPen(pen(QColor(0x7A, 0x54, 0x30), 1.5));
    // Three seams split the 192 wide board into four planks of 48, at x 82, 130 and 178. They stop
    // 2 short of the board's top and bottom to stay inside its outline.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(34 + i * 48, 142), QPointF(34 + i * 48, 468));
    // The six coins span x 49 to 211 and y 163 to 445, inside the board's 34 to 226 and 140 to
    // 470. Larger coins or wider steps have to be checked against those edges.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            emblem(p, art::Suit::Pentacles,
                EmblemAt::coin({ 86.0 + col * 88, 200.0 + row * 104 }, 74));

    // The craftsman at his bench, chisel and mallet on the coin before him.
    Figure f;
    f.head = { 360, 300 };
    f.r = 32;
    f.robe = QColor(0x4A, 0x6A, 0x3A);
    f.under = QColor(0x8A, 0x5C, 0x34);
    f.hair = kHairDark;
    f.face = { -0.6, false, false, -10 };
    seatedFigure(p, f, 470, 628);
    // Leather apron over his lap.
    const QPainterPath apron = poly({ { 318, 392 }, { 402, 392 }, { 424, 520 }, { 298, 520 } });
    outlined(p, apron, sideLit(apron.boundingRect(), QColor(0x8A, 0x5C, 0x34), 1.3));
    const QColor bench = kWood.lighter(112);
    for (const qreal x : { 248.0, 450.0 })
        tube(p, seg({ x, 520 }, { x, 668 }), 14, bench);
    // The front panel covers the legs down to y 638, leaving their last 30 visible, and hides the
    // part of the seated figure behind the bench.
    outlined(p, rectPath(240, 520, 220, 118),
        sideLit(QRectF(240, 520, 220, 118), bench.darker(112), 0.8));
    p.setPen(pen(bench.darker(150), 1.5));
    // The steps of 39 put the seams at y 559 and 598, so the last of the three boards is 40 high
    // and takes up the remainder of 118.
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(240, 520 + i * 39), QPointF(460, 520 + i * 39));
    outlined(p, rectPath(232, 500, 236, 20), sideLit(QRectF(232, 500, 236, 20), bench));
    // With a radius of 37 the coin's lower rim is at y 499, resting on the bench top at 500. Its
    // upper rim at 425 is where the chisel's tip, at 426, meets it.
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 290, 462 }, 74));
    arm(p, f, -1, { 290, 420 }, { 296, 398 });
    tube(p, seg({ 296, 404 }, { 292, 426 }), 5, kSteel);
    arm(p, f, 1, { 446, 390 }, { 434, 318 });
    tube(p, seg({ 434, 318 }, { 424, 276 }), 6, kWood);
    // The mallet's head spans x 408 to 440 and ends at y 276, so the handle's upper end, (424,
    // 276), meets the middle of its underside.
    outlined(p, rectPath(408, 252, 32, 24), sideLit(QRectF(408, 252, 32, 24), kWood.darker(110)));
    hand(p, { 434, 318 }, f.r * 0.36);
    // The eighth leans against the bench's foot.
    p.save();
    // Moving the origin to the coin's centre before rotating tilts the coin in place. In the
    // reverse order the centre itself would swing around the canvas origin.
    p.translate(392, 660);
    p.rotate(8);
    emblem(p, art::Suit::Pentacles, EmblemAt::coin({}, 72));
    p.restore();
}

void pentaclesNine(QPainter &p)
{
    sky(p, QColor(0xE2, 0xBE, 0x5E), QColor(0xF6, 0xEA, 0xB8), 400);
    cloud(p, QPointF(120, 80), 150, QColor(0xFA, 0xF0, 0xD0));
    land(p, ridgeThrough({ { 150, 330 }, { 300, 248 }, { 420, 232 }, { 520, 244 } }, 420),
        QColor(0x9A, 0xA4, 0x5A), QColor(0x7A, 0x86, 0x46));
    // The manor on its hill.
    const QColor manorWall(0xD2, 0xB4, 0x84);
    tower(p, 346, 26, 176, 252, manorWall, manorWall.darker(130));
    filled(p, rectPath(372, 194, 74, 58), hgrad(372, 446, manorWall, manorWall.darker(125)));
    // The ridge at x 409 is the middle of the hall, and the eaves overhang its walls by 4. The
    // second tower comes later and covers the right eave where they overlap.
    filled(p, poly({ { 368, 196 }, { 409, 168 }, { 450, 196 } }), kRoof);
    filled(p, rectPath(402, 224, 14, 28), manorWall.darker(160));
    tower(p, 444, 22, 186, 252, manorWall, manorWall.darker(130));
    ground(p, 380, QColor(0x6E, 0x7E, 0x38), QColor(0x9A, 0xA2, 0x58));

    // Vines trained on stakes to either side, the coins hanging among them.
    const QColor grape(0x5A, 0x3A, 0x6A);
    for (const qreal x : { 20.0, 112.0, 362.0, 430.0, 496.0 }) {
        tube(p, seg({ x, 256 }, { x, 650 }), 8, kWood);
        tube(p, curve({ { x, 640 }, { x - 10, 560 }, { x + 10, 450 }, { x - 8, 340 }, { x, 262 } }),
            5, kWood.darker(115));
        // Odd leaves grow to the right of the stake and even ones to the left, with their angles
        // mirrored to match. For i = 4 the leaf sits 6 left at y 394, is 32 in size and is turned
        // to -148 degrees.
        for (int i = 0; i < 12; ++i)
            leaf(p, { x + (i % 2 ? 6 : -6), 270.0 + i * 31 }, 26 + (i % 3) * 6,
                i % 2 ? -20.0 - i * 3 : -160.0 + i * 3, i % 3 ? kLeaf : kLeaf.lighter(125));
    }
    // The wires run from x 10 to 122 and from 352 to 502, reaching just past the outer stakes on
    // both sides and leaving the middle open for the lady.
    for (const qreal x0 : { 10.0, 352.0 })
        tube(p, seg({ x0, 262 }, { x0 + (x0 < 100 ? 112 : 150), 262 }), 4, kWood.darker(115));
    for (const QPointF &c : { QPointF(20, 560), QPointF(112, 580), QPointF(496, 560),
             QPointF(430, 580), QPointF(362, 600) })
        grapes(p, c, 46, grape);
    // Three rows of three make the nine. The columns hang between neighbouring stakes, and the
    // right-hand pair are 72 apart, which leaves 14 between coins 58 across.
    for (int i = 0; i < 3; ++i) {
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 66, 310.0 + i * 78 }, 58));
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 392, 310.0 + i * 78 }, 58));
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 464, 310.0 + i * 78 }, 58));
    }

    // The lady of the vineyard in a gown strewn with flowers, a hooded falcon on her glove.
    Figure f;
    f.head = { 228, 246 };
    f.r = 36;
    f.robe = QColor(0xE6, 0xB8, 0x3A);
    f.under = QColor();
    f.hair = QColor(0xA0, 0x5A, 0x2A);
    f.hairLength = 2.8;
    f.face = { 0.3, false, true, 0 };
    standingFigure(p, f, 690);
    // The gown's outline is rebuilt from the same Figure to serve as a clip, so the flowers stop
    // at its edges. The arms are drawn after the restore, which puts the sleeves on top of the
    // pattern.
    const QPainterPath gown = robePath(f, 690 - f.r * 0.35, f.r * 3.2);
    p.save();
    p.setClipPath(gown, Qt::IntersectClip);
    // Odd rows shift by 20, half a column, to stagger the flowers, and one in three is white. Row
    // 1, column 2 gives (212, 368), and since 1 + 2 divides by 3 it is white.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 7; ++col)
            rose(p, QPointF(112 + col * 40 + (row % 2) * 20, 330 + row * 38), 7,
                (row + col) % 3 ? kRed : kWhite);
    p.restore();
    arm(p, f, -1, { 160, 420 }, { 196, 450 });
    const QPointF glove(318, 318);
    arm(p, f, 1, { 322, 400 }, glove);
    // The shading rectangle is the ellipse's bounding box written out: 318 - 18 is 300 and 318 -
    // 15 is 303. It does not follow the glove, so change both together.
    outlined(
        p, ellipse(glove, 18, 15), sideLit(QRectF(300, 303, 36, 30), QColor(0x8A, 0x5C, 0x34)));
    // The falcon stands on the glove, its hood on.
    const QPointF perch = glove - QPointF(0, 14);
    const QColor feather(0x7A, 0x5E, 0x44);
    p.save();
    // From here the bird has its own coordinates, with its feet at the origin and negative y
    // upward. The feet sit 1 below the glove's upper rim, so the bird appears to grip it.
    p.translate(perch);
    p.scale(1.25, 1.25);
    // The scale enlarges pen widths too, so dividing by 1.25 brings the bird's outlines back to
    // the same thickness as the rest of the card.
    const qreal w = kLine / 1.25;
    outlined(p, poly({ { -4, -8 }, { 8, -8 }, { 12, 30 }, { -2, 30 } }), feather.darker(115), w);
    const QPainterPath body
        = smooth({ { -14, -4 }, { -19, -34 }, { -10, -58 }, { 8, -60 }, { 18, -38 }, { 14, -4 } });
    outlined(p, body, roundLit(body.boundingRect(), feather.lighter(125), feather.darker(125)), w);
    filled(p, ellipse({ -6, -30 }, 9, 21), QColor(0xEE, 0xDE, 0xBC));
    p.setPen(pen(feather.darker(130), 2.4));
    for (int i = 0; i < 5; ++i)
        p.drawPoint(QPointF(-9 + (i % 2) * 6, -44 + i * 7));
    const QPainterPath wingPath
        = smooth({ { 2, -54 }, { 20, -40 }, { 18, -6 }, { 10, 14 }, { 2, -24 } });
    outlined(p, wingPath, sideLit(wingPath.boundingRect(), feather.darker(110), 1.3), w);
    folds(p, wingPath, { { 8, -40 }, { 12, -30 } }, { { 10, 6 }, { 16, -4 } }, feather.darker(150),
        1.4);
    outlined(p, ellipse({ -2, -66 }, 13, 12), ball({ -2, -68 }, 14, feather.lighter(115)), w);
    // Hooked beak below the hood, then the hood over the crown and eyes, a plume on top.
    outlined(p, poly({ { -12, -64 }, { -21, -58 }, { -12, -56 } }), kGoldLight, 1.6);
    const QPainterPath hood = smooth(
        { { -15, -64 }, { -14, -76 }, { -2, -82 }, { 11, -76 }, { 12, -62 }, { -2, -66 } });
    outlined(p, hood, ball({ -4, -74 }, 14, QColor(0x9A, 0x2A, 0x22)), w);
    tube(p, curve({ { -2, -82 }, { 2, -92 }, { 8, -96 } }), 3, kGold);
    p.setPen(ink(2.2 / 1.25));
    // The talons come last and reach from just above the feet to 8 below, which after scaling is
    // 10 down over the glove.
    for (const qreal x : { -8.0, 4.0 })
        p.drawPath(bend({ x, -2 }, { x - 3, 4 }, { x + 2, 8 }));
    p.restore();
}

void pentaclesTen(QPainter &p)
{
    sky(p, QColor(0xC6, 0xD8, 0x8A), QColor(0xF4, 0xF0, 0xC8), 470);
    town(p, 476, -6, 506, 140, QColor(0xC8, 0xA8, 0x7A), kRoof, 10);
    ground(p, 474, QColor(0x9E, 0x86, 0x5C), QColor(0xBE, 0xA6, 0x78));
    p.setPen(pen(QColor(0x8A, 0x72, 0x4C), 1.5));
    // Squaring i widens the gaps toward the viewer, 18, 54 and then 90, so the paving seems to
    // recede. The lines fall at y 500, 518, 572 and 662.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(0, 500 + i * i * 18), QPointF(kW, 500 + i * i * 18));

    // In the courtyard beyond the arch, the couple and their child.
    Figure man;
    man.head = { 296, 446 };
    man.r = 19;
    man.robe = QColor(0x4E, 0x6E, 0x36);
    man.under = kOchre;
    man.beard = kHairDark;
    man.face = { 1, false, true, 0 };
    standingFigure(p, man, 656);
    Figure woman;
    woman.head = { 372, 452 };
    woman.r = 18;
    woman.robe = kRusset;
    woman.under = QColor(0xE8, 0xD8, 0xB0);
    woman.hair = kHairGold;
    woman.hairLength = 2.4;
    woman.face = { -1, false, true, 0 };
    standingFigure(p, woman, 652);
    arm(p, man, 1, { 326, 510 }, { 338, 520 });
    Figure child;
    child.head = { 416, 536 };
    child.r = 13;
    child.robe = QColor(0x5A, 0x8A, 0xB0);
    child.under = QColor();
    child.legs = QColor(0xE8, 0xD8, 0xB0);
    child.hair = kHairGold;
    child.face = { -1, false, true, 0 };
    standingFigure(p, child, 666);

    // The archway we look through.
    const QColor stone = QColor(0xB4, 0x9A, 0x74);
    QPainterPath frame = rectPath(-10, -10, kW + 20, 720);
    // Cutting the arch out leaves the courtyard already painted behind it visible. The arch's foot
    // at 730 lies below the rectangle's edge at 710, so the opening runs out at the bottom with no
    // sill.
    frame = frame.subtracted(archPath(56, 444, 20, 730));
    masonry(p, frame, 44, 80, stone);
    outlined(p, frame, Qt::NoBrush);
    // The rectangle repeats the opening's bounds as width and height: 56 + 388 is 444 and 20 + 710
    // is 730. Both have to change together or the ring of stones will not fit the hole.
    stoneArch(p, QRectF(56, 20, 388, 710), 30, stone.lighter(108));

    // The old man at the gate with his two dogs.
    Figure elder;
    elder.head = { 112, 470 };
    elder.r = 25;
    elder.robe = QColor(0x6A, 0x3A, 0x5E);
    elder.under = kOchre;
    elder.hair = kHairGrey;
    elder.beard = kWhiteShade;
    elder.face = { 1, false, false, 0 };
    outlined(p, rectPath(52, 580, 120, 40), sideLit(QRectF(52, 580, 120, 40), stone.darker(110)));
    seatedFigure(p, elder, 590, 700);
    const QPainterPath robe = robePath(elder, 590 + elder.r * 0.6, elder.r * 2.4);
    p.save();
    p.setClipPath(robe, Qt::IntersectClip);
    // The remainder picks one of four columns and the integer division one of three rows, so i = 6
    // falls at (128, 564). Clusters that cross the robe's edge are trimmed by the clip.
    for (int i = 0; i < 12; ++i)
        grapes(p, { 60.0 + (i % 4) * 34, 520.0 + (i / 4) * 44 }, 22, kGold);
    p.restore();
    arm(p, elder, 1, { 160, 590 }, { 176, 604 });
    canine(p, { 232, 702 }, 0.62, true, QColor(0xE8, 0xE0, 0xD0), QColor(0xA8, 0x9A, 0x86),
        Canine::SittingDog);
    canine(p, { 300, 710 }, 0.56, true, QColor(0xB8, 0x8A, 0x5A), QColor(0x7A, 0x56, 0x36),
        Canine::SittingDog);

    // The ten coins hang over all in three columns.
    for (int i = 0; i < 4; ++i)
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 250, 96.0 + i * 86 }, 62));
    // The side columns start 44 lower than the middle one, about half the step of 86, so their
    // coins sit level with its gaps. Together with the middle four they make ten.
    for (int i = 0; i < 3; ++i) {
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 140, 140.0 + i * 86 }, 62));
        emblem(p, art::Suit::Pentacles, EmblemAt::coin({ 360, 140.0 + i * 86 }, 62));
    }
}

} // namespace scenes
