/*
 * Builds people with QPainter by stacking outlined shapes from back to front, so a later shape
 * hides the joins of those before it. Most measurements are multiples of the head radius taken
 * from the head's centre, with y growing downward, so a figure scales with its head. Optional
 * parts hang on the Figure's fields: a valid `legs` colour shortens the robe to a tunic, a valid
 * `under` colour adds a panel or cape, and a positive `hairLength` adds long hair. The seated,
 * walking and from-behind entry points pick one of the private drawing routines by style. Robes
 * share one contour builder, whose path also serves as the clip for panels, belts and patches.
 */
#include "toolkit.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

// Whole figures: shoes, robes and arms, figures standing, seated, walking, lying and kneeling,
// seen from the front, the side and behind, and the patches on a poor one's robe.

namespace toolkit {

namespace {

// An unset sleeve colour falls back to the robe's, so a plain garment needs one colour.
QColor sleeveOf(const Figure &f)
{
    return f.sleeve.isValid() ? f.sleeve : f.robe;
}

// Call this after the robe is filled and before its outline is redrawn: the panel paints over the
// robe's fill and edge. Without an `under` colour it draws nothing.
void underPanel(QPainter &p, const Figure &f, const QPainterPath &robe, qreal hemY)
{
    if (!f.under.isValid())
        return;
    const QPointF c = f.head;
    const qreal r = f.r;
    p.save();
    // Intersecting keeps a clip the caller has already set. The panel runs a full r below hemY on
    // purpose, and the clip cuts it to the curve of the hem.
    p.setClipPath(robe, Qt::IntersectClip);
    const QPainterPath panel
        = poly({ { c.x() - r * 0.55, c.y() + r * 1.35 }, { c.x() + r * 0.55, c.y() + r * 1.35 },
            { c.x() + r * 1.2, hemY + r }, { c.x() - r * 1.2, hemY + r } });
    outlined(p, panel, sideLit(panel.boundingRect(), f.under));
    p.restore();
}

// Direction 0 asks for shoes seen head on, one 0.55 r to either side of the head's centre line.
void feet(QPainter &p, QPointF c, qreal r, qreal groundY, const QColor &colour)
{
    for (int s : { -1, 1 })
        shoe(p, QPointF(c.x() + s * r * 0.55, groundY - r * 0.22), r, 0, colour);
}

// The robe of a figure seen from behind down to its heels, folds falling down the back from
// `from` to the hem at the x of each in toX; heel and heelLight size the heels in head radii.
// Returns where the robe ends.
qreal backOfRobe(QPainter &p, const Figure &f, qreal groundY, qreal heel, qreal heelLight,
    const QVector<QPointF> &from, const QVector<qreal> &toX)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    const bool tunic = f.legs.isValid();
    // The legs are painted by this call, so it has to come before the heels and the robe that
    // cover their ends.
    const qreal hemY = hemWithLegs(p, f, groundY, true);
    // Only the heels show below the hem.
    const QColor shoe = tunic ? f.legs.darker(150) : kShoe;
    for (int s : { -1, 1 }) {
        const QPointF at(c.x() + s * r * 0.55, groundY - r * 0.2);
        outlined(p, ellipse(at, r * heel, r * 0.22), ball(at, r * heelLight, shoe));
    }
    const QPainterPath robe = robePath(f, hemY, tunic ? r * 2.1 : r * 3.2);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // The fold ends share the hem's height and differ in x alone.
    QVector<QPointF> ends;
    for (const qreal x : toX)
        ends.append({ x, hemY });
    folds(p, robe, from, ends, f.robe.darker(140));
    // The contour is stroked again without a fill so that it lies over the folds.
    outlined(p, robe, Qt::NoBrush);
    return hemY;
}

// A robe seen from behind: the back of the head, or a hood over it.
void robeFromBehind(QPainter &p, const Figure &f, qreal groundY, bool hooded)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    if (!hooded)
        neck(p, c, r);
    // A seam down the middle of the back and the folds falling from the shoulder blades.
    backOfRobe(p, f, groundY, 0.4, 0.5,
        { { c.x() - r * 0.9, c.y() + r * 2.4 }, { c.x(), c.y() + r * 1.8 },
            { c.x() + r * 0.9, c.y() + r * 2.4 } },
        { c.x() - r * 2.4, c.x() + r * 0.1, c.x() + r * 2.4 });
    // The hood stands in for neck, ears and hair, which is why the neck was skipped above and why
    // this branch returns early.
    if (hooded) {
        const QPainterPath hood = smooth({ c + QPointF(-r * 0.95, -r * 0.7),
            c + QPointF(0, -r * 1.2), c + QPointF(r * 0.95, -r * 0.7),
            c + QPointF(r * 1.15, r * 0.6), c + QPointF(r * 1.5, r * 1.7), c + QPointF(0, r * 2.1),
            c + QPointF(-r * 1.5, r * 1.7), c + QPointF(-r * 1.15, r * 0.6) });
        outlined(p, hood, sideLit(hood.boundingRect(), f.robe.lighter(106), 1.4));
        folds(p, hood, { c + QPointF(-r * 0.4, -r * 0.8), c + QPointF(r * 0.4, -r * 0.8) },
            { c + QPointF(-r * 0.8, r * 1.7), c + QPointF(r * 0.8, r * 1.7) }, f.robe.darker(140));
        return;
    }
    // Ears either side of the back of the head, the hair over them.
    for (int s : { -1, 1 })
        outlined(p, ellipse(c + QPointF(s * r * 0.8, r * 0.1), r * 0.16, r * 0.26), kSkinShade);
    // The length counts head radii down from the head's centre: with r 20 and length 3 the lowest
    // points lie 62 below it. Below 0.875 the side points at 0.8 of the length would rise above
    // the fixed ones at 0.7 r and the contour would double back.
    if (f.hairLength > 0) {
        const qreal len = f.hairLength;
        const QPainterPath hair = smooth({ c + QPointF(-r * 0.9, -r * 0.5),
            c + QPointF(0, -r * 1.05), c + QPointF(r * 0.9, -r * 0.5),
            c + QPointF(r * 0.95, r * 0.7), c + QPointF(r * 1.1, r * len * 0.8),
            c + QPointF(r * 0.6, r * (len + 0.1)), c + QPointF(-r * 0.6, r * (len + 0.1)),
            c + QPointF(-r * 1.1, r * len * 0.8), c + QPointF(-r * 0.95, r * 0.7) });
        outlined(p, hair, sideLit(hair.boundingRect(), f.hair));
        folds(p, hair, { c + QPointF(-r * 0.3, r * 0.2), c + QPointF(r * 0.3, r * 0.2) },
            { c + QPointF(-r * 0.5, r * len), c + QPointF(r * 0.4, r * len) }, f.hair.darker(135),
            1.5);
        return;
    }
    // With no long hair the shape closes 0.82 r below the centre and leaves the neck in view.
    const QPainterPath back = smooth({ c + QPointF(-r * 0.84, 0), c + QPointF(-r * 0.7, -r * 0.75),
        c + QPointF(0, -r * 1.02), c + QPointF(r * 0.7, -r * 0.75), c + QPointF(r * 0.84, 0),
        c + QPointF(r * 0.6, r * 0.7), c + QPointF(0, r * 0.82), c + QPointF(-r * 0.6, r * 0.7) });
    outlined(p, back, sideLit(back.boundingRect(), f.hair));
    folds(p, back, { c + QPointF(-r * 0.2, -r * 0.9), c + QPointF(r * 0.25, -r * 0.9) },
        { c + QPointF(-r * 0.45, r * 0.7), c + QPointF(r * 0.4, r * 0.7) }, f.hair.darker(135),
        1.5);
}

// A cloak seen from behind, a short cape over it, the head half turned.
void cloakFromBehind(QPainter &p, const Figure &f, qreal groundY)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    // Folds fall straight down the back from the shoulder blades.
    backOfRobe(p, f, groundY, 0.45, 0.55,
        { { c.x() - r * 0.9, c.y() + r * 2.4 }, { c.x() + r * 0.2, c.y() + r * 2.2 },
            { c.x() + r * 1.2, c.y() + r * 2.6 } },
        { c.x() - r * 1.9, c.x() + r * 0.3, c.x() + r * 2.1 });
    // A short cape over the shoulders breaks the long fall of the cloak.
    if (f.under.isValid()) {
        // For this style `under` colours the cape, not a panel down the front.
        const QPainterPath cape = smooth({ c + QPointF(-r * 1.5, r * 1.5), c + QPointF(0, r * 1.2),
            c + QPointF(r * 1.5, r * 1.5), c + QPointF(r * 1.9, r * 2.9),
            c + QPointF(r * 0.9, r * 3.3), c + QPointF(0, r * 3.1), c + QPointF(-r * 0.9, r * 3.3),
            c + QPointF(-r * 1.9, r * 2.9) });
        outlined(p, cape, sideLit(cape.boundingRect(), f.under, 1.4));
    }
    // Drawn after the cape so the neck rises out of it, and before the hair that falls over it.
    neck(p, c, r);
    // Turned away: the curve of a cheek and an ear show on the side the figure looks to.
    const qreal look = f.face.look;
    // A look of 0 means the head is seen squarely from behind, with no cheek here and no ear
    // below.
    if (look != 0) {
        // The sign of look picks the side and its size sets how far the cheek shows. With look 1
        // and r 20 the cheek reaches 20.8 right of the centre, while the hair, shifted 2.4 to the
        // left, has its side point at 15.2, so a strip of skin stays visible.
        const QPointF cheek = c + QPointF(look * r * 0.42, r * 0.1);
        outlined(p, ellipse(cheek, r * 0.62, r * 0.88),
            lin(cheek - QPointF(look * r * 0.6, 0), cheek + QPointF(look * r * 0.6, 0), kSkinShade,
                kSkin));
    }
    const QPointF back = c - QPointF(look * r * 0.12, 0);
    // Hair is drawn here even when the figure has no long hair; 0.9 is just enough to cover the
    // back of the head.
    const qreal length = f.hairLength > 0 ? f.hairLength : 0.9;
    const QPainterPath hair = smooth({ back + QPointF(-r * 0.88, -r * 0.2),
        back + QPointF(-r * 0.6, -r * 0.9), back + QPointF(0, -r * 1.05),
        back + QPointF(r * 0.6, -r * 0.9), back + QPointF(r * 0.88, -r * 0.2),
        back + QPointF(r * 0.85, r * length * 0.7), back + QPointF(r * 0.5, r * length),
        back + QPointF(-r * 0.5, r * length), back + QPointF(-r * 0.85, r * length * 0.7) });
    outlined(p, hair, sideLit(hair.boundingRect(), f.hair));
    p.setPen(QPen(f.hair.darker(135), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i)
        p.drawPath(bend(back + QPointF(i * r * 0.3, -r * 0.7),
            back + QPointF(i * r * 0.42, r * 0.1), back + QPointF(i * r * 0.35, r * length * 0.8)));
    // The ear comes after the hair, or the hair would cover part of it.
    if (look != 0)
        outlined(p, ellipse(c + QPointF(look * r * 0.78, r * 0.1), r * 0.17, r * 0.27),
            ball(c + QPointF(look * r * 0.75, 0), r * 0.3, kSkin));
}

// Draws a walk with the body upright and the legs spread to either side of the head's centre line.
// dir is 1 or -1 and mirrors the legs, the folds' sway and the toes.
void steppingFigure(
    QPainter &p, const Figure &f, qreal groundY, int dir, qreal stride, HeadTurn turn)
{
    const QPointF c = f.head;
    const qreal r = f.r, d = dir;
    const bool tunic = f.legs.isValid();
    // A tunic's hem hangs at a fixed distance from the head, while a long robe's follows the
    // ground.
    const qreal hemY = tunic ? c.y() + r * 6.4 : groundY - r * 0.5;
    // Each foot lands this far from the centre line: r 20 and stride 0.5 give 20, so the feet
    // stand 40 apart.
    const qreal reach = r * 2.0 * stride;
    const QPointF hip(c.x(), c.y() + r * 5.8);
    const QColor shoe = tunic ? f.legs.darker(160) : kShoe;
    // The back leg, then the front one, each bent a little at the knee.
    for (int s : { -1, 1 }) {
        const QPointF foot(c.x() + s * d * reach, groundY - r * 0.3);
        if (tunic) {
            // Both knees sit midway between hip and foot, pushed 0.35 r the way the figure walks.
            const QPointF knee = (hip + foot) / 2 + QPointF(d * r * 0.35, 0);
            tube(p, bend(hip + QPointF(s * d * r * 0.3, 0), knee, foot), r * 0.6,
                s < 0 ? f.legs.darker(115) : f.legs);
        }
        const QPointF toe = foot + QPointF(d * r * 0.3, s < 0 ? -r * 0.05 : 0);
        outlined(p, ellipse(toe, r * 0.55, r * 0.26), ball(toe, r * 0.6, shoe));
    }
    // A long robe widens by half the reach so the hem spreads with the step: r 20 and reach 20
    // give a half width of 62. The tunic keeps its width because its legs show the stride.
    const QPainterPath robe = robePath(f, hemY, tunic ? r * 2.0 : r * 2.6 + reach * 0.5);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // The lower ends drift forward by 0.3 of the reach, so the cloth seems to swing with the walk.
    folds(p, robe, { { c.x() - r * 1.2, c.y() + r * 4.2 }, { c.x() + r * 1.1, c.y() + r * 4.2 } },
        { { c.x() - r * 2.2 + d * reach * 0.3, hemY },
            { c.x() + r * 2.0 + d * reach * 0.3, hemY } },
        f.robe.darker(140));
    // A belt at the waist.
    const qreal waist = c.y() + r * 4.3;
    p.save();
    p.setClipPath(robe);
    // The strip is wider than the waist and takes its ends from the robe's clip, so it meets the
    // sides whatever their curve.
    filled(p,
        poly({ { c.x() - r * 3, waist }, { c.x() + r * 3, waist },
            { c.x() + r * 3, waist + r * 0.4 }, { c.x() - r * 3, waist + r * 0.4 } }),
        f.robe.darker(165));
    p.restore();
    outlined(p, robe, Qt::NoBrush);
    turnedHead(p, f, turn);
}

// The figure is built up from the hip, and f.head is not read. The head's real place follows from
// hip and lean, so a caller who wants to add to the head must use the returned Figure. The
// returned point lies high in the torso and turns with it.
Stride stridingFigure(
    QPainter &p, const Figure &f, QPointF hip, qreal groundY, bool facingLeft, qreal lean)
{
    const qreal r = f.r, dir = facingLeft ? -1 : 1;
    const qreal legLen = groundY - hip.y();
    const QColor legs = f.legs.isValid() ? f.legs : f.robe.darker(118);
    // Both feet end 0.2 r above the ground and 0.42 of the leg length from the hip. With the hip
    // at y 100, the ground at 200 and r 20, they stand 42 behind and 42 ahead at y 196.
    const QColor shoes(0x5A, 0x3A, 0x26);
    // The back leg pushes off behind, the front leg reaches forward.
    const QPointF backFoot = hip + QPointF(-dir * legLen * 0.42, legLen - r * 0.2);
    tube(p, bend(hip, hip + QPointF(-dir * legLen * 0.12, legLen * 0.52), backFoot), r * 0.58,
        legs.darker(112));
    shoe(p, backFoot, r, dir, shoes.darker(115));
    const QPointF frontFoot = hip + QPointF(dir * legLen * 0.42, legLen - r * 0.2);
    tube(p, bend(hip, hip + QPointF(dir * legLen * 0.34, legLen * 0.46), frontFoot), r * 0.6, legs);
    shoe(p, frontFoot, r, dir, shoes);

    // The skirt of the garment swings a little with the body; the torso bends at the hip.
    const qreal skirtLen = f.legs.isValid() ? r * 1.7 : legLen * 0.8;
    // The chained transform turns a point first and then moves it, so the contour is given
    // relative to the hip and swings about it. Multiplying by dir makes a positive lean tip
    // forward whichever way the figure faces.
    const QPainterPath skirt = QTransform()
                                   .translate(hip.x(), hip.y())
                                   .rotate(dir * lean * 0.3)
                                   .map(smooth({ { -dir * r * 1.0, -r * 0.8 },
                                       { dir * r * 1.0, -r * 0.8 }, { dir * r * 1.7, skirtLen },
                                       { 0, skirtLen + r * 0.25 }, { -dir * r * 1.6, skirtLen } }));
    outlined(p, skirt, sideLit(skirt.boundingRect(), f.robe.darker(106), 1.4));
    // The torso takes the whole lean and the skirt 0.3 of it: a lean of 20 turns them by 20 and 6
    // degrees. Torso, belt, head and returned point go through this one transform, which keeps
    // them joined.
    const QTransform bodyTurn = QTransform().translate(hip.x(), hip.y()).rotate(dir * lean);
    const QPainterPath torso = bodyTurn.map(smooth({ { -dir * r * 0.95, -r * 3.3 },
        { -dir * r * 0.3, -r * 3.75 }, { dir * r * 0.6, -r * 3.55 }, { dir * r * 1.15, -r * 2.4 },
        { dir * r * 1.05, -r * 0.9 }, { dir * r * 0.9, r * 0.1 }, { -dir * r * 0.95, r * 0.1 },
        { -dir * r * 1.05, -r * 1.6 } }));
    outlined(p, torso, sideLit(torso.boundingRect(), f.robe, 1.4));
    folds(p, torso, { bodyTurn.map(QPointF(dir * r * 0.2, -r * 3.1)) },
        { bodyTurn.map(QPointF(dir * r * 0.5, -r * 0.3)) }, f.robe.darker(140));
    // A belt where torso and skirt meet.
    p.setPen(QPen(f.robe.darker(170), r * 0.22, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(bodyTurn.map(QPointF(-dir * r * 0.98, -r * 0.5)),
        bodyTurn.map(QPointF(dir * r * 1.0, -r * 0.5)));
    // A copy carries the new head place and turn, leaving the caller's Figure alone. Facing right
    // with no lean, a hip at (100, 200) and r 20 put the head at (109, 101).
    Figure body = f;
    body.head = bodyTurn.map(QPointF(dir * r * 0.45, -r * 4.95));
    // The given look is replaced by the walking direction, but the given tilt is kept and gains
    // 0.4 of the lean: facing left with lean 20, a tilt of 0 becomes -8.
    body.face.look = dir;
    body.face.tilt = f.face.tilt + dir * lean * 0.4;
    // Unlike the front views, long hair goes on after the torso here and so falls over the back;
    // the head then covers its upper part.
    if (f.hairLength > 0)
        hairBack(p, body.head, r, f.hair, f.hairLength);
    head(p, body);
    return { body, bodyTurn.map(QPointF(dir * r * 0.05, -r * 3.2)) };
}

// Draws the seated figure whose knees jut forward. Skirt, robe and lap overlap on purpose, and the
// lap must come last of the three because it hides where the other two meet.
void kneesForward(QPainter &p, const Figure &f, qreal seatY, qreal groundY)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    if (f.hairLength > 0)
        hairBack(p, c, r, f.hair, f.hairLength);
    // The skirt falls from the knees to the feet, the lap juts towards us above it.
    feet(p, c, r, groundY, kShoe);
    const QPainterPath skirt = smooth({ { c.x() - r * 2.7, seatY + r * 1.2 },
        { c.x() + r * 2.7, seatY + r * 1.2 }, { c.x() + r * 2.9, groundY - r * 0.4 },
        { c.x(), groundY - r * 0.2 }, { c.x() - r * 2.9, groundY - r * 0.4 } });
    outlined(p, skirt, sideLit(skirt.boundingRect(), f.robe.darker(108), 1.5));
    // The robe ends 0.6 r below the seat, under the lap, which starts 0.2 r above the seat at the
    // same half width of 2.4 r.
    const QPainterPath robe = robePath(f, seatY + r * 0.6, r * 2.4);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.5));
    underPanel(p, f, robe, seatY);
    outlined(p, robe, Qt::NoBrush);
    const QPainterPath lap = smooth({ { c.x() - r * 2.4, seatY - r * 0.2 },
        { c.x() + r * 2.4, seatY - r * 0.2 }, { c.x() + r * 3.0, seatY + r * 2.2 },
        { c.x(), seatY + r * 2.9 }, { c.x() - r * 3.0, seatY + r * 2.2 } });
    // A lighter tone than the robe, against the darker skirt, brings the lap nearer to the viewer.
    outlined(p, lap, sideLit(lap.boundingRect(), f.robe.lighter(108), 1.5));
    head(p, f);
}

// Draws the seated figure whose skirt hangs in one piece from lap to ground. lapY is the seat
// height handed to seatedFigure.
void robedToTheFeet(QPainter &p, const Figure &f, qreal lapY, qreal groundY)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    if (f.hairLength > 0)
        hairBack(p, c, r, f.hair, f.hairLength);
    for (int s : { -1, 1 })
        shoe(p, QPointF(c.x() + s * r * 0.8, groundY - r * 0.2), r, 0);
    QPainterPath skirt(QPointF(c.x() - r * 2.3, lapY));
    skirt.lineTo(c.x() + r * 2.3, lapY);
    skirt.quadTo(c.x() + r * 2.5, groundY - r * 1.5, c.x() + r * 2.7, groundY - r * 0.4);
    // A quadratic curve comes halfway to its control point, so with r 20 the hem is 8 above the
    // ground at its corners and 4 in the middle. It crosses the shoes near their centres and
    // leaves the toes showing.
    skirt.quadTo(c.x(), groundY, c.x() - r * 2.7, groundY - r * 0.4);
    skirt.quadTo(c.x() - r * 2.5, groundY - r * 1.5, c.x() - r * 2.3, lapY);
    outlined(p, skirt, sideLit(skirt.boundingRect(), f.robe.darker(106), 1.5));
    folds(p, skirt,
        { { c.x() - r * 1.2, lapY + r }, { c.x(), lapY + r * 0.9 }, { c.x() + r * 1.2, lapY + r } },
        { { c.x() - r * 1.6, groundY }, { c.x(), groundY }, { c.x() + r * 1.6, groundY } },
        f.robe.darker(140));
    const QPainterPath robe = robePath(f, lapY + r * 0.3, r * 2.2);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // This panel is narrower than the one underPanel draws, widening from 0.5 r to 0.9 r either
    // side. The robe's edge needs a second stroke only when the panel has painted over it.
    if (f.under.isValid()) {
        p.save();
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
    // The two lower curves sag to about 1.05 r below the lap line and meet at 0.85 r, and that dip
    // parts the knees.
    lap.quadTo(c.x() + r * 1.2, lapY + r * 1.3, c.x(), lapY + r * 0.85);
    lap.quadTo(c.x() - r * 1.2, lapY + r * 1.3, c.x() - r * 2.3, lapY + r * 0.75);
    lap.quadTo(c.x() - r * 2.55, lapY + r * 0.2, c.x() - r * 2.2, lapY - r * 0.4);
    // Light above and dark below, instead of light from the side, makes the thighs look
    // foreshortened.
    outlined(p, lap,
        lin(QPointF(c.x(), lapY - r * 0.7), QPointF(c.x(), lapY + r * 1.2), f.robe.lighter(112),
            f.robe.darker(112)));
    head(p, f);
}

} // namespace

// A shoe at `at`, r the head radius: seen side on pointing along dir, or head on when dir is 0.
void shoe(QPainter &p, QPointF at, qreal r, qreal dir, const QColor &colour)
{
    if (dir == 0) {
        outlined(p, ellipse(at, r * 0.5, r * 0.26), ball(at, r * 0.6, colour));
        return;
    }
    // dir multiplies the offsets, so it should be 1 or -1; another size would stretch or shrink
    // the shoe along its length.
    const QPainterPath s = smooth({ at + QPointF(-dir * r * 0.35, -r * 0.3),
        at + QPointF(dir * r * 0.35, -r * 0.28), at + QPointF(dir * r * 0.75, 0),
        at + QPointF(dir * r * 0.1, r * 0.08), at + QPointF(-dir * r * 0.45, r * 0.02) });
    outlined(p, s, ball(at, r * 0.7, colour));
}

// Returns the closed outline of a robe from the shoulders to a hem that bows down in the middle.
// The head's place and radius fix the shoulders, and the caller chooses the hem. hemY must lie
// below the shoulder line, 1.5 r under the head's centre, or the sides turn upside down.
QPainterPath robePath(const Figure &f, qreal hemY, qreal hemHalfWidth)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    // With the head at (100, 50), r 20 and hemY 230, the shoulders are at x 72 and 128 on y 80,
    // the drop is 150 and the hem's middle reaches y 233.
    const qreal sy = c.y() + r * 1.5, sx = r * 1.4;
    const qreal drop = hemY - sy;
    QPainterPath robe;
    robe.moveTo(c.x() - sx, sy);
    robe.cubicTo(
        c.x() - sx + r * 0.73, sy - r * 0.4, c.x() + sx - r * 0.73, sy - r * 0.4, c.x() + sx, sy);
    // The bends sit at 0.19 and 0.55 of the drop, so the side keeps its shape for short and long
    // robes alike.
    robe.cubicTo(c.x() + sx + r * 0.87, sy + drop * 0.19, c.x() + hemHalfWidth - r * 0.53,
        sy + drop * 0.55, c.x() + hemHalfWidth, hemY);
    robe.quadTo(c.x(), hemY + r * 0.3, c.x() - hemHalfWidth, hemY);
    robe.cubicTo(c.x() - hemHalfWidth + r * 0.53, sy + drop * 0.55, c.x() - sx - r * 0.87,
        sy + drop * 0.19, c.x() - sx, sy);
    robe.closeSubpath();
    return robe;
}

// side is -1 for the arm on the viewer's left and 1 for the right. The figure routines here leave
// the arms out; the caller adds them after the figure so that sleeves lie over the robe. The hand
// follows the sleeve to cover its open end.
void arm(QPainter &p, const Figure &f, int side, QPointF elbow, QPointF handAt)
{
    const QPointF shoulder(f.head.x() + side * f.r * 1.2, f.head.y() + f.r * 1.9);
    tube(p, bend(shoulder, elbow, handAt), f.r * 0.72, sleeveOf(f));
    hand(p, handAt, f.r * 0.36);
}

// Returns the height at which the robe should end, and paints the legs when there are any. Call it
// before drawing the robe, because the legs start 0.5 r above the hem and rely on the robe to hide
// their tops.
qreal hemWithLegs(QPainter &p, const Figure &f, qreal groundY, bool seenFromBehind)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    // Without a leg colour nothing is drawn and the hem stops just above the ground.
    if (!f.legs.isValid())
        return groundY - r * 0.35;
    const qreal hemY = c.y() + r * 6.6;
    const QColor nearLeg = f.legs;
    const QColor farLeg = f.legs.darker(108);
    // The darker tone goes to the leg on the viewer's left from the front and on the right from
    // behind, so it stays with the same leg of the body in both views.
    for (int s : { -1, 1 })
        tube(p,
            seg(QPointF(c.x() + s * r * 0.55, hemY - r * 0.5),
                QPointF(c.x() + s * r * 0.6, groundY - r * 0.4)),
            r * 0.6, (s < 0) != seenFromBehind ? farLeg : nearLeg);
    return hemY;
}

// Hair, legs, shoes, robe and head go on in that order, each partly covered by the next. The arms
// are left to the caller.
void standingFigure(QPainter &p, const Figure &f, qreal groundY)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    if (f.hairLength > 0)
        hairBack(p, c, r, f.hair, f.hairLength);
    const bool tunic = f.legs.isValid();
    const qreal hemY = hemWithLegs(p, f, groundY, false);
    feet(p, c, r, groundY, tunic ? f.legs.darker(150) : kShoe);
    const QPainterPath robe = robePath(f, hemY, tunic ? r * 2.1 : r * 3.2);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    underPanel(p, f, robe, hemY);
    folds(p, robe, { { c.x() - r * 1.6, c.y() + r * 4 }, { c.x() + r * 1.6, c.y() + r * 4 } },
        { { c.x() - r * 2.6, hemY }, { c.x() + r * 2.6, hemY } }, f.robe.darker(140));
    // The panel and the folds have painted up to the robe's edge, so its contour is renewed before
    // the head goes on.
    outlined(p, robe, Qt::NoBrush);
    head(p, f);
}

void seatedFigure(QPainter &p, const Figure &f, qreal seatY, qreal groundY, SeatStyle style)
{
    if (style == SeatStyle::Robed)
        robedToTheFeet(p, f, seatY, groundY);
    else
        kneesForward(p, f, seatY, groundY);
}

// Styles other than Cloak share one routine, and Hood just switches the hood on.
void figureFromBehind(QPainter &p, const Figure &f, qreal groundY, BackStyle style)
{
    if (style == BackStyle::Cloak)
        cloakFromBehind(p, f, groundY);
    else
        robeFromBehind(p, f, groundY, style == BackStyle::Hood);
}

// Leaves `sideways`, hip and lean at their defaults; walkingFigure reads `sideways` to choose the
// routine.
Walk Walk::facing(int dir, qreal stride, HeadTurn turn)
{
    Walk walk;
    walk.dir = dir;
    walk.stride = stride;
    walk.turn = turn;
    return walk;
}

// Stride and turn stay at their defaults, since the side-on routine does not use them.
Walk Walk::sideOn(QPointF hip, bool facingLeft, qreal lean)
{
    Walk walk;
    walk.sideways = true;
    walk.hip = hip;
    walk.dir = facingLeft ? -1 : 1;
    walk.lean = lean;
    return walk;
}

// A side-on walk places its head from walk.hip, the other kind from f.head. Draw later additions
// from the returned Figure, which is right for both.
Stride walkingFigure(QPainter &p, const Figure &f, qreal groundY, const Walk &walk)
{
    if (walk.sideways)
        return stridingFigure(p, f, walk.hip, groundY, walk.dir < 0, walk.lean);
    steppingFigure(p, f, groundY, walk.dir, walk.stride, walk.turn);
    // f comes back unchanged here, and the zero point is a filler, not a place on the figure.
    return { f, QPointF() };
}

// Draws a seated figure from the side as one gown contour; dir is 1 or -1 and points the way the
// knees do.
void seatedProfile(QPainter &p, const Figure &f, int dir, qreal seatY, qreal groundY)
{
    const QPointF c = f.head;
    // Seat and ground become depths below the head's centre in head radii. With r 20, the head at
    // y 50, the seat at 190 and the ground at 290, s is 7 and g is 12. s needs to exceed 3.6, or
    // the waist point at s - 1.4 climbs above the chest point at 2.2.
    const qreal r = f.r, s = (seatY - c.y()) / r, g = (groundY - c.y()) / r;
    auto at = [&](qreal x, qreal y) {
        return c + QPointF(dir * x * r, y * r);
    };
    if (f.hairLength > 0)
        hairBack(p, c + QPointF(-dir * r * 0.3, 0), r, f.hair, f.hairLength);
    // Drawn before the gown, whose front hem reaches 3.6 r, so about 0.4 r of the toe shows.
    const QPointF toe = at(3.45, g - 0.2);
    outlined(p, ellipse(toe, r * 0.55, r * 0.24), ball(toe, r * 0.6, kShoe));
    // The contour runs down the chest, along the thigh to the knee, down the shin, back along the
    // hem and up behind the seat to the nape.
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

void lyingFigure(QPainter &p, const Figure &f, int dir, qreal length, bool faceDown)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    const qreal base = c.y() + r * 0.95; // the surface the figure lies on
    // Stretches lengths alone so that x 10 falls exactly `length` from the head's centre: r 20 and
    // length 300 give 1.5. Heights keep the scale of the head. r must not be zero.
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
        // On the back the toes point up, which is the peak of 2.1 at x 9.5.
        body = smooth({ at(0.7, 1.2), at(1.8, 1.95), at(3.0, 2.05), at(4.2, 1.75), at(5.0, 1.8),
            at(6.2, 1.45), at(7.2, 1.4), at(8.4, 1.05), at(9.1, 1.0), at(9.5, 2.1), at(9.95, 1.5),
            at(9.8, 0.05), at(5, 0), at(1.0, 0), at(0.5, 0.5) });
    }
    // The legs in their own colour below the robe's hem.
    outlined(p, body, sideLit(body.boundingRect(), legs, 1.2));
    QPainterPath upper;
    // The body ends at x 10, so 11 lets the robe cover it whole when there is no leg colour, while
    // 6 leaves the lower legs bare of it.
    const qreal hem = f.legs.isValid() ? 6.0 : 11;
    // With dir -1 the width is negative, and normalized() turns the rectangle the right way round
    // before the intersection.
    upper.addRect(QRectF(at(0, 3).x(), base - r * 3, dir * hem * r * sx, r * 3.2).normalized());
    const QPainterPath robe = body.intersected(upper);
    outlined(p, robe, vgrad(base - r * 2.2, base, f.robe.lighter(112), f.robe.darker(125)));
    folds(p, robe, { at(2.5, 1.6), at(4.5, 1.4) }, { at(3.2, 0.3), at(5.4, 0.3) },
        f.robe.darker(140));
    outlined(p, body, Qt::NoBrush);
    // The head's tilt is set on a copy, so the figure's own tilt is ignored and the caller's
    // Figure stays as it was.
    Figure h = f;
    // Lying on the back the face looks up; face down, it turns to the ground.
    const bool right = (dir > 0) != faceDown;
    h.face.tilt = right ? -90 : 90;
    turnedHead(p, h, right ? HeadTurn::Right : HeadTurn::Left);
}

void kneelingFigure(QPainter &p, const Figure &f, qreal groundY, int dir, bool ragged)
{
    const QPointF c = f.head;
    const qreal r = f.r, d = dir;
    // The hip height hangs on the ground, not the head, so the distance between the two sets how
    // long the torso is.
    const qreal hipY = groundY - r * 2.6;
    // The foot trails behind the knees and is drawn first; the robe then covers its near part.
    shoe(p, QPointF(c.x() - d * r * 2.2, groundY - r * 0.3), r, 0);
    QPainterPath robe = robePath(f, hipY + r * 0.6, r * 2.0);
    robe.setFillRule(Qt::WindingFill);
    robe.addPath(smooth({ { c.x() - d * r * 1.8, hipY - r * 0.4 },
        { c.x() + d * r * 0.8, hipY - r * 0.6 }, { c.x() + d * r * 2.5, groundY - r * 1.2 },
        { c.x() + d * r * 2.9, groundY - r * 0.4 }, { c.x() + d * r * 2.4, groundY },
        { c.x() - d * r * 2.0, groundY }, { c.x() - d * r * 2.1, groundY - r * 1.0 } }));
    robe = robe.simplified();
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // Two folds fall down the torso, and the third runs from the hip towards the forward knee.
    folds(p, robe,
        { c + QPointF(-r * 1.1, r * 2.6), c + QPointF(r * 1.1, r * 2.6), { c.x(), hipY } },
        { c + QPointF(-r * 1.6, r * 4.6), c + QPointF(r * 1.6, r * 4.6),
            { c.x() + d * r * 2.4, groundY - r * 0.6 } },
        f.robe.darker(140));
    if (ragged)
        patches(p, robe, { c + QPointF(-r * 1.3, r * 3.2), c + QPointF(d * r * 1.4, r * 5.2) },
            r * 0.7);
    head(p, f);
}

// Each point in `at` is a patch's upper left corner, not its centre. With s 14 a patch at (50, 80)
// has its other corners at (64, 81.4), (63.3, 92.6) and (49.3, 91.9). The clip trims patches that
// overhang the garment.
void patches(QPainter &p, const QPainterPath &garment, const QVector<QPointF> &at, qreal s)
{
    p.save();
    p.setClipPath(garment, Qt::IntersectClip);
    for (int i = 0; i < at.size(); ++i) {
        const QPainterPath patch = poly({ at[i], at[i] + QPointF(s, s * 0.1),
            at[i] + QPointF(s * 0.95, s * 0.9), at[i] + QPointF(-s * 0.05, s * 0.85) });
        // Colours alternate with the position in the list, so reordering the points swaps them.
        outlined(p, patch, i % 2 ? QColor(0x7A, 0x6A, 0x4E) : QColor(0x9E, 0x7C, 0x5A), 1.6);
    }
    p.restore();
}

// There is no ground parameter: the robe ends about 6 r below hc, so the caller sets the figure on
// the ground by placing the head.
void kneelingFromBehind(QPainter &p, QPointF hc, qreal r, const QColor &robe, bool roses)
{
    const QPainterPath body
        = smooth({ hc + QPointF(-r * 1.5, r * 1.0), hc + QPointF(r * 1.5, r * 1.0),
            hc + QPointF(r * 2.6, r * 3.5), hc + QPointF(r * 2.9, r * 6),
            hc + QPointF(-r * 2.9, r * 6), hc + QPointF(-r * 2.6, r * 3.5) });
    outlined(p, body, sideLit(body.boundingRect(), robe, 1.5));
    p.save();
    p.setClipPath(body);
    for (int row = 0; row < 4; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Odd rows shift by half a column to stagger the flowers. With r 20, row 1 and column
            // 0 land 11 right of and 60 below the head's centre. Outer flowers overrun the robe
            // and are cut by the clip.
            const QPointF c
                = hc + QPointF(col * r * 1.1 + (row % 2) * r * 0.55, r * (1.8 + row * 1.2));
            if (roses)
                rose(p, c, r * 0.3, kRed);
            else
                lily(p, c + QPointF(0, r * 0.4), r * 0.7);
        }
    p.restore();
    outlined(p, body, Qt::NoBrush);
    // The back of the head: dark hair ringing a tonsure.
    outlined(p, ellipse(hc, r * 0.85, r * 0.95),
        sideLit(QRectF(hc.x() - r, hc.y() - r, 2 * r, 2 * r), kHairDark));
    outlined(p, ellipse(hc - QPointF(0, r * 0.35), r * 0.45, r * 0.35),
        ball(hc - QPointF(0, r * 0.35), r * 0.5, kSkin));
}

// A child is a standing figure with a head 1.3 times as large painted over the ordinary one.
void childFigure(QPainter &p, const Figure &f, qreal groundY)
{
    Figure body = f;
    // The long hair is drawn below at the larger size, so the body's own must be switched off or
    // standingFigure would add a second, smaller fall of hair.
    body.hairLength = 0;
    // Raising the centre offsets the growth: with r 20 the head becomes 26 and moves up 5, so its
    // lower edge is 21 below f.head instead of 20 and still meets the neck.
    const QPointF c = f.head - QPointF(0, f.r * 0.25);
    const qreal r = f.r * 1.3;
    if (f.hairLength > 0)
        hairBack(p, c, r, f.hair, f.hairLength);
    standingFigure(p, body, groundY);
    // These go on after the body because standingFigure has already drawn a head of ordinary size,
    // which they cover.
    face(p, c, r, f.face);
    hairCap(p, c, r, f.hair);
}

} // namespace toolkit
