#include "toolkit.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

// Beasts and bones: the horse and its rider, dog and wolf, the lion, the serpent, the skull.

namespace toolkit {

namespace {

// Moves the painter to a beast's origin; the beast then draws in its own units.
void place(QPainter &p, QPointF at, qreal scale, bool facingLeft)
{
    p.translate(at);
    p.scale(facingLeft ? -scale : scale, scale);
}

} // namespace

void horse(QPainter &p, QPointF at, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, const QColor &mane)
{
    p.save();
    place(p, at, scale, facingLeft);
    const qreal line = kLine / scale, rim = kRim / scale;
    const QColor far = shade.darker(108);
    const QColor hoof = kInk.lighter(160);
    // Far legs first.
    limb(p, { { 70, 20 }, { 78, 85 }, { 70, 150 } }, 22, far, rim);
    limb(p, { { -85, 25 }, { -70, 90 }, { -82, 150 } }, 24, far, rim);
    outlined(p, poly({ { 58, 148 }, { 82, 148 }, { 84, 162 }, { 56, 162 } }), hoof, line);
    outlined(p, poly({ { -94, 148 }, { -70, 148 }, { -68, 162 }, { -96, 162 } }), hoof, line);
    limb(p, { { -125, -25 }, { -150, 10 }, { -155, 70 }, { -140, 115 } }, 18, mane, rim); // tail
    // Body, neck and head in one silhouette.
    const QPainterPath body = smooth({ { -130, -10 }, { -110, -45 }, { -40, -55 }, { 40, -58 },
        { 80, -90 }, { 106, -150 }, { 128, -186 }, { 158, -184 }, { 192, -150 }, { 222, -112 },
        { 226, -94 }, { 212, -84 }, { 186, -92 }, { 156, -110 }, { 138, -80 }, { 128, -10 },
        { 100, 40 }, { 30, 52 }, { -60, 50 }, { -118, 32 } });
    outlined(p, body, roundLit(QRectF(-130, -175, 340, 230), coat, shade), line);
    // Near legs.
    limb(p, { { 100, 25 }, { 128, 75 }, { 112, 118 } }, 24, coat, rim);
    limb(p, { { -95, 30 }, { -112, 95 }, { -104, 150 } }, 26, coat, rim);
    outlined(p, poly({ { 102, 112 }, { 124, 116 }, { 118, 132 }, { 98, 128 } }), hoof, line);
    outlined(p, poly({ { -116, 148 }, { -92, 148 }, { -90, 162 }, { -118, 162 } }), hoof, line);
    // Mane along the neck.
    outlined(p,
        smooth({ { 38, -60 }, { 74, -96 }, { 100, -154 }, { 126, -194 }, { 138, -182 },
            { 116, -140 }, { 92, -98 }, { 60, -66 } }),
        mane, line);
    // Ear, eye, nostril, mouth.
    outlined(p, smooth({ { 132, -184 }, { 140, -208 }, { 152, -186 } }), coat, line);
    filled(p, smooth({ { 138, -188 }, { 141, -200 }, { 146, -188 } }), alpha(shade, 0.8));
    filled(p, ellipse({ 208, -110 }, 18, 14), alpha(shade, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(164, -156), 5, 5.5);
    p.drawEllipse(QPointF(216, -104), 3.5, 3);
    p.setPen(ink(1.8 / scale));
    p.drawLine(QPointF(214, -88), QPointF(200, -90));
    p.restore();
}

QPointF saddle(QPointF at, qreal scale, bool facingLeft)
{
    return at + QPointF((facingLeft ? 20 : -20) * scale, -56 * scale);
}

void rider(QPainter &p, const Figure &f, QPointF seat, bool facingLeft)
{
    const qreal r = f.r, dir = facingLeft ? -1 : 1;
    Figure body = f;
    body.head = seat + QPointF(dir * r * 0.1, -r * 4.4);
    if (f.hairLength > 0)
        hairBack(p, body.head, r, f.hair, f.hairLength);
    // The far arm reaches for the reins behind the body.
    arm(p, body, -int(dir), body.head + QPointF(dir * r * 0.6, r * 3.4),
        body.head + QPointF(dir * r * 2.2, r * 3.9));
    const QPainterPath robe = robePath(body, seat.y() + r * 0.9, r * 2.0);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // The near leg hangs down the horse's flank below the robe.
    const QColor legs = f.legs.isValid() ? f.legs : f.robe.darker(115);
    const QPointF hip = seat + QPointF(dir * r * 0.5, r * 0.5);
    const QPointF knee = seat + QPointF(dir * r * 1.6, r * 1.5);
    const QPointF foot = seat + QPointF(dir * r * 1.1, r * 4.2);
    tube(p, bend(hip, knee, foot), r * 0.7, legs);
    outlined(p, ellipse(foot + QPointF(dir * r * 0.3, r * 0.1), r * 0.5, r * 0.26),
        ball(foot, r * 0.55, QColor(0x5A, 0x3A, 0x26)));
    arm(p, body, int(dir), body.head + QPointF(dir * r * 1.8, r * 3.2),
        body.head + QPointF(dir * r * 2.7, r * 3.8));
    head(p, body);
}

void canine(QPainter &p, QPointF paws, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, bool wolf)
{
    p.save();
    place(p, paws, scale, facingLeft);
    const qreal line = kLine / scale, rim = kRim / scale;
    limb(p, { { -55, -10 }, { -100, -5 }, { -130, -20 } }, wolf ? 18 : 12, shade, rim); // tail
    limb(p, { { 14, -80 }, { 10, -2 } }, 15, shade, rim); // far foreleg
    const qreal noseX = wolf ? 98 : 88, noseY = wolf ? -224 : -216;
    const QPainterPath body
        = smooth({ { -75, -5 }, { -80, -50 }, { -58, -92 }, { -25, -118 }, { -6, -150 },
            { 8, -180 }, { 30, -198 }, { 66, -216 }, { noseX, noseY }, { noseX - 4, noseY + 14 },
            { 62, -192 }, { 52, -172 }, { 52, -130 }, { 44, -80 }, { 30, -2 } });
    outlined(p, body, roundLit(QRectF(-80, -230, 180, 230), coat, shade), line);
    outlined(p, smooth({ { -70, -5 }, { -72, -50 }, { -40, -70 }, { -15, -45 }, { -20, -5 } }),
        roundLit(QRectF(-75, -70, 60, 65), coat, shade), line); // haunch
    limb(p, { { 34, -85 }, { 36, -2 } }, 15, coat, rim); // near foreleg
    outlined(p, poly({ { 12, -184 }, { wolf ? 4.0 : 6.0, wolf ? -220.0 : -210.0 }, { 32, -198 } }),
        coat, line); // ear
    // The open, howling mouth.
    outlined(p, poly({ { noseX - 4, noseY + 8 }, { 66, -200 }, { noseX - 8, noseY + 14 } }),
        QColor(0x7A, 0x24, 0x24), 1.6 / scale);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(40, -194), 4, 3.5);
    p.drawEllipse(QPointF(noseX, noseY + 1), 4.5, 4);
    p.restore();
}

void lionHead(QPainter &p, QPointF c, qreal s, const QColor &fur, const QColor &mane, qreal gape)
{
    QPainterPath maneP;
    maneP.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * 2 * kPi / 14;
        maneP.addEllipse(
            c + QPointF(std::cos(a) * s * 0.78, std::sin(a) * s * 0.8), s * 0.36, s * 0.36);
    }
    maneP.addEllipse(c, s * 0.85, s * 0.85);
    maneP = maneP.simplified();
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

void serpent(
    QPainter &p, const QVector<QPointF> &spine, qreal w, const QColor &colour, bool headDown)
{
    const QPainterPath body = curve(spine);
    tube(p, body, w, colour);
    p.setPen(QPen(colour.darker(140), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    const QPointF end = headDown ? spine.last() : spine.first();
    const QPointF prev = headDown ? spine[spine.size() - 2] : spine[1];
    const QPointF d = (end - prev) / std::hypot(end.x() - prev.x(), end.y() - prev.y());
    const QPointF n(-d.y(), d.x());
    outlined(p,
        smooth({ end - n * w * 0.9, end + d * w * 1.5, end + n * w * 0.9, end - d * w * 0.3 }),
        ball(end, w * 1.2, colour));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(end + d * w * 0.5 + n * w * 0.4, 2.2, 2.2);
    p.drawEllipse(end + d * w * 0.5 - n * w * 0.4, 2.2, 2.2);
    p.setPen(QPen(kRed, 1.8));
    p.drawLine(end + d * w * 1.5, end + d * w * 2.3); // the tongue
}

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
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(c.x() + i * 0.13 * r, c.y() + 0.66 * r),
            QPointF(c.x() + i * 0.13 * r, c.y() + 0.85 * r));
}

} // namespace toolkit
