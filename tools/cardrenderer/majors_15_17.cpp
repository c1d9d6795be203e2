/*
 * Paints three card pictures, each through one public function that draws on a QPainter with fixed
 * coordinates laid out for an area 500 wide and 720 high, y growing downward. Each scene works
 * back to front, from sky to landscape to figures, so the order of calls is the layering, and
 * moving a call changes what hides what. Two local helpers draw the paired people: one places its
 * parts as offsets from the head, the other moves and turns the painter. Pen and brush carry over
 * between steps, so a direct draw call depends on what was set before it.
 */
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>

// Major arcana 15 to 17: The Devil, The Tower, The Star.

using namespace toolkit;

namespace {

// ---------------------------------------- 15 The Devil

void boundFigure(QPainter &p, const QPointF &headC, bool woman)
{
    // All parts hang off the head centre, so the figure moves as a whole: with the head at y 430
    // the legs end at 658. The caller's chains and collars do not follow, as they have coordinates
    // of their own.
    const qreal r = 18;
    const QColor hair = woman ? kHairGold : kHairDark;
    const qreal x = headC.x(), y = headC.y();
    const QColor tailTip = woman ? QColor(0x6A, 0x3A, 0x7A) : QColor(0xF2, 0x8C, 0x28);
    // tail: grapes for her, a flame for him
    limb(p,
        { { x + (woman ? -14 : 14), y + 120 }, { x + (woman ? -40 : 40), y + 150 },
            { x + (woman ? -46 : 46), y + 110 } },
        5, kSkinShade);
    // Six grapes in two rows of three, from the column i % 3 and the integer row i / 3. Centres
    // lie 7 apart with radius 5, so they overlap into a bunch: i = 4 gives column 1, row 1, which
    // is (x - 46, y + 97), just above the tail's end at y + 110.
    if (woman) {
        for (int i = 0; i < 6; ++i)
            outlined(p, ellipse({ x - 46 + (i % 3) * 7 - 7, y + 104 - (i / 3) * 7.0 }, 5, 5),
                tailTip, 1.4);
    } else {
        // Placed 2 below the tail's last point so that no gap shows between them.
        flame(p, { x + 46, y + 112 }, 16, 26);
    }
    // Has to come before torso and face, which then cover the middle of the long hair and leave it
    // showing at the sides.
    if (woman)
        hairBack(p, headC, r, hair, 1.9);
    // legs
    limb(p, { { x - 8, y + 140 }, { x - 11, y + 190 }, { x - 12, y + 228 } }, 15, QBrush(kSkin));
    // The limbs on the right of the picture take the shade colour and those on the left the plain
    // skin colour, which keeps the light coming from the left.
    limb(p, { { x + 8, y + 140 }, { x + 11, y + 190 }, { x + 12, y + 228 } }, 15,
        QBrush(kSkinShade));
    // torso
    const QPainterPath body = woman
        ? smooth({ { x, y + 20 }, { x + 24, y + 30 }, { x + 18, y + 80 }, { x + 24, y + 130 },
            { x, y + 150 }, { x - 24, y + 130 }, { x - 18, y + 80 }, { x - 24, y + 30 } })
        : smooth({ { x, y + 20 }, { x + 30, y + 30 }, { x + 24, y + 90 }, { x + 20, y + 135 },
            { x, y + 145 }, { x - 20, y + 135 }, { x - 24, y + 90 }, { x - 30, y + 30 } });
    // One shading box serves both body shapes: it spans x - 30 to x + 30 and y + 20 to y + 150,
    // the widest and lowest points of either outline.
    outlined(p, body, roundLit(QRectF(x - 30, y + 20, 60, 130), kSkin, kSkinShade));
    // simple loin wrap
    outlined(p,
        smooth({ { x - 22, y + 112 }, { x + 22, y + 112 }, { x + 20, y + 150 }, { x, y + 158 },
            { x - 20, y + 150 } }),
        vgrad(y + 112, y + 158, QColor(0x6E, 0x5A, 0x48), QColor(0x4A, 0x3A, 0x2E)), 2.0);
    if (woman)
        outlined(p,
            smooth(
                { { x - 20, y + 40 }, { x + 20, y + 40 }, { x + 18, y + 66 }, { x - 18, y + 66 } }),
            QColor(0x6E, 0x5A, 0x48), 2.0);
    // arms hanging
    limb(p, { { x - 22, y + 36 }, { x - 32, y + 86 }, { x - 30, y + 120 } }, 11, QBrush(kSkin));
    limb(
        p, { { x + 22, y + 36 }, { x + 32, y + 86 }, { x + 30, y + 120 } }, 11, QBrush(kSkinShade));
    // Face first, then the hair cap over its upper part, then the horns, so that they stand in
    // front of the hair.
    face(p, headC, r);
    hairCap(p, headC, r, hair);
    // small horns
    for (int s : { -1, 1 })
        outlined(p,
            smooth({ { x + s * 8, y - 15 }, { x + s * 14, y - 30 }, { x + s * 12, y - 14 } }),
            QColor(0xE8, 0xDE, 0xC8), 1.6);
}

// ---------------------------------------- 16 The Tower

void fallingFigure(
    QPainter &p, const QPointF &c, qreal angle, const QColor &robeColour, bool crowned)
{
    // The rest is drawn around a local origin at the body's middle. Since translate comes before
    // rotate, c stays the pivot and the angle swings head and feet around it.
    p.save();
    p.translate(c);
    p.rotate(angle);
    // head toward +y: the figure plunges head first, legs kicking above
    const QColor hose = robeColour.darker(150);
    // Both legs derive from the robe colour: darker(150) divides its brightness by 1.5, and
    // lighter(120) lifts the second leg to about 0.8 of the robe, so the two stay distinct.
    limb(p, { { -10, -40 }, { -18, -80 }, { -14, -118 } }, 15, QBrush(hose));
    limb(p, { { 10, -40 }, { 34, -72 }, { 22, -104 } }, 15, QBrush(hose.lighter(120)));
    outlined(p, ellipse({ -14, -124 }, 8, 11), kShoe, 2.0);
    outlined(p, ellipse({ 22, -110 }, 8, 11), kShoe, 2.0);
    // This arm is drawn before the robe, which hides its shoulder, while the other arm comes after
    // the robe and passes in front of it.
    limb(p, { { -20, 16 }, { -48, 38 }, { -66, 66 } }, 12, QBrush(robeColour));
    outlined(p,
        smooth({ { 0, 30 }, { 24, 22 }, { 26, -20 }, { 24, -50 }, { -24, -50 }, { -26, -20 },
            { -24, 22 } }),
        roundLit(QRectF(-26, -50, 52, 80), robeColour.lighter(125), robeColour.darker(135)));
    outlined(p, poly({ { -25, -16 }, { 25, -16 }, { 25, -6 }, { -25, -6 } }),
        vgrad(-16, -6, kGoldLight, kGold), 1.8);
    limb(p, { { 20, 16 }, { 50, 28 }, { 74, 44 } }, 12, QBrush(robeColour.darker(115)));
    hand(p, { -68, 70 }, 8);
    hand(p, { 77, 46 }, 8);
    // A second frame at the neck end turns the head by 180 degrees, so the upright drawing below
    // comes out upside down. A head-frame y becomes 50 - y in the body frame: the neck from 14 to
    // 26 lands at 36 to 24 and overlaps the robe's edge at 30.
    p.save();
    p.translate(0, 50);
    p.rotate(180);
    outlined(p, poly({ { -7, 14 }, { 7, 14 }, { 7, 26 }, { -7, 26 } }), kSkinShade, 2.0);
    face(p, { 0, 0 }, 21);
    hairCap(p, { 0, 0 }, 21, crowned ? kHairGold : kHairDark);
    if (crowned)
        crown(p, { 0, -14 }, 34, 14, 3, CrownStyle::Pearled);
    // The inner restore ends the head's flip, the outer one the figure's placement. Both are
    // needed, or the next thing drawn by the caller would be shifted and turned.
    p.restore();
    p.restore();
}

} // namespace

// Builds the scene around the vertical axis x = 250. Most paired parts come from loops over s = -1
// and 1, which mirror an offset from that axis, while the arms and torch are placed singly because
// they differ. The captives, chains and collars go last, in front of the pedestal.
void scenes::theDevil(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, QColor(0x0C, 0x0A, 0x12));
    sky.setColorAt(0.7, QColor(0x24, 0x1C, 0x2C));
    sky.setColorAt(1, QColor(0x3A, 0x26, 0x26));
    // The constants kW and kH size just this background; everything after it uses literal
    // coordinates, so changing them does not rescale the picture.
    p.fillRect(QRectF(0, 0, kW, kH), sky);
    halo(p, { 250, 300 }, 260, QColor(0x8A, 0x30, 0x28), 0.35);
    // ground
    filled(p, poly({ { 0, 600 }, { 500, 600 }, { 500, 720 }, { 0, 720 } }),
        vgrad(600, 720, QColor(0x4A, 0x34, 0x30), QColor(0x26, 0x1A, 0x1C)));

    // bat wings
    const QColor wingA(0x5A, 0x46, 0x62), wingB(0x2E, 0x22, 0x36);
    // The gradient's end is mirrored along with the outline, so both wings shade alike from body
    // to tip. The tips reach x 15 and x 485.
    for (int s : { -1, 1 }) {
        QPainterPath w;
        const qreal cx = 250;
        w.moveTo(cx + s * 40, 270);
        w.cubicTo(cx + s * 100, 180, cx + s * 170, 110, cx + s * 235, 100);
        w.quadTo(cx + s * 215, 170, cx + s * 230, 250);
        w.quadTo(cx + s * 200, 240, cx + s * 180, 290);
        w.quadTo(cx + s * 150, 270, cx + s * 125, 320);
        w.quadTo(cx + s * 100, 300, cx + s * 70, 340);
        w.closeSubpath();
        outlined(p, w, hgrad(cx, cx + s * 235, wingA, wingB));
        // Each bone ends exactly on a corner of the wing outline, such as (cx + s * 230, 250), so
        // a change to the outline's corners has to be repeated here.
        p.setPen(QPen(QColor(0x1A, 0x12, 0x22), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx + s * 60, 260), QPointF(cx + s * 235, 100));
        p.drawLine(QPointF(cx + s * 75, 270), QPointF(cx + s * 230, 250));
        p.drawLine(QPointF(cx + s * 75, 280), QPointF(cx + s * 180, 290));
        p.drawLine(QPointF(cx + s * 70, 290), QPointF(cx + s * 125, 320));
    }

    // black pedestal, half a cube
    outlined(p,
        poly(
            { { 165, 470 }, { 335, 470 }, { 345, 480 }, { 345, 600 }, { 155, 600 }, { 155, 480 } }),
        vgrad(470, 600, QColor(0x3A, 0x36, 0x40), QColor(0x0E, 0x0C, 0x12)));
    // Shares its corners with the upper part of the block's outline, so it reads as the lit top
    // face.
    outlined(p, poly({ { 165, 470 }, { 335, 470 }, { 345, 480 }, { 155, 480 } }),
        QColor(0x52, 0x4E, 0x5A), 2.0);
    // The ring is stroked twice, wide in ink and then narrower in grey, which leaves a dark rim of
    // (7 - 3.5) / 2 = 1.75 on either side. Without the empty brush the ellipse would be filled as
    // a disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(7));
    p.drawEllipse(QPointF(250, 525), 10, 10);
    p.setPen(QPen(QColor(0xB8, 0xB8, 0xC4), 3.5));
    p.drawEllipse(QPointF(250, 525), 10, 10);

    const QColor fur(0x7A, 0x5C, 0x46), furShade(0x4A, 0x34, 0x28);
    // goat legs crouching on the pedestal, with talons
    for (int s : { -1, 1 }) {
        // The decimal in s * 25.0 matters: inside braces, a computed int may not be narrowed to
        // the floating-point coordinate, so a plain 25 would not compile.
        limb(p, { { 250 + s * 25.0, 400 }, { 250 + s * 75.0, 420 }, { 250 + s * 62.0, 468 } }, 34,
            QBrush(roundLit(QRectF(200, 390, 100, 80), fur, furShade)));
        // The claws splay because their roots are 8 apart and their tips 12. For s = 1 the roots
        // sit at 304, 312 and 320, the tips at 300, 312 and 324, ending just below the pedestal's
        // upper edge at 470.
        for (int t = -1; t <= 1; ++t)
            limb(p, { { 250 + s * 62.0 + t * 8, 462 }, { 250 + s * 62.0 + t * 12, 474 } }, 5,
                QColor(0xD8, 0xCC, 0xA8));
    }
    // torso
    const QPainterPath torso = smooth({ { 250, 238 }, { 300, 250 }, { 305, 320 }, { 290, 410 },
        { 250, 425 }, { 210, 410 }, { 195, 320 }, { 200, 250 } });
    outlined(p, torso, roundLit(QRectF(195, 238, 110, 190), fur.lighter(120), furShade));
    p.setPen(QPen(alpha(furShade.darker(130), 0.8), 2));
    p.drawLine(QPointF(250, 290), QPointF(250, 400));
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. From 200
    // through 140 degrees the arc passes 270, the bottom, so it gives the lower curve of the
    // chest.
    p.drawArc(QRectF(214, 270, 36, 26), 200 * 16, 140 * 16);
    p.drawArc(QRectF(250, 270, 36, 26), 200 * 16, 140 * 16);

    // right arm raised, palm open
    limb(p, { { 208, 258 }, { 150, 250 }, { 128, 195 } }, 24, QBrush(fur));
    outlined(p,
        smooth({ { 112, 196 }, { 112, 160 }, { 122, 150 }, { 132, 150 }, { 142, 156 }, { 146, 196 },
            { 130, 206 } }),
        roundLit(QRectF(110, 150, 40, 56), fur.lighter(130), furShade));
    p.setPen(ink(1.6));
    p.drawLine(QPointF(122, 168), QPointF(122, 152));
    p.drawLine(QPointF(132, 168), QPointF(132, 151));
    // left arm down with the torch pointing at the ground
    limb(p, { { 292, 258 }, { 340, 320 }, { 336, 372 } }, 24, QBrush(fur));
    outlined(p, poly({ { 334, 360 }, { 344, 360 }, { 326, 470 }, { 318, 468 } }),
        hgrad(318, 344, QColor(0x8A, 0x62, 0x3A), QColor(0x4A, 0x30, 0x1C)), 2.0);
    halo(p, { 322, 500 }, 70, QColor(0xFF, 0x9A, 0x3A), 0.55);
    // Turning by 188 degrees rather than 180 points the flame down and slightly left, in line with
    // the slanting torch. Save and restore keep the turn away from the hand and head.
    p.save();
    p.translate(322, 474);
    p.rotate(188);
    flame(p, { 0, 0 }, 30, 58);
    p.restore();
    // Comes after the torch so that the fingers close over the shaft.
    hand(p, { 338, 372 }, 13, fur);

    // head: horns, ears, beard, glaring eyes
    const QPointF head(250, 196);
    // Horns and ears precede the head shape, which covers their roots.
    for (int s : { -1, 1 }) {
        outlined(p,
            smooth({ { 250 + s * 14.0, 168 }, { 250 + s * 40.0, 132 }, { 250 + s * 80.0, 100 },
                { 250 + s * 70.0, 122 }, { 250 + s * 44.0, 160 }, { 250 + s * 30.0, 176 } }),
            vgrad(100, 176, QColor(0xE8, 0xDE, 0xC8), QColor(0xA8, 0x98, 0x80)));
        outlined(p,
            smooth({ { 250 + s * 30.0, 186 }, { 250 + s * 66.0, 172 }, { 250 + s * 40.0, 200 } }),
            fur);
    }
    outlined(p,
        smooth({ { 250, 160 }, { 284, 176 }, { 282, 218 }, { 262, 242 }, { 238, 242 }, { 218, 218 },
            { 216, 176 } }),
        roundLit(QRectF(216, 160, 68, 84), fur.lighter(125), furShade));
    outlined(p, smooth({ { 232, 228 }, { 250, 270 }, { 268, 228 }, { 250, 236 } }),
        QColor(0x3A, 0x2A, 0x22));
    // No pen, so the eyes get no outline. The pupils are 2 wide and 4 high in radius, which makes
    // upright slits like a goat's.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xB8, 0x30));
    p.drawEllipse(QPointF(236, 196), 6, 5);
    p.drawEllipse(QPointF(264, 196), 6, 5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(236, 196), 2, 4);
    p.drawEllipse(QPointF(264, 196), 2, 4);
    // The brows drop from y 184 at the outer end to 190 at the inner end, which gives the glare.
    p.setPen(ink(2.5));
    p.drawLine(QPointF(226, 184), QPointF(244, 190));
    p.drawLine(QPointF(274, 184), QPointF(256, 190));
    // a grim mouth with two small fangs above the beard
    outlined(p, smooth({ { 236, 222 }, { 250, 228 }, { 264, 222 }, { 250, 232 } }),
        QColor(0x5A, 0x1A, 0x1A), 2.0);
    for (int s : { -1, 1 })
        outlined(p,
            poly({ { 250 + s * 6.0, 225 }, { 250 + s * 10.0, 225 }, { 250 + s * 8.0, 233 } }),
            kWhite, 1.2);
    // inverted star above the brow
    p.setPen(QPen(QColor(0xF4, 0xEC, 0xD8), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    {
        // Steps of 144 degrees visit every second corner of a pentagon, so joining the points in
        // this order gives a star of crossing lines. With y growing downward, the start at 90
        // degrees is the lowest point, (250, 148), and two points face up.
        QVector<QPointF> pts;
        for (int i = 0; i < 5; ++i) {
            const qreal a = (90 + i * 144) * kPi / 180;
            pts.emplace_back(250 + 20 * std::cos(a), 128 + 20 * std::sin(a));
        }
        p.drawPath(poly(pts));
    }

    // the chained pair, loosely bound to the ring
    boundFigure(p, { 95, 430 }, true);
    boundFigure(p, { 405, 430 }, false);
    // Both chains start at the ring's centre and end 22 below the head centres, at the inner side
    // of each neck. The collars follow so that they lie over the last links.
    chain(p, { 250, 525 }, { 110, 452 }, 40);
    chain(p, { 250, 525 }, { 390, 452 }, 40);
    for (qreal x : { 95.0, 405.0 }) {
        p.setBrush(Qt::NoBrush);
        p.setPen(ink(6));
        p.drawEllipse(QPointF(x, 452), 14, 5);
        p.setPen(QPen(QColor(0xB8, 0xB8, 0xC4), 3));
        p.drawEllipse(QPointF(x, 452), 14, 5);
    }
}

// Stacks sky, clouds, rock and tower, then adds what bursts from it: flames, crown, lightning,
// drops and the two falling people, who come last and may cover drops. The stone top and its
// flames are placed from `top`, but windows, door, crown and lightning have literal positions, so
// changing `top` alone pulls them apart.
void scenes::theTower(QPainter &p)
{
    p.fillRect(
        QRectF(0, 0, kW, kH), vgrad(0, 720, QColor(0x08, 0x08, 0x10), QColor(0x26, 0x22, 0x34)));
    // storm clouds
    cloud(p, { 90, 110 }, 200, QColor(0x4A, 0x48, 0x58), QColor(0x26, 0x24, 0x30));
    cloud(p, { 420, 70 }, 220, QColor(0x4A, 0x48, 0x58), QColor(0x26, 0x24, 0x30));
    cloud(p, { 450, 250 }, 150, QColor(0x3C, 0x3A, 0x4A), QColor(0x22, 0x20, 0x2C));
    // rocky peak
    const QPainterPath rock = smooth({ { -20, 720 }, { -10, 640 }, { 90, 600 }, { 150, 520 },
        { 190, 480 }, { 310, 480 }, { 360, 530 }, { 410, 600 }, { 510, 640 }, { 520, 720 } });
    outlined(p, rock, hgrad(100, 420, QColor(0x8A, 0x84, 0x7E), QColor(0x46, 0x40, 0x40)));
    p.setPen(QPen(QColor(0x3A, 0x34, 0x36), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(170, 540), QPointF(140, 620));
    p.drawLine(QPointF(140, 620), QPointF(160, 700));
    p.drawLine(QPointF(330, 540), QPointF(360, 620));
    p.drawLine(QPointF(250, 560), QPointF(270, 640));
    p.drawLine(QPointF(90, 640), QPointF(60, 700));

    // the tower, gently tapering, with courses of stone
    const qreal top = 170, base = 490;
    // Narrows from 130 wide at the base to 104 at the top. The base lies 10 below the rock's flat
    // summit at 480, so no gap can show.
    const QPainterPath body = poly({ { 185, base }, { 198, top }, { 302, top }, { 315, base } });
    outlined(p, body, hgrad(185, 315, QColor(0xB0, 0xAC, 0xB6), QColor(0x62, 0x5E, 0x6C)));
    p.save();
    // Clipping to the outline lets the joints below be drawn as plain lines that run past the
    // slanting walls.
    p.setClipPath(body);
    p.setPen(QPen(alpha(QColor(0x44, 0x40, 0x4C), 0.7), 1.6));
    // Lines fall at y 190, 210 and so on to 490. The strip above the first one needs none, as the
    // broken top reaches down to 192 and covers it.
    for (int row = 0; row < 16; ++row) {
        const qreal y = top + 20 + row * 20;
        p.drawLine(QPointF(180, y), QPointF(320, y));
        for (int i = 0; i < 5; ++i) {
            // Odd rows move by 15, half a stone, so upright joints never line up between
            // neighbouring courses: 190, 220, 250 in one and 205, 235, 265 in the next.
            const qreal x = 190 + i * 30 + ((row % 2) ? 15 : 0);
            p.drawLine(QPointF(x, y), QPointF(x, y + 20));
        }
    }
    // Lifts the clip before the jagged top is drawn; its highest spike, at y 154, lies above the
    // tower outline and would be cut off.
    p.restore();
    // broken top with jagged edge
    outlined(p,
        poly({ { 192, top + 4 }, { 210, top - 12 }, { 228, top + 2 }, { 246, top - 16 },
            { 262, top }, { 280, top - 14 }, { 296, top + 2 }, { 308, top + 4 }, { 300, top + 22 },
            { 200, top + 22 } }),
        hgrad(190, 310, QColor(0xBC, 0xB8, 0xC2), QColor(0x6E, 0x6A, 0x78)));
    // windows with flames
    for (const QPointF &w : { QPointF(250, 250), QPointF(222, 360), QPointF(282, 400) }) {
        QPainterPath win;
        win.moveTo(w.x() - 12, w.y() + 24);
        win.lineTo(w.x() - 12, w.y());
        // The negative sweep runs clockwise from the left wall over the top to the right wall. For
        // the window at (250, 250) it goes from (238, 250) through (250, 238) to (262, 250); a
        // positive sweep would sag downward instead.
        win.arcTo(QRectF(w.x() - 12, w.y() - 12, 24, 24), 180, -180);
        win.lineTo(w.x() + 12, w.y() + 24);
        win.closeSubpath();
        outlined(p, win, QColor(0x2A, 0x10, 0x08));
        flame(p, { w.x(), w.y() + 22 }, 26, 52, 8);
    }
    // door
    outlined(p, poly({ { 236, 490 }, { 236, 455 }, { 250, 442 }, { 264, 455 }, { 264, 490 } }),
        QColor(0x3A, 0x2A, 0x22));
    // flames leaping from the broken top
    flame(p, { 214, top + 4 }, 30, 60, -10);
    flame(p, { 250, top }, 40, 80, 6);
    flame(p, { 288, top + 4 }, 30, 56, 12);

    // crown blown off
    p.save();
    // The crown and its band are drawn around a local origin, so they tilt together as one piece.
    p.translate(340, 110);
    p.rotate(32);
    crown(p, { 0, 0 }, 92, 42, 4, CrownStyle::Pearled);
    outlined(p, poly({ { -46, 0 }, { 46, 0 }, { 46, 10 }, { -46, 10 } }),
        vgrad(0, 10, kGold, kGold.darker(125)), 2.0);
    p.restore();

    // lightning striking the crown's seat
    lightning(p, { { 20, 0 }, { 90, 60 }, { 70, 78 }, { 160, 130 }, { 140, 146 }, { 230, 185 } });

    // drops of fire
    const QColor fire(0xF0, 0x8A, 0x1E);
    const QPointF drops[]
        = { { 60, 210 }, { 110, 270 }, { 70, 330 }, { 140, 400 }, { 40, 450 }, { 120, 480 },
              { 380, 200 }, { 430, 310 }, { 370, 360 }, { 455, 420 }, { 400, 470 }, { 350, 290 } };
    // The size cycles through 12, 14 and 16 by index. The positions keep to x 140 and below or 350
    // and above, clear of the tower walls.
    for (int k = 0; k < int(std::size(drops)); ++k)
        yod(p, drops[k], 12 + (k % 3) * 2, fire);

    // The opposite angles send both heads outward. At 25 degrees the head, 50 from the pivot,
    // lands near (89, 415), left of the body; at -30 it lands near (425, 433), right of it.
    fallingFigure(p, { 110, 370 }, 25, kBlue, true);
    fallingFigure(p, { 400, 390 }, -30, kRed, false);
}

// Lays down sky, stars, hills, meadow, tree and pool before the woman, because her foot and the
// water ring need the pool beneath them. Her body is built from hair and legs through skirt, neck
// and bodice to the face, and the jugs, streams and hands come last.
void scenes::theStar(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, 520, kNightTop, kNightLow));
    // the great star
    const QPointF big(250, 118);
    halo(p, big, 150, QColor(0xFF, 0xF0, 0xA0), 0.6);
    outlined(p, star(big, 92, 34, 8),
        roundLit(QRectF(160, 30, 180, 180), QColor(0xFF, 0xF6, 0xC8), kGold));
    // Eight points stand 45 degrees apart, so a turn of 22.5 places this smaller star's points in
    // the gaps of the large one.
    filled(p, star(big, 54, 20, 8, 22.5), alpha(kGoldLight, 0.9));
    // seven small white stars around it
    const QPointF small[] = { { 60, 60 }, { 440, 60 }, { 70, 210 }, { 430, 210 }, { 140, 290 },
        { 360, 290 }, { 250, 300 } };
    for (const QPointF &s : small) {
        halo(p, s, 30, QColor(0xFF, 0xFF, 0xFF), 0.35);
        outlined(p, star(s, 24, 9, 8), QColor(0xFA, 0xFA, 0xFF), 2.0);
    }
    // distant mountains
    mountains(p, { { 120, 440 }, { 220, 470 }, { 330, 420 }, { 440, 455 } }, 540,
        QColor(0x62, 0x72, 0xAC), QColor(0x4A, 0x5A, 0x90));
    // meadow at night
    filled(p, ridgeThrough({ { 0, 510 }, { 160, 520 }, { 320, 505 }, { 500, 520 } }, 720),
        vgrad(505, 720, QColor(0x4E, 0x8A, 0x5A), QColor(0x22, 0x4E, 0x34)));
    // a tree on the hill with the bird
    limb(p, { { 70, 520 }, { 72, 440 }, { 66, 370 } }, 10, QColor(0x6A, 0x48, 0x30));
    limb(p, { { 71, 450 }, { 96, 420 } }, 6, QColor(0x6A, 0x48, 0x30));
    {
        QPainterPath crownPath;
        crownPath.addEllipse(QPointF(48, 380), 32, 28);
        crownPath.addEllipse(QPointF(96, 382), 30, 26);
        crownPath.addEllipse(QPointF(72, 350), 34, 30);
        crownPath.addEllipse(QPointF(72, 400), 36, 20);
        // Has to be set before simplified() merges the four ellipses. With the default odd-even
        // rule, areas covered twice would count as holes; with the winding rule the crown becomes
        // one solid shape with a single outer outline.
        crownPath.setFillRule(Qt::WindingFill);
        outlined(p, crownPath.simplified(),
            roundLit(QRectF(16, 320, 112, 100), QColor(0x6A, 0xAA, 0x66), kGreenShade));
    }
    // the bird: a red ibis with a long bill, perched on top
    {
        // All parts of the bird are offsets from this point. The leg ends at y 328, 8 below the
        // treetop at 320, so the bird seems to stand in the leaves.
        const QPointF b(78, 312);
        limb(p, { { b.x() - 2, b.y() + 8 }, { b.x() - 4, b.y() + 16 } }, 3, kInk);
        outlined(p,
            smooth({ { b.x() - 24, b.y() + 2 }, { b.x() - 6, b.y() - 10 },
                { b.x() + 12, b.y() - 4 }, { b.x() + 6, b.y() + 10 }, { b.x() - 12, b.y() + 10 } }),
            kRed, 2.0);
        outlined(p, ellipse({ b.x() + 16, b.y() - 14 }, 7, 6), kRed, 2.0);
        p.setPen(ink(3));
        QPainterPath bill;
        bill.moveTo(b.x() + 22, b.y() - 14);
        bill.quadTo(b.x() + 34, b.y() - 10, b.x() + 38, b.y() + 2);
        p.drawPath(bill);
    }
    // pool on the right
    const QPainterPath pool = smooth({ { 250, 600 }, { 330, 560 }, { 470, 555 }, { 540, 580 },
        { 540, 700 }, { 420, 705 }, { 290, 660 } });
    outlined(p, pool, vgrad(555, 705, QColor(0x6A, 0x9C, 0xD6), QColor(0x2A, 0x4E, 0x8A)), 2.0);
    p.setPen(QPen(alpha(Qt::white, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(360, 590), QPointF(420, 590));
    p.drawLine(QPointF(400, 640), QPointF(470, 640));

    // the kneeling woman: left knee on the land, right foot in the pool
    const QPointF head(232, 352);
    const qreal hr = 26;
    hairBack(p, head, hr, kHairGold, 1.9);
    const QColor shift(0xE8, 0xEC, 0xF6), shiftShade(0xB6, 0xBE, 0xD6);
    // right leg: thigh forward, shin down into the water
    limb(p, { { 250, 482 }, { 306, 478 }, { 318, 540 }, { 322, 586 } }, 24,
        QBrush(roundLit(QRectF(240, 470, 90, 130), kSkin, kSkinShade)));
    outlined(p, smooth({ { 310, 586 }, { 334, 582 }, { 350, 594 }, { 318, 600 } }), kSkin, 2.0);
    // A pale ring drawn over the foot makes it look sunk in the water. The empty brush keeps the
    // ring from covering the foot.
    p.setPen(QPen(alpha(Qt::white, 0.85), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(324, 598), 30, 6);
    // left leg: knee down on the grass, shin lying back
    limb(p, { { 222, 488 }, { 212, 550 }, { 206, 592 }, { 160, 596 }, { 128, 598 } }, 24,
        QBrush(roundLit(QRectF(120, 480, 110, 120), kSkin, kSkinShade)));
    outlined(p, smooth({ { 132, 590 }, { 112, 596 }, { 106, 606 }, { 134, 606 } }), kSkin, 2.0);
    // the shift: short skirt over the thighs
    outlined(p,
        smooth({ { 204, 440 }, { 262, 440 }, { 300, 462 }, { 306, 494 }, { 262, 506 }, { 244, 562 },
            { 198, 566 }, { 194, 500 } }),
        roundLit(QRectF(190, 440, 120, 130), shift, shiftShade));
    p.setPen(QPen(shiftShade.darker(110), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(214, 470), QPointF(210, 556));
    p.drawLine(QPointF(240, 480), QPointF(286, 490));
    // The neck's ends are hidden by later shapes, the upper by the face and the lower by the
    // bodice.
    outlined(p, poly({ { 224, 370 }, { 240, 370 }, { 240, 392 }, { 224, 392 } }), kSkinShade, 2.0);
    outlined(p,
        smooth({ { 232, 382 }, { 262, 392 }, { 266, 420 }, { 260, 450 }, { 204, 450 }, { 198, 420 },
            { 202, 392 } }),
        roundLit(QRectF(196, 380, 72, 72), shift, shiftShade));
    outlined(p, poly({ { 200, 436 }, { 264, 436 }, { 264, 446 }, { 200, 446 } }),
        vgrad(436, 446, kGoldLight, kGold), 1.8);
    face(p, head, hr);
    hairCap(p, head, hr, kHairGold);

    // jugs and their streams
    const QColor jug(0xD0, 0x7A, 0x3C), jugShade(0x8A, 0x4A, 0x24);
    // Streams, rills, jugs and hands are placed from these two points, but the arms just below end
    // at literal coordinates and have to be adjusted by hand if a jug moves.
    const QPointF leftJug(140, 470), rightJug(320, 470);
    limb(p, { { 206, 396 }, { 168, 440 }, { 146, 462 } }, 14, QBrush(kSkin));
    limb(p, { { 258, 396 }, { 294, 430 }, { 312, 458 } }, 14, QBrush(kSkin));
    // Draws an upright jug around its own centre and then tips it. At -60 degrees the mouth's
    // middle, (0, -24), moves to about (-21, -12), which is why the left stream starts at the
    // nearby offset (-18, -10); the right side mirrors this.
    auto drawJug = [&](const QPointF &c, qreal rot) {
        p.save();
        p.translate(c);
        p.rotate(rot);
        outlined(p,
            smooth({ { -10, -24 }, { 10, -24 }, { 8, -16 }, { 20, -2 }, { 16, 20 }, { -16, 20 },
                { -20, -2 }, { -8, -16 } }),
            roundLit(QRectF(-20, -24, 40, 44), jug.lighter(115), jugShade), 2.0);
        p.restore();
    };
    QPainterPath toLand, toPool;
    toLand.moveTo(leftJug + QPointF(-18, -10));
    toLand.cubicTo(
        leftJug + QPointF(-50, 0), leftJug + QPointF(-60, 60), leftJug + QPointF(-62, 120));
    toPool.moveTo(rightJug + QPointF(18, -10));
    toPool.cubicTo(
        rightJug + QPointF(50, 0), rightJug + QPointF(70, 60), rightJug + QPointF(74, 110));
    // The ink stroke of 10 under a blue one of 6 leaves an outline of 2 along both edges of the
    // stream.
    for (const QPainterPath &s : { toLand, toPool }) {
        p.setBrush(Qt::NoBrush);
        p.setPen(ink(10));
        p.drawPath(s);
        p.setPen(QPen(QColor(0x8C, 0xC8, 0xF0), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
    }
    // the water on the land runs off in five little rills
    p.setPen(QPen(QColor(0x8C, 0xC8, 0xF0), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // Starts at (78, 592), 2 below the end of the land stream. The rills fan out sideways by
        // -40, -20, 0, 20 and 40, dropping 20 or 28 in turn.
        const QPointF s = leftJug + QPointF(-62, 122);
        p.drawLine(s, s + QPointF(-40 + i * 20, 20 + (i % 2) * 8));
    }
    // The jugs cover the beginnings of the streams, so the water seems to come from inside, and
    // the hands then go over the jugs to hold them.
    drawJug(leftJug, -60);
    drawJug(rightJug, 60);
    hand(p, leftJug + QPointF(6, -6), 10);
    hand(p, rightJug + QPointF(-6, -6), 10);
}
