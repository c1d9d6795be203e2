/*
 * Paints creatures with QPainter, stacking simple filled shapes from back to front, so the order
 * of calls inside each function decides what hides what. The functions after the unnamed namespace
 * are the entry points, and three of them only choose a helper: bird by style, carvedHead by
 * beast, and livingCreature first by style and then by creature. Most shapes are fractions of a
 * size argument, but the four living creatures use fixed offsets in painter units. Functions that
 * move or rotate the painter save and restore it. The others draw in the caller's coordinates and
 * can leave their last pen and brush set.
 */
#include "toolkit.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

// Birds near and far, the lion, the four living creatures, beasts carved in stone, small creatures,
// the serpent and the skull.

namespace toolkit {

namespace {

// The span is the full width across the wings, which lie along the y axis until the painter is
// turned. With a span of 100 the wing tips reach 50 either side, the beak ends 38 ahead of the
// centre and the tail 46 behind it.
void nearBird(QPainter &p, QPointF c, qreal span, const QColor &colour, qreal angle)
{
    // Drawn heading right and seen from above or below, so it reads the same in any direction.
    const qreal s = span;
    // The shift and turn below let every later shape use plain offsets from the bird's centre.
    // Without the save they would carry over into whatever the caller draws next.
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QColor shade = colour.darker(122);
    // Multiplying only the y values by -1 or 1 mirrors one wing outline to both sides. The wings
    // come first so that the body covers their roots.
    for (int side : { -1, 1 }) {
        const qreal d = side;
        const QPainterPath w = smooth({ { s * 0.1, d * s * 0.03 }, { s * 0.06, d * s * 0.22 },
            { -s * 0.06, d * s * 0.4 }, { -s * 0.2, d * s * 0.5 }, { -s * 0.18, d * s * 0.38 },
            { -s * 0.24, d * s * 0.33 }, { -s * 0.2, d * s * 0.22 }, { -s * 0.24, d * s * 0.15 },
            { -s * 0.12, d * s * 0.04 } });
        // The gradient runs from the root at the centre out to the tip, so each wing darkens
        // outwards.
        outlined(p, w, lin(QPointF(0, 0), QPointF(-s * 0.1, d * s * 0.5), colour, shade), 2.0);
        folds(p, w, { { s * 0.0, d * s * 0.08 }, { -s * 0.06, d * s * 0.08 } },
            { { -s * 0.14, d * s * 0.42 }, { -s * 0.2, d * s * 0.26 } }, shade.darker(115), 1.4);
    }
    // The front point of the tail, at -0.2 of the span, lies under the body, which reaches back to
    // -0.28. The tail must therefore be drawn before the body.
    outlined(p, poly({ { -s * 0.2, 0 }, { -s * 0.44, -s * 0.12 }, { -s * 0.46, s * 0.12 } }),
        lin(QPointF(-s * 0.2, 0), QPointF(-s * 0.46, 0), colour, shade), 2.0); // tail
    const QPainterPath body = smooth({ { -s * 0.28, 0 }, { -s * 0.05, -s * 0.08 },
        { s * 0.2, -s * 0.07 }, { s * 0.3, 0 }, { s * 0.2, s * 0.07 }, { -s * 0.05, s * 0.08 } });
    // This gradient lies in the rotated coordinates, so the lighter flank turns with the bird and
    // does not stay towards the top of the card.
    outlined(
        p, body, lin(QPointF(0, -s * 0.08), QPointF(0, s * 0.08), colour.lighter(108), shade), 2.0);
    outlined(p, poly({ { s * 0.29, -s * 0.03 }, { s * 0.38, 0 }, { s * 0.29, s * 0.03 } }), kGold,
        1.6); // beak
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Both eyes show because the bird is seen from above or below, not from the side.
    for (int side : { -1, 1 })
        p.drawEllipse(QPointF(s * 0.23, side * s * 0.04), s * 0.017, s * 0.017);
    p.restore();
}

// One closed outline makes the whole bird: out along the upper edge, back along the lower. With a
// span of 40, s is 20, so the tips sit at x -20 and 20, and the middle is filled from y 1 down to
// y 5.6.
void distantBird(QPainter &p, QPointF c, qreal span, const QColor &colour, qreal tilt)
{
    const qreal s = span / 2;
    p.save();
    p.translate(c);
    p.rotate(tilt);
    QPainterPath w(QPointF(-s, -s * 0.05));
    w.quadTo(-s * 0.5, -s * 0.6, 0, s * 0.05);
    w.quadTo(s * 0.5, -s * 0.6, s, -s * 0.05);
    // The way back uses control points at -0.32 where the way out used -0.6. The two edges meet at
    // the tips and draw apart towards the centre, which gives tapering wings.
    w.quadTo(s * 0.5, -s * 0.32, 0, s * 0.28);
    w.quadTo(-s * 0.5, -s * 0.32, -s, -s * 0.05);
    outlined(p, w, colour, 1.5);
    p.restore();
}

// Two open strokes meet at c, with no fill. The points are rotated, not the painter, so no save is
// needed, but the pen and the empty brush stay set afterwards.
void tickBird(QPainter &p, QPointF c, qreal span, const QColor &colour, qreal angle)
{
    const qreal s = span / 2;
    // The rotation is about the origin and in degrees, so it may only be applied to offsets. The
    // centre c is added after mapping, or the bird would swing away from its place.
    const QTransform turn = QTransform().rotate(angle);
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(
        bend(c + turn.map(QPointF(-s, -s * 0.2)), c + turn.map(QPointF(-s * 0.5, -s * 0.45)), c));
    p.drawPath(
        bend(c, c + turn.map(QPointF(s * 0.5, -s * 0.45)), c + turn.map(QPointF(s, -s * 0.2))));
}

void ramHead(QPainter &p, QPointF c, qreal s, const QColor &stone)
{
    for (int d : { -1, 1 }) {
        QPainterPath horn;
        horn.moveTo(c + QPointF(d * s * 0.3, -s * 0.45));
        horn.cubicTo(c + QPointF(d * s * 1.1, -s * 0.9), c + QPointF(d * s * 1.35, s * 0.2),
            c + QPointF(d * s * 0.85, s * 0.35));
        // The first curve swings out past the cheek and down, and this second one turns back in
        // and up to end at (0.8 s, -0.05 s), which closes the horn into a curl.
        horn.cubicTo(c + QPointF(d * s * 0.55, s * 0.4), c + QPointF(d * s * 0.55, -s * 0.05),
            c + QPointF(d * s * 0.8, -s * 0.05));
        tube(p, horn, s * 0.28, kGold.darker(115));
    }
    QPainterPath face = smooth({ c + QPointF(-s * 0.38, -s * 0.55),
        c + QPointF(s * 0.38, -s * 0.55), c + QPointF(s * 0.22, s * 0.5), c + QPointF(0, s * 0.75),
        c + QPointF(-s * 0.22, s * 0.5) });
    // Lighting is fitted to the bounding box of the finished face, so it follows if the outline
    // points are changed.
    outlined(p, face, sideLit(face.boundingRect(), stone, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-s * 0.18, -s * 0.15), s * 0.06, s * 0.08);
    p.drawEllipse(c + QPointF(s * 0.18, -s * 0.15), s * 0.06, s * 0.08);
}

// The horns rise to about -1.1 s and then drop outwards, so the drawing needs room above and
// beside the face itself, which starts at -0.5 s.
void goatHead(QPainter &p, QPointF c, qreal s, const QColor &stone)
{
    for (const int d : { -1, 1 })
        tube(p,
            curve({ c + QPointF(d * s * 0.3, -s * 0.5), c + QPointF(d * s * 0.9, -s * 1.1),
                c + QPointF(d * s * 1.3, -s * 0.6), c + QPointF(d * s * 1.1, -s * 0.2) }),
            s * 0.22, stone.darker(115));
    const QPainterPath faceP = smooth({ c + QPointF(-s * 0.5, -s * 0.5),
        c + QPointF(s * 0.5, -s * 0.5), c + QPointF(s * 0.35, s * 0.5), c + QPointF(0, s * 0.9),
        c + QPointF(-s * 0.35, s * 0.5) });
    outlined(p, faceP, roundLit(faceP.boundingRect(), stone.lighter(112), stone.darker(120)));
    // The beard starts at 0.8 s, a little above the chin point at 0.9 s, and is drawn after the
    // face so that it overlaps the chin without a gap.
    outlined(p,
        smooth({ c + QPointF(-s * 0.15, s * 0.8), c + QPointF(s * 0.15, s * 0.8),
            c + QPointF(0, s * 1.3) }),
        stone.darker(110)); // beard
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The eyes are wider than they are high, 0.08 s by 0.05 s, where the ram's are upright.
    for (const int d : { -1, 1 })
        p.drawEllipse(c + QPointF(d * s * 0.22, -s * 0.1), s * 0.08, s * 0.05);
}

// The horns have a fixed pale colour and do not follow the stone argument, so they look the same
// on every carving. They turn upwards and end at -1.0 s, twice as high as the top of the face.
void bullHead(QPainter &p, QPointF c, qreal s, const QColor &stone)
{
    for (const int d : { -1, 1 })
        tube(p,
            curve({ c + QPointF(d * s * 0.5, -s * 0.3), c + QPointF(d * s * 1.1, -s * 0.5),
                c + QPointF(d * s * 1.2, -s * 1.0) }),
            s * 0.24, QColor(0xE8, 0xDC, 0xC0));
    const QPainterPath faceP = smooth({ c + QPointF(-s * 0.6, -s * 0.5),
        c + QPointF(s * 0.6, -s * 0.5), c + QPointF(s * 0.45, s * 0.4), c + QPointF(0, s * 0.75),
        c + QPointF(-s * 0.45, s * 0.4) });
    outlined(p, faceP, roundLit(faceP.boundingRect(), stone.lighter(112), stone.darker(125)));
    // The muzzle lies over the lower face and is centred at 0.5 s. The nostrils, at 0.52 s, are
    // placed to land on it, so the two have to move together.
    outlined(p, ellipse(c + QPointF(0, s * 0.5), s * 0.36, s * 0.24), stone.lighter(120)); // muzzle
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (const int d : { -1, 1 }) {
        p.drawEllipse(c + QPointF(d * s * 0.25, -s * 0.08), s * 0.08, s * 0.06);
        p.drawEllipse(c + QPointF(d * s * 0.14, s * 0.52), s * 0.06, s * 0.05);
    }
}

// There is no size argument: the offsets are fixed, so a caller wanting another size has to scale
// the painter first. The cloud and wings are drawn first and the creature then covers the wing
// roots.
void wingedCreature(QPainter &p, QPointF c, Creature creature)
{
    // Each winged, on a cloud.
    cloud(p, c + QPointF(0, 38), 130, kWhite);
    // Only the angel gets lilac wings; the other three share the cream ones.
    const QColor wingCol
        = creature == Creature::Angel ? QColor(0xE8, 0xD8, 0xF4) : QColor(0xF2, 0xE4, 0xC0);
    // The two calls differ only in the sign of the x offset and of the side argument, which keeps
    // the pair symmetrical.
    wing(p, c + QPointF(-10, 10), 50, 36, -1, wingCol);
    wing(p, c + QPointF(10, 10), 50, 36, 1, wingCol);
    switch (creature) {
    case Creature::Angel:
        // The back hair has to come before robe, neck and face, and the hair cap last, so that the
        // head sits between the two layers of hair.
        hairBack(p, c, 20, kHairGold, 1.3);
        outlined(p,
            smooth({ c + QPointF(-24, 24), c + QPointF(24, 24), c + QPointF(30, 50),
                c + QPointF(-30, 50) }),
            sideLit(QRectF(c.x() - 30, c.y() + 20, 60, 30), kWhite));
        neck(p, c, 20);
        face(p, c, 20, { 0.2, false, true, 0 });
        hairCap(p, c, 20, kHairGold);
        break;
    case Creature::Eagle: {
        QPainterPath bodyP = smooth({ c + QPointF(-26, 44), c + QPointF(-20, 10),
            c + QPointF(20, 10), c + QPointF(26, 44) });
        // The shoulders start at y 10 and the head reaches down to y 18. Drawing the head second
        // hides the join in that overlap.
        outlined(p, bodyP, sideLit(bodyP.boundingRect(), QColor(0x6A, 0x44, 0x2C), 1.5));
        QPainterPath headP = smooth({ c + QPointF(-18, 18), c + QPointF(-20, -8),
            c + QPointF(-4, -22), c + QPointF(16, -18), c + QPointF(22, -2), c + QPointF(14, 18) });
        outlined(p, headP, ball(c, 26, QColor(0xF6, 0xF2, 0xE8)));
        QPainterPath beak;
        // The beak starts at x 14, inside the head, whose right side reaches 22, so its base
        // overlaps the plumage. This eagle looks right, while eagleHead looks left.
        beak.moveTo(c + QPointF(14, -12));
        beak.cubicTo(c + QPointF(30, -16), c + QPointF(40, -8), c + QPointF(36, 6));
        beak.quadTo(c + QPointF(30, -2), c + QPointF(18, 2));
        beak.closeSubpath();
        outlined(
            p, beak, lin(c + QPointF(0, -14), c + QPointF(0, 6), kGoldLight, kGold.darker(110)));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c + QPointF(6, -8), 3, 3);
        // The eye was drawn without a pen, so one has to be set again before the brow line.
        p.setPen(ink(2));
        p.drawLine(c + QPointF(0, -13), c + QPointF(12, -12));
        break;
    }
    case Creature::Bull: {
        const QColor hide(0x9A, 0x6A, 0x44);
        // Horns and ears are drawn before the head. An ear centred 26 out with a half width of 10
        // begins at 16, so the head, about 20 wide on each side, hides its inner end.
        for (int d : { -1, 1 }) {
            QPainterPath horn(c + QPointF(d * 16, -14));
            horn.quadTo(c + QPointF(d * 40, -16), c + QPointF(d * 36, -38));
            tube(p, horn, 6, QColor(0xF2, 0xE8, 0xD0));
            outlined(p, ellipse(c + QPointF(d * 26, -4), 10, 6), hide.darker(110));
        }
        QPainterPath headP = smooth({ c + QPointF(-20, -16), c + QPointF(20, -16),
            c + QPointF(18, 20), c + QPointF(12, 34), c + QPointF(-12, 34), c + QPointF(-18, 20) });
        outlined(p, headP, ball(c, 32, hide));
        // The muzzle runs from y 16 to y 36, slightly past the chin at 34, and the nostrils at y
        // 27 fall on it.
        outlined(p, ellipse(c + QPointF(0, 26), 15, 10),
            ball(c + QPointF(0, 26), 14, QColor(0xD8, 0xA8, 0x8E)));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c + QPointF(-9, -2), 3, 3.6);
        p.drawEllipse(c + QPointF(9, -2), 3, 3.6);
        p.drawEllipse(c + QPointF(-5, 27), 2, 2.4);
        p.drawEllipse(c + QPointF(5, 27), 2, 2.4);
        break;
    }
    case Creature::Lion:
        // Reuses the scalable lionHead at size 34 with a gape of 0, which leaves out the open
        // mouth. It sits 6 lower than the point the other creatures are built around.
        lionHead(p, c + QPointF(0, 6), 34, QColor(0xE0, 0x9A, 0x3E), QColor(0xB0, 0x64, 0x24), 0);
        break;
    }
}

// Built in fixed units from back to front: wings, robe, curls, face, and last the hair cap over
// the brow. Moving the curls after the face would hide its upper part.
void angelHead(QPainter &p, QPointF c)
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
    // The angle runs from 0.95 pi to 2.05 pi in eight equal steps. As y grows downwards, i = 4
    // gives 1.5 pi, the crown of the head at y -28, and the two ends fall just below the arc's
    // centre by the ears.
    for (int i = 0; i < 9; ++i) {
        const qreal a = kPi * (0.95 + i * 1.1 / 8);
        curls.addEllipse(QPointF(c.x() + 22 * std::cos(a), c.y() - 4 + 24 * std::sin(a)), 9, 9);
    }
    // Neighbouring curls overlap. Winding fill keeps the overlaps solid where the default odd-even
    // rule would punch holes, and simplified then merges the circles so that one outline runs
    // round them all.
    curls.setFillRule(Qt::WindingFill);
    outlined(
        p, curls.simplified(), vgrad(c.y() - 34, c.y(), kHairGold.lighter(120), kHairGold), 2.0);
    face(p, c, 24);
    hairCap(p, c, 24, kHairGold);
}

// A profile facing left, in fixed units. The white head and neck come first, then the beak over
// the front and the brown plumage over the back of the neck.
void eagleHead(QPainter &p, QPointF c)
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
    // This shape starts on the same corner as the white neck, (40, 40), and covers its right edge,
    // so a change to that side of the neck must be matched here.
    outlined(p,
        smooth({ { c.x() + 40, c.y() + 40 }, { c.x() + 48, c.y() + 10 }, { c.x() + 30, c.y() - 10 },
            { c.x() + 16, c.y() + 20 }, { c.x() + 10, c.y() + 46 } }),
        hgrad(c.x(), c.x() + 48, brown, brownShade), 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // One eye is enough, as the head is seen from the side. The brow line below needs its own pen
    // because the eye is filled without one.
    p.drawEllipse(QPointF(c.x() - 12, c.y() - 16), 3.5, 3.5);
    p.setPen(ink(2));
    p.drawLine(QPointF(c.x() - 20, c.y() - 22), QPointF(c.x() - 4, c.y() - 22));
}

// Horns and ears come before the head so that it covers their inner ends: the horns start 20 to 22
// from the centre, while the head is 26 wide on each side near its top.
void livingBullHead(QPainter &p, QPointF c)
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
    // The muzzle spans y 23 to 45 and hangs 3 below the chin at 42. The nostrils further down, at
    // y 35, rely on this position.
    outlined(p, ellipse({ c.x(), c.y() + 34 }, 18, 11), QColor(0xD8, 0xA8, 0x90), 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 11, c.y() - 4), 3.5, 4);
    p.drawEllipse(QPointF(c.x() + 11, c.y() - 4), 3.5, 4);
    p.drawEllipse(QPointF(c.x() - 6, c.y() + 35), 2.5, 3);
    p.drawEllipse(QPointF(c.x() + 6, c.y() + 35), 2.5, 3);
}

// A front view in fixed units, separate from the scalable lionHead. Unlike there, nothing fills
// the middle of the mane, so the face has to cover it.
void livingLionHead(QPainter &p, QPointF c)
{
    const QColor maneA(0xC8, 0x7A, 0x2A), maneB(0x8A, 0x4A, 0x1C);
    QPainterPath mane;
    // Fourteen circles of radius 16 stand on a ring about 34 to 36 from the centre. They sit
    // roughly 15 to 16 apart, so neighbours overlap, but they leave a gap about 18 wide on each
    // side in the middle. The face, 24 wide on each side near eye level, covers it.
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * 2 * kPi / 14;
        mane.addEllipse(QPointF(c.x() + 34 * std::cos(a), c.y() + 4 + 36 * std::sin(a)), 16, 16);
    }
    mane.setFillRule(Qt::WindingFill);
    // Merging the circles first gives a scalloped edge with no lines crossing the mane.
    outlined(p, mane.simplified(),
        QBrush(roundLit(QRectF(c.x() - 50, c.y() - 46, 100, 100), maneA, maneB)));
    outlined(p,
        smooth({ { c.x(), c.y() - 26 }, { c.x() + 24, c.y() - 16 }, { c.x() + 22, c.y() + 16 },
            { c.x(), c.y() + 32 }, { c.x() - 22, c.y() + 16 }, { c.x() - 24, c.y() - 16 } }),
        roundLit(QRectF(c.x() - 24, c.y() - 26, 48, 58), QColor(0xF0, 0xC8, 0x6A),
            QColor(0xC8, 0x90, 0x3A)));
    // The ears are drawn after mane and face, so they rest on top of both.
    for (int s : { -1, 1 })
        outlined(p, ellipse({ c.x() + s * 20, c.y() - 24 }, 7, 7), QColor(0xE0, 0xAE, 0x56), 2.0);
    outlined(p, poly({ { c.x() - 7, c.y() + 8 }, { c.x() + 7, c.y() + 8 }, { c.x(), c.y() + 16 } }),
        QColor(0x5A, 0x30, 0x22), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 9, c.y() - 4), 3, 3.5);
    p.drawEllipse(QPointF(c.x() + 9, c.y() - 4), 3, 3.5);
    // The eyes left the pen off and the brush dark. Both are reset here, or the mouth would be
    // invisible as a line and filled in as a shape.
    p.setPen(ink(1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(c.x(), c.y() + 16);
    m.lineTo(c.x(), c.y() + 21);
    m.moveTo(c.x() - 8, c.y() + 23);
    // The control point at y 19 pulls the middle of the curve up to (23 + 2 * 19 + 23) / 4 = 21,
    // exactly where the line down from the nose ends. Change one and the other has to follow.
    m.quadTo(c.x(), c.y() + 19, c.x() + 8, c.y() + 23);
    p.drawPath(m);
}

} // namespace

// Any style other than Far or Tick is drawn as the near bird. All three take the span as full
// width and the angle in degrees, so styles can be swapped without changing the other arguments.
void bird(QPainter &p, QPointF c, qreal span, const QColor &colour, qreal angle, BirdStyle style)
{
    if (style == BirdStyle::Far)
        distantBird(p, c, span, colour, angle);
    else if (style == BirdStyle::Tick)
        tickBird(p, c, span, colour, angle);
    else
        nearBird(p, c, span, colour, angle);
}

// Everything scales with s. A gape of 0 or less leaves the mouth out, and larger values open it
// further. The order is mane, face, ears and eyes, mouth, muzzle, nose, each overlapping the one
// before.
void lionHead(QPainter &p, QPointF c, qreal s, const QColor &fur, const QColor &mane, qreal gape)
{
    QPainterPath maneP;
    maneP.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * 2 * kPi / 14;
        maneP.addEllipse(
            c + QPointF(std::cos(a) * s * 0.78, std::sin(a) * s * 0.8), s * 0.36, s * 0.36);
    }
    // The ring of circles begins only about 0.42 s from the centre, so this disc fills the hole.
    // Its edge at 0.85 s stays inside the outer edge of the ring, at about 1.14 s, and the
    // scallops remain.
    maneP.addEllipse(c, s * 0.85, s * 0.85);
    maneP = maneP.simplified();
    // The third argument is the focal point, set up and to the left of the centre, so the mane is
    // brightest there and darkens towards the far edge.
    QRadialGradient mg(c, s * 1.2, c - QPointF(s * 0.3, s * 0.3));
    mg.setColorAt(0, mane.lighter(130));
    mg.setColorAt(1, mane.darker(130));
    outlined(p, maneP, mg);
    const QPainterPath faceP = smooth({ c + QPointF(-s * 0.5, -s * 0.45), c + QPointF(0, -s * 0.58),
        c + QPointF(s * 0.5, -s * 0.45), c + QPointF(s * 0.5, s * 0.2),
        c + QPointF(s * 0.3, s * 0.55), c + QPointF(-s * 0.3, s * 0.55),
        c + QPointF(-s * 0.5, s * 0.2) });
    outlined(p, faceP, ball(c, s * 0.8, fur));
    for (int d : { -1, 1 }) {
        outlined(
            p, ellipse(c + QPointF(d * s * 0.5, -s * 0.52), s * 0.14, s * 0.14), fur.darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c + QPointF(d * s * 0.2, -s * 0.15), s * 0.06, s * 0.07);
    }
    // With a gape of 1 the mouth is 0.2 s high on each side of its centre and runs from 0.25 s to
    // 0.65 s. It has to come before the muzzle, which reaches down to about 0.38 s and hides its
    // upper part.
    if (gape > 0)
        outlined(p, ellipse(c + QPointF(0, s * 0.45), s * 0.22, s * 0.1 + gape * s * 0.1),
            QColor(0x7A, 0x1E, 0x22));
    const QPainterPath muzzle = smooth(
        { c + QPointF(-s * 0.28, s * 0.1), c + QPointF(0, s * 0.02), c + QPointF(s * 0.28, s * 0.1),
            c + QPointF(s * 0.22, s * 0.38), c + QPointF(-s * 0.22, s * 0.38) });
    outlined(p, muzzle, ball(c + QPointF(0, s * 0.2), s * 0.4, fur.lighter(118)));
    outlined(p,
        poly({ c + QPointF(-s * 0.1, s * 0.08), c + QPointF(s * 0.1, s * 0.08),
            c + QPointF(0, s * 0.18) }),
        kInk);
}

// Chooses the helper and passes its arguments on unchanged. A value outside the three cases draws
// nothing.
void carvedHead(QPainter &p, QPointF c, qreal s, const QColor &stone, Carving beast)
{
    switch (beast) {
    case Carving::Ram:
        ramHead(p, c, s, stone);
        break;
    case Carving::Goat:
        goatHead(p, c, s, stone);
        break;
    case Carving::Bull:
        bullHead(p, c, s, stone);
        break;
    }
}

// At angle 0 the fish swims right. The tail reaches back to -0.52 and the nose forward to 0.48 of
// len, so len is the full length from end to end.
void fish(QPainter &p, QPointF c, qreal len, qreal angle, const QColor &colour)
{
    const qreal l = len;
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The point of the tail at -0.3 lies inside the body, which begins at -0.34, so the body drawn
    // next hides the join.
    outlined(p,
        poly(
            { { -l * 0.3, 0 }, { -l * 0.52, -l * 0.2 }, { -l * 0.46, 0 }, { -l * 0.52, l * 0.2 } }),
        colour.darker(115), 1.8);
    const QPainterPath body = smooth({ { -l * 0.34, 0 }, { -l * 0.05, -l * 0.18 },
        { l * 0.3, -l * 0.1 }, { l * 0.48, 0 }, { l * 0.3, l * 0.1 }, { -l * 0.05, l * 0.16 } });
    outlined(p, body, vgrad(-l * 0.18, l * 0.16, colour.lighter(135), colour.darker(120)), 1.8);
    p.setPen(QPen(colour.darker(140), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 90 and sweeping 180 draws the left half of each ellipse, so the three scale marks bulge
    // towards the tail.
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(-l * 0.1 + i * l * 0.1, -l * 0.08, l * 0.1, l * 0.16), 90 * 16, 180 * 16);
    p.drawLine(QPointF(l * 0.24, -l * 0.08), QPointF(l * 0.2, l * 0.08)); // gill
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(l * 0.34, -l * 0.03), l * 0.035, l * 0.035);
    p.restore();
}

void butterfly(QPainter &p, QPointF c, qreal s, const QColor &colour)
{
    for (int side : { -1, 1 }) {
        outlined(p, ellipse(c + QPointF(side * s * 0.45, -s * 0.22), s * 0.46, s * 0.36),
            ball(c + QPointF(side * s * 0.45, -s * 0.22), s * 0.5, colour), 1.6);
        outlined(p, ellipse(c + QPointF(side * s * 0.32, s * 0.32), s * 0.3, s * 0.26),
            ball(c + QPointF(side * s * 0.32, s * 0.32), s * 0.34, colour.darker(110)), 1.6);
    }
    outlined(p, ellipse(c, s * 0.09, s * 0.42), colour.darker(150), 1.4);
    p.setPen(ink(1.4));
    for (int side : { -1, 1 })
        p.drawPath(bend(c + QPointF(0, -s * 0.38), c + QPointF(side * s * 0.14, -s * 0.62),
            c + QPointF(side * s * 0.3, -s * 0.74)));
}

// The point at is on the ground near the left end of the body, not in its middle. The rabbit faces
// left, extends to about 1.4 s on the right with its tail, and its ears rise to about 2.17 s.
void rabbit(QPainter &p, QPointF at, qreal s)
{
    const QColor fur(0xA8, 0x86, 0x62);
    const QPainterPath body = smooth(
        { at + QPointF(-s * 0.1, 0), at + QPointF(s * 1.1, 0), at + QPointF(s * 1.2, -s * 0.7),
            at + QPointF(s * 0.6, -s * 1.2), at + QPointF(s * 0.05, -s * 0.8) });
    outlined(p, body, roundLit(body.boundingRect(), fur.lighter(115), fur.darker(125)));
    outlined(p, ellipse(at + QPointF(s * 1.18, -s * 0.3), s * 0.2, s * 0.2), kWhite); // tail
    // The ears end at -1.33 s and the top of the head is at -1.5 s, so drawing the head afterwards
    // hides their lower ends. The second ear is the same shape moved 0.22 s to the right.
    for (const qreal d : { 0.0, 0.22 })
        outlined(p, ellipse(at + QPointF(s * (0.32 + d), -s * 1.75), s * 0.12, s * 0.42),
            roundLit(QRectF(at.x(), at.y() - s * 2.2, s, s), fur, fur.darker(130)));
    const QPointF h = at + QPointF(s * 0.15, -s * 1.2);
    outlined(p, ellipse(h, s * 0.36, s * 0.3), ball(h, s * 0.4, fur));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(h + QPointF(-s * 0.1, -s * 0.05), s * 0.06, s * 0.06);
    // The nose sits 0.34 s left of the head's centre, almost on its edge at 0.36 s, which gives
    // the side view.
    p.drawEllipse(h + QPointF(-s * 0.34, s * 0.04), s * 0.05, s * 0.04);
}

// The cat sits facing the viewer, with paws as the middle of its base on the ground. The head
// centre is 0.72 s up and the ear tips are 0.28 s above that, so s is the height of the whole cat.
void blackCat(QPainter &p, QPointF paws, qreal s)
{
    const QColor fur(0x1C, 0x1A, 0x22), shine(0x3E, 0x3C, 0x4A);
    // The tail starts 0.25 s to the right, within the body's 0.3 s, and is drawn first so that it
    // comes out from behind.
    limb(p,
        curve({ paws + QPointF(s * 0.25, -s * 0.05), paws + QPointF(s * 0.55, -s * 0.02),
            paws + QPointF(s * 0.62, -s * 0.3), paws + QPointF(s * 0.5, -s * 0.5) }),
        s * 0.09, fur);
    const QPainterPath body
        = smooth({ paws + QPointF(-s * 0.3, 0), paws + QPointF(-s * 0.28, -s * 0.35),
            paws + QPointF(-s * 0.14, -s * 0.62), paws + QPointF(s * 0.14, -s * 0.62),
            paws + QPointF(s * 0.28, -s * 0.35), paws + QPointF(s * 0.3, 0) });
    outlined(p, body, roundLit(body.boundingRect(), shine, fur));
    const QPointF h = paws + QPointF(0, -s * 0.72);
    // The lower corners of the ears fall within or close to the head's outline, so the ears go
    // first and the head covers their bases.
    for (int side : { -1, 1 })
        outlined(p,
            poly({ h + QPointF(side * s * 0.2, -s * 0.08), h + QPointF(side * s * 0.2, -s * 0.28),
                h + QPointF(side * s * 0.05, -s * 0.14) }),
            fur);
    outlined(p, ellipse(h, s * 0.2, s * 0.17), ball(h, s * 0.25, shine));
    p.setPen(Qt::NoPen);
    // Each eye is a yellow ellipse with a narrow upright pupil on top, so the brush has to change
    // twice on every pass.
    for (int side : { -1, 1 }) {
        p.setBrush(QColor(0xF2, 0xD0, 0x3A));
        p.drawEllipse(h + QPointF(side * s * 0.08, -s * 0.02), s * 0.045, s * 0.035);
        p.setBrush(kInk);
        p.drawEllipse(h + QPointF(side * s * 0.08, -s * 0.02), s * 0.012, s * 0.03);
    }
    p.setBrush(QColor(0xD8, 0x8A, 0x8A));
    p.drawEllipse(h + QPointF(0, s * 0.05), s * 0.02, s * 0.015);
    // Front paws.
    for (int side : { -1, 1 })
        outlined(p, ellipse(paws + QPointF(side * s * 0.08, -s * 0.02), s * 0.06, s * 0.035), shine,
            1.6);
}

// The shape is laid out for a length of 100, and u converts those units to the wanted size. dir
// must be 1 to face right or -1 to face left, as it multiplies the x offsets. With len 50 and dir
// 1, u is 0.5 and the head centre is 22 right of c.
void salamander(QPainter &p, QPointF c, qreal len, int dir, const QColor &colour)
{
    const qreal d = dir, u = len / 100;
    // The points run from neck to tail. The last three climb and then turn back towards the body,
    // which curls the tail over.
    const QVector<QPointF> spine { c + QPointF(d * 42 * u, -6 * u), c + QPointF(d * 20 * u, 0),
        c + QPointF(-d * 6 * u, 2 * u), c + QPointF(-d * 28 * u, -6 * u),
        c + QPointF(-d * 40 * u, -22 * u), c + QPointF(-d * 30 * u, -34 * u),
        c + QPointF(-d * 20 * u, -24 * u) };
    // Here side separates the two legs of a pair vertically, not left and right: the front feet
    // end at 18 u and 2 u below c. The legs come before the body so that it covers where they
    // join.
    for (int side : { -1, 1 }) {
        limb(p,
            { c + QPointF(d * 18 * u, 0), c + QPointF(d * 24 * u, side * 9 * u + 6 * u),
                c + QPointF(d * 30 * u, side * 8 * u + 10 * u) },
            4 * u, colour.darker(110), kRim * 0.6);
        limb(p,
            { c + QPointF(-d * 10 * u, 2 * u), c + QPointF(-d * 14 * u, side * 8 * u + 8 * u),
                c + QPointF(-d * 6 * u, side * 8 * u + 12 * u) },
            4 * u, colour.darker(110), kRim * 0.6);
    }
    limb(p, spine, 9 * u, colour, kRim * 0.7);
    outlined(p, ellipse(c + QPointF(d * 44 * u, -7 * u), 9 * u, 6 * u),
        ball(c + QPointF(d * 44 * u, -8 * u), 9 * u, colour));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(d * 47 * u, -10 * u), 1.6 * u, 1.6 * u);
    p.setBrush(kGoldLight);
    // Marks lie at 18, 36, 54 and 72 percent of the curve's length. Starting at 1 keeps them off
    // the head, and stopping there leaves the end of the tail plain.
    for (int i = 1; i < 5; ++i)
        p.drawEllipse(curve(spine).pointAtPercent(i * 0.18), 1.8 * u, 1.8 * u);
}

// The head goes on the last spine point when headDown is set, otherwise on the first. The spine
// needs at least two points, and the head point must differ from its neighbour because the
// direction is divided by their distance.
void serpent(
    QPainter &p, const QVector<QPointF> &spine, qreal w, const QColor &colour, bool headDown)
{
    const QPainterPath body = curve(spine);
    tube(p, body, w, colour);
    // A dashed line along the same path marks the middle of the back. It comes after the tube,
    // which would otherwise cover it.
    p.setPen(QPen(colour.darker(140), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    const QPointF end = headDown ? spine.last() : spine.first();
    const QPointF prev = headDown ? spine[spine.size() - 2] : spine[1];
    // This is the unit vector leaving the body through the head, and n below is the same vector
    // turned a quarter. With a neighbour at (0, 0) and the head at (0, 10), d is (0, 1) and n is
    // (-1, 0), so the head follows the spine at any angle.
    const QPointF d = (end - prev) / std::hypot(end.x() - prev.x(), end.y() - prev.y());
    const QPointF n(-d.y(), d.x());
    outlined(p,
        smooth({ end - n * w * 0.9, end + d * w * 1.5, end + n * w * 0.9, end - d * w * 0.3 }),
        ball(end, w * 1.2, colour));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The eyes are placed by w but keep a fixed radius of 2.2, so they look larger on a thin
    // serpent.
    p.drawEllipse(end + d * w * 0.5 + n * w * 0.4, 2.2, 2.2);
    p.drawEllipse(end + d * w * 0.5 - n * w * 0.4, 2.2, 2.2);
    p.setPen(QPen(kRed, 1.8));
    // The tongue starts at 1.5 w, the same distance as the tip of the head, so both values change
    // together.
    p.drawLine(end + d * w * 1.5, end + d * w * 2.3); // the tongue
}

// Here r is half the height: the outline runs from r above c to r below it, and is 0.85 r wide on
// each side at the temples.
void skull(QPainter &p, QPointF c, qreal r)
{
    const QPainterPath s = smooth({ { c.x(), c.y() - r }, { c.x() + 0.85 * r, c.y() - 0.4 * r },
        { c.x() + 0.7 * r, c.y() + 0.45 * r }, { c.x() + 0.35 * r, c.y() + 1.0 * r },
        { c.x() - 0.35 * r, c.y() + 1.0 * r }, { c.x() - 0.7 * r, c.y() + 0.45 * r },
        { c.x() - 0.85 * r, c.y() - 0.4 * r } });
    outlined(p, s, roundLit(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), kWhite, kWhiteShade));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 0.33 * r, c.y() + 0.05 * r), 0.22 * r, 0.26 * r);
    p.drawEllipse(QPointF(c.x() + 0.33 * r, c.y() + 0.05 * r), 0.22 * r, 0.26 * r);
    p.drawPolygon(QPolygonF({ QPointF(c.x(), c.y() + 0.3 * r),
        QPointF(c.x() - 0.09 * r, c.y() + 0.5 * r), QPointF(c.x() + 0.09 * r, c.y() + 0.5 * r) }));
    p.setPen(ink(1.6));
    p.drawLine(
        QPointF(c.x() - 0.35 * r, c.y() + 0.75 * r), QPointF(c.x() + 0.35 * r, c.y() + 0.75 * r));
    // Five short uprights, from -0.26 r to 0.26 r, cross the mouth line drawn above at 0.75 r and
    // turn it into teeth.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(c.x() + i * 0.13 * r, c.y() + 0.66 * r),
            QPointF(c.x() + i * 0.13 * r, c.y() + 0.85 * r));
}

// Both styles draw at a fixed size around c. The winged set has its own drawings, so a change to
// one of the heads below does not alter its winged counterpart.
void livingCreature(QPainter &p, QPointF c, Creature creature, CreatureStyle style)
{
    if (style == CreatureStyle::Winged) {
        wingedCreature(p, c, creature);
        return;
    }
    switch (creature) {
    case Creature::Angel:
        angelHead(p, c);
        break;
    case Creature::Eagle:
        eagleHead(p, c);
        break;
    case Creature::Bull:
        livingBullHead(p, c);
        break;
    case Creature::Lion:
        livingLionHead(p, c);
        break;
    }
}

} // namespace toolkit
