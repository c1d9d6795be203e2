/*
 * Paints the four suit emblems from gradients and outlined paths, and supplies the two gold
 * gradients they draw on. A call to drawEmblem saves the painter, moves the origin to the
 * requested centre, scales 100 local units to the requested height and hands over to one suit's
 * function. Those functions use fixed coordinates with y growing downwards, so a top edge lies
 * near -50 and a foot near 50. They build from back to front, each later shape hiding the joints
 * of earlier ones, and they leave pen, brush and sometimes the scale changed, which the restore in
 * drawEmblem undoes.
 */
#include "art.h"
#include "toolkit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

// The four suit emblems. Each is drawn in a unit box 100 units tall centred on the origin, so
// the same code serves the tiny plate emblem and the ace's hero; outlines scale with it.

namespace art {

namespace {

constexpr qreal pi = 3.14159265358979323846;

const QColor goldOutline { 0x4E, 0x34, 0x10 };

QPen outline(const QColor &colour, qreal width)
{
    // The width is in emblem units, not pixels: at a height of 200 the scale is 2, so a 1.1
    // outline comes out 2.2 wide. Round joins and caps keep corners and open line ends soft at
    // large sizes.
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A leaf with its stalk at the origin, pointing up before the rotation.
void drawLeaf(QPainter &p, const QPointF &base, qreal angleDeg, qreal length, qreal width)
{
    // The leaf is built upright in its own coordinates, so the gradient and midrib turn with it.
    // Positive angles turn clockwise: at -52 degrees a leaf of length 15 ends about 11.8 to the
    // left of its base and 9.2 above it.
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(width, -length * 0.25, width * 0.9, -length * 0.75, 0, -length);
    leaf.cubicTo(-width * 0.9, -length * 0.75, -width, -length * 0.25, 0, 0);
    QLinearGradient g(-width, 0, width, 0);
    g.setColorAt(0, QColor(0x8C, 0xCF, 0x52));
    g.setColorAt(0.5, QColor(0x4E, 0x9A, 0x30));
    g.setColorAt(1, QColor(0x25, 0x5E, 0x1A));
    p.setBrush(g);
    p.setPen(outline(QColor(0x1C, 0x3F, 0x12), 0.7));
    p.drawPath(leaf);
    p.setPen(outline(QColor(0xC8, 0xEB, 0x9A, 200), 0.5));
    p.drawLine(QPointF(0, -length * 0.08), QPointF(0, -length * 0.85));
    p.restore();
}

// The twigs are painted in plain emblem units and the staff in a widened space, so the two must be
// kept in step through the constant thick. Drawing all four twigs first lets the staff cover their
// inner ends.
void drawWand(QPainter &p)
{
    // Leaf sprouts first where they hide behind the staff, the rest after.
    constexpr qreal thick
        = 1.45; // the staff is drawn slim and widened, so small emblems stay sturdy
    // The x values are multiplied by thick because the staff is stretched only later: -3.6 becomes
    // -5.22, just inside the staff's left edge. Changing thick therefore moves the twigs along
    // with the bark.
    const QPointF twigs[] = { { -3.6 * thick, -33 }, { 3.8 * thick, -14 }, { -4.2 * thick, 10 },
        { 4.4 * thick, 30 } };
    const qreal twigAngles[] = { -52, 48, -50, 55 };
    for (int i = 0; i < 4; ++i) {
        // The sign of x decides which way a twig grows. The first starts at (-5.22, -33) and ends
        // at (-11.22, -38), and its smaller leaf sits 2.5 back towards the staff, at 0.35 of the
        // angle, about -18 degrees.
        const qreal side = twigs[i].x() < 0 ? -1 : 1;
        const QPointF tip = twigs[i] + QPointF(side * 6, -5);
        p.setPen(outline(QColor(0x5A, 0x34, 0x18), 1.4));
        p.drawLine(twigs[i], tip);
        drawLeaf(p, tip, twigAngles[i], 15, 5.4);
        drawLeaf(p, tip - QPointF(side * 2.5, -1.5), twigAngles[i] * 0.35, 10.5, 4);
    }

    // The stretch begins after the twigs, so their leaves keep their proportions. It widens pen
    // strokes too, making the staff's side outlines 1.45 times as thick as its level ones.
    p.save();
    p.scale(thick, 1);

    QPainterPath staff;
    staff.moveTo(-4.6, 46);
    staff.cubicTo(-5.4, 20, -3.4, 2, -4.1, -18);
    staff.cubicTo(-4.6, -34, -3.3, -41, -3.5, -47);
    staff.lineTo(3.6, -47);
    staff.cubicTo(3.4, -40, 4.7, -30, 4.1, -14);
    staff.cubicTo(3.7, 6, 5.5, 24, 4.9, 46);
    staff.quadTo(0.2, 50.5, -4.6, 46);
    QLinearGradient wood(-5.2, 0, 5.2, 0);
    wood.setColorAt(0, QColor(0x4C, 0x2A, 0x12));
    wood.setColorAt(0.3, QColor(0xA8, 0x70, 0x3A));
    wood.setColorAt(0.45, QColor(0xC9, 0x93, 0x56));
    wood.setColorAt(0.75, QColor(0x7A, 0x47, 0x20));
    wood.setColorAt(1, QColor(0x3E, 0x22, 0x0E));
    p.setBrush(wood);
    p.setPen(outline(QColor(0x2E, 0x18, 0x08), 1.0));
    p.drawPath(staff);

    // Bark grain and knots.
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(QColor(0x3A, 0x20, 0x0C, 150), 0.5));
    p.drawLine(QPointF(-1.5, -40), QPointF(-1.9, -26));
    p.drawLine(QPointF(1.2, -8), QPointF(1.6, 10));
    p.drawLine(QPointF(-1.8, 22), QPointF(-1.4, 38));
    // Knots: a raised ring of bark round a darker heart.
    for (const QPointF &knot : { QPointF(1.6, -28), QPointF(-1.4, 2), QPointF(1.0, 28) }) {
        p.setPen(outline(QColor(0x4A, 0x28, 0x10), 0.45));
        p.setBrush(QColor(0xB0, 0x7A, 0x42));
        p.drawEllipse(knot, 1.25, 1.9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5A, 0x32, 0x14));
        p.drawEllipse(knot, 0.55, 0.95);
    }

    // The fresh cut at the top.
    p.setBrush(QColor(0xE6, 0xBE, 0x80));
    p.setPen(outline(QColor(0x2E, 0x18, 0x08), 0.8));
    p.drawEllipse(QPointF(0.05, -47), 3.55, 1.3);
    p.restore();
}

// Foot, stem, bowl and rim are stacked in that order so that each hides the open top of the part
// below. The rim's centre at -42 is 91 units above the foot's base at 49, matching the 0.91 of the
// cup's height that cups_court.cpp uses to place the fish and the lid; a change to either number
// needs the other checked.
void drawCup(QPainter &p)
{
    // One gradient fixed in emblem space serves foot, stem and bowl, so their light falls at the
    // same x. Its brightest stop is at -27 + 0.28 * 54, about -11.9; the narrow stem lies near the
    // middle and shows the plainer gold.
    const QLinearGradient gold = goldAcross(-27, 27);
    const QPen edge = outline(goldOutline, 1.1);

    // Foot.
    QPainterPath foot;
    foot.moveTo(-3.6, 24);
    foot.cubicTo(-4, 34, -14, 39, -22, 42.5);
    foot.cubicTo(-26.5, 44.5, -25, 49, -20, 49);
    foot.lineTo(20, 49);
    foot.cubicTo(25, 49, 26.5, 44.5, 22, 42.5);
    foot.cubicTo(14, 39, 4, 34, 3.6, 24);
    foot.closeSubpath();
    p.setBrush(gold);
    p.setPen(edge);
    p.drawPath(foot);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(QColor(0x7A, 0x55, 0x12), 0.7));
    // Qt takes arc angles in sixteenths of a degree, anticlockwise from three o'clock. This one
    // runs from 200 to 340 degrees, the lower and so nearer part of the ellipse.
    p.drawArc(QRectF(-23, 40.5, 46, 6), 200 * 16, 140 * 16);

    // Stem with its knop and collar.
    p.setPen(edge);
    p.setBrush(gold);
    // The stem runs from -4 to 25, slightly past the bowl's base at -3.5 and the foot's top at 24,
    // so no gap opens between the parts.
    p.drawRect(QRectF(-3.4, -4, 6.8, 29));
    p.drawEllipse(QPointF(0, 10), 8, 4.6);
    p.drawEllipse(QPointF(0, 24), 5.5, 1.8);
    p.drawEllipse(QPointF(0, -3.5), 7.5, 2.2);
    p.setBrush(QColor(0x2E, 0x6F, 0xB8));
    p.setPen(outline(QColor(0x14, 0x2C, 0x50), 0.5));
    p.drawEllipse(QPointF(0, 10), 2.2, 2.2);

    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(-27, -42);
    bowl.cubicTo(-27.5, -20, -16, -6, -5.5, -3.5);
    bowl.lineTo(5.5, -3.5);
    bowl.cubicTo(16, -6, 27.5, -20, 27, -42);
    bowl.closeSubpath();
    p.setBrush(gold);
    p.setPen(edge);
    p.drawPath(bowl);

    // Engraved band and a garnet.
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(QColor(0x7A, 0x55, 0x12), 0.9));
    // Half ellipses from 180 to 360 degrees draw just the front of the band, which makes the bowl
    // look round.
    p.drawArc(QRectF(-25.5, -37, 51, 8), 180 * 16, 180 * 16);
    p.drawArc(QRectF(-24, -33, 48, 8), 180 * 16, 180 * 16);
    QRadialGradient gem(QPointF(-1, -20), 5);
    gem.setColorAt(0, QColor(0xF0, 0x60, 0x70));
    gem.setColorAt(0.5, QColor(0xB0, 0x18, 0x30));
    gem.setColorAt(1, QColor(0x5A, 0x08, 0x14));
    p.setBrush(gem);
    p.setPen(outline(goldOutline, 0.8));
    p.drawEllipse(QPointF(0, -19), 3.8, 4.6);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-1.2, -20.6), 1.1, 1.3);

    // Shine on the bowl.
    QPainterPath shine;
    shine.moveTo(-20, -38);
    shine.cubicTo(-21, -26, -16, -15, -10, -10);
    shine.cubicTo(-14, -17, -16.5, -27, -16, -38);
    shine.closeSubpath();
    p.setBrush(QColor(255, 250, 225, 150));
    p.drawPath(shine);

    // Rim and water.
    p.setBrush(gold);
    p.setPen(edge);
    // The rim comes after the bowl because its ellipse must cover the bowl's straight top edge.
    // The water is a smaller ellipse inside it, leaving a ring of gold 3.5 wide at the sides.
    p.drawEllipse(QPointF(0, -42), 27, 6.5);
    QLinearGradient water(0, -47, 0, -37);
    water.setColorAt(0, QColor(0x8C, 0xC8, 0xE8));
    water.setColorAt(1, QColor(0xF4, 0xFB, 0xFF));
    p.setBrush(water);
    p.setPen(outline(QColor(0x7A, 0x55, 0x12), 0.7));
    p.drawEllipse(QPointF(0, -42), 23.5, 4.6);
    p.setPen(outline(QColor(255, 255, 255, 220), 0.7));
    p.drawArc(QRectF(-12, -44.5, 14, 3), 20 * 16, 140 * 16);
}

void drawSword(QPainter &p)
{
    // The scale is not undone here; the restore in drawEmblem removes it. Everything below is
    // widened by it, so circles become ellipses: a guard ball of radius 3.4 ends up 4.42 across
    // its half width.
    p.scale(1.3, 1); // broader than it is drawn, to read well when small
    const QPen edge = outline(QColor(0x28, 0x2C, 0x42), 1.0);

    QPainterPath blade;
    blade.moveTo(0, -50);
    blade.lineTo(4.9, -38);
    blade.lineTo(4.9, 17.5);
    blade.lineTo(-4.9, 17.5);
    blade.lineTo(-4.9, -38);
    blade.closeSubpath();
    QLinearGradient steel(-4.9, 0, 4.9, 0);
    steel.setColorAt(0, QColor(0xC8, 0xCE, 0xDC));
    // White at 0.46 and grey at 0.5 lie only about 0.4 units apart, so the tone breaks sharply at
    // the centre line and reads as a ridge.
    steel.setColorAt(0.46, QColor(0xFF, 0xFF, 0xFF));
    steel.setColorAt(0.5, QColor(0xA2, 0xAA, 0xBE));
    steel.setColorAt(1, QColor(0x6E, 0x76, 0x8E));
    p.setBrush(steel);
    p.setPen(edge);
    p.drawPath(blade);
    p.setPen(outline(QColor(0x4A, 0x50, 0x68, 160), 0.5));
    p.drawLine(QPointF(0, -47), QPointF(0, 16));

    // Cross-guard with curled ends and a centre lozenge.
    const QLinearGradient gold = goldDown(16.5, 23.5);
    const QPen goldEdge = outline(goldOutline, 0.9);
    p.setBrush(gold);
    p.setPen(goldEdge);
    QPainterPath guard;
    guard.moveTo(-16, 17);
    guard.quadTo(-9, 18.5, 0, 17.5);
    guard.quadTo(9, 18.5, 16, 17);
    guard.lineTo(16, 23);
    guard.quadTo(9, 22, 0, 23.5);
    guard.quadTo(-9, 22, -16, 23);
    guard.closeSubpath();
    p.drawPath(guard);
    for (const qreal side : { -1.0, 1.0 }) {
        // The highlight is shifted by -1 whatever the side, so both balls are lit from the left
        // instead of mirroring each other. They and the lozenge still use the pen set for the
        // guard.
        QRadialGradient ball(QPointF(side * 17.5 - 1, 18.5), 4.5);
        ball.setColorAt(0, QColor(0xFF, 0xF0, 0xB8));
        ball.setColorAt(0.6, QColor(0xD4, 0xA6, 0x3C));
        ball.setColorAt(1, QColor(0x8A, 0x61, 0x16));
        p.setBrush(ball);
        p.drawEllipse(QPointF(side * 17.8, 20), 3.4, 3.4);
    }
    QPainterPath lozenge;
    lozenge.moveTo(0, 15.5);
    lozenge.lineTo(3.6, 20.2);
    lozenge.lineTo(0, 24.9);
    lozenge.lineTo(-3.6, 20.2);
    lozenge.closeSubpath();
    p.setBrush(QColor(0xB0, 0x18, 0x30));
    p.drawPath(lozenge);

    // Grip bound with gold wire.
    QLinearGradient leather(-3, 0, 3, 0);
    leather.setColorAt(0, QColor(0x7A, 0x3E, 0x22));
    leather.setColorAt(0.4, QColor(0x9A, 0x56, 0x30));
    leather.setColorAt(1, QColor(0x3E, 0x1C, 0x0C));
    p.setBrush(leather);
    p.setPen(outline(QColor(0x2A, 0x12, 0x06), 0.8));
    p.drawRoundedRect(QRectF(-3, 23.5, 6, 17.5), 1.2, 1.2);
    p.setPen(outline(QColor(0xE0, 0xBC, 0x5A), 0.55));
    // Six slanted turns, starting at y = 25 and ending at 38; the next would be 40.6, where the
    // pommel begins.
    for (qreal y = 25; y < 40; y += 2.6)
        p.drawLine(QPointF(-2.6, y + 1.2), QPointF(2.6, y));

    // Pommel.
    QRadialGradient pommel(QPointF(-1.5, 43.5), 6);
    pommel.setColorAt(0, QColor(0xFF, 0xF0, 0xB8));
    pommel.setColorAt(0.55, QColor(0xD4, 0xA6, 0x3C));
    pommel.setColorAt(1, QColor(0x8A, 0x61, 0x16));
    p.setBrush(pommel);
    p.setPen(goldEdge);
    // Reaches from 40.6 to 49.8, covering the grip's end at 41 and filling the box down from the
    // blade's point at -50.
    p.drawEllipse(QPointF(0, 45.2), 4.6, 4.6);
}

// The disc's radius of 48 plus half its outline gives 48.6, which stays inside the 100-unit box.
// The beads at 44.2 lie between that edge and the inner ring at 40.5.
void drawPentacle(QPainter &p)
{
    const QPen edge = outline(goldOutline, 1.2);

    QRadialGradient body(QPointF(-16, -18), 70);
    body.setColorAt(0, QColor(0xFF, 0xEF, 0xB0));
    body.setColorAt(0.35, QColor(0xE2, 0xB6, 0x4E));
    body.setColorAt(0.8, QColor(0xA8, 0x7A, 0x22));
    body.setColorAt(1, QColor(0x7A, 0x52, 0x10));
    p.setBrush(body);
    p.setPen(edge);
    p.drawEllipse(QPointF(0, 0), 48, 48);

    // Raised rim: a second ring with beads.
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(QColor(0x7A, 0x55, 0x12), 1.0));
    p.drawEllipse(QPointF(0, 0), 40.5, 40.5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        const qreal a = 2 * pi * i / 30;
        // Sine for x and negative cosine for y start the ring at the top and run clockwise, 12
        // degrees a bead. A darker, slightly offset dot goes under each bead to raise it.
        const QPointF c(44.2 * std::sin(a), -44.2 * std::cos(a));
        p.setBrush(QColor(0x8A, 0x61, 0x16, 170));
        p.drawEllipse(c + QPointF(0.3, 0.4), 1.35, 1.35);
        p.setBrush(QColor(0xFF, 0xF2, 0xC0, 210));
        p.drawEllipse(c, 1.05, 1.05);
    }

    // The star: filled, then its interlaced lines on top.
    const QPainterPath star = toolkit::star(QPointF(0, 1.5), 36, 14, 5);
    QLinearGradient starFill(0, -36, 0, 36);
    starFill.setColorAt(0, QColor(0xFF, 0xF4, 0xCC));
    starFill.setColorAt(1, QColor(0xF0, 0xCC, 0x6A));
    p.setBrush(starFill);
    p.setPen(outline(QColor(0x5A, 0x38, 0x0C), 1.5));
    p.drawPath(star);
    QPolygonF points;
    for (int i = 0; i < 5; ++i) {
        const qreal a = 2 * pi * i / 5;
        // These tips must use the same centre and radius as the star above, or the lines will miss
        // its points. Joining each to the next but one makes the chords cross about 13.75 from the
        // centre, close to the inner radius of 14.
        points << QPointF(36 * std::sin(a), 1.5 - 36 * std::cos(a));
    }
    p.setPen(outline(QColor(0x5A, 0x38, 0x0C), 1.0));
    for (int i = 0; i < 5; ++i)
        p.drawLine(points[i], points[(i + 2) % 5]);

    // Glint.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, 120));
    p.drawEllipse(QPointF(-24, -26), 6, 3.2);
}

} // namespace

// The colour depends on x alone, in the coordinates of the shape being painted, and beyond x0 and
// x1 the end colours carry on. Dark ends with the light left of the middle suggest a rounded metal
// surface.
QLinearGradient goldAcross(qreal x0, qreal x1)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, QColor(0x7A, 0x55, 0x12));
    g.setColorAt(0.28, QColor(0xF6, 0xDA, 0x84));
    g.setColorAt(0.5, QColor(0xDB, 0xB2, 0x50));
    g.setColorAt(0.8, QColor(0xA8, 0x7C, 0x24));
    g.setColorAt(1, QColor(0x6A, 0x46, 0x0C));
    return g;
}

// Brightest at y0 and darkest at y1, so a bar looks lit from above. The sword's guard passes its
// own top and bottom, 16.5 and 23.5.
QLinearGradient goldDown(qreal y0, qreal y1)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, QColor(0xFA, 0xE4, 0x98));
    g.setColorAt(0.45, QColor(0xDB, 0xB2, 0x50));
    g.setColorAt(1, QColor(0x8A, 0x61, 0x16));
    return g;
}

// Width as a share of height, kept by hand and not measured from the paths, so reshaping an emblem
// means revisiting its number. For the sword, the guard balls end at 21.2 * 1.3, about 27.6 each
// side, or 55 wide for 100 tall.
qreal emblemAspect(Suit suit)
{
    switch (suit) {
    case Suit::Wands:
        return 0.42;
    case Suit::Cups:
        return 0.6;
    case Suit::Swords:
        return 0.56;
    case Suit::Pentacles:
        return 1.0;
    }
    return 1.0;
}

void drawEmblem(QPainter &painter, Suit suit, const QPointF &centre, qreal height)
{
    painter.save();
    painter.translate(centre);
    // The same factor on both axes keeps the shape, so height alone sets the size. The translation
    // must come first, or the centre would be scaled as well.
    painter.scale(height / 100.0, height / 100.0);
    switch (suit) {
    case Suit::Wands:
        drawWand(painter);
        break;
    case Suit::Cups:
        drawCup(painter);
        break;
    case Suit::Swords:
        drawSword(painter);
        break;
    case Suit::Pentacles:
        drawPentacle(painter);
        break;
    }
    painter.restore();
}

} // namespace art
