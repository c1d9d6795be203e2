/*
 * Paints four card pictures on a 500 by 720 canvas, each from back to front, so that later shapes
 * hide the cut ends and joins of earlier ones. The helpers in the unnamed namespace serve the last
 * two scenes: coffins and rising figures for one, wreath, bows and corner creatures for the other.
 * Most of them take an anchor point c and add offsets to it, while risingFigure and ribbonBow move
 * the painter itself and restore it afterwards. The scenes, coffinFront and the animal heads leave
 * their last pen and brush set, so direct drawing has to choose its own first.
 */
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>
#include <tuple>

// Major arcana 18 to 21: The Moon, The Sun, Judgement, The World.

using namespace toolkit;

namespace {

// ---------------------------------------- 20 Judgement

void risingFigure(QPainter &p, const QPointF &c, qreal scale, bool longHair)
{
    // The figure is drawn around its own origin, placed at c: the body spans y from -50 to 40 and
    // the raised hands sit near -114. The scale must not be zero, because the outline widths below
    // are divided by it.
    p.save();
    p.translate(c);
    p.scale(scale, scale);
    const QColor grey(0xB6, 0xB6, 0xC0), greyShade(0x7E, 0x7E, 0x8C);
    const QColor hair(0x8C, 0x8A, 0x96);
    // Long hair is painted first so that the body and face cover its inner part.
    if (longHair)
        hairBack(p, { 0, -70 }, 18, hair, 1.9);
    // arms raised
    limb(p, { { -16, -38 }, { -40, -70 }, { -46, -110 } }, 11, QBrush(grey), kRim / scale);
    // Dividing by the scale cancels the painter's scaling and keeps outlines equally heavy on near
    // and far figures. At scale 0.5 a width of 2.0 becomes 4.0 here and is drawn as 2.0 again.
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
    QPainterPath hp;
    // The cap of hair is a crescent between two curves that share their ends. The upper one peaks
    // at y = -90 and the lower one at -78, so the hair is 12 thick in the middle.
    hp.moveTo(-14, -72);
    hp.cubicTo(-18, -96, 18, -96, 14, -72);
    hp.quadTo(0, -84, -14, -72);
    outlined(p, hp, hair, 2.0 / scale);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(-5, -70), 1.8, 2.4);
    p.drawEllipse(QPointF(5, -70), 1.8, 2.4);
    // Without this, the next figure and the coffin's front board would be drawn in this figure's
    // shifted and scaled coordinates.
    p.restore();
}

// An open coffin afloat, seen a little from above: the dark opening first, the risen figures
// next, then the front board hides them below the waist.
void coffinOpening(QPainter &p, const QPointF &c, qreal w)
{
    // Depth follows the width: 380 gives 45.6 and 110 gives 13.2. The back edge is 14 shorter at
    // each end to suggest perspective, and the front edge lies at c.y, where coffinFront begins.
    const qreal d = w * 0.12;
    outlined(p,
        poly({ { c.x() - w / 2 + 14, c.y() - d }, { c.x() + w / 2 - 14, c.y() - d },
            { c.x() + w / 2, c.y() }, { c.x() - w / 2, c.y() } }),
        vgrad(c.y() - d, c.y(), QColor(0x5A, 0x44, 0x36), QColor(0x2A, 0x1E, 0x1A)));
}

// Must be called after the figures and with the same c and w as coffinOpening, so that the board
// starts exactly at the opening's front edge. The board is a fifth of the width high: a coffin 380
// wide at y = 614 covers down to 690, enough to hide a full-size figure placed at 604, whose body
// ends near 644.
void coffinFront(QPainter &p, const QPointF &c, qreal w)
{
    const qreal h = w * 0.2;
    const QColor wood(0x8A, 0x6A, 0x52), woodShade(0x4E, 0x3A, 0x2E);
    outlined(p,
        poly({ { c.x() - w / 2, c.y() }, { c.x() + w / 2, c.y() }, { c.x() + w / 2 - 8, c.y() + h },
            { c.x() - w / 2 + 8, c.y() + h } }),
        vgrad(c.y(), c.y() + h, wood, woodShade));
    // The seam at half height is inset by 4, half of the 8 by which the board narrows, so it ends
    // on the slanted sides.
    p.setPen(QPen(alpha(woodShade.darker(130), 0.7), 2));
    p.drawLine(
        QPointF(c.x() - w / 2 + 4, c.y() + h * 0.5), QPointF(c.x() + w / 2 - 4, c.y() + h * 0.5));
    // Two short white strokes just below the board mark the waterline. They start 14 outside the
    // coffin's ends and run 30 inward.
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
    // The bow is always drawn lying along x around the origin. Turning the painter a quarter turn
    // is what makes an upright one, so the loop points need no second set.
    p.save();
    p.translate(c);
    if (!horizontal)
        p.rotate(90);
    // a lemniscate-like knot with two loops
    for (int s : { -1, 1 }) {
        const QPainterPath loop = smooth(
            { { 0, 0 }, { s * 16.0, -16 }, { s * 34.0, -10 }, { s * 34.0, 10 }, { s * 16.0, 16 } });
        // With s = -1 the gradient runs leftward, so both loops are light at the knot and dark at
        // the tip.
        outlined(p, loop, QBrush(hgrad(0, s * 34.0, kRed.lighter(120), kRedShade)), 2.0);
    }
    // The knot goes on last and covers the point where the loops meet.
    outlined(p, ellipse({ 0, 0 }, 7, 9), kRed, 2.0);
    p.restore();
}

// Draws an oval ring with leaves over it. Both radii have to be larger than 10, since the inner
// edge lies 10 inside them.
void wreath(QPainter &p, const QPointF &c, qreal rx, qreal ry)
{
    // Two ellipses in one path leave a hole, because QPainterPath fills by the odd-even rule by
    // default. For radii 150 and 235 the band lies between 140 by 225 and 168 by 253, and whatever
    // was painted earlier stays visible inside.
    QPainterPath band;
    band.addEllipse(c, rx + 18, ry + 18);
    band.addEllipse(c, rx - 10, ry - 10);
    outlined(p, band, QColor(0x24, 0x52, 0x2C), 2.0);
    // leaves following the oval, tilted along it
    const int n = 56;
    for (int i = 0; i < n; ++i) {
        const qreal t = i * 2 * kPi / n;
        const QPointF pt(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
        // Direction of the oval at t, from the derivative (-rx sin t, ry cos t), converted to
        // degrees for leaf. At t = 0, the rightmost point, it gives 90, which is straight down the
        // side.
        const qreal tangent = std::atan2(ry * std::cos(t), -rx * std::sin(t)) * 180 / kPi;
        // Even leaves sit 8 inward and odd ones 8 outward, with opposite tilts of 28 degrees. The
        // count of 56 is even, so the pattern also alternates where the last leaf meets the first.
        const qreal off = (i % 2) ? 8 : -8;
        const QPointF nrm(std::cos(t) * off, std::sin(t) * off);
        leaf(p, pt + nrm, 32, tangent + (i % 2 ? 28 : -28));
    }
}

// The cloud is placed 34 below c, so a caller can pass roughly the same point as for the
// creature's head and have the head rest on it.
void cornerCloud(QPainter &p, const QPointF &c)
{
    cloud(p, c + QPointF(0, 34), 130, QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xD4, 0xE6));
}

// Paints from back to front: wings, robe, curls, face, then the hair cap. The wing gradient is
// reversed for s = -1, which keeps white next to the head on both sides.
void angelHead(QPainter &p, const QPointF &c)
{
    for (int s : { -1, 1 })
        outlined(p,
            smooth({ { c.x() + s * 18, c.y() + 6 }, { c.x() + s * 60, c.y() - 26 },
                { c.x() + s * 62, c.y() + 4 }, { c.x() + s * 36, c.y() + 26 } }),
            hgrad(c.x(), c.x() + s * 60, kWhite, QColor(0xC0, 0xCC, 0xE0)));
    // shoulders in a white robe below the head
    outlined(p,
        smooth({ { c.x() - 30, c.y() + 40 }, { c.x() - 16, c.y() + 22 }, { c.x() + 16, c.y() + 22 },
            { c.x() + 30, c.y() + 40 } }),
        vgrad(c.y() + 20, c.y() + 40, kWhite, kWhiteShade), 2.0);
    // a ring of golden curls
    QPainterPath curls;
    for (int i = 0; i < 9; ++i) {
        // Nine curls run from 171 to 369 degrees, a little more than the upper half of the oval,
        // so the end curls come slightly below its middle line at the sides.
        const qreal a = kPi * (0.95 + i * 1.1 / 8);
        curls.addEllipse(QPointF(c.x() + 22 * std::cos(a), c.y() - 4 + 24 * std::sin(a)), 9, 9);
    }
    // The curls overlap. Winding fill makes them count as one area instead of cancelling where
    // they cross, and simplified() then removes the inner arcs, so that just the outer edge is
    // inked.
    curls.setFillRule(Qt::WindingFill);
    outlined(
        p, curls.simplified(), vgrad(c.y() - 34, c.y(), kHairGold.lighter(120), kHairGold), 2.0);
    face(p, c, 24);
    hairCap(p, c, 24, kHairGold);
}

// A profile turned left, so it has a single eye and is not symmetrical about c: the beak reaches
// 56 to the left and the plumage 48 to the right.
void eagleHead(QPainter &p, const QPointF &c)
{
    const QColor brown(0x7A, 0x52, 0x30), brownShade(0x4A, 0x30, 0x1C);
    outlined(p,
        smooth({ { c.x() + 40, c.y() + 40 }, { c.x() + 30, c.y() - 10 }, { c.x() + 4, c.y() - 34 },
            { c.x() - 26, c.y() - 24 }, { c.x() - 30, c.y() - 4 }, { c.x() - 10, c.y() + 14 },
            { c.x() - 4, c.y() + 44 } }),
        roundLit(QRectF(c.x() - 30, c.y() - 34, 70, 78), QColor(0xF2, 0xEE, 0xE4), kWhiteShade));
    // hooked beak facing left
    outlined(p,
        smooth({ { c.x() - 24, c.y() - 20 }, { c.x() - 50, c.y() - 16 }, { c.x() - 56, c.y() },
            { c.x() - 46, c.y() - 4 }, { c.x() - 28, c.y() - 2 } }),
        vgrad(c.y() - 20, c.y(), kGoldLight, kGold), 2.0);
    // The brown plumage follows the pale head so that it overlaps the back of the neck.
    outlined(p,
        smooth({ { c.x() + 40, c.y() + 40 }, { c.x() + 48, c.y() + 10 }, { c.x() + 30, c.y() - 10 },
            { c.x() + 16, c.y() + 20 }, { c.x() + 10, c.y() + 46 } }),
        hgrad(c.x(), c.x() + 48, brown, brownShade), 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 12, c.y() - 16), 3.5, 3.5);
    // The eye was drawn with no pen, and the brow line would be invisible without setting one
    // again.
    p.setPen(ink(2));
    p.drawLine(QPointF(c.x() - 20, c.y() - 22), QPointF(c.x() - 4, c.y() - 22));
}

// Horns and ears are drawn in mirrored pairs before the head, which then covers their inner ends
// at 20 to 24 from the centre line. The muzzle follows, and the nostrils have to come after it to
// be seen.
void worldBull(QPainter &p, const QPointF &c)
{
    const QColor hide(0x8A, 0x5A, 0x34), hideShade(0x54, 0x34, 0x1E);
    for (int s : { -1, 1 }) {
        outlined(p,
            smooth({ { c.x() + s * 20, c.y() - 22 }, { c.x() + s * 50, c.y() - 30 },
                { c.x() + s * 58, c.y() - 56 }, { c.x() + s * 46, c.y() - 36 },
                { c.x() + s * 22, c.y() - 12 } }),
            QColor(0xEE, 0xE6, 0xD0), 2.0);
        outlined(p,
            smooth({ { c.x() + s * 24, c.y() - 10 }, { c.x() + s * 46, c.y() - 12 },
                { c.x() + s * 30, c.y() + 4 } }),
            hide, 2.0);
    }
    outlined(p,
        smooth({ { c.x(), c.y() - 30 }, { c.x() + 26, c.y() - 20 }, { c.x() + 22, c.y() + 20 },
            { c.x() + 18, c.y() + 42 }, { c.x() - 18, c.y() + 42 }, { c.x() - 22, c.y() + 20 },
            { c.x() - 26, c.y() - 20 } }),
        roundLit(QRectF(c.x() - 26, c.y() - 30, 52, 72), hide.lighter(120), hideShade));
    outlined(p, ellipse({ c.x(), c.y() + 34 }, 18, 11), QColor(0xD8, 0xA8, 0x90), 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 11, c.y() - 4), 3.5, 4);
    p.drawEllipse(QPointF(c.x() + 11, c.y() - 4), 3.5, 4);
    p.drawEllipse(QPointF(c.x() - 6, c.y() + 35), 2.5, 3);
    p.drawEllipse(QPointF(c.x() + 6, c.y() + 35), 2.5, 3);
}

void worldLion(QPainter &p, const QPointF &c)
{
    const QColor maneA(0xC8, 0x7A, 0x2A), maneB(0x8A, 0x4A, 0x1C);
    QPainterPath mane;
    // Fourteen circles of radius 16 stand about 15 apart on an oval, so neighbours overlap and
    // give a scalloped edge. They leave an opening in the middle, about 18 to each side, which the
    // wider face painted next covers.
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * 2 * kPi / 14;
        mane.addEllipse(QPointF(c.x() + 34 * std::cos(a), c.y() + 4 + 36 * std::sin(a)), 16, 16);
    }
    // Winding fill and simplified() fuse the circles into one shape, without gaps at the overlaps
    // or ink lines inside the mane.
    mane.setFillRule(Qt::WindingFill);
    outlined(p, mane.simplified(),
        QBrush(roundLit(QRectF(c.x() - 50, c.y() - 46, 100, 100), maneA, maneB)));
    outlined(p,
        smooth({ { c.x(), c.y() - 26 }, { c.x() + 24, c.y() - 16 }, { c.x() + 22, c.y() + 16 },
            { c.x(), c.y() + 32 }, { c.x() - 22, c.y() + 16 }, { c.x() - 24, c.y() - 16 } }),
        roundLit(QRectF(c.x() - 24, c.y() - 26, 48, 58), QColor(0xF0, 0xC8, 0x6A),
            QColor(0xC8, 0x90, 0x3A)));
    for (int s : { -1, 1 })
        outlined(p, ellipse({ c.x() + s * 20, c.y() - 24 }, 7, 7), QColor(0xE0, 0xAE, 0x56), 2.0);
    outlined(p, poly({ { c.x() - 7, c.y() + 8 }, { c.x() + 7, c.y() + 8 }, { c.x(), c.y() + 16 } }),
        QColor(0x5A, 0x30, 0x22), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 9, c.y() - 4), 3, 3.5);
    p.drawEllipse(QPointF(c.x() + 9, c.y() - 4), 3, 3.5);
    p.setPen(ink(1.8));
    // The eyes left an ink brush behind, which would fill the curve of the mouth.
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(c.x(), c.y() + 16);
    m.lineTo(c.x(), c.y() + 21);
    m.moveTo(c.x() - 8, c.y() + 23);
    // The curve's middle is at c.y + 21, halfway between its ends at 23 and its control point at
    // 19. That is exactly where the short line from the nose stops.
    m.quadTo(c.x(), c.y() + 19, c.x() + 8, c.y() + 23);
    p.drawPath(m);
}

} // namespace

// Layers run from sky and moon through mountains, towers and path to the animals and the pool. The
// moon's centre is named mc, yet its gradient box and facial features are literal coordinates
// around (250, 140) and do not move with it.
void scenes::theMoon(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 560, kNightTop, kNightLow));
    // the moon with a calm face, within a larger rayed disc
    const QPointF mc(250, 140);
    halo(p, mc, 160, QColor(0xF8, 0xF0, 0xC0), 0.45);
    p.setPen(QPen(alpha(kGoldLight, 0.85), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 32; ++i) {
        const qreal a = i * 2 * kPi / 32;
        // Long and short rays take turns, giving 16 of each. Their inner ends at 82 clear the
        // disc's edge at 80.
        const qreal r2 = (i % 2) ? 100 : 118;
        p.drawLine(mc + QPointF(82 * std::cos(a), 82 * std::sin(a)),
            mc + QPointF(r2 * std::cos(a), r2 * std::sin(a)));
    }
    outlined(p, ellipse(mc, 80, 80),
        roundLit(QRectF(170, 60, 160, 160), QColor(0xFF, 0xF6, 0xD0), QColor(0xE6, 0xC8, 0x6A)));
    // crescent within: a darker crescent on the right edge
    {
        QPainterPath disc = ellipse(mc, 80, 80);
        // This ellipse covers the disc except at the right, where it stops at x = 302 and the disc
        // goes on to 330. That remainder is the tinted crescent.
        QPainterPath cut = ellipse(mc + QPointF(-22, 0), 74, 78);
        filled(p, disc.subtracted(cut), alpha(QColor(0xC8, 0xA0, 0x40), 0.55));
    }
    // calm face
    p.setPen(ink(2.5));
    p.setBrush(Qt::NoBrush);
    // Four separate strokes share this path: two lids, nose and mouth. They are open curves and
    // need the empty brush, as Qt fills open subpaths too.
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
    // Angles are given in sixteenths of a degree, hence the factor 16. The arc covers 20 to 160
    // degrees, the top of the oval.
    p.drawArc(QRectF(208, 116, 36, 14), 20 * 16, 140 * 16);
    p.drawArc(QRectF(256, 116, 36, 14), 20 * 16, 140 * 16);

    // far mountains and the two towers
    mountains(p, { { 110, 470 }, { 250, 430 }, { 390, 462 } }, 540, QColor(0x66, 0x74, 0xAA),
        QColor(0x4C, 0x5A, 0x90), true);
    ground(p, 500, QColor(0x2C, 0x5A, 0x3A), QColor(0x4E, 0x7E, 0x56));
    // The towers cover x from 40 to 100 and from 400 to 460, leaving the same margin of 40 on both
    // sides of the canvas.
    for (qreal x : { 40.0, 400.0 }) {
        const QPainterPath t
            = poly({ { x, 520 }, { x + 8, 300 }, { x + 52, 300 }, { x + 60, 520 } });
        outlined(p, t, hgrad(x, x + 60, QColor(0x9C, 0x9A, 0xA8), QColor(0x5A, 0x58, 0x6C)));
        for (int i = 0; i < 3; ++i)
            outlined(p,
                poly({ { x + 4 + i * 20.0, 300 }, { x + 4 + i * 20.0, 286 },
                    { x + 16 + i * 20.0, 286 }, { x + 16 + i * 20.0, 300 } }),
                QColor(0x8C, 0x8A, 0x98), 2.0);
        QPainterPath win;
        // A corner radius of 8 is half the window's width of 16, which turns its top and bottom
        // into half circles.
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
    // Drop size and colour come from the index: 8 or 10 in turn, and the redder shade at every
    // third drop, beginning with the first.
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
    // The outline runs past the canvas at the left, right and bottom (-20, 520 and 740), so just
    // the water's upper edge is seen as a line. The pool also covers the foot of the path at 640.
    outlined(p, pool, vgrad(628, 720, QColor(0x5A, 0x8E, 0xC8), QColor(0x22, 0x44, 0x7E)), 2.0);
    p.setPen(QPen(alpha(Qt::white, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 670), QPointF(120, 670));
    p.drawLine(QPointF(360, 680), QPointF(430, 680));
    {
        const QColor shell(0xC0, 0x44, 0x2C), shellShade(0x7A, 0x24, 0x1A);
        // Moving c moves the whole crayfish. At y = 662 its claws reach up to about 582, above the
        // water, so the animal has to be painted after both path and pool.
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
        // The body is laid over the inner ends of legs and claws, which begin inside its outline.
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
        // Clears the ink brush of the eyes, so that the ripple stays a ring and the shell shows
        // through it.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.x(), c.y() + 40), 36, 7);
    }
}

// The sun is built from the outside in, rays, glow, disc and face, and the ground scene from the
// wall forward to the child. The child's limbs, horse and banner are placed by absolute
// coordinates, so they have to be moved together.
void scenes::theSun(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kDayTop, kDayLow));
    const QPointF sc(250, 150);
    // straight and wavy rays, alternating
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * 2 * kPi / 16 - kPi / 2;
        // dir points outward along the ray and nrm across it, both of length 1. For i = 0 they are
        // (0, -1) and (1, 0): up and to the right.
        const QPointF dir(std::cos(a), std::sin(a)), nrm(-std::sin(a), std::cos(a));
        if (i % 2 == 0) {
            // A triangle 28 wide at radius 90 with its tip at 200. The upward ray's tip would be
            // at y = -50, so the canvas edge cuts it off.
            const QPainterPath ray
                = poly({ sc + dir * 90 + nrm * 14, sc + dir * 200, sc + dir * 90 - nrm * 14 });
            outlined(p, ray, kGold, 2.0);
        } else {
            QVector<QPointF> pts;
            for (int j = 0; j <= 6; ++j)
                pts.push_back(sc + dir * (88 + j * 17.0)
                    + nrm
                        * (j == 0         ? 0.0
                                : (j % 2) ? 9.0
                                          : -9.0));
            const QPainterPath wave = smooth(pts, false);
            p.setBrush(Qt::NoBrush);
            p.setPen(ink(11));
            p.drawPath(wave);
            p.setPen(
                QPen(QColor(0xE8, 0xB8, 0x3E), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(wave);
        }
    }
    // The glow goes over the rays but under the disc, so it softens the rays near the sun and
    // leaves the disc's colours alone.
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
    // The cheeks are partly transparent, letting the disc's shading show through.
    p.setBrush(alpha(QColor(0xE0, 0x70, 0x40), 0.35));
    p.drawEllipse(QPointF(206, 178), 14, 8);
    p.drawEllipse(QPointF(294, 178), 14, 8);

    // grey wall with sunflowers over it
    const qreal wallTop = 420, wallBottom = 520;
    // The flowers come before the wall because their stems begin 10 below its top and need to be
    // covered there.
    for (int i = 0; i < 4; ++i) {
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
    for (int row = 0; row < 4; ++row) {
        const qreal y = wallTop + row * 25;
        if (row)
            p.drawLine(QPointF(0, y), QPointF(500, y));
        for (int i = 0; i < 9; ++i) {
            // Odd courses start half a brick further right. Nine joints reach x = 480 in even
            // courses and 510 in odd ones, which is enough for the full width.
            const qreal x = i * 60 + ((row % 2) ? 30 : 0);
            p.drawLine(QPointF(x, y), QPointF(x, y + 25));
        }
    }
    // The coping runs from y = 410 to 422, and its overlap of 2 covers the wall's own top outline.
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
    // The cloth starts and ends on the staff, which passes x = 173 at y = 342. The raised hand
    // drawn later at (172, 346) lies over the staff just below that.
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
    // Depth comes from order here: shaded leg, neck, robe, then the lighter leg and the arms on
    // top of the robe.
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
    for (int i = 0; i < 7; ++i) {
        // Half a turn in steps of 30 degrees. With y growing downward the sine is negative here,
        // so the seven beads arch over the hair, from 9 above the head's centre at the ends to 24
        // above it in the middle.
        const qreal a = kPi + i * kPi / 6;
        outlined(p, ellipse(head + QPointF(25 * std::cos(a), -9 + 15 * std::sin(a)), 6.5, 5.5),
            (i % 2) ? QColor(0xF2, 0xD0, 0x3A) : kGreen, 1.4);
    }
}

// Paints the water and its coffins first, then the angel, the clouds and finally the trumpet. Each
// coffin needs the same sequence: opening, figures, front board.
void scenes::judgement(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kBlueTop, kBlueLow));
    // icy mountains behind the water
    mountains(p, { { 40, 420 }, { 150, 380 }, { 300, 410 }, { 420, 370 } }, 520,
        QColor(0xE8, 0xF0, 0xF8), QColor(0xB4, 0xC6, 0xDE), false);
    // the water
    filled(p, poly({ { 0, 500 }, { 500, 500 }, { 500, 720 }, { 0, 720 } }),
        vgrad(500, 720, QColor(0x7A, 0xA8, 0xD2), QColor(0x2F, 0x5C, 0x9E)));
    p.setPen(QPen(alpha(Qt::white, 0.55), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i)
        p.drawLine(
            QPointF(20 + (i * 67) % 460, 520 + i * 24), QPointF(60 + (i * 67) % 460, 520 + i * 24));

    // distant coffins, each with one figure rising
    for (const auto &[x, y, longHair] :
        { std::tuple { 95.0, 540.0, false }, std::tuple { 405.0, 534.0, true } }) {
        // Each tuple gives one coffin's position and its figure's hair. The figure stands 6 above
        // the front edge, and at scale 0.5 its body ends 14 below that edge, within the board's
        // height of 22.
        coffinOpening(p, { x, y }, 110);
        risingFigure(p, { x, y - 6 }, 0.5, longHair);
        coffinFront(p, { x, y }, 110);
    }
    // the near coffin: a man, a woman and a child rising with arms raised
    const QPointF near(250, 614);
    coffinOpening(p, near, 380);
    // The figures share one opening and one board, so the board is drawn once, after the last of
    // them. The child differs from the adults only in scale, 0.72, and position.
    risingFigure(p, { 250, 612 }, 0.72, false);
    risingFigure(p, { 160, 604 }, 1.0, false);
    risingFigure(p, { 340, 604 }, 1.0, true);
    coffinFront(p, near, 380);

    // the angel above the clouds
    const QColor wingA(0xE0, 0x6A, 0x3A), wingB(0xA8, 0x2E, 0x2A);
    for (int s : { -1, 1 }) {
        // Everything in this loop is mirrored about x = 250 through s. The gradient also starts at
        // 250 for both wings, so they darken toward the tips.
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
    // Hair behind the head comes first, then neck, robe and face. The robe begins at y = 128 and
    // overlaps the neck, which ends at 136.
    hairBack(p, head, 28, kHairGold, 1.9);
    outlined(p, poly({ { 240, 116 }, { 260, 116 }, { 260, 136 }, { 240, 136 } }), kSkinShade, 2.0);
    outlined(p,
        smooth(
            { { 250, 128 }, { 292, 140 }, { 304, 230 }, { 250, 250 }, { 196, 230 }, { 208, 140 } }),
        roundLit(QRectF(196, 128, 108, 122), QColor(0xC8, 0xDA, 0xF4), QColor(0x7A, 0x9A, 0xCA)));
    face(p, head, 28);
    hairCap(p, head, 28, kHairGold);
    cloud(p, { 250, 292 }, 380, QColor(0xFA, 0xFA, 0xFC), QColor(0xC8, 0xD0, 0xE0));
    cloud(p, { 80, 300 }, 210, QColor(0xF4, 0xF6, 0xFA), QColor(0xBE, 0xC8, 0xDA));
    cloud(p, { 430, 292 }, 210, QColor(0xF4, 0xF6, 0xFA), QColor(0xBE, 0xC8, 0xDA));

    // the trumpet, pointing down to the left, with its banner
    const QPointF mouthpiece(244, 120), bell(96, 262);
    // The trumpet is laid out from its two end points, which must differ because of the division
    // by len. Here len is about 205, dir about (-0.72, 0.69), and nrm points across the tube.
    const qreal len = std::hypot(bell.x() - mouthpiece.x(), bell.y() - mouthpiece.y());
    const QPointF dir = (bell - mouthpiece) / len;
    const QPointF nrm(-dir.y(), dir.x());
    // Point at fraction t of the trumpet's length: 0 is the mouthpiece, 1 the bell, and 0.5 gives
    // (170, 191). Banner, tube, flare and hands all use it, so they follow the end points.
    auto along = [&](qreal t) {
        return mouthpiece + (bell - mouthpiece) * t;
    };
    // banner: white cloth hanging from the tube, red cross, swallow-tailed
    const QPointF b0 = along(0.3), b1 = along(0.68);
    // The top edge slopes with the tube while the sides hang straight down by 92. The middle point
    // hangs only 70, which cuts a notch 22 deep into the lower edge.
    const QPainterPath flag = poly(
        { b0, b1, b1 + QPointF(0, 92), (b0 + b1) / 2 + QPointF(0, 70), b0 + QPointF(0, 92) });
    outlined(p, flag, vgrad(b0.y(), b1.y() + 92, kWhite, kWhiteShade));
    const QPointF fc = (b0 + b1) / 2 + QPointF(0, 36);
    // Half the thickness and half the length of the cross, making bars 12 thick and 44 long. The
    // twelve corners go around it once, and it stays upright although the banner's top edge
    // slopes.
    const qreal a = 6, b = 22;
    outlined(p,
        poly({ fc + QPointF(-a, -b), fc + QPointF(a, -b), fc + QPointF(a, -a), fc + QPointF(b, -a),
            fc + QPointF(b, a), fc + QPointF(a, a), fc + QPointF(a, b), fc + QPointF(-a, b),
            fc + QPointF(-a, a), fc + QPointF(-b, a), fc + QPointF(-b, -a), fc + QPointF(-a, -a) }),
        kRed, 1.8);
    // tube and flared bell
    QPainterPath tube = poly({ mouthpiece + nrm * 4, along(0.72) + nrm * 5, along(0.72) - nrm * 5,
        mouthpiece - nrm * 4 });
    // The gradient's limits 96 and 244 repeat the x values of bell and mouthpiece and need
    // changing with them.
    outlined(p, tube, QBrush(hgrad(96, 244, kGoldLight, kGold)));
    QPainterPath flare;
    // The flare starts at 0.7, slightly before the tube ends at 0.72, so no gap appears. It has
    // the tube's half width of 5 there and opens to 30, and the second curve returns through
    // mirrored control points.
    flare.moveTo(along(0.7) + nrm * 5);
    flare.cubicTo(along(0.86) + nrm * 8, along(0.95) + nrm * 20, bell + nrm * 30);
    flare.lineTo(bell - nrm * 30);
    flare.cubicTo(along(0.95) - nrm * 20, along(0.86) - nrm * 8, along(0.7) - nrm * 5);
    flare.closeSubpath();
    outlined(p, flare,
        QBrush(roundLit(QRectF(bell.x() - 30, bell.y() - 60, 90, 90), kGoldLight, kGold)));
    p.save();
    p.translate(bell);
    // Turns the x axis along the trumpet, about 136 degrees, so the rim is thin along the tube and
    // 30 to each side across it, like the end of the flare. The restore below puts the hands and
    // rays back into canvas coordinates.
    p.rotate(std::atan2(dir.y(), dir.x()) * 180 / kPi);
    outlined(p, ellipse({ 0, 0 }, 8, 30), QColor(0x9A, 0x6E, 0x1C), 2.0);
    p.restore();
    // hands along the tube
    limb(p, { { 218, 150 }, { 206, 156 }, { along(0.2).x(), along(0.2).y() } }, 13,
        QBrush(QColor(0xB8, 0xCC, 0xEC)));
    limb(p, { { 282, 150 }, { 250, 200 }, { along(0.42).x(), along(0.42).y() + 4 } }, 13,
        QBrush(QColor(0xA6, 0xBE, 0xE4)));
    // Hands go over the finished tube at the same fractions the sleeves aim for, 0.2 and 0.42, so
    // they appear to grip it.
    hand(p, along(0.2), 10);
    hand(p, along(0.42), 10);
    // the blast
    p.setPen(QPen(alpha(kGold, 0.85), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = -2; i <= 2; ++i) {
        // Rays begin 14 beyond the bell's centre, clear of its rim, and spread as they travel. For
        // i = 2 the ray starts 24 off the axis and ends 56 off it.
        const QPointF start = bell + dir * 14 + nrm * (i * 12.0);
        p.drawLine(start, start + dir * 44 + nrm * (i * 16.0));
    }
}

// Paints sky, glow and hills, then the wreath, the dancer inside it, and the corner creatures
// last.
void scenes::theWorld(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kBlueTop, kBlueLow));
    halo(p, { 250, 370 }, 260, QColor(0xFF, 0xF8, 0xE0), 0.6);
    // a band of low hills so the sky reads as sky
    filled(p,
        ridgeThrough({ { 0, 640 }, { 130, 620 }, { 260, 640 }, { 380, 618 }, { 500, 636 } }, 720),
        vgrad(620, 720, QColor(0x8A, 0xB8, 0x70), QColor(0x4A, 0x80, 0x4A)));
    const QPointF c(250, 365);
    // Wreath and bows share the centre c. The bows lie 240 above and below it, at y = 125 and 605,
    // near the middle of the band, which runs from 225 to 253 there. They come second so that they
    // cover the leaves.
    wreath(p, c, 150, 235);
    ribbonBow(p, { 250, c.y() - 240 }, true);
    ribbonBow(p, { 250, c.y() + 240 }, true);

    // the dancer, left leg crossed behind the right
    const QPointF head(250, 215);
    const qreal hr = 26;
    hairBack(p, head, hr, kHairDark, 1.9);
    // The bent leg is painted before the straight one, whose shape then hides its ends and puts it
    // behind.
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
    // The sash must follow the body and legs to wrap over them. The loose end drawn next has its
    // gradient reversed, so it is darkest at its far left.
    outlined(p,
        smooth({ { 224, 260 }, { 248, 256 }, { 282, 292 }, { 278, 334 }, { 266, 356 }, { 286, 392 },
            { 304, 432 }, { 338, 476 }, { 298, 464 }, { 262, 448 }, { 226, 446 }, { 216, 404 },
            { 226, 344 }, { 218, 300 } }),
        QBrush(hgrad(216, 330, violet.lighter(120), violetShade)));
    outlined(p,
        smooth({ { 226, 262 }, { 200, 300 }, { 180, 360 }, { 170, 420 }, { 190, 400 }, { 214, 330 },
            { 238, 280 } }),
        QBrush(hgrad(170, 240, violetShade, violet)));
    // arms out, a wand in each hand
    limb(p, { { 228, 262 }, { 196, 300 }, { 180, 340 } }, 12, QBrush(kSkin));
    limb(p, { { 272, 262 }, { 310, 290 }, { 330, 318 } }, 12, QBrush(kSkinShade));
    // These points sit just past the ends of the two arms. Each wand reaches 42 up and down from
    // its point with a knob at both ends, and the hand comes last so that it closes over the wand.
    for (const QPointF &h : { QPointF(178, 344), QPointF(332, 322) }) {
        outlined(p,
            poly({ { h.x() - 3, h.y() - 42 }, { h.x() + 3, h.y() - 42 }, { h.x() + 3, h.y() + 42 },
                { h.x() - 3, h.y() + 42 } }),
            hgrad(h.x() - 3, h.x() + 3, kGoldLight, kGold), 1.8);
        outlined(p, ellipse({ h.x(), h.y() - 44 }, 5, 5), kGoldLight, 1.6);
        outlined(p, ellipse({ h.x(), h.y() + 44 }, 5, 5), kGoldLight, 1.6);
        hand(p, h, 9);
    }
    // Neck, face and front hair wait until the body, sash and arms are done, since they overlap
    // the shoulders.
    outlined(p, poly({ { 242, 236 }, { 258, 236 }, { 258, 250 }, { 242, 250 } }), kSkinShade, 2.0);
    face(p, head, hr);
    hairCap(p, head, hr, kHairDark);

    // the four living creatures in the corners
    // each on its cloud, clear of the window's edges
    cornerCloud(p, { 86, 80 });
    cornerCloud(p, { 414, 80 });
    cornerCloud(p, { 86, 628 });
    cornerCloud(p, { 414, 628 });
    // The heads follow the clouds so that they stand in front of them. The eagle is placed at 420
    // because its shape leans left: it spans 364 to 468, whose middle of 416 is close to its
    // cloud's 414.
    angelHead(p, { 86, 86 });
    eagleHead(p, { 420, 82 });
    worldBull(p, { 86, 628 });
    worldLion(p, { 414, 626 });
}
