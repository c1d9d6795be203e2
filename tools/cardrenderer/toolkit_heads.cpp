/*
 * Paints the heads, headgear, hands and wings of the card figures. Shapes are sized from an anchor
 * point plus a radius, span or scale, with y growing downwards, so a negative offset lies above
 * the anchor. Every function paints straight away, so the order of calls is the order of layers:
 * back hair, neck, face, beard and hair cap, then hats, helmets or cloths over the finished head.
 * turnedHead chooses between the front view, put together from the public pieces, and the back and
 * profile views, which have their own painters in the unnamed namespace.
 */
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// Heads and hands: faces, hair and beards, turned heads and profiles, cloth, hats and helmets on
// the head, hands, wings, and the hand that reaches from a cloud.

namespace toolkit {

namespace {

// The skull and face seen from the right, centre at the origin, radius r.
QPainterPath profileOutline(qreal r)
{
    // The path starts at the nape, climbs the back of the skull and comes down the face, so +x is
    // the way the head looks. With r = 100 the nose reaches (102, 20). closeSubpath then joins the
    // back of the jaw to the nape with a straight edge.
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

// Everything is laid out for a head facing right, and dir mirrors it through the painter's scale,
// gradients included. dir has to be 1 or -1: with -1 the nose at 1.02 * r lands 1.02 * r to the
// left of f.head, while any other size would stretch the head and 0 would flatten it.
void profileHead(QPainter &p, const Figure &f, qreal dir)
{
    const qreal r = f.r;
    p.save();
    p.translate(f.head);
    // Qt applies the last transform to the points first, so the head is mirrored, then tilted,
    // then moved. A positive tilt therefore turns clockwise on the card for both directions, which
    // lowers the nose of a right-facing head and lifts that of a left-facing one. Swapping rotate
    // and scale would change this.
    p.rotate(f.face.tilt);
    p.scale(dir, 1);
    // The neck sits a little behind the centre and goes down before the skull, which then hides
    // its upper end.
    neck(p, QPointF(-0.2 * r, 0), r);
    if (f.hairLength > 0) {
        // The length is counted in radii below the head centre, so 2 puts the lowest points of the
        // fall at 2 * r and 1.9 * r. This mass has to be painted before the skull, or it would
        // cover the ear and the side of the face.
        const qreal l = f.hairLength;
        const QPainterPath back = smooth({ { -0.2 * r, -1.0 * r }, { -0.95 * r, -0.55 * r },
            { -1.05 * r, 0.4 * r }, { -0.95 * r, l * r }, { -0.3 * r, (l - 0.1) * r },
            { -0.3 * r, 0.3 * r }, { 0.3 * r, -0.6 * r } });
        outlined(p, back, sideLit(back.boundingRect(), f.hair));
    }
    // The gradient's centre is pushed towards the face, so the front stays light and the back
    // turns to shade. The back of the skull is about 1.04 * r from that centre, which is position
    // 0.8 of the 1.3 * r radius and already past the plain skin stop at 0.7.
    QRadialGradient g(QPointF(0.2 * r, -0.2 * r), r * 1.3);
    g.setColorAt(0, kSkin.lighter(106));
    g.setColorAt(0.7, kSkin);
    g.setColorAt(1, kSkinShade);
    outlined(p, profileOutline(r), g);
    QRadialGradient cheek(QPointF(0.45 * r, 0.3 * r), r * 0.22);
    cheek.setColorAt(0, QColor(232, 140, 120, 90));
    // The outer stop keeps the same red, green and blue with zero alpha, and the ellipse has the
    // gradient's own radius, so the blush fades out without a visible rim.
    cheek.setColorAt(1, QColor(232, 140, 120, 0));
    filled(p, ellipse(QPointF(0.45 * r, 0.3 * r), r * 0.22, r * 0.22), cheek);
    const QPointF eye(0.5 * r, -0.08 * r);
    if (f.face.closedEyes) {
        p.setPen(ink(2.0));
        // drawPath fills even an open path, so the brush must be off for the closed lid to stay a
        // thin line.
        p.setBrush(Qt::NoBrush);
        p.drawPath(bend(eye + QPointF(-0.12 * r, 0), eye + QPointF(0, 0.06 * r),
            eye + QPointF(0.1 * r, -0.01 * r)));
    } else {
        filled(p, ellipse(eye, r * 0.065, r * 0.1), kInk);
    }
    p.setPen(QPen(kSkinShade.darker(130), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bend(QPointF(0.32 * r, -0.3 * r), QPointF(0.5 * r, -0.35 * r),
        QPointF(0.68 * r, -0.3 * r))); // brow
    // The mouth starts just inside the lips of the outline at 0.86 * r and runs back into the
    // cheek. Only the middle point moves for a smile, from 0.49 * r down to 0.52 * r.
    p.setPen(ink(1.8));
    p.drawPath(bend(QPointF(0.84 * r, 0.5 * r),
        QPointF(0.74 * r, f.face.smile ? 0.52 * r : 0.49 * r), QPointF(0.66 * r, 0.47 * r)));
    outlined(p, ellipse(QPointF(-0.18 * r, 0.08 * r), 0.15 * r, 0.22 * r), kSkinShade, 1.8);
    // An invalid colour is how a figure says it has no beard. The same test is used in head, so
    // both views agree.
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
    // Besides the mirroring and tilt, this puts back the pen and brush the caller had set.
    p.restore();
}

// Only the position, radius, hair colour and hair length of the figure are read here; its face
// style and beard have no effect on this view.
void backOfHead(QPainter &p, const Figure &f)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    neck(p, c, r);
    // The ears come before the skull so that it covers their inner part. Each reaches from 0.66 *
    // r to 0.98 * r and the skull ends at 0.86 * r, which leaves about 0.12 * r showing on either
    // side.
    for (int s : { -1, 1 })
        outlined(
            p, ellipse(c + QPointF(s * r * 0.82, r * 0.1), r * 0.16, r * 0.24), kSkinShade, 1.8);
    const QRectF box(c.x() - r * 0.9, c.y() - r, r * 1.8, r * 2);
    outlined(p, ellipse(c, r * 0.86, r), sideLit(box, f.hair));
    if (f.hairLength > 0) {
        const qreal l = f.hairLength;
        // The fall begins level with the head centre, so the dome of the skull above it stays
        // visible. It widens from 0.85 * r to 1.05 * r at the bottom.
        const QPainterPath fall = smooth({ c + QPointF(-r * 0.85, 0), c + QPointF(r * 0.85, 0),
            c + QPointF(r * 1.05, r * l), c + QPointF(-r * 1.05, r * l) });
        outlined(p, fall, sideLit(fall.boundingRect(), f.hair));
    }
    // The strand lines come last because the fall would otherwise paint over their lower halves.
    p.setPen(QPen(f.hair.darker(135), 1.5));
    for (int i = -1; i <= 1; ++i)
        p.drawPath(bend(c + QPointF(i * r * 0.3, -r * 0.7), c + QPointF(i * r * 0.4, 0),
            c + QPointF(i * r * 0.3, r * 0.7)));
}

// The anchor c lies in the palm, not at the wrist or the fingertips: the shape runs from 0.9 * r
// below it to 1.75 * r above it. tilt is in degrees, clockwise, and turns the hand about c. The
// thumb is on the -x side before tilting.
void raisedPalm(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal tilt)
{
    p.save();
    p.translate(c);
    p.rotate(tilt);
    const QPainterPath palm = smooth({ { -r * 0.75, r * 0.9 }, { -r * 0.85, -r * 0.2 },
        { -r * 0.65, -r * 1.5 }, { 0, -r * 1.75 }, { r * 0.65, -r * 1.55 }, { r * 0.8, -r * 0.2 },
        { r * 0.6, r * 0.9 } });
    outlined(p, palm, sideLit(palm.boundingRect(), colour));
    limb(p, seg(QPointF(-r * 0.7, r * 0.2), QPointF(-r * 1.3, -r * 0.5)), r * 0.4, colour, 3);
    p.setPen(pen(kSkinShade.darker(125), 1.4));
    // The fingers are part of one closed shape, and three lines split it into four. For r = 20
    // they start at x = -7.6, 0 and 7.6 and stop 14 above c, where the palm begins.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(i * r * 0.38, -r * 1.5), QPointF(i * r * 0.36, -r * 0.7));
    p.restore();
}

// Shell and face opening are one closed outline: it goes over the crown from cheek to cheek and
// returns along the brow, leaving the middle unpainted. The face has to be on the card already to
// show there.
void visoredHelmet(QPainter &p, QPointF c, qreal r, const QColor &steel)
{
    QPainterPath shell
        = smooth({ { c.x() - r * 1.08, c.y() + r * 0.5 }, { c.x() - r * 1.12, c.y() - r * 0.6 },
            { c.x(), c.y() - r * 1.35 }, { c.x() + r * 1.12, c.y() - r * 0.6 },
            { c.x() + r * 1.08, c.y() + r * 0.5 }, { c.x() + r * 0.7, c.y() + r * 0.75 },
            { c.x() + r * 0.72, c.y() - r * 0.3 }, { c.x(), c.y() - r * 0.55 },
            { c.x() - r * 0.72, c.y() - r * 0.3 }, { c.x() - r * 0.7, c.y() + r * 0.75 } });
    outlined(p, shell, sideLit(shell.boundingRect(), steel, 1.8));
    // The raised visor along the brow.
    const QPainterPath visor
        = smooth({ { c.x() - r * 0.95, c.y() - r * 0.45 }, { c.x(), c.y() - r * 0.82 },
            { c.x() + r * 0.95, c.y() - r * 0.45 }, { c.x(), c.y() - r * 0.62 } });
    outlined(p, visor, sideLit(visor.boundingRect(), steel.lighter(115), 1.8));
}

// The plume is painted before the cap body, which covers its root near (0.2 * r, -0.9 * r). It
// sweeps to the left, and a mirrored cap would need a mirrored painter. The quill stops at -1.9 *
// r, just short of the tip at -2.1 * r.
void featheredCap(QPainter &p, QPointF c, qreal r, const QColor &cap, const QColor &feather)
{
    const QPainterPath plume = smooth({ c + QPointF(r * 0.2, -r * 0.9),
        c + QPointF(-r * 0.8, -r * 2.0), c + QPointF(-r * 2.1, -r * 1.9),
        c + QPointF(-r * 1.2, -r * 1.45), c + QPointF(-r * 0.2, -r * 0.8) });
    outlined(p, plume, lin(c, c + QPointF(-r * 2, -r * 2), feather.lighter(125), feather));
    p.setPen(QPen(feather.darker(140), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend(c + QPointF(r * 0.1, -r * 0.9), c + QPointF(-r * 1.0, -r * 1.7),
        c + QPointF(-r * 1.9, -r * 1.85)));
    const QPainterPath body
        = smooth({ c + QPointF(-r * 1.05, -r * 0.35), c + QPointF(-r * 0.8, -r * 1.15),
            c + QPointF(r * 0.2, -r * 1.4), c + QPointF(r * 1.1, -r * 0.9),
            c + QPointF(r * 1.05, -r * 0.35), c + QPointF(0, -r * 0.55) });
    outlined(p, body, sideLit(body.boundingRect(), cap, 1.4));
}

// The band is fitted to the proportions used in face: its half width of 0.86 * r passes the face's
// 0.82 * r, and its height covers open eyes, which span -0.13 * r to 0.09 * r. Moving the eyes
// there means moving the band here.
void blindfold(QPainter &p, QPointF c, qreal r)
{
    const QPainterPath band = smooth({ c + QPointF(-r * 0.86, -r * 0.22), c + QPointF(0, -r * 0.3),
        c + QPointF(r * 0.86, -r * 0.22), c + QPointF(r * 0.84, r * 0.14), c + QPointF(0, r * 0.1),
        c + QPointF(-r * 0.84, r * 0.14) });
    outlined(p, band, vgrad(c.y() - r * 0.3, c.y() + r * 0.14, kWhite, kWhiteShade), 2.0);
    // Both loose ends leave from the same knot at (0.8 * r, -0.05 * r). The second hangs further
    // out and lower, with its end point at (1.7 * r, 1.2 * r) against (1.5 * r, 0.9 * r) for the
    // first, so the two stay apart.
    for (int i = 0; i < 2; ++i)
        outlined(p,
            smooth({ c + QPointF(r * 0.8, -r * 0.05),
                c + QPointF(r * (1.3 + i * 0.2), r * (0.3 + i * 0.3)),
                c + QPointF(r * (1.5 + i * 0.2), r * (0.9 + i * 0.3)),
                c + QPointF(r * (1.2 + i * 0.15), r * (0.45 + i * 0.25)) }),
            kWhiteShade, 1.8);
}

// This band lies on the forehead, from about -0.72 * r to -0.25 * r, which keeps it clear of the
// eyes near the head centre. At 0.95 * r it is wider than the face, so that it wraps over the
// hair.
void bandage(QPainter &p, QPointF c, qreal r)
{
    const QPainterPath band = smooth({ c + QPointF(-r * 0.95, -r * 0.55), c + QPointF(0, -r * 0.72),
        c + QPointF(r * 0.95, -r * 0.55), c + QPointF(r * 0.9, -r * 0.25), c + QPointF(0, -r * 0.4),
        c + QPointF(-r * 0.9, -r * 0.25) });
    outlined(p, band, vgrad(c.y() - r * 0.7, c.y() - r * 0.25, kWhite, kWhiteShade), 2.0);
    // The knotted ends hang at the side.
    outlined(p,
        poly({ c + QPointF(r * 0.85, -r * 0.45), c + QPointF(r * 1.35, -r * 0.1),
            c + QPointF(r * 1.15, r * 0.05), c + QPointF(r * 0.85, -r * 0.3) }),
        kWhiteShade, 2.0);
}

} // namespace

// Has to be painted before the head, since it is a solid mass reaching over the whole skull.
// length is in radii below the centre. The lower edge has two lobes that sink half as far as their
// control points: with r = 40 and length 1.5 the hem is at 60 and the lobes reach 64.
void hairBack(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal length)
{
    QPainterPath path;
    path.moveTo(c.x() - r * 0.95, c.y() - r * 0.2);
    path.cubicTo(c.x() - r * 1.15, c.y() - r * 1.45, c.x() + r * 1.15, c.y() - r * 1.45,
        c.x() + r * 0.95, c.y() - r * 0.2);
    path.cubicTo(c.x() + r * 1.2, c.y() + r * 0.8, c.x() + r * 1.3, c.y() + r * length * 0.7,
        c.x() + r * 1.15, c.y() + r * length);
    path.quadTo(c.x() + r * 0.6, c.y() + r * (length + 0.2), c.x() + r * 0.2, c.y() + r * length);
    path.lineTo(c.x() - r * 0.2, c.y() + r * length);
    path.quadTo(c.x() - r * 0.6, c.y() + r * (length + 0.2), c.x() - r * 1.15, c.y() + r * length);
    path.cubicTo(c.x() - r * 1.3, c.y() + r * length * 0.7, c.x() - r * 1.2, c.y() + r * 0.8,
        c.x() - r * 0.95, c.y() - r * 0.2);
    outlined(p, path, sideLit(path.boundingRect(), colour));
}

// The neck runs from 0.5 * r to 1.35 * r below the head centre, so a face painted afterwards hides
// its top down to the chin at r. For r = 40 that is 20 to 54.
void neck(QPainter &p, QPointF c, qreal r)
{
    const QRectF n(c.x() - r * 0.32, c.y() + r * 0.5, r * 0.64, r * 0.85);
    QPainterPath top;
    top.addRect(n.adjusted(0, 0, 0, -n.height() * 0.3));
    // The rectangle squares off the upper 70 percent and the ellipse rounds the bottom. Uniting
    // them first gives one contour, where two separate outlines would leave ink lines across the
    // skin.
    outlined(p, ellipse(n.center(), n.width() / 2, n.height() / 2).united(top),
        lin(n.topLeft(), n.topRight(), kSkinShade, kSkin));
}

// look slides the features sideways inside a fixed outline, and by different amounts, which makes
// the head seem to turn. With look = 1 and r = 100 the cheeks move 12, the eyes and mouth 18 and
// the nose 23.4. Nothing clamps the value, so a large one would push the features past the edge of
// the face.
void face(QPainter &p, QPointF c, qreal r, const FaceStyle &style)
{
    p.save();
    p.translate(c);
    p.rotate(style.tilt);
    QRadialGradient g(QPointF(-r * 0.2, -r * 0.25), r * 1.25);
    g.setColorAt(0, kSkin.lighter(106));
    g.setColorAt(0.65, kSkin);
    g.setColorAt(1, kSkinShade);
    outlined(p, ellipse({}, r * 0.82, r), g);
    QRadialGradient cheek(QPointF(0, 0), r * 0.25);
    cheek.setColorAt(0, QColor(232, 140, 120, 90));
    cheek.setColorAt(1, QColor(232, 140, 120, 0));
    p.setPen(Qt::NoPen);
    for (int s : { -1, 1 }) {
        p.save();
        // The cheek gradient is centred on the origin, so the painter is moved to each cheek and
        // one brush serves both.
        p.translate(s * r * 0.42 + style.look * r * 0.12, r * 0.28);
        p.setBrush(cheek);
        p.drawEllipse(QPointF(0, 0), r * 0.25, r * 0.25);
        p.restore();
    }
    const qreal ex = style.look * r * 0.18;
    for (int s : { -1, 1 }) {
        const QPointF e(ex + s * r * 0.3, -r * 0.02);
        if (style.closedEyes) {
            p.setPen(ink(2.0));
            p.setBrush(Qt::NoBrush);
            QPainterPath lid(e + QPointF(-r * 0.12, 0));
            lid.quadTo(e + QPointF(0, r * 0.09), e + QPointF(r * 0.12, 0));
            p.drawPath(lid);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawEllipse(e, r * 0.075, r * 0.11);
        }
    }
    // The open-eye branch leaves the ink brush set, which would fill the nose and mouth curves
    // below.
    p.setBrush(Qt::NoBrush);
    QPainterPath nose(QPointF(ex * 1.3, r * 0.05));
    nose.quadTo(QPointF(ex * 1.3 + r * 0.08, r * 0.25), QPointF(ex * 1.3, r * 0.28));
    p.setPen(QPen(kSkinShade.darker(125), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    p.setPen(ink(2.0));
    QPainterPath mouth(QPointF(ex - r * 0.17, r * 0.5));
    // The curve sinks half as far as its control point, so a smile dips 0.06 * r below the corners
    // of the mouth and a calm face 0.025 * r.
    mouth.quadTo(QPointF(ex, r * (style.smile ? 0.62 : 0.55)), QPointF(ex + r * 0.17, r * 0.5));
    p.drawPath(mouth);
    p.restore();
}

// The outline goes round the outside from cheek to cheek, with its point near length + 0.15 radii,
// and comes back under the nose at 0.36 * r. It therefore covers the mouth drawn by face at 0.5 *
// r, which is why the beard brings its own.
void beard(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal length)
{
    QPainterPath path;
    path.moveTo(c.x() - r * 0.8, c.y() + r * 0.05);
    path.cubicTo(c.x() - r * 0.85, c.y() + r * length * 0.7, c.x() - r * 0.3, c.y() + r * length,
        c.x(), c.y() + r * (length + 0.15));
    path.cubicTo(c.x() + r * 0.3, c.y() + r * length, c.x() + r * 0.85, c.y() + r * length * 0.7,
        c.x() + r * 0.8, c.y() + r * 0.05);
    path.cubicTo(c.x() + r * 0.55, c.y() + r * 0.4, c.x() + r * 0.35, c.y() + r * 0.32, c.x(),
        c.y() + r * 0.36);
    path.cubicTo(c.x() - r * 0.35, c.y() + r * 0.32, c.x() - r * 0.55, c.y() + r * 0.4,
        c.x() - r * 0.8, c.y() + r * 0.05);
    outlined(p, path, sideLit(path.boundingRect(), colour));
    p.setPen(QPen(colour.darker(130), 1.5));
    // Strands start 0.7 * r below the centre and end at length - 0.1 radii, so length must be
    // above 0.8 for them to end lower than they begin.
    for (int i = -2; i <= 2; ++i) {
        QPainterPath strand(QPointF(c.x() + i * r * 0.2, c.y() + r * 0.7));
        strand.quadTo(QPointF(c.x() + i * r * 0.25, c.y() + r * 1.2),
            QPointF(c.x() + i * r * 0.12, c.y() + r * (length - 0.1)));
        p.drawPath(strand);
    }
    // Moustache and mouth over the beard.
    QPainterPath m;
    // Two curves between the same corners enclose a thin crescent. Halfway they pass 0.40 * r and
    // 0.485 * r, so for r = 100 it is 8.5 thick in the middle and pointed at both ends.
    m.moveTo(c.x() - r * 0.35, c.y() + r * 0.55);
    m.quadTo(c.x(), c.y() + r * 0.25, c.x() + r * 0.35, c.y() + r * 0.55);
    m.quadTo(c.x(), c.y() + r * 0.42, c.x() - r * 0.35, c.y() + r * 0.55);
    outlined(p, m, colour.darker(110));
}

// The outline rises from temple to temple over the crown and returns along the hairline, which
// peaks at -0.62 * r slightly right of the middle, well above the eyes.
void hairCap(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    QPainterPath path;
    path.moveTo(c.x() - r * 0.86, c.y() + r * 0.1);
    path.cubicTo(c.x() - r * 1.0, c.y() - r * 1.3, c.x() + r * 1.0, c.y() - r * 1.3,
        c.x() + r * 0.86, c.y() + r * 0.1);
    path.cubicTo(c.x() + r * 0.75, c.y() - r * 0.45, c.x() + r * 0.35, c.y() - r * 0.6,
        c.x() + r * 0.05, c.y() - r * 0.62);
    path.cubicTo(c.x() - r * 0.3, c.y() - r * 0.6, c.x() - r * 0.75, c.y() - r * 0.45,
        c.x() - r * 0.86, c.y() + r * 0.1);
    outlined(p, path,
        lin(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y()), colour.lighter(120), colour));
}

// Only the raised palm makes use of tilt. The other poses are an upright ball, slightly taller
// than wide.
void hand(QPainter &p, QPointF c, qreal r, const QColor &colour, HandPose pose, qreal tilt)
{
    if (pose == HandPose::RaisedPalm) {
        raisedPalm(p, c, r, colour, tilt);
        return;
    }
    outlined(p, ellipse(c, r, r * 1.1), ball(c, r * 1.3, colour));
}

// The beard must follow the face to hide its mouth, and the hair cap comes last so that it
// overlaps the upper ends of the beard at the temples. Long hair is not painted here: a caller
// using this directly has to call hairBack first.
void head(QPainter &p, const Figure &f)
{
    neck(p, f.head, f.r);
    face(p, f.head, f.r, f.face);
    if (f.beard.isValid())
        beard(p, f.head, f.r, f.beard);
    hairCap(p, f.head, f.r, f.hair);
}

// Back hair is added here only for the front view, because the back and profile painters handle
// f.hairLength themselves. Headgear is left to the caller, after this returns.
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

// Any value other than Bandage gives the blindfold, so a new kind of cloth needs its own branch
// here.
void headCloth(QPainter &p, QPointF c, qreal r, HeadCloth cloth)
{
    if (cloth == HeadCloth::Bandage)
        bandage(p, c, r);
    else
        blindfold(p, c, r);
}

// c and r are those of the head, not of the hat; the styles place themselves above or around it.
// The head must be painted first. feather matters only to the Feathered style.
void hat(
    QPainter &p, QPointF c, qreal r, const QColor &colour, HatStyle style, const QColor &feather)
{
    const qreal x = c.x(), y = c.y();
    switch (style) {
    case HatStyle::Feathered:
        featheredCap(p, c, r, colour, feather);
        break;
    case HatStyle::Cap: {
        const QPainterPath puff = ellipse({ x + r * 0.2, y - r * 0.98 }, r * 1.12, r * 0.5);
        outlined(p, puff, roundLit(puff.boundingRect(), colour.lighter(115), colour.darker(125)));
        // The band follows the puff to cover its lower edge, which gives the soft top a firm rim.
        const QPainterPath band = ellipse({ x, y - r * 0.7 }, r * 0.95, r * 0.24);
        outlined(p, band, sideLit(band.boundingRect(), colour.darker(115)));
        break;
    }
    case HatStyle::Tall: {
        const QPainterPath crownPath
            = smooth({ { x - r * 0.82, y - r * 0.72 }, { x - r * 0.98, y - r * 2.4 },
                { x - r * 0.7, y - r * 3.1 }, { x + r * 0.7, y - r * 3.1 },
                { x + r * 0.98, y - r * 2.4 }, { x + r * 0.82, y - r * 0.72 } });
        outlined(p, crownPath, sideLit(crownPath.boundingRect(), colour, 1.3));
        // The crown is painted first and the brim second, so the brim hides the crown's base at
        // -0.72 * r. The crown reaches 3.1 * r above the head centre, or 124 for r = 40, which
        // needs room on the card.
        const QPainterPath brim = ellipse({ x, y - r * 0.74 }, r * 1.12, r * 0.28);
        outlined(p, brim, sideLit(brim.boundingRect(), colour.darker(118), 1.3));
        break;
    }
    case HatStyle::Brimmed: {
        // Here the brim comes first and the dome stands on it, the reverse of the tall hat. The
        // front of the brim then stays visible below the dome.
        const QPainterPath brim = ellipse({ x, y - r * 0.68 }, r * 1.9, r * 0.38);
        outlined(p, brim, sideLit(brim.boundingRect(), colour, 1.2));
        const QPainterPath dome
            = smooth({ { x - r * 0.9, y - r * 0.72 }, { x - r * 0.8, y - r * 1.5 },
                { x, y - r * 1.78 }, { x + r * 0.8, y - r * 1.5 }, { x + r * 0.9, y - r * 0.72 } });
        outlined(p, dome, sideLit(dome.boundingRect(), colour.lighter(106), 1.2));
        p.setPen(pen(colour.darker(160), r * 0.16));
        p.drawLine(QPointF(x - r * 0.86, y - r * 0.92), QPointF(x + r * 0.86, y - r * 0.92));
        break;
    }
    case HatStyle::Hood: {
        // A cowl: the face shows through an opening, the cloth falls to the shoulders.
        QPainterPath cowl = smooth({ { x - r * 1.25, y + r * 0.2 }, { x - r * 1.2, y - r * 0.9 },
            { x, y - r * 1.45 }, { x + r * 1.2, y - r * 0.9 }, { x + r * 1.25, y + r * 0.2 },
            { x + r * 1.75, y + r * 1.7 }, { x, y + r * 1.95 }, { x - r * 1.75, y + r * 1.7 } });
        // Cutting a real hole lets the painted head show through and gives the opening its own ink
        // edge. Its half width of 0.86 * r clears the face's 0.82 * r, while its top at -0.97 * r
        // lets the cloth lap just over the crown.
        cowl = cowl.subtracted(ellipse({ x, y + r * 0.08 }, r * 0.86, r * 1.05));
        outlined(p, cowl, sideLit(cowl.boundingRect(), colour, 1.3));
        p.setPen(pen(colour.darker(140), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(
            bend({ x - r * 1.3, y + r * 1.5 }, { x, y + r * 1.25 }, { x + r * 1.3, y + r * 1.5 }));
        break;
    }
    }
}

// colour has two meanings: for the Visored style it is the metal, otherwise it tints the plumes
// and the metal is kSteel. dir is the way the wearer faces, 1 or -1, and affects only the plumes,
// which trail to the other side.
void helmet(QPainter &p, QPointF c, qreal r, const QColor &colour, int dir, HelmetStyle style)
{
    if (style == HelmetStyle::Visored) {
        visoredHelmet(p, c, r, colour);
        return;
    }
    const QColor &plume = colour;
    // Plumes stream back from the crest first, so the helmet covers their roots.
    for (int i = 0; i < 3; ++i) {
        const QPointF root = c + QPointF(-dir * r * 0.1, -r * 1.1);
        // The three plumes share a root and fan out by this offset. With r = 40 their tips lie 120
        // behind the root and at -42, -20 and 2 from its height.
        const qreal spread = (i - 1) * r * 0.55;
        const QPainterPath feather
            = smooth({ root, root + QPointF(-dir * r * 1.2, -r * 1.1 - spread * 0.4),
                root + QPointF(-dir * r * 3.0, -r * 0.5 + spread),
                root + QPointF(-dir * r * 1.9, r * 0.05 + spread * 0.6),
                root + QPointF(-dir * r * 0.5, r * 0.15) });
        outlined(p, feather,
            lin(root, root + QPointF(-dir * r * 3, 0), plume.lighter(130), plume.darker(115)), 2.0);
    }
    // One outline holds the crown, both cheek pieces down to 0.9 * r and the brow edge at -0.42 *
    // r, so the face stays uncovered between them.
    const QPainterPath cap
        = smooth({ c + QPointF(-r * 1.0, r * 0.1), c + QPointF(-r * 0.95, -r * 0.8),
            c + QPointF(0, -r * 1.25), c + QPointF(r * 0.95, -r * 0.8),
            c + QPointF(r * 1.0, r * 0.1), c + QPointF(r * 0.9, r * 0.85),
            c + QPointF(r * 0.6, r * 0.9), c + QPointF(r * 0.62, -r * 0.2),
            c + QPointF(0, -r * 0.42), c + QPointF(-r * 0.62, -r * 0.2),
            c + QPointF(-r * 0.6, r * 0.9), c + QPointF(-r * 0.9, r * 0.85) });
    outlined(p, cap, sideLit(cap.boundingRect(), kSteel, 1.8));
    // A ridge over the crown and rivets along the brow.
    p.setPen(QPen(kSteel.darker(140), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend(c + QPointF(-r * 0.1, -r * 1.2), c + QPointF(-r * 0.05, -r * 0.85),
        c + QPointF(0, -r * 0.45)));
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel.lighter(130));
    // The rivets drop by 0.08 * r per step from the middle, at -0.55, -0.47 and -0.39 radii, to
    // follow the falling brow edge.
    for (int i = -2; i <= 2; ++i)
        p.drawEllipse(
            c + QPointF(i * r * 0.3, -r * 0.55 + std::abs(i) * r * 0.08), r * 0.06, r * 0.06);
}

// root is the shoulder joint, dir is 1 for a wing to the right and -1 for one to the left. The
// leading edge rises to the tip at (span, -0.9 * lift), and the feathers bring the outline back to
// the root.
void wing(QPainter &p, QPointF root, qreal span, qreal lift, int dir, const QColor &colour)
{
    QPainterPath path(root);
    const qreal d = dir;
    path.cubicTo(root + QPointF(d * span * 0.3, -lift * 1.1),
        root + QPointF(d * span * 0.8, -lift * 1.2), root + QPointF(d * span, -lift * 0.9));
    const int feathers = 5;
    QPointF prev = root + QPointF(d * span, -lift * 0.9);
    for (int i = 1; i <= feathers; ++i) {
        const qreal t = qreal(i) / feathers;
        // Each step moves the feather ends inwards and down. With span 100 and lift 50 the first
        // ends near (84, -30) and the fifth at (20, -3), close to the root.
        const QPointF next = root
            + QPointF(d * span * (1 - t * 0.8), -lift * 0.9 + lift * 1.4 * t * (1.2 - t * 0.6));
        // The control point is pushed outwards and down from the middle of the step, which makes
        // each feather bulge. prev has to advance with it, since it is the start of the next
        // scallop.
        const QPointF ctrl = (prev + next) / 2 + QPointF(d * span * 0.06, lift * 0.25);
        path.quadTo(ctrl, next);
        prev = next;
    }
    path.quadTo(root + QPointF(d * span * 0.1, lift * 0.4), root);
    const QRectF b = path.boundingRect();
    outlined(p, path, lin(b.topLeft(), b.bottomLeft(), colour.lighter(130), colour.darker(115)));
    p.setPen(QPen(colour.darker(140), 1.4));
    for (int i = 1; i < 4; ++i) {
        const qreal t = i / 4.0;
        p.drawLine(root + QPointF(d * span * 0.15, -lift * 0.2),
            root + QPointF(d * span * (0.9 - t * 0.5), -lift * (0.6 - t * 0.9)));
    }
}

// at is the point being held, and side is 1 when the arm comes from the right or -1 from the left.
// The arm goes down first, then the hand over the wrist, and the cloud last to swallow the arm's
// far end. All offsets are multiplied by scale.
void handFromCloud(QPainter &p, QPointF at, int side, bool open, qreal scale)
{
    const qreal s = scale, d = side;
    // An open hand lies beneath its object, so the wrist is 12 units lower than for a closed grip.
    const QPointF wrist = at + QPointF(d * 34 * s, (open ? 16 : 4) * s);
    const QPointF root = at + QPointF(d * 150 * s, (open ? 22 : 10) * s);
    tube(p, seg(root, wrist), 30 * s, kSkin);
    // A white cuff where the arm leaves the cloud.
    const QPointF cuff = root - QPointF(d * 30 * s, 0);
    outlined(p, ellipse(cuff, 12 * s, 20 * s),
        vgrad(cuff.y() - 20 * s, cuff.y() + 20 * s, kWhite, kWhiteShade));
    if (open) {
        // A cupped palm under the object, fingertips curling up on the far side.
        const QPainterPath palm = smooth({ at + QPointF(-44 * s * d, -2 * s),
            at + QPointF(-20 * s * d, 20 * s), at + QPointF(30 * s * d, 24 * s),
            at + QPointF(44 * s * d, 6 * s), at + QPointF(0, 8 * s) });
        outlined(p, palm, vgrad(at.y() - 2 * s, at.y() + 24 * s, kSkin, kSkinShade));
        // The fingertips step from 40 to 7 units on the side away from the arm, each 1.5 units
        // higher than the one before.
        for (int i = 0; i < 4; ++i)
            outlined(p,
                ellipse(at + QPointF(d * (-40 + i * 11) * s, (4 - i * 1.5) * s), 5.5 * s, 9 * s),
                ball(at + QPointF(d * (-40 + i * 11) * s, 2 * s), 10 * s, kSkin));
        outlined(p, ellipse(at + QPointF(d * 36 * s, -4 * s), 6 * s, 11 * s),
            ball(at + QPointF(d * 36 * s, -6 * s), 11 * s, kSkin));
    } else {
        // Back of the hand towards us, four fingers wrapped round the shaft, the thumb over them.
        const QRectF back(at.x() + (d < 0 ? -34 : 4) * s, at.y() - 30 * s, 30 * s, 60 * s);
        QPainterPath backPath;
        backPath.addRoundedRect(back, 14 * s, 14 * s);
        outlined(p, backPath, sideLit(back, kSkin));
        // Fingers are 13 units high at a pitch of 14, which leaves a narrow gap. The four span -27
        // to 28 and so stay within the back of the hand at -30 to 30.
        for (int i = 0; i < 4; ++i) {
            const QRectF finger(
                at.x() - (d < 0 ? 6 : 22) * s, at.y() - 27 * s + i * 14 * s, 28 * s, 13 * s);
            QPainterPath f;
            f.addRoundedRect(finger, 6.5 * s, 6.5 * s);
            outlined(
                p, f, vgrad(finger.top(), finger.bottom(), kSkin.lighter(104), kSkinShade), 2.0);
        }
        outlined(p,
            smooth({ at + QPointF(d * 16 * s, -28 * s), at + QPointF(-d * 14 * s, -34 * s),
                at + QPointF(-d * 18 * s, -26 * s), at + QPointF(d * 8 * s, -20 * s) }),
            vgrad(at.y() - 34 * s, at.y() - 20 * s, kSkin, kSkinShade), 2.0);
    }
    // The invalid QColor makes cloud work out its own shade from the light colour.
    cloud(p, root + QPointF(d * 20 * s, 4 * s), 170 * s, kWhite, QColor(), CloudStyle::Inked);
}

} // namespace toolkit
