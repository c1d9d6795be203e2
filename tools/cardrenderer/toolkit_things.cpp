#include "toolkit.h"

#include <QPainter>

#include <cmath>

// Things the figures hold or stand among: the suit props, crowns, pillars, towers, thrones and
// the small symbols.

namespace toolkit {

void cup(QPainter &p, QPointF base, qreal h)
{
    const qreal w = h * 0.62;
    QPainterPath c;
    c.moveTo(base.x() - w * 0.5, base.y());
    c.quadTo(base.x(), base.y() - h * 0.12, base.x() + w * 0.5, base.y());
    c.lineTo(base.x() + w * 0.3, base.y() - h * 0.1);
    c.lineTo(base.x() + w * 0.09, base.y() - h * 0.16);
    c.lineTo(base.x() + w * 0.09, base.y() - h * 0.45);
    c.cubicTo(base.x() + w * 0.55, base.y() - h * 0.55, base.x() + w * 0.58, base.y() - h * 0.8,
        base.x() + w * 0.55, base.y() - h);
    c.lineTo(base.x() - w * 0.55, base.y() - h);
    c.cubicTo(base.x() - w * 0.58, base.y() - h * 0.8, base.x() - w * 0.55, base.y() - h * 0.55,
        base.x() - w * 0.09, base.y() - h * 0.45);
    c.lineTo(base.x() - w * 0.09, base.y() - h * 0.16);
    c.lineTo(base.x() - w * 0.3, base.y() - h * 0.1);
    c.closeSubpath();
    outlined(p, c, sideLit(c.boundingRect(), kGold, 1.6));
    outlined(p, ellipse(QPointF(base.x(), base.y() - h), w * 0.55, h * 0.07),
        lin(QPointF(0, base.y() - h), QPointF(0, base.y() - h * 0.93), kGold.darker(150), kGold));
}

void sword(QPainter &p, QPointF hilt, QPointF tip, qreal w)
{
    const QPointF d = tip - hilt;
    const qreal len = std::hypot(d.x(), d.y());
    const qreal ang = std::atan2(d.y(), d.x()) * 180 / kPi;
    p.save();
    p.translate(hilt);
    p.rotate(ang);
    const QPainterPath blade = poly({ QPointF(0, -w * 0.5), QPointF(len - w * 1.6, -w * 0.5),
        QPointF(len, 0), QPointF(len - w * 1.6, w * 0.5), QPointF(0, w * 0.5) });
    outlined(
        p, blade, lin(QPointF(0, -w * 0.5), QPointF(0, w * 0.5), QColor(0xE8, 0xEC, 0xF2), kSteel));
    p.setPen(QPen(kSteel.darker(130), 1.2));
    p.drawLine(QPointF(w, 0), QPointF(len - w * 2, 0));
    // Grip, guard and pommel.
    outlined(p,
        poly({ QPointF(-w * 2.6, -w * 0.3), QPointF(0, -w * 0.3), QPointF(0, w * 0.3),
            QPointF(-w * 2.6, w * 0.3) }),
        kWood);
    outlined(p,
        poly({ QPointF(-w * 0.35, -w * 1.7), QPointF(w * 0.35, -w * 1.7),
            QPointF(w * 0.35, w * 1.7), QPointF(-w * 0.35, w * 1.7) }),
        lin(QPointF(0, -w * 1.7), QPointF(0, w * 1.7), kGoldLight, kGold.darker(120)));
    outlined(p, ellipse(QPointF(-w * 2.9, 0), w * 0.55, w * 0.55),
        ball(QPointF(-w * 2.9, 0), w * 0.7, kGold));
    p.restore();
}

void wand(QPainter &p, QPointF a, QPointF b, qreal w, bool sprouts)
{
    tube(p, seg(a, b), w, kWood.lighter(115));
    if (!sprouts)
        return;
    const QPointF d = b - a;
    const qreal ang = std::atan2(d.y(), d.x()) * 180 / kPi;
    for (qreal t : { 0.25, 0.55, 0.85 })
        leaf(p, a + d * t, w * 2.2, ang + (t < 0.5 ? -55 : 55));
}

void pentacle(QPainter &p, QPointF c, qreal r)
{
    outlined(p, ellipse(c, r, r), ball(c, r * 1.2, kGold));
    p.setPen(QPen(kGold.darker(150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.82, r * 0.82);
    // The star drawn in one stroke, point to point.
    QPainterPath st;
    for (int i = 0; i <= 5; ++i) {
        const qreal a = (-90 + i * 144) * kPi / 180;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r * 0.75;
        if (i == 0)
            st.moveTo(pt);
        else
            st.lineTo(pt);
    }
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(st);
}

void crown(QPainter &p, QPointF c, qreal w, qreal h, int points, CrownStyle style)
{
    if (style == CrownStyle::Pearled) {
        QVector<QPointF> pts;
        const qreal x0 = c.x() - w / 2, y0 = c.y();
        pts.append(QPointF(x0, y0));
        for (int i = 0; i <= points * 2; ++i)
            pts.append(QPointF(x0 + w * i / (points * 2.0), (i % 2 == 0) ? y0 - h : y0 - h * 0.45));
        pts.append(QPointF(x0 + w, y0));
        outlined(p, poly(pts), vgrad(y0 - h, y0, kGoldLight, kGold));
        for (int i = 0; i <= points; ++i)
            outlined(p, ellipse({ x0 + w * i / qreal(points), y0 - h }, w * 0.045, w * 0.045),
                kGoldLight, 1.8);
        return;
    }
    QPainterPath path(QPointF(c.x() - w / 2, c.y()));
    for (int i = 0; i < points; ++i) {
        const qreal x0 = c.x() - w / 2 + w * i / points;
        path.lineTo(x0 + w / points * 0.5, c.y() - h);
        path.lineTo(x0 + w / points, c.y() - h * 0.45);
    }
    path.lineTo(c.x() + w / 2, c.y() + h * 0.3);
    path.lineTo(c.x() - w / 2, c.y() + h * 0.3);
    path.closeSubpath();
    outlined(p, path,
        lin(QPointF(0, c.y() - h), QPointF(0, c.y() + h * 0.3), kGoldLight, kGold.darker(115)));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.02), h * 0.14, h * 0.14);
}

void pillar(QPainter &p, qreal x, qreal w, qreal top, qreal bottom, const QColor &light,
    const QColor &shade)
{
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, shade);
    g.setColorAt(0.35, light);
    g.setColorAt(1, shade);
    outlined(p, poly({ { x, top }, { x + w, top }, { x + w, bottom }, { x, bottom } }), g);
    p.setPen(QPen(alpha(shade.darker(120), 0.6), 1.5)); // fluting
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(x + w * i / 4.0, top + 8), QPointF(x + w * i / 4.0, bottom - 8));
    outlined(p,
        poly(
            { { x - 10, top - 26 }, { x + w + 10, top - 26 }, { x + w + 4, top }, { x - 4, top } }),
        hgrad(x - 10, x + w + 10, light, shade));
    outlined(p,
        poly({ { x - 4, bottom }, { x + w + 4, bottom }, { x + w + 12, bottom + 24 },
            { x - 12, bottom + 24 } }),
        hgrad(x - 12, x + w + 12, light, shade));
}

void templePillar(QPainter &p, qreal x0, qreal x1, const QColor &colour, const QString &letter,
    const QColor &letterColour)
{
    const qreal w = x1 - x0;
    QPainterPath shaft;
    shaft.addRect(QRectF(x0, 60, w, 620));
    outlined(p, shaft, sideLit(shaft.boundingRect(), colour, 1.5));
    const QPainterPath cap = poly(
        { QPointF(x0 - 12, 60), QPointF(x1 + 12, 60), QPointF(x1 + 4, 96), QPointF(x0 - 4, 96) });
    outlined(p, cap, sideLit(cap.boundingRect(), colour, 1.5));
    const QPainterPath lotus = smooth({ QPointF(x0 - 14, 60), QPointF(x0 + w * 0.2, 20),
        QPointF(x0 + w * 0.5, 40), QPointF(x1 - w * 0.2, 20), QPointF(x1 + 14, 60) });
    outlined(p, lotus, sideLit(lotus.boundingRect(), colour, 1.5));
    const QPainterPath base = poly({ QPointF(x0 - 14, 680), QPointF(x1 + 14, 680),
        QPointF(x1 + 18, 730), QPointF(x0 - 18, 730) });
    outlined(p, base, sideLit(base.boundingRect(), colour, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(letterColour);
    p.drawPath(textPath(letter, 54, QPointF((x0 + x1) / 2, 150)));
}

void tower(
    QPainter &p, qreal x, qreal w, qreal top, qreal base, const QColor &light, const QColor &shade)
{
    filled(p, poly({ { x, base }, { x, top }, { x + w, top }, { x + w, base } }),
        hgrad(x, x + w, light, shade));
    const qreal m = w / 5;
    for (int i = 0; i < 5; i += 2) // battlements
        filled(p,
            poly({ { x + i * m, top }, { x + i * m, top - m }, { x + (i + 1) * m, top - m },
                { x + (i + 1) * m, top } }),
            hgrad(x, x + w, light, shade));
    filled(p,
        poly({ { x + w * 0.4, top + w * 0.6 }, { x + w * 0.6, top + w * 0.6 },
            { x + w * 0.6, top + w * 1.1 }, { x + w * 0.4, top + w * 1.1 } }),
        shade.darker(140));
}

void throne(QPainter &p, const QRectF &back, const QColor &stone, qreal armDrop)
{
    const QPainterPath backPath
        = poly({ back.topLeft(), back.topRight(), back.bottomRight(), back.bottomLeft() });
    outlined(p, backPath, sideLit(back, stone, 1.4));
    p.setPen(QPen(stone.darker(140), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(back.adjusted(18, 18, -18, -back.height() * 0.48));
    const qreal armTop = back.top() + back.height() * 0.57, floor = back.bottom() + armDrop;
    for (const qreal x : { back.left() - 22, back.right() - 40 }) {
        const QRectF a(x, armTop, 62, floor - armTop);
        outlined(p, poly({ a.topLeft(), a.topRight(), a.bottomRight(), a.bottomLeft() }),
            sideLit(a, stone.lighter(108), 1.4));
    }
    const QRectF step(back.left() - 50, floor, back.width() + 100, 40);
    outlined(p,
        poly({ step.topLeft(), step.topRight(), step.bottomRight() + QPointF(20, 0),
            step.bottomLeft() - QPointF(20, 0) }),
        sideLit(step, stone.darker(110)));
}

void infinity(QPainter &p, QPointF c, qreal halfWidth)
{
    glow(p, c, halfWidth * 1.2, alpha(kGoldLight, 0.5));
    tube(p, lemniscate(c, halfWidth), halfWidth * 0.16, kGold);
}

void key(QPainter &p, QPointF bow, QPointF tipEnd, const QColor &colour)
{
    tube(p, seg(bow, tipEnd), 6, colour);
    const QPointF d = (tipEnd - bow) / std::hypot(tipEnd.x() - bow.x(), tipEnd.y() - bow.y());
    const QPointF n(-d.y(), d.x());
    tube(p, seg(tipEnd - d * 4, tipEnd - d * 4 + n * 14), 6, colour);
    tube(p, seg(tipEnd - d * 16, tipEnd - d * 16 + n * 10), 6, colour);
    tube(p, ellipse(bow, 13, 13), 5, colour);
}

void ankh(QPainter &p, QPointF top, qreal h)
{
    const qreal w = h * 0.035;
    tube(p, seg(top + QPointF(0, h * 0.2), top + QPointF(0, h)), w * 2, kGold);
    tube(p, seg(top + QPointF(-h * 0.1, h * 0.22), top + QPointF(h * 0.1, h * 0.22)), w * 2, kGold);
    tube(p, ellipse(top + QPointF(0, h * 0.1), h * 0.065, h * 0.1), w * 1.8, kGold);
}

void lantern(QPainter &p, QPointF top, qreal s)
{
    const QPointF c = top + QPointF(0, s * 0.95);
    glow(p, c, s * 3.6, QColor(0xFF, 0xE2, 0x8A, 110));
    glow(p, c, s * 1.6, QColor(0xFF, 0xF0, 0xB0, 200));
    tube(p, bend(top, top + QPointF(0, -s * 0.25), top + QPointF(0, s * 0.25)), 3, kGold);
    outlined(p,
        poly({ top + QPointF(-s * 0.45, s * 0.35), top + QPointF(0, s * 0.1),
            top + QPointF(s * 0.45, s * 0.35) }),
        kGold);
    const QPainterPath glass
        = poly({ top + QPointF(-s * 0.5, s * 0.35), top + QPointF(s * 0.5, s * 0.35),
            top + QPointF(s * 0.42, s * 1.55), top + QPointF(-s * 0.42, s * 1.55) });
    QRadialGradient g(c, s * 0.8);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xF0));
    g.setColorAt(1, QColor(0xFF, 0xD8, 0x6A));
    outlined(p, glass, g);
    p.setPen(QPen(kGold.darker(110), 2));
    p.setBrush(QColor(0xFF, 0xF8, 0xD0));
    p.drawPath(star(c, s * 0.36, s * 0.2, 6));
    outlined(p,
        poly({ top + QPointF(-s * 0.5, s * 1.55), top + QPointF(s * 0.5, s * 1.55),
            top + QPointF(s * 0.3, s * 1.75), top + QPointF(-s * 0.3, s * 1.75) }),
        kGold);
    p.setPen(ink(2));
    p.drawLine(top + QPointF(0, s * 0.35), top + QPointF(0, s * 1.55));
}

void chain(QPainter &p, QPointF a, QPointF b, qreal sag)
{
    const int links = 11;
    for (int i = 0; i <= links; ++i) {
        const qreal t = qreal(i) / links;
        const QPointF pt = a + (b - a) * t + QPointF(0, sag * 4 * t * (1 - t));
        const qreal rx = (i % 2) ? 6.0 : 3.5, ry = (i % 2) ? 3.5 : 6.0;
        p.setBrush(Qt::NoBrush);
        p.setPen(ink(5.0));
        p.drawEllipse(pt, rx, ry);
        p.setPen(QPen(QColor(0xB8, 0xB8, 0xC4), 2.6));
        p.drawEllipse(pt, rx, ry);
    }
}

} // namespace toolkit
