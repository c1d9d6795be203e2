#include "toolkit.h"

#include <QPainter>

#include <cmath>

// People: heads, hair, hands, robes, whole figures standing, seated and kneeling, wings and
// the hand from a cloud.

namespace toolkit {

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

void neck(QPainter &p, QPointF c, qreal r)
{
    const QRectF n(c.x() - r * 0.32, c.y() + r * 0.5, r * 0.64, r * 0.85);
    QPainterPath top;
    top.addRect(n.adjusted(0, 0, 0, -n.height() * 0.3));
    outlined(p, ellipse(n.center(), n.width() / 2, n.height() / 2).united(top),
        lin(n.topLeft(), n.topRight(), kSkinShade, kSkin));
}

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
    p.setBrush(Qt::NoBrush);
    QPainterPath nose(QPointF(ex * 1.3, r * 0.05));
    nose.quadTo(QPointF(ex * 1.3 + r * 0.08, r * 0.25), QPointF(ex * 1.3, r * 0.28));
    p.setPen(QPen(kSkinShade.darker(125), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    p.setPen(ink(2.0));
    QPainterPath mouth(QPointF(ex - r * 0.17, r * 0.5));
    mouth.quadTo(QPointF(ex, r * (style.smile ? 0.62 : 0.55)), QPointF(ex + r * 0.17, r * 0.5));
    p.drawPath(mouth);
    p.restore();
}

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
    for (int i = -2; i <= 2; ++i) {
        QPainterPath strand(QPointF(c.x() + i * r * 0.2, c.y() + r * 0.7));
        strand.quadTo(QPointF(c.x() + i * r * 0.25, c.y() + r * 1.2),
            QPointF(c.x() + i * r * 0.12, c.y() + r * (length - 0.1)));
        p.drawPath(strand);
    }
    // Moustache and mouth over the beard.
    QPainterPath m;
    m.moveTo(c.x() - r * 0.35, c.y() + r * 0.55);
    m.quadTo(c.x(), c.y() + r * 0.25, c.x() + r * 0.35, c.y() + r * 0.55);
    m.quadTo(c.x(), c.y() + r * 0.42, c.x() - r * 0.35, c.y() + r * 0.55);
    outlined(p, m, colour.darker(110));
}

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

void hand(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    outlined(p, ellipse(c, r, r * 1.1), ball(c, r * 1.3, colour));
}

// ----------------------------------------------------------------- whole figures

namespace {

QColor sleeveOf(const Figure &f)
{
    return f.sleeve.isValid() ? f.sleeve : f.robe;
}

void underPanel(QPainter &p, const Figure &f, const QPainterPath &robe, qreal hemY)
{
    if (!f.under.isValid())
        return;
    const QPointF c = f.head;
    const qreal r = f.r;
    p.save();
    p.setClipPath(robe, Qt::IntersectClip);
    const QPainterPath panel
        = poly({ { c.x() - r * 0.55, c.y() + r * 1.35 }, { c.x() + r * 0.55, c.y() + r * 1.35 },
            { c.x() + r * 1.2, hemY + r }, { c.x() - r * 1.2, hemY + r } });
    outlined(p, panel, sideLit(panel.boundingRect(), f.under));
    p.restore();
}

void feet(QPainter &p, QPointF c, qreal r, qreal groundY, const QColor &shoe)
{
    for (int s : { -1, 1 }) {
        const QPointF at(c.x() + s * r * 0.55, groundY - r * 0.22);
        outlined(p, ellipse(at, r * 0.5, r * 0.26), ball(at, r * 0.6, shoe));
    }
}

} // namespace

QPainterPath robePath(const Figure &f, qreal hemY, qreal hemHalfWidth)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    const qreal sy = c.y() + r * 1.5, sx = r * 1.4;
    const qreal drop = hemY - sy;
    QPainterPath robe;
    robe.moveTo(c.x() - sx, sy);
    robe.cubicTo(
        c.x() - sx + r * 0.73, sy - r * 0.4, c.x() + sx - r * 0.73, sy - r * 0.4, c.x() + sx, sy);
    robe.cubicTo(c.x() + sx + r * 0.87, sy + drop * 0.19, c.x() + hemHalfWidth - r * 0.53,
        sy + drop * 0.55, c.x() + hemHalfWidth, hemY);
    robe.quadTo(c.x(), hemY + r * 0.3, c.x() - hemHalfWidth, hemY);
    robe.cubicTo(c.x() - hemHalfWidth + r * 0.53, sy + drop * 0.55, c.x() - sx - r * 0.87,
        sy + drop * 0.19, c.x() - sx, sy);
    robe.closeSubpath();
    return robe;
}

void arm(QPainter &p, const Figure &f, int side, QPointF elbow, QPointF handAt)
{
    const QPointF shoulder(f.head.x() + side * f.r * 1.2, f.head.y() + f.r * 1.9);
    tube(p, bend(shoulder, elbow, handAt), f.r * 0.72, sleeveOf(f));
    hand(p, handAt, f.r * 0.36);
}

void head(QPainter &p, const Figure &f)
{
    neck(p, f.head, f.r);
    face(p, f.head, f.r, f.face);
    if (f.beard.isValid())
        beard(p, f.head, f.r, f.beard);
    hairCap(p, f.head, f.r, f.hair);
}

qreal hemWithLegs(QPainter &p, const Figure &f, qreal groundY, bool seenFromBehind)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    if (!f.legs.isValid())
        return groundY - r * 0.35;
    const qreal hemY = c.y() + r * 6.6;
    const QColor nearLeg = f.legs;
    const QColor farLeg = f.legs.darker(108);
    for (int s : { -1, 1 })
        tube(p,
            seg(QPointF(c.x() + s * r * 0.55, hemY - r * 0.5),
                QPointF(c.x() + s * r * 0.6, groundY - r * 0.4)),
            r * 0.6, (s < 0) != seenFromBehind ? farLeg : nearLeg);
    return hemY;
}

void standingFigure(QPainter &p, const Figure &f, qreal groundY)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    if (f.hairLength > 0)
        hairBack(p, c, r, f.hair, f.hairLength);
    const bool tunic = f.legs.isValid();
    const qreal hemY = hemWithLegs(p, f, groundY, false);
    feet(p, c, r, groundY, tunic ? f.legs.darker(150) : QColor(0x5A, 0x3A, 0x26));
    const QPainterPath robe = robePath(f, hemY, tunic ? r * 2.1 : r * 3.2);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    underPanel(p, f, robe, hemY);
    folds(p, robe, { { c.x() - r * 1.6, c.y() + r * 4 }, { c.x() + r * 1.6, c.y() + r * 4 } },
        { { c.x() - r * 2.6, hemY }, { c.x() + r * 2.6, hemY } }, f.robe.darker(140));
    outlined(p, robe, Qt::NoBrush);
    head(p, f);
}

void seatedFigure(QPainter &p, const Figure &f, qreal seatY, qreal groundY)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    if (f.hairLength > 0)
        hairBack(p, c, r, f.hair, f.hairLength);
    // The skirt falls from the knees to the feet, the lap juts towards us above it.
    feet(p, c, r, groundY, QColor(0x5A, 0x3A, 0x26));
    const QPainterPath skirt = smooth({ { c.x() - r * 2.7, seatY + r * 1.2 },
        { c.x() + r * 2.7, seatY + r * 1.2 }, { c.x() + r * 2.9, groundY - r * 0.4 },
        { c.x(), groundY - r * 0.2 }, { c.x() - r * 2.9, groundY - r * 0.4 } });
    outlined(p, skirt, sideLit(skirt.boundingRect(), f.robe.darker(108), 1.5));
    const QPainterPath robe = robePath(f, seatY + r * 0.6, r * 2.4);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.5));
    underPanel(p, f, robe, seatY);
    outlined(p, robe, Qt::NoBrush);
    const QPainterPath lap = smooth({ { c.x() - r * 2.4, seatY - r * 0.2 },
        { c.x() + r * 2.4, seatY - r * 0.2 }, { c.x() + r * 3.0, seatY + r * 2.2 },
        { c.x(), seatY + r * 2.9 }, { c.x() - r * 3.0, seatY + r * 2.2 } });
    outlined(p, lap, sideLit(lap.boundingRect(), f.robe.lighter(108), 1.5));
    head(p, f);
}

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
        const QPointF next = root
            + QPointF(d * span * (1 - t * 0.8), -lift * 0.9 + lift * 1.4 * t * (1.2 - t * 0.6));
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

void handFromCloud(QPainter &p, QPointF at, int side, bool open, qreal scale)
{
    const qreal s = scale, d = side;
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
    cloud(p, root + QPointF(d * 20 * s, 4 * s), 170 * s, kWhite, QColor(), true);
}

} // namespace toolkit
