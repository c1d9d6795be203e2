/*
 * Paints props at a given place and size: cups, swords, wands, coins, crowns, a key, a lantern, a
 * balance, vessels, a tent and more. Each function builds its shapes from the anchor point and
 * size it is given, then passes them to shared helpers such as outlined, tube and filled with
 * colours lit from the palette. Later shapes cover earlier ones, so the order of statements is
 * part of the design. The functions do not depend on each other, but several leave their last pen
 * or brush on the painter, so a caller should set its own before drawing directly.
 */
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// Things the figures hold, wear or use: the majors' suit props, crowns, keys and symbols, a
// balance, a heart, the moon, the caduceus, a tent, ships and boats.

namespace toolkit {

// base is the middle of the foot and h the height up to the rim's centre. The outline goes along
// the foot, up the right side, across the top and down the left in mirrored steps.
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
    // The rim's gradient goes from dark at its middle to gold at the front lip, 0.07 h lower,
    // which makes the bowl look hollow.
    outlined(p, ellipse(QPointF(base.x(), base.y() - h), w * 0.55, h * 0.07),
        lin(QPointF(0, base.y() - h), QPointF(0, base.y() - h * 0.93), kGold.darker(150), kGold));
}

// The frame is moved to the hilt and turned so that the blade lies along +x. hilt is where blade
// and guard meet: grip and pommel extend behind it, by 3.45 w in all, or 34.5 for a w of 10.
void sword(QPainter &p, QPointF hilt, QPointF tip, qreal w)
{
    const QPointF d = tip - hilt;
    const qreal len = std::hypot(d.x(), d.y());
    const qreal ang = std::atan2(d.y(), d.x()) * 180 / kPi;
    p.save();
    p.translate(hilt);
    p.rotate(ang);
    // The point takes up the last 1.6 w, so the sword has to be longer than that to have any
    // straight edge.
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
    // The guard is painted after blade and grip because it covers the line where they meet.
    outlined(p,
        poly({ QPointF(-w * 0.35, -w * 1.7), QPointF(w * 0.35, -w * 1.7),
            QPointF(w * 0.35, w * 1.7), QPointF(-w * 0.35, w * 1.7) }),
        lin(QPointF(0, -w * 1.7), QPointF(0, w * 1.7), kGoldLight, kGold.darker(120)));
    outlined(p, ellipse(QPointF(-w * 2.9, 0), w * 0.55, w * 0.55),
        ball(QPointF(-w * 2.9, 0), w * 0.7, kGold));
    p.restore();
}

// The shaft runs from a to b, and the leaves are placed by fraction of that length, so they keep
// their spacing on a wand of any size.
void wand(QPainter &p, QPointF a, QPointF b, qreal w, bool sprouts)
{
    tube(p, seg(a, b), w, kWood.lighter(115));
    if (!sprouts)
        return;
    const QPointF d = b - a;
    const qreal ang = std::atan2(d.y(), d.x()) * 180 / kPi;
    // The first leaf turns 55 degrees one way from the shaft, the other two 55 degrees the other
    // way, so they do not all sit on one side.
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
        // Steps of 144 degrees skip one of the five points each time, which gives the star its
        // crossing lines. The start at -90 is the top, and i = 5 adds 720 degrees, returning there
        // to close the stroke.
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

// points must be at least 1, since both styles divide by it. c.y is the lower edge of a pearled
// crown, while the other style adds a band reaching 0.3 h below it.
void crown(QPainter &p, QPointF c, qreal w, qreal h, int points, CrownStyle style)
{
    if (style == CrownStyle::Pearled) {
        QVector<QPointF> pts;
        const qreal x0 = c.x() - w / 2, y0 = c.y();
        pts.append(QPointF(x0, y0));
        // Even steps are peaks and odd ones valleys, with a peak at both ends: 4 points give 5
        // peaks and 4 valleys.
        for (int i = 0; i <= points * 2; ++i)
            pts.append(QPointF(x0 + w * i / (points * 2.0), (i % 2 == 0) ? y0 - h : y0 - h * 0.45));
        pts.append(QPointF(x0 + w, y0));
        outlined(p, poly(pts), vgrad(y0 - h, y0, kGoldLight, kGold));
        // One pearl for each peak, including both ends. Step i here has the same x as step 2 * i
        // above, so each sits on its tip.
        for (int i = 0; i <= points; ++i)
            outlined(p, ellipse({ x0 + w * i / qreal(points), y0 - h }, w * 0.045, w * 0.045),
                kGoldLight, 1.8);
        return;
    }
    QPainterPath path(QPointF(c.x() - w / 2, c.y()));
    for (int i = 0; i < points; ++i) {
        // Here each of the points has its own slot with the peak in the middle: w 90 and 3 points
        // give slots of 30 and peaks at 15, 45 and 75 from the left edge.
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

// The glow goes under the loop; both scale with halfWidth, so a half width of 50 gives a tube of
// 8.
void infinity(QPainter &p, QPointF c, qreal halfWidth)
{
    glow(p, c, halfWidth * 1.2, alpha(kGoldLight, 0.5));
    tube(p, lemniscate(c, halfWidth), halfWidth * 0.16, kGold);
}

void key(QPainter &p, QPointF bow, QPointF tipEnd, const QColor &colour)
{
    tube(p, seg(bow, tipEnd), 6, colour);
    // The unit vector from bow to tip. The two points must differ, as their distance is the
    // divisor.
    const QPointF d = (tipEnd - bow) / std::hypot(tipEnd.x() - bow.x(), tipEnd.y() - bow.y());
    // The direction turned by a right angle, which puts both teeth on the same side: for a key
    // pointing straight down they stick out to the left.
    const QPointF n(-d.y(), d.x());
    tube(p, seg(tipEnd - d * 4, tipEnd - d * 4 + n * 14), 6, colour);
    // The teeth, their offsets from the tip and the ring have fixed sizes, so a longer key gets a
    // longer shaft and nothing else.
    tube(p, seg(tipEnd - d * 16, tipEnd - d * 16 + n * 10), 6, colour);
    tube(p, ellipse(bow, 13, 13), 5, colour);
}

void ankh(QPainter &p, QPointF top, qreal h)
{
    const qreal w = h * 0.035;
    tube(p, seg(top + QPointF(0, h * 0.2), top + QPointF(0, h)), w * 2, kGold);
    tube(p, seg(top + QPointF(-h * 0.1, h * 0.22), top + QPointF(h * 0.1, h * 0.22)), w * 2, kGold);
    // The loop spans from top to 0.2 h below it, exactly where the shaft begins, and the crossbar
    // lies just under that at 0.22 h.
    tube(p, ellipse(top + QPointF(0, h * 0.1), h * 0.065, h * 0.1), w * 1.8, kGold);
}

// top is the point the handle loops around, and s sets every measure except the pen widths. The
// light is painted first so that frame and glass stay crisp over it.
void lantern(QPainter &p, QPointF top, qreal s)
{
    // The centre of the flame and of the glass, whose edges lie at 0.35 s and 1.55 s.
    const QPointF c = top + QPointF(0, s * 0.95);
    // A wide faint glow goes under a narrow strong one, so the light falls off in two stages: for
    // s 40 the sizes passed are 144 and 64.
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
    // The middle bar comes after the flame, so it stands in front of the light.
    p.drawLine(top + QPointF(0, s * 0.35), top + QPointF(0, s * 1.55));
}

// Twelve links are placed at even steps from a to b. The count is fixed, so a greater distance
// spreads them apart instead of adding more.
void chain(QPainter &p, QPointF a, QPointF b, qreal sag)
{
    const int links = 11;
    for (int i = 0; i <= links; ++i) {
        const qreal t = qreal(i) / links;
        // 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so sag is the drop at mid-span.
        // The two middle links, at 5/11 and 6/11, get about 0.99 of it.
        const QPointF pt = a + (b - a) * t + QPointF(0, sag * 4 * t * (1 - t));
        // Odd links are wide and even ones tall, which reads as links seen flat and on edge in
        // turn.
        const qreal rx = (i % 2) ? 6.0 : 3.5, ry = (i % 2) ? 3.5 : 6.0;
        p.setBrush(Qt::NoBrush);
        // Each link is drawn twice along the same ellipse: the 5.0 ink stroke stays visible 1.2
        // wide on either side of the 2.6 metal stroke.
        p.setPen(ink(5.0));
        p.drawEllipse(pt, rx, ry);
        p.setPen(QPen(QColor(0xB8, 0xB8, 0xC4), 2.6));
        p.drawEllipse(pt, rx, ry);
    }
}

// top is the ring it hangs from and span the length of the beam. A positive tilt, in degrees,
// lowers the right end, because y grows downward.
void balance(QPainter &p, QPointF top, qreal span, qreal tilt)
{
    const QColor brass(0xC8, 0x9A, 0x3A);
    const QPointF pivot = top + QPointF(0, span * 0.16);
    const qreal a = tilt * kPi / 180;
    // Half the beam as a vector, added and subtracted at the pivot. With span 100 and tilt 10 it
    // is about (49.2, 8.7), so the right pan hangs some 17 lower than the left.
    const QPointF half(std::cos(a) * span / 2, std::sin(a) * span / 2);
    tube(p, ellipse(top, span * 0.05, span * 0.05), 3, brass);
    tube(p, seg(top + QPointF(0, span * 0.05), pivot), 4, brass);
    tube(p, seg(pivot - half, pivot + half), 5, brass);
    for (const QPointF end : { pivot - half, pivot + half }) {
        // The pan is placed straight below the beam's end, so the cords keep hanging vertically
        // however far the beam tips.
        const QPointF pan = end + QPointF(0, span * 0.42);
        p.setPen(pen(kInk, 1.3));
        p.drawLine(end, pan + QPointF(-span * 0.14, 0));
        p.drawLine(end, pan + QPointF(span * 0.14, 0));
        const QPainterPath dish = bend(pan + QPointF(-span * 0.17, 0),
            pan + QPointF(0, span * 0.08), pan + QPointF(span * 0.17, 0));
        // The bend gives the bowl's curve alone; closing it adds the flat top edge.
        QPainterPath closedDish = dish;
        closedDish.closeSubpath();
        outlined(p, closedDish, sideLit(closedDish.boundingRect(), brass, 1.5), 2);
    }
}

// The outline leaves the notch, rounds the right lobe down to the point and comes back with the
// same offsets negated, so both halves match. It ends where it began and needs no closing call.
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
    // The gradient's centre is up and to the left, near the small white gleam added last, so both
    // suggest one light.
    QRadialGradient g(c + QPointF(-w * 0.2, -w * 0.22), w * 0.75);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.35, colour);
    g.setColorAt(1, colour.darker(170));
    outlined(p, h, g, kLine * 1.2);
    filled(
        p, ellipse(c + QPointF(-w * 0.26, -w * 0.26), w * 0.08, w * 0.05), alpha(Qt::white, 0.55));
}

void crescent(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal angle)
{
    // Taking off 90 makes angle 0 mean up: a is then -90 degrees and the cut is shifted toward
    // smaller y. Angle 180 shifts it down.
    const qreal a = (angle - 90) * kPi / 180;
    const QPainterPath moon = ellipse(c, r, r).subtracted(
        ellipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.45, r * 0.88, r * 0.88));
    outlined(p, moon, ball(c, r * 1.3, colour), 1.8);
}

// The design has its bow at +x and is mirrored for facingLeft. c lies near the bottom of the hull:
// with len 100 the mast rises 100 above it and the hull goes just 5 below.
void ship(QPainter &p, QPointF c, qreal len, bool facingLeft, const QColor &sail)
{
    const qreal L = len;
    p.save();
    p.translate(c);
    if (facingLeft)
        p.scale(-1, 1);
    p.setPen(ink(2.0));
    p.drawLine(QPointF(0, -L * 0.1), QPointF(0, -L * 1.0)); // mast
    p.drawLine(QPointF(0, -L * 0.4), QPointF(L * 0.62, -L * 0.16)); // forestay
    const QPainterPath canvas = smooth({ { -L * 0.3, -L * 0.86 }, { 0, -L * 0.9 },
        { L * 0.3, -L * 0.86 }, { L * 0.36, -L * 0.55 }, { L * 0.32, -L * 0.26 }, { 0, -L * 0.22 },
        { -L * 0.3, -L * 0.26 }, { -L * 0.24, -L * 0.55 } });
    // The sail is painted over mast and stay, so the mast shows above and below it but not through
    // it.
    outlined(p, canvas, sideLit(canvas.boundingRect(), sail, 0.8), 2.0);
    p.setPen(QPen(sail.darker(125), 1.4));
    p.drawLine(QPointF(-L * 0.2, -L * 0.84), QPointF(-L * 0.2, -L * 0.27));
    p.drawLine(QPointF(L * 0.15, -L * 0.86), QPointF(L * 0.18, -L * 0.24));
    outlined(p, poly({ { 0, -L * 1.0 }, { L * 0.2, -L * 0.96 }, { 0, -L * 0.92 } }), kRed, 1.6);
    const QPainterPath hull = smooth(
        { { -L * 0.5, -L * 0.17 }, { 0, -L * 0.1 }, { L * 0.55, -L * 0.2 }, { L * 0.42, -L * 0.02 },
            { L * 0.2, L * 0.05 }, { -L * 0.3, L * 0.05 }, { -L * 0.46, -L * 0.03 } },
        true);
    // The hull follows the rigging so that it covers the mast's foot.
    outlined(p, hull, vgrad(-L * 0.2, L * 0.05, kWood.lighter(115), kWood.darker(140)), 2.0);
    p.setPen(QPen(kWood.darker(160), 1.4));
    p.drawLine(QPointF(-L * 0.42, -L * 0.08), QPointF(L * 0.45, -L * 0.1));
    p.restore();
}

// nearSide false paints just the dark interior and returns; true paints the outside. What is drawn
// between the two calls is covered by the hull up to the near gunwale.
void boat(QPainter &p, QPointF c, qreal length, const QColor &wood, bool nearSide)
{
    const qreal h = length * 0.14, l = length / 2;
    const QPointF stern(c.x() - l, c.y() - h), bow(c.x() + l, c.y() - h * 1.1);
    if (!nearSide) {
        // The far gunwale stands a little higher than the near one: the inside shows between.
        QPainterPath inside(stern);
        inside.quadTo(QPointF(c.x(), c.y() - h * 1.15), bow);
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
    p.setClipPath(hull);
    p.setPen(QPen(wood.darker(150), 1.6));
    p.setBrush(Qt::NoBrush);
    // The two lines lie 0.4 h and 0.8 h below the gunwale: for a length of 200 that is 11.2 and
    // 22.4.
    for (int i = 1; i <= 2; ++i)
        p.drawPath(bend(stern + QPointF(0, i * h * 0.4),
            QPointF(c.x(), c.y() - h * 0.55 + i * h * 0.4), bow + QPointF(0, i * h * 0.4)));
    p.restore();
    tube(p, bend(stern, QPointF(c.x(), c.y() - h * 0.62), bow), h * 0.16, wood.darker(115));
}

// The rod comes first, then the two serpents, the wings over their upper ends and the lion's head
// over the place where the wings meet. len should be well above 70, or the spines have no room to
// run down.
void caduceus(QPainter &p, QPointF top, qreal len)
{
    tube(p, seg(top + QPointF(0, 14), top + QPointF(0, len)), 9, kGold);
    for (int s : { -1, 1 }) {
        QVector<QPointF> spine;
        for (int i = 0; i <= 8; ++i) {
            const qreal t = i / 8.0;
            // The sine makes one and a half waves and crosses the rod at t = 0, 1/3, 2/3 and 1.
            // Opposite signs of s mirror the serpents, so they cross there too. The swing narrows
            // downward: at t = 0.5 it is 22 * 0.8 = 17.6.
            spine.append(
                top + QPointF(s * 22 * std::sin(t * 3 * kPi) * (1 - t * 0.4), 40 + t * (len - 70)));
        }
        serpent(p, spine, 8, s < 0 ? QColor(0x4E, 0x9A, 0x5E) : QColor(0x5A, 0x86, 0xB8), false);
    }
    for (int s : { -1, 1 })
        wing(p, top + QPointF(s * 6, 24), 74, 42, s, kWhite);
    lionHead(p, top + QPointF(0, 18), 21, QColor(0xD0, 0x4A, 0x36), QColor(0xA8, 0x2A, 0x22), 0);
}

// base is the middle of the ground line and h the height of the peak; the pole and pennant above
// it have fixed sizes.
void tent(QPainter &p, QPointF base, qreal w, qreal h, const QColor &stripe)
{
    const QPainterPath body = smooth(
        { base + QPointF(-w / 2, 0), base + QPointF(-w * 0.36, -h * 0.5), base + QPointF(0, -h),
            base + QPointF(w * 0.36, -h * 0.5), base + QPointF(w / 2, 0) },
        true);
    outlined(p, body, sideLit(body.boundingRect(), QColor(0xF0, 0xE8, 0xD8)));
    p.save();
    p.setClipPath(body);
    // Stripes are wedges from the peak to every second seventh of the base. For w 140 they cover
    // -60 to -40, -20 to 0, 20 to 40 and 60 to 80; the last passes the edge at 70, and the clip
    // trims it.
    for (int i = -3; i <= 3; i += 2)
        filled(p,
            poly({ base + QPointF(0, -h), base + QPointF(i * w / 7, 0),
                base + QPointF((i + 1) * w / 7, 0) }),
            stripe);
    p.restore();
    outlined(p,
        poly({ base + QPointF(-w * 0.08, 0), base + QPointF(0, -h * 0.4),
            base + QPointF(w * 0.08, 0) }),
        QColor(0x3A, 0x30, 0x2A), 1.8);
    // The stripes cover the inner half of the tent's ink line, so it is drawn once more without a
    // fill.
    outlined(p, body, Qt::NoBrush);
    p.setPen(ink(2));
    p.drawLine(base + QPointF(0, -h), base + QPointF(0, -h - 26));
    outlined(p,
        poly({ base + QPointF(0, -h - 26), base + QPointF(22, -h - 20),
            base + QPointF(0, -h - 14) }),
        stripe, 1.5);
}

} // namespace toolkit
