/*
 * Paints the scenery behind the figures: sky, weather, hills, water, fields, fire and lightning.
 * Scenes are built from back to front on a card of kW by kH with y growing downwards. ridge and
 * ridgeThrough only return a closed shape, which the caller hands to painters such as land,
 * snowCaps or water, while stream and river build their banks and finish in water themselves. The
 * scattered effects take a seed instead of drawing on a global random source.
 */
#include "toolkit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Sky, land and water, the weather, fire and lightning.

namespace toolkit {

namespace {

void longCloud(QPainter &p, QPointF c, qreal w, const QColor &light, const QColor &shade)
{
    const qreal h = w * 0.09;
    QPainterPath path;
    // With winding fill the overlaps of the ellipses stay solid; the default odd-even rule would
    // punch holes there. The gradient matches the exact extent: for w = 200, h is 18 and the cloud
    // spans 23.4 above c to 9 below.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(c, w * 0.5, h * 0.5);
    path.addEllipse(c + QPointF(-w * 0.2, -h * 0.3), w * 0.2, h * 0.7);
    path.addEllipse(c + QPointF(w * 0.1, -h * 0.45), w * 0.25, h * 0.85);
    filled(p, path.simplified(), vgrad(c.y() - h * 1.3, c.y() + h * 0.5, light, shade));
}

} // namespace

void sky(QPainter &p, const QColor &top, const QColor &low, qreal horizon)
{
    p.setPen(Qt::NoPen);
    p.setBrush(lin(QPointF(0, 0), QPointF(0, horizon), top, low));
    // The whole card is covered whatever the horizon is, so no bare strip can show between the sky
    // and the land painted later.
    p.drawRect(QRectF(0, 0, kW, kH));
}

// Glow, rays and disc are painted in that order. The rays start at 0.9 * r, inside the disc, so
// the disc hides their flat bases.
void sunDisc(QPainter &p, QPointF c, qreal r, const QColor &body, const QColor &rays, int nRays)
{
    glow(p, c, r * 2.1, alpha(body, 0.55));
    p.setPen(Qt::NoPen);
    QPainterPath rayPath;
    // With 12 rays the step is 30 degrees and each ray is 5.25 degrees to either side at its base.
    // Even rays are long and odd ones short, so an odd count puts two long rays next to each other
    // where the circle closes. A count of 0 skips the loop and its division.
    for (int i = 0; i < nRays; ++i) {
        const qreal a = i * 2 * kPi / nRays;
        const qreal a1 = a - kPi / nRays * 0.35, a2 = a + kPi / nRays * 0.35;
        const qreal len = (i % 2 == 0) ? r * 1.6 : r * 1.35;
        rayPath.moveTo(c + QPointF(std::cos(a1), std::sin(a1)) * r * 0.9);
        rayPath.lineTo(c + QPointF(std::cos(a), std::sin(a)) * len);
        rayPath.lineTo(c + QPointF(std::cos(a2), std::sin(a2)) * r * 0.9);
        rayPath.closeSubpath();
    }
    p.setBrush(rays);
    p.drawPath(rayPath);
    QRadialGradient g(c, r, c - QPointF(r * 0.3, r * 0.3));
    g.setColorAt(0, body.lighter(110));
    g.setColorAt(1, body.darker(108));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void stars(QPainter &p, int count, qreal maxY, unsigned seed)
{
    // A small fixed generator so the sky is the same on every run.
    unsigned s = seed;
    auto rnd = [&s]() {
        // Unsigned overflow wraps, which the generator relies on. Dropping the low 8 bits of a
        // 32-bit value leaves 24, so the result is at least 0 and below 1. Adding or removing a
        // call in the loop shifts all later stars.
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / qreal(1 << 24);
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rnd() * kW, rnd() * maxY);
        const qreal r = 0.8 + rnd() * 2.0;
        p.setBrush(alpha(QColor(255, 250, 225), 0.5 + rnd() * 0.5));
        // The radius runs from 0.8 to just under 2.8, so about one star in five passes this limit
        // and gets four points.
        if (r > 2.4)
            p.drawPath(star(c, r * 2.2, r * 0.6, 4, 90));
        else
            p.drawEllipse(c, r, r);
    }
}

void cloud(
    QPainter &p, QPointF c, qreal w, const QColor &light, const QColor &shade, CloudStyle style)
{
    if (style == CloudStyle::Long) {
        longCloud(p, c, w, light, shade);
        return;
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const qreal h = w * 0.32;
    path.addEllipse(QPointF(c.x() - w * 0.28, c.y()), w * 0.24, h * 0.7);
    path.addEllipse(QPointF(c.x(), c.y() - h * 0.35), w * 0.26, h * 0.95);
    path.addEllipse(QPointF(c.x() + w * 0.27, c.y() + h * 0.02), w * 0.23, h * 0.68);
    path.addEllipse(QPointF(c.x() + w * 0.05, c.y() + h * 0.25), w * 0.38, h * 0.5);
    // Merging the ellipses leaves a single silhouette, so the pen of the Inked style follows the
    // outside only and not the hidden parts of each puff.
    path = path.simplified();
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, light.lighter(104));
    g.setColorAt(0.6, light);
    // An invalid shade means the shadow is mixed from the light colour. The Long style has
    // returned before this point and uses its shade as given.
    g.setColorAt(1, shade.isValid() ? shade : mix(light, QColor(0x9C, 0xA8, 0xC8), 0.45));
    if (style == CloudStyle::Inked) {
        p.setPen(QPen(mix(kInk, light, 0.45), 2.0));
        p.setBrush(g);
        p.drawPath(path);
    } else {
        filled(p, path, g);
    }
}

void snowfall(QPainter &p, int count, unsigned seed)
{
    art::Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.uniform(0, kW), rng.uniform(0, kH));
        const qreal r = rng.uniform(1.2, 4.2);
        p.setBrush(alpha(kWhite, rng.uniform(0.6, 1.0)));
        p.drawEllipse(c, r, r);
    }
}

void rain(QPainter &p, int count, unsigned seed)
{
    art::Rng rng(seed);
    p.setPen(QPen(QColor(0xDA, 0xDC, 0xE8, 130), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        // Streaks lean right as they fall, up to 17.5 units for the longest, so they also start
        // left of and above the card to keep those edges covered.
        const QPointF a(rng.uniform(-80, kW), rng.uniform(-20, kH));
        const qreal len = rng.uniform(26, 50);
        p.drawLine(a, a + QPointF(len * 0.35, len));
    }
}

// Returns the area below a wavy skyline, carried 10 units past the card so its side and bottom
// edges stay out of sight. The three waves weigh 0.6, 0.3 and 0.1, which keeps the line within amp
// of baseY. sharp, from 0 to 1, blends in a folded sine with pointed peaks and keeps the same
// bounds.
QPainterPath ridge(qreal baseY, qreal amp, qreal freq, qreal phase, qreal sharp)
{
    QPainterPath path(QPointF(-10, kH + 10));
    for (int x = -10; x <= int(kW) + 10; x += 5) {
        const qreal t = x / kW * freq * 2 * kPi + phase;
        qreal y = std::sin(t) * 0.6 + std::sin(t * 2.3 + 1.7) * 0.3 + std::sin(t * 5.1) * 0.1;
        if (sharp > 0)
            y = y * (1 - sharp) + sharp * (1 - 2 * std::abs(std::sin(t * 0.5 + 0.3)));
        path.lineTo(x, baseY - amp * y);
    }
    path.lineTo(kW + 10, kH + 10);
    path.closeSubpath();
    return path;
}

// tops must hold at least one point and run from side to side in order, since the two lower
// corners are dropped straight down from its ends.
QPainterPath ridgeThrough(const QVector<QPointF> &tops, qreal baseY)
{
    QPainterPath path = curve(tops);
    path.lineTo(tops.back().x(), baseY);
    path.lineTo(tops.front().x(), baseY);
    path.closeSubpath();
    return path;
}

void land(QPainter &p, const QPainterPath &path, const QColor &top, const QColor &low)
{
    const QRectF b = path.boundingRect();
    filled(p, path, lin(b.topLeft(), b.bottomLeft(), top, low));
}

void ground(QPainter &p, qreal y, const QColor &near, const QColor &far)
{
    // The far colour belongs at the horizon line y and the near one at the bottom of the card,
    // hence the swapped order.
    filled(p, poly({ { 0, y }, { kW, y }, { kW, kH }, { 0, kH } }), vgrad(y, kH, far, near));
}

void snowCaps(QPainter &p, const QPainterPath &mountains, qreal below, const QColor &colour)
{
    p.save();
    p.setClipPath(mountains, Qt::IntersectClip);
    // Taking away a copy moved down by 16 leaves a band along the upper edge only. The cut then
    // removes what lies under the height below: with below = 400, a crest at 300 keeps snow from
    // 300 to 316, one at 390 keeps 10 units, and one at 410 none.
    const QPainterPath cap = mountains.translated(0, 16);
    QPainterPath cut;
    cut.addRect(QRectF(-20, below, kW + 40, kH));
    filled(p, mountains.subtracted(cap).subtracted(cut), colour);
    p.restore();
}

// peaks must not be empty and should run from left to right. The range gets a foot on baseY 120
// units beyond the first and last peak.
void mountains(QPainter &p, const QVector<QPointF> &peaks, qreal baseY, const QColor &light,
    const QColor &shade, bool snow)
{
    QVector<QPointF> pts;
    pts.append(QPointF(peaks.front().x() - 120, baseY));
    pts.append(peaks);
    pts.append(QPointF(peaks.back().x() + 120, baseY));
    // A valley between each pair of peaks.
    QVector<QPointF> outline { pts.front() };
    for (int i = 1; i + 1 < pts.size(); ++i) {
        outline.append(pts[i]);
        if (i + 2 < pts.size()) {
            const QPointF a = pts[i], b = pts[i + 1];
            // The valley lies halfway between two peaks, 45 percent of the way from the lower one
            // to the base. Peaks at 200 and 260 over a base of 400 give 323.
            outline.append(QPointF((a.x() + b.x()) / 2,
                std::max(a.y(), b.y()) + (baseY - std::max(a.y(), b.y())) * 0.45));
        }
    }
    outline.append(pts.back());
    filled(p, poly(outline), light);
    // The shadow face runs from each peak down to the next valley.
    for (int i = 1; i + 1 < outline.size(); ++i) {
        const QPointF pk = outline[i];
        // The outline mixes peaks with valleys, and only peaks get a shadow and snow. They are
        // found again by their coordinates, so the points must be copied into the outline
        // unchanged.
        if (!peaks.contains(pk))
            continue;
        const QPointF next = outline[i + 1];
        filled(p,
            poly({ pk, next, { next.x() - (next.x() - pk.x()) * 0.35, baseY },
                { pk.x() + 4, baseY } }),
            shade);
        if (snow) {
            // Snow takes 22 percent of the peak's height, 44 units for a peak 200 above the base,
            // and the uneven factors below give it a ragged hem.
            const qreal h = (baseY - pk.y()) * 0.22;
            filled(p,
                poly({ pk, { pk.x() + h * 0.55, pk.y() + h },
                    { pk.x() + h * 0.1, pk.y() + h * 0.8 }, { pk.x() - h * 0.2, pk.y() + h * 1.05 },
                    { pk.x() - h * 0.6, pk.y() + h } }),
                QColor(0xF4, 0xF6, 0xFA));
        }
    }
}

void water(QPainter &p, const QPainterPath &shape, const QColor &top, const QColor &deep,
    int ripples, bool outline)
{
    const QRectF b = shape.boundingRect();
    if (outline)
        outlined(p, shape, vgrad(b.top(), b.bottom(), top, deep), 2.0);
    else
        filled(p, shape, vgrad(b.top(), b.bottom(), top, deep));
    p.save();
    // Intersecting respects a clip the caller may have set, and the ripples cannot run over the
    // banks. The restore after the loop brings the earlier clip back.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(QPen(alpha(Qt::white, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < ripples; ++i) {
        // Ripples spread down the water, wider and further apart nearer us.
        const qreal t = (i + 0.5) / ripples;
        const qreal y = b.top() + b.height() * (0.15 + 0.75 * t);
        const qreal x
            = b.left() + b.width() * (0.12 + 0.61803 * i - std::floor(0.61803 * i) * 0.76);
        const qreal len = b.width() * (0.08 + 0.08 * t);
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

void stream(QPainter &p, QPointF from, QPointF to, qreal nearWidth, const QColor &colour)
{
    // Two banks along an S-shaped centre line, narrow far away and wide near us.
    const QPointF d = to - from;
    // The sideways sway is zero at both ends and halfway, so the stream still begins at from and
    // finishes at to.
    auto centre = [&](qreal t) {
        return from + d * t + QPointF(std::sin(t * 2 * kPi) * d.y() * 0.12, 0);
    };
    QVector<QPointF> left, right;
    for (int i = 0; i <= 8; ++i) {
        const qreal t = i / 8.0;
        const qreal half = nearWidth * (0.08 + 0.42 * t);
        left.append(centre(t) - QPointF(half, 0));
        // One bank is appended and the other prepended, so the joined outline goes down one side
        // and back up the other without crossing itself. For nearWidth 100 the stream widens from
        // 16 to 100.
        right.prepend(centre(t) + QPointF(half, 0));
    }
    QPainterPath path = curve(left);
    path.connectPath(curve(right));
    path.closeSubpath();
    water(p, path, colour.lighter(125), colour, 4);
}

// course must run from the far end to the near end, because the width grows along it.
void river(QPainter &p, const QVector<QPointF> &course, qreal nearWidth, const QColor &colour)
{
    // Banks either side of the course, from a thread far away to nearWidth at the near end.
    const QPainterPath centre = curve(course);
    QVector<QPointF> left, right;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        const qreal t = qreal(i) / n;
        // Qt measures this angle counter-clockwise while y grows downwards here, so the sign is
        // flipped before the normal is worked out.
        const qreal a = -centre.angleAtPercent(t) * kPi / 180;
        const QPointF normal(-std::sin(a), std::cos(a));
        // The power keeps the river thin for longer than an even widening would. For nearWidth 100
        // it is 4 wide at the start, about 34 halfway and 100 at the end.
        const qreal half = nearWidth * 0.5 * (0.04 + 0.96 * std::pow(t, 1.7));
        left.append(centre.pointAtPercent(t) + normal * half);
        right.prepend(centre.pointAtPercent(t) - normal * half);
    }
    QPainterPath path = curve(left);
    path.connectPath(curve(right));
    path.closeSubpath();
    water(p, path, colour.lighter(125), colour, 4);
}

void furrows(QPainter &p, const QPainterPath &shape, QPointF vanish, int count, const QColor &light,
    const QColor &dark)
{
    const QRectF b = shape.boundingRect();
    filled(p, shape, vgrad(b.top(), b.bottom(), light.darker(110), light));
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    // Stripes fan out from the vanishing point to a line well below the scene.
    const qreal far = kH + 300, spread = kW * 4;
    for (int i = 0; i < count; ++i) {
        // Each dark stripe takes 45 percent of its slot, and the lighter ground painted above
        // shows in the rest. The clip trims these long triangles to the field.
        const qreal t0 = qreal(i) / count, t1 = (i + 0.45) / count;
        const QPointF a(vanish.x() + (t0 - 0.5) * spread, far),
            c(vanish.x() + (t1 - 0.5) * spread, far);
        filled(p, poly({ vanish, a, c }), vgrad(b.top(), b.bottom(), dark.lighter(115), dark));
    }
    p.restore();
}

// base is the middle of the foot, and the tip lies h above it, moved sideways by tilt, which is a
// distance and not an angle. The side curves take half the tilt, so the flame bends instead of
// shearing.
void flame(QPainter &p, QPointF base, qreal w, qreal h, qreal tilt)
{
    QPainterPath f;
    f.moveTo(base.x() - w / 2, base.y());
    f.cubicTo(base.x() - w * 0.7, base.y() - h * 0.4, base.x() - w * 0.1 + tilt * 0.5,
        base.y() - h * 0.55, base.x() + tilt, base.y() - h);
    f.cubicTo(base.x() + w * 0.25 + tilt * 0.5, base.y() - h * 0.55, base.x() + w * 0.75,
        base.y() - h * 0.35, base.x() + w / 2, base.y());
    f.quadTo(base.x(), base.y() + w * 0.35, base.x() - w / 2, base.y());
    QLinearGradient g(0, base.y(), 0, base.y() - h);
    g.setColorAt(0, QColor(0xE0, 0x4A, 0x1E));
    g.setColorAt(0.5, QColor(0xF2, 0x8C, 0x28));
    g.setColorAt(1, QColor(0xFF, 0xE0, 0x6A));
    outlined(p, f, g, 2.0);
}

// The drop is pointed 1.3 * size above c and rounded about 0.75 * size below it. angle turns it
// clockwise about c, in degrees.
void yod(QPainter &p, QPointF c, qreal size, const QColor &colour, qreal angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath d;
    d.moveTo(0, -size * 1.3);
    d.cubicTo(size * 0.2, -size * 0.5, size * 0.75, -size * 0.1, size * 0.6, size * 0.45);
    d.cubicTo(size * 0.45, size * 0.85, -size * 0.45, size * 0.85, -size * 0.6, size * 0.45);
    d.cubicTo(-size * 0.75, -size * 0.1, -size * 0.2, -size * 0.5, 0, -size * 1.3);
    outlined(p, d,
        roundLit(QRectF(-size, -size * 0.4, 2 * size, 1.6 * size), colour.lighter(125),
            colour.darker(115)),
        1.8);
    p.restore();
}

// The same open line is stroked four times, each narrower than the last, so the order matters:
// glow, ink, yellow, then a pale core. The brush is off because the zigzag would otherwise be
// filled.
void lightning(QPainter &p, const QVector<QPointF> &pts)
{
    const QPainterPath bolt = poly(pts, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(
        alpha(QColor(0xFF, 0xF4, 0xB0), 0.35), 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.setPen(ink(13));
    p.drawPath(bolt);
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x50), 9, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(bolt);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xE8), 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(bolt);
}

} // namespace toolkit
