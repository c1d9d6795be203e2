/*
 * Paints eleven illustrated card scenes with QPainter, each reached through a small function at
 * the end that forwards to a private draw routine. Path and gradient builders feed painters such
 * as shape and tube, figure and landscape helpers combine those, and the draw routines place the
 * results by fixed coordinates. The shared state is the painter: many helpers leave its pen and
 * brush changed, so direct drawing must first set what it needs. Depth comes from paint order, so
 * moving a call puts its object in front of or behind others. No routine sets render hints or
 * scales the whole page, so both come with the painter.
 */
#include "scenes.h"
#include "scenepalette.h"

#include <QtGui/QFont>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <QtGui/QTransform>

#include <cmath>
#include <initializer_list>

// Major arcana 0 to 10. Every scene draws in the box (0, 0)–(500, 720): sky first, then
// distance, then ground, then figures front to back. Shapes are built from curves so that
// the pictures stay crisp at any export size.

namespace {

using namespace scenes::palette;

constexpr qreal kPi = 3.14159265358979323846;
// Changing the box size here does not rescale the scenes. Backgrounds use these constants, but
// figures and many edges are written as literals such as 250, 510 or 730. Shapes also run past the
// box on purpose, so that no seam shows at its border.
constexpr qreal kW = 500;
constexpr qreal kH = 720;

// One grey for the Empress's rock, the Emperor's throne and the chariot, which vary it with
// lighter() and darker(). A change here moves all three together.
const QColor kStone(0x9B, 0x97, 0x92);

// Round joins keep the outline from growing spikes at the sharp corners of stars, leaves and
// crowns, where a mitre would stick out well beyond the shape. Round caps do the same service for
// open strokes.
QPen ink(qreal width = 2.5)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Fills a path and outlines it in ink (or leaves it bare for landscape shapes).
void shape(QPainter &p, const QPainterPath &path, const QBrush &brush, bool outline = true)
{
    // Pen and brush stay set after the call, since nothing is saved here. A later drawLine would
    // use this ink pen, and a later drawPath would be filled with this brush, which is why scenes
    // set both again before drawing by hand.
    p.setPen(outline ? ink() : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawPath(path);
}

// The two points are in the coordinates of the painter at the time of drawing, not relative to the
// shape. Colours beyond either end stay at the end colour, so a gradient shorter than its shape
// still fills it.
QLinearGradient lin(QPointF a, QPointF b, const QColor &c0, const QColor &c1)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, c0);
    g.setColorAt(1, c1);
    return g;
}

// Side-lit volume: light falls from the upper left onto a rounded body.
QLinearGradient volume(const QRectF &r, const QColor &base, qreal strength = 1.0)
{
    // Only the top edge of the rectangle is used, so the shading runs purely from left to right
    // and the height has no effect. Callers may pass a box wider than the shape to show just part
    // of the range.
    QLinearGradient g(r.topLeft(), r.topRight());
    // Strength scales how far each stop departs from the base colour, cut to whole percent. With
    // 1.5 the left edge is darker(118), the highlight at 0.32 is lighter(121) and the right edge
    // is darker(160), while the stop at 0.7 stays at the base.
    g.setColorAt(0, base.darker(100 + int(12 * strength)));
    g.setColorAt(0.32, base.lighter(100 + int(14 * strength)));
    g.setColorAt(0.7, base);
    g.setColorAt(1, base.darker(100 + int(40 * strength)));
    return g;
}

// Gives a round body with its highlight up and to the left, agreeing with the light used by volume
// and tube. Callers often pass a radius larger than the shape, which keeps the darkest rim colour
// outside the visible part.
QRadialGradient ball(QPointF c, qreal r, const QColor &base)
{
    // The focal point lies about 0.53 r from the centre, since the offsets are 0.35 r and 0.4 r.
    // It must stay inside the circle for the gradient to spread properly, so larger offsets need
    // care.
    QRadialGradient g(c, r, c + QPointF(-r * 0.35, -r * 0.4));
    g.setColorAt(0, base.lighter(145));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(145));
    return g;
}

// The radii are half-widths, not full sizes: ellipse(c, 20, 20) is 40 units across. Returning a
// path rather than painting lets callers subtract one ellipse from another, as the crescents do.
QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Joins the points in the order given with straight edges and closes the last back to the first. A
// list that crosses itself would leave unfilled areas, because a path uses the odd-even rule by
// default.
QPainterPath poly(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    bool first = true;
    for (const auto &pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A smooth closed path through the given points (Catmull-Rom turned into cubics).
QPainterPath blob(const QVector<QPointF> &pts, bool closed = true)
{
    QPainterPath path;
    const int n = int(pts.size());
    // One point cannot make a curve, so short input yields an empty path, and drawing that paints
    // nothing.
    if (n < 2)
        return path;
    // Closed outlines wrap their neighbours: with five points, index -1 becomes 4 and index 6
    // becomes 1, and adding n before the second remainder keeps negatives valid. Open lines clamp
    // instead, so the end point counts twice and the curve does not bend towards the far end.
    auto at = [&](int i) {
        if (closed)
            return pts[(i % n + n) % n];
        return pts[qBound(0, i, n - 1)];
    };
    path.moveTo(pts[0]);
    // A closed outline needs one extra segment to return to its start. Six points give six
    // segments when closed and five when open.
    const int segs = closed ? n : n - 1;
    for (int i = 0; i < segs; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Each segment runs from p1 to p2, and the handles are a sixth of the distance between the
        // neighbours on either side. Adjacent segments therefore share a tangent at the joint,
        // which is why the line passes through every point without a corner. It may bulge a little
        // beyond the points.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

// An open line through the points, meant for stroking. Filling it would close it with a straight
// edge from last to first, so callers set an empty brush or pass it to tube.
QPainterPath curve(const QVector<QPointF> &pts)
{
    return blob(pts, false);
}

// Builds a star from 2 × points vertices alternating between the outer and inner radius. The
// rotation is in degrees and, as y grows downwards, the default of -90 puts the first tip at the
// top. An inner radius close to the outer one gives a blunt star.
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal rotation = -90)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        // The step is half the angle between tips. Six points give 30 degrees, so outer vertices
        // fall at -90, -30, 30 and so on, with inner ones midway between.
        const qreal a = (rotation + i * 180.0 / points) * kPi / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A limb, staff or sleeve: an inked tube with a soft highlight along its lit side.
void tube(
    QPainter &p, const QPainterPath &path, qreal width, const QColor &base, bool outline = true)
{
    // An open path is still filled as though it were closed when a brush is set. Without this line
    // a bent arm would be filled across its bend with the brush left by the previous shape.
    p.setBrush(Qt::NoBrush);
    if (outline) {
        // The ink goes down first as a stroke 5 units wider, so 2.5 units show on either side once
        // the body covers its middle. Drawing it after the body would hide the colour completely.
        QPen o = ink(width + 5);
        p.setPen(o);
        p.drawPath(path);
    }
    QPen body(base, width);
    body.setCapStyle(Qt::RoundCap);
    body.setJoinStyle(Qt::RoundJoin);
    p.setPen(body);
    p.drawPath(path);
    // Shadow and highlight are narrower strokes of the same path, shifted down-right and up-left
    // in proportion to the width. The shift is fixed on the page and does not follow the limb's
    // direction, so the light keeps coming from the same side whichever way a limb points.
    QPen shade(base.darker(125), width * 0.3);
    shade.setCapStyle(Qt::RoundCap);
    p.setPen(shade);
    p.drawPath(path.translated(width * 0.3, width * 0.25));
    QPen light(alpha(base.lighter(135), 0.8), width * 0.28);
    light.setCapStyle(Qt::RoundCap);
    p.setPen(light);
    p.drawPath(path.translated(-width * 0.22, -width * 0.18));
}

// A straight line as a path, so that staffs and posts can go through tube like any bent limb.
// Start and end may coincide only where a round dot is wanted, since a tube's caps are round.
QPainterPath seg(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath bend(QPointF a, QPointF mid, QPointF b)
{
    // Quadratic through mid, not just towards it.
    QPainterPath path(a);
    // A quadratic reaches (a + 2 × control + b) / 4 halfway, and solving for mid gives this
    // control point. For the Fool's arm from (224, 252) by (196, 305) to (178, 350) the control is
    // (191, 309), and halfway x is (224 + 382 + 178) / 4 = 196, as asked. Scenes can therefore
    // give the elbow's real position.
    path.quadTo(mid * 2 - (a + b) / 2, b);
    return path;
}

// A plain inked ball of skin. Scenes paint it after the sleeve and usually after the object held,
// so that it covers the sleeve's round end and appears to grip the object.
void hand(QPainter &p, QPointF c, qreal r = 9)
{
    shape(p, ellipse(c, r, r * 1.1), ball(c, r * 1.3, kSkin));
}

// ---------------------------------------------------------------- heads and faces

void neck(QPainter &p, QPointF c, qreal r)
{
    // Everything about a head is measured from its centre c and radius r. The neck spans from 0.5
    // r to 1.35 r below the centre, and the face painted later reaches 1.0 r, so about a third of
    // r stays visible.
    const QRectF n(c.x() - r * 0.32, c.y() + r * 0.5, r * 0.64, r * 0.85);
    // The ellipse supplies a rounded lower end and the added rectangle, which stops 30 percent
    // above the bottom, squares off the top. Uniting them gives one outline, where two separate
    // shapes would show an ink line across the throat. The lambda is called at once just to wrap
    // the rectangle in a path.
    shape(p, ellipse(n.center(), n.width() / 2, n.height() / 2).united([&] {
        QPainterPath q;
        q.addRect(n.adjusted(0, 0, 0, -n.height() * 0.3));
        return q;
    }()),
        lin(n.topLeft(), n.topRight(), kSkinShade, kSkin));
}

// Long hair behind the head, falling to the shoulders or further.
void hairBack(QPainter &p, QPointF c, qreal r, const QColor &col, qreal length = 2.2)
{
    // Length is counted in head radii below the centre: with r 28 and length 2.6 the hair ends
    // about 73 units down. It has to be painted before the robe, neck and face, because it also
    // covers the whole area where the face will go.
    QPainterPath path;
    path.moveTo(c.x() - r * 0.95, c.y() - r * 0.2);
    path.cubicTo(c.x() - r * 1.15, c.y() - r * 1.45, c.x() + r * 1.15, c.y() - r * 1.45,
        c.x() + r * 0.95, c.y() - r * 0.2);
    path.cubicTo(c.x() + r * 1.2, c.y() + r * 0.8, c.x() + r * 1.3, c.y() + r * length * 0.7,
        c.x() + r * 1.15, c.y() + r * length);
    // The two lower corners sag by a control point 0.2 r below the ends, which moves the curve
    // itself by half of that. The straight piece between them is normally hidden by the body.
    path.quadTo(c.x() + r * 0.6, c.y() + r * (length + 0.2), c.x() + r * 0.2, c.y() + r * length);
    path.lineTo(c.x() - r * 0.2, c.y() + r * length);
    path.quadTo(c.x() - r * 0.6, c.y() + r * (length + 0.2), c.x() - r * 1.15, c.y() + r * length);
    path.cubicTo(c.x() - r * 1.3, c.y() + r * length * 0.7, c.x() - r * 1.2, c.y() + r * 0.8,
        c.x() - r * 0.95, c.y() - r * 0.2);
    shape(p, path, volume(path.boundingRect(), col));
}

// Scenes fill this by position, as in { 0.6, false, true, -8 }, so the order of the fields matters
// as much as their names. New fields belong at the end with a default, or existing faces change
// expression.
struct FaceStyle
{
    qreal look = 0; // -1 looks left, +1 looks right
    bool closedEyes = false;
    bool smile = false;
    // Positive values turn the head clockwise on the page. Only the face turns: hair and headwear
    // are drawn separately and stay upright, so large tilts open a gap between them.
    qreal tilt = 0; // degrees
};

// Paints the skin oval, cheeks, eyes, nose and mouth, all sized from r. It belongs after neck and
// hairBack and before hairCap or beard, which cover its edges. The painter is saved and restored,
// so the tilt does not reach whatever is drawn next.
void face(QPainter &p, QPointF c, qreal r, const FaceStyle &st = {})
{
    p.save();
    // From here on the head's centre is the origin, so features are plain multiples of r and the
    // rotation turns about the centre rather than the corner of the page.
    p.translate(c);
    p.rotate(st.tilt);
    QRadialGradient g(QPointF(-r * 0.2, -r * 0.25), r * 1.25);
    g.setColorAt(0, kSkin.lighter(106));
    g.setColorAt(0.65, kSkin);
    g.setColorAt(1, kSkinShade);
    shape(p, ellipse({}, r * 0.82, r), g);
    // Cheeks
    QRadialGradient cheek(QPointF(0, 0), r * 0.25);
    // One gradient centred on the origin serves both cheeks, because the painter is moved to each
    // cheek in turn. Drawing at shifted coordinates instead would leave the gradient behind at the
    // nose.
    cheek.setColorAt(0, QColor(232, 140, 120, 90));
    cheek.setColorAt(1, QColor(232, 140, 120, 0));
    p.setPen(Qt::NoPen);
    for (int s : { -1, 1 }) {
        p.save();
        p.translate(s * r * 0.42 + st.look * r * 0.12, r * 0.28);
        p.setBrush(cheek);
        p.drawEllipse(QPointF(0, 0), r * 0.25, r * 0.25);
        p.restore();
    }
    // The gaze is made by sliding the features sideways over a fixed oval. With look 0.6 and r 31
    // the shift is about 3.3, so the eyes sit near -6 and 12.6 instead of at ±9.3. Cheeks move
    // less than this and the nose 1.3 times as much, which suggests a turned head.
    const qreal ex = st.look * r * 0.18;
    for (int s : { -1, 1 }) {
        const QPointF e(ex + s * r * 0.3, -r * 0.02);
        if (st.closedEyes) {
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
    p.setPen(ink(1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose(QPointF(ex * 1.3, r * 0.05));
    nose.quadTo(QPointF(ex * 1.3 + r * 0.08, r * 0.25), QPointF(ex * 1.3, r * 0.28));
    p.setPen(QPen(kSkinShade.darker(125), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    p.setPen(ink(2.0));
    QPainterPath mouth(QPointF(ex - r * 0.17, r * 0.5));
    // The ends of the mouth stay at 0.5 r and only the control point moves. The curve travels half
    // the way to it, so a smile dips to 0.56 r and a neutral mouth to 0.525 r.
    mouth.quadTo(QPointF(ex, r * (st.smile ? 0.62 : 0.55)), QPointF(ex + r * 0.17, r * 0.5));
    p.drawPath(mouth);
    p.restore();
}

// Short hair or the front of long hair: a cap over the brow with a parted fringe.
void hairCap(QPainter &p, QPointF c, qreal r, const QColor &col)
{
    // Runs from the left temple over the crown to the right temple, then back along the fringe at
    // about 0.6 r above the centre. It goes on after the face, since it is what gives the forehead
    // its hairline.
    QPainterPath path;
    path.moveTo(c.x() - r * 0.86, c.y() + r * 0.1);
    path.cubicTo(c.x() - r * 1.0, c.y() - r * 1.3, c.x() + r * 1.0, c.y() - r * 1.3,
        c.x() + r * 0.86, c.y() + r * 0.1);
    path.cubicTo(c.x() + r * 0.75, c.y() - r * 0.45, c.x() + r * 0.35, c.y() - r * 0.6,
        c.x() + r * 0.05, c.y() - r * 0.62);
    path.cubicTo(c.x() - r * 0.3, c.y() - r * 0.6, c.x() - r * 0.75, c.y() - r * 0.45,
        c.x() - r * 0.86, c.y() + r * 0.1);
    shape(p, path, lin(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y()), col.lighter(120), col));
}

// Hangs from both sides of the face and ends in a rounded tip at length + 0.15 radii below the
// centre. It covers the mouth drawn by face, so it must follow that call, and any breastplate or
// cloak beneath must already be painted.
void beard(QPainter &p, QPointF c, qreal r, const QColor &col, qreal length = 1.9)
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
    shape(p, path, volume(path.boundingRect(), col));
    p.setPen(QPen(col.darker(130), 1.5));
    // Five strands fan out from the middle, and i = 0 gives a straight centre line. They stop 0.1
    // r above the given length to stay inside the tip, which means a beard shorter than about 0.8
    // r would turn them upwards.
    for (int i = -2; i <= 2; ++i) {
        QPainterPath s(QPointF(c.x() + i * r * 0.2, c.y() + r * 0.7));
        s.quadTo(QPointF(c.x() + i * r * 0.25, c.y() + r * 1.2),
            QPointF(c.x() + i * r * 0.12, c.y() + r * (length - 0.1)));
        p.drawPath(s);
    }
    // Moustache and mouth over the beard.
    QPainterPath m;
    m.moveTo(c.x() - r * 0.35, c.y() + r * 0.55);
    m.quadTo(c.x(), c.y() + r * 0.25, c.x() + r * 0.35, c.y() + r * 0.55);
    m.quadTo(c.x(), c.y() + r * 0.42, c.x() - r * 0.35, c.y() + r * 0.55);
    shape(p, m, col.darker(110));
}

// ---------------------------------------------------------------- sky and land

void fillSky(QPainter &p, const QColor &top, const QColor &low, qreal horizon = kH * 0.7)
{
    p.setPen(Qt::NoPen);
    // Below the horizon the gradient simply holds its low colour, so the rectangle can cover the
    // whole box. As an opaque fill of the entire page it has to be the first thing a scene paints.
    p.setBrush(lin(QPointF(0, 0), QPointF(0, horizon), top, low));
    p.drawRect(QRectF(0, 0, kW, kH));
}

// A range of hills or mountains whose crest follows a sum of sines; filled to the bottom.
QPainterPath ridge(qreal baseY, qreal amp, qreal freq, qreal phase, qreal sharp = 0)
{
    // The outline starts and ends below the bottom edge and 10 units beyond both sides, so neither
    // the closing line nor the side edges can show in the picture.
    QPainterPath path(QPointF(-10, kH + 10));
    for (int x = -10; x <= int(kW) + 10; x += 5) {
        // Freq counts the waves of the main sine across the box: 1.6 gives a little over one and a
        // half hills. Phase slides the range sideways, which lets two ranges with similar settings
        // look different.
        const qreal t = x / kW * freq * 2 * kPi + phase;
        // The weights add up to 1, so the sum stays between -1 and 1 and the crest never leaves
        // baseY ± amp. The Fool's far range, ridge(430, 90, ...), therefore lies between y 340 and
        // 520. Keep the weights at 1 when tuning them, because snow lines and foregrounds rely on
        // that range.
        qreal y = std::sin(t) * 0.6 + std::sin(t * 2.3 + 1.7) * 0.3 + std::sin(t * 5.1) * 0.1;
        // The sharp term peaks at 1 with a cusp wherever its sine crosses zero, giving pointed
        // summits and round valleys. The two forms are blended, so 0.6 means 40 percent soft hills
        // and 60 percent peaks, and the result keeps the same range.
        if (sharp > 0)
            y = y * (1 - sharp) + sharp * (1 - 2 * std::abs(std::sin(t * 0.5 + 0.3)));
        path.lineTo(x, baseY - amp * y);
    }
    path.lineTo(kW + 10, kH + 10);
    path.closeSubpath();
    return path;
}

void land(QPainter &p, const QPainterPath &path, const QColor &top, const QColor &low)
{
    // The colours stretch over the whole bounding box, and a ridge extends to y 730. Most of the
    // low colour can thus lie under nearer ground, and only the upper part of the blend is seen.
    const QRectF b = path.boundingRect();
    shape(p, path, lin(b.topLeft(), b.bottomLeft(), top, low), false);
}

// Snow or light on the upper part of a mountain range.
void snowCaps(QPainter &p, const QPainterPath &mountains, qreal below, const QColor &c)
{
    p.save();
    p.setClipPath(mountains, Qt::IntersectClip);
    // Subtracting a copy moved down 16 units leaves a strip that follows the crest, 16 units deep
    // measured vertically. On steep slopes the strip looks thinner, as it is not measured at right
    // angles.
    QPainterPath cap = mountains.translated(0, 16);
    QPainterPath cut;
    cut.addRect(QRectF(-20, below, kW + 40, kH));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The second subtraction drops everything under the snow line. A smaller value of below leaves
    // snow on the highest summits only: at 400 the Fool's mountains stay bare wherever their crest
    // lies lower than y 400 on the page.
    p.drawPath(mountains.subtracted(cap).subtracted(cut));
    p.restore();
}

// Four overlapping ellipses make a puff about w wide around c. The outlined form is for clouds
// that stand close to the viewer, such as the one beneath the angel; its line is ink mixed with
// the cloud colour, softer than a figure's.
void cloud(QPainter &p, QPointF c, qreal w, const QColor &col = kWhite, bool outline = false)
{
    QPainterPath path;
    // With the default odd-even rule the overlaps would become holes. simplified() then merges the
    // ellipses into one outline, so an outlined cloud shows no arcs crossing its inside.
    path.setFillRule(Qt::WindingFill);
    const qreal h = w * 0.32;
    path.addEllipse(QPointF(c.x() - w * 0.28, c.y()), w * 0.24, h * 0.7);
    path.addEllipse(QPointF(c.x(), c.y() - h * 0.35), w * 0.26, h * 0.95);
    path.addEllipse(QPointF(c.x() + w * 0.27, c.y() + h * 0.02), w * 0.23, h * 0.68);
    path.addEllipse(QPointF(c.x() + w * 0.05, c.y() + h * 0.25), w * 0.38, h * 0.5);
    path = path.simplified();
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, col.lighter(104));
    g.setColorAt(0.6, col);
    g.setColorAt(1, mix(col, QColor(0x9C, 0xA8, 0xC8), 0.45));
    if (outline) {
        p.setPen(QPen(mix(kInk, col, 0.45), 2.0));
        p.setBrush(g);
        p.drawPath(path);
    } else {
        shape(p, path, g, false);
    }
}

// Fades from the colour at the centre to the same colour with no opacity. Fading to plain
// transparent black could grey the edge instead. It has no rim, and it is painted before the
// object it surrounds so that the object stays clear.
void glow(QPainter &p, QPointF c, qreal r, const QColor &col)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, col);
    g.setColorAt(1, alpha(col, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Builds the sun from back to front: halo, rays, then disc. The halo's 2.1 r reaches past the
// longest ray at 1.6 r. Use an even number of rays, as with an odd one the first and last are both
// long and stand side by side.
void sunDisc(QPainter &p, QPointF c, qreal r, const QColor &body, const QColor &rays, int nRays)
{
    glow(p, c, r * 2.1, alpha(body, 0.55));
    p.setPen(Qt::NoPen);
    QPainterPath rayPath;
    for (int i = 0; i < nRays; ++i) {
        const qreal a = i * 2 * kPi / nRays;
        // Each ray takes 35 percent of the half-gap on either side of its axis. Sixteen rays stand
        // 22.5 degrees apart and are about 7.9 degrees wide at the foot, so sky shows between
        // them.
        const qreal a1 = a - kPi / nRays * 0.35, a2 = a + kPi / nRays * 0.35;
        const qreal len = (i % 2 == 0) ? r * 1.6 : r * 1.35;
        // The feet begin at 0.9 r, inside the disc that is painted afterwards, so no gap can open
        // between the sun and its rays.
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

// Scatters count stars over the full width down to maxY. The seed decides the whole pattern, and
// the hills painted later hide the stars that fall behind them.
void stars(QPainter &p, int count, qreal maxY, unsigned seed)
{
    // Small fixed generator so the sky is the same on every run.
    unsigned s = seed;
    auto rnd = [&s]() {
        // Unsigned arithmetic wraps without error, which this generator depends on. The low bits
        // of such a sequence are the least random, so the shift drops eight of them and, with a
        // 32-bit unsigned, the division gives a value from 0 up to but not including 1.
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / qreal(1 << 24);
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rnd() * kW, rnd() * maxY);
        // Radii run from 0.8 to just under 2.8. Each star consumes four numbers, so adding another
        // draw inside the loop changes the place and size of every star after the first.
        const qreal r = 0.8 + rnd() * 2.0;
        p.setBrush(alpha(QColor(255, 250, 225), 0.5 + rnd() * 0.5));
        // About one star in five is over 2.4 and becomes a four-pointed sparkle. The rotation of 0
        // puts its points on the axes.
        if (r > 2.4)
            p.drawPath(starPath(c, r * 2.2, r * 0.6, 4, 0));
        else
            p.drawEllipse(c, r, r);
    }
}

// ---------------------------------------------------------------- symbols and objects

QPainterPath lemniscate(QPointF c, qreal halfWidth)
{
    QPainterPath path;
    // The curve starts at the right tip and returns to it at i = 96, so the loop needs <= to
    // finish the figure. The path is not formally closed, and the round caps of the tube hide the
    // joint.
    for (int i = 0; i <= 96; ++i) {
        const qreal t = i * 2 * kPi / 96;
        // This divisor pulls both lobes through the centre: at a quarter turn the cosine is 0 and
        // both coordinates return to c. The width is exactly twice halfWidth, while each lobe
        // rises only about 0.39 of halfWidth.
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

// The sign hovering over the heads of the Magician and the woman in Strength. The band scales with
// the sign, so a half-width of 38 gives a band about 6 units thick with its own halo.
void infinity(QPainter &p, QPointF c, qreal halfWidth)
{
    glow(p, c, halfWidth * 1.2, alpha(kGoldLight, 0.5));
    tube(p, lemniscate(c, halfWidth), halfWidth * 0.16, kGold);
}

// A flower seen from above: five merged petals, a darker heart and a spiral line. The petals reach
// 1.07 r from the centre. The winding rule and simplified() are needed for the same reason as in a
// cloud.
void rose(QPainter &p, QPointF c, qreal r, const QColor &col)
{
    QPainterPath petals;
    petals.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * kPi / 5 - kPi / 2;
        petals.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.52, r * 0.52);
    }
    petals = petals.simplified();
    shape(p, petals, ball(c, r * 1.2, col));
    shape(p, ellipse(c, r * 0.45, r * 0.45), ball(c, r * 0.6, col.darker(112)));
    p.setPen(QPen(col.darker(160), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath sp(c + QPointF(r * 0.25, 0));
    // The arc starts at angle 0, exactly where the path was begun on the right of the heart. If
    // the two differed, arcTo would first draw a straight line to its start. The sweep of 270
    // degrees leaves the spiral open.
    sp.arcTo(QRectF(c.x() - r * 0.25, c.y() - r * 0.25, r * 0.5, r * 0.5), 0, 270);
    p.drawPath(sp);
}

// The leaf grows from base along the given angle, with 0 pointing right, -90 up and positive
// angles turning clockwise. It is drawn flat along the x axis and the painter is rotated, so its
// shading turns with it. Its full width is 0.38 of its length.
void leaf(QPainter &p, QPointF base, qreal len, qreal angleDeg, const QColor &col = kGreen)
{
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath l(QPointF(0, 0));
    l.quadTo(QPointF(len * 0.5, -len * 0.38), QPointF(len, 0));
    l.quadTo(QPointF(len * 0.5, len * 0.38), QPointF(0, 0));
    shape(p, l,
        lin(QPointF(0, -len * 0.3), QPointF(0, len * 0.3), col.lighter(125), col.darker(115)));
    p.setPen(QPen(col.darker(150), 1.2));
    p.drawLine(QPointF(len * 0.1, 0), QPointF(len * 0.85, 0));
    p.restore();
}

// Here h is the height of the stem; the flower adds about a third more. Scenes can plant the base
// below the page, as the Magician does at y 735, and only the upper part is seen.
void lily(QPainter &p, QPointF base, qreal h, qreal lean = 0)
{
    const QPointF top(base.x() + lean, base.y() - h);
    tube(p, bend(base, QPointF(base.x() + lean * 0.3, base.y() - h * 0.5), top), 3, kGreen);
    leaf(p, QPointF(base.x() + lean * 0.2, base.y() - h * 0.3), h * 0.35, -40);
    leaf(p, QPointF(base.x() + lean * 0.3, base.y() - h * 0.45), h * 0.3, -145);
    // Three outward petals, a trumpet of white.
    for (int i = -1; i <= 1; ++i) {
        p.save();
        p.translate(top);
        // Each petal is drawn pointing right and then turned, giving directions of -128, -90 and
        // -52 degrees. The right-hand one is painted last and overlaps the others at the base.
        p.rotate(i * 38 - 90);
        QPainterPath pet(QPointF(0, 0));
        pet.cubicTo(
            QPointF(h * 0.1, -h * 0.12), QPointF(h * 0.28, -h * 0.08), QPointF(h * 0.34, h * 0.02));
        pet.cubicTo(QPointF(h * 0.24, h * 0.08), QPointF(h * 0.1, h * 0.1), QPointF(0, 0));
        shape(p, pet, lin(QPointF(0, -h * 0.1), QPointF(0, h * 0.1), kWhite, kWhiteShade));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(top + QPointF(0, -h * 0.06), 3, 3);
}

// The base point is the middle of the foot and h the full height, so a cup stands on a table by
// giving the table's y. The silhouette goes up the right side from the foot and mirrors back down
// the left.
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
    shape(p, c, volume(c.boundingRect(), kGold, 1.6));
    // The ellipse covers the flat top edge of the silhouette, and its gradient is dark at the
    // middle and gold towards the lower lip. That makes it look like an opening and not a lid, so
    // it must come after the body.
    shape(p, ellipse(QPointF(base.x(), base.y() - h), w * 0.55, h * 0.07),
        lin(QPointF(0, base.y() - h), QPointF(0, base.y() - h * 0.93), kGold.darker(150), kGold));
}

// The hilt point is where blade and guard meet, not the end of the weapon: grip and pommel extend
// about 3.45 w behind it. The point of the blade takes the last 1.6 w, so the sword has to be
// longer than that.
void sword(QPainter &p, QPointF hilt, QPointF tip, qreal w)
{
    const QPointF d = tip - hilt;
    const qreal len = std::hypot(d.x(), d.y());
    const qreal ang = std::atan2(d.y(), d.x()) * 180 / kPi;
    p.save();
    p.translate(hilt);
    // After turning the painter the sword lies along the positive x axis and all parts are plain
    // rectangles. On the Wheel card, from (290, 196) to (290, 40), the length is 156 and the angle
    // -90.
    p.rotate(ang);
    QPainterPath blade = poly({ QPointF(0, -w * 0.5), QPointF(len - w * 1.6, -w * 0.5),
        QPointF(len, 0), QPointF(len - w * 1.6, w * 0.5), QPointF(0, w * 0.5) });
    shape(
        p, blade, lin(QPointF(0, -w * 0.5), QPointF(0, w * 0.5), QColor(0xE8, 0xEC, 0xF2), kSteel));
    p.setPen(QPen(kSteel.darker(130), 1.2));
    p.drawLine(QPointF(w, 0), QPointF(len - w * 2, 0));
    // Grip, guard and pommel.
    shape(p,
        poly({ QPointF(-w * 2.6, -w * 0.3), QPointF(0, -w * 0.3), QPointF(0, w * 0.3),
            QPointF(-w * 2.6, w * 0.3) }),
        kWood);
    // The guard follows the blade and grip because it hides the seam where the two meet at x = 0.
    shape(p,
        poly({ QPointF(-w * 0.35, -w * 1.7), QPointF(w * 0.35, -w * 1.7),
            QPointF(w * 0.35, w * 1.7), QPointF(-w * 0.35, w * 1.7) }),
        lin(QPointF(0, -w * 1.7), QPointF(0, w * 1.7), kGoldLight, kGold.darker(120)));
    shape(p, ellipse(QPointF(-w * 2.9, 0), w * 0.55, w * 0.55),
        ball(QPointF(-w * 2.9, 0), w * 0.7, kGold));
    p.restore();
}

// A living wooden staff with a few green sprouts.
void wand(QPainter &p, QPointF a, QPointF b, qreal w, bool sprouts = true)
{
    tube(p, seg(a, b), w, kWood.lighter(115));
    if (!sprouts)
        return;
    // Sprouts are placed by fraction along the staff and turned relative to its direction, so they
    // stay attached however it is held. The first leans to one side at -55 degrees and the two
    // further along lean to the other at 55.
    const QPointF d = b - a;
    const qreal ang = std::atan2(d.y(), d.x()) * 180 / kPi;
    for (qreal t : { 0.25, 0.55, 0.85 }) {
        const QPointF at = a + d * t;
        leaf(p, at, w * 2.2, ang + (t < 0.5 ? -55 : 55));
    }
}

void pentacle(QPainter &p, QPointF c, qreal r)
{
    shape(p, ellipse(c, r, r), ball(c, r * 1.2, kGold));
    p.setPen(QPen(kGold.darker(150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.82, r * 0.82);
    QPainterPath st;
    for (int i = 0; i <= 5; ++i) {
        // Steps of 144 degrees jump over one vertex each time, which draws the star in a single
        // stroke: -90, 54, 198, 342, 486, then 630, which is -90 again. The sixth point closes the
        // figure, hence the <= in the loop.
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

// A gold circlet with points.
void crown(QPainter &p, QPointF c, qreal w, qreal h, int points = 5)
{
    // The centre c lies on the band, with tips h above it and the lower edge 0.3 h below. The path
    // starts at the left end of the band and zigzags to the right, one tip and one valley for each
    // point.
    QPainterPath path(QPointF(c.x() - w / 2, c.y()));
    for (int i = 0; i < points; ++i) {
        // For the Emperor, 62 wide with 4 points, the points are 15.5 apart and the first tip is
        // at x 226.75. The last valley lands on the right edge, from where the path drops to the
        // bottom of the band.
        const qreal x0 = c.x() - w / 2 + w * i / points;
        path.lineTo(x0 + w / points * 0.5, c.y() - h);
        path.lineTo(x0 + w / points, c.y() - h * 0.45);
    }
    path.lineTo(c.x() + w / 2, c.y() + h * 0.3);
    path.lineTo(c.x() - w / 2, c.y() + h * 0.3);
    path.closeSubpath();
    shape(p, path,
        lin(QPointF(0, c.y() - h), QPointF(0, c.y() + h * 0.3), kGoldLight, kGold.darker(115)));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.02), h * 0.14, h * 0.14);
}

// A feathered wing from a shoulder; dir -1 spreads to the left, +1 to the right.
void wing(QPainter &p, QPointF root, qreal span, qreal lift, int dir, const QColor &col)
{
    QPainterPath path(root);
    // The direction multiplies only the horizontal offsets, so two calls with -1 and 1 give
    // mirrored wings. The code draws the upper arc out to the tip, then returns along the
    // feathers.
    const qreal d = dir;
    path.cubicTo(root + QPointF(d * span * 0.3, -lift * 1.1),
        root + QPointF(d * span * 0.8, -lift * 1.2), root + QPointF(d * span, -lift * 0.9));
    const int feathers = 5;
    // This must equal the end of the arc above. It is the start of the first feather, and a
    // different value would shift only that feather's control point and spoil its curve.
    QPointF prev = root + QPointF(d * span, -lift * 0.9);
    for (int i = 1; i <= feathers; ++i) {
        const qreal t = qreal(i) / feathers;
        // The feather ends move inwards from 0.84 to 0.2 of the span while rising from the tip
        // line back towards the shoulder. At t = 1 the point is only 0.06 of the lift above the
        // root, so the last curve joins the shoulder gently.
        const QPointF next = root
            + QPointF(d * span * (1 - t * 0.8), -lift * 0.9 + lift * 1.4 * t * (1.2 - t * 0.6));
        const QPointF ctrl = (prev + next) / 2 + QPointF(d * span * 0.06, lift * 0.25);
        path.quadTo(ctrl, next);
        prev = next;
    }
    path.quadTo(root + QPointF(d * span * 0.1, lift * 0.4), root);
    const QRectF b = path.boundingRect();
    shape(p, path, lin(b.topLeft(), b.bottomLeft(), col.lighter(130), col.darker(115)));
    p.setPen(QPen(col.darker(140), 1.4));
    for (int i = 1; i < 4; ++i) {
        const qreal t = i / 4.0;
        p.drawLine(root + QPointF(d * span * 0.15, -lift * 0.2),
            root + QPointF(d * span * (0.9 - t * 0.5), -lift * (0.6 - t * 0.9)));
    }
}

// Turns letters into a path, so they scale and take a brush like any other shape. If the named
// font is absent Qt picks another, and the letter still ends up centred.
QPainterPath textPath(const QString &text, qreal size, QPointF centre)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(int(size));
    QPainterPath t;
    t.addText(0, 0, f, text);
    // Centring uses the bounds of the drawn glyph, not the font's line height or advance. A
    // capital without a descender would otherwise sit above the requested centre.
    const QRectF b = t.boundingRect();
    return t.translated(centre - b.center());
}

// Stripes on a garment, clipped to it.
void folds(QPainter &p, const QPainterPath &clip, const QVector<QPointF> &from,
    const QVector<QPointF> &to, const QColor &col, qreal w = 2.0)
{
    // Clipping lets callers give rough end points without the lines spilling over the garment. The
    // clip lasts until restore, so a return added before that would cut off everything painted
    // later.
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap));
    // Lines are made from matching entries of the two lists, and entries without a partner are
    // ignored. A fold thus needs one point in each list, at the same position.
    for (int i = 0; i < from.size() && i < to.size(); ++i) {
        // The control point moves sideways by 4 percent of the drop, which gives the cloth a
        // slight bow. From (190, 330) to (170, 520) that is 7.6 units, and the visible curve
        // shifts by half of it.
        const QPointF mid = (from[i] + to[i]) / 2 + QPointF((to[i].y() - from[i].y()) * 0.04, 0);
        QPainterPath f(from[i]);
        f.quadTo(mid, to[i]);
        p.drawPath(f);
    }
    p.restore();
}

// ---------------------------------------------------------------- 0 The Fool

void whiteDog(QPainter &p, QPointF c)
{
    const QColor fur(0xF6, 0xF4, 0xEE);
    p.save();
    // The dog is drawn around its own origin, so moving c moves all of it. Its paws are about 60
    // units below c and its ear 90 above.
    p.translate(c);
    // Hind legs on the ground, fore legs up: a leap towards the traveller.
    tube(p, bend(QPointF(-30, 8), QPointF(-40, 35), QPointF(-30, 60)), 11, fur.darker(108));
    tube(p, bend(QPointF(-20, 12), QPointF(-18, 40), QPointF(-12, 62)), 11, fur);
    tube(p, bend(QPointF(-48, 0), QPointF(-70, -8), QPointF(-78, -35)), 7, fur);
    QPainterPath body = blob({ QPointF(-52, 2), QPointF(-35, -20), QPointF(5, -38),
        QPointF(30, -42), QPointF(32, -22), QPointF(5, -5), QPointF(-22, 18), QPointF(-45, 16) });
    shape(p, body, volume(body.boundingRect(), fur, 1.2));
    tube(p, bend(QPointF(22, -30), QPointF(45, -35), QPointF(58, -20)), 10, fur.darker(104));
    tube(p, bend(QPointF(28, -38), QPointF(52, -50), QPointF(64, -40)), 10, fur);
    // Head, looking up at its master.
    QPainterPath headP = blob({ QPointF(20, -52), QPointF(32, -72), QPointF(52, -78),
        QPointF(70, -72), QPointF(74, -62), QPointF(56, -52), QPointF(38, -42) });
    shape(p, headP, ball(QPointF(45, -65), 30, fur));
    QPainterPath ear = blob({ QPointF(30, -70), QPointF(22, -90), QPointF(40, -78) });
    shape(p, ear, fur.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(74, -64), 3.5, 3);
    p.drawEllipse(QPointF(52, -67), 2.6, 3.2);
    p.setPen(ink(1.6));
    p.drawLine(QPointF(74, -58), QPointF(66, -54));
    p.restore();
}

// Composes sky, mountains, cliff, dog and traveller in that order. The figure is assembled back to
// front: staff and bundle, legs, rear arm, tunic, head, and finally the arm that reaches forward.
// Most coordinates are absolute and chosen to meet one another, so moving one part usually means
// moving its neighbours.
void drawFool(QPainter &p)
{
    fillSky(p, kDayTop, kDayLow, 470);
    sunDisc(p, QPointF(400, 95), 42, QColor(0xFF, 0xFD, 0xF4), alpha(Qt::white, 0.75), 16);
    cloud(p, QPointF(120, 120), 120, QColor(0xFF, 0xFB, 0xEE));
    // Far mountains: blue, snow-lit.
    QPainterPath far = ridge(430, 90, 1.6, 0.6, 0.6);
    land(p, far, QColor(0x6E, 0x8F, 0xC4), QColor(0xA9, 0xBE, 0xDD));
    snowCaps(p, far, 400, alpha(Qt::white, 0.85));
    land(p, ridge(520, 40, 2.4, 2.0), QColor(0x8F, 0xA9, 0xD2), QColor(0xC8, 0xD6, 0xEA));
    // The cliff: grass on top, a rocky drop on the right.
    QPainterPath cliff;
    cliff.moveTo(-10, 560);
    cliff.cubicTo(120, 548, 260, 586, 370, 592);
    cliff.lineTo(402, 598);
    cliff.cubicTo(410, 640, 396, 690, 420, 730);
    cliff.lineTo(-10, 730);
    cliff.closeSubpath();
    shape(p, cliff,
        lin(QPointF(0, 560), QPointF(0, 720), QColor(0x8D, 0x7A, 0x66), QColor(0x5E, 0x4F, 0x45)));
    QPainterPath grass;
    // The upper edge repeats the cliff's own first curve and line. Both must change together, or a
    // strip of rock or sky would appear above the turf.
    grass.moveTo(-10, 560);
    grass.cubicTo(120, 548, 260, 586, 370, 592);
    grass.lineTo(402, 598);
    grass.cubicTo(380, 612, 300, 608, 250, 612);
    grass.cubicTo(160, 600, 60, 605, -10, 600);
    grass.closeSubpath();
    shape(p, grass, lin(QPointF(0, 550), QPointF(0, 612), QColor(0x7C, 0xB3, 0x5A), kGreen), false);
    p.setPen(QPen(QColor(0x4A, 0x3E, 0x38), 2));
    p.drawLine(QPointF(398, 620), QPointF(376, 650));
    p.drawLine(QPointF(376, 650), QPointF(390, 690));
    p.drawLine(QPointF(300, 640), QPointF(330, 670));
    p.drawLine(QPointF(120, 640), QPointF(160, 660));
    for (int i = 0; i < 7; ++i)
        leaf(
            p, QPointF(30 + i * 52, 570 + (i % 3) * 8), 18, -70 - (i % 2) * 30, kGreen.darker(110));

    whiteDog(p, QPointF(120, 560));

    // Neck, face and hair follow this centre and radius, but the cap, feather and collar are given
    // in page coordinates. Moving the head means moving those as well.
    const QPointF hc(268, 178);
    const qreal r = 31;
    // Staff over the shoulder with the bundle behind.
    const QPointF staffTop(128, 150), staffEnd(318, 302);
    // The staff runs behind the body and is painted before it, so the tunic covers whatever
    // crosses the chest. The hand at the end of this routine grips it near its lower end.
    tube(p, seg(staffEnd, staffTop), 7, kWood.lighter(110));
    QPainterPath bundle = blob({ QPointF(118, 152), QPointF(150, 150), QPointF(160, 178),
        QPointF(146, 212), QPointF(112, 214), QPointF(98, 184) });
    shape(p, bundle, ball(QPointF(128, 185), 45, kRed));
    p.setPen(QPen(kGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve({ QPointF(108, 190), QPointF(128, 200), QPointF(152, 188) }));
    shape(p, blob({ QPointF(118, 150), QPointF(128, 136), QPointF(140, 150), QPointF(130, 158) }),
        kRed.darker(110));

    // Legs, back one first. Yellow boots, pale hose.
    const QColor hose(0xE9, 0xE2, 0xD2), boot(0xE0, 0xB3, 0x3A);
    tube(p, bend(QPointF(240, 395), QPointF(222, 480), QPointF(206, 560)), 27, hose.darker(108));
    shape(p,
        blob({ QPointF(194, 548), QPointF(214, 546), QPointF(230, 584), QPointF(236, 594),
            QPointF(212, 596), QPointF(196, 580) }),
        volume(QRectF(190, 540, 50, 60), boot));
    tube(p, bend(QPointF(282, 395), QPointF(318, 478), QPointF(318, 558)), 28, hose);
    shape(p,
        blob({ QPointF(306, 552), QPointF(330, 550), QPointF(340, 576), QPointF(366, 588),
            QPointF(360, 598), QPointF(312, 598) }),
        volume(QRectF(300, 545, 70, 55), boot));

    // Left arm back, holding the white rose.
    tube(p, bend(QPointF(224, 252), QPointF(196, 305), QPointF(178, 350)), 20, kWhite);
    hand(p, QPointF(176, 356), 10);
    tube(p, seg(QPointF(176, 352), QPointF(164, 318)), 2.5, kGreen);
    leaf(p, QPointF(169, 334), 14, 200);
    rose(p, QPointF(162, 310), 13, kWhite);

    // Tunic: dark with golden wheels and red flowers, a wide sleeve, a belt.
    QPainterPath tunic;
    tunic.moveTo(222, 238);
    tunic.cubicTo(250, 226, 285, 226, 304, 240);
    tunic.cubicTo(312, 300, 312, 340, 318, 372);
    tunic.cubicTo(330, 392, 338, 408, 340, 420);
    tunic.quadTo(318, 410, 300, 424);
    tunic.quadTo(282, 410, 262, 424);
    tunic.quadTo(242, 412, 226, 424);
    tunic.quadTo(212, 412, 194, 420);
    tunic.cubicTo(200, 396, 212, 376, 216, 360);
    tunic.cubicTo(212, 320, 212, 270, 222, 238);
    tunic.closeSubpath();
    const QColor tunicCol(0x24, 0x3E, 0x6E);
    shape(p, tunic, volume(tunic.boundingRect(), tunicCol, 1.4));
    // The pattern is laid out on a regular grid larger than the tunic and clipped to it. Without
    // the save and restore pair the head and arms painted next would be clipped to the tunic too.
    p.save();
    p.setClipPath(tunic);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows move by 16, half the column distance of 32, which staggers the wheels. The
            // red dot's offset of (16, 18) is half a column and half a row, so it falls between
            // the wheels.
            const QPointF c(200 + col * 32 + (row % 2) * 16, 255 + row * 36);
            p.setPen(QPen(kGoldLight, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 8, 8);
            p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
            p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
            p.setPen(Qt::NoPen);
            p.setBrush(kRed.lighter(120));
            p.drawEllipse(c + QPointF(16, 18), 4, 4);
        }
    p.restore();
    // The pattern has painted over the inner half of the outline, so the outline is drawn once
    // more with no fill. This has to come after the restore, since inside the clip its outer half
    // would be cut away.
    shape(p, tunic, Qt::NoBrush);
    QPainterPath belt
        = poly({ QPointF(214, 338), QPointF(312, 330), QPointF(314, 344), QPointF(215, 352) });
    shape(p, belt, lin(QPointF(0, 330), QPointF(0, 352), kGoldLight, kGold.darker(110)));
    // White collar.
    shape(p, blob({ QPointF(238, 236), QPointF(268, 246), QPointF(296, 236), QPointF(268, 262) }),
        kWhite);

    neck(p, hc, r);
    // Head turned up towards the sky ahead.
    face(p, hc, r, { 0.6, false, true, -8 });
    hairCap(p, hc + QPointF(-2, 0), r, kHairGold);
    // Cap with a red feather.
    QPainterPath capP = blob({ QPointF(236, 160), QPointF(250, 138), QPointF(280, 132),
        QPointF(302, 150), QPointF(270, 156) });
    shape(p, capP, volume(capP.boundingRect(), kGreen));
    QPainterPath feather = blob({ QPointF(268, 138), QPointF(240, 100), QPointF(220, 92),
        QPointF(236, 114), QPointF(262, 142) });
    shape(p, feather, lin(QPointF(220, 92), QPointF(268, 140), kRed.lighter(130), kRed));

    // Right arm forward, gripping the staff.
    tube(p, bend(QPointF(296, 252), QPointF(322, 300), QPointF(302, 288)), 20, kWhite);
    // The staff rises 152 units over 190, a slope of 0.8, so at x 300 its centre is at about y
    // 287.6. That is where the hand goes; if the staff moves, this point must be worked out again.
    hand(p, QPointF(300, 287), 10);
}

// ---------------------------------------------------------------- 1 The Magician

void roseBower(QPainter &p)
{
    // Arch of leaves and red roses over the scene.
    QPainterPath band;
    band.moveTo(-10, -10);
    band.lineTo(kW + 10, -10);
    band.lineTo(kW + 10, 62);
    // Walks from right to left in steps of 20 and makes the lower edge wavy with two sines of
    // different length. The last step ends at x -30, so the band closes outside the picture.
    for (int x = int(kW) + 10; x >= -10; x -= 20)
        band.quadTo(x - 10, 78 + 10 * std::sin(x * 0.05), x - 20, 62 + 8 * std::sin(x * 0.031));
    band.closeSubpath();
    shape(p, band, lin(QPointF(0, 0), QPointF(0, 80), kGreen.darker(140), kGreen), false);
    // Leaves hang over the lower edge first and the roses are laid on top of them. The remainders
    // of i vary height and angle without any random numbers, so the bower is the same in each
    // rendering.
    for (int i = 0; i < 14; ++i)
        leaf(p, QPointF(15 + i * 36, 58 + (i % 2) * 10), 26, 60 + (i % 3) * 25);
    for (int i = 0; i < 8; ++i)
        rose(p, QPointF(30 + i * 63, 34 + (i % 2) * 24), 17, kRed);
}

// The bower is painted before the figure, so the raised wand and the sign above the head appear in
// front of it. The robe simply ends at y 520, because the table, painted afterwards, covers
// everything from y 468 to 640 there. Tools come after the table, and the lilies last of all.
void drawMagician(QPainter &p)
{
    fillSky(p, kBlueTop, kBlueLow, 480);
    cloud(p, QPointF(400, 170), 140);
    cloud(p, QPointF(90, 250), 100);
    land(p, ridge(440, 22, 1.4, 1.0), QColor(0x93, 0xB8, 0x8C), QColor(0x6E, 0x9E, 0x6A));
    roseBower(p);

    const QPointF hc(250, 205);
    const qreal r = 30;
    infinity(p, QPointF(250, 130), 38);
    hairBack(p, hc, r, kHairDark, 1.7);

    // Raised arm with the white wand, behind the mantle's edge.
    tube(p, bend(QPointF(214, 262), QPointF(176, 232), QPointF(170, 168)), 21, kWhite);
    // The wand goes on after the sleeve and before the hand, so the fingers close over it. The
    // robe painted next covers the start of the sleeve at the shoulder.
    tube(p, seg(QPointF(175, 204), QPointF(158, 58)), 7, kWhite);
    for (QPointF tip : { QPointF(175, 204), QPointF(158, 58) })
        shape(p, ellipse(tip, 6, 6), ball(tip, 7, kGold));
    hand(p, QPointF(169, 166), 11);

    // Red mantle over a white robe.
    QPainterPath robe;
    robe.moveTo(208, 250);
    robe.cubicTo(230, 238, 270, 238, 292, 250);
    robe.cubicTo(318, 300, 334, 400, 350, 520);
    robe.lineTo(150, 520);
    robe.cubicTo(166, 400, 182, 300, 208, 250);
    robe.closeSubpath();
    shape(p, robe, volume(robe.boundingRect(), kRed, 1.4));
    QPainterPath under
        = poly({ QPointF(234, 246), QPointF(266, 246), QPointF(286, 520), QPointF(214, 520) });
    shape(p, under, volume(under.boundingRect(), kWhite));
    folds(p, robe, { QPointF(190, 330), QPointF(312, 330) },
        { QPointF(170, 520), QPointF(330, 520) }, kRed.darker(140));
    QPainterPath belt
        = poly({ QPointF(206, 352), QPointF(294, 352), QPointF(296, 366), QPointF(204, 366) });
    shape(p, belt, lin(QPointF(0, 352), QPointF(0, 366), QColor(0x6A, 0x9C, 0xD6), kBlue));

    // Pointing arm.
    tube(p, bend(QPointF(290, 262), QPointF(326, 330), QPointF(340, 398)), 22, kRed);
    tube(p, seg(QPointF(341, 408), QPointF(346, 438)), 5, kSkin);
    hand(p, QPointF(340, 404), 11);

    neck(p, hc, r);
    face(p, hc, r);
    hairCap(p, hc, r, kHairDark);
    QPainterPath band
        = poly({ QPointF(222, 186), QPointF(278, 186), QPointF(279, 194), QPointF(221, 194) });
    shape(p, band, kWhite);

    // The table with the four tools.
    QPainterPath top
        = poly({ QPointF(60, 468), QPointF(440, 468), QPointF(470, 500), QPointF(30, 500) });
    shape(p, top, lin(QPointF(0, 468), QPointF(0, 500), kWood.lighter(150), kWood.lighter(120)));
    QPainterPath front
        = poly({ QPointF(30, 500), QPointF(470, 500), QPointF(470, 640), QPointF(30, 640) });
    shape(p, front, lin(QPointF(0, 500), QPointF(0, 640), kWood, kWood.darker(150)));
    p.setPen(QPen(kWood.darker(170), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(50, 516, 400, 108));
    // The tools stand on the table top, which runs from y 468 at the back to 500 at the front.
    // Their base points fall inside this strip, and one placed below 500 would appear to hang over
    // the front panel.
    cup(p, QPointF(95, 490), 64);
    wand(p, QPointF(140, 492), QPointF(236, 476), 7);
    sword(p, QPointF(290, 490), QPointF(380, 478), 7);
    pentacle(p, QPointF(414, 452), 28);

    // White lilies growing in front.
    for (int i = 0; i < 8; ++i)
        lily(p, QPointF(25 + i * 64, 735), 95 + (i % 3) * 14, (i % 2 ? 10 : -10));
}

// ---------------------------------------------------------------- 2 The High Priestess

void pillar(QPainter &p, qreal x0, qreal x1, const QColor &col, const QString &letter,
    const QColor &letterCol)
{
    // Only the horizontal position varies; the height is fixed, with the shaft from y 60 to 680
    // and the base running off the page at 730. The parts flare by 4 to 18 units beyond x0 and x1,
    // which must leave room for that. Capital and base come after the shaft to cover its ends.
    const qreal w = x1 - x0;
    QPainterPath shaft;
    shaft.addRect(QRectF(x0, 60, w, 620));
    shape(p, shaft, volume(shaft.boundingRect(), col, 1.5));
    QPainterPath cap = poly(
        { QPointF(x0 - 12, 60), QPointF(x1 + 12, 60), QPointF(x1 + 4, 96), QPointF(x0 - 4, 96) });
    shape(p, cap, volume(cap.boundingRect(), col, 1.5));
    QPainterPath lotus = blob({ QPointF(x0 - 14, 60), QPointF(x0 + w * 0.2, 20),
        QPointF(x0 + w * 0.5, 40), QPointF(x1 - w * 0.2, 20), QPointF(x1 + 14, 60) });
    shape(p, lotus, volume(lotus.boundingRect(), col, 1.5));
    QPainterPath base = poly({ QPointF(x0 - 14, 680), QPointF(x1 + 14, 680), QPointF(x1 + 18, 730),
        QPointF(x0 - 18, 730) });
    shape(p, base, volume(base.boundingRect(), col, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(letterCol);
    p.drawPath(textPath(letter, 54, QPointF((x0 + x1) / 2, 150)));
}

// The veil, pillars, seated figure and moon are stacked from back to front. Between the hem of the
// veil and the floor a strip of water stays visible, which sets the order of those three. Hair
// goes under the mantle, while the crown is left to the end.
void drawHighPriestess(QPainter &p)
{
    fillSky(p, kNightTop, kNightLow, 600);
    // Water glimpsed below the veil.
    p.setPen(Qt::NoPen);
    p.setBrush(
        lin(QPointF(0, 520), QPointF(0, 600), QColor(0x5C, 0x7C, 0xB8), QColor(0x2F, 0x4C, 0x86)));
    p.drawRect(QRectF(0, 520, kW, 80));
    // Veil of pomegranates hung between the pillars.
    QPainterPath veil;
    veil.moveTo(100, 96);
    veil.lineTo(400, 96);
    veil.lineTo(400, 520);
    // The hem hangs between its corners at y 520 with a control point at 545, so it is lowest at
    // 532.5 in the middle. The water begins at 520 and the floor at 598, so neither has a gap
    // above it.
    veil.quadTo(250, 545, 100, 520);
    veil.closeSubpath();
    shape(p, veil,
        lin(QPointF(100, 0), QPointF(400, 0), QColor(0xB2, 0x9A, 0x52), QColor(0x8A, 0x72, 0x38)));
    p.save();
    p.setClipPath(veil);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 6; ++col) {
            // Seven rows of six fruits, with odd rows moved by 30, half the distance of 60. Those
            // that reach over the edge of the veil are cut by the clip.
            const QPointF c(110 + col * 60 + (row % 2) * 30, 130 + row * 62);
            leaf(p, c + QPointF(-4, -12), 18, -130, kGreen.darker(115));
            leaf(p, c + QPointF(4, -12), 18, -50, kGreen.darker(115));
            shape(p, ellipse(c, 12, 12), ball(c, 14, kRed));
            shape(p,
                poly({ c + QPointF(-5, -10), c + QPointF(-3, -16), c + QPointF(0, -11),
                    c + QPointF(3, -16), c + QPointF(5, -10) }),
                kRed.darker(120));
        }
    p.restore();
    p.setPen(ink(4));
    p.drawLine(QPointF(90, 96), QPointF(410, 96));
    // Stone floor.
    QPainterPath floor;
    floor.addRect(QRectF(0, 598, kW, 130));
    shape(p, floor,
        lin(QPointF(0, 598), QPointF(0, 720), QColor(0x8A, 0x8E, 0xA6), QColor(0x56, 0x5A, 0x74)),
        false);
    p.setPen(QPen(QColor(0x4A, 0x4E, 0x66), 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(0, 630 + i * 36), QPointF(kW, 630 + i * 36));
    // The lines are 45 units apart at the far edge and 90 at the near one, so they spread towards
    // the viewer. The middle line is upright at x 250, in line with the figure.
    for (int i = -6; i <= 6; ++i)
        p.drawLine(QPointF(250 + i * 45, 598), QPointF(250 + i * 90, 720));

    // The inner edges of the pillars, x 100 and 400, are the side edges of the veil. Painted after
    // it, they cover its straight ink borders and make it look hung between them.
    pillar(p, 30, 100, QColor(0x2E, 0x2A, 0x36), QStringLiteral("B"), kWhite);
    pillar(p, 400, 470, QColor(0xEE, 0xE9, 0xDD), QStringLiteral("J"), kInk);

    const QPointF hc(250, 218);
    const qreal r = 29;
    hairBack(p, hc, r, kHairDark, 2.3);
    // Blue mantle flowing to the floor like water.
    QPainterPath robe;
    robe.moveTo(206, 262);
    robe.cubicTo(230, 248, 270, 248, 294, 262);
    robe.cubicTo(330, 330, 350, 420, 372, 520);
    robe.cubicTo(390, 580, 400, 620, 392, 650);
    robe.cubicTo(340, 668, 300, 640, 250, 660);
    robe.cubicTo(200, 640, 160, 668, 108, 650);
    robe.cubicTo(100, 620, 110, 580, 128, 520);
    robe.cubicTo(150, 420, 170, 330, 206, 262);
    robe.closeSubpath();
    shape(p, robe, volume(robe.boundingRect(), kBlue, 1.5));
    QPainterPath under
        = poly({ QPointF(232, 256), QPointF(268, 256), QPointF(276, 380), QPointF(224, 380) });
    shape(p, under, volume(under.boundingRect(), kWhite));
    folds(p, robe,
        { QPointF(180, 420), QPointF(320, 420), QPointF(210, 470), QPointF(290, 470),
            QPointF(250, 480) },
        { QPointF(150, 640), QPointF(352, 640), QPointF(200, 650), QPointF(300, 650),
            QPointF(250, 655) },
        kBlue.darker(150), 2.2);
    // A white equal-armed cross on the breast.
    shape(p,
        poly({ QPointF(244, 282), QPointF(256, 282), QPointF(256, 294), QPointF(268, 294),
            QPointF(268, 306), QPointF(256, 306), QPointF(256, 318), QPointF(244, 318),
            QPointF(244, 306), QPointF(232, 306), QPointF(232, 294), QPointF(244, 294) }),
        kWhite);

    // Arms folded over the scroll in her lap.
    tube(p, bend(QPointF(212, 276), QPointF(190, 350), QPointF(222, 402)), 22, kBlue.lighter(112));
    tube(p, bend(QPointF(288, 276), QPointF(312, 350), QPointF(282, 396)), 22, kBlue.lighter(112));
    QPainterPath scroll
        = poly({ QPointF(196, 398), QPointF(302, 382), QPointF(306, 402), QPointF(200, 420) });
    shape(p, scroll,
        lin(QPointF(0, 382), QPointF(0, 420), QColor(0xFB, 0xF3, 0xDC), QColor(0xD9, 0xC9, 0xA0)));
    shape(p, ellipse(QPointF(198, 409), 7, 12), QColor(0xE9, 0xDC, 0xB8));
    shape(p, ellipse(QPointF(304, 392), 7, 12), QColor(0xE9, 0xDC, 0xB8));
    p.setPen(QPen(kInk, 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(222 + i * 22, 406 - i * 3.5), QPointF(236 + i * 22, 404 - i * 3.5));
    hand(p, QPointF(226, 404), 10);
    hand(p, QPointF(282, 394), 10);

    // Crescent moon at her feet.
    QPainterPath moon
        = ellipse(QPointF(250, 652), 44, 30).subtracted(ellipse(QPointF(250, 636), 40, 24));
    // The halo is painted before the crescent itself, though the path is already built, so the
    // light lies on the robe and not over the moon.
    glow(p, QPointF(250, 655), 70, alpha(kGoldLight, 0.45));
    // The ellipse that was cut away is smaller and 16 units higher. The outer edge reaches y 682
    // and the cut ends at 660, so the crescent is 22 units thick at the bottom and thins out into
    // two upward horns.
    shape(p, moon, lin(QPointF(0, 630), QPointF(0, 682), kGoldLight, kGold));

    neck(p, hc, r);
    face(p, hc, r, { 0, false, false, 0 });
    hairCap(p, hc, r, kHairDark);
    // Horned crown holding a full moon.
    const QPointF mc(250, 150);
    glow(p, mc, 46, alpha(Qt::white, 0.45));
    // One horn is described and s mirrors it about x 250, with only the horizontal distances
    // signed. The moon disc follows the loop and covers the space between the horns.
    for (int s : { -1, 1 }) {
        QPainterPath horn;
        horn.moveTo(250 + s * 8, 190);
        horn.cubicTo(250 + s * 38, 186, 250 + s * 44, 150, 250 + s * 28, 122);
        horn.cubicTo(250 + s * 34, 152, 250 + s * 26, 174, 250 + s * 4, 180);
        horn.closeSubpath();
        shape(p, horn,
            lin(QPointF(0, 120), QPointF(0, 190), QColor(0xF2, 0xF0, 0xF6),
                QColor(0xB4, 0xB6, 0xC8)));
    }
    shape(p, ellipse(mc, 20, 20), ball(mc, 24, QColor(0xF4, 0xF2, 0xFA)));
    shape(p, poly({ QPointF(224, 192), QPointF(276, 192), QPointF(274, 182), QPointF(226, 182) }),
        lin(QPointF(0, 182), QPointF(0, 192), kGoldLight, kGold));
}

// ---------------------------------------------------------------- 3 The Empress

void tree(QPainter &p, QPointF base, qreal h, const QColor &col, bool pointed)
{
    // Trunk and crown have no ink line, which keeps the woods in the background behind the
    // outlined figures. Both kinds of crown top out at h above the base and begin lower than the
    // trunk's end, so no gap shows.
    tube(p, seg(base, base - QPointF(0, h * 0.35)), h * 0.06, kWood.darker(120), false);
    QPainterPath crownP;
    if (pointed)
        crownP = blob({ base - QPointF(0, h), base + QPointF(h * 0.16, -h * 0.5),
            base + QPointF(h * 0.1, -h * 0.2), base + QPointF(-h * 0.1, -h * 0.2),
            base + QPointF(-h * 0.16, -h * 0.5) });
    else
        crownP = ellipse(base - QPointF(0, h * 0.62), h * 0.32, h * 0.38);
    const QRectF b = crownP.boundingRect();
    shape(p, crownP, volume(b, col, 1.6), false);
}

// A stalk with five pairs of grains, the top pair at the tip and each next one 0.06 h lower.
// Grains keep a fixed size whatever the height, so taller stalks look more slender.
void wheat(QPainter &p, QPointF base, qreal h, qreal lean)
{
    const QPointF top(base.x() + lean, base.y() - h);
    p.setPen(QPen(QColor(0xB8, 0x8A, 0x2A), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend(base, QPointF(base.x() + lean * 0.4, base.y() - h * 0.5), top));
    p.setPen(QPen(QColor(0x9A, 0x6E, 0x1E), 1));
    for (int i = 0; i < 5; ++i) {
        const QPointF g = top + QPointF(lean * 0.02 * i, i * h * 0.06);
        p.setBrush(i % 2 ? kGold : kGoldLight);
        p.drawEllipse(g + QPointF(-3, 0), 2.6, 5);
        p.drawEllipse(g + QPointF(3, 0), 2.6, 5);
    }
}

// Builds up the landscape, then the throne, the seated figure and her stars, and ends with wheat
// and shield. The shield leans in front of the back row of wheat and overlaps the front one too,
// as it is the last thing painted.
void drawEmpress(QPainter &p)
{
    fillSky(p, kBlueTop, kBlueLow, 400);
    cloud(p, QPointF(100, 90), 130);
    // Waterfall from a rocky ledge on the right into a pool.
    QPainterPath rock = blob({ QPointF(360, 470), QPointF(380, 250), QPointF(430, 190),
        QPointF(520, 180), QPointF(520, 480) });
    shape(p, rock, volume(rock.boundingRect(), kStone.darker(110)), false);
    QPainterPath fall
        = poly({ QPointF(420, 205), QPointF(462, 205), QPointF(470, 440), QPointF(410, 440) });
    shape(p, fall,
        lin(QPointF(410, 0), QPointF(470, 0), QColor(0xCF, 0xE6, 0xF8), QColor(0xF8, 0xFC, 0xFF)),
        false);
    p.setPen(QPen(QColor(0x8C, 0xB8, 0xE0), 2));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(424 + i * 9, 212), QPointF(416 + i * 12, 436));
    // Forest.
    const QColor pine(0x2E, 0x6A, 0x40), oak(0x3F, 0x7E, 0x46);
    // The far row of trees is planted higher and grows taller than the near one, so its tops show
    // above it. The kinds alternate the other way round in the near row, which prevents matching
    // trees from lining up.
    for (int i = 0; i < 9; ++i)
        tree(p, QPointF(-10 + i * 48, 440 - (i % 3) * 8), 190 + (i % 4) * 30, i % 2 ? pine : oak,
            i % 2);
    for (int i = 0; i < 7; ++i)
        tree(p, QPointF(10 + i * 60, 460), 150 + (i % 3) * 20,
            i % 2 ? oak.darker(110) : pine.darker(110), !(i % 2));
    cloud(p, QPointF(440, 448), 120, QColor(0xF4, 0xFA, 0xFF));
    // Field of ripe wheat.
    QPainterPath field = ridge(470, 10, 1, 0.5);
    land(p, field, QColor(0xE6, 0xC2, 0x5A), QColor(0xB8, 0x8A, 0x2E));

    // Cushioned throne.
    QPainterPath back;
    back.addRoundedRect(QRectF(140, 190, 230, 360), 70, 70);
    shape(p, back, volume(back.boundingRect(), kRed, 1.4));
    p.save();
    p.setClipPath(back);
    p.setPen(QPen(kRed.darker(140), 2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(150, 250 + i * 80), QPointF(360, 250 + i * 80));
    p.setBrush(kGold);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawEllipse(QPointF(190 + j * 65, 250 + i * 80), 4, 4);
    p.restore();
    QPainterPath seat;
    seat.addRoundedRect(QRectF(120, 470, 270, 90), 40, 40);
    shape(p, seat, volume(seat.boundingRect(), kRed.lighter(110), 1.4));

    const QPointF hc(255, 205);
    const qreal r = 28;
    hairBack(p, hc, r, kHairGold, 2.6);
    // White gown with pomegranates, a lap and a long skirt.
    QPainterPath gown;
    gown.moveTo(212, 250);
    gown.cubicTo(236, 238, 274, 238, 298, 250);
    gown.cubicTo(316, 300, 318, 360, 322, 420);
    gown.cubicTo(360, 440, 380, 470, 372, 520);
    gown.cubicTo(380, 580, 392, 640, 396, 700);
    gown.quadTo(300, 690, 250, 712);
    gown.quadTo(180, 690, 150, 700);
    gown.cubicTo(154, 640, 160, 580, 160, 520);
    gown.cubicTo(150, 470, 170, 440, 194, 420);
    gown.cubicTo(194, 360, 196, 300, 212, 250);
    gown.closeSubpath();
    shape(p, gown, volume(gown.boundingRect(), kWhite, 1.5));
    p.save();
    // The seeds of the pattern cover a grid of eight rows by six columns and are clipped to the
    // gown. The folds come afterwards so that they run over the fruit as creases in the cloth.
    p.setClipPath(gown);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            const QPointF c(160 + col * 48 + (row % 2) * 24, 280 + row * 56);
            leaf(p, c + QPointF(0, -6), 12, -60, kGreen);
            shape(p, ellipse(c, 7, 7), ball(c, 8, kRed.lighter(115)));
        }
    p.restore();
    folds(p, gown, { QPointF(200, 520), QPointF(300, 520), QPointF(250, 540) },
        { QPointF(180, 700), QPointF(330, 700), QPointF(252, 705) }, kWhiteShade.darker(120));
    // Pearl necklace.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Angles run from 27 to 153 degrees and sines are positive there, which is downwards on
        // the page. The string thus hangs below y 250, with the middle pearl at (255, 272).
        // Dividing by 8 makes the ninth pearl land exactly on the end.
        const qreal a = kPi * (0.15 + 0.7 * i / 8.0);
        const QPointF c(255 + std::cos(a) * 32, 250 + std::sin(a) * 22);
        shape(p, ellipse(c, 3.6, 3.6), ball(c, 4, Qt::white));
    }
    // Arm resting on the lap.
    tube(p, bend(QPointF(218, 264), QPointF(196, 350), QPointF(230, 420)), 20, kWhite);
    hand(p, QPointF(236, 422), 10);
    // Arm raising the sceptre.
    tube(p, bend(QPointF(294, 264), QPointF(330, 330), QPointF(338, 300)), 20, kWhite);
    // The sceptre is drawn after the sleeve and before the hand at (338, 298), which then appears
    // to hold it.
    tube(p, seg(QPointF(344, 380), QPointF(336, 150)), 7, kGold);
    shape(p, ellipse(QPointF(336, 142), 13, 13), ball(QPointF(336, 142), 15, kGold));
    shape(p, poly({ QPointF(333, 120), QPointF(339, 120), QPointF(339, 130), QPointF(333, 130) }),
        kGold);
    hand(p, QPointF(338, 298), 11);

    neck(p, hc, r);
    face(p, hc, r, { -0.1, false, true, 0 });
    hairCap(p, hc, r, kHairGold);
    // Green wreath and the crown of twelve stars.
    for (int i = 0; i < 9; ++i)
        leaf(p, QPointF(226 + i * 7.5, 184 - std::sin(i / 8.0 * kPi) * 9), 12, -90 + (i - 4) * 22,
            kGreen);
    for (int i = 0; i < 12; ++i) {
        // Twelve stars need eleven gaps, hence the division by 11. The angles go from about 155 to
        // 385 degrees, over the top of the head, and both ends dip below the centre line so the
        // ring frames the face.
        const qreal a = kPi * (0.86 + i / 11.0 * 1.28);
        const QPointF c(255 + std::cos(a) * 70, 196 + std::sin(a) * 66);
        glow(p, c, 16, alpha(kGoldLight, 0.6));
        shape(p, starPath(c, 10, 4.2, 6),
            lin(c - QPointF(0, 10), c + QPointF(0, 10), kGoldLight, kGold));
    }

    // The back row stands at y 640 and the front row at 740, beneath the page edge. Rows are drawn
    // in this order so that the taller front stalks overlap the others.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 30; ++i) {
            // Multiplying by 37 and wrapping at 520 spreads the stalks unevenly but identically on
            // each run. In the back row i = 15 gives 555 - 520 - 10 = 25. The result lies between
            // -10 and 509.
            const qreal x = (i * 37 + row * 19) % 520 - 10;
            if (row == 0 && x > 40 && x < 400)
                continue; // keep the throne's foot clear in the back row
            wheat(p, QPointF(x, row ? 740 : 640), (row ? 100 : 70) + (i * 13) % 40,
                ((i * 7) % 11) - 5);
        }

    // Heart shield with the sign of Venus, leaning on the throne.
    QPainterPath heart;
    heart.moveTo(110, 612);
    heart.cubicTo(60, 580, 44, 540, 58, 512);
    heart.cubicTo(72, 488, 102, 494, 110, 516);
    heart.cubicTo(118, 494, 148, 488, 162, 512);
    heart.cubicTo(176, 540, 160, 580, 110, 612);
    heart.closeSubpath();
    shape(p, heart, volume(heart.boundingRect(), QColor(0xC8, 0xCC, 0xD6), 2));
    p.setPen(ink(5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(110, 538), 14, 14);
    p.drawLine(QPointF(110, 552), QPointF(110, 584));
    p.drawLine(QPointF(98, 570), QPointF(122, 570));
    // The sign is drawn twice, first 5 wide in ink and then 2.5 in gold, which leaves a dark edge.
    // The brush stays empty from the first pass; both sets of coordinates must match.
    p.setPen(QPen(kGoldLight, 2.5));
    p.drawEllipse(QPointF(110, 538), 14, 14);
    p.drawLine(QPointF(110, 552), QPointF(110, 584));
    p.drawLine(QPointF(98, 570), QPointF(122, 570));
}

// ---------------------------------------------------------------- 4 The Emperor

void ramHead(QPainter &p, QPointF c, qreal s)
{
    const QColor stone = kStone.lighter(118);
    // The sign d mirrors the horn to either side. Horns are painted before the skull so that it
    // covers their roots, and all offsets are multiples of s, so one drawing serves the corners at
    // 40 and the arm rests at 30.
    for (int d : { -1, 1 }) {
        QPainterPath horn;
        horn.moveTo(c + QPointF(d * s * 0.3, -s * 0.45));
        horn.cubicTo(c + QPointF(d * s * 1.1, -s * 0.9), c + QPointF(d * s * 1.35, s * 0.2),
            c + QPointF(d * s * 0.85, s * 0.35));
        horn.cubicTo(c + QPointF(d * s * 0.55, s * 0.4), c + QPointF(d * s * 0.55, -s * 0.05),
            c + QPointF(d * s * 0.8, -s * 0.05));
        tube(p, horn, s * 0.28, kGold.darker(115));
    }
    // This local path hides the function face for the rest of the routine. Calling that function
    // here would need a different name for the variable.
    QPainterPath face = blob({ c + QPointF(-s * 0.38, -s * 0.55), c + QPointF(s * 0.38, -s * 0.55),
        c + QPointF(s * 0.22, s * 0.5), c + QPointF(0, s * 0.75),
        c + QPointF(-s * 0.22, s * 0.5) });
    shape(p, face, volume(face.boundingRect(), stone, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-s * 0.18, -s * 0.15), s * 0.06, s * 0.08);
    p.drawEllipse(c + QPointF(s * 0.18, -s * 0.15), s * 0.06, s * 0.08);
}

// The figure hangs down from its top point. The loop takes the first fifth of h, the crossbar sits
// just beneath it and the shaft goes on to the foot. With the top at (158, 226) and h 200, the bar
// is at y 270 and the foot at 426.
void ankh(QPainter &p, QPointF top, qreal h)
{
    const qreal w = h * 0.035;
    tube(p, seg(top + QPointF(0, h * 0.2), top + QPointF(0, h)), w * 2, kGold);
    tube(p, seg(top + QPointF(-h * 0.1, h * 0.22), top + QPointF(h * 0.1, h * 0.22)), w * 2, kGold);
    QPainterPath loop = ellipse(top + QPointF(0, h * 0.1), h * 0.065, h * 0.1);
    tube(p, loop, w * 1.8, kGold);
}

// Throne, shins, robe, breastplate and lap are stacked so that each covers the loose ends of the
// last. The shins start at y 520, under a robe that reaches down to 560 and more. Beard, hair and
// crown close the figure, in that order.
void drawEmperor(QPainter &p)
{
    fillSky(p, QColor(0xE8, 0x9A, 0x5A), QColor(0xF6, 0xD8, 0xA8), 480);
    sunDisc(p, QPointF(420, 90), 26, QColor(0xFF, 0xF2, 0xD0), alpha(Qt::white, 0.35), 12);
    // The high sharp values make bare crags rather than hills. Each nearer range has a lower
    // baseline, so the earlier one stays visible above it.
    QPainterPath far = ridge(420, 140, 1.3, 2.2, 0.85);
    land(p, far, QColor(0xE0, 0x86, 0x3C), QColor(0xB8, 0x5A, 0x26));
    QPainterPath near = ridge(520, 90, 1.9, 0.4, 0.7);
    land(p, near, QColor(0xC8, 0x66, 0x2C), QColor(0x8E, 0x40, 0x1E));
    land(p, ridge(640, 12, 1, 0), QColor(0x8E, 0x6A, 0x48), QColor(0x5E, 0x44, 0x30));

    // Stone throne with ram heads at its corners and on its arms.
    const QColor stone = kStone;
    QPainterPath back
        = poly({ QPointF(110, 150), QPointF(390, 150), QPointF(390, 640), QPointF(110, 640) });
    shape(p, back, volume(back.boundingRect(), stone, 1.4));
    p.setPen(QPen(stone.darker(140), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(128, 168, 244, 250));
    ramHead(p, QPointF(128, 150), 40);
    ramHead(p, QPointF(372, 150), 40);
    QPainterPath armL
        = poly({ QPointF(88, 430), QPointF(150, 430), QPointF(150, 690), QPointF(88, 690) });
    QPainterPath armR
        = poly({ QPointF(350, 430), QPointF(412, 430), QPointF(412, 690), QPointF(350, 690) });
    shape(p, armL, volume(armL.boundingRect(), stone.lighter(108), 1.4));
    shape(p, armR, volume(armR.boundingRect(), stone.lighter(108), 1.4));
    ramHead(p, QPointF(119, 440), 30);
    ramHead(p, QPointF(381, 440), 30);
    QPainterPath step
        = poly({ QPointF(60, 690), QPointF(440, 690), QPointF(460, 730), QPointF(40, 730) });
    shape(p, step, volume(step.boundingRect(), stone.darker(110)));

    const QPointF hc(250, 222);
    const qreal r = 29;
    hairBack(p, hc, r, kHairGrey, 1.6);
    // Armoured shins below the robe.
    for (int d : { -1, 1 }) {
        tube(p, seg(QPointF(250 + d * 38, 520), QPointF(250 + d * 44, 660)), 30, kSteel);
        shape(p,
            blob({ QPointF(250 + d * 24, 652), QPointF(250 + d * 64, 652),
                QPointF(250 + d * 72, 686), QPointF(250 + d * 20, 688) }),
            volume(QRectF(200, 650, 100, 40), kSteel.darker(110)));
    }
    // Red robe over armour: breastplate between the mantle's edges.
    QPainterPath robe;
    robe.moveTo(202, 268);
    robe.cubicTo(230, 254, 270, 254, 298, 268);
    robe.cubicTo(330, 330, 340, 420, 348, 460);
    robe.cubicTo(352, 500, 340, 540, 330, 560);
    robe.quadTo(250, 580, 170, 560);
    robe.cubicTo(160, 540, 148, 500, 152, 460);
    robe.cubicTo(160, 420, 170, 330, 202, 268);
    robe.closeSubpath();
    shape(p, robe, volume(robe.boundingRect(), kRed, 1.5));
    QPainterPath plate = blob({ QPointF(226, 268), QPointF(274, 268), QPointF(282, 340),
        QPointF(270, 420), QPointF(230, 420), QPointF(218, 340) });
    shape(p, plate, volume(plate.boundingRect(), kSteel, 2));
    p.setPen(QPen(kSteel.darker(140), 1.6));
    p.drawLine(QPointF(250, 275), QPointF(250, 415));
    QPainterPath lap = blob({ QPointF(180, 430), QPointF(320, 430), QPointF(338, 500),
        QPointF(250, 520), QPointF(162, 500) });
    shape(p, lap, volume(lap.boundingRect(), kRed.lighter(108), 1.5));
    folds(p, robe, { QPointF(200, 330), QPointF(300, 330), QPointF(210, 500), QPointF(290, 500) },
        { QPointF(180, 450), QPointF(322, 450), QPointF(190, 560), QPointF(310, 560) },
        kRed.darker(145));

    // Ankh sceptre in one hand, orb in the other; steel sleeves.
    tube(p, bend(QPointF(208, 282), QPointF(170, 340), QPointF(160, 320)), 22, kSteel);
    ankh(p, QPointF(158, 226), 200);
    hand(p, QPointF(160, 318), 11);
    tube(p, bend(QPointF(292, 282), QPointF(334, 350), QPointF(346, 420)), 22, kSteel);
    hand(p, QPointF(346, 424), 11);
    // The orb is painted after the hand and overlaps its upper edge, so it looks cupped from below
    // and not gripped like the sceptre.
    shape(p, ellipse(QPointF(348, 398), 19, 19), ball(QPointF(348, 398), 22, kGold));
    tube(p, seg(QPointF(348, 379), QPointF(348, 362)), 3, kGold);
    tube(p, seg(QPointF(341, 369), QPointF(355, 369)), 3, kGold);
    p.setPen(QPen(kGold.darker(150), 1.5));
    p.drawLine(QPointF(330, 398), QPointF(366, 398));

    neck(p, hc, r);
    face(p, hc, r, { 0, false, false, 0 });
    beard(p, hc, r, QColor(0xD8, 0xD8, 0xDE), 2.4);
    hairCap(p, hc, r, kHairGrey);
    crown(p, QPointF(250, 196), 62, 34, 4);
}

// ---------------------------------------------------------------- 5 The Hierophant

void key(QPainter &p, QPointF bow, QPointF tipEnd, const QColor &col)
{
    tube(p, seg(bow, tipEnd), 6, col);
    // A unit vector along the shaft lets the key be built at any angle. Bow and tip must be
    // different points, otherwise this divides by zero and the teeth have no valid position.
    const QPointF d = (tipEnd - bow) / std::hypot(tipEnd.x() - bow.x(), tipEnd.y() - bow.y());
    // Turning the direction by a quarter gives the side for the teeth. For the key from (198, 640)
    // to (300, 600) this is about (0.37, 0.93), so the teeth point down; the key that mirrors it
    // has them pointing up.
    const QPointF n(-d.y(), d.x());
    tube(p, seg(tipEnd - d * 4, tipEnd - d * 4 + n * 14), 6, col);
    tube(p, seg(tipEnd - d * 16, tipEnd - d * 16 + n * 10), 6, col);
    tube(p, ellipse(bow, 13, 13), 5, col);
}

// A figure from behind, measured from the head centre and widening to 2.9 r on each side at 6 r
// below. In the scene that uses it, 590 + 6 × 26 is 746, so the lower edge lies off the page.
void kneeling(QPainter &p, QPointF hc, qreal r, const QColor &robeCol, bool roses)
{
    QPainterPath body = blob({ hc + QPointF(-r * 1.5, r * 1.0), hc + QPointF(r * 1.5, r * 1.0),
        hc + QPointF(r * 2.6, r * 3.5), hc + QPointF(r * 2.9, r * 6), hc + QPointF(-r * 2.9, r * 6),
        hc + QPointF(-r * 2.6, r * 3.5) });
    shape(p, body, volume(body.boundingRect(), robeCol, 1.5));
    p.save();
    p.setClipPath(body);
    for (int row = 0; row < 4; ++row)
        for (int col = -2; col <= 2; ++col) {
            // With r 26 the flowers are 28.6 apart and odd rows move by 14.3. The grid is wider
            // than the shoulders, and the clip removes what lies outside the robe.
            const QPointF c
                = hc + QPointF(col * r * 1.1 + (row % 2) * r * 0.55, r * (1.8 + row * 1.2));
            if (roses)
                rose(p, c, r * 0.3, kRed);
            else
                lily(p, c + QPointF(0, r * 0.4), r * 0.7);
        }
    p.restore();
    shape(p, body, Qt::NoBrush);
    // Back of the head: dark hair ringing a tonsure.
    shape(p, ellipse(hc, r * 0.85, r * 0.95),
        volume(QRectF(hc.x() - r, hc.y() - r, 2 * r, 2 * r), kHairDark));
    shape(p, ellipse(hc - QPointF(0, r * 0.35), r * 0.45, r * 0.35),
        ball(hc - QPointF(0, r * 0.35), r * 0.5, kSkin));
}

// The hall is filled by hand instead of through fillSky, again covering the full box. The cross
// staff is painted ahead of the robe, its hand after the sleeve. Keys and kneeling figures come
// last because they are nearest to the viewer.
void drawHierophant(QPainter &p)
{
    // Grey temple hall.
    p.setPen(Qt::NoPen);
    p.setBrush(
        lin(QPointF(0, 0), QPointF(0, 600), QColor(0x6E, 0x6C, 0x78), QColor(0xA6, 0xA2, 0xA6)));
    p.drawRect(QRectF(0, 0, kW, kH));
    QPainterPath arch;
    arch.moveTo(120, 620);
    arch.lineTo(120, 200);
    arch.cubicTo(120, 60, 380, 60, 380, 200);
    arch.lineTo(380, 620);
    arch.closeSubpath();
    shape(p, arch,
        lin(QPointF(0, 80), QPointF(0, 620), QColor(0x4E, 0x3A, 0x58), QColor(0x7A, 0x5C, 0x6E)),
        false);
    QPainterPath floor;
    floor.addRect(QRectF(0, 600, kW, 130));
    shape(p, floor,
        lin(QPointF(0, 600), QPointF(0, 720), QColor(0xB8, 0xB2, 0xAC), QColor(0x7E, 0x78, 0x74)),
        false);
    p.setPen(QPen(QColor(0x6E, 0x68, 0x66), 1.5));
    for (int i = -5; i <= 5; ++i)
        p.drawLine(QPointF(250 + i * 50, 600), QPointF(250 + i * 110, 720));
    pillar(p, 28, 98, QColor(0x8C, 0x8A, 0x90), QString(), kInk);
    pillar(p, 402, 472, QColor(0x8C, 0x8A, 0x90), QString(), kInk);

    const QPointF hc(250, 214);
    const qreal r = 27;
    // Triple cross in the left hand.
    tube(p, seg(QPointF(350, 600), QPointF(350, 112)), 7, kGold);
    for (int i = 0; i < 3; ++i) {
        // Bars grow downwards: y 128, 152 and 176 with half-widths 14, 22 and 30. They share the
        // shaft's x of 350, and the gripping hand sits on the same line.
        const qreal y = 128 + i * 24, w = 14 + i * 8;
        tube(p, seg(QPointF(350 - w, y), QPointF(350 + w, y)), 6, kGold);
    }
    // Red robes over white, a white pallium with crosses.
    QPainterPath robe;
    robe.moveTo(204, 260);
    robe.cubicTo(230, 246, 270, 246, 296, 260);
    robe.cubicTo(330, 340, 356, 470, 372, 610);
    robe.quadTo(250, 630, 128, 610);
    robe.cubicTo(144, 470, 170, 340, 204, 260);
    robe.closeSubpath();
    shape(p, robe, volume(robe.boundingRect(), kRed, 1.5));
    QPainterPath under
        = poly({ QPointF(230, 256), QPointF(270, 256), QPointF(296, 614), QPointF(204, 614) });
    shape(p, under, volume(under.boundingRect(), kWhite, 1.2));
    QPainterPath stole
        = poly({ QPointF(238, 262), QPointF(262, 262), QPointF(266, 612), QPointF(234, 612) });
    shape(p, stole, volume(stole.boundingRect(), kBlue.lighter(150)));
    for (int i = 0; i < 3; ++i) {
        const QPointF c(250, 380 + i * 70);
        shape(p, starPath(c, 11, 4, 4, 0), kGold);
    }
    folds(p, robe, { QPointF(190, 360), QPointF(310, 360) },
        { QPointF(160, 610), QPointF(340, 610) }, kRed.darker(145));
    // Hand on the cross staff.
    tube(p, bend(QPointF(292, 276), QPointF(330, 350), QPointF(346, 380)), 24, kRed);
    hand(p, QPointF(350, 384), 11);
    // Hand raised in blessing, two fingers up.
    tube(p, bend(QPointF(208, 276), QPointF(166, 320), QPointF(164, 262)), 24, kRed);
    tube(p, seg(QPointF(160, 248), QPointF(158, 224)), 5, kSkin);
    tube(p, seg(QPointF(168, 248), QPointF(168, 222)), 5, kSkin);
    hand(p, QPointF(164, 256), 11);
    shape(p, ellipse(QPointF(164, 256), 11, 12), Qt::NoBrush);

    neck(p, hc, r);
    face(p, hc, r, { 0, false, false, 0 });
    hairCap(p, hc, r, kHairGrey);
    // Triple crown: three gold tiers rising to a small cross.
    for (int i = 0; i < 3; ++i) {
        // Tiers are built from the bottom at y 196, 166 and 136 with half-widths 34, 29 and 24.
        // Each dome rises 34 units, so the next tier's band covers its top. The highest ends at y
        // 102, which is where the small cross begins; adding a tier means moving the cross.
        const qreal y = 196 - i * 30, w = 34 - i * 5;
        QPainterPath tier = blob({ QPointF(250 - w, y), QPointF(250 - w * 0.9, y - 28),
            QPointF(250, y - 34), QPointF(250 + w * 0.9, y - 28), QPointF(250 + w, y) });
        shape(p, tier, volume(tier.boundingRect(), kGold, 2));
        shape(p,
            poly({ QPointF(250 - w - 2, y - 5), QPointF(250 + w + 2, y - 5),
                QPointF(250 + w + 2, y + 3), QPointF(250 - w - 2, y + 3) }),
            lin(QPointF(0, y - 5), QPointF(0, y + 3), kGoldLight, kGold.darker(120)));
        for (int k = -1; k <= 1; ++k)
            shape(p, ellipse(QPointF(250 + k * w * 0.55, y - 1), 2.6, 2.6), kRed);
    }
    tube(p, seg(QPointF(250, 102), QPointF(250, 80)), 4, kGold);
    tube(p, seg(QPointF(242, 89), QPointF(258, 89)), 4, kGold);

    // Crossed keys at his feet.
    key(p, QPointF(198, 640), QPointF(300, 600), kGold);
    key(p, QPointF(302, 640), QPointF(200, 600), kSteel.lighter(115));
    // Two acolytes kneeling before him, seen from behind.
    kneeling(p, QPointF(110, 590), 26, QColor(0xE4, 0xD8, 0xBE), true);
    kneeling(p, QPointF(390, 590), 26, QColor(0x4E, 0x6E, 0xA8), false);
}

// ---------------------------------------------------------------- 6 The Lovers

void flameTree(QPainter &p, QPointF base, qreal h)
{
    const QPointF fork = base + QPointF(0, -h * 0.55);
    tube(p, bend(base, base + QPointF(-6, -h * 0.3), fork), 16, kWood.darker(110));
    // Branches ending in tongues of fire, arranged as a rounded crown.
    const qreal spread[] = { -62, -40, -18, 0, 18, 40, 62 };
    for (int i = 0; i < 7; ++i) {
        const qreal a = (spread[i] - 90) * kPi / 180;
        const QPointF tipBase = fork + QPointF(std::cos(a) * h * 0.28, std::sin(a) * h * 0.22);
        tube(p, bend(fork, (fork + tipBase) / 2 + QPointF(0, -8), tipBase), 6, kWood.darker(110));
    }
    // A second loop, so that all branches lie under all flames. It works out the same branch ends
    // as the first, and the two formulas must be kept equal or the flames will float away from the
    // wood.
    for (int i = 0; i < 7; ++i) {
        const qreal a = (spread[i] - 90) * kPi / 180;
        const QPointF at = fork + QPointF(std::cos(a) * h * 0.28, std::sin(a) * h * 0.22);
        const qreal fh = h * (0.2 + 0.04 * (i % 2));
        // The flame always rises by its full height, and the cosine leans its tip outwards by up
        // to about a third of that. Odd entries are taller, 0.24 h against 0.2 h, so the crown
        // does not look combed.
        const QPointF tip = at + QPointF(std::cos(a) * fh * 0.35, -fh);
        QPainterPath fl(at + QPointF(-fh * 0.2, 0));
        fl.cubicTo(at + QPointF(-fh * 0.36, -fh * 0.45), tip + QPointF(-fh * 0.12, fh * 0.35), tip);
        fl.cubicTo(tip + QPointF(fh * 0.02, fh * 0.3), at + QPointF(fh * 0.4, -fh * 0.4),
            at + QPointF(fh * 0.2, 0));
        fl.quadTo(at + QPointF(0, fh * 0.16), at + QPointF(-fh * 0.2, 0));
        QLinearGradient g(at + QPointF(0, fh * 0.1), tip);
        g.setColorAt(0, QColor(0xC8, 0x2A, 0x1A));
        g.setColorAt(0.55, QColor(0xF0, 0x6A, 0x22));
        g.setColorAt(1, QColor(0xFF, 0xD0, 0x48));
        shape(p, fl, g);
        QPainterPath core(at + QPointF(-fh * 0.08, -fh * 0.05));
        core.quadTo(
            at + QPointF(-fh * 0.1, -fh * 0.4), at + QPointF(std::cos(a) * fh * 0.1, -fh * 0.55));
        core.quadTo(at + QPointF(fh * 0.12, -fh * 0.3), at + QPointF(fh * 0.08, -fh * 0.05));
        shape(p, core, alpha(QColor(0xFF, 0xE8, 0x90), 0.85), false);
    }
}

void serpent(QPainter &p, const QVector<QPointF> &spine, qreal w, const QColor &col, bool headDown)
{
    const QPainterPath body = curve(spine);
    tube(p, body, w, col);
    p.setPen(QPen(col.darker(140), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // The flag picks which end of the spine carries the head: true the last point, false the
    // first. Where that is on the page depends on the order of the points. The spine needs at
    // least two, and the two at the head must differ, because the direction is divided by their
    // distance.
    const QPointF end = headDown ? spine.last() : spine.first();
    const QPointF prev = headDown ? spine[spine.size() - 2] : spine[1];
    const QPointF d = (end - prev) / std::hypot(end.x() - prev.x(), end.y() - prev.y());
    const QPointF n(-d.y(), d.x());
    // The head is a rounded kite aligned with the last stretch of the body, 1.5 w forward and 0.9
    // w to each side. Eyes and tongue use the same two vectors, so they turn along with it.
    QPainterPath headP
        = blob({ end - n * w * 0.9, end + d * w * 1.5, end + n * w * 0.9, end - d * w * 0.3 });
    shape(p, headP, ball(end, w * 1.2, col));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(end + d * w * 0.5 + n * w * 0.4, 2.2, 2.2);
    p.drawEllipse(end + d * w * 0.5 - n * w * 0.4, 2.2, 2.2);
    p.setPen(QPen(kRed, 1.8));
    p.drawLine(end + d * w * 1.5, end + d * w * 2.3);
}

// The sun and mountain are background for three figures, each assembled separately from back to
// front. The angel is finished before the trees, the trees before the couple. Each figure has its
// own head centre, so its hair, neck and face can be moved together.
void drawLovers(QPainter &p)
{
    fillSky(p, kBlueTop, kBlueLow, 520);
    sunDisc(p, QPointF(250, 150), 100, QColor(0xF6, 0xC8, 0x4A),
        alpha(QColor(0xF4, 0xB0, 0x38), 0.9), 24);
    // Mountain rising between the two.
    QPainterPath mount = poly({ QPointF(120, 540), QPointF(236, 360), QPointF(256, 350),
        QPointF(280, 372), QPointF(390, 540) });
    land(p, mount, QColor(0x7A, 0x6C, 0xA8), QColor(0x5A, 0x5A, 0x8A));
    snowCaps(p, mount, 410, alpha(Qt::white, 0.9));
    QPainterPath meadow = ridge(520, 14, 1.2, 0.2);
    land(p, meadow, QColor(0x8C, 0xC0, 0x6A), kGreen.darker(110));

    // Angel in the sun: wings spread, arms open, rising from a cloud.
    wing(p, QPointF(236, 150), 150, 80, -1, QColor(0xB0, 0x3C, 0x58));
    wing(p, QPointF(264, 150), 150, 80, 1, QColor(0xB0, 0x3C, 0x58));
    const QPointF ac(250, 108);
    hairBack(p, ac, 22, kHairGold, 1.4);
    QPainterPath aRobe
        = blob({ QPointF(226, 136), QPointF(274, 136), QPointF(296, 280), QPointF(204, 280) });
    shape(p, aRobe, volume(aRobe.boundingRect(), QColor(0x7A, 0x4A, 0xA0), 1.5));
    tube(p, bend(QPointF(232, 146), QPointF(200, 170), QPointF(176, 190)), 14,
        QColor(0x7A, 0x4A, 0xA0));
    tube(p, bend(QPointF(268, 146), QPointF(300, 170), QPointF(324, 190)), 14,
        QColor(0x7A, 0x4A, 0xA0));
    hand(p, QPointF(174, 192), 8);
    hand(p, QPointF(326, 192), 8);
    neck(p, ac, 22);
    face(p, ac, 22, { 0, true, true, 0 });
    hairCap(p, ac, 22, kHairGold);
    // The cloud comes after the angel to cover the hem of the robe at y 280, so the figure seems
    // to rise out of it.
    cloud(p, QPointF(250, 292), 210, kWhite, true);

    // Tree of flames behind the man, fruit tree with the serpent behind the woman.
    flameTree(p, QPointF(70, 560), 330);
    tube(p, bend(QPointF(430, 560), QPointF(436, 440), QPointF(424, 360)), 18, kWood);
    QPainterPath foliage = blob({ QPointF(360, 380), QPointF(380, 300), QPointF(440, 280),
        QPointF(500, 300), QPointF(510, 380), QPointF(470, 420), QPointF(400, 420) });
    shape(p, foliage, volume(foliage.boundingRect(), kGreen, 1.6));
    for (QPointF c : { QPointF(390, 340), QPointF(420, 312), QPointF(462, 330), QPointF(488, 370),
             QPointF(440, 390), QPointF(404, 392) })
        shape(p, ellipse(c, 9, 9), ball(c, 10, kRed));
    // The body weaves from side to side across the trunk at around x 430. With false the head is
    // on the first point, (430, 540), near the foot of the tree.
    serpent(p,
        { QPointF(430, 540), QPointF(452, 510), QPointF(410, 480), QPointF(452, 450),
            QPointF(414, 420), QPointF(430, 396) },
        9, QColor(0x6E, 0xA0, 0x3A), false);

    // The man, looking to the woman; the woman looking up to the angel.
    const QPointF mc(150, 420), wc(352, 424);
    const qreal r = 22;
    // Legs then tunic.
    tube(p, seg(QPointF(138, 560), QPointF(132, 688)), 17, kSkin);
    tube(p, seg(QPointF(162, 560), QPointF(170, 688)), 17, kSkin);
    shape(p, ellipse(QPointF(126, 692), 14, 7), kWood);
    shape(p, ellipse(QPointF(176, 692), 14, 7), kWood);
    QPainterPath tunic = blob({ QPointF(124, 458), QPointF(176, 458), QPointF(190, 540),
        QPointF(196, 590), QPointF(150, 598), QPointF(104, 590), QPointF(110, 540) });
    shape(p, tunic, volume(tunic.boundingRect(), kBlue, 1.5));
    tube(p, bend(QPointF(124, 468), QPointF(110, 520), QPointF(118, 566)), 14, kSkin);
    tube(p, bend(QPointF(176, 468), QPointF(198, 508), QPointF(226, 520)), 14, kSkin);
    hand(p, QPointF(118, 570), 8);
    hand(p, QPointF(230, 520), 8);
    neck(p, mc, r);
    face(p, mc, r, { 0.6, false, false, 0 });
    hairCap(p, mc, r, kHairDark);

    // Hair this long falls behind the dress, so it must be the first part of her to be painted.
    hairBack(p, wc, r, kHairGold, 3.0);
    QPainterPath dress = blob({ QPointF(328, 462), QPointF(376, 462), QPointF(386, 560),
        QPointF(404, 690), QPointF(352, 700), QPointF(300, 690), QPointF(318, 560) });
    shape(p, dress, volume(dress.boundingRect(), kWhite, 1.5));
    folds(p, dress, { QPointF(340, 560), QPointF(366, 560) },
        { QPointF(326, 690), QPointF(380, 690) }, kWhiteShade.darker(115));
    tube(p, bend(QPointF(328, 472), QPointF(300, 452), QPointF(296, 404)), 13, kSkin);
    tube(p, bend(QPointF(376, 472), QPointF(392, 520), QPointF(384, 564)), 13, kSkin);
    hand(p, QPointF(296, 400), 8);
    hand(p, QPointF(384, 568), 8);
    neck(p, wc, r);
    face(p, wc, r, { -0.4, false, true, -6 });
    hairCap(p, wc, r, kHairGold);
}

// ---------------------------------------------------------------- 7 The Chariot

void sphinx(QPainter &p, QPointF c, const QColor &col, const QColor &faceCol)
{
    QPainterPath body = blob({ c + QPointF(-78, 60), c + QPointF(-70, 10), c + QPointF(-30, -12),
        c + QPointF(30, -12), c + QPointF(70, 10), c + QPointF(78, 60) });
    shape(p, body, volume(body.boundingRect(), col, 1.8));
    for (int d : { -1, 1 })
        shape(p,
            blob({ c + QPointF(d * 14, 40), c + QPointF(d * 40, 40), c + QPointF(d * 44, 62),
                c + QPointF(d * 10, 62) }),
            volume(QRectF(c.x() - 45, c.y() + 38, 90, 26), col.lighter(110), 1.5));
    // Striped headdress and face.
    const QPointF hc = c + QPointF(0, -44);
    // Moving to the head centre, scaling and moving back enlarges the headdress by 1.3 about that
    // centre, so it stays seated on the body. The inner save and restore hold just the stripes'
    // clip; the outer one removes the scaling, and both pairs must stay nested.
    p.save();
    p.translate(hc);
    p.scale(1.3, 1.3);
    p.translate(-hc);
    QPainterPath cloth = blob({ hc + QPointF(-24, -24), hc + QPointF(0, -32), hc + QPointF(24, -24),
        hc + QPointF(34, 30), hc + QPointF(-34, 30) });
    shape(p, cloth, volume(cloth.boundingRect(), col.lighter(125), 1.3));
    p.save();
    p.setClipPath(cloth);
    // The stripes change with the coat, blue on white and gold on any other colour, so that they
    // contrast with the cloth.
    p.setPen(QPen(col == kWhite ? kBlue : kGold, 3));
    for (int i = 0; i < 7; ++i)
        p.drawLine(hc + QPointF(-40, -20 + i * 9), hc + QPointF(40, -20 + i * 9));
    p.restore();
    shape(p, cloth, Qt::NoBrush);
    QRadialGradient fg(hc, 22, hc - QPointF(5, 6));
    fg.setColorAt(0, faceCol.lighter(120));
    fg.setColorAt(1, faceCol.darker(115));
    shape(p, ellipse(hc + QPointF(0, 2), 15, 19), fg);
    p.setPen(Qt::NoPen);
    // Dark faces get pale features. For the face colour 4A 44 52 the lightness is (82 + 68) / 2 =
    // 75, under the limit of 100, so eyes and mouth are cream.
    p.setBrush(faceCol.lightness() < 100 ? QColor(0xF4, 0xEC, 0xD8) : kInk);
    p.drawEllipse(hc + QPointF(-6, 0), 2, 2.6);
    p.drawEllipse(hc + QPointF(6, 0), 2, 2.6);
    // The mouth takes its colour from the brush set for the eyes. A shape call placed in between
    // would change the brush and with it the colour of the mouth.
    p.setPen(QPen(p.brush().color(), 1.6));
    p.drawLine(hc + QPointF(-4, 11), hc + QPointF(4, 11));
    p.restore();
}

// City, river, rider, chariot and sphinxes overlap from the top of the page downwards. The rider's
// body ends at y 450 and the chariot box begins at 430, so the box has to be painted after him.
// The sphinxes are the last and nearest.
void drawChariot(QPainter &p)
{
    fillSky(p, kBlueTop, kBlueLow, 440);
    cloud(p, QPointF(420, 200), 120);
    // Walled city behind, a river below it.
    QPainterPath hill = ridge(360, 18, 1, 1.2);
    land(p, hill, QColor(0x9C, 0xC0, 0x84), QColor(0x7A, 0xA0, 0x68));
    const QColor wall(0xD8, 0xC8, 0xA8);
    for (int i = 0; i < 6; ++i) {
        // Heights vary between 70 and 118 through the remainder: i = 0 gives 70, i = 1 gives 107
        // and i = 4 gives 118. All towers stand on y 392, which the wall painted afterwards
        // covers.
        const qreal x = 20 + i * 86, h = 70 + (i * 37) % 50;
        QPainterPath tower;
        tower.addRect(QRectF(x, 392 - h, 38, h));
        shape(p, tower, volume(tower.boundingRect(), wall.darker(105)));
        QPainterPath roof = poly(
            { QPointF(x - 5, 392 - h), QPointF(x + 19, 392 - h - 34), QPointF(x + 43, 392 - h) });
        shape(p, roof, lin(QPointF(x, 0), QPointF(x + 40, 0), kRed.lighter(120), kRed.darker(120)));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(x + 14, 392 - h + 16, 9, 14), 4, 4);
    }
    QPainterPath wallP;
    wallP.moveTo(-10, 436);
    wallP.lineTo(-10, 380);
    // Each step adds one battlement, 10 units up at y 372 and 10 units down at 380. Twenty-six
    // steps cover the 520 units from -10 to 510 exactly, so the last gap meets the right end of
    // the wall.
    for (int x = -10; x < 510; x += 20) {
        wallP.lineTo(x, 372);
        wallP.lineTo(x + 10, 372);
        wallP.lineTo(x + 10, 380);
        wallP.lineTo(x + 20, 380);
    }
    wallP.lineTo(510, 436);
    wallP.closeSubpath();
    shape(p, wallP, lin(QPointF(0, 372), QPointF(0, 436), wall, wall.darker(125)));
    p.setPen(Qt::NoPen);
    p.setBrush(
        lin(QPointF(0, 436), QPointF(0, 480), QColor(0x6C, 0x9E, 0xD4), QColor(0x3E, 0x6C, 0xB0)));
    p.drawRect(QRectF(0, 436, kW, 44));
    p.setPen(QPen(alpha(Qt::white, 0.7), 2));
    for (int i = 0; i < 8; ++i)
        p.drawLine(
            QPointF(20 + i * 62, 448 + (i % 3) * 9), QPointF(50 + i * 62, 448 + (i % 3) * 9));
    land(p, ridge(480, 4, 1, 0), QColor(0x8C, 0xB8, 0x70), QColor(0x5E, 0x8A, 0x4E));

    // Canopy of stars on four posts.
    tube(p, seg(QPointF(104, 90), QPointF(104, 440)), 10, kGold);
    tube(p, seg(QPointF(396, 90), QPointF(396, 440)), 10, kGold);
    QPainterPath canopy;
    canopy.moveTo(-10, -10);
    canopy.lineTo(510, -10);
    canopy.lineTo(510, 82);
    // Ten scallops of 52 units bring the edge from x 510 to -10. The control points at 122 let it
    // sag to 102 between ends at 82. At the posts, x 104 and 396, the cloth reaches about y 94 and
    // hides their tops, which is why it is painted after them.
    for (int i = 0; i < 10; ++i) {
        const qreal x = 510 - i * 52;
        canopy.quadTo(x - 26, 122, x - 52, 82);
    }
    canopy.closeSubpath();
    shape(p, canopy, lin(QPointF(0, 0), QPointF(0, 110), kNightTop, kNightLow));
    for (int i = 0; i < 9; ++i) {
        const QPointF c(30 + i * 55, 28 + (i % 2) * 34);
        shape(p, starPath(c, 10, 4, 6), kGoldLight, false);
    }

    // The charioteer: armour, star crown, a wand.
    const QPointF hc(250, 218);
    const qreal r = 28;
    QPainterPath torso = blob({ QPointF(200, 266), QPointF(250, 254), QPointF(300, 266),
        QPointF(312, 360), QPointF(300, 450), QPointF(200, 450), QPointF(188, 360) });
    shape(p, torso, volume(torso.boundingRect(), kSteel, 2));
    shape(p, poly({ QPointF(232, 290), QPointF(268, 290), QPointF(268, 326), QPointF(232, 326) }),
        volume(QRectF(232, 290, 36, 36), kGold));
    QPainterPath skirt
        = poly({ QPointF(196, 400), QPointF(304, 400), QPointF(316, 450), QPointF(184, 450) });
    shape(p, skirt, volume(skirt.boundingRect(), kRed));
    tube(p, bend(QPointF(204, 280), QPointF(176, 340), QPointF(166, 372)), 22, kSteel);
    wand(p, QPointF(168, 440), QPointF(160, 180), 8, false);
    shape(p, ellipse(QPointF(160, 176), 9, 9), ball(QPointF(160, 176), 10, kGold));
    hand(p, QPointF(166, 370), 11);
    tube(p, bend(QPointF(296, 280), QPointF(326, 340), QPointF(330, 410)), 22, kSteel);
    hand(p, QPointF(330, 414), 11);
    // Shoulder plates, each with a crescent moon.
    for (int d : { -1, 1 }) {
        const QPointF m(250 + d * 50, 276);
        shape(p, ellipse(m, 26, 20), ball(m, 30, kSteel));
        // The cut circle is shifted outwards by 6 units, so each crescent is thickest on the side
        // towards the neck, 8 units. The sign d mirrors the pair.
        shape(p, ellipse(m, 12, 12).subtracted(ellipse(m + QPointF(d * 6, -3), 10, 10)),
            lin(m - QPointF(0, 12), m + QPointF(0, 12), kGoldLight, kGold));
    }
    neck(p, hc, r);
    face(p, hc, r);
    hairCap(p, hc, r, kHairGold);
    QPainterPath circlet
        = poly({ QPointF(224, 184), QPointF(276, 184), QPointF(278, 194), QPointF(222, 194) });
    shape(p, circlet, lin(QPointF(0, 184), QPointF(0, 194), kGoldLight, kGold));
    glow(p, QPointF(250, 166), 26, alpha(kGoldLight, 0.7));
    shape(p, starPath(QPointF(250, 166), 18, 7, 8),
        lin(QPointF(0, 148), QPointF(0, 184), kGoldLight, kGold));

    // The stone chariot.
    QPainterPath box
        = poly({ QPointF(96, 430), QPointF(404, 430), QPointF(404, 600), QPointF(96, 600) });
    shape(p, box, volume(box.boundingRect(), kStone.lighter(112), 1.3));
    QPainterPath rim
        = poly({ QPointF(86, 418), QPointF(414, 418), QPointF(414, 436), QPointF(86, 436) });
    shape(p, rim, volume(rim.boundingRect(), kStone.lighter(125)));
    // Winged disc on its front.
    wing(p, QPointF(236, 500), 90, 30, -1, kBlue.lighter(130));
    wing(p, QPointF(264, 500), 90, 30, 1, kBlue.lighter(130));
    shape(p, ellipse(QPointF(250, 498), 20, 20), ball(QPointF(250, 498), 22, kGold));
    for (qreal x : { 80.0, 420.0 }) {
        shape(p, ellipse(QPointF(x, 590), 44, 44), volume(QRectF(x - 44, 546, 88, 88), kWood));
        p.setPen(QPen(kWood.darker(150), 3));
        for (int i = 0; i < 4; ++i) {
            // Four lines right across the wheel at 45-degree steps make eight spokes, and the hub
            // painted afterwards covers their crossing. Going up to a full turn would only draw
            // the same lines again.
            const qreal a = i * kPi / 4;
            p.drawLine(QPointF(x, 590) + QPointF(std::cos(a), std::sin(a)) * 38,
                QPointF(x, 590) - QPointF(std::cos(a), std::sin(a)) * 38);
        }
        shape(p, ellipse(QPointF(x, 590), 9, 9), kGold);
    }

    sphinx(p, QPointF(150, 650), QColor(0x34, 0x30, 0x3C), QColor(0x4A, 0x44, 0x52));
    sphinx(p, QPointF(350, 650), kWhite, kSkin);
}

// ---------------------------------------------------------------- 8 Strength

// A lion's head seen from the front-left: mane, face, muzzle; jaw open by `gape`.
void lionHead(QPainter &p, QPointF c, qreal s, const QColor &fur, const QColor &mane, qreal gape)
{
    // Everything is scaled by s about c, and the mane reaches about 1.16 s. The strong lion uses
    // 84 and the small one in the corner of the Wheel 34, so tuning a ratio here changes both
    // cards.
    QPainterPath maneP;
    maneP.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * 2 * kPi / 14;
        maneP.addEllipse(
            c + QPointF(std::cos(a) * s * 0.78, std::sin(a) * s * 0.8), s * 0.36, s * 0.36);
    }
    // The ring of fourteen circles leaves the middle open, and this large one fills it. Together
    // with the winding rule and simplified() it gives a single scalloped outline.
    maneP.addEllipse(c, s * 0.85, s * 0.85);
    maneP = maneP.simplified();
    QRadialGradient mg(c, s * 1.2, c - QPointF(s * 0.3, s * 0.3));
    mg.setColorAt(0, mane.lighter(130));
    mg.setColorAt(1, mane.darker(130));
    shape(p, maneP, mg);
    QPainterPath faceP = blob({ c + QPointF(-s * 0.5, -s * 0.45), c + QPointF(0, -s * 0.58),
        c + QPointF(s * 0.5, -s * 0.45), c + QPointF(s * 0.5, s * 0.2),
        c + QPointF(s * 0.3, s * 0.55), c + QPointF(-s * 0.3, s * 0.55),
        c + QPointF(-s * 0.5, s * 0.2) });
    shape(p, faceP, ball(c, s * 0.8, fur));
    for (int d : { -1, 1 }) {
        shape(p, ellipse(c + QPointF(d * s * 0.5, -s * 0.52), s * 0.14, s * 0.14), fur.darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c + QPointF(d * s * 0.2, -s * 0.15), s * 0.06, s * 0.07);
    }
    if (gape > 0) {
        // The mouth is painted before the muzzle, which hides its upper part, so a larger gape
        // shows as a dropped jaw. With s 84 and gape 0.3 the half-height is 8.4 + 2.5, about 10.9.
        // At zero no mouth is drawn.
        QPainterPath mouth = ellipse(c + QPointF(0, s * 0.45), s * 0.22, s * 0.1 + gape * s * 0.1);
        shape(p, mouth, QColor(0x7A, 0x1E, 0x22));
    }
    QPainterPath muzzle = blob(
        { c + QPointF(-s * 0.28, s * 0.1), c + QPointF(0, s * 0.02), c + QPointF(s * 0.28, s * 0.1),
            c + QPointF(s * 0.22, s * 0.38), c + QPointF(-s * 0.22, s * 0.38) });
    shape(p, muzzle, ball(c + QPointF(0, s * 0.2), s * 0.4, fur.lighter(118)));
    shape(p,
        poly({ c + QPointF(-s * 0.1, s * 0.08), c + QPointF(s * 0.1, s * 0.08),
            c + QPointF(0, s * 0.18) }),
        kInk);
}

// The lion is complete before the woman is begun, because her dress and arms lie across it. Her
// hands meet its muzzle near (300, 445), so the lion's centre and her arm points have to be moved
// together.
void drawStrength(QPainter &p)
{
    fillSky(p, kDayTop, kDayLow, 480);
    QPainterPath mount = poly({ QPointF(230, 500), QPointF(360, 300), QPointF(384, 292),
        QPointF(410, 310), QPointF(540, 500) });
    land(p, mount, QColor(0x5E, 0x82, 0xC2), QColor(0x88, 0xA6, 0xD6));
    snowCaps(p, mount, 340, alpha(Qt::white, 0.85));
    land(p, ridge(520, 30, 1.3, 2.6), QColor(0xA8, 0xC8, 0x6E), QColor(0x7C, 0xA8, 0x58));
    land(p, ridge(600, 20, 0.8, 0.6), QColor(0x7C, 0xB3, 0x5A), kGreen.darker(115));
    for (int i = 0; i < 6; ++i)
        rose(p, QPointF(30 + i * 90, 690 - (i % 2) * 14), 9, i % 2 ? kRed : kGoldLight);

    // The lion, its body behind, its head raised to her hands.
    const QColor fur(0xC8, 0x5A, 0x2C), mane(0x9A, 0x36, 0x1C);
    const QPointF lc(318, 448);
    const qreal ls = 84;
    // The tail starts behind the haunch at (492, 520) and is painted before the body, which covers
    // its root.
    tube(p, curve({ QPointF(492, 520), QPointF(484, 440), QPointF(454, 404), QPointF(462, 372) }),
        10, fur);
    shape(p, ellipse(QPointF(462, 366), 12, 15), mane);
    QPainterPath body = blob({ QPointF(340, 440), QPointF(450, 430), QPointF(530, 450),
        QPointF(540, 610), QPointF(470, 640), QPointF(360, 620), QPointF(320, 540) });
    shape(p, body, volume(body.boundingRect(), fur, 1.5));
    // Hind leg, then fore legs with broad paws.
    QPainterPath haunch = blob({ QPointF(440, 500), QPointF(500, 520), QPointF(505, 620),
        QPointF(470, 650), QPointF(440, 600) });
    shape(p, haunch, volume(haunch.boundingRect(), fur.darker(108), 1.5));
    for (int i = 0; i < 2; ++i) {
        const qreal x = 300 + i * 70;
        QPainterPath leg = blob({ QPointF(x - 26, 540), QPointF(x + 26, 540), QPointF(x + 20, 640),
            QPointF(x + 30, 676), QPointF(x - 26, 680), QPointF(x - 20, 640) });
        shape(p, leg, volume(leg.boundingRect(), i ? fur.darker(106) : fur, 1.5));
        p.setPen(ink(1.8));
        p.drawLine(QPointF(x - 6, 668), QPointF(x - 6, 680));
        p.drawLine(QPointF(x + 10, 668), QPointF(x + 10, 680));
    }
    lionHead(p, lc, ls, fur, mane, 0.3);

    // The woman in white, garlanded, bending to close its jaws.
    const QPointF hc(192, 238);
    const qreal r = 27;
    infinity(p, QPointF(184, 166), 34);
    hairBack(p, hc, r, kHairGold, 2.8);
    QPainterPath dress;
    dress.moveTo(160, 280);
    dress.cubicTo(178, 268, 214, 268, 232, 282);
    dress.cubicTo(250, 340, 254, 420, 244, 480);
    dress.cubicTo(256, 560, 272, 640, 282, 716);
    dress.quadTo(190, 726, 84, 716);
    dress.cubicTo(98, 620, 118, 540, 136, 470);
    dress.cubicTo(138, 390, 144, 330, 160, 280);
    dress.closeSubpath();
    shape(p, dress, volume(dress.boundingRect(), kWhite, 1.2));
    folds(p, dress, { QPointF(160, 480), QPointF(190, 490), QPointF(218, 490) },
        { QPointF(120, 716), QPointF(186, 716), QPointF(248, 716) }, kWhiteShade.darker(115));
    // Garland at the waist, trailing down the skirt.
    const QVector<QPointF> garland { QPointF(142, 404), QPointF(190, 418), QPointF(240, 400),
        QPointF(222, 490), QPointF(196, 580), QPointF(176, 680) };
    p.setPen(QPen(kGreen, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve(garland));
    // The same points that shape the green line carry the flowers, so the roses sit exactly on it.
    // The first three cross the waist and the rest run down the skirt; their order determines the
    // curve.
    for (int i = 0; i < garland.size(); ++i) {
        leaf(p, garland[i], 16, i * 60.0);
        rose(p, garland[i], 10, i % 2 ? kRed : kGoldLight);
    }
    // One hand over the muzzle, one under the jaw.
    tube(p, bend(QPointF(166, 294), QPointF(206, 390), QPointF(284, 450)), 19, kWhite);
    tube(p, bend(QPointF(226, 296), QPointF(262, 380), QPointF(300, 428)), 19, kWhite);
    hand(p, QPointF(306, 432), 12);
    hand(p, QPointF(290, 458), 12);
    p.setPen(ink(1.6));
    p.drawLine(QPointF(298, 436), QPointF(312, 440));
    p.drawLine(QPointF(282, 462), QPointF(296, 466));

    neck(p, hc, r);
    // The head is turned 14 degrees clockwise, bending towards the lion, with eyes closed and a
    // smile. Cap and garland are not rotated.
    face(p, hc, r, { 0.5, true, true, 14 });
    hairCap(p, hc, r, kHairGold);
    for (int i = 0; i < 7; ++i) {
        // From 198 to 342 degrees the sine is negative, so the seven flowers arch over the top of
        // the head. Dividing by 6 puts the first and last on the two ends of the arc.
        const qreal a = kPi * (1.1 + i / 6.0 * 0.8);
        const QPointF c(hc.x() + std::cos(a) * 27, hc.y() - 4 + std::sin(a) * 24);
        leaf(p, c, 12, i * 50.0);
        rose(p, c, 7, i % 2 ? kRed : QColor(0xF2, 0x9A, 0xB0));
    }
}

// ---------------------------------------------------------------- 9 The Hermit

void lantern(QPainter &p, QPointF top, qreal s)
{
    // The glass runs from 0.35 s to 1.55 s under the top point, and 0.95 s is its middle. Halo,
    // gradient and star all use this centre, so the light appears to come from the star.
    const QPointF c = top + QPointF(0, s * 0.95);
    // Two halos, a wide faint one and a small strong one, give a quicker fall-off than a single
    // gradient. At s 48 the wide one reaches about 173 units, so it also tints the cloak and arm
    // that are already painted.
    glow(p, c, s * 3.6, QColor(0xFF, 0xE2, 0x8A, 110));
    glow(p, c, s * 1.6, QColor(0xFF, 0xF0, 0xB0, 200));
    tube(p, bend(top, top + QPointF(0, -s * 0.25), top + QPointF(0, s * 0.25)), 3, kGold);
    QPainterPath capP = poly({ top + QPointF(-s * 0.45, s * 0.35), top + QPointF(0, s * 0.1),
        top + QPointF(s * 0.45, s * 0.35) });
    shape(p, capP, kGold);
    QPainterPath glass = poly({ top + QPointF(-s * 0.5, s * 0.35), top + QPointF(s * 0.5, s * 0.35),
        top + QPointF(s * 0.42, s * 1.55), top + QPointF(-s * 0.42, s * 1.55) });
    QRadialGradient g(c, s * 0.8);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xF0));
    g.setColorAt(1, QColor(0xFF, 0xD8, 0x6A));
    shape(p, glass, g);
    // The six-pointed star inside.
    p.setPen(QPen(kGold.darker(110), 2));
    p.setBrush(QColor(0xFF, 0xF8, 0xD0));
    p.drawPath(starPath(c, s * 0.36, s * 0.2, 6));
    shape(p,
        poly({ top + QPointF(-s * 0.5, s * 1.55), top + QPointF(s * 0.5, s * 1.55),
            top + QPointF(s * 0.3, s * 1.75), top + QPointF(-s * 0.3, s * 1.75) }),
        kGold);
    p.setPen(ink(2));
    p.drawLine(top + QPointF(0, s * 0.35), top + QPointF(0, s * 1.55));
}

// Night sky and snow come first, then staff, cloak, head, and the two arms. The lantern has to be
// last so that its light falls on the figure. The hood is made in two parts, a dark opening behind
// the face and a rim over the brow, with face and beard painted between them.
void drawHermit(QPainter &p)
{
    fillSky(p, kNightTop, kNightLow, 560);
    stars(p, 70, 460, 9u);
    // Far peaks, then the snowy summit he stands on.
    QPainterPath far = ridge(560, 110, 1.5, 0.9, 0.8);
    land(p, far, QColor(0x52, 0x60, 0x98), QColor(0x3A, 0x46, 0x7A));
    // A snow line at 520 leaves the lower valleys bare, while the summits, which can rise to y
    // 450, carry the full strip.
    snowCaps(p, far, 520, QColor(0xC8, 0xD2, 0xEC));
    QPainterPath peak;
    peak.moveTo(-10, 720);
    peak.lineTo(-10, 690);
    peak.cubicTo(80, 670, 180, 610, 250, 612);
    peak.cubicTo(320, 612, 420, 660, 510, 700);
    peak.lineTo(510, 730);
    peak.closeSubpath();
    land(p, peak, QColor(0xF2, 0xF6, 0xFF), QColor(0xB4, 0xC2, 0xE0));
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xCC), 2));
    p.drawLine(QPointF(250, 620), QPointF(220, 700));
    p.drawLine(QPointF(320, 630), QPointF(350, 700));

    // Staff first, cloak over it, lantern held high.
    tube(p, seg(QPointF(346, 640), QPointF(332, 196)), 9, QColor(0xC8, 0x9A, 0x4A));
    const QPointF hc(236, 208);
    const qreal r = 28;
    const QColor cloak(0x8C, 0x8C, 0x96);
    QPainterPath body;
    body.moveTo(200, 178);
    body.cubicTo(230, 146, 280, 150, 294, 190);
    body.cubicTo(320, 260, 340, 420, 352, 560);
    body.cubicTo(360, 600, 372, 620, 380, 636);
    body.quadTo(280, 650, 250, 640);
    body.quadTo(180, 650, 120, 636);
    body.cubicTo(140, 560, 150, 420, 170, 300);
    body.cubicTo(176, 250, 184, 210, 200, 178);
    body.closeSubpath();
    shape(p, body, volume(body.boundingRect(), cloak, 1.6));
    folds(p, body, { QPointF(200, 330), QPointF(250, 320), QPointF(300, 330) },
        { QPointF(160, 630), QPointF(250, 636), QPointF(330, 630) }, cloak.darker(140), 2.2);
    // Hood opening with the face and a long grey beard.
    shape(p, ellipse(hc + QPointF(-2, 8), r * 1.05, r * 1.3), QColor(0x3A, 0x36, 0x42));
    face(p, hc, r, { -0.7, false, false, 0 });
    beard(p, hc, r, QColor(0xD6, 0xD6, 0xDC), 2.6);
    // Hood rim drawn over the brow.
    QPainterPath hood;
    hood.moveTo(hc + QPointF(-r * 1.15, r * 0.6));
    hood.cubicTo(hc + QPointF(-r * 1.3, -r * 1.4), hc + QPointF(r * 1.0, -r * 1.9),
        hc + QPointF(r * 1.35, -r * 0.1));
    hood.cubicTo(hc + QPointF(r * 1.2, -r * 0.9), hc + QPointF(-r * 0.2, -r * 1.2),
        hc + QPointF(-r * 0.75, -r * 0.2));
    hood.cubicTo(hc + QPointF(-r * 0.9, r * 0.1), hc + QPointF(-r * 0.95, r * 0.4),
        hc + QPointF(-r * 1.15, r * 0.6));
    hood.closeSubpath();
    shape(p, hood, volume(hood.boundingRect(), cloak.lighter(108), 1.4));
    // Arm on the staff.
    tube(p, bend(QPointF(290, 270), QPointF(322, 330), QPointF(334, 360)), 24, cloak.darker(106));
    // The staff leans from x 346 at the foot to 332 at the top, so at this height its centre is at
    // about x 337. The hand is placed there and covers the end of the sleeve.
    hand(p, QPointF(336, 362), 11);
    // Arm raising the lantern.
    tube(p, bend(QPointF(206, 262), QPointF(160, 270), QPointF(132, 240)), 24, cloak.lighter(104));
    hand(p, QPointF(128, 236), 11);
    lantern(p, QPointF(126, 246), 48);
}

// ---------------------------------------------------------------- 10 Wheel of Fortune

void cornerBeast(QPainter &p, QPointF c, int kind)
{
    // kind: 0 angel, 1 eagle, 2 bull, 3 lion. Each winged, on a cloud.
    cloud(p, c + QPointF(0, 38), 150, kWhite);
    // Cloud and wings are common to the four creatures and lie behind the body. Only the angel's
    // wings have their own tint.
    const QColor wingCol = kind == 0 ? QColor(0xE8, 0xD8, 0xF4) : QColor(0xF2, 0xE4, 0xC0);
    wing(p, c + QPointF(-10, 10), 62, 42, -1, wingCol);
    wing(p, c + QPointF(10, 10), 62, 42, 1, wingCol);
    switch (kind) {
    case 0:
        hairBack(p, c, 20, kHairGold, 1.3);
        shape(p,
            blob({ c + QPointF(-24, 24), c + QPointF(24, 24), c + QPointF(30, 50),
                c + QPointF(-30, 50) }),
            volume(QRectF(c.x() - 30, c.y() + 20, 60, 30), kWhite));
        neck(p, c, 20);
        face(p, c, 20, { 0.2, false, true, 0 });
        hairCap(p, c, 20, kHairGold);
        break;
    // The braces give this case its own scope. Without them the switch could jump past the
    // initialised paths into a later label, which C++ does not allow.
    case 1: {
        QPainterPath bodyP = blob({ c + QPointF(-26, 44), c + QPointF(-20, 10), c + QPointF(20, 10),
            c + QPointF(26, 44) });
        shape(p, bodyP, volume(bodyP.boundingRect(), QColor(0x6A, 0x44, 0x2C), 1.5));
        QPainterPath headP = blob({ c + QPointF(-18, 18), c + QPointF(-20, -8),
            c + QPointF(-4, -22), c + QPointF(16, -18), c + QPointF(22, -2), c + QPointF(14, 18) });
        shape(p, headP, ball(c, 26, QColor(0xF6, 0xF2, 0xE8)));
        QPainterPath beak;
        beak.moveTo(c + QPointF(14, -12));
        beak.cubicTo(c + QPointF(30, -16), c + QPointF(40, -8), c + QPointF(36, 6));
        beak.quadTo(c + QPointF(30, -2), c + QPointF(18, 2));
        beak.closeSubpath();
        shape(p, beak, lin(c + QPointF(0, -14), c + QPointF(0, 6), kGoldLight, kGold.darker(110)));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c + QPointF(6, -8), 3, 3);
        p.setPen(ink(2));
        p.drawLine(c + QPointF(0, -13), c + QPointF(12, -12));
        break;
    }
    case 2: {
        const QColor hide(0x9A, 0x6A, 0x44);
        for (int d : { -1, 1 }) {
            QPainterPath horn(c + QPointF(d * 16, -14));
            horn.quadTo(c + QPointF(d * 40, -16), c + QPointF(d * 36, -38));
            tube(p, horn, 6, QColor(0xF2, 0xE8, 0xD0));
            shape(p, ellipse(c + QPointF(d * 26, -4), 10, 6), hide.darker(110));
        }
        QPainterPath headP = blob({ c + QPointF(-20, -16), c + QPointF(20, -16),
            c + QPointF(18, 20), c + QPointF(12, 34), c + QPointF(-12, 34), c + QPointF(-18, 20) });
        shape(p, headP, ball(c, 32, hide));
        shape(p, ellipse(c + QPointF(0, 26), 15, 10),
            ball(c + QPointF(0, 26), 14, QColor(0xD8, 0xA8, 0x8E)));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c + QPointF(-9, -2), 3, 3.6);
        p.drawEllipse(c + QPointF(9, -2), 3, 3.6);
        p.drawEllipse(c + QPointF(-5, 27), 2, 2.4);
        p.drawEllipse(c + QPointF(5, 27), 2, 2.4);
        break;
    }
    // Any kind other than 0, 1 or 2 ends up as the lion, so an unknown number still draws a
    // creature. A gape of 0 keeps the mouth closed.
    default:
        lionHead(p, c + QPointF(0, 6), 34, QColor(0xE0, 0x9A, 0x3E), QColor(0xB0, 0x64, 0x24), 0);
        break;
    }
}

// The serpent is placed before the wheel, the climbing figure and the sphinx after it, so the
// wheel seems to turn between them. The corner creatures are independent and finish the page, each
// on its own cloud.
void drawWheel(QPainter &p)
{
    fillSky(p, kBlueTop, kBlueLow, 720);
    cloud(p, QPointF(250, 600), 360);
    cloud(p, QPointF(120, 420), 160);
    cloud(p, QPointF(400, 300), 150);

    // Serpent sliding down the left side.
    serpent(p,
        { QPointF(96, 170), QPointF(70, 250), QPointF(100, 330), QPointF(66, 410), QPointF(96, 480),
            QPointF(70, 540) },
        13, QColor(0xE0, 0xB8, 0x3A), true);

    // The wheel: rim, band, hub, eight spokes.
    const QPointF c(250, 390);
    glow(p, c, 220, alpha(kGoldLight, 0.5));
    shape(p, ellipse(c, 160, 160), ball(c, 190, kGold));
    // The blue disc of radius 128 covers the middle of the gold one of 160, which leaves a rim 32
    // units wide. The marks are centred at 144, halfway across it.
    shape(p, ellipse(c, 128, 128),
        lin(c - QPointF(0, 128), c + QPointF(0, 128), QColor(0x3E, 0x6C, 0xB0), kBlue.darker(120)));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * kPi / 4;
        const QPointF dir(std::cos(a), std::sin(a));
        // The spokes run from 30 to 126 and their rounded ends overlap the rim slightly. The ring
        // and hub painted after the loop lie across their inner parts.
        tube(p, seg(c + dir * 30, c + dir * 126), 9, kGoldLight);
        // Marks on the rim between the spokes.
        const qreal b = a + kPi / 8;
        const QPointF m = c + QPointF(std::cos(b), std::sin(b)) * 144;
        // Passing the angle as rotation turns the first tip away from the hub instead of straight
        // up. The first mark stands at 22.5 degrees, near (383, 445), and eight-pointed and
        // four-pointed stars take turns around the rim.
        shape(p, starPath(m, 9, 4, i % 2 ? 8 : 4, b * 180 / kPi), kWhite);
    }
    shape(p, ellipse(c, 62, 62).subtracted(ellipse(c, 50, 50)), ball(c, 70, kGold));
    shape(p, ellipse(c, 22, 22), ball(c, 26, kGold));
    shape(p, ellipse(c, 160, 160), Qt::NoBrush);

    // Jackal-headed figure rising on the right, climbing the rim.
    const QColor jfur(0xB0, 0x40, 0x2C);
    const QPointF jh(446, 398);
    tube(p, bend(QPointF(440, 560), QPointF(470, 600), QPointF(452, 650)), 20, jfur.darker(110));
    tube(p, bend(QPointF(428, 560), QPointF(400, 600), QPointF(420, 640)), 20, jfur);
    QPainterPath torso = blob({ QPointF(420, 430), QPointF(462, 428), QPointF(470, 500),
        QPointF(460, 552), QPointF(424, 556), QPointF(412, 500) });
    shape(p, torso, volume(torso.boundingRect(), jfur, 1.5));
    QPainterPath kilt
        = poly({ QPointF(414, 520), QPointF(466, 518), QPointF(480, 576), QPointF(404, 578) });
    shape(p, kilt, volume(kilt.boundingRect(), kWhite));
    shape(p, poly({ QPointF(414, 516), QPointF(466, 514), QPointF(466, 524), QPointF(414, 526) }),
        kGold);
    QPainterPath collar
        = blob({ QPointF(420, 432), QPointF(446, 424), QPointF(466, 432), QPointF(446, 450) });
    shape(p, collar, volume(collar.boundingRect(), kGold, 1.5));
    tube(p, bend(QPointF(426, 446), QPointF(398, 420), QPointF(398, 378)), 13, jfur);
    hand(p, QPointF(398, 372), 9);
    tube(p, bend(QPointF(460, 448), QPointF(430, 480), QPointF(404, 470)), 13, jfur.darker(106));
    hand(p, QPointF(402, 470), 9);
    // The second ear is 12 units to the right and darker than the first. The head painted next
    // covers the lower ends of both.
    for (int i = 0; i < 2; ++i) {
        const QPointF o(i * 12, 0);
        QPainterPath ear = poly(
            { jh + o + QPointF(-2, -16), jh + o + QPointF(6, -56), jh + o + QPointF(18, -12) });
        shape(p, ear, i ? jfur.darker(125) : jfur.darker(110));
    }
    QPainterPath jhead = blob({ jh + QPointF(-10, -20), jh + QPointF(16, -22), jh + QPointF(26, 0),
        jh + QPointF(14, 22), jh + QPointF(-16, 14), jh + QPointF(-44, 10), jh + QPointF(-48, 2),
        jh + QPointF(-22, -8) });
    shape(p, jhead, ball(jh, 36, jfur));
    shape(p, ellipse(jh + QPointF(-46, 5), 4, 4), kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldLight);
    p.drawEllipse(jh + QPointF(-4, -8), 4, 2.8);
    p.setPen(ink(1.6));
    p.drawLine(jh + QPointF(-40, 12), jh + QPointF(-14, 12));

    // Sphinx with a sword on top of the wheel.
    const QColor sph(0x4E, 0x7C, 0xC4);
    QPainterPath sbody = blob({ QPointF(200, 236), QPointF(214, 196), QPointF(260, 188),
        QPointF(296, 206), QPointF(306, 236) });
    // The wheel's top edge is at 390 - 160 = 230, and the body's lower points at y 236 overlap it
    // slightly, so the sphinx rests on the rim. A change to the wheel's centre or radius has to be
    // followed here.
    shape(p, sbody, volume(sbody.boundingRect(), sph, 1.5));
    // With a width of 9 the pommel ends near y 227, just above the rim. Chest and foreleg are
    // painted afterwards, so the leg reaches across the sword close to the guard.
    sword(p, QPointF(290, 196), QPointF(290, 40), 9);
    QPainterPath chest
        = blob({ QPointF(230, 150), QPointF(262, 148), QPointF(272, 200), QPointF(226, 206) });
    shape(p, chest, volume(chest.boundingRect(), sph, 1.5));
    tube(p, bend(QPointF(262, 170), QPointF(284, 196), QPointF(290, 184)), 12, sph);
    const QPointF sh(246, 130);
    QPainterPath nemes = blob({ sh + QPointF(-22, -20), sh + QPointF(0, -28), sh + QPointF(22, -20),
        sh + QPointF(30, 30), sh + QPointF(-30, 30) });
    shape(p, nemes, volume(nemes.boundingRect(), kGold, 1.5));
    p.save();
    p.setClipPath(nemes);
    p.setPen(QPen(kBlue, 3));
    for (int i = 0; i < 7; ++i)
        p.drawLine(sh + QPointF(-40, -20 + i * 9), sh + QPointF(40, -20 + i * 9));
    p.restore();
    shape(p, nemes, Qt::NoBrush);
    face(p, sh + QPointF(0, 2), 17, {});

    cornerBeast(p, QPointF(66, 66), 0);
    cornerBeast(p, QPointF(434, 66), 1);
    cornerBeast(p, QPointF(66, 640), 2);
    cornerBeast(p, QPointF(434, 640), 3);
}

// ---------------------------------------------------------------- dispatch

} // namespace

namespace scenes {

// These forwarding functions stand outside the unnamed namespace because names inside it are
// visible in this translation unit only. A new scene needs both parts: a private draw routine
// above and a function here.
void theFool(QPainter &p)
{
    drawFool(p);
}

void theMagician(QPainter &p)
{
    drawMagician(p);
}

void theHighPriestess(QPainter &p)
{
    drawHighPriestess(p);
}

void theEmpress(QPainter &p)
{
    drawEmpress(p);
}

void theEmperor(QPainter &p)
{
    drawEmperor(p);
}

void theHierophant(QPainter &p)
{
    drawHierophant(p);
}

void theLovers(QPainter &p)
{
    drawLovers(p);
}

void theChariot(QPainter &p)
{
    drawChariot(p);
}

void strength(QPainter &p)
{
    drawStrength(p);
}

void theHermit(QPainter &p)
{
    drawHermit(p);
}

void wheelOfFortune(QPainter &p)
{
    drawWheel(p);
}

} // namespace scenes
