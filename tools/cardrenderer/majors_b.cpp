/*
 * Paints eleven card pictures as vector art with QPainter on a canvas of 500 by 720 units, and
 * exposes one entry function per picture in the scenes namespace. Each entry function forwards to
 * a scene routine that lays a backdrop first and then stacks motifs from back to front, so the
 * order of calls decides which shape hides which. Path builders turn anchor points into outlines,
 * gradient builders supply the shading, and fillOutlined, fillPlain and limb put the result on the
 * painter. Transforms and clips are bracketed with save and restore, but pen and brush stay as the
 * last helper left them. Outline width is shared through one global factor, which InkScale adjusts
 * while a motif is drawn scaled.
 */
#include "scenes.h"
#include "scenepalette.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

using namespace scenes::palette;

// Used to turn degrees into radians for std::cos and std::sin. QPainter::rotate takes degrees
// instead, so results of std::atan2 are converted back before they reach it.
constexpr double kPi = 3.14159265358979323846;

const QColor kStone(0x9A, 0x98, 0xA2);

// Outlines keep the same visual width when a motif is drawn under a scaling transform.
double g_inkScale = 1.0;

// Scope guard for g_inkScale. Create it next to a QPainter::scale call with the same factor, and
// let it go out of scope when the scaled drawing is done. The factor is a plain global shared by
// every painter, so a picture that uses this guard must not be drawn while another thread is
// drawing.
class InkScale
{
public:
    // Multiplies instead of assigning, so nested guards combine: 0.5 inside 0.8 gives 0.4. Pass
    // the size of the scale without its sign, because a mirrored motif still needs a positive pen
    // width, and do not pass zero, since ink divides by the result.
    explicit InkScale(double s) : m_saved(g_inkScale) { g_inkScale = m_saved * s; }
    // Puts back the value found at construction rather than dividing by the factor, so no rounding
    // error builds up. Guards must end in the reverse order of their creation, which block scope
    // ensures.
    ~InkScale() { g_inkScale = m_saved; }
    // A copy would restore the saved factor a second time, possibly after another guard had
    // changed it, so copying is ruled out.
    InkScale(const InkScale &) = delete;
    InkScale &operator=(const InkScale &) = delete;

private:
    double m_saved;
};

// The pen for dark outlines. The width is what should appear on the canvas, not what holds inside
// a scaled motif, and round joins and caps keep the sharp corners of small shapes from growing
// spikes.
QPen ink(double width = 2.5)
{
    // The painter's scale multiplies pen widths, so the width is divided by the factor beforehand.
    // At 0.5 a 2.5 pen becomes 5 local units, which the transform shrinks to 2.5 again.
    QPen pen(kInk, width / g_inkScale);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Vertical two-colour ramp from y0 to y1. The positions are painter coordinates, not fractions of
// the shape, so a shape that moves needs its gradient moved as well. Beyond the two ends the end
// colours simply continue.
QLinearGradient vgrad(double y0, double y1, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Horizontal counterpart of vgrad. x1 may be smaller than x0: mirrored pairs such as wings pass
// 250 and 250 + s * 210, so that the first colour starts at the body on both sides.
QLinearGradient hgrad(double x0, double x1, const QColor &a, const QColor &b)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Lit from the upper left: a light core shading off to the given shade at the rim.
QRadialGradient volume(const QRectF &r, const QColor &light, const QColor &shade)
{
    // The circle is centred on the rectangle and its radius is 0.62 of the longer side, so 100 by
    // 200 gives 124. The focal point sits at 38% of the width and 35% of the height, which moves
    // the bright spot up and left while staying well inside the circle.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.62,
        QPointF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.35));
    g.setColorAt(0, light);
    // Repeating the light colour at 0.55 keeps the core flat, so the shading happens in the outer
    // 45% and reads as a rounded edge instead of an even fade.
    g.setColorAt(0.55, light);
    g.setColorAt(1, shade);
    return g;
}

// Fills first and strokes on top, so half of the outline lies inside the path and half outside.
// The pen and brush set here remain on the painter, which is why later line work sets its own pen
// and often clears the brush.
void fillOutlined(QPainter &p, const QPainterPath &path, const QBrush &brush, double w = 2.5)
{
    p.setPen(ink(w));
    p.setBrush(brush);
    p.drawPath(path);
}

// For soft shapes such as light, land and cheeks, where an ink line would look wrong. It leaves
// the painter without a pen, so a line drawn straight afterwards would not show until a new pen is
// set.
void fillPlain(QPainter &p, const QPainterPath &path, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

// Catmull-Rom through the points, as cubic Béziers: organic outlines from a few anchors.
QPainterPath smooth(const std::vector<QPointF> &pts, bool closed = true)
{
    QPainterPath path;
    const int n = int(pts.size());
    // A curve needs two anchors. Fewer give an empty path, which draws nothing.
    if (n < 2)
        return path;
    path.moveTo(pts[0]);
    // A closed shape has one segment more than an open one, the one leading from the last anchor
    // back to the first.
    const int segs = closed ? n : n - 1;
    // Supplies the neighbours that the curve formula needs beyond the ends of the list.
    auto at = [&](int i) {
        // Wraps round the list. The second addition and modulo handle the negative index, because
        // -1 % 5 is -1 in C++: (-1 + 5) % 5 gives 4, the last of five anchors.
        if (closed)
            return pts[size_t((i % n + n) % n)];
        // An open curve repeats its end anchors instead. With just two anchors the control points
        // then fall on the line between them, so the result is straight, which limb relies on for
        // poles and short rungs.
        return pts[size_t(std::clamp(i, 0, n - 1))];
    };
    for (int i = 0; i < segs; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The tangent at an anchor is parallel to the line between its two neighbours, and a sixth
        // of that distance gives the Bézier control point. The curve passes through each anchor
        // but can bulge beyond the straight line between two of them, so a moved anchor also bends
        // the segments next to it.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    // The last segment already ends on the first anchor. Closing makes the stroke join there
    // instead of leaving two separate line ends.
    if (closed)
        path.closeSubpath();
    return path;
}

// Straight-edged counterpart of smooth, for masonry, blades and other hard shapes. Pass closed as
// false for a zigzag line that must not be joined back to its start.
QPainterPath poly(const std::vector<QPointF> &pts, bool closed = true)
{
    QPainterPath path;
    if (pts.empty())
        return path;
    path.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

// Takes radii, not diameters, so rx 8 gives an ellipse 16 wide.
QPainterPath ellipsePath(const QPointF &c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// A limb or branch: a thick stroke with an ink rim.
void limb(QPainter &p, const QPainterPath &path, double width, const QBrush &brush)
{
    // The path is a centre line to be stroked. A brush left over from an earlier shape would fill
    // the area between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    QPen rim = ink(width / g_inkScale * g_inkScale);
    // The rim is the same stroke made 5 canvas units wider, so 2.5 shows on each side of the body,
    // equal to the default outline. Only this extra is divided by the ink scale; the limb's own
    // width is meant to shrink with the motif.
    rim.setWidthF(width + 5.0 / g_inkScale);
    p.setPen(rim);
    p.drawPath(path);
    // The body stroke goes over the rim and uses the brush as its pen colour, so a gradient can
    // run across a limb. Its round caps reach half the width past the end anchors: a limb 24 wide
    // extends 12 further.
    QPen body(brush, width);
    body.setCapStyle(Qt::RoundCap);
    body.setJoinStyle(Qt::RoundJoin);
    p.setPen(body);
    p.drawPath(path);
}

// Convenience form for a list of anchors along the centre line. The curve stays open, so the two
// ends of the limb are not connected.
void limb(QPainter &p, const std::vector<QPointF> &pts, double width, const QBrush &brush)
{
    limb(p, smooth(pts, false), width, brush);
}

// The default rotation of -90 puts the first tip straight up, because y grows downwards on the
// canvas.
QPainterPath starPath(
    const QPointF &c, double outer, double inner, int points, double rotationDeg = -90)
{
    std::vector<QPointF> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, so neighbouring vertices are 180 / points degrees apart.
        // With 8 points that is 22.5 degrees, giving tips at -90 and -45 with a notch at -67.5
        // between them.
        const double a = (rotationDeg + i * 180.0 / points) * kPi / 180.0;
        const double r = (i % 2 == 0) ? outer : inner;
        pts.emplace_back(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly(pts);
}

// A soft cumulus made of overlapping puffs; no outline keeps it airy.
void cloud(QPainter &p, const QPointF &c, double w, const QColor &light, const QColor &shade)
{
    QPainterPath path;
    // The height follows from the width, so a caller sets one size. For w 200, h is 64, the
    // highest puff tops out at c.y - h and the lowest ends at c.y + 0.75 * h, which is the span
    // the gradient covers.
    const double h = w * 0.32;
    path.addEllipse(QPointF(c.x() - w * 0.28, c.y() + h * 0.1), w * 0.24, h * 0.55);
    path.addEllipse(QPointF(c.x(), c.y() - h * 0.2), w * 0.26, h * 0.8);
    path.addEllipse(QPointF(c.x() + w * 0.27, c.y() + h * 0.05), w * 0.23, h * 0.6);
    path.addEllipse(QPointF(c.x() - w * 0.12, c.y() + h * 0.25), w * 0.3, h * 0.5);
    path.addEllipse(QPointF(c.x() + w * 0.14, c.y() + h * 0.3), w * 0.3, h * 0.45);
    // The rule must be set before simplified() is called, which uses it to decide what is inside.
    // Under the default odd-even rule the areas where two puffs overlap would become holes.
    path.setFillRule(Qt::WindingFill);
    fillPlain(p, path.simplified(), vgrad(c.y() - h, c.y() + h * 0.8, light, shade));
}

// Selects what hairBack and face draw. Long needs both calls, Short gets its hair from face alone,
// and Bald leaves the front hair out.
enum class Hair { Short, Long, Bald };

// Look of a head, passed to both hairBack and face. Give the same object to the two calls, or the
// hair behind the head will not match the hair in front.
struct Face
{
    QColor hair = kHairDark;
    Hair style = Hair::Short;
    bool eyesClosed = false;
    QColor beard = QColor(); // invalid: no beard
};

// The back hair goes behind the face; call before the body for long hair.
void hairBack(QPainter &p, const QPointF &c, double r, const Face &f)
{
    // Scenes can call this whatever the style is, since anything but Long draws nothing here.
    if (f.style != Hair::Long)
        return;
    // The shape starts at the temples, rises to 1.25 r above the centre and falls to 1.9 r below
    // it. That is well past the chin at 1.0 r, so the hair lies on the shoulders until the clothes
    // are painted over it.
    const QPainterPath path = smooth({ { c.x() - 0.95 * r, c.y() - 0.2 * r },
        { c.x() - 0.85 * r, c.y() - 1.1 * r }, { c.x(), c.y() - 1.25 * r },
        { c.x() + 0.85 * r, c.y() - 1.1 * r }, { c.x() + 0.95 * r, c.y() - 0.2 * r },
        { c.x() + 1.1 * r, c.y() + 1.3 * r }, { c.x() + 0.6 * r, c.y() + 1.9 * r },
        { c.x() - 0.6 * r, c.y() + 1.9 * r }, { c.x() - 1.1 * r, c.y() + 1.3 * r } });
    fillOutlined(p, path, hgrad(c.x() - r, c.x() + r, f.hair.lighter(115), f.hair.darker(125)));
}

// Draws a front view centred on c, with r as half the height of the head: r 32 gives a face 64
// tall and about 50 wide. Call it after the body and neck so that the chin covers the neck. The
// parts go on from back to front: ears, skin, beard, hair, then eyes, nose and mouth.
void face(QPainter &p, const QPointF &c, double r, const Face &f)
{
    const double cx = c.x(), cy = c.y();
    // ears
    for (int s : { -1, 1 }) {
        fillOutlined(
            p, ellipsePath({ cx + s * 0.8 * r, cy + 0.08 * r }, 0.16 * r, 0.24 * r), kSkinShade);
    }
    const QRectF fr(cx - 0.8 * r, cy - r, 1.6 * r, 2 * r);
    // Six anchors, clockwise from the top. The widest points lie above the centre and the lower
    // pair is closer in, which narrows the face towards the chin.
    QPainterPath fp = smooth(
        { { cx, cy - r }, { cx + 0.78 * r, cy - 0.35 * r }, { cx + 0.62 * r, cy + 0.55 * r },
            { cx, cy + r }, { cx - 0.62 * r, cy + 0.55 * r }, { cx - 0.78 * r, cy - 0.35 * r } });
    fillOutlined(p, fp, volume(fr, kSkin, kSkinShade));
    // cheeks
    fillPlain(p, ellipsePath({ cx - 0.42 * r, cy + 0.35 * r }, 0.16 * r, 0.1 * r),
        alpha(QColor(0xE0, 0x80, 0x70), 0.35));
    fillPlain(p, ellipsePath({ cx + 0.42 * r, cy + 0.35 * r }, 0.16 * r, 0.1 * r),
        alpha(QColor(0xE0, 0x80, 0x70), 0.35));
    // A default-constructed QColor is invalid, so a scene gets a beard just by assigning a colour.
    if (f.beard.isValid()) {
        // The upper edge dips in the middle to 0.38 r, above the mouth at 0.55 r. The mouth is
        // painted later and therefore shows on top of the beard.
        const QPainterPath bp = smooth({ { cx - 0.7 * r, cy + 0.05 * r },
            { cx - 0.55 * r, cy + 0.9 * r }, { cx, cy + 1.75 * r }, { cx + 0.55 * r, cy + 0.9 * r },
            { cx + 0.7 * r, cy + 0.05 * r }, { cx + 0.3 * r, cy + 0.45 * r }, { cx, cy + 0.38 * r },
            { cx - 0.3 * r, cy + 0.45 * r } });
        fillOutlined(p, bp, vgrad(cy, cy + 1.7 * r, f.beard.lighter(110), f.beard.darker(115)));
    }
    if (f.style != Hair::Bald) {
        // One curve goes from the left temple over the crown to the right temple, and two more
        // come back along the fringe to the start. With both controls at -1.35 r the crown peaks
        // at -1.0 r, exactly the top of the skin oval, so no bare strip appears above the hair.
        QPainterPath hp;
        hp.moveTo(cx - 0.84 * r, cy + 0.05 * r);
        hp.cubicTo(
            cx - 1.0 * r, cy - 1.35 * r, cx + 1.0 * r, cy - 1.35 * r, cx + 0.84 * r, cy + 0.05 * r);
        hp.cubicTo(
            cx + 0.7 * r, cy - 0.45 * r, cx + 0.3 * r, cy - 0.6 * r, cx + 0.05 * r, cy - 0.5 * r);
        hp.cubicTo(
            cx - 0.3 * r, cy - 0.68 * r, cx - 0.72 * r, cy - 0.5 * r, cx - 0.84 * r, cy + 0.05 * r);
        fillOutlined(p, hp, vgrad(cy - r, cy, f.hair.lighter(120), f.hair));
    }
    // eyes
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Pen and brush are chosen inside the loop because the two kinds of eye need opposite
    // settings: an open eye is a filled dot without an outline, a closed one a stroked curve
    // without a fill.
    for (int s : { -1, 1 }) {
        const QPointF e(cx + s * 0.3 * r, cy + 0.02 * r);
        if (f.eyesClosed) {
            QPainterPath lid;
            lid.moveTo(e.x() - 0.12 * r, e.y());
            // The control point lies below the line of the lid, so the closed eye curves
            // downwards.
            lid.quadTo(e.x(), e.y() + 0.1 * r, e.x() + 0.12 * r, e.y());
            p.setBrush(Qt::NoBrush);
            p.setPen(ink(1.8));
            p.drawPath(lid);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawEllipse(e, 0.07 * r, 0.1 * r);
        }
    }
    // nose and mouth
    p.setBrush(Qt::NoBrush);
    // The nose gets a thinner line in ink mixed with the skin shade, so that it stays fainter than
    // the eyes and mouth around it.
    QPen fine = ink(1.6);
    fine.setColor(mix(kInk, kSkinShade, 0.4));
    p.setPen(fine);
    QPainterPath nose;
    nose.moveTo(cx + 0.02 * r, cy + 0.12 * r);
    nose.quadTo(cx + 0.1 * r, cy + 0.3 * r, cx - 0.03 * r, cy + 0.34 * r);
    p.drawPath(nose);
    p.setPen(ink(1.8));
    QPainterPath mouth;
    mouth.moveTo(cx - 0.15 * r, cy + 0.55 * r);
    mouth.quadTo(cx, cy + 0.6 * r, cx + 0.15 * r, cy + 0.55 * r);
    p.drawPath(mouth);
}

// A hand is a slightly tall ellipse. Draw it after the thing it holds, so that it seems to close
// around it. The colours can be replaced for hands that are not skin, such as gauntlets or fur.
void handAt(QPainter &p, const QPointF &c, double r, const QColor &light = kSkin,
    const QColor &shade = kSkinShade)
{
    fillOutlined(p, ellipsePath(c, r, r * 1.1),
        volume(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), light, shade));
}

// A round glow that adds light without an edge. Paint it before the object it surrounds, or it
// will wash over that object.
void halo(QPainter &p, const QPointF &c, double r, const QColor &core, double strength = 0.9)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, alpha(core, strength));
    // Half the strength at 60% of the radius and none at the rim. The last stop has to be fully
    // transparent, otherwise the border of the circle would show against the sky.
    g.setColorAt(0.6, alpha(core, strength * 0.5));
    g.setColorAt(1, alpha(core, 0));
    fillPlain(p, ellipsePath(c, r, r), g);
}

// A flat land band with a soft horizon line.
void ground(QPainter &p, double y, const QColor &near, const QColor &far)
{
    // The colours are swapped on their way to vgrad: the gradient starts at the horizon, which is
    // the far side, and ends at the bottom of the card, which is the near side.
    fillPlain(
        p, poly({ { 0, y }, { 500, y }, { 500, 720 }, { 0, 720 } }), vgrad(y, 720, far, near));
}

// Makes a hill shape from a skyline. The skyline needs at least two points, since smooth returns
// an empty path for fewer and the first and last points are read directly.
QPainterPath ridge(const std::vector<QPointF> &tops, double baseY)
{
    std::vector<QPointF> pts = tops;
    QPainterPath path = smooth(pts, false);
    // Two straight lines drop to the base and run back, so only the top edge is curved. A closed
    // smooth curve would round off the lower corners too.
    path.lineTo(pts.back().x(), baseY);
    path.lineTo(pts.front().x(), baseY);
    path.closeSubpath();
    return path;
}

// Sharp-peaked mountain range with a light face and a shadow face on each peak.
void mountains(QPainter &p, const std::vector<QPointF> &peaks, double baseY, const QColor &light,
    const QColor &shade, bool snow = false)
{
    // The peaks must be given from left to right, and there must be at least one, because the
    // first and last are used to place the feet of the range 120 units further out.
    std::vector<QPointF> pts;
    pts.emplace_back(peaks.front().x() - 120, baseY);
    for (const QPointF &pk : peaks)
        pts.push_back(pk);
    pts.emplace_back(peaks.back().x() + 120, baseY);
    // valleys between peaks
    std::vector<QPointF> outline;
    outline.push_back(pts.front());
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        outline.push_back(pts[i]);
        // A valley goes between two neighbouring peaks, so none is added after the last one, where
        // the next point is the right foot.
        if (i + 2 < pts.size()) {
            const QPointF a = pts[i], b = pts[i + 1];
            // The valley lies midway in x and 45% of the way from the lower peak down to the base.
            // For peaks (60, 520) and (170, 470) over a base of 640 that is (115, 574), since 520
            // + 120 * 0.45 = 574.
            outline.emplace_back((a.x() + b.x()) / 2,
                std::max(a.y(), b.y()) + (baseY - std::max(a.y(), b.y())) * 0.45);
        }
    }
    outline.push_back(pts.back());
    fillPlain(p, poly(outline), light);
    // shadow faces: from each peak down to the next valley
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        // The outline mixes peaks and valleys, so peaks are picked out by comparing with the
        // input. The comparison holds because their coordinates were copied without any
        // arithmetic.
        const QPointF pk = outline[i];
        bool isPeak = false;
        for (const QPointF &q : peaks)
            if (q == pk)
                isPeak = true;
        if (!isPeak)
            continue;
        // The next outline point exists for each peak: it is a valley, or the right foot for the
        // last one.
        const QPointF next = outline[i + 1];
        // The dark face hangs from the peak to the point on its right and then down to the base,
        // leaving the left slope light. This puts the light on the same side as in volume.
        fillPlain(p,
            poly({ pk, next, { next.x() - (next.x() - pk.x()) * 0.35, baseY },
                { pk.x() + 4, baseY } }),
            shade);
        if (snow) {
            // The cap is 22% of the peak's height above the base, so tall peaks carry more snow.
            // For a peak at 430 over 560 it is 28.6 units deep. The lower edge zigzags because its
            // inner points hang at different depths.
            const double h = (baseY - pk.y()) * 0.22;
            fillPlain(p,
                poly({ pk, { pk.x() + h * 0.55, pk.y() + h },
                    { pk.x() + h * 0.1, pk.y() + h * 0.8 }, { pk.x() - h * 0.2, pk.y() + h * 1.05 },
                    { pk.x() - h * 0.6, pk.y() + h } }),
                QColor(0xF4, 0xF6, 0xFA));
        }
    }
}

// Falling light-drops (yods), used for dew and for fire.
void yod(QPainter &p, const QPointF &c, double size, const QColor &fill, double angleDeg = 0)
{
    // The drop is built around the origin and then moved and turned, so its gradient turns with
    // it. The restore at the end keeps the transform from reaching the next drop.
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    QPainterPath d;
    // The tip is 1.3 sizes above the centre and the round end about 0.75 below it. A drop of size
    // 12 therefore reaches from 15.6 above its position to 9 below.
    d.moveTo(0, -size * 1.3);
    d.cubicTo(size * 0.2, -size * 0.5, size * 0.75, -size * 0.1, size * 0.6, size * 0.45);
    d.cubicTo(size * 0.45, size * 0.85, -size * 0.45, size * 0.85, -size * 0.6, size * 0.45);
    d.cubicTo(-size * 0.75, -size * 0.1, -size * 0.2, -size * 0.5, 0, -size * 1.3);
    fillOutlined(p, d,
        volume(
            QRectF(-size, -size * 0.4, 2 * size, 1.6 * size), fill.lighter(125), fill.darker(115)),
        1.8);
    p.restore();
}

// The base point is the middle of the flame's foot and h is measured upwards from it. Tilt moves
// the tip sideways while the foot stays put; half of it goes into the upper control points, so the
// sides bend along with the tip.
void flame(QPainter &p, const QPointF &base, double w, double h, double tilt = 0)
{
    QPainterPath f;
    f.moveTo(base.x() - w / 2, base.y());
    f.cubicTo(base.x() - w * 0.7, base.y() - h * 0.4, base.x() - w * 0.1 + tilt * 0.5,
        base.y() - h * 0.55, base.x() + tilt, base.y() - h);
    f.cubicTo(base.x() + w * 0.25 + tilt * 0.5, base.y() - h * 0.55, base.x() + w * 0.75,
        base.y() - h * 0.35, base.x() + w / 2, base.y());
    // Closes the foot with a shallow bowl that sinks about 0.175 w below the base. Leave that much
    // room where a flame stands on an edge.
    f.quadTo(base.x(), base.y() + w * 0.35, base.x() - w / 2, base.y());
    // The gradient runs upwards from the foot, dark orange to yellow, in the same coordinates as
    // the path. A caller that turns the painter turns the colours with the shape.
    QLinearGradient g(0, base.y(), 0, base.y() - h);
    g.setColorAt(0, QColor(0xE0, 0x4A, 0x1E));
    g.setColorAt(0.5, QColor(0xF2, 0x8C, 0x28));
    g.setColorAt(1, QColor(0xFF, 0xE0, 0x6A));
    fillOutlined(p, f, g, 2.0);
}

// A gold crown band with points; `points` small peaks topped by balls.
void crown(QPainter &p, const QPointF &baseCentre, double w, double h, int points)
{
    // The base centre is the middle of the lower edge, and the crown rises h above it. Use at
    // least one for points, because the spacing divides by it.
    std::vector<QPointF> pts;
    const double x0 = baseCentre.x() - w / 2, y0 = baseCentre.y();
    pts.emplace_back(x0, y0);
    // Even steps are tips and odd steps are dips, and both ends are tips. The count is therefore
    // that of the dips: points 3 gives i from 0 to 6, with four tips and three dips between them.
    for (int i = 0; i <= points * 2; ++i) {
        const double x = x0 + w * i / (points * 2.0);
        // A dip still stands at 45% of the height, which leaves a solid band below the tips.
        const double y = (i % 2 == 0) ? y0 - h : y0 - h * 0.45;
        pts.emplace_back(x, y);
    }
    pts.emplace_back(x0 + w, y0);
    fillOutlined(p, poly(pts), vgrad(y0 - h, y0, kGoldLight, kGold));
    // The balls go on after the band so that they cover its pointed corners. They sit at the same
    // x positions as the tips, and their radius is 4.5% of the width.
    for (int i = 0; i <= points; ++i)
        fillOutlined(p, ellipsePath({ x0 + w * i / double(points), y0 - h }, w * 0.045, w * 0.045),
            kGoldLight, 1.8);
}

// --- horses and beasts ------------------------------------------------------------------------

// A walking horse in profile facing right, body centre at the origin, about 330 units long.
void horse(QPainter &p, const QColor &coat, const QColor &shade, const QColor &mane)
{
    // The far legs use a shade a little darker than the body's, which separates them from the near
    // legs. They are painted first, so the belly hides their upper ends.
    const QColor far = shade.darker(108);
    // far legs first
    limb(p, { { 70, 20 }, { 78, 85 }, { 70, 150 } }, 22, far);
    limb(p, { { -85, 25 }, { -70, 90 }, { -82, 150 } }, 24, far);
    fillOutlined(
        p, poly({ { 58, 148 }, { 82, 148 }, { 84, 162 }, { 56, 162 } }), kInk.lighter(160));
    fillOutlined(
        p, poly({ { -94, 148 }, { -70, 148 }, { -68, 162 }, { -96, 162 } }), kInk.lighter(160));
    // tail
    limb(p, { { -125, -25 }, { -150, 10 }, { -155, 70 }, { -140, 115 } }, 18, mane);
    // body, neck and head in one silhouette
    const QPainterPath body = smooth({ { -130, -10 }, { -110, -45 }, { -40, -55 }, { 40, -58 },
        { 80, -90 }, { 106, -150 }, { 128, -186 }, { 158, -184 }, { 192, -150 }, { 222, -112 },
        { 226, -94 }, { 212, -84 }, { 186, -92 }, { 156, -110 }, { 138, -80 }, { 128, -10 },
        { 100, 40 }, { 30, 52 }, { -60, 50 }, { -118, 32 } });
    // The gradient rectangle sets the lighting for the whole silhouette and is not its exact
    // bounding box. Coat and shade come from the caller, so one drawing serves for differently
    // coloured horses.
    fillOutlined(p, body, volume(QRectF(-130, -175, 340, 230), coat, shade));
    // near legs
    limb(p, { { 100, 25 }, { 128, 75 }, { 112, 118 } }, 24, coat);
    // This hind leg stands on the ground, while the near foreleg above ends about 30 units higher
    // and has a tilted hoof, which gives the walking pose. The standing hooves reach y 162, the
    // number to use when placing the animal on a scene's ground.
    limb(p, { { -95, 30 }, { -112, 95 }, { -104, 150 } }, 26, coat);
    fillOutlined(
        p, poly({ { 102, 112 }, { 124, 116 }, { 118, 132 }, { 98, 128 } }), kInk.lighter(160));
    fillOutlined(
        p, poly({ { -116, 148 }, { -92, 148 }, { -90, 162 }, { -118, 162 } }), kInk.lighter(160));
    // mane along the neck
    const QPainterPath m = smooth({ { 38, -60 }, { 74, -96 }, { 100, -154 }, { 126, -194 },
        { 138, -182 }, { 116, -140 }, { 92, -98 }, { 60, -66 } });
    // The mane follows the back of the neck and overlaps it, so it has to come after the body
    // outline.
    fillOutlined(p, m, mane);
    // ear, eye, nostril, mouth
    fillOutlined(p, smooth({ { 132, -184 }, { 140, -208 }, { 152, -186 } }), coat);
    fillPlain(p, smooth({ { 138, -188 }, { 141, -200 }, { 146, -188 } }), alpha(shade, 0.8));
    fillPlain(p, ellipsePath({ 208, -110 }, 18, 14), alpha(shade, 0.6));
    // Eye and nostril are drawn without a pen. An outline on dots this small would make them
    // noticeably larger.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(164, -156), 5, 5.5);
    p.drawEllipse(QPointF(216, -104), 3.5, 3);
    p.setPen(ink(1.8));
    p.drawLine(QPointF(214, -88), QPointF(200, -90));
}

// A sitting canine howling up-right, paws at the origin; about 220 units tall.
void canine(QPainter &p, const QColor &coat, const QColor &shade, bool wolf)
{
    // tail along the ground
    limb(p, { { -55, -10 }, { -100, -5 }, { -130, -20 } }, wolf ? 18 : 12, shade);
    // far foreleg
    limb(p, { { 14, -80 }, { 10, -2 } }, 15, shade);
    // The muzzle position is shared by the head outline, the open mouth and the nose, so the three
    // move together. The wolf's is 10 units longer and 8 higher than the dog's; its tail is
    // thicker and its ear taller as well.
    const double noseX = wolf ? 98 : 88, noseY = wolf ? -224 : -216;
    const QPainterPath body
        = smooth({ { -75, -5 }, { -80, -50 }, { -58, -92 }, { -25, -118 }, { -6, -150 },
            { 8, -180 }, { 30, -198 }, { 66, -216 }, { noseX, noseY }, { noseX - 4, noseY + 14 },
            { 62, -192 }, { 52, -172 }, { 52, -130 }, { 44, -80 }, { 30, -2 } });
    fillOutlined(p, body, volume(QRectF(-80, -230, 180, 230), coat, shade));
    // haunch
    fillOutlined(p, smooth({ { -70, -5 }, { -72, -50 }, { -40, -70 }, { -15, -45 }, { -20, -5 } }),
        volume(QRectF(-75, -70, 60, 65), coat, shade));
    // near foreleg
    limb(p, { { 34, -85 }, { 36, -2 } }, 15, coat);
    // ear
    fillOutlined(p,
        poly({ { 12, -184 }, { wolf ? 4.0 : 6.0, wolf ? -220.0 : -210.0 }, { 32, -198 } }), coat);
    // open howling mouth
    fillOutlined(p, poly({ { noseX - 4, noseY + 8 }, { 66, -200 }, { noseX - 8, noseY + 14 } }),
        QColor(0x7A, 0x24, 0x24), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The snout points up and to the right, so a caller that needs the animal to look left mirrors
    // it with a negative x scale.
    p.drawEllipse(QPointF(40, -194), 4, 3.5);
    p.drawEllipse(QPointF(noseX, noseY + 1), 4.5, 4);
}

// --- 11 Justice -------------------------------------------------------------------------------

void pillar(QPainter &p, double x, double w, double top, double bottom, const QColor &light,
    const QColor &shade)
{
    // x is the left edge of the shaft. The light sits at 35% of the width with shade on both
    // sides, which makes the flat rectangle read as a round column lit from the left.
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, shade);
    g.setColorAt(0.35, light);
    g.setColorAt(1, shade);
    fillOutlined(p, poly({ { x, top }, { x + w, top }, { x + w, bottom }, { x, bottom } }), g);
    // fluting
    QPen flute(alpha(shade.darker(120), 0.6), 1.5);
    p.setPen(flute);
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(x + w * i / 4.0, top + 8), QPointF(x + w * i / 4.0, bottom - 8));
    // capital and base
    fillOutlined(p,
        poly(
            { { x - 10, top - 26 }, { x + w + 10, top - 26 }, { x + w + 4, top }, { x - 4, top } }),
        hgrad(x - 10, x + w + 10, light, shade));
    fillOutlined(p,
        poly({ { x - 4, bottom }, { x + w + 4, bottom }, { x + w + 12, bottom + 24 },
            { x - 12, bottom + 24 } }),
        hgrad(x - 12, x + w + 12, light, shade));
}

void sceneJustice(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kDayTop, kDayLow));
    // purple veil between the pillars, folded
    {
        // The ramp is just 48 units wide, and the reflecting spread runs it back and forth, so a
        // full fold repeats after 96 units across the 340-wide cloth.
        QLinearGradient folds(80, 0, 128, 0);
        folds.setSpread(QGradient::ReflectSpread);
        folds.setColorAt(0, QColor(0x5B, 0x33, 0x7E));
        folds.setColorAt(1, QColor(0x7E, 0x52, 0xA3));
        QPainterPath veil;
        veil.moveTo(80, 70);
        veil.lineTo(420, 70);
        veil.lineTo(420, 600);
        veil.lineTo(80, 600);
        veil.closeSubpath();
        fillPlain(p, veil, folds);
        // A second pass darkens the cloth towards the floor. It lies over the folds, so their
        // pattern still shows through.
        fillPlain(p, veil, vgrad(70, 600, alpha(Qt::black, 0.0), alpha(Qt::black, 0.25)));
        // rod
        fillOutlined(p, poly({ { 70, 62 }, { 430, 62 }, { 430, 74 }, { 70, 74 } }),
            vgrad(62, 74, kGoldLight, kGold));
    }
    // stone floor
    fillPlain(p, poly({ { 0, 600 }, { 500, 600 }, { 500, 720 }, { 0, 720 } }),
        vgrad(600, 720, QColor(0xB8, 0xB4, 0xB8), QColor(0x7E, 0x7A, 0x86)));
    p.setPen(QPen(alpha(kStoneShade, 0.7), 2));
    p.drawLine(QPointF(0, 640), QPointF(500, 640));
    p.drawLine(QPointF(0, 690), QPointF(500, 690));
    // The top and bottom spacing of the joints differs, 90 against 96 and 90 against 100, so the
    // lines spread apart towards the viewer and the floor seems to recede.
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(40 + i * 90, 600), QPointF(20 + i * 96, 640));
        p.drawLine(QPointF(70 + i * 90, 640), QPointF(40 + i * 100, 690));
    }
    // The two pillars mirror each other about x 250. They overlap the veil by 4 units on each side
    // and so hide its cut edges.
    pillar(p, 22, 62, 110, 600, QColor(0xB4, 0xB2, 0xBA), QColor(0x70, 0x6E, 0x7C));
    pillar(p, 416, 62, 110, 600, QColor(0xB4, 0xB2, 0xBA), QColor(0x70, 0x6E, 0x7C));

    // throne back, seen above the shoulders
    {
        // An open curve closed by a straight line, so the throne meets the floor with a flat edge
        // at y 600. A closed smooth curve would bulge below it.
        QPainterPath back = smooth({ { 160, 600 }, { 150, 250 }, { 175, 150 }, { 250, 120 },
                                       { 325, 150 }, { 350, 250 }, { 340, 600 } },
            false);
        back.closeSubpath();
        fillOutlined(p, back, hgrad(150, 350, QColor(0x9C, 0x9A, 0xA6), QColor(0x6A, 0x68, 0x76)));
    }

    const QPointF head(250, 200);
    const double hr = 32;
    Face f;
    f.style = Hair::Long;
    // The back hair goes on after the throne and before the mantle and robe, so the clothes cover
    // its lower ends.
    hairBack(p, head, hr, f);

    // green mantle behind the red robe
    fillOutlined(p,
        smooth({ { 205, 250 }, { 165, 300 }, { 150, 450 }, { 140, 598 }, { 360, 598 }, { 350, 450 },
            { 335, 300 }, { 295, 250 } }),
        hgrad(140, 360, kGreen.lighter(115), kGreenShade));
    // red robe: shoulders, lap and knees, falling to the floor
    const QPainterPath robe
        = smooth({ { 250, 238 }, { 292, 250 }, { 310, 290 }, { 305, 400 }, { 328, 470 },
            { 322, 598 }, { 178, 598 }, { 172, 470 }, { 195, 400 }, { 190, 290 }, { 208, 250 } });
    fillOutlined(p, poly({ { 238, 222 }, { 262, 222 }, { 262, 250 }, { 238, 250 } }), kSkinShade);
    for (double x : { 218.0, 268.0 })
        fillOutlined(p,
            smooth(
                { { x, 600 }, { x + 6, 592 }, { x + 24, 594 }, { x + 28, 610 }, { x + 2, 612 } }),
            kWhite);
    fillOutlined(p, robe, volume(QRectF(170, 240, 160, 360), kRed.lighter(112), kRedShade));
    // knees and folds
    p.setPen(QPen(alpha(kRedShade.darker(120), 0.8), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The folds are open curves. With the robe's brush still active, the area between each curve
    // and its chord would be filled.
    p.setBrush(Qt::NoBrush);
    // Four separate strokes share one path, each begun by a moveTo, so a single drawPath call
    // paints them with the same pen.
    QPainterPath folds;
    folds.moveTo(250, 470);
    folds.quadTo(248, 540, 252, 596);
    folds.moveTo(200, 480);
    folds.quadTo(205, 540, 198, 596);
    folds.moveTo(300, 480);
    folds.quadTo(296, 540, 302, 596);
    folds.moveTo(195, 460);
    folds.quadTo(250, 445, 305, 460);
    p.drawPath(folds);
    // girdle
    fillOutlined(p,
        smooth(
            { { 194, 392 }, { 250, 402 }, { 306, 392 }, { 308, 404 }, { 250, 414 }, { 192, 404 } }),
        vgrad(392, 414, kGoldLight, kGold), 2.0);
    // collar: a square gold clasp
    fillOutlined(p, poly({ { 238, 250 }, { 262, 250 }, { 262, 268 }, { 238, 268 } }),
        vgrad(250, 268, kGoldLight, kGold));
    face(p, head, hr, f);
    // crown with a square jewel
    crown(p, { 250, 178 }, 70, 30, 3);
    fillOutlined(p, poly({ { 243, 160 }, { 257, 160 }, { 257, 172 }, { 243, 172 } }),
        QColor(0x3A, 0x7F, 0xC0), 1.8);

    // sword, upright in the right hand (viewer's left)
    limb(p, { { 200, 262 }, { 172, 330 }, { 165, 345 } }, 24, kRed);
    // The sword is stacked from the blade down to the pommel over the sleeve, and the hand comes
    // last. The hand at y 338 falls in the middle of the grip, which runs from 318 to 360.
    fillOutlined(p, poly({ { 160, 70 }, { 166, 56 }, { 172, 70 }, { 172, 310 }, { 160, 310 } }),
        hgrad(158, 174, QColor(0xF2, 0xF4, 0xF8), QColor(0x9C, 0xA4, 0xB4)));
    fillOutlined(p, poly({ { 136, 308 }, { 196, 308 }, { 196, 318 }, { 136, 318 } }),
        vgrad(308, 318, kGoldLight, kGold));
    fillOutlined(p, poly({ { 161, 318 }, { 171, 318 }, { 171, 360 }, { 161, 360 } }), kHairDark);
    fillOutlined(p, ellipsePath({ 166, 364 }, 7, 7), kGold, 1.8);
    handAt(p, { 166, 338 }, 13);

    // scales, balanced, in the left hand (viewer's right)
    limb(p, { { 300, 262 }, { 330, 330 }, { 340, 342 } }, 24, kRed);
    // Beam, strings, post and pans are measured from this height, but the arm and the hand use
    // fixed coordinates. Moving the scales means moving those too.
    const double beamY = 318;
    p.setPen(ink(1.6));
    // The same two x values hang the strings here and the pans below. They lie 58 units to either
    // side of the post at 340, and both pans hang 70 below the beam, so the scales are level.
    for (double bx : { 282.0, 398.0 }) {
        p.drawLine(QPointF(bx, beamY), QPointF(bx - 22, beamY + 70));
        p.drawLine(QPointF(bx, beamY), QPointF(bx + 22, beamY + 70));
    }
    fillOutlined(p,
        poly({ { 278, beamY - 4 }, { 402, beamY - 4 }, { 402, beamY + 4 }, { 278, beamY + 4 } }),
        vgrad(beamY - 4, beamY + 4, kGoldLight, kGold), 2.0);
    fillOutlined(p,
        poly(
            { { 337, beamY - 30 }, { 343, beamY - 30 }, { 343, beamY + 14 }, { 337, beamY + 14 } }),
        kGold, 1.8);
    fillOutlined(
        p, poly({ { 332, beamY - 40 }, { 348, beamY - 40 }, { 340, beamY - 28 } }), kGoldLight, 1.6);
    for (double bx : { 282.0, 398.0 }) {
        QPainterPath pan;
        pan.moveTo(bx - 28, beamY + 70);
        pan.lineTo(bx + 28, beamY + 70);
        pan.quadTo(bx + 22, beamY + 92, bx, beamY + 92);
        pan.quadTo(bx - 22, beamY + 92, bx - 28, beamY + 70);
        fillOutlined(p, pan, vgrad(beamY + 70, beamY + 92, kGoldLight, kGold));
    }
    // Painted after the beam and post so that the fingers cover the place where they are held.
    handAt(p, { 340, 326 }, 13);
}

// --- 12 The Hanged Man ------------------------------------------------------------------------

void leaves(QPainter &p, const QPointF &at, double size, double angleDeg)
{
    p.save();
    p.translate(at);
    p.rotate(angleDeg);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(size * 0.5, -size * 0.35, size, 0);
    leaf.quadTo(size * 0.5, size * 0.35, 0, 0);
    // The gradient runs along the leaf's own axis, because it is set while the painter is turned.
    // Each leaf is light at the stem and dark at the tip, whatever its direction.
    fillOutlined(p, leaf, hgrad(0, size, kGreen.lighter(120), kGreenShade), 1.8);
    p.restore();
}

void sceneHangedMan(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kBlueTop, kBlueLow));
    // The range reaches down to y 640, but the meadow painted next starts near 600 and hides the
    // flat lower edge.
    mountains(p, { { 60, 520 }, { 170, 470 }, { 330, 500 }, { 450, 460 } }, 640,
        QColor(0x9D, 0xB0, 0xCF), QColor(0x82, 0x96, 0xB8));
    fillPlain(p, ridge({ { 0, 610 }, { 120, 595 }, { 260, 615 }, { 380, 598 }, { 500, 612 } }, 720),
        vgrad(595, 720, QColor(0x6F, 0xA8, 0x5C), QColor(0x3C, 0x72, 0x40)));
    // grass tufts
    p.setPen(QPen(alpha(kGreenShade, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    // Fourteen tufts, 35 units apart. The remainder of i by 3 places them in turn at y 650, 668
    // and 686, which breaks up what would otherwise be a straight row.
    for (int i = 0; i < 14; ++i) {
        const double x = 18 + i * 35.0, y = 650 + (i % 3) * 18.0;
        p.drawLine(QPointF(x, y), QPointF(x - 6, y - 9));
        p.drawLine(QPointF(x, y), QPointF(x, y - 12));
        p.drawLine(QPointF(x, y), QPointF(x + 6, y - 9));
    }

    // the living tau: trunk and crossbeam of rough wood with sprouts
    const QColor wood(0x8A, 0x5A, 0x34), woodShade(0x5C, 0x3A, 0x22);
    // The trunk is painted before the crossbeam, so the beam covers its upper end, and the roots
    // follow later to cover its foot.
    fillOutlined(p,
        smooth(
            { { 228, 700 }, { 232, 400 }, { 236, 120 }, { 264, 120 }, { 268, 400 }, { 274, 700 } },
            true),
        hgrad(228, 274, wood.lighter(115), woodShade));
    fillOutlined(p,
        smooth({ { 70, 86 }, { 250, 80 }, { 430, 88 }, { 432, 118 }, { 250, 112 }, { 68, 116 } }),
        vgrad(80, 118, wood.lighter(120), woodShade));
    // cut knots on the ends
    fillOutlined(p, ellipsePath({ 70, 101 }, 8, 15), QColor(0xC9, 0x9A, 0x62), 2.0);
    fillOutlined(p, ellipsePath({ 431, 103 }, 8, 15), QColor(0xC9, 0x9A, 0x62), 2.0);
    const struct
    {
        // One row per leaf: the point it grows from, its length and its direction in degrees. The
        // angles for the top of the beam are negative because those leaves point upwards. Move the
        // rows along with the wood if the tree changes.
        double x, y, size, angle;
    } sprouts[] = { { 100, 86, 30, -125 }, { 104, 86, 26, -80 }, { 150, 84, 24, -60 },
        { 200, 82, 22, -115 }, { 300, 82, 22, -65 }, { 350, 85, 24, -120 }, { 396, 88, 30, -55 },
        { 400, 88, 26, -100 }, { 140, 114, 22, 120 }, { 370, 114, 22, 60 }, { 228, 630, 26, 200 },
        { 272, 600, 26, -20 }, { 70, 110, 24, 170 }, { 432, 110, 24, 10 } };
    for (const auto &sp : sprouts)
        leaves(p, { sp.x, sp.y }, sp.size, sp.angle);
    // roots into the ground
    limb(p, { { 232, 690 }, { 210, 705 }, { 185, 712 } }, 10, woodShade);
    limb(p, { { 268, 690 }, { 292, 704 }, { 318, 710 } }, 10, woodShade);

    // rope from the beam to the ankle
    limb(p, { { 250, 112 }, { 250, 150 } }, 5, QColor(0xC8, 0xB0, 0x78));

    // halo behind the head, which hangs low
    const QPointF head(250, 548);
    halo(p, head, 100, QColor(0xFF, 0xE0, 0x70), 1.0);
    p.setPen(QPen(alpha(kGold, 0.9), 3, Qt::SolidLine, Qt::RoundCap));
    // Rays 15 degrees apart, with alternating lengths that end at 86 and 74. They begin at 60,
    // just outside the disc of radius 56 that is painted afterwards.
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24;
        const double r2 = (i % 2) ? 74 : 86;
        p.drawLine(head + QPointF(60 * std::cos(a), 60 * std::sin(a)),
            head + QPointF(r2 * std::cos(a), r2 * std::sin(a)));
    }
    fillPlain(p, ellipsePath(head, 56, 56), alpha(QColor(0xFF, 0xF0, 0xB0), 0.8));
    p.setPen(QPen(kGold, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(head, 56, 56);

    const QColor hose = kRed, hoseShade = kRedShade;
    // bent leg behind: knee out to the right, foot crossing behind the straight leg
    limb(p, { { 262, 318 }, { 330, 250 }, { 262, 200 } }, 30,
        QBrush(hgrad(250, 340, hose, hoseShade)));
    fillOutlined(p, smooth({ { 262, 186 }, { 244, 194 }, { 244, 212 }, { 265, 214 } }),
        QColor(0x6A, 0x42, 0x2A));
    // straight leg from the tied foot down to the hip
    limb(p, { { 246, 160 }, { 246, 250 }, { 244, 330 } }, 32,
        QBrush(hgrad(228, 262, hose.lighter(115), hoseShade)));
    // tied foot and rope coil
    fillOutlined(p,
        smooth({ { 236, 158 }, { 244, 140 }, { 264, 136 }, { 266, 150 }, { 256, 162 } }),
        QColor(0x6A, 0x42, 0x2A));
    // The coil goes over the boot and the end of the rope, so that the foot appears tied.
    fillOutlined(p, poly({ { 232, 150 }, { 262, 150 }, { 262, 160 }, { 232, 160 } }),
        QColor(0xC8, 0xB0, 0x78), 1.8);

    // arms folded behind the back: only the elbows show, as wings of blue sleeve
    limb(p, { { 215, 470 }, { 180, 420 }, { 214, 370 } }, 24, kBlueShade);
    limb(p, { { 285, 470 }, { 320, 420 }, { 286, 370 } }, 24, kBlueShade);

    // blue tunic, upside down: hem at the hips above, collar below
    const QPainterPath tunic = smooth({ { 212, 322 }, { 250, 310 }, { 288, 322 }, { 296, 370 },
        { 290, 430 }, { 292, 490 }, { 250, 505 }, { 208, 490 }, { 210, 430 }, { 204, 370 } });
    // The tunic covers the tops of the legs and the ends of the sleeves, so it belongs after both.
    // Belt, buttons and collar then go on top of it.
    fillOutlined(p, tunic, volume(QRectF(200, 310, 100, 200), kBlue.lighter(125), kBlueShade));
    // belt and buttons
    fillOutlined(p, poly({ { 206, 352 }, { 294, 352 }, { 295, 366 }, { 205, 366 } }),
        vgrad(352, 366, kGoldLight, kGold), 2.0);
    for (int i = 0; i < 3; ++i)
        fillOutlined(p, ellipsePath({ 250, 395.0 + i * 30 }, 4.5, 4.5), kGoldLight, 1.6);
    // collar
    fillOutlined(p,
        smooth({ { 222, 492 }, { 250, 512 }, { 278, 492 }, { 262, 510 }, { 238, 510 } }), kWhite,
        2.0);

    // head upside down with golden hair falling toward the ground
    p.save();
    p.translate(head);
    // After the half turn, local y points up the canvas. The neck at local 20 to 42 lands at 528
    // to 506 and meets the collar, while the hair at local -66 hangs down to 614.
    p.rotate(180);
    Face f;
    // The style stays Short on purpose for this pose: hairBack would let the hair fall towards the
    // chin, which here is upwards. The loose hair is drawn separately and painted before the face.
    f.hair = kHairGold;
    fillOutlined(p, poly({ { -10, 42 }, { 10, 42 }, { 10, 20 }, { -10, 20 } }), kSkinShade);
    // hair hangs toward the ground, past the crown of the head
    fillOutlined(p,
        smooth({ { -27, 0 }, { -34, -36 }, { -20, -60 }, { 0, -66 }, { 20, -60 }, { 34, -36 },
            { 27, 0 } }),
        vgrad(-66, 0, kHairGold.darker(115), kHairGold.lighter(110)));
    face(p, { 0, 0 }, 30, f);
    p.restore();
}

// --- 13 Death -------------------------------------------------------------------------------

void skull(QPainter &p, const QPointF &c, double r)
{
    const QPainterPath s = smooth({ { c.x(), c.y() - r }, { c.x() + 0.85 * r, c.y() - 0.4 * r },
        { c.x() + 0.7 * r, c.y() + 0.45 * r }, { c.x() + 0.35 * r, c.y() + 1.0 * r },
        { c.x() - 0.35 * r, c.y() + 1.0 * r }, { c.x() - 0.7 * r, c.y() + 0.45 * r },
        { c.x() - 0.85 * r, c.y() - 0.4 * r } });
    fillOutlined(p, s, volume(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), kWhite, kWhiteShade));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 0.33 * r, c.y() + 0.05 * r), 0.22 * r, 0.26 * r);
    p.drawEllipse(QPointF(c.x() + 0.33 * r, c.y() + 0.05 * r), 0.22 * r, 0.26 * r);
    p.drawPolygon(QPolygonF({ QPointF(c.x(), c.y() + 0.3 * r),
        QPointF(c.x() - 0.09 * r, c.y() + 0.5 * r), QPointF(c.x() + 0.09 * r, c.y() + 0.5 * r) }));
    p.setPen(ink(1.6));
    p.drawLine(
        QPointF(c.x() - 0.35 * r, c.y() + 0.75 * r), QPointF(c.x() + 0.35 * r, c.y() + 0.75 * r));
    // Five short strokes across the mouth line form the teeth. They are 0.13 r apart, about 2.9
    // units for r 22.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(c.x() + i * 0.13 * r, c.y() + 0.66 * r),
            QPointF(c.x() + i * 0.13 * r, c.y() + 0.85 * r));
}

void rose(QPainter &p, const QPointF &c, double r, const QColor &petal, const QColor &heart)
{
    QPainterPath petals;
    // Five petals, 72 degrees apart with the first one at the top. Their centres lie 0.55 r out
    // and their radius is 0.5 r, so neighbours overlap but a tiny gap stays open at the centre.
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * kPi / 180;
        petals.addEllipse(QPointF(c.x() + std::cos(a) * r * 0.55, c.y() + std::sin(a) * r * 0.55),
            r * 0.5, r * 0.5);
    }
    // Winding fill keeps the overlaps solid, and simplified() then merges the petals into one
    // region, so the ink runs along the outside of the flower and not through every petal.
    petals.setFillRule(Qt::WindingFill);
    fillOutlined(p, petals.simplified(), petal, 1.8);
    // Besides giving the flower its centre, this disc covers the small gap that the petals leave
    // there.
    fillOutlined(p, ellipsePath(c, r * 0.3, r * 0.3), heart, 1.6);
}

// A distant tower, kept without ink so that it stays in the background. x is the left edge, and
// the battlements rise a fifth of the width above top.
void tower(QPainter &p, double x, double w, double top, double base, const QColor &light,
    const QColor &shade)
{
    fillPlain(p, poly({ { x, base }, { x, top }, { x + w, top }, { x + w, base } }),
        hgrad(x, x + w, light, shade));
    // battlements
    const double m = w / 5;
    // Steps of two over five equal parts leave merlons at parts 0, 2 and 4 with gaps between them.
    // For w 26 each part is 5.2 wide.
    for (int i = 0; i < 5; i += 2)
        fillPlain(p,
            poly({ { x + i * m, top }, { x + i * m, top - m }, { x + (i + 1) * m, top - m },
                { x + (i + 1) * m, top } }),
            hgrad(x, x + w, light, shade));
    fillPlain(p,
        poly({ { x + w * 0.4, top + w * 0.6 }, { x + w * 0.6, top + w * 0.6 },
            { x + w * 0.6, top + w * 1.1 }, { x + w * 0.4, top + w * 1.1 } }),
        shade.darker(140));
}

void sceneDeath(QPainter &p)
{
    // dawn sky: grey above, warm at the horizon
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(0x8E, 0x96, 0xA8));
    sky.setColorAt(0.6, QColor(0xC9, 0xC2, 0xB8));
    sky.setColorAt(1, QColor(0xF2, 0xD0, 0x8E));
    p.fillRect(QRectF(0, 0, 500, 720), sky);
    // rising sun between the two towers on the right
    halo(p, { 437, 470 }, 90, QColor(0xFF, 0xE0, 0x90), 0.9);
    // The sun is centred at 470. The ridge and then the ground are painted over its lower half,
    // and that is what makes it look half risen; drawn after them it would be a full disc in front
    // of the land.
    fillPlain(p, ellipsePath({ 437, 470 }, 28, 28),
        vgrad(442, 470, QColor(0xFF, 0xF6, 0xD8), QColor(0xF6, 0xC8, 0x5A)));
    fillPlain(p, ridge({ { 0, 470 }, { 150, 462 }, { 300, 472 }, { 500, 468 } }, 490),
        QColor(0x8C, 0x8E, 0x9E));
    tower(p, 388, 26, 390, 480, QColor(0x8A, 0x88, 0x96), QColor(0x5E, 0x5C, 0x6C));
    tower(p, 466, 26, 385, 480, QColor(0x8A, 0x88, 0x96), QColor(0x5E, 0x5C, 0x6C));
    // Starts 2 units above the feet of the towers, so their lower edges disappear behind the land.
    ground(p, 478, QColor(0x3E, 0x4A, 0x34), QColor(0x7C, 0x80, 0x5E));
    // a river winding toward the sun
    fillPlain(p,
        smooth({ { 436, 480 }, { 450, 480 }, { 420, 500 }, { 470, 530 }, { 500, 545 }, { 500, 580 },
            { 440, 540 }, { 396, 504 } }),
        vgrad(480, 580, QColor(0xF2, 0xE2, 0xB8), QColor(0x8E, 0xAA, 0xC6)));

    // fallen crown on the ground
    p.save();
    p.translate(86, 668);
    p.rotate(-24);
    crown(p, { 0, 0 }, 66, 30, 3);
    fillOutlined(p, ellipsePath({ 0, 0 }, 33, 7), vgrad(-7, 7, kGold, kGold.darker(130)), 2.0);
    p.restore();

    // the white horse, walking to the left
    p.save();
    p.translate(250, 500);
    // The horse is drawn facing right, so a negative x scale makes it walk to the left. Until the
    // restore, larger x values lie further left on the canvas.
    p.scale(-1, 1);
    {
        // Mirroring changes no sizes, so the ink factor stays at 1.
        InkScale k(1.0);
        horse(p, kWhite, QColor(0xC2, 0xBC, 0xB0), QColor(0xA8, 0xA4, 0x9E));
        // black caparison with a red trim under the rider
        fillOutlined(p,
            smooth(
                { { -90, -58 }, { 30, -62 }, { 40, -20 }, { 20, 20 }, { -70, 22 }, { -95, -10 } }),
            vgrad(-60, 20, QColor(0x3A, 0x34, 0x44), QColor(0x1A, 0x16, 0x22)));
        p.setPen(QPen(kRed, 3));
        p.setBrush(Qt::NoBrush);
        // The trim is an open curve over the lower anchors of the cloth, so the red line follows
        // the hem and leaves the top edge under the rider plain.
        p.drawPath(smooth({ { -95, -10 }, { -70, 22 }, { 20, 20 }, { 40, -20 } }, false));
        // bridle and reins
        p.setPen(ink(3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(146, -180), QPointF(196, -96));
        p.drawLine(QPointF(172, -128), QPointF(214, -122));
        // The reins end at local (62, -112). Mirrored about x 250 and moved down by 500, that is
        // (188, 388) on the canvas, next to the rider's hand at (188, 392).
        p.drawPath(smooth({ { 198, -98 }, { 130, -70 }, { 62, -112 } }, false));
    }
    p.restore();

    // From here on the rider is placed in canvas coordinates, outside the horse's transform. If
    // the horse is moved, the rider does not follow and has to be shifted by the same amount.
    const QColor armour(0x2C, 0x2A, 0x36), armourHi(0x6A, 0x68, 0x7C);
    // rider's far leg shows under the horse's belly as a black greave
    limb(p, { { 262, 470 }, { 250, 540 } }, 22, armour);
    // rider: black armoured torso
    const QPainterPath torso = smooth({ { 250, 330 }, { 292, 338 }, { 298, 400 }, { 292, 452 },
        { 240, 462 }, { 228, 400 }, { 232, 345 } });
    fillOutlined(p, torso, volume(QRectF(225, 330, 75, 135), armourHi, armour));
    // breastplate ridge highlight
    p.setPen(QPen(alpha(QColor(0xA8, 0xA6, 0xBA), 0.8), 2));
    p.drawLine(QPointF(262, 350), QPointF(262, 445));
    // leg over the flank
    limb(p, { { 262, 452 }, { 244, 500 }, { 256, 560 } }, 26,
        QBrush(volume(QRectF(240, 450, 30, 110), armourHi, armour)));
    fillOutlined(p, smooth({ { 244, 556 }, { 274, 554 }, { 268, 570 }, { 236, 570 } }), armour);
    // helmet-framed skull with a red plume
    limb(p, { { 272, 282 }, { 300, 252 }, { 330, 262 }, { 340, 290 } }, 10, kRed);
    fillOutlined(p,
        smooth({ { 236, 300 }, { 240, 265 }, { 264, 252 }, { 290, 265 }, { 292, 300 }, { 282, 330 },
            { 246, 330 } }),
        volume(QRectF(236, 252, 56, 80), armourHi, armour));
    skull(p, { 264, 300 }, 22);
    // banner on a pole held by the right arm: black, with a white rose
    limb(p, { { 288, 350 }, { 304, 392 }, { 318, 374 } }, 18,
        QBrush(volume(QRectF(286, 350, 36, 44), armourHi, armour)));
    fillOutlined(p, poly({ { 318, 80 }, { 326, 80 }, { 326, 520 }, { 318, 520 } }),
        hgrad(318, 326, QColor(0xA0, 0x76, 0x48), QColor(0x5C, 0x3A, 0x22)), 2.0);
    fillOutlined(p, ellipsePath({ 322, 76 }, 7, 7), kGold, 1.8);
    // The flag begins at x 326, the right edge of the pole. Its free edge has uneven anchors,
    // which the smooth curve turns into a wave.
    const QPainterPath flag = smooth({ { 326, 92 }, { 400, 86 }, { 478, 100 }, { 470, 150 },
        { 480, 205 }, { 400, 196 }, { 326, 210 } });
    fillOutlined(p, flag, vgrad(86, 210, QColor(0x34, 0x30, 0x3E), QColor(0x16, 0x12, 0x1E)));
    rose(p, { 400, 148 }, 34, kWhite, kGold);
    handAt(p, { 320, 372 }, 12, armourHi, armour);
    // hand on the reins
    limb(p, { { 238, 352 }, { 206, 400 }, { 190, 392 } }, 18,
        QBrush(volume(QRectF(186, 350, 54, 52), armourHi, armour)));
    handAt(p, { 188, 392 }, 11, armourHi, armour);
    // The shoulder plates are painted last to hide where the arms join the torso.
    for (const QPointF &sh : { QPointF(238, 346), QPointF(290, 346) })
        fillOutlined(p, ellipsePath(sh, 18, 13),
            volume(QRectF(sh.x() - 18, sh.y() - 13, 36, 26), armourHi, armour));
}

// --- 14 Temperance -------------------------------------------------------------------------

void iris(QPainter &p, const QPointF &base, double h)
{
    p.setPen(QPen(kGreenShade, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base - QPointF(0, h));
    leaves(p, base, h * 0.7, -100);
    leaves(p, base, h * 0.6, -70);
    const QPointF top = base - QPointF(0, h);
    const QColor petal(0xE8, 0xC2, 0x2E);
    // One drooping petal for each side, then the upright one in the middle, which covers the point
    // where they meet.
    for (int s : { -1, 1 })
        fillOutlined(p,
            smooth({ top, top + QPointF(s * 14, -4), top + QPointF(s * 18, 10),
                top + QPointF(s * 6, 8) }),
            petal, 1.8);
    fillOutlined(p, smooth({ top + QPointF(-5, 2), top + QPointF(0, -22), top + QPointF(5, 2) }),
        petal.lighter(115), 1.8);
}

void sceneTemperance(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kBlueTop, kBlueLow));
    mountains(p, { { 330, 470 }, { 410, 430 }, { 480, 460 } }, 560, QColor(0xA6, 0xB6, 0xD6),
        QColor(0x86, 0x96, 0xBC), true);
    // crown of light over the far pass, at the end of the path
    halo(p, { 410, 440 }, 70, QColor(0xFF, 0xF0, 0xA0), 0.95);
    p.setPen(QPen(alpha(kGold, 0.85), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays from -180 to 0 degrees, spaced evenly by dividing by 11. With y pointing down
    // this is the upper half circle, so no ray runs into the land.
    for (int i = 0; i < 12; ++i) {
        const double a = (-180 + i * 180.0 / 11) * kPi / 180;
        p.drawLine(QPointF(410 + 30 * std::cos(a), 430 + 30 * std::sin(a)),
            QPointF(410 + 54 * std::cos(a), 430 + 54 * std::sin(a)));
    }
    crown(p, { 410, 438 }, 50, 24, 3);
    // meadow
    fillPlain(p, ridge({ { 0, 540 }, { 150, 530 }, { 300, 550 }, { 500, 535 } }, 720),
        vgrad(530, 720, QColor(0x8C, 0xBE, 0x6E), QColor(0x3C, 0x76, 0x42)));
    // path from the pool's edge up to the light
    fillPlain(p,
        smooth({ { 270, 720 }, { 330, 650 }, { 300, 600 }, { 370, 560 }, { 405, 540 }, { 415, 540 },
            { 390, 565 }, { 345, 605 }, { 380, 650 }, { 350, 720 } }),
        vgrad(540, 720, QColor(0xEA, 0xDC, 0xAA), QColor(0xC8, 0xB0, 0x7A)));
    // pool on the left
    const QPainterPath pool = smooth(
        { { -20, 600 }, { 100, 585 }, { 210, 610 }, { 230, 660 }, { 160, 700 }, { -20, 710 } });
    fillOutlined(p, pool, vgrad(585, 710, QColor(0x7E, 0xB4, 0xDE), QColor(0x2F, 0x5C, 0x9E)), 2.0);
    p.setPen(QPen(alpha(Qt::white, 0.7), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 620), QPointF(90, 620));
    p.drawLine(QPointF(120, 640), QPointF(170, 640));
    p.drawLine(QPointF(30, 670), QPointF(70, 670));
    iris(p, { 30, 600 }, 60);
    iris(p, { 70, 596 }, 74);
    iris(p, { 112, 594 }, 54);

    // great red-gold wings
    const QColor wingA(0xE0, 0x6A, 0x3A), wingB(0xA8, 0x2E, 0x2A);
    for (int s : { -1, 1 }) {
        // The sign s mirrors the wing about x 250. The factors are written as 30.0 and not 30,
        // because a whole-number expression with a variable may not be narrowed to double inside
        // braces.
        const QPainterPath w = smooth({ { 250 + s * 30.0, 250 }, { 250 + s * 110.0, 140 },
            { 250 + s * 190.0, 60 }, { 250 + s * 215.0, 80 }, { 250 + s * 200.0, 180 },
            { 250 + s * 160.0, 300 }, { 250 + s * 110.0, 420 }, { 250 + s * 60.0, 380 } });
        fillOutlined(p, w, hgrad(250, 250 + s * 210.0, wingA, wingB));
        // The feather lines use the same mirrored coordinates as the wing, so both sides match.
        p.setPen(QPen(alpha(kRedShade, 0.7), 2));
        for (int i = 1; i < 4; ++i) {
            p.drawLine(QPointF(250 + s * (50.0 + i * 25), 300 - i * 30),
                QPointF(250 + s * (120.0 + i * 25), 380 - i * 90));
        }
    }

    const QPointF head(250, 170);
    const double hr = 30;
    Face f;
    f.hair = kHairGold;
    f.style = Hair::Long;
    f.eyesClosed = true;
    // The glow and the back hair go on after the wings and before the robe, which puts them
    // between the two.
    halo(p, head, 70, QColor(0xFF, 0xF2, 0xB0), 0.8);
    hairBack(p, head, hr, f);
    // white robe
    const QPainterPath robe
        = smooth({ { 250, 208 }, { 300, 222 }, { 318, 300 }, { 318, 420 }, { 340, 560 },
            { 330, 640 }, { 170, 640 }, { 160, 560 }, { 182, 420 }, { 182, 300 }, { 200, 222 } });
    fillOutlined(
        p, poly({ { 240, 196 }, { 260, 196 }, { 260, 224 }, { 240, 224 } }), kSkinShade, 2.0);
    // The robe covers the lower part of the neck, which is therefore drawn before it.
    fillOutlined(p, robe, volume(QRectF(160, 210, 180, 430), kWhite, kWhiteShade));
    p.setPen(QPen(kWhiteShade.darker(112), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(220, 440), QPointF(205, 630));
    p.drawLine(QPointF(280, 440), QPointF(295, 630));
    p.drawLine(QPointF(250, 460), QPointF(250, 635));
    // one foot on the land, the other in the pool with the ankle under the ripples
    fillOutlined(
        p, smooth({ { 276, 634 }, { 306, 630 }, { 326, 642 }, { 306, 652 }, { 276, 650 } }), kSkin);
    // This foot lies inside the pool, whose edge reaches x 230, while the other stands on the path
    // side. Both come after the robe so that the hem does not cover them.
    fillOutlined(p, smooth({ { 190, 636 }, { 220, 634 }, { 222, 650 }, { 190, 652 } }), kSkin);
    p.setPen(QPen(alpha(Qt::white, 0.85), 2));
    p.setBrush(Qt::NoBrush);
    // The ripple crosses the ankle and must stay unfilled, as a brush would paint a disc over the
    // foot.
    p.drawEllipse(QPointF(205, 652), 28, 6);
    // square of white and red triangle on the chest
    fillOutlined(p, poly({ { 226, 244 }, { 274, 244 }, { 274, 292 }, { 226, 292 } }), kWhite, 2.0);
    fillOutlined(p, poly({ { 250, 250 }, { 270, 286 }, { 230, 286 } }), kRed, 2.0);
    face(p, head, hr, f);
    // solar sign on the brow
    fillOutlined(p, ellipsePath({ 250, 148 }, 6, 6), kGoldLight, 1.6);

    // cups and the stream between them
    const QPointF upper(182, 318), lower(322, 408);
    limb(p, { { 205, 235 }, { 185, 290 }, { 182, 316 } }, 22, kWhite);
    limb(p, { { 295, 235 }, { 318, 330 }, { 322, 404 } }, 22, kWhite);
    QPainterPath stream;
    // The stream ends 20 units above the lower cup's origin while the rim of that cup is at 26, so
    // the water ends inside the bowl once the cup is painted over it.
    stream.moveTo(upper + QPointF(14, -12));
    stream.cubicTo(upper + QPointF(70, -20), lower + QPointF(-40, -80), lower + QPointF(-2, -20));
    QPen water(QColor(0x6C, 0xB4, 0xE8), 7, Qt::SolidLine, Qt::RoundCap);
    // The same path is stroked three times from wide to narrow: 12 for the ink, 7 for the water
    // and 2 for the highlight. This leaves an edge of 2.5 units, like other outlines.
    p.setPen(ink(12));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stream);
    p.setPen(water);
    p.drawPath(stream);
    p.setPen(QPen(alpha(Qt::white, 0.8), 2));
    p.drawPath(stream);
    // The cups are painted after the stream to cover its ends, and each hand after its cup. Only
    // the upper cup is turned.
    for (const QPointF &c : { upper, lower }) {
        const bool top = (c == upper);
        p.save();
        p.translate(c);
        if (top)
            p.rotate(-40);
        fillOutlined(p,
            smooth({ { -16, -26 }, { 16, -26 }, { 12, -6 }, { 3, 0 }, { 3, 8 }, { 10, 14 },
                { -10, 14 }, { -3, 8 }, { -3, 0 }, { -12, -6 } }),
            hgrad(-16, 16, kGoldLight, kGold), 2.0);
        p.restore();
        handAt(p, c + QPointF(0, 4), 11);
    }
}

// --- 15 The Devil ----------------------------------------------------------------------------

void chain(QPainter &p, const QPointF &a, const QPointF &b, double sag)
{
    const int links = 11;
    for (int i = 0; i <= links; ++i) {
        const double t = double(i) / links;
        // The term 4t(1 - t) is 0 at both ends and 1 in the middle, so sag is the depth at
        // mid-span. With sag 40, link 5 has t = 0.4545 and hangs 39.7 units below the straight
        // line.
        const QPointF pt = a + (b - a) * t + QPointF(0, sag * 4 * t * (1 - t));
        p.setBrush(Qt::NoBrush);
        p.setPen(ink(5.0));
        // Wide and tall ellipses alternate, which suggests links seen in turn from the front and
        // from the side. The ellipses are not rotated along the chain.
        p.drawEllipse(pt, (i % 2) ? 6.0 : 3.5, (i % 2) ? 3.5 : 6.0);
        p.setPen(QPen(QColor(0xB8, 0xB8, 0xC4), 2.6));
        p.drawEllipse(pt, (i % 2) ? 6.0 : 3.5, (i % 2) ? 3.5 : 6.0);
    }
}

// Everything is measured from the centre of the head, and the feet end about 228 units below it.
// The flag selects hair, body outline, tail and clothing, so that both figures share the same
// pose.
void boundFigure(QPainter &p, const QPointF &headC, bool woman)
{
    const double r = 18;
    Face f;
    f.style = woman ? Hair::Long : Hair::Short;
    f.hair = woman ? kHairGold : kHairDark;
    const double x = headC.x(), y = headC.y();
    // The tail leaves the body on the left for her and on the right for him, away from the
    // pedestal between them. It is painted first, so the body covers its root.
    const QColor tailTip = woman ? QColor(0x6A, 0x3A, 0x7A) : QColor(0xF2, 0x8C, 0x28);
    // tail: grapes for her, a flame for him
    limb(p,
        { { x + (woman ? -14 : 14), y + 120 }, { x + (woman ? -40 : 40), y + 150 },
            { x + (woman ? -46 : 46), y + 110 } },
        5, kSkinShade);
    if (woman) {
        // Six grapes in two rows of three. The remainder gives the column, 7 units apart, and the
        // whole-number division i / 3 gives the row, the second one 7 units higher.
        for (int i = 0; i < 6; ++i)
            fillOutlined(p,
                ellipsePath({ x - 46 + (i % 3) * 7 - 7, y + 104 - (i / 3) * 7.0 }, 5, 5), tailTip,
                1.4);
    } else {
        flame(p, { x + 46, y + 112 }, 16, 26);
    }
    // Called after the tail and before the limbs, so long hair hangs behind the shoulders. For the
    // man, whose style is Short, it draws nothing.
    hairBack(p, headC, r, f);
    // legs
    limb(p, { { x - 8, y + 140 }, { x - 11, y + 190 }, { x - 12, y + 228 } }, 15, QBrush(kSkin));
    limb(p, { { x + 8, y + 140 }, { x + 11, y + 190 }, { x + 12, y + 228 } }, 15,
        QBrush(kSkinShade));
    // torso
    const QPainterPath body = woman
        ? smooth({ { x, y + 20 }, { x + 24, y + 30 }, { x + 18, y + 80 }, { x + 24, y + 130 },
            { x, y + 150 }, { x - 24, y + 130 }, { x - 18, y + 80 }, { x - 24, y + 30 } })
        : smooth({ { x, y + 20 }, { x + 30, y + 30 }, { x + 24, y + 90 }, { x + 20, y + 135 },
            { x, y + 145 }, { x - 20, y + 135 }, { x - 24, y + 90 }, { x - 30, y + 30 } });
    fillOutlined(p, body, volume(QRectF(x - 30, y + 20, 60, 130), kSkin, kSkinShade));
    // simple loin wrap
    fillOutlined(p,
        smooth({ { x - 22, y + 112 }, { x + 22, y + 112 }, { x + 20, y + 150 }, { x, y + 158 },
            { x - 20, y + 150 } }),
        vgrad(y + 112, y + 158, QColor(0x6E, 0x5A, 0x48), QColor(0x4A, 0x3A, 0x2E)), 2.0);
    if (woman)
        fillOutlined(p,
            smooth(
                { { x - 20, y + 40 }, { x + 20, y + 40 }, { x + 18, y + 66 }, { x - 18, y + 66 } }),
            QColor(0x6E, 0x5A, 0x48), 2.0);
    // arms hanging
    limb(p, { { x - 22, y + 36 }, { x - 32, y + 86 }, { x - 30, y + 120 } }, 11, QBrush(kSkin));
    limb(
        p, { { x + 22, y + 36 }, { x + 32, y + 86 }, { x + 30, y + 120 } }, 11, QBrush(kSkinShade));
    // The face goes on after the arms and body, and the horns follow because they grow out of the
    // hair that face paints.
    face(p, headC, r, f);
    // small horns
    for (int s : { -1, 1 })
        fillOutlined(p,
            smooth({ { x + s * 8, y - 15 }, { x + s * 14, y - 30 }, { x + s * 12, y - 14 } }),
            QColor(0xE8, 0xDE, 0xC8), 1.6);
}

void sceneDevil(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, QColor(0x0C, 0x0A, 0x12));
    sky.setColorAt(0.7, QColor(0x24, 0x1C, 0x2C));
    sky.setColorAt(1, QColor(0x3A, 0x26, 0x26));
    p.fillRect(QRectF(0, 0, 500, 720), sky);
    halo(p, { 250, 300 }, 260, QColor(0x8A, 0x30, 0x28), 0.35);
    // ground
    fillPlain(p, poly({ { 0, 600 }, { 500, 600 }, { 500, 720 }, { 0, 720 } }),
        vgrad(600, 720, QColor(0x4A, 0x34, 0x30), QColor(0x26, 0x1A, 0x1C)));

    // bat wings
    const QColor wingA(0x5A, 0x46, 0x62), wingB(0x2E, 0x22, 0x36);
    // The upper edge is one long curve, and the lower edge is made of quadratic arcs between the
    // wing fingers. The lines drawn next run from near the shoulder to the points where those arcs
    // meet.
    for (int s : { -1, 1 }) {
        QPainterPath w;
        const double cx = 250;
        w.moveTo(cx + s * 40, 270);
        w.cubicTo(cx + s * 100, 180, cx + s * 170, 110, cx + s * 235, 100);
        w.quadTo(cx + s * 215, 170, cx + s * 230, 250);
        w.quadTo(cx + s * 200, 240, cx + s * 180, 290);
        w.quadTo(cx + s * 150, 270, cx + s * 125, 320);
        w.quadTo(cx + s * 100, 300, cx + s * 70, 340);
        w.closeSubpath();
        fillOutlined(p, w, hgrad(cx, cx + s * 235, wingA, wingB));
        p.setPen(QPen(QColor(0x1A, 0x12, 0x22), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx + s * 60, 260), QPointF(cx + s * 235, 100));
        p.drawLine(QPointF(cx + s * 75, 270), QPointF(cx + s * 230, 250));
        p.drawLine(QPointF(cx + s * 75, 280), QPointF(cx + s * 180, 290));
        p.drawLine(QPointF(cx + s * 70, 290), QPointF(cx + s * 125, 320));
    }

    // black pedestal, half a cube
    fillOutlined(p,
        poly(
            { { 165, 470 }, { 335, 470 }, { 345, 480 }, { 345, 600 }, { 155, 600 }, { 155, 480 } }),
        vgrad(470, 600, QColor(0x3A, 0x36, 0x40), QColor(0x0E, 0x0C, 0x12)));
    // The lighter strip is the pedestal's top surface. It reuses the upper corners of the block,
    // so the two must change together.
    fillOutlined(p, poly({ { 165, 470 }, { 335, 470 }, { 345, 480 }, { 155, 480 } }),
        QColor(0x52, 0x4E, 0x5A), 2.0);
    p.setBrush(Qt::NoBrush);
    // The ring is drawn twice, 7 wide in ink and then 3.5 wide in grey, which leaves a dark edge
    // of 1.75 inside and outside. Both chains start at its centre.
    p.setPen(ink(7));
    p.drawEllipse(QPointF(250, 525), 10, 10);
    p.setPen(QPen(QColor(0xB8, 0xB8, 0xC4), 3.5));
    p.drawEllipse(QPointF(250, 525), 10, 10);

    const QColor fur(0x7A, 0x5C, 0x46), furShade(0x4A, 0x34, 0x28);
    // goat legs crouching on the pedestal, with talons
    for (int s : { -1, 1 }) {
        // Hip, knee and foot: the knee swings out to 75 while the foot comes back to 62, which
        // gives the crouch. The torso is painted afterwards and covers the hips.
        limb(p, { { 250 + s * 25.0, 400 }, { 250 + s * 75.0, 420 }, { 250 + s * 62.0, 468 } }, 34,
            QBrush(volume(QRectF(200, 390, 100, 80), fur, furShade)));
        // Three talons per foot, spreading slightly because their tips are 12 units apart and
        // their roots 8.
        for (int t = -1; t <= 1; ++t)
            limb(p, { { 250 + s * 62.0 + t * 8, 462 }, { 250 + s * 62.0 + t * 12, 474 } }, 5,
                QColor(0xD8, 0xCC, 0xA8));
    }
    // torso
    const QPainterPath torso = smooth({ { 250, 238 }, { 300, 250 }, { 305, 320 }, { 290, 410 },
        { 250, 425 }, { 210, 410 }, { 195, 320 }, { 200, 250 } });
    fillOutlined(p, torso, volume(QRectF(195, 238, 110, 190), fur.lighter(120), furShade));
    p.setPen(QPen(alpha(furShade.darker(130), 0.8), 2));
    p.drawLine(QPointF(250, 290), QPointF(250, 400));
    // drawArc counts in sixteenths of a degree, counter-clockwise from the right. Starting at 200
    // and sweeping 140 passes through 270, the bottom of the ellipse, so these are lower curves.
    p.drawArc(QRectF(214, 270, 36, 26), 200 * 16, 140 * 16);
    p.drawArc(QRectF(250, 270, 36, 26), 200 * 16, 140 * 16);

    // right arm raised, palm open
    limb(p, { { 208, 258 }, { 150, 250 }, { 128, 195 } }, 24, QBrush(fur));
    fillOutlined(p,
        smooth({ { 112, 196 }, { 112, 160 }, { 122, 150 }, { 132, 150 }, { 142, 156 }, { 146, 196 },
            { 130, 206 } }),
        volume(QRectF(110, 150, 40, 56), fur.lighter(130), furShade));
    p.setPen(ink(1.6));
    p.drawLine(QPointF(122, 168), QPointF(122, 152));
    p.drawLine(QPointF(132, 168), QPointF(132, 151));
    // left arm down with the torch pointing at the ground
    limb(p, { { 292, 258 }, { 340, 320 }, { 336, 372 } }, 24, QBrush(fur));
    fillOutlined(p, poly({ { 334, 360 }, { 344, 360 }, { 326, 470 }, { 318, 468 } }),
        hgrad(318, 344, QColor(0x8A, 0x62, 0x3A), QColor(0x4A, 0x30, 0x1C)), 2.0);
    halo(p, { 322, 500 }, 70, QColor(0xFF, 0x9A, 0x3A), 0.55);
    p.save();
    p.translate(322, 474);
    // A half turn points the flame at the ground, and the extra 8 degrees lean it along the
    // slanted torch. The tip, 58 units from the foot, ends up near (314, 531).
    p.rotate(188);
    flame(p, { 0, 0 }, 30, 58);
    p.restore();
    handAt(p, { 338, 372 }, 13, fur.lighter(120), furShade);

    // head: horns, ears, beard, glaring eyes
    const QPointF head(250, 196);
    // Horns and ears come before the head so that its outline covers their roots.
    for (int s : { -1, 1 }) {
        fillOutlined(p,
            smooth({ { 250 + s * 14.0, 168 }, { 250 + s * 40.0, 132 }, { 250 + s * 80.0, 100 },
                { 250 + s * 70.0, 122 }, { 250 + s * 44.0, 160 }, { 250 + s * 30.0, 176 } }),
            vgrad(100, 176, QColor(0xE8, 0xDE, 0xC8), QColor(0xA8, 0x98, 0x80)));
        fillOutlined(p,
            smooth({ { 250 + s * 30.0, 186 }, { 250 + s * 66.0, 172 }, { 250 + s * 40.0, 200 } }),
            fur);
    }
    fillOutlined(p,
        smooth({ { 250, 160 }, { 284, 176 }, { 282, 218 }, { 262, 242 }, { 238, 242 }, { 218, 218 },
            { 216, 176 } }),
        volume(QRectF(216, 160, 68, 84), fur.lighter(125), furShade));
    fillOutlined(p, smooth({ { 232, 228 }, { 250, 270 }, { 268, 228 }, { 250, 236 } }),
        QColor(0x3A, 0x2A, 0x22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xB8, 0x30));
    p.drawEllipse(QPointF(236, 196), 6, 5);
    p.drawEllipse(QPointF(264, 196), 6, 5);
    p.setBrush(kInk);
    // The pupils are narrow and upright on wide amber eyes, which gives the glare together with
    // the brows that slope down to the middle.
    p.drawEllipse(QPointF(236, 196), 2, 4);
    p.drawEllipse(QPointF(264, 196), 2, 4);
    p.setPen(ink(2.5));
    p.drawLine(QPointF(226, 184), QPointF(244, 190));
    p.drawLine(QPointF(274, 184), QPointF(256, 190));
    // a grim mouth with two small fangs above the beard
    fillOutlined(p, smooth({ { 236, 222 }, { 250, 228 }, { 264, 222 }, { 250, 232 } }),
        QColor(0x5A, 0x1A, 0x1A), 2.0);
    for (int s : { -1, 1 })
        fillOutlined(p,
            poly({ { 250 + s * 6.0, 225 }, { 250 + s * 10.0, 225 }, { 250 + s * 8.0, 233 } }),
            kWhite, 1.2);
    // inverted star above the brow
    p.setPen(QPen(QColor(0xF4, 0xEC, 0xD8), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    {
        std::vector<QPointF> pts;
        for (int i = 0; i < 5; ++i) {
            // Steps of 144 degrees jump to every second corner of a pentagon, so joining the
            // points in order draws a star of crossing lines. Starting at 90 degrees puts the
            // first tip at the bottom, as y grows downwards.
            const double a = (90 + i * 144) * kPi / 180;
            pts.emplace_back(250 + 20 * std::cos(a), 128 + 20 * std::sin(a));
        }
        p.drawPath(poly(pts));
    }

    // the chained pair, loosely bound to the ring
    boundFigure(p, { 95, 430 }, true);
    boundFigure(p, { 405, 430 }, false);
    // The chains end at x 110 and 390, close to the inner ends of the neck rings, which span 14
    // units to either side of 95 and 405. The rings are painted afterwards and cover the last
    // links.
    chain(p, { 250, 525 }, { 110, 452 }, 40);
    chain(p, { 250, 525 }, { 390, 452 }, 40);
    // The rings sit at y 452, which is 22 below the heads' centre and just under the chin at 18,
    // so they rest on the neck.
    for (double x : { 95.0, 405.0 }) {
        p.setBrush(Qt::NoBrush);
        p.setPen(ink(6));
        p.drawEllipse(QPointF(x, 452), 14, 5);
        p.setPen(QPen(QColor(0xB8, 0xB8, 0xC4), 3));
        p.drawEllipse(QPointF(x, 452), 14, 5);
    }
}

// --- 16 The Tower ----------------------------------------------------------------------------

void fallingFigure(
    QPainter &p, const QPointF &c, double angle, const QColor &robeColour, bool crowned)
{
    p.save();
    p.translate(c);
    // The angle tilts the whole figure about its middle; at 0 it falls straight down. Head and
    // crown are drawn in a second, nested transform, so the two restores at the end are both
    // needed.
    p.rotate(angle);
    // head toward +y: the figure plunges head first, legs kicking above
    const QColor hose = robeColour.darker(150);
    limb(p, { { -10, -40 }, { -18, -80 }, { -14, -118 } }, 15, QBrush(hose));
    limb(p, { { 10, -40 }, { 34, -72 }, { 22, -104 } }, 15, QBrush(hose.lighter(120)));
    fillOutlined(p, ellipsePath({ -14, -124 }, 8, 11), QColor(0x5A, 0x3A, 0x26), 2.0);
    fillOutlined(p, ellipsePath({ 22, -110 }, 8, 11), QColor(0x5A, 0x3A, 0x26), 2.0);
    // One arm is painted before the body and the other after it, which places them on opposite
    // sides of the figure.
    limb(p, { { -20, 16 }, { -48, 38 }, { -66, 66 } }, 12, QBrush(robeColour));
    fillOutlined(p,
        smooth({ { 0, 30 }, { 24, 22 }, { 26, -20 }, { 24, -50 }, { -24, -50 }, { -26, -20 },
            { -24, 22 } }),
        volume(QRectF(-26, -50, 52, 80), robeColour.lighter(125), robeColour.darker(135)));
    fillOutlined(p, poly({ { -25, -16 }, { 25, -16 }, { 25, -6 }, { -25, -6 } }),
        vgrad(-16, -6, kGoldLight, kGold), 1.8);
    limb(p, { { 20, 16 }, { 50, 28 }, { 74, 44 } }, 12, QBrush(robeColour.darker(115)));
    handAt(p, { -68, 70 }, 8);
    handAt(p, { 77, 46 }, 8);
    p.save();
    p.translate(0, 50);
    // The head is turned upside down within the figure, because face draws the chin towards
    // positive y while this body has its head end there. The neck at local 14 to 26 thus reaches
    // back to the shoulders.
    p.rotate(180);
    fillOutlined(p, poly({ { -7, 14 }, { 7, 14 }, { 7, 26 }, { -7, 26 } }), kSkinShade, 2.0);
    Face f;
    f.hair = crowned ? kHairGold : kHairDark;
    face(p, { 0, 0 }, 21, f);
    if (crowned)
        crown(p, { 0, -14 }, 34, 14, 3);
    p.restore();
    p.restore();
}

void lightning(QPainter &p, const std::vector<QPointF> &pts)
{
    // The bolt stays open, and the brush is cleared below, so the zigzag is drawn as a line and
    // its bends are not filled in.
    const QPainterPath bolt = poly(pts, false);
    QPen glow(
        alpha(QColor(0xFF, 0xF4, 0xB0), 0.35), 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(glow);
    p.drawPath(bolt);
    // The passes go from wide to narrow over the translucent glow: 13 for the ink, 9 for the
    // yellow and 3 for the white core. Reversing them would bury the bright centre. The mitred
    // joins keep the corners sharp.
    p.setPen(ink(13));
    p.drawPath(bolt);
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x50), 9, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(bolt);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xE8), 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(bolt);
}

void sceneTower(QPainter &p)
{
    p.fillRect(
        QRectF(0, 0, 500, 720), vgrad(0, 720, QColor(0x08, 0x08, 0x10), QColor(0x26, 0x22, 0x34)));
    // storm clouds
    cloud(p, { 90, 110 }, 200, QColor(0x4A, 0x48, 0x58), QColor(0x26, 0x24, 0x30));
    cloud(p, { 420, 70 }, 220, QColor(0x4A, 0x48, 0x58), QColor(0x26, 0x24, 0x30));
    cloud(p, { 450, 250 }, 150, QColor(0x3C, 0x3A, 0x4A), QColor(0x22, 0x20, 0x2C));
    // rocky peak
    const QPainterPath rock = smooth({ { -20, 720 }, { -10, 640 }, { 90, 600 }, { 150, 520 },
        { 190, 480 }, { 310, 480 }, { 360, 530 }, { 410, 600 }, { 510, 640 }, { 520, 720 } });
    fillOutlined(p, rock, hgrad(100, 420, QColor(0x8A, 0x84, 0x7E), QColor(0x46, 0x40, 0x40)));
    p.setPen(QPen(QColor(0x3A, 0x34, 0x36), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(170, 540), QPointF(140, 620));
    p.drawLine(QPointF(140, 620), QPointF(160, 700));
    p.drawLine(QPointF(330, 540), QPointF(360, 620));
    p.drawLine(QPointF(250, 560), QPointF(270, 640));
    p.drawLine(QPointF(90, 640), QPointF(60, 700));

    // the tower, gently tapering, with courses of stone
    const double top = 170, base = 490;
    const QPainterPath body = poly({ { 185, base }, { 198, top }, { 302, top }, { 315, base } });
    fillOutlined(p, body, hgrad(185, 315, QColor(0xB0, 0xAC, 0xB6), QColor(0x62, 0x5E, 0x6C)));
    p.save();
    // The courses are drawn as plain horizontal lines, wider than the tower, and the clip trims
    // them to the tapering walls. The restore after the loop lifts the clip; without it the flames
    // and everything later would be cut off.
    p.setClipPath(body);
    p.setPen(QPen(alpha(QColor(0x44, 0x40, 0x4C), 0.7), 1.6));
    for (int row = 0; row < 16; ++row) {
        const double y = top + 20 + row * 20;
        p.drawLine(QPointF(180, y), QPointF(320, y));
        for (int i = 0; i < 5; ++i) {
            // Odd rows shift by 15, half of the 30-unit block, so the joints of one course do not
            // line up with the next.
            const double x = 190 + i * 30 + ((row % 2) ? 15 : 0);
            p.drawLine(QPointF(x, y), QPointF(x, y + 20));
        }
    }
    p.restore();
    // broken top with jagged edge
    fillOutlined(p,
        poly({ { 192, top + 4 }, { 210, top - 12 }, { 228, top + 2 }, { 246, top - 16 },
            { 262, top }, { 280, top - 14 }, { 296, top + 2 }, { 308, top + 4 }, { 300, top + 22 },
            { 200, top + 22 } }),
        hgrad(190, 310, QColor(0xBC, 0xB8, 0xC2), QColor(0x6E, 0x6A, 0x78)));
    // windows with flames
    for (const QPointF &w : { QPointF(250, 250), QPointF(222, 360), QPointF(282, 400) }) {
        QPainterPath win;
        win.moveTo(w.x() - 12, w.y() + 24);
        win.lineTo(w.x() - 12, w.y());
        // Starts at the left end and sweeps -180 degrees, which is clockwise over the top, to form
        // the round arch down to the right side.
        win.arcTo(QRectF(w.x() - 12, w.y() - 12, 24, 24), 180, -180);
        win.lineTo(w.x() + 12, w.y() + 24);
        win.closeSubpath();
        fillOutlined(p, win, QColor(0x2A, 0x10, 0x08));
        // The flame is 52 tall in a window that rises 12 above its reference point. It starts 22
        // below that point, so the tip ends 30 above it and licks out over the wall.
        flame(p, { w.x(), w.y() + 22 }, 26, 52, 8);
    }
    // door
    fillOutlined(p, poly({ { 236, 490 }, { 236, 455 }, { 250, 442 }, { 264, 455 }, { 264, 490 } }),
        QColor(0x3A, 0x2A, 0x22));
    // flames leaping from the broken top
    flame(p, { 214, top + 4 }, 30, 60, -10);
    flame(p, { 250, top }, 40, 80, 6);
    flame(p, { 288, top + 4 }, 30, 56, 12);

    // crown blown off
    p.save();
    p.translate(340, 110);
    p.rotate(32);
    // With points 4 this crown has five tips. The band added below its base belongs to the same
    // tilted group.
    crown(p, { 0, 0 }, 92, 42, 4);
    fillOutlined(p, poly({ { -46, 0 }, { 46, 0 }, { 46, 10 }, { -46, 10 } }),
        vgrad(0, 10, kGold, kGold.darker(125)), 2.0);
    p.restore();

    // lightning striking the crown's seat
    lightning(p, { { 20, 0 }, { 90, 60 }, { 70, 78 }, { 160, 130 }, { 140, 146 }, { 230, 185 } });

    // drops of fire
    const QColor fire(0xF0, 0x8A, 0x1E);
    const QPointF drops[]
        = { { 60, 210 }, { 110, 270 }, { 70, 330 }, { 140, 400 }, { 40, 450 }, { 120, 480 },
              { 380, 200 }, { 430, 310 }, { 370, 360 }, { 455, 420 }, { 400, 470 }, { 350, 290 } };
    // The remainder gives the drops sizes of 12, 14 and 16 in turn, so the repeated shape looks
    // less uniform.
    for (int k = 0; k < int(std::size(drops)); ++k)
        yod(p, drops[k], 12 + (k % 3) * 2, fire);

    fallingFigure(p, { 110, 370 }, 25, kBlue, true);
    fallingFigure(p, { 400, 390 }, -30, kRed, false);
}

// --- 17 The Star ------------------------------------------------------------------------------

void sceneStar(QPainter &p)
{
    // The ramp ends at 520, near the top of the meadow, so the sky reaches its lowest colour where
    // the land begins.
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 520, kNightTop, kNightLow));
    // the great star
    const QPointF big(250, 118);
    halo(p, big, 150, QColor(0xFF, 0xF0, 0xA0), 0.6);
    fillOutlined(p, starPath(big, 92, 34, 8),
        volume(QRectF(160, 30, 180, 180), QColor(0xFF, 0xF6, 0xC8), kGold));
    // Turned by 22.5 degrees from the default, half the distance between two tips, so the tips of
    // this smaller star fall into the notches of the large one.
    fillPlain(p, starPath(big, 54, 20, 8, -67.5), alpha(kGoldLight, 0.9));
    // seven small white stars around it
    const QPointF small[] = { { 60, 60 }, { 440, 60 }, { 70, 210 }, { 430, 210 }, { 140, 290 },
        { 360, 290 }, { 250, 300 } };
    // Each halo is followed at once by its star, so the glow stays behind the shape it belongs to.
    for (const QPointF &s : small) {
        halo(p, s, 30, QColor(0xFF, 0xFF, 0xFF), 0.35);
        fillOutlined(p, starPath(s, 24, 9, 8), QColor(0xFA, 0xFA, 0xFF), 2.0);
    }
    // distant mountains
    mountains(p, { { 120, 440 }, { 220, 470 }, { 330, 420 }, { 440, 455 } }, 540,
        QColor(0x62, 0x72, 0xAC), QColor(0x4A, 0x5A, 0x90));
    // meadow at night
    fillPlain(p, ridge({ { 0, 510 }, { 160, 520 }, { 320, 505 }, { 500, 520 } }, 720),
        vgrad(505, 720, QColor(0x4E, 0x8A, 0x5A), QColor(0x22, 0x4E, 0x34)));
    // a tree on the hill with the bird
    limb(p, { { 70, 520 }, { 72, 440 }, { 66, 370 } }, 10, QColor(0x6A, 0x48, 0x30));
    limb(p, { { 71, 450 }, { 96, 420 } }, 6, QColor(0x6A, 0x48, 0x30));
    {
        // Four overlapping ellipses are merged into one crown of leaves. As with the other merged
        // shapes, winding fill has to be set first to keep the overlaps from turning into holes.
        QPainterPath crownPath;
        crownPath.addEllipse(QPointF(48, 380), 32, 28);
        crownPath.addEllipse(QPointF(96, 382), 30, 26);
        crownPath.addEllipse(QPointF(72, 350), 34, 30);
        crownPath.addEllipse(QPointF(72, 400), 36, 20);
        crownPath.setFillRule(Qt::WindingFill);
        fillOutlined(p, crownPath.simplified(),
            volume(QRectF(16, 320, 112, 100), QColor(0x6A, 0xAA, 0x66), kGreenShade));
    }
    // the bird: a red ibis with a long bill, perched on top
    {
        // Legs, body, head and bill are offsets from this point, so the bird moves as one. Its
        // feet reach y 328, a little below the top of the leaves at 320, which makes it perch in
        // them.
        const QPointF b(78, 312);
        limb(p, { { b.x() - 2, b.y() + 8 }, { b.x() - 4, b.y() + 16 } }, 3, kInk);
        fillOutlined(p,
            smooth({ { b.x() - 24, b.y() + 2 }, { b.x() - 6, b.y() - 10 },
                { b.x() + 12, b.y() - 4 }, { b.x() + 6, b.y() + 10 }, { b.x() - 12, b.y() + 10 } }),
            kRed, 2.0);
        fillOutlined(p, ellipsePath({ b.x() + 16, b.y() - 14 }, 7, 6), kRed, 2.0);
        p.setPen(ink(3));
        QPainterPath bill;
        bill.moveTo(b.x() + 22, b.y() - 14);
        bill.quadTo(b.x() + 34, b.y() - 10, b.x() + 38, b.y() + 2);
        p.drawPath(bill);
    }
    // pool on the right
    const QPainterPath pool = smooth({ { 250, 600 }, { 330, 560 }, { 470, 555 }, { 540, 580 },
        { 540, 700 }, { 420, 705 }, { 290, 660 } });
    fillOutlined(p, pool, vgrad(555, 705, QColor(0x6A, 0x9C, 0xD6), QColor(0x2A, 0x4E, 0x8A)), 2.0);
    p.setPen(QPen(alpha(Qt::white, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(360, 590), QPointF(420, 590));
    p.drawLine(QPointF(400, 640), QPointF(470, 640));

    // the kneeling woman: left knee on the land, right foot in the pool
    const QPointF head(232, 352);
    const double hr = 26;
    Face f;
    f.hair = kHairGold;
    f.style = Hair::Long;
    hairBack(p, head, hr, f);
    const QColor shift(0xE8, 0xEC, 0xF6), shiftShade(0xB6, 0xBE, 0xD6);
    // right leg: thigh forward, shin down into the water
    limb(p, { { 250, 482 }, { 306, 478 }, { 318, 540 }, { 322, 586 } }, 24,
        QBrush(volume(QRectF(240, 470, 90, 130), kSkin, kSkinShade)));
    fillOutlined(p, smooth({ { 310, 586 }, { 334, 582 }, { 350, 594 }, { 318, 600 } }), kSkin, 2.0);
    p.setPen(QPen(alpha(Qt::white, 0.85), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(324, 598), 30, 6);
    // left leg: knee down on the grass, shin lying back
    limb(p, { { 222, 488 }, { 212, 550 }, { 206, 592 }, { 160, 596 }, { 128, 598 } }, 24,
        QBrush(volume(QRectF(120, 480, 110, 120), kSkin, kSkinShade)));
    fillOutlined(p, smooth({ { 132, 590 }, { 112, 596 }, { 106, 606 }, { 134, 606 } }), kSkin, 2.0);
    // the shift: short skirt over the thighs
    fillOutlined(p,
        smooth({ { 204, 440 }, { 262, 440 }, { 300, 462 }, { 306, 494 }, { 262, 506 }, { 244, 562 },
            { 198, 566 }, { 194, 500 } }),
        volume(QRectF(190, 440, 120, 130), shift, shiftShade));
    p.setPen(QPen(shiftShade.darker(110), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(214, 470), QPointF(210, 556));
    p.drawLine(QPointF(240, 480), QPointF(286, 490));
    fillOutlined(
        p, poly({ { 224, 370 }, { 240, 370 }, { 240, 392 }, { 224, 392 } }), kSkinShade, 2.0);
    // The upper part overlaps the skirt by 10 units, and the belt is placed over that seam.
    fillOutlined(p,
        smooth({ { 232, 382 }, { 262, 392 }, { 266, 420 }, { 260, 450 }, { 204, 450 }, { 198, 420 },
            { 202, 392 } }),
        volume(QRectF(196, 380, 72, 72), shift, shiftShade));
    fillOutlined(p, poly({ { 200, 436 }, { 264, 436 }, { 264, 446 }, { 200, 446 } }),
        vgrad(436, 446, kGoldLight, kGold), 1.8);
    face(p, head, hr, f);

    // jugs and their streams
    const QColor jug(0xD0, 0x7A, 0x3C), jugShade(0x8A, 0x4A, 0x24);
    const QPointF leftJug(140, 470), rightJug(320, 470);
    limb(p, { { 206, 396 }, { 168, 440 }, { 146, 462 } }, 14, QBrush(kSkin));
    limb(p, { { 258, 396 }, { 294, 430 }, { 312, 458 } }, 14, QBrush(kSkin));
    // Draws a jug around its own origin with the mouth at local (0, -24). Turned by -60 degrees
    // the mouth lies about 21 units left and 12 up, close to where the left stream begins; +60
    // mirrors that for the right.
    auto drawJug = [&](const QPointF &c, double rot) {
        p.save();
        p.translate(c);
        p.rotate(rot);
        fillOutlined(p,
            smooth({ { -10, -24 }, { 10, -24 }, { 8, -16 }, { 20, -2 }, { 16, 20 }, { -16, 20 },
                { -20, -2 }, { -8, -16 } }),
            volume(QRectF(-20, -24, 40, 44), jug.lighter(115), jugShade), 2.0);
        p.restore();
    };
    QPainterPath toLand, toPool;
    // The streams are painted before the jugs, so the lips cover their upper ends. They use
    // offsets from the jugs, but the arms above do not, so moving a jug also means moving an arm.
    toLand.moveTo(leftJug + QPointF(-18, -10));
    toLand.cubicTo(
        leftJug + QPointF(-50, 0), leftJug + QPointF(-60, 60), leftJug + QPointF(-62, 120));
    toPool.moveTo(rightJug + QPointF(18, -10));
    toPool.cubicTo(
        rightJug + QPointF(50, 0), rightJug + QPointF(70, 60), rightJug + QPointF(74, 110));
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
        const QPointF s = leftJug + QPointF(-62, 122);
        // The five lines fan out by -40, -20, 0, 20 and 40 from a point 2 units below the end of
        // the stream, and alternate between 20 and 28 units in depth.
        p.drawLine(s, s + QPointF(-40 + i * 20, 20 + (i % 2) * 8));
    }
    drawJug(leftJug, -60);
    drawJug(rightJug, 60);
    handAt(p, leftJug + QPointF(6, -6), 10);
    handAt(p, rightJug + QPointF(-6, -6), 10);
}

// --- 18 The Moon ------------------------------------------------------------------------------

void sceneMoon(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 560, kNightTop, kNightLow));
    // the moon with a calm face, within a larger rayed disc
    const QPointF mc(250, 140);
    halo(p, mc, 160, QColor(0xF8, 0xF0, 0xC0), 0.45);
    p.setPen(QPen(alpha(kGoldLight, 0.85), 3, Qt::SolidLine, Qt::RoundCap));
    // Thirty-two rays that start at 82, just outside the disc of radius 80. Even ones reach 118
    // and odd ones 100.
    for (int i = 0; i < 32; ++i) {
        const double a = i * 2 * kPi / 32;
        const double r2 = (i % 2) ? 100 : 118;
        p.drawLine(mc + QPointF(82 * std::cos(a), 82 * std::sin(a)),
            mc + QPointF(r2 * std::cos(a), r2 * std::sin(a)));
    }
    fillOutlined(p, ellipsePath(mc, 80, 80),
        volume(QRectF(170, 60, 160, 160), QColor(0xFF, 0xF6, 0xD0), QColor(0xE6, 0xC8, 0x6A)));
    // crescent within: a darker crescent on the right edge
    {
        QPainterPath disc = ellipsePath(mc, 80, 80);
        // Subtracting an ellipse shifted 22 to the left leaves the crescent. At its widest it
        // spans from x 302 to 330, and the cut passes beyond the left edge of the disc, so nothing
        // remains there.
        QPainterPath cut = ellipsePath(mc + QPointF(-22, 0), 74, 78);
        fillPlain(p, disc.subtracted(cut), alpha(QColor(0xC8, 0xA0, 0x40), 0.55));
    }
    // calm face
    p.setPen(ink(2.5));
    p.setBrush(Qt::NoBrush);
    // Eyelids, nose and mouth are separate strokes in one path. This face is drawn by hand and not
    // with face, which would add skin, ears and hair.
    QPainterPath lids;
    lids.moveTo(214, 134);
    lids.quadTo(228, 144, 242, 134);
    lids.moveTo(258, 134);
    lids.quadTo(272, 144, 286, 134);
    lids.moveTo(250, 140);
    lids.quadTo(258, 160, 246, 166);
    lids.moveTo(236, 184);
    lids.quadTo(250, 190, 264, 184);
    p.drawPath(lids);
    p.setPen(ink(2));
    // From 20 degrees, sweeping 140, the arc passes through 90, the top of the ellipse, and so
    // forms an arched brow.
    p.drawArc(QRectF(208, 116, 36, 14), 20 * 16, 140 * 16);
    p.drawArc(QRectF(256, 116, 36, 14), 20 * 16, 140 * 16);

    // far mountains and the two towers
    mountains(p, { { 110, 470 }, { 250, 430 }, { 390, 462 } }, 540, QColor(0x66, 0x74, 0xAA),
        QColor(0x4C, 0x5A, 0x90), true);
    // The land starts at 500 and covers the foot of the mountains, which reaches down to 540.
    ground(p, 500, QColor(0x2C, 0x5A, 0x3A), QColor(0x4E, 0x7E, 0x56));
    // The two towers span 40 to 100 and 400 to 460, mirror images about x 250. Each narrows from
    // 60 units at the foot to 44 at the top.
    for (double x : { 40.0, 400.0 }) {
        const QPainterPath t
            = poly({ { x, 520 }, { x + 8, 300 }, { x + 52, 300 }, { x + 60, 520 } });
        fillOutlined(p, t, hgrad(x, x + 60, QColor(0x9C, 0x9A, 0xA8), QColor(0x5A, 0x58, 0x6C)));
        for (int i = 0; i < 3; ++i)
            fillOutlined(p,
                poly({ { x + 4 + i * 20.0, 300 }, { x + 4 + i * 20.0, 286 },
                    { x + 16 + i * 20.0, 286 }, { x + 16 + i * 20.0, 300 } }),
                QColor(0x8C, 0x8A, 0x98), 2.0);
        QPainterPath win;
        // A corner radius of 8 on a width of 16 makes both ends of the window fully round.
        win.addRoundedRect(QRectF(x + 22, 330, 16, 30), 8, 8);
        fillOutlined(p, win, QColor(0xF2, 0xD0, 0x6A), 2.0);
    }
    // the path winding from the pool to the mountains
    fillPlain(p,
        smooth({ { 220, 640 }, { 300, 590 }, { 200, 540 }, { 250, 500 }, { 258, 500 }, { 220, 540 },
            { 330, 590 }, { 280, 640 } }),
        vgrad(500, 640, QColor(0xB8, 0xA8, 0x7C), QColor(0xD8, 0xC8, 0x96)));

    // dew falling from the moon
    const QPointF dew[] = { { 150, 250 }, { 200, 280 }, { 250, 250 }, { 300, 280 }, { 350, 250 },
        { 175, 320 }, { 325, 320 }, { 250, 330 }, { 120, 300 }, { 380, 300 } };
    // Sizes alternate between 8 and 10. Every third drop, starting with the first, takes the
    // redder colour and the others the golden one.
    for (int k = 0; k < int(std::size(dew)); ++k)
        yod(p, dew[k], 8 + (k % 2) * 2,
            (k % 3) ? QColor(0xF2, 0xB8, 0x3A) : QColor(0xE0, 0x64, 0x3A));

    // the dog (left) and the wolf (right), howling up at the moon
    p.save();
    // The origin is where the paws stand, so this point sets the animal on the ground and scaling
    // does not lift it off.
    p.translate(140, 598);
    p.scale(0.66, 0.66);
    {
        // Has to match the scale above. A 2.5 outline becomes 3.79 local units, which 0.66 reduces
        // to 2.5 again, so both animals have the same line as the rest of the card.
        InkScale s(0.66);
        canine(p, QColor(0xE8, 0xD2, 0xA8), QColor(0xB8, 0x98, 0x6A), false);
    }
    p.restore();
    p.save();
    p.translate(362, 598);
    // The negative x scale turns the wolf to face left, towards the dog. The guard below gets
    // plain 0.7, because pen widths need the size of the scale and not its sign.
    p.scale(-0.7, 0.7);
    {
        InkScale s(0.7);
        canine(p, QColor(0x9A, 0x98, 0xA2), QColor(0x5E, 0x5C, 0x6A), true);
    }
    p.restore();

    // pool at the bottom with the crayfish climbing out
    const QPainterPath pool = smooth({ { -20, 650 }, { 120, 628 }, { 250, 636 }, { 380, 628 },
        { 520, 650 }, { 520, 740 }, { -20, 740 } });
    fillOutlined(p, pool, vgrad(628, 720, QColor(0x5A, 0x8E, 0xC8), QColor(0x22, 0x44, 0x7E)), 2.0);
    p.setPen(QPen(alpha(Qt::white, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 670), QPointF(120, 670));
    p.drawLine(QPointF(360, 680), QPointF(430, 680));
    {
        const QColor shell(0xC0, 0x44, 0x2C), shellShade(0x7A, 0x24, 0x1A);
        // Legs, claws, shell, eyes and ripple are offsets from this point. They are painted in
        // that order, so the shell hides the inner ends of the legs and claws.
        const QPointF c(250, 662);
        // legs
        for (int s : { -1, 1 })
            for (int i = 0; i < 3; ++i)
                limb(p,
                    { { c.x() + s * 12, c.y() - 4 + i * 12.0 },
                        { c.x() + s * 28, c.y() + i * 12.0 },
                        { c.x() + s * 34, c.y() + 10 + i * 12.0 } },
                    3.5, shellShade);
        // claws reaching toward the path
        for (int s : { -1, 1 }) {
            limb(p,
                { { c.x() + s * 10, c.y() - 18 }, { c.x() + s * 28, c.y() - 36 },
                    { c.x() + s * 22, c.y() - 52 } },
                6, shell);
            fillOutlined(p,
                smooth({ { c.x() + s * 22, c.y() - 48 }, { c.x() + s * 32, c.y() - 68 },
                    { c.x() + s * 20, c.y() - 80 }, { c.x() + s * 16, c.y() - 62 },
                    { c.x() + s * 10, c.y() - 70 }, { c.x() + s * 12, c.y() - 54 } }),
                volume(QRectF(c.x() - 34, c.y() - 80, 68, 40), shell.lighter(120), shellShade),
                2.0);
        }
        fillOutlined(p,
            smooth({ { c.x(), c.y() - 30 }, { c.x() + 16, c.y() - 14 }, { c.x() + 14, c.y() + 20 },
                { c.x() + 8, c.y() + 48 }, { c.x() - 8, c.y() + 48 }, { c.x() - 14, c.y() + 20 },
                { c.x() - 16, c.y() - 14 } }),
            volume(QRectF(c.x() - 16, c.y() - 30, 32, 80), shell.lighter(125), shellShade));
        p.setPen(QPen(shellShade.darker(120), 1.8));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(c.x() - 13, c.y() + 6 + i * 10.0),
                QPointF(c.x() + 13, c.y() + 6 + i * 10.0));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(c.x() - 6, c.y() - 22), 2.5, 2.5);
        p.drawEllipse(QPointF(c.x() + 6, c.y() - 22), 2.5, 2.5);
        // ripples where it breaks the surface
        p.setPen(QPen(alpha(Qt::white, 0.8), 2));
        p.setBrush(Qt::NoBrush);
        // An unfilled ring around the tail end, 40 units below the centre, marks the water line.
        // With a brush it would cover the shell.
        p.drawEllipse(QPointF(c.x(), c.y() + 40), 36, 7);
    }
}

// --- 19 The Sun -------------------------------------------------------------------------------

void sunflower(QPainter &p, const QPointF &c, double r)
{
    // One petal is drawn pointing up and then turned in steps of 360 / 14 degrees. Save and
    // restore inside the loop make every turn start from the upright position, so the angles do
    // not add up.
    for (int i = 0; i < 14; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / 14);
        fillOutlined(p,
            smooth({ { 0, -r * 0.4 }, { r * 0.22, -r * 0.8 }, { 0, -r * 1.05 },
                { -r * 0.22, -r * 0.8 } }),
            vgrad(-r, 0, QColor(0xF8, 0xD0, 0x3A), QColor(0xE0, 0x9A, 0x1E)), 1.6);
        p.restore();
    }
    // The centre has a radius of 0.48 r, while the petals start at 0.4 r, so it covers their inner
    // ends.
    fillOutlined(p, ellipsePath(c, r * 0.48, r * 0.48),
        volume(QRectF(c.x() - r / 2, c.y() - r / 2, r, r), QColor(0x8A, 0x5A, 0x2A),
            QColor(0x4A, 0x2A, 0x14)),
        2.0);
}

void sceneSun(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kDayTop, kDayLow));
    const QPointF sc(250, 150);
    // straight and wavy rays, alternating
    for (int i = 0; i < 16; ++i) {
        // Steps of 22.5 degrees, with -pi / 2 putting the first ray straight up.
        const double a = i * 2 * kPi / 16 - kPi / 2;
        // The direction of the ray and the unit vector at right angles to it. Points written as
        // distance along one plus offset along the other can then be used for any angle.
        const QPointF dir(std::cos(a), std::sin(a)), nrm(-std::sin(a), std::cos(a));
        if (i % 2 == 0) {
            const QPainterPath ray
                = poly({ sc + dir * 90 + nrm * 14, sc + dir * 200, sc + dir * 90 - nrm * 14 });
            fillOutlined(p, ray, kGold, 2.0);
        } else {
            std::vector<QPointF> pts;
            // Seven points from 88 to 190 units out, with sideways offsets of 0, then 9 and -9 in
            // turn. The smooth curve through them gives the wave. It begins at 88, inside the disc
            // of radius 92, which is painted later and hides the blunt start.
            for (int j = 0; j <= 6; ++j)
                pts.push_back(sc + dir * (88 + j * 17.0)
                    + nrm
                        * (j == 0         ? 0.0
                                : (j % 2) ? 9.0
                                          : -9.0));
            const QPainterPath wave = smooth(pts, false);
            p.setBrush(Qt::NoBrush);
            p.setPen(ink(11));
            p.drawPath(wave);
            p.setPen(
                QPen(QColor(0xE8, 0xB8, 0x3E), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(wave);
        }
    }
    halo(p, sc, 120, QColor(0xFF, 0xF6, 0xD0), 0.7);
    fillOutlined(p, ellipsePath(sc, 92, 92),
        volume(QRectF(158, 58, 184, 184), QColor(0xFF, 0xE8, 0x8A), kGold));
    // the sun's face
    p.setPen(ink(2.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath fp;
    fp.moveTo(208, 136);
    fp.quadTo(222, 128, 236, 136);
    fp.moveTo(264, 136);
    fp.quadTo(278, 128, 292, 136);
    fp.moveTo(250, 146);
    fp.quadTo(258, 168, 246, 172);
    fp.moveTo(230, 194);
    fp.quadTo(250, 204, 270, 194);
    p.drawPath(fp);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(222, 146), 5, 7);
    p.drawEllipse(QPointF(278, 146), 5, 7);
    p.setBrush(alpha(QColor(0xE0, 0x70, 0x40), 0.35));
    p.drawEllipse(QPointF(206, 178), 14, 8);
    p.drawEllipse(QPointF(294, 178), 14, 8);

    // grey wall with sunflowers over it
    const double wallTop = 420, wallBottom = 520;
    // The stems start 10 units below the top of the wall, which is painted afterwards and hides
    // their ends. Odd flowers stand 20 units higher than even ones.
    for (int i = 0; i < 4; ++i) {
        const QPointF c(70 + i * 120.0, 392 - (i % 2) * 20.0);
        limb(p, { { c.x(), wallTop + 10 }, { c.x() + 2, c.y() + 20 } }, 6, kGreen);
        leaves(p, { c.x() + 2, c.y() + 40 }, 30, -30);
        leaves(p, { c.x(), c.y() + 55 }, 30, -150);
        sunflower(p, c, 34);
    }
    fillOutlined(p,
        poly({ { -10, wallTop }, { 510, wallTop }, { 510, wallBottom }, { -10, wallBottom } }),
        vgrad(wallTop, wallBottom, QColor(0xB8, 0xB4, 0xB6), QColor(0x84, 0x80, 0x88)));
    p.setPen(QPen(QColor(0x6E, 0x6A, 0x74), 2));
    // Four courses of 25 units fill the wall from 420 to 520. Odd courses are shifted by 30, half
    // a block, and row 0 gets no horizontal line because the wall's own top edge is there.
    for (int row = 0; row < 4; ++row) {
        const double y = wallTop + row * 25;
        if (row)
            p.drawLine(QPointF(0, y), QPointF(500, y));
        for (int i = 0; i < 9; ++i) {
            const double x = i * 60 + ((row % 2) ? 30 : 0);
            p.drawLine(QPointF(x, y), QPointF(x, y + 25));
        }
    }
    // The coping overlaps the wall's upper edge and the flower stems. It reaches past both sides
    // of the canvas, so its end lines stay out of view.
    fillOutlined(p,
        poly({ { -10, wallTop - 10 }, { 510, wallTop - 10 }, { 510, wallTop + 2 },
            { -10, wallTop + 2 } }),
        QColor(0xC8, 0xC4, 0xC6), 2.0);
    // meadow in front
    fillPlain(p, poly({ { 0, wallBottom }, { 500, wallBottom }, { 500, 720 }, { 0, 720 } }),
        vgrad(wallBottom, 720, QColor(0x9C, 0xC8, 0x6A), QColor(0x4E, 0x8A, 0x4A)));

    // the white horse walking right, the child astride
    p.save();
    p.translate(236, 548);
    // At 0.9 the standing hooves, local y 162, come to about 694 on the canvas, well inside the
    // meadow. The guard inside the block keeps the outlines at their usual width.
    p.scale(0.9, 0.9);
    {
        InkScale s(0.9);
        horse(p, kWhite, QColor(0xC8, 0xC2, 0xB6), QColor(0xC8, 0xBE, 0xAA));
    }
    p.restore();

    // red banner streaming behind, on a staff held high
    limb(p, { { 162, 292 }, { 212, 520 } }, 6, QColor(0x8A, 0x5A, 0x34));
    const QPainterPath banner = smooth({ { 162, 296 }, { 110, 282 }, { 50, 300 }, { 14, 340 },
        { 36, 384 }, { 86, 376 }, { 136, 392 }, { 172, 342 } });
    fillOutlined(p, banner, hgrad(14, 172, kRedShade, kRed.lighter(115)));
    p.setPen(QPen(alpha(kRedShade.darker(120), 0.8), 2));
    p.drawLine(QPointF(66, 314), QPointF(76, 376));
    p.drawLine(QPointF(114, 296), QPointF(118, 380));
    fillOutlined(p, ellipsePath({ 162, 290 }, 6, 6), kGold, 1.8);

    // the child: arms open, a wreath and a red feather
    const QPointF head(246, 372);
    const double hr = 27;
    // The far leg is painted in the skin shade before the body, and the near leg follows after it
    // in the lighter colour, so the child sits between them.
    limb(p, { { 234, 474 }, { 262, 506 }, { 270, 540 } }, 17, QBrush(kSkinShade));
    fillPlain(p, poly({ { 238, 402 }, { 254, 402 }, { 254, 410 }, { 238, 410 } }), kSkinShade);
    fillOutlined(p,
        smooth({ { 246, 400 }, { 268, 408 }, { 272, 450 }, { 266, 490 }, { 226, 492 }, { 220, 450 },
            { 224, 408 } }),
        volume(QRectF(220, 400, 52, 92), kWhite, kWhiteShade));
    limb(p, { { 254, 478 }, { 284, 512 }, { 286, 560 } }, 17, QBrush(kSkin));
    limb(p, { { 228, 414 }, { 196, 396 }, { 174, 352 } }, 13, QBrush(kSkin));
    limb(p, { { 266, 414 }, { 298, 396 }, { 318, 366 } }, 13, QBrush(kSkin));
    handAt(p, { 172, 346 }, 10);
    handAt(p, { 320, 360 }, 10);
    Face f;
    f.hair = kHairGold;
    face(p, head, hr, f);
    // a wreath of small flowers and a red feather
    fillOutlined(p,
        smooth({ { 252, 350 }, { 276, 310 }, { 300, 288 }, { 290, 316 }, { 262, 354 } }), kRed,
        2.0);
    for (int i = 0; i < 7; ++i) {
        // Seven flowers in steps of 30 degrees, from 180 to 360, form an arch over the top of the
        // head. The middle one sits 24 units above the centre. They follow the feather and so
        // cover its lower end.
        const double a = kPi + i * kPi / 6;
        fillOutlined(p,
            ellipsePath(head + QPointF(25 * std::cos(a), -9 + 15 * std::sin(a)), 6.5, 5.5),
            (i % 2) ? QColor(0xF2, 0xD0, 0x3A) : kGreen, 1.4);
    }
}

// --- 20 Judgement -----------------------------------------------------------------------------

void risingFigure(QPainter &p, const QPointF &c, double scale, bool longHair)
{
    p.save();
    p.translate(c);
    p.scale(scale, scale);
    // Lives until the function returns, so it covers all drawing in here. At scale 0.5 the default
    // pen becomes 5 local units and still shows as 2.5.
    InkScale s(scale);
    const QColor grey(0xB6, 0xB6, 0xC0), greyShade(0x7E, 0x7E, 0x8C);
    Face f;
    f.style = longHair ? Hair::Long : Hair::Short;
    f.hair = QColor(0x8C, 0x8A, 0x96);
    hairBack(p, { 0, -70 }, 18, f);
    // arms raised
    limb(p, { { -16, -38 }, { -40, -70 }, { -46, -110 } }, 11, QBrush(grey));
    limb(p, { { 16, -38 }, { 40, -70 }, { 46, -110 } }, 11, QBrush(greyShade));
    fillOutlined(p,
        smooth({ { 0, -50 }, { 22, -40 }, { 20, 0 }, { 16, 40 }, { -16, 40 }, { -20, 0 },
            { -22, -40 } }),
        volume(QRectF(-22, -50, 44, 90), grey, greyShade));
    fillOutlined(p, ellipsePath({ -46, -114 }, 7, 8), grey, 2.0);
    fillOutlined(p, ellipsePath({ 46, -114 }, 7, 8), grey, 2.0);
    // grey face (the risen are pale as stone)
    const QPainterPath fp
        = smooth({ { 0, -88 }, { 14, -80 }, { 12, -62 }, { 0, -52 }, { -12, -62 }, { -14, -80 } });
    fillOutlined(p, fp, volume(QRectF(-15, -88, 30, 36), QColor(0xD6, 0xD6, 0xDE), grey));
    QPainterPath hp;
    hp.moveTo(-14, -72);
    hp.cubicTo(-18, -96, 18, -96, 14, -72);
    hp.quadTo(0, -84, -14, -72);
    fillOutlined(p, hp, f.hair, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(-5, -70), 1.8, 2.4);
    p.drawEllipse(QPointF(5, -70), 1.8, 2.4);
    p.restore();
}

// An open coffin afloat, seen a little from above: the dark opening first, the risen figures
// next, then the front board hides them below the waist.
void coffinOpening(QPainter &p, const QPointF &c, double w)
{
    const double d = w * 0.12;
    // The back edge lies 0.12 w higher and is 14 units shorter at each end, which gives the view
    // from slightly above. For w 380 it is 45.6 units up.
    fillOutlined(p,
        poly({ { c.x() - w / 2 + 14, c.y() - d }, { c.x() + w / 2 - 14, c.y() - d },
            { c.x() + w / 2, c.y() }, { c.x() - w / 2, c.y() } }),
        vgrad(c.y() - d, c.y(), QColor(0x5A, 0x44, 0x36), QColor(0x2A, 0x1E, 0x1A)));
}

void coffinFront(QPainter &p, const QPointF &c, double w)
{
    // The board is a fifth of the width in height: 76 units for the near coffin and 22 for the
    // distant ones. It has to reach below the figures' cut-off bodies.
    const double h = w * 0.2;
    const QColor wood(0x8A, 0x6A, 0x52), woodShade(0x4E, 0x3A, 0x2E);
    fillOutlined(p,
        poly({ { c.x() - w / 2, c.y() }, { c.x() + w / 2, c.y() }, { c.x() + w / 2 - 8, c.y() + h },
            { c.x() - w / 2 + 8, c.y() + h } }),
        vgrad(c.y(), c.y() + h, wood, woodShade));
    p.setPen(QPen(alpha(woodShade.darker(130), 0.7), 2));
    p.drawLine(
        QPointF(c.x() - w / 2 + 4, c.y() + h * 0.5), QPointF(c.x() + w / 2 - 4, c.y() + h * 0.5));
    // Short white strokes 3 units below the board, at both ends, mark the water line.
    p.setPen(QPen(alpha(Qt::white, 0.75), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(
        QPointF(c.x() - w / 2 - 14, c.y() + h + 3), QPointF(c.x() - w / 2 + 30, c.y() + h + 3));
    p.drawLine(
        QPointF(c.x() + w / 2 - 30, c.y() + h + 3), QPointF(c.x() + w / 2 + 14, c.y() + h + 3));
}

void sceneJudgement(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kBlueTop, kBlueLow));
    // icy mountains behind the water
    mountains(p, { { 40, 420 }, { 150, 380 }, { 300, 410 }, { 420, 370 } }, 520,
        QColor(0xE8, 0xF0, 0xF8), QColor(0xB4, 0xC6, 0xDE), false);
    // the water
    fillPlain(p, poly({ { 0, 500 }, { 500, 500 }, { 500, 720 }, { 0, 720 } }),
        vgrad(500, 720, QColor(0x7A, 0xA8, 0xD2), QColor(0x2F, 0x5C, 0x9E)));
    p.setPen(QPen(alpha(Qt::white, 0.55), 2, Qt::SolidLine, Qt::RoundCap));
    // Eight ripples, each 24 units lower than the one before. Multiplying by 67 and taking the
    // remainder by 460 scatters their starts, so that the eighth wraps round to x 29.
    for (int i = 0; i < 8; ++i)
        p.drawLine(
            QPointF(20 + (i * 67) % 460, 520 + i * 24), QPointF(60 + (i * 67) % 460, 520 + i * 24));

    // distant coffins, each with one figure rising
    for (const auto &[x, y, longHair] :
        { std::tuple { 95.0, 540.0, false }, std::tuple { 405.0, 534.0, true } }) {
        coffinOpening(p, { x, y }, 110);
        // At scale 0.5 the body ends 20 units below its origin, which is 14 below the rim, so the
        // 22-unit board hides it.
        risingFigure(p, { x, y - 6 }, 0.5, longHair);
        coffinFront(p, { x, y }, 110);
    }
    // the near coffin: a man, a woman and a child rising with arms raised
    const QPointF near(250, 614);
    coffinOpening(p, near, 380);
    // The child comes first, so the two adults would cover it where they overlap. All three end
    // near y 641 to 644, behind a board that reaches down to 690.
    risingFigure(p, { 250, 612 }, 0.72, false);
    risingFigure(p, { 160, 604 }, 1.0, false);
    risingFigure(p, { 340, 604 }, 1.0, true);
    coffinFront(p, near, 380);

    // the angel above the clouds
    const QColor wingA(0xE0, 0x6A, 0x3A), wingB(0xA8, 0x2E, 0x2A);
    for (int s : { -1, 1 }) {
        const QPainterPath w
            = smooth({ { 250 + s * 20.0, 180 }, { 250 + s * 100.0, 80 }, { 250 + s * 200.0, 14 },
                { 250 + s * 214.0, 56 }, { 250 + s * 170.0, 160 }, { 250 + s * 90.0, 250 } });
        fillOutlined(p, w, hgrad(250, 250 + s * 210.0, wingA, wingB));
        p.setPen(QPen(alpha(kRedShade, 0.7), 2));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(250 + s * (40.0 + i * 20), 210 - i * 20),
                QPointF(250 + s * (110.0 + i * 25), 200 - i * 50));
    }
    const QPointF head(250, 96);
    Face f;
    f.hair = kHairGold;
    f.style = Hair::Long;
    hairBack(p, head, 28, f);
    fillOutlined(
        p, poly({ { 240, 116 }, { 260, 116 }, { 260, 136 }, { 240, 136 } }), kSkinShade, 2.0);
    fillOutlined(p,
        smooth(
            { { 250, 128 }, { 292, 140 }, { 304, 230 }, { 250, 250 }, { 196, 230 }, { 208, 140 } }),
        volume(QRectF(196, 128, 108, 122), QColor(0xC8, 0xDA, 0xF4), QColor(0x7A, 0x9A, 0xCA)));
    face(p, head, 28, f);
    // The clouds come after the robe and wings and hide their lower edges, so the angel needs no
    // drawing below the waist. The trumpet is painted later and stays in front.
    cloud(p, { 250, 292 }, 380, QColor(0xFA, 0xFA, 0xFC), QColor(0xC8, 0xD0, 0xE0));
    cloud(p, { 80, 300 }, 210, QColor(0xF4, 0xF6, 0xFA), QColor(0xBE, 0xC8, 0xDA));
    cloud(p, { 430, 292 }, 210, QColor(0xF4, 0xF6, 0xFA), QColor(0xBE, 0xC8, 0xDA));

    // the trumpet, pointing down to the left, with its banner
    const QPointF mouthpiece(244, 120), bell(96, 262);
    const double len = std::hypot(bell.x() - mouthpiece.x(), bell.y() - mouthpiece.y());
    // A unit vector towards the bell, here about (-0.72, 0.69), with nrm at right angles to it.
    // Widths are added along nrm and lengths along dir.
    const QPointF dir = (bell - mouthpiece) / len;
    const QPointF nrm(-dir.y(), dir.x());
    // Turns a fraction into a point on the axis, 0 at the mouthpiece and 1 at the bell. For 0.3 it
    // gives about (200, 163).
    auto along = [&](double t) {
        return mouthpiece + (bell - mouthpiece) * t;
    };
    // banner: white cloth hanging from the tube, red cross, swallow-tailed
    const QPointF b0 = along(0.3), b1 = along(0.68);
    // The top edge follows the tube, but the sides go straight down the canvas, so the cloth hangs
    // by its weight. The middle of the lower edge is 22 units higher than its corners, which cuts
    // the swallow tail.
    const QPainterPath flag = poly(
        { b0, b1, b1 + QPointF(0, 92), (b0 + b1) / 2 + QPointF(0, 70), b0 + QPointF(0, 92) });
    fillOutlined(p, flag, vgrad(b0.y(), b1.y() + 92, kWhite, kWhiteShade));
    const QPointF fc = (b0 + b1) / 2 + QPointF(0, 36);
    // Half the thickness and half the length of the cross arms, so the cross is 44 units across
    // with bars 12 wide. The twelve corners go round it clockwise.
    const double a = 6, b = 22;
    fillOutlined(p,
        poly({ fc + QPointF(-a, -b), fc + QPointF(a, -b), fc + QPointF(a, -a), fc + QPointF(b, -a),
            fc + QPointF(b, a), fc + QPointF(a, a), fc + QPointF(a, b), fc + QPointF(-a, b),
            fc + QPointF(-a, a), fc + QPointF(-b, a), fc + QPointF(-b, -a), fc + QPointF(-a, -a) }),
        kRed, 1.8);
    // tube and flared bell
    QPainterPath tube = poly({ mouthpiece + nrm * 4, along(0.72) + nrm * 5, along(0.72) - nrm * 5,
        mouthpiece - nrm * 4 });
    fillOutlined(p, tube, QBrush(hgrad(96, 244, kGoldLight, kGold)));
    QPainterPath flare;
    flare.moveTo(along(0.7) + nrm * 5);
    flare.cubicTo(along(0.86) + nrm * 8, along(0.95) + nrm * 20, bell + nrm * 30);
    flare.lineTo(bell - nrm * 30);
    flare.cubicTo(along(0.95) - nrm * 20, along(0.86) - nrm * 8, along(0.7) - nrm * 5);
    flare.closeSubpath();
    fillOutlined(
        p, flare, QBrush(volume(QRectF(bell.x() - 30, bell.y() - 60, 90, 90), kGoldLight, kGold)));
    p.save();
    p.translate(bell);
    // Turns the ellipse so that its short radius of 8 lies along the tube and the long one of 30
    // across it, matching the width of the flare. atan2 returns radians and rotate expects
    // degrees.
    p.rotate(std::atan2(dir.y(), dir.x()) * 180 / kPi);
    fillOutlined(p, ellipsePath({ 0, 0 }, 8, 30), QColor(0x9A, 0x6E, 0x1C), 2.0);
    p.restore();
    // hands along the tube
    limb(p, { { 218, 150 }, { 206, 156 }, { along(0.2).x(), along(0.2).y() } }, 13,
        QBrush(QColor(0xB8, 0xCC, 0xEC)));
    limb(p, { { 282, 150 }, { 250, 200 }, { along(0.42).x(), along(0.42).y() + 4 } }, 13,
        QBrush(QColor(0xA6, 0xBE, 0xE4)));
    handAt(p, along(0.2), 10);
    handAt(p, along(0.42), 10);
    // the blast
    p.setPen(QPen(alpha(kGold, 0.85), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = -2; i <= 2; ++i) {
        // Five strokes start side by side, 12 units apart, and move another 16 apart towards their
        // ends. The outer ones therefore go from 24 to 56 units off the axis and the blast fans
        // out.
        const QPointF start = bell + dir * 14 + nrm * (i * 12.0);
        p.drawLine(start, start + dir * 44 + nrm * (i * 16.0));
    }
}

// --- 21 The World -----------------------------------------------------------------------------

void ribbonBow(QPainter &p, const QPointF &c, bool horizontal)
{
    p.save();
    p.translate(c);
    // The bow is drawn lying flat, and passing false turns it by a quarter for an upright place.
    if (!horizontal)
        p.rotate(90);
    // a lemniscate-like knot with two loops
    for (int s : { -1, 1 }) {
        const QPainterPath loop = smooth(
            { { 0, 0 }, { s * 16.0, -16 }, { s * 34.0, -10 }, { s * 34.0, 10 }, { s * 16.0, 16 } });
        fillOutlined(p, loop, QBrush(hgrad(0, s * 34.0, kRed.lighter(120), kRedShade)), 2.0);
    }
    fillOutlined(p, ellipsePath({ 0, 0 }, 7, 9), kRed, 2.0);
    p.restore();
}

// rx and ry describe the middle line of the leaves, not the outer edge. Both should be larger than
// 10, as the inner border lies that far inside.
void wreath(QPainter &p, const QPointF &c, double rx, double ry)
{
    // Here the default odd-even fill is wanted: the inner ellipse cuts a hole in the outer one and
    // leaves a ring. With winding fill the oval would be solid and hide what lies behind it.
    QPainterPath band;
    band.addEllipse(c, rx + 18, ry + 18);
    band.addEllipse(c, rx - 10, ry - 10);
    fillOutlined(p, band, QColor(0x24, 0x52, 0x2C), 2.0);
    // leaves following the oval, tilted along it
    const int n = 56;
    for (int i = 0; i < n; ++i) {
        const double t = i * 2 * kPi / n;
        const QPointF pt(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
        // The direction of the ellipse at t, from its derivative. On the right side, t = 0, it is
        // 90 degrees, which points down the canvas, so the leaves run clockwise.
        const double tangent = std::atan2(ry * std::cos(t), -rx * std::sin(t)) * 180 / kPi;
        // Even leaves start 8 units inside the line and odd ones 8 outside, and their tilts are
        // opposite, so they cross over the band. At t = 0 the leaf starts at (392, 365), points at
        // 62 degrees and ends near (407, 393).
        const double off = (i % 2) ? 8 : -8;
        const QPointF nrm(std::cos(t) * off, std::sin(t) * off);
        leaves(p, pt + nrm, 32, tangent + (i % 2 ? 28 : -28));
    }
}

// The cloud is centred 34 units below the given point, so it carries the head placed at about the
// same position. Paint it before the head.
void cornerCloud(QPainter &p, const QPointF &c)
{
    cloud(p, c + QPointF(0, 34), 150, QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xD4, 0xE6));
}

// Wings, shoulders and curls are painted first, and the face then covers their inner parts. The
// offsets are fixed, so the size of the head cannot be changed by an argument.
void angelHead(QPainter &p, const QPointF &c)
{
    for (int s : { -1, 1 })
        fillOutlined(p,
            smooth({ { c.x() + s * 18, c.y() + 6 }, { c.x() + s * 60, c.y() - 26 },
                { c.x() + s * 62, c.y() + 4 }, { c.x() + s * 36, c.y() + 26 } }),
            hgrad(c.x(), c.x() + s * 60, kWhite, QColor(0xC0, 0xCC, 0xE0)));
    // shoulders in a white robe below the head
    fillOutlined(p,
        smooth({ { c.x() - 30, c.y() + 40 }, { c.x() - 16, c.y() + 22 }, { c.x() + 16, c.y() + 22 },
            { c.x() + 30, c.y() + 40 } }),
        vgrad(c.y() + 20, c.y() + 40, kWhite, kWhiteShade), 2.0);
    // a ring of golden curls
    QPainterPath curls;
    for (int i = 0; i < 9; ++i) {
        // Nine curls run from 171 to 369 degrees, slightly more than the upper half circle, so the
        // outer two hang a little below the centre of the ring at the temples.
        const double a = kPi * (0.95 + i * 1.1 / 8);
        curls.addEllipse(QPointF(c.x() + 22 * std::cos(a), c.y() - 4 + 24 * std::sin(a)), 9, 9);
    }
    // Winding fill and simplified() merge the curls, so the outline follows the whole head of hair
    // and not each curl.
    curls.setFillRule(Qt::WindingFill);
    fillOutlined(
        p, curls.simplified(), vgrad(c.y() - 34, c.y(), kHairGold.lighter(120), kHairGold), 2.0);
    Face f;
    f.hair = kHairGold;
    face(p, c, 24, f);
}

// A side view looking left, unlike the frontal heads in the other corners. The pale head comes
// first, and the beak and brown feathers overlap it.
void eagleHead(QPainter &p, const QPointF &c)
{
    const QColor brown(0x7A, 0x52, 0x30), brownShade(0x4A, 0x30, 0x1C);
    fillOutlined(p,
        smooth({ { c.x() + 40, c.y() + 40 }, { c.x() + 30, c.y() - 10 }, { c.x() + 4, c.y() - 34 },
            { c.x() - 26, c.y() - 24 }, { c.x() - 30, c.y() - 4 }, { c.x() - 10, c.y() + 14 },
            { c.x() - 4, c.y() + 44 } }),
        volume(QRectF(c.x() - 30, c.y() - 34, 70, 78), QColor(0xF2, 0xEE, 0xE4), kWhiteShade));
    // hooked beak facing left
    fillOutlined(p,
        smooth({ { c.x() - 24, c.y() - 20 }, { c.x() - 50, c.y() - 16 }, { c.x() - 56, c.y() },
            { c.x() - 46, c.y() - 4 }, { c.x() - 28, c.y() - 2 } }),
        vgrad(c.y() - 20, c.y(), kGoldLight, kGold), 2.0);
    fillOutlined(p,
        smooth({ { c.x() + 40, c.y() + 40 }, { c.x() + 48, c.y() + 10 }, { c.x() + 30, c.y() - 10 },
            { c.x() + 16, c.y() + 20 }, { c.x() + 10, c.y() + 46 } }),
        hgrad(c.x(), c.x() + 48, brown, brownShade), 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 12, c.y() - 16), 3.5, 3.5);
    p.setPen(ink(2));
    // A short line just above the eye serves as the brow and gives the bird its stern look.
    p.drawLine(QPointF(c.x() - 20, c.y() - 22), QPointF(c.x() - 4, c.y() - 22));
}

void bullHead(QPainter &p, const QPointF &c)
{
    const QColor hide(0x8A, 0x5A, 0x34), hideShade(0x54, 0x34, 0x1E);
    // Horns and ears are mirrored by s and painted before the head, which hides their roots.
    for (int s : { -1, 1 }) {
        fillOutlined(p,
            smooth({ { c.x() + s * 20, c.y() - 22 }, { c.x() + s * 50, c.y() - 30 },
                { c.x() + s * 58, c.y() - 56 }, { c.x() + s * 46, c.y() - 36 },
                { c.x() + s * 22, c.y() - 12 } }),
            QColor(0xEE, 0xE6, 0xD0), 2.0);
        fillOutlined(p,
            smooth({ { c.x() + s * 24, c.y() - 10 }, { c.x() + s * 46, c.y() - 12 },
                { c.x() + s * 30, c.y() + 4 } }),
            hide, 2.0);
    }
    fillOutlined(p,
        smooth({ { c.x(), c.y() - 30 }, { c.x() + 26, c.y() - 20 }, { c.x() + 22, c.y() + 20 },
            { c.x() + 18, c.y() + 42 }, { c.x() - 18, c.y() + 42 }, { c.x() - 22, c.y() + 20 },
            { c.x() - 26, c.y() - 20 } }),
        volume(QRectF(c.x() - 26, c.y() - 30, 52, 72), hide.lighter(120), hideShade));
    // The muzzle lies over the lower end of the head, and the nostrils are drawn after it,
    // together with the eyes.
    fillOutlined(p, ellipsePath({ c.x(), c.y() + 34 }, 18, 11), QColor(0xD8, 0xA8, 0x90), 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 11, c.y() - 4), 3.5, 4);
    p.drawEllipse(QPointF(c.x() + 11, c.y() - 4), 3.5, 4);
    p.drawEllipse(QPointF(c.x() - 6, c.y() + 35), 2.5, 3);
    p.drawEllipse(QPointF(c.x() + 6, c.y() + 35), 2.5, 3);
}

void lionHead(QPainter &p, const QPointF &c)
{
    const QColor maneA(0xC8, 0x7A, 0x2A), maneB(0x8A, 0x4A, 0x1C);
    QPainterPath mane;
    for (int i = 0; i < 14; ++i) {
        // Fourteen discs of radius 16 on an oval of 34 by 36. Neighbours are about 15 units apart
        // and overlap heavily, so they merge into a scalloped edge. The open middle is covered by
        // the face painted next.
        const double a = i * 2 * kPi / 14;
        mane.addEllipse(QPointF(c.x() + 34 * std::cos(a), c.y() + 4 + 36 * std::sin(a)), 16, 16);
    }
    mane.setFillRule(Qt::WindingFill);
    fillOutlined(p, mane.simplified(),
        QBrush(volume(QRectF(c.x() - 50, c.y() - 46, 100, 100), maneA, maneB)));
    fillOutlined(p,
        smooth({ { c.x(), c.y() - 26 }, { c.x() + 24, c.y() - 16 }, { c.x() + 22, c.y() + 16 },
            { c.x(), c.y() + 32 }, { c.x() - 22, c.y() + 16 }, { c.x() - 24, c.y() - 16 } }),
        volume(QRectF(c.x() - 24, c.y() - 26, 48, 58), QColor(0xF0, 0xC8, 0x6A),
            QColor(0xC8, 0x90, 0x3A)));
    for (int s : { -1, 1 })
        fillOutlined(
            p, ellipsePath({ c.x() + s * 20, c.y() - 24 }, 7, 7), QColor(0xE0, 0xAE, 0x56), 2.0);
    fillOutlined(p,
        poly({ { c.x() - 7, c.y() + 8 }, { c.x() + 7, c.y() + 8 }, { c.x(), c.y() + 16 } }),
        QColor(0x5A, 0x30, 0x22), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 9, c.y() - 4), 3, 3.5);
    p.drawEllipse(QPointF(c.x() + 9, c.y() - 4), 3, 3.5);
    p.setPen(ink(1.8));
    p.setBrush(Qt::NoBrush);
    // The nose line and the mouth are open strokes in one path, which is why the brush is cleared
    // first.
    QPainterPath m;
    m.moveTo(c.x(), c.y() + 16);
    m.lineTo(c.x(), c.y() + 21);
    m.moveTo(c.x() - 8, c.y() + 23);
    m.quadTo(c.x(), c.y() + 19, c.x() + 8, c.y() + 23);
    p.drawPath(m);
}

void sceneWorld(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 500, 720), vgrad(0, 720, kBlueTop, kBlueLow));
    halo(p, { 250, 370 }, 260, QColor(0xFF, 0xF8, 0xE0), 0.6);
    // a band of low hills so the sky reads as sky
    fillPlain(p, ridge({ { 0, 640 }, { 130, 620 }, { 260, 640 }, { 380, 618 }, { 500, 636 } }, 720),
        vgrad(620, 720, QColor(0x8A, 0xB8, 0x70), QColor(0x4A, 0x80, 0x4A)));
    // Centre of the wreath and reference for the two bows. The dancer is placed in canvas
    // coordinates and would have to be moved separately.
    const QPointF c(250, 365);
    wreath(p, c, 150, 235);
    // The bows sit 240 units above and below the centre. The band there reaches from 225 to 253,
    // so they lie close to its middle.
    ribbonBow(p, { 250, c.y() - 240 }, true);
    ribbonBow(p, { 250, c.y() + 240 }, true);

    // the dancer, left leg crossed behind the right
    const QPointF head(250, 215);
    const double hr = 26;
    Face f;
    f.hair = kHairDark;
    f.style = Hair::Long;
    hairBack(p, head, hr, f);
    // The bent leg is painted first and in the darker skin shade, so the straight leg passes in
    // front of it.
    limb(p, { { 256, 430 }, { 300, 470 }, { 254, 500 } }, 20, QBrush(kSkinShade));
    limb(p, { { 246, 420 }, { 246, 500 }, { 250, 560 } }, 22,
        QBrush(volume(QRectF(230, 420, 30, 140), kSkin, kSkinShade)));
    fillOutlined(p, smooth({ { 240, 556 }, { 262, 556 }, { 272, 570 }, { 240, 570 } }), kSkin, 2.0);
    // body
    fillOutlined(p,
        smooth({ { 250, 244 }, { 278, 256 }, { 276, 320 }, { 282, 390 }, { 268, 440 }, { 232, 440 },
            { 220, 390 }, { 226, 320 }, { 222, 256 } }),
        volume(QRectF(220, 244, 62, 196), kSkin, kSkinShade));
    // violet sash wrapping the body and streaming out
    const QColor violet(0x7A, 0x4A, 0xA6), violetShade(0x4E, 0x2A, 0x72);
    // The sash has two parts: this one wraps the body, and the next one is the loose end that
    // trails off to the left. Both cover the torso, and the arms follow after them.
    fillOutlined(p,
        smooth({ { 224, 260 }, { 248, 256 }, { 282, 292 }, { 278, 334 }, { 266, 356 }, { 286, 392 },
            { 304, 432 }, { 338, 476 }, { 298, 464 }, { 262, 448 }, { 226, 446 }, { 216, 404 },
            { 226, 344 }, { 218, 300 } }),
        QBrush(hgrad(216, 330, violet.lighter(120), violetShade)));
    fillOutlined(p,
        smooth({ { 226, 262 }, { 200, 300 }, { 180, 360 }, { 170, 420 }, { 190, 400 }, { 214, 330 },
            { 238, 280 } }),
        QBrush(hgrad(170, 240, violetShade, violet)));
    // arms out, a wand in each hand
    limb(p, { { 228, 262 }, { 196, 300 }, { 180, 340 } }, 12, QBrush(kSkin));
    limb(p, { { 272, 262 }, { 310, 290 }, { 330, 318 } }, 12, QBrush(kSkinShade));
    // The two points are the hands. Each wand extends 42 units above and below its hand and ends
    // in a small ball, and the hand is painted last so that it closes round the rod.
    for (const QPointF &h : { QPointF(178, 344), QPointF(332, 322) }) {
        fillOutlined(p,
            poly({ { h.x() - 3, h.y() - 42 }, { h.x() + 3, h.y() - 42 }, { h.x() + 3, h.y() + 42 },
                { h.x() - 3, h.y() + 42 } }),
            hgrad(h.x() - 3, h.x() + 3, kGoldLight, kGold), 1.8);
        fillOutlined(p, ellipsePath({ h.x(), h.y() - 44 }, 5, 5), kGoldLight, 1.6);
        fillOutlined(p, ellipsePath({ h.x(), h.y() + 44 }, 5, 5), kGoldLight, 1.6);
        handAt(p, h, 9);
    }
    fillOutlined(
        p, poly({ { 242, 236 }, { 258, 236 }, { 258, 250 }, { 242, 250 } }), kSkinShade, 2.0);
    face(p, head, hr, f);

    // the four living creatures in the corners
    cornerCloud(p, { 70, 70 });
    cornerCloud(p, { 430, 70 });
    cornerCloud(p, { 70, 640 });
    cornerCloud(p, { 430, 640 });
    angelHead(p, { 70, 76 });
    eagleHead(p, { 436, 72 });
    bullHead(p, { 70, 640 });
    lionHead(p, { 430, 638 });
}

} // namespace

namespace scenes {

// Like the other functions in this namespace, it expects a painter already set up so that 500 by
// 720 units cover the card. It fills that whole area, so no clearing is needed beforehand. Shapes
// run past the edges and are cut off by the drawing surface or the caller's clip. Render hints
// such as antialiasing are not set here and stay as the caller chose them.
void justice(QPainter &p)
{
    sceneJustice(p);
}

void theHangedMan(QPainter &p)
{
    sceneHangedMan(p);
}

// On return the painter's transform and clip are as they were, but its pen and brush are not. A
// caller that draws on afterwards should set its own.
void death(QPainter &p)
{
    sceneDeath(p);
}

void temperance(QPainter &p)
{
    sceneTemperance(p);
}

void theDevil(QPainter &p)
{
    sceneDevil(p);
}

void theTower(QPainter &p)
{
    sceneTower(p);
}

void theStar(QPainter &p)
{
    sceneStar(p);
}

// Changes the shared outline factor while it runs and has it back at the earlier value on return,
// as do death, theSun and judgement.
void theMoon(QPainter &p)
{
    sceneMoon(p);
}

void theSun(QPainter &p)
{
    sceneSun(p);
}

void judgement(QPainter &p)
{
    sceneJudgement(p);
}

void theWorld(QPainter &p)
{
    sceneWorld(p);
}

} // namespace scenes
