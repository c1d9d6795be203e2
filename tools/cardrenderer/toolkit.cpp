/*
 * Builds pens, gradients and paths, and strokes or fills them through the caller's painter. The
 * path builders touch no painter, so one shape can be built once and handed to outlined(),
 * filled(), limb() or tube(). Nothing is kept between calls; the painter is the only shared state.
 * Most drawing helpers overwrite its pen and brush, while folds() saves and restores them. Y grows
 * downwards, so upper-left light means negative offsets.
 */
#include "toolkit.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Ink, fills, gradients, paths and strokes: the words the other toolkit files and every scene
// are built from.

namespace toolkit {

QPen ink(qreal width)
{
    return pen(kInk, width);
}

QPen pen(const QColor &colour, qreal width)
{
    QPen result(colour, width);
    result.setJoinStyle(Qt::RoundJoin);
    result.setCapStyle(Qt::RoundCap);
    return result;
}

void outlined(QPainter &p, const QPainterPath &path, const QBrush &brush, qreal width)
{
    // The stroke is centred on the path, so half of width falls outside the shape.
    p.setPen(ink(width));
    p.setBrush(brush);
    p.drawPath(path);
}

void filled(QPainter &p, const QPainterPath &path, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

QLinearGradient lin(QPointF a, QPointF b, const QColor &from, const QColor &to)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QLinearGradient vgrad(qreal y0, qreal y1, const QColor &top, const QColor &bottom)
{
    return lin(QPointF(0, y0), QPointF(0, y1), top, bottom);
}

QLinearGradient hgrad(qreal x0, qreal x1, const QColor &left, const QColor &right)
{
    return lin(QPointF(x0, 0), QPointF(x1, 0), left, right);
}

QLinearGradient sideLit(const QRectF &r, const QColor &base, qreal strength)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    // Qt takes these factors as percentages: strength 1 gives 112, 114 and 140, strength 2 gives
    // 124, 128 and 180.
    g.setColorAt(0, base.darker(100 + int(12 * strength)));
    g.setColorAt(0.32, base.lighter(100 + int(14 * strength)));
    g.setColorAt(0.7, base);
    g.setColorAt(1, base.darker(100 + int(40 * strength)));
    return g;
}

QRadialGradient roundLit(const QRectF &r, const QColor &light, const QColor &shade)
{
    // The focal point sits up and left of the centre but inside the radius. A 100 by 100 box gets
    // radius 62 and focus (38, 35), about 19 from the centre.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.62,
        QPointF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.35));
    g.setColorAt(0, light);
    g.setColorAt(0.55, light);
    g.setColorAt(1, shade);
    return g;
}

QRadialGradient ball(QPointF c, qreal r, const QColor &base)
{
    QRadialGradient g(c, r, c + QPointF(-r * 0.35, -r * 0.4));
    g.setColorAt(0, base.lighter(145));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(145));
    return g;
}

void glow(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, colour);
    g.setColorAt(1, alpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void halo(QPainter &p, QPointF c, qreal r, const QColor &core, qreal strength)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, alpha(core, strength));
    // A straight fade from 0.9 would be down to 0.36 here; holding 0.45 keeps the middle fuller.
    g.setColorAt(0.6, alpha(core, strength * 0.5));
    g.setColorAt(1, alpha(core, 0));
    filled(p, ellipse(c, r, r), g);
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath poly(const QVector<QPointF> &pts, bool closed)
{
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts[0]);
    for (int i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h)
{
    return poly({ { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } });
}

QPainterPath smooth(const QVector<QPointF> &pts, bool closed)
{
    QPainterPath path;
    const int n = int(pts.size());
    if (n < 2)
        return path;
    auto at = [&](int i) {
        // C++ remainders keep the sign, hence the second wrap: with n = 4, index -1 becomes 3.
        if (closed)
            return pts[(i % n + n) % n];
        // An open curve has no neighbours beyond its ends, so the end points stand in for them.
        return pts[std::clamp(i, 0, n - 1)];
    };
    path.moveTo(pts[0]);
    const int segs = closed ? n : n - 1;
    for (int i = 0; i < segs; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Neighbouring segments use the same (next - previous) / 6 step at their shared point, so
        // they join without a kink. Open through (0, 0), (60, 0), (120, 60), the first segment
        // gets controls (10, 0) and (40, -10).
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath curve(const QVector<QPointF> &pts)
{
    return smooth(pts, false);
}

QPainterPath seg(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath bend(QPointF a, QPointF mid, QPointF b)
{
    // The control point that makes the curve pass through mid, not just towards it.
    QPainterPath path(a);
    // For (0, 0), (50, 20), (100, 0) the control is (50, 40), and the curve reaches (50, 20)
    // halfway.
    path.quadTo(mid * 2 - (a + b) / 2, b);
    return path;
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal rotation)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        // Outer and inner corners alternate every 180 / points degrees, 36 for five points.
        const qreal a = (rotation - 90 + i * 180.0 / points) * kPi / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath textPath(const QString &text, qreal size, QPointF centre)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(int(size));
    QPainterPath t;
    t.addText(0, 0, f, text);
    // Centring uses the drawn glyph outlines, not the font's line height, so a lone capital sits
    // truly in the middle.
    const QRectF b = t.boundingRect();
    return t.translated(centre - b.center());
}

QPainterPath lemniscate(QPointF c, qreal halfWidth)
{
    QPainterPath path;
    // The last step returns to the first point, which closes the figure without closeSubpath().
    for (int i = 0; i <= 96; ++i) {
        const qreal t = i * 2 * kPi / 96;
        const qreal d = 1 + std::sin(t) * std::sin(t);
        const QPointF pt(c.x() + halfWidth * std::cos(t) / d,
            c.y() + halfWidth * 1.1 * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

void limb(QPainter &p, const QPainterPath &path, qreal width, const QBrush &brush, qreal rim)
{
    // With a brush set, drawPath() would also fill the area a bent limb encloses.
    p.setBrush(Qt::NoBrush);
    // Ink goes first and the body covers its middle: width 20 and rim 5 leave 2.5 of ink on each
    // side.
    p.setPen(ink(width + rim));
    p.drawPath(path);
    QPen body(brush, width);
    body.setCapStyle(Qt::RoundCap);
    body.setJoinStyle(Qt::RoundJoin);
    p.setPen(body);
    p.drawPath(path);
}

void limb(QPainter &p, const QVector<QPointF> &pts, qreal width, const QBrush &brush, qreal rim)
{
    limb(p, curve(pts), width, brush, rim);
}

void tube(
    QPainter &p, const QPainterPath &path, qreal width, const QColor &base, bool outline, qreal rim)
{
    if (outline) {
        limb(p, path, width, base, rim);
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(base, width));
        p.drawPath(path);
    }
    QPen shade(base.darker(125), width * 0.3);
    shade.setCapStyle(Qt::RoundCap);
    p.setPen(shade);
    // The offset ignores the path's direction, so limbs at any angle share one light. Width 20
    // shifts the shade by (6, 5).
    p.drawPath(path.translated(width * 0.3, width * 0.25));
    QPen light(alpha(base.lighter(135), 0.8), width * 0.28);
    light.setCapStyle(Qt::RoundCap);
    p.setPen(light);
    p.drawPath(path.translated(-width * 0.22, -width * 0.18));
}

void folds(QPainter &p, const QPainterPath &garment, const QVector<QPointF> &from,
    const QVector<QPointF> &to, const QColor &colour, qreal width)
{
    p.save();
    // Intersecting keeps any clip the caller already set; restore() then removes the garment's.
    p.setClipPath(garment, Qt::IntersectClip);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < from.size() && i < to.size(); ++i) {
        // This is the control point, so the line bows half as far: a fold dropping 200 has its
        // control 8 to the right and passes 4 to the right.
        const QPointF mid = (from[i] + to[i]) / 2 + QPointF((to[i].y() - from[i].y()) * 0.04, 0);
        QPainterPath f(from[i]);
        f.quadTo(mid, to[i]);
        p.drawPath(f);
    }
    p.restore();
}

} // namespace toolkit
