/*
 * Paints scene parts with QPainter: emblems laid along a line, heads in profile or from behind,
 * walking, seated and lying figures, a horse, a boat and small sky shapes. Figures are measured in
 * head radii from the centre of the head, and page y grows downward, so a larger y is lower.
 * Bodies are built up in layers from back to front; the walking, profile-seated and lying ones
 * then pass the head to turnedHead, which picks front, back or a mirrored profile. Nothing is
 * remembered between calls except what stays set on the painter, so the caller's order of calls
 * decides what covers what.
 */
#include "toolkit.h"

#include "art.h"

#include <QPainter>

#include <cmath>

// Helpers first needed by the swords: emblems laid at any angle, heads turned away or in
// profile, walking and lying figures, a galloping horse, a boat, a heart, a crescent, birds.

namespace toolkit {

// The painter is moved to the midpoint and turned, so the emblem can be drawn upright about the
// origin with the foot-to-head distance as its size.
void emblemAlong(QPainter &p, art::Suit suit, QPointF foot, QPointF head, qreal slim)
{
    const QPointF d = head - foot;
    p.save();
    p.translate((foot + head) / 2);
    // The arguments are swapped from the usual atan2 so that zero means upright: head straight
    // above foot gives 0, head straight to the right gives 90 degrees clockwise.
    p.rotate(std::atan2(d.x(), -d.y()) * 180 / kPi);
    // Scaling after the rotation acts on the emblem's own width. Put before it, a slanted emblem
    // would be skewed instead of slimmed.
    p.scale(slim, 1);
    art::drawEmblem(p, suit, QPointF(0, 0), std::hypot(d.x(), d.y()));
    p.restore();
}

void swordFromGrip(QPainter &p, QPointF grip, QPointF tip, qreal slim)
{
    // The emblem's grip is centred 0.18 of its length from the pommel's end.
    emblemAlong(p, art::Suit::Swords, tip + (grip - tip) / 0.8225, tip, slim);
}

// ----------------------------------------------------------------- heads and figures

namespace {

// The skull and face seen from the right, centre at the origin, radius r.
QPainterPath profileOutline(qreal r)
{
    // The outline starts at the nape and runs over the crown and down the face to the jaw. The
    // nose reaches furthest, to 1.02 r, so the face side is +x; profileHead depends on that when
    // it mirrors.
    QPainterPath s(QPointF(-0.45 * r, 0.62 * r));
    s.cubicTo(-1.0 * r, 0.35 * r, -1.0 * r, -0.75 * r, -0.25 * r, -0.98 * r);
    s.cubicTo(0.35 * r, -1.1 * r, 0.78 * r, -0.7 * r, 0.8 * r, -0.22 * r); // brow
    s.quadTo(0.86 * r, -0.02 * r, 1.02 * r, 0.2 * r); // down the nose
    s.quadTo(1.02 * r, 0.3 * r, 0.86 * r, 0.31 * r);
    s.quadTo(0.9 * r, 0.42 * r, 0.86 * r, 0.5 * r); // lips
    s.quadTo(0.84 * r, 0.58 * r, 0.78 * r, 0.62 * r);
    s.cubicTo(0.8 * r, 0.82 * r, 0.6 * r, 0.92 * r, 0.35 * r, 0.86 * r); // chin and jaw
    s.quadTo(0.0 * r, 0.8 * r, -0.12 * r, 0.55 * r);
    s.closeSubpath();
    return s;
}

// Draws a right-facing head in local units about the origin; dir must be 1 or -1, and -1 mirrors
// it to face left. Layers go neck, back hair, face, features, beard, then top hair, each covering
// the joins of those before.
void profileHead(QPainter &p, const Figure &f, qreal dir)
{
    const qreal r = f.r;
    p.save();
    p.translate(f.head);
    // Rotating before the mirror keeps the tilt in page terms: a positive value turns the head
    // clockwise whichever way it faces. lyingFigure counts on this when it chooses its sign.
    p.rotate(f.face.tilt);
    p.scale(dir, 1);
    neck(p, QPointF(-0.2 * r, 0), r);
    // hairLength is in head radii below the head's centre: 2 lets the hair hang to 2 r. Zero
    // leaves out this back fall, but the cap of hair further down is still painted.
    if (f.hairLength > 0) {
        const qreal l = f.hairLength;
        const QPainterPath back = smooth({ { -0.2 * r, -1.0 * r }, { -0.95 * r, -0.55 * r },
            { -1.05 * r, 0.4 * r }, { -0.95 * r, l * r }, { -0.3 * r, (l - 0.1) * r },
            { -0.3 * r, 0.3 * r }, { 0.3 * r, -0.6 * r } });
        outlined(p, back, sideLit(back.boundingRect(), f.hair));
    }
    QRadialGradient g(QPointF(0.2 * r, -0.2 * r), r * 1.3);
    g.setColorAt(0, kSkin.lighter(106));
    g.setColorAt(0.7, kSkin);
    g.setColorAt(1, kSkinShade);
    outlined(p, profileOutline(r), g);
    QRadialGradient cheek(QPointF(0.45 * r, 0.3 * r), r * 0.22);
    // Both stops share one colour and differ in alpha alone, so the blush fades out without a
    // visible rim.
    cheek.setColorAt(0, QColor(232, 140, 120, 90));
    cheek.setColorAt(1, QColor(232, 140, 120, 0));
    filled(p, ellipse(QPointF(0.45 * r, 0.3 * r), r * 0.22, r * 0.22), cheek);
    const QPointF eye(0.5 * r, -0.08 * r);
    if (f.face.closedEyes) {
        p.setPen(ink(2.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bend(eye + QPointF(-0.12 * r, 0), eye + QPointF(0, 0.06 * r),
            eye + QPointF(0.1 * r, -0.01 * r)));
    } else {
        filled(p, ellipse(eye, r * 0.065, r * 0.1), kInk);
    }
    p.setPen(QPen(kSkinShade.darker(130), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bend(QPointF(0.32 * r, -0.3 * r), QPointF(0.5 * r, -0.35 * r),
        QPointF(0.68 * r, -0.3 * r))); // brow
    p.setPen(ink(1.8));
    // The lips run from 0.5 r at the front to 0.47 r at the back. A middle at 0.49 r is nearly
    // straight, while 0.52 r lies below both ends and curls the corner up.
    p.drawPath(bend(QPointF(0.84 * r, 0.5 * r),
        QPointF(0.74 * r, f.face.smile ? 0.52 * r : 0.49 * r), QPointF(0.66 * r, 0.47 * r)));
    outlined(p, ellipse(QPointF(-0.18 * r, 0.08 * r), 0.15 * r, 0.22 * r), kSkinShade, 1.8);
    // An invalid colour, which is what a default QColor is, means no beard. The beard's upper edge
    // stays near 0.6 r, just under the mouth drawn above.
    if (f.beard.isValid()) {
        const QPainterPath b
            = smooth({ { -0.12 * r, 0.2 * r }, { 0.35 * r, 0.6 * r }, { 0.82 * r, 0.58 * r },
                { 0.7 * r, 1.3 * r }, { 0.3 * r, 1.8 * r }, { 0.0 * r, 1.3 * r } });
        outlined(p, b, sideLit(b.boundingRect(), f.beard));
    }
    // Hair over the crown and the back of the skull, clear of the brow and the ear.
    const QPainterPath hair = smooth({ { 0.62 * r, -0.62 * r }, { 0.2 * r, -1.08 * r },
        { -0.55 * r, -0.95 * r }, { -0.98 * r, -0.25 * r }, { -0.82 * r, 0.45 * r },
        { -0.42 * r, 0.4 * r }, { -0.36 * r, -0.2 * r }, { 0.1 * r, -0.55 * r } });
    outlined(p, hair, lin(QPointF(0, -r), QPointF(0, 0.4 * r), f.hair.lighter(120), f.hair));
    p.restore();
}

// Works in page coordinates without a transform, so the face settings, tilt included, and the
// beard have no effect on this view.
void backOfHead(QPainter &p, const Figure &f)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    neck(p, c, r);
    // The ears go down before the skull so that just their rims show: an ear reaches 0.82 r + 0.16
    // r = 0.98 r, the hair over the skull 0.86 r.
    for (int s : { -1, 1 })
        outlined(
            p, ellipse(c + QPointF(s * r * 0.82, r * 0.1), r * 0.16, r * 0.24), kSkinShade, 1.8);
    const QRectF box(c.x() - r * 0.9, c.y() - r, r * 1.8, r * 2);
    outlined(p, ellipse(c, r * 0.86, r), sideLit(box, f.hair));
    // The long fall starts level with the head's centre and widens from 0.85 r to 1.05 r at each
    // side, covering the neck on its way down.
    if (f.hairLength > 0) {
        const qreal l = f.hairLength;
        const QPainterPath fall = smooth({ c + QPointF(-r * 0.85, 0), c + QPointF(r * 0.85, 0),
            c + QPointF(r * 1.05, r * l), c + QPointF(-r * 1.05, r * l) });
        outlined(p, fall, sideLit(fall.boundingRect(), f.hair));
    }
    p.setPen(QPen(f.hair.darker(135), 1.5));
    for (int i = -1; i <= 1; ++i)
        p.drawPath(bend(c + QPointF(i * r * 0.3, -r * 0.7), c + QPointF(i * r * 0.4, 0),
            c + QPointF(i * r * 0.3, r * 0.7)));
}

} // namespace

// Front needs hairBack called first so that the face covers it. The other views paint their own
// long hair, so callers need no extra step for them.
void turnedHead(QPainter &p, const Figure &f, HeadTurn turn)
{
    switch (turn) {
    case HeadTurn::Front:
        if (f.hairLength > 0)
            hairBack(p, f.head, f.r, f.hair, f.hairLength);
        head(p, f);
        break;
    case HeadTurn::Back:
        backOfHead(p, f);
        break;
    case HeadTurn::Left:
        profileHead(p, f, -1);
        break;
    case HeadTurn::Right:
        profileHead(p, f, 1);
        break;
    }
}

// dir is 1 or -1 for the way the figure walks; turn is separate, so a figure can walk right while
// looking left. A valid legs colour selects a short tunic with visible legs, an invalid one a robe
// nearly to the ground.
void walkingFigure(
    QPainter &p, const Figure &f, qreal groundY, int dir, qreal stride, HeadTurn turn)
{
    const QPointF c = f.head;
    const qreal r = f.r, d = dir;
    const bool tunic = f.legs.isValid();
    const qreal hemY = tunic ? c.y() + r * 6.4 : groundY - r * 0.5;
    // Half the distance between the feet: a stride of 1 puts each foot 2 r from the body's centre
    // line.
    const qreal reach = r * 2.0 * stride;
    // The hip lies at 5.8 r, above the tunic's hem at 6.4 r, so the robe painted later hides the
    // tops of the legs.
    const QPointF hip(c.x(), c.y() + r * 5.8);
    const QColor shoe = tunic ? f.legs.darker(160) : QColor(0x5A, 0x3A, 0x26);
    // The back leg, then the front one, each bent a little at the knee.
    for (int s : { -1, 1 }) {
        // With s = -1 the foot falls behind the direction of walking, with s = 1 ahead of it,
        // whatever the sign of d, because the two are multiplied.
        const QPointF foot(c.x() + s * d * reach, groundY - r * 0.3);
        if (tunic) {
            // The knee is the midpoint of hip and foot pushed 0.35 r forward. Using d without s
            // bends both legs the same way.
            const QPointF knee = (hip + foot) / 2 + QPointF(d * r * 0.35, 0);
            tube(p, bend(hip + QPointF(s * d * r * 0.3, 0), knee, foot), r * 0.6,
                s < 0 ? f.legs.darker(115) : f.legs);
        }
        const QPointF toe = foot + QPointF(d * r * 0.3, s < 0 ? -r * 0.05 : 0);
        outlined(p, ellipse(toe, r * 0.55, r * 0.26), ball(toe, r * 0.6, shoe));
    }
    // A long robe is widened with the step so that it spans the feet: at stride 1 the value passed
    // is 2.6 r + 0.5 * 2 r = 3.6 r. A tunic keeps 2 r, since its legs are drawn separately.
    const QPainterPath robe = robePath(f, hemY, tunic ? r * 2.0 : r * 2.6 + reach * 0.5);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // The lower ends of the folds shift by 0.3 of the reach toward dir, which makes the cloth
    // swing with the walk.
    folds(p, robe, { { c.x() - r * 1.2, c.y() + r * 4.2 }, { c.x() + r * 1.1, c.y() + r * 4.2 } },
        { { c.x() - r * 2.2 + d * reach * 0.3, hemY },
            { c.x() + r * 2.0 + d * reach * 0.3, hemY } },
        f.robe.darker(140));
    // A belt at the waist.
    const qreal waist = c.y() + r * 4.3;
    p.save();
    // The belt is a plain strip 6 r wide; the clip trims it to the robe, and the restore gives
    // back the caller's clip.
    p.setClipPath(robe);
    filled(p,
        poly({ { c.x() - r * 3, waist }, { c.x() + r * 3, waist },
            { c.x() + r * 3, waist + r * 0.4 }, { c.x() - r * 3, waist + r * 0.4 } }),
        f.robe.darker(165));
    p.restore();
    // The belt has covered part of the robe's ink edge, so the edge is drawn again without a fill.
    outlined(p, robe, Qt::NoBrush);
    turnedHead(p, f, turn);
}

// A figure seated facing the viewer, in layers: back hair, shoes, skirt, upper robe, optional
// front panel, lap, head. lapY is the height of the lap and must lie above groundY for the skirt
// to hang down.
void robedSeated(QPainter &p, const Figure &f, qreal lapY, qreal groundY)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    if (f.hairLength > 0)
        hairBack(p, c, r, f.hair, f.hairLength);
    for (int s : { -1, 1 }) {
        const QPointF toe(c.x() + s * r * 0.8, groundY - r * 0.2);
        outlined(p, ellipse(toe, r * 0.5, r * 0.26), ball(toe, r * 0.6, QColor(0x5A, 0x3A, 0x26)));
    }
    QPainterPath skirt(QPointF(c.x() - r * 2.3, lapY));
    skirt.lineTo(c.x() + r * 2.3, lapY);
    skirt.quadTo(c.x() + r * 2.5, groundY - r * 1.5, c.x() + r * 2.7, groundY - r * 0.4);
    skirt.quadTo(c.x(), groundY, c.x() - r * 2.7, groundY - r * 0.4);
    skirt.quadTo(c.x() - r * 2.5, groundY - r * 1.5, c.x() - r * 2.3, lapY);
    outlined(p, skirt, sideLit(skirt.boundingRect(), f.robe.darker(106), 1.5));
    folds(p, skirt,
        { { c.x() - r * 1.2, lapY + r }, { c.x(), lapY + r * 0.9 }, { c.x() + r * 1.2, lapY + r } },
        { { c.x() - r * 1.6, groundY }, { c.x(), groundY }, { c.x() + r * 1.6, groundY } },
        f.robe.darker(140));
    // The upper robe ends 0.3 r below lapY, overlapping the skirt; the lap painted later hides
    // that seam.
    const QPainterPath robe = robePath(f, lapY + r * 0.3, r * 2.2);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    if (f.under.isValid()) {
        p.save();
        // IntersectClip narrows any clip the caller has set rather than replacing it, so the panel
        // stays inside both.
        p.setClipPath(robe, Qt::IntersectClip);
        const QPainterPath panel
            = poly({ c + QPointF(-r * 0.5, r * 1.3), c + QPointF(r * 0.5, r * 1.3),
                QPointF(c.x() + r * 0.9, lapY + r), QPointF(c.x() - r * 0.9, lapY + r) });
        outlined(p, panel, sideLit(panel.boundingRect(), f.under));
        p.restore();
        outlined(p, robe, Qt::NoBrush);
    }
    // The thighs come toward us: the lap, with the two knees along its lower edge.
    QPainterPath lap(QPointF(c.x() - r * 2.2, lapY - r * 0.4));
    lap.quadTo(c.x(), lapY - r * 0.75, c.x() + r * 2.2, lapY - r * 0.4);
    lap.quadTo(c.x() + r * 2.55, lapY + r * 0.2, c.x() + r * 2.3, lapY + r * 0.75);
    // Each knee is a curve pulled toward 1.3 r, which brings it down to about 1.05 r. The curves
    // meet at 0.85 r, and that higher point reads as the gap between the knees.
    lap.quadTo(c.x() + r * 1.2, lapY + r * 1.3, c.x(), lapY + r * 0.85);
    lap.quadTo(c.x() - r * 1.2, lapY + r * 1.3, c.x() - r * 2.3, lapY + r * 0.75);
    lap.quadTo(c.x() - r * 2.55, lapY + r * 0.2, c.x() - r * 2.2, lapY - r * 0.4);
    outlined(p, lap,
        lin(QPointF(c.x(), lapY - r * 0.7), QPointF(c.x(), lapY + r * 1.2), f.robe.lighter(112),
            f.robe.darker(112)));
    head(p, f);
}

// The whole seated body is one silhouette in head radii, with x counted toward the side the figure
// faces. dir must be 1 or -1, as it multiplies x directly.
void seatedProfile(QPainter &p, const Figure &f, int dir, qreal seatY, qreal groundY)
{
    const QPointF c = f.head;
    // Seat and ground become depths below the head in radii: head at y 100, r 20, seat at 220 and
    // ground at 320 give s = 6 and g = 11.
    const qreal r = f.r, s = (seatY - c.y()) / r, g = (groundY - c.y()) / r;
    auto at = [&](qreal x, qreal y) {
        return c + QPointF(dir * x * r, y * r);
    };
    // This hair is shifted 0.3 r toward the back and painted before the gown, so the gown covers
    // its lower part. The profile head adds its own fall on top at the end.
    if (f.hairLength > 0)
        hairBack(p, c + QPointF(-dir * r * 0.3, 0), r, f.hair, f.hairLength);
    const QPointF toe = at(3.45, g - 0.2);
    outlined(p, ellipse(toe, r * 0.55, r * 0.24), ball(toe, r * 0.6, QColor(0x5A, 0x3A, 0x26)));
    // The points go from throat to chest, lap, knee and hem, then up the back. They keep their
    // order downward while s is above 3.6 and g above s + 1.65; closer values make the outline
    // fold over itself.
    const QPainterPath gown = smooth({ at(0.3, 1.25), at(0.95, 2.2), at(0.75, s - 1.4),
        at(1.3, s - 0.7), at(3.0, s - 0.65), at(3.4, s + 0.1), at(3.35, g - 1.2), at(3.6, g - 0.25),
        at(2.2, g - 0.1), at(0.7, g - 0.25), at(0.8, s + 1.4), at(-0.9, s + 0.5),
        at(-1.15, s - 1.2), at(-0.95, 2.2), at(-0.5, 1.3) });
    outlined(p, gown, sideLit(gown.boundingRect(), f.robe, 1.4));
    folds(p, gown, { at(1.6, s - 0.2), at(2.4, s - 0.2), at(3.0, s + 0.4) },
        { at(1.2, g), at(2.2, g), at(3.2, g) }, f.robe.darker(140));
    p.setPen(pen(f.robe.darker(135), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend(at(0.9, s - 0.55), at(2.0, s - 0.35), at(3.1, s - 0.3))); // the thigh
    turnedHead(p, f, dir < 0 ? HeadTurn::Left : HeadTurn::Right);
}

// The head fixes the place of the body, which extends from it toward dir. length runs from the
// head's centre to the feet, and r must not be zero because it divides.
void lyingFigure(QPainter &p, const Figure &f, int dir, qreal length, bool faceDown)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    const qreal base = c.y() + r * 0.95; // the surface the figure lies on
    // Stretches x alone, so a longer figure does not get thicker. With r 20 and length 300, sx is
    // 1.5 and at(10, 0) lies exactly 300 from the head, while a height of 2 is still 40.
    const qreal sx = length / (10 * r);
    // Points along the body in head radii: x away from the head, y up from the surface.
    auto at = [&](qreal x, qreal y) {
        return QPointF(c.x() + dir * x * r * sx, base - y * r);
    };
    const QColor legs = f.legs.isValid() ? f.legs : f.robe;
    QPainterPath body;
    if (faceDown) {
        body = smooth({ at(0.7, 1.5), at(2.0, 2.05), at(3.2, 1.85), at(4.2, 1.5), at(5.2, 1.95),
            at(6.4, 1.45), at(7.4, 1.2), at(8.2, 1.4), at(9.1, 0.9), at(9.5, 1.05), at(10, 0.15),
            at(9.4, 0), at(5, 0), at(1.0, 0), at(0.5, 0.6) });
    } else {
        // On the back the toes stand up, to 2.1 at x 9.5; the outline for the other pose has just
        // 1.05 there.
        body = smooth({ at(0.7, 1.2), at(1.8, 1.95), at(3.0, 2.05), at(4.2, 1.75), at(5.0, 1.8),
            at(6.2, 1.45), at(7.2, 1.4), at(8.4, 1.05), at(9.1, 1.0), at(9.5, 2.1), at(9.95, 1.5),
            at(9.8, 0.05), at(5, 0), at(1.0, 0), at(0.5, 0.5) });
    }
    // The legs in their own colour below the robe's hem.
    outlined(p, body, sideLit(body.boundingRect(), legs, 1.2));
    QPainterPath upper;
    // The hem sits at 6 of the body's 10 units when the legs have a colour. The value 11 passes
    // the feet, so the robe then covers everything.
    const qreal hem = f.legs.isValid() ? 6.0 : 11;
    // For dir -1 the width is negative; normalized() turns it into a proper rectangle before it is
    // used for cutting.
    upper.addRect(QRectF(at(0, 3).x(), base - r * 3, dir * hem * r * sx, r * 3.2).normalized());
    // Cutting the robe out of the body's own path makes both share the same contour, with a
    // straight edge at the hem.
    const QPainterPath robe = body.intersected(upper);
    outlined(p, robe, vgrad(base - r * 2.2, base, f.robe.lighter(112), f.robe.darker(125)));
    folds(p, robe, { at(2.5, 1.6), at(4.5, 1.4) }, { at(3.2, 0.3), at(5.4, 0.3) },
        f.robe.darker(140));
    outlined(p, body, Qt::NoBrush);
    // A copy is needed because f is const; any tilt the caller put in the face is replaced here.
    Figure h = f;
    // Lying on the back the face looks up; face down, it turns to the ground.
    const bool right = (dir > 0) != faceDown;
    h.face.tilt = right ? -90 : 90;
    turnedHead(p, h, right ? HeadTurn::Right : HeadTurn::Left);
}

// ----------------------------------------------------------------- beasts and things

void gallopingHorse(QPainter &p, QPointF at, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, const QColor &mane)
{
    // The horse is laid out facing right around the point at, in fixed units; a negative x scale
    // mirrors the finished design, hoof angles included. scale has to be above zero, since the
    // line widths are divided by it.
    p.save();
    p.translate(at);
    p.scale(facingLeft ? -scale : scale, scale);
    // The painter's scale would also thicken or thin the pen. At scale 0.5 the width is doubled
    // here and halved on the page, so the ink matches the other drawings.
    const qreal line = kLine / scale, rim = kRim / scale;
    const QColor far = shade.darker(108);
    const QColor hoof = kInk.lighter(160);
    // At angle 0 the sole faces down. The near fore hoof's -80 turns it almost straight ahead and
    // the near hind's 95 almost straight back, following the stretched legs.
    auto hoofAt = [&](QPointF h, qreal angle) {
        p.save();
        p.translate(h);
        p.rotate(angle);
        outlined(p, poly({ { -12, -4 }, { 12, -4 }, { 14, 10 }, { -14, 10 } }), hoof, line);
        p.restore();
    };
    // Far legs: the fore tucked under, the hind thrown back.
    limb(p, { { 92, 20 }, { 140, 62 }, { 122, 104 } }, 20, far, rim);
    hoofAt({ 120, 112 }, 20);
    limb(p, { { -92, 28 }, { -128, 86 }, { -176, 108 } }, 22, far, rim);
    hoofAt({ -184, 110 }, 70);
    // The tail streams out behind.
    limb(p, { { -128, -24 }, { -170, -40 }, { -215, -30 }, { -250, -8 } }, 20, mane, rim);
    const QPainterPath body = smooth({ { -134, -8 }, { -108, -48 }, { -30, -50 }, { 40, -62 },
        { 96, -104 }, { 146, -146 }, { 172, -160 }, { 196, -154 }, { 250, -104 }, { 270, -76 },
        { 262, -62 }, { 222, -72 }, { 176, -92 }, { 150, -74 }, { 128, -40 }, { 120, 0 },
        { 96, 36 }, { 20, 46 }, { -62, 44 }, { -120, 28 } });
    outlined(p, body, roundLit(QRectF(-134, -160, 400, 210), coat, shade), line);
    // Near legs stretched out fore and back.
    limb(p, { { 104, 22 }, { 164, 44 }, { 222, 46 } }, 22, coat, rim);
    hoofAt({ 232, 44 }, -80);
    limb(p, { { -100, 26 }, { -150, 56 }, { -214, 66 } }, 24, coat, rim);
    hoofAt({ -224, 64 }, 95);
    // Mane flying back along the neck.
    outlined(p,
        smooth({ { 40, -64 }, { 92, -112 }, { 146, -152 }, { 170, -166 }, { 150, -130 },
            { 100, -90 }, { 50, -56 } }),
        mane, line);
    // Three tufts climb the neck in steps of 34 across and 22 up, their first points being 74,-92,
    // then 108,-114, then 142,-136.
    for (int i = 0; i < 3; ++i)
        outlined(p,
            smooth({ { 74.0 + i * 34, -92.0 - i * 22 }, { 40.0 + i * 34, -116.0 - i * 22 },
                { 58.0 + i * 34, -102.0 - i * 22 } }),
            mane, line);
    // Ear laid back, eye, nostril, open mouth.
    outlined(p, smooth({ { 172, -158 }, { 152, -184 }, { 188, -160 } }), coat, line);
    filled(p, ellipse({ 250, -80 }, 16, 12), alpha(shade, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(200, -134), 5, 5.5);
    p.drawEllipse(QPointF(262, -74), 3.5, 3);
    // The mouth's pen is divided by scale for the same reason as the outlines.
    p.setPen(ink(1.8 / scale));
    p.drawLine(QPointF(262, -62), QPointF(240, -66));
    p.restore();
}

// Meant for two calls with equal arguments: first nearSide false, then the passengers, then
// nearSide true, so that they appear to sit inside. The stern is at the left and the bow at the
// right.
void boat(QPainter &p, QPointF c, qreal length, const QColor &wood, bool nearSide)
{
    // For a length of 200, h is 28: the stern stands 28 above c and the bow 30.8.
    const qreal h = length * 0.14, l = length / 2;
    const QPointF stern(c.x() - l, c.y() - h), bow(c.x() + l, c.y() - h * 1.1);
    if (!nearSide) {
        // The far gunwale stands a little higher than the near one: the inside shows between.
        QPainterPath inside(stern);
        inside.quadTo(QPointF(c.x(), c.y() - h * 1.15), bow);
        // Halfway along, the far edge is about 1.1 h above c and the near edge about 0.73 h. The
        // hull's top uses this same near curve, so the two passes meet without a gap.
        inside.quadTo(QPointF(c.x(), c.y() - h * 0.4), stern);
        outlined(p, inside, vgrad(c.y() - h, c.y() - h * 0.5, wood.darker(170), wood.darker(130)));
        return;
    }
    QPainterPath hull(stern);
    hull.cubicTo(QPointF(c.x() - l * 0.95, c.y()), QPointF(c.x() - l * 0.85, c.y() + h * 0.35),
        QPointF(c.x() - l * 0.7, c.y() + h * 0.35));
    hull.lineTo(c.x() + l * 0.7, c.y() + h * 0.35);
    hull.cubicTo(
        QPointF(c.x() + l * 0.88, c.y() + h * 0.35), QPointF(c.x() + l * 0.96, c.y()), bow);
    hull.quadTo(QPointF(c.x(), c.y() - h * 0.4), stern);
    outlined(p, hull, vgrad(c.y() - h, c.y() + h * 0.35, wood.lighter(115), wood.darker(135)));
    // Planks follow the gunwale's sweep.
    p.save();
    // The plank lines start and end on the gunwale's end points moved down, where the hull is
    // already narrower; the clip cuts off what sticks out.
    p.setClipPath(hull);
    p.setPen(QPen(wood.darker(150), 1.6));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 2; ++i)
        p.drawPath(bend(stern + QPointF(0, i * h * 0.4),
            QPointF(c.x(), c.y() - h * 0.55 + i * h * 0.4), bow + QPointF(0, i * h * 0.4)));
    p.restore();
    // The rail comes last, over the upper edge of the hull and the ends of the planks.
    tube(p, bend(stern, QPointF(c.x(), c.y() - h * 0.62), bow), h * 0.16, wood.darker(115));
}

// w is the full width: the sides reach 0.5 w and run vertically there, so the upper and lower
// curves join without a corner. The notch is 0.26 w above c and the point 0.56 w below.
void heart(QPainter &p, QPointF c, qreal w, const QColor &colour)
{
    QPainterPath h(QPointF(c.x(), c.y() - w * 0.26));
    h.cubicTo(c.x() + w * 0.08, c.y() - w * 0.52, c.x() + w * 0.5, c.y() - w * 0.56,
        c.x() + w * 0.5, c.y() - w * 0.18);
    h.cubicTo(c.x() + w * 0.5, c.y() + w * 0.12, c.x() + w * 0.2, c.y() + w * 0.32, c.x(),
        c.y() + w * 0.56);
    h.cubicTo(c.x() - w * 0.2, c.y() + w * 0.32, c.x() - w * 0.5, c.y() + w * 0.12, c.x() - w * 0.5,
        c.y() - w * 0.18);
    h.cubicTo(c.x() - w * 0.5, c.y() - w * 0.56, c.x() - w * 0.08, c.y() - w * 0.52, c.x(),
        c.y() - w * 0.26);
    QRadialGradient g(c + QPointF(-w * 0.2, -w * 0.22), w * 0.75);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.35, colour);
    g.setColorAt(1, colour.darker(170));
    outlined(p, h, g, kLine * 1.2);
    filled(
        p, ellipse(c + QPointF(-w * 0.26, -w * 0.26), w * 0.08, w * 0.05), alpha(Qt::white, 0.55));
}

// A disc with a slightly smaller disc taken out. At angle 0 the horns point up; 90 turns them to
// the right.
void crescent(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal angle)
{
    const qreal a = (angle - 90) * kPi / 180;
    // The cutting disc reaches 0.45 r + 0.88 r = 1.33 r, past the rim, which opens the ring into
    // horns. On the opposite side 0.57 r remains, the thickest part.
    const QPainterPath moon = ellipse(c, r, r).subtracted(
        ellipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.45, r * 0.88, r * 0.88));
    outlined(p, moon, ball(c, r * 1.3, colour), 1.8);
}

// span is measured from wing tip to wing tip, and a positive tilt lowers the right wing.
void distantBird(QPainter &p, QPointF c, qreal span, const QColor &colour, qreal tilt)
{
    const qreal s = span / 2;
    p.save();
    p.translate(c);
    p.rotate(tilt);
    QPainterPath w(QPointF(-s, -s * 0.05));
    w.quadTo(-s * 0.5, -s * 0.6, 0, s * 0.05);
    w.quadTo(s * 0.5, -s * 0.6, s, -s * 0.05);
    // The lower edge returns through the same tips, so the wings taper to points; at the body the
    // two edges are 0.23 s apart.
    w.quadTo(s * 0.5, -s * 0.32, 0, s * 0.28);
    w.quadTo(-s * 0.5, -s * 0.32, -s, -s * 0.05);
    outlined(p, w, colour, 1.5);
    p.restore();
}

void longCloud(QPainter &p, QPointF c, qreal w, const QColor &light, const QColor &shade)
{
    const qreal h = w * 0.09;
    QPainterPath path;
    // The ellipses overlap, and the default odd-even rule would leave holes where two of them
    // cross.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(c, w * 0.5, h * 0.5);
    path.addEllipse(c + QPointF(-w * 0.2, -h * 0.3), w * 0.2, h * 0.7);
    // This puff tops out at 0.45 h + 0.85 h = 1.3 h above c, where the gradient starts. Both puffs
    // end 0.4 h below c, inside the long ellipse, so the underside stays flat.
    path.addEllipse(c + QPointF(w * 0.1, -h * 0.45), w * 0.25, h * 0.85);
    filled(p, path.simplified(), vgrad(c.y() - h * 1.3, c.y() + h * 0.5, light, shade));
}

} // namespace toolkit
