/*
 * Draws plants from a few curves and ellipses, with positions worked out from a base or centre
 * point and a size. The leaf function is the shared part: flowers, wreaths and grapes call it with
 * an angle in degrees, and it puts the painter back as it found it. Others leave their pen or
 * brush set. Where a style argument exists, one style is handed to a private helper and the rest
 * is drawn in place. Scattered plants take a seed, so a meadow can be repeated.
 */
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// What grows: leaves, flowers, grain, trees, wreaths, fruit, and the grass and flowers of a
// meadow.

namespace toolkit {

namespace {

// A heap of ten grapes below a vine leaf `size` long.
void heapedGrapes(QPainter &p, QPointF top, qreal size, const QColor &colour)
{
    // Here size is the length of the leaf, not the scale of the bunch. Size 30 gives grapes of
    // radius 10, where the loose bunch would make them 3.6, with rows 12, 27, 42 and 57 below top.
    const qreal r = size / 3;
    leaf(p, top, size, -30, kGreen);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 4 - row; ++i) {
            const QPointF c = top + QPointF((i - (3 - row) / 2.0) * r * 1.7, r * (1.2 + row * 1.5));
            outlined(p, ellipse(c, r, r), ball(c, r * 1.2, colour), 1.6);
        }
}

void windsweptTree(QPainter &p, QPointF base, qreal h, const QColor &colour)
{
    const QPointF top = base + QPointF(-h * 0.34, -h * 0.8);
    tube(p, curve({ base, base + QPointF(-h * 0.04, -h * 0.4), top }), h * 0.06, kWood.darker(120));
    for (int i = 0; i < 3; ++i) {
        // Roots climb the leaning trunk while the tufts get shorter, so the tips end almost level.
        // At h 100 the roots are 6, 19 and 32 left of base, the lengths 62, 50 and 38, and the
        // tips 68, 69 and 70 left.
        const QPointF root = base + QPointF(-h * (0.06 + i * 0.13), -h * (0.48 + i * 0.16));
        const qreal len = h * (0.62 - i * 0.12);
        const QPainterPath tuft = smooth({ root + QPointF(h * 0.1, 0), root + QPointF(0, -h * 0.12),
            root + QPointF(-len * 0.6, -h * 0.1), root + QPointF(-len, h * 0.02),
            root + QPointF(-len * 0.5, h * 0.06) });
        outlined(p, tuft, sideLit(tuft.boundingRect(), i == 1 ? colour.lighter(110) : colour, 1.5));
    }
}

void bandedWreath(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &colour)
{
    QPainterPath band;
    band.addEllipse(c, rx + 18, ry + 18);
    // The path's default odd-even fill turns this second oval into a hole, leaving a ring. Both
    // radii must be above 10. These widths are fixed, so the band does not thicken on a larger
    // wreath.
    band.addEllipse(c, rx - 10, ry - 10);
    outlined(p, band, QColor(0x24, 0x52, 0x2C), 2.0);
    // leaves following the oval, tilted along it
    const int n = 56;
    for (int i = 0; i < n; ++i) {
        const qreal t = i * 2 * kPi / n;
        const QPointF pt(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
        // The direction of travel round the oval, from the derivative of the point above, in
        // degrees for leaf. At t = 0 it is 90, pointing down the page, so the leaves run
        // clockwise.
        const qreal tangent = std::atan2(ry * std::cos(t), -rx * std::sin(t)) * 180 / kPi;
        const qreal off = (i % 2) ? 8 : -8;
        const QPointF nrm(std::cos(t) * off, std::sin(t) * off);
        leaf(p, pt + nrm, 32, tangent + (i % 2 ? 28 : -28), colour);
    }
}

} // namespace

// The leaf grows from base along angle: 0 points right, -90 up, and positive angles turn
// clockwise. A quadratic curve reaches half its control height, so a leaf 100 long is 38 wide. The
// shading turns with the leaf, which puts the light edge underneath once it points left.
void leaf(QPainter &p, QPointF base, qreal len, qreal angle, const QColor &colour)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath l(QPointF(0, 0));
    l.quadTo(QPointF(len * 0.5, -len * 0.38), QPointF(len, 0));
    l.quadTo(QPointF(len * 0.5, len * 0.38), QPointF(0, 0));
    outlined(p, l,
        lin(QPointF(0, -len * 0.3), QPointF(0, len * 0.3), colour.lighter(125),
            colour.darker(115)));
    p.setPen(QPen(colour.darker(150), 1.2));
    p.drawLine(QPointF(len * 0.1, 0), QPointF(len * 0.85, 0));
    p.restore();
}

void rose(QPainter &p, QPointF c, qreal r, const QColor &colour, const QColor &heart)
{
    QPainterPath petals;
    petals.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * kPi / 5 - kPi / 2;
        petals.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.52, r * 0.52);
    }
    // The petals overlap, so the winding fill keeps the shared areas solid and merging them
    // removes the inner edges; one outline then runs round the whole flower.
    petals = petals.simplified();
    outlined(p, petals, ball(c, r * 1.2, colour));
    // An invalid colour, such as a default QColor, chooses the curled centre below in place of a
    // plain disc.
    if (heart.isValid()) {
        outlined(p, ellipse(c, r * 0.32, r * 0.32), ball(c, r * 0.45, heart), 1.8);
        return;
    }
    outlined(p, ellipse(c, r * 0.45, r * 0.45), ball(c, r * 0.6, colour.darker(112)));
    p.setPen(QPen(colour.darker(160), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath spiral(c + QPointF(r * 0.25, 0));
    spiral.arcTo(QRectF(c.x() - r * 0.25, c.y() - r * 0.25, r * 0.5, r * 0.5), 0, 270);
    p.drawPath(spiral);
}

void lily(QPainter &p, QPointF base, qreal h, qreal lean)
{
    const QPointF top(base.x() + lean, base.y() - h);
    tube(p, bend(base, QPointF(base.x() + lean * 0.3, base.y() - h * 0.5), top), 3, kGreen);
    leaf(p, QPointF(base.x() + lean * 0.2, base.y() - h * 0.3), h * 0.35, -40);
    leaf(p, QPointF(base.x() + lean * 0.3, base.y() - h * 0.45), h * 0.3, -145);
    // Three outward petals, a trumpet of white.
    for (int i = -1; i <= 1; ++i) {
        p.save();
        p.translate(top);
        // Gives -128, -90 and -52 degrees: one petal upright and one 38 degrees to either side.
        p.rotate(i * 38 - 90);
        QPainterPath pet(QPointF(0, 0));
        pet.cubicTo(
            QPointF(h * 0.1, -h * 0.12), QPointF(h * 0.28, -h * 0.08), QPointF(h * 0.34, h * 0.02));
        pet.cubicTo(QPointF(h * 0.24, h * 0.08), QPointF(h * 0.1, h * 0.1), QPointF(0, 0));
        outlined(p, pet, lin(QPointF(0, -h * 0.1), QPointF(0, h * 0.1), kWhite, kWhiteShade));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(top + QPointF(0, -h * 0.06), 3, 3);
}

void iris(QPainter &p, QPointF base, qreal h)
{
    p.setPen(QPen(kGreenShade, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base - QPointF(0, h));
    leaf(p, base, h * 0.7, -100);
    leaf(p, base, h * 0.6, -70);
    // The stem and leaves follow h, but the bloom around this point has fixed offsets and stays
    // the same size on a taller plant.
    const QPointF top = base - QPointF(0, h);
    const QColor petal(0xE8, 0xC2, 0x2E);
    for (int s : { -1, 1 })
        outlined(p,
            smooth({ top, top + QPointF(s * 14, -4), top + QPointF(s * 18, 10),
                top + QPointF(s * 6, 8) }),
            petal, 1.8);
    outlined(p, smooth({ top + QPointF(-5, 2), top + QPointF(0, -22), top + QPointF(5, 2) }),
        petal.lighter(115), 1.8);
}

void sunflower(QPainter &p, QPointF c, qreal r)
{
    for (int i = 0; i < 14; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / 14);
        outlined(p,
            smooth({ { 0, -r * 0.4 }, { r * 0.22, -r * 0.8 }, { 0, -r * 1.05 },
                { -r * 0.22, -r * 0.8 } }),
            vgrad(-r, 0, QColor(0xF8, 0xD0, 0x3A), QColor(0xE0, 0x9A, 0x1E)), 1.6);
        p.restore();
    }
    // Drawn after the petals, since its radius of 0.48 r has to cover their inner ends at 0.4 r.
    outlined(p, ellipse(c, r * 0.48, r * 0.48),
        roundLit(QRectF(c.x() - r / 2, c.y() - r / 2, r, r), QColor(0x8A, 0x5A, 0x2A),
            QColor(0x4A, 0x2A, 0x14)),
        2.0);
}

void wheat(QPainter &p, QPointF base, qreal h, qreal lean)
{
    const QPointF top(base.x() + lean, base.y() - h);
    p.setPen(QPen(QColor(0xB8, 0x8A, 0x2A), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend(base, QPointF(base.x() + lean * 0.4, base.y() - h * 0.5), top));
    p.setPen(QPen(QColor(0x9A, 0x6E, 0x1E), 1));
    for (int i = 0; i < 5; ++i) {
        // Pairs of grains step down from the tip. At h 100 they are 6 apart and each is 10 tall,
        // so they overlap into one ear.
        const QPointF g = top + QPointF(lean * 0.02 * i, i * h * 0.06);
        p.setBrush(i % 2 ? kGold : kGoldLight);
        p.drawEllipse(g + QPointF(-3, 0), 2.6, 5);
        p.drawEllipse(g + QPointF(3, 0), 2.6, 5);
    }
}

// h is the full height for the pointed and round crowns: the round one is centred at 0.62 h with a
// half height of 0.38 h. The crown goes on after the trunk to hide its upper end. A shape that is
// neither windswept nor pointed is drawn round.
void tree(QPainter &p, QPointF base, qreal h, const QColor &colour, TreeShape shape)
{
    if (shape == TreeShape::Windswept) {
        windsweptTree(p, base, h, colour);
        return;
    }
    tube(p, seg(base, base - QPointF(0, h * 0.35)), h * 0.06, kWood.darker(120), false);
    QPainterPath crownPath;
    if (shape == TreeShape::Pointed)
        crownPath = smooth({ base - QPointF(0, h), base + QPointF(h * 0.16, -h * 0.5),
            base + QPointF(h * 0.1, -h * 0.2), base + QPointF(-h * 0.1, -h * 0.2),
            base + QPointF(-h * 0.16, -h * 0.5) });
    else
        crownPath = ellipse(base - QPointF(0, h * 0.62), h * 0.32, h * 0.38);
    filled(p, crownPath, sideLit(crownPath.boundingRect(), colour, 1.6));
}

// crown is the middle of the foliage, not its top. At size 100 the leaves reach 93 to each side,
// 77 above and 57 below. They are painted after the boughs, hiding where these end.
void shadeTree(QPainter &p, QPointF root, QPointF crown, qreal size, const QColor &colour)
{
    tube(p, curve({ root, root + (crown - root) * 0.5 + QPointF(size * 0.05, 0), crown }),
        size * 0.16, kWood);
    for (int s : { -1, 1 })
        tube(p,
            bend(crown + QPointF(0, size * 0.3), crown + QPointF(s * size * 0.25, size * 0.05),
                crown + QPointF(s * size * 0.5, -size * 0.1)),
            size * 0.07, kWood);
    QPainterPath leaves;
    leaves.setFillRule(Qt::WindingFill);
    const QPointF lobes[] = { { -0.55, 0.0 }, { -0.3, -0.35 }, { 0.15, -0.45 }, { 0.55, -0.15 },
        { 0.5, 0.2 }, { 0.0, 0.05 }, { -0.3, 0.25 } };
    for (const QPointF &l : lobes)
        leaves.addEllipse(crown + l * size, size * 0.38, size * 0.32);
    leaves = leaves.simplified();
    outlined(p, leaves, roundLit(leaves.boundingRect(), colour.lighter(118), colour.darker(130)));
    for (const QPointF &l : { QPointF(-0.45, -0.1), QPointF(-0.15, -0.45), QPointF(0.3, -0.35) })
        filled(p, ellipse(crown + l * size, size * 0.14, size * 0.09),
            alpha(colour.lighter(150), 0.5));
}

void wreath(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &colour, WreathStyle style)
{
    if (style == WreathStyle::Banded) {
        bandedWreath(p, c, rx, ry, colour);
        return;
    }
    const qreal band = std::max(2.5, rx * 0.1);
    p.setBrush(Qt::NoBrush);
    // Two strokes make an edged ring: the ink is 3 wider than the colour laid over it, so 1.5
    // shows on each side.
    p.setPen(ink(band + 3));
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(colour.darker(125), band));
    p.drawEllipse(c, rx, ry);
    // Leaves overlap round the ring, all pointing the same way round.
    const int n = std::clamp(int(rx * 0.5), 8, 16);
    // Small wreaths keep leaves large enough to read. At rx 20 there are 10 leaves of length 12;
    // from rx 32 upwards the number stays at 16 and only the length grows.
    const qreal len = std::max(10.0, rx * 0.6);
    for (int i = 0; i < n; ++i) {
        const qreal a = i * 2 * kPi / n;
        const QPointF at = c + QPointF(std::cos(a) * rx, std::sin(a) * ry);
        const qreal tangent = std::atan2(std::cos(a) * ry, -std::sin(a) * rx) * 180 / kPi;
        leaf(p, at, len, tangent - 30, colour.lighter(110));
        leaf(p, at, len * 0.9, tangent + 30, colour);
    }
}

// The loose bunch uses the same layout as the overload without a Bunch argument, so change both
// together to keep them alike.
void grapes(QPainter &p, QPointF top, qreal size, const QColor &colour, Bunch bunch)
{
    if (bunch == Bunch::Heaped) {
        heapedGrapes(p, top, size, colour);
        return;
    }
    leaf(p, top, size * 0.55, -150, kGreen);
    p.setPen(pen(kWood.darker(120), 2));
    p.drawLine(top, top + QPointF(0, size * 0.12));
    const int rows[] = { 4, 3, 3, 2, 1 };
    const qreal g = size * 0.12;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < rows[row]; ++i) {
            const QPointF c = top
                + QPointF((i - (rows[row] - 1) / 2.0) * g * 1.75, size * 0.22 + row * g * 1.55);
            outlined(p, ellipse(c, g, g), ball(c, g * 1.2, colour), 1.4);
        }
}

void blossom(QPainter &p, QPointF c, qreal r)
{
    QPainterPath petals;
    petals.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i) {
        const qreal a = (i * 72 - 90) * kPi / 180;
        petals.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.5, r * 0.5);
    }
    outlined(p, petals.simplified(), ball(c, r * 1.3, kWhite), 1.6);
    filled(p, ellipse(c, r * 0.3, r * 0.3), kGold);
}

void pumpkin(QPainter &p, QPointF c, qreal r)
{
    const QColor orange(0xE8, 0x86, 0x2A);
    // The middle lobe comes last so that it lies in front of the two sides.
    for (int i : { -1, 1, 0 })
        outlined(p, ellipse(c + QPointF(i * r * 0.45, 0), r * 0.6, r * 0.72),
            ball(c + QPointF(i * r * 0.45, 0), r * 0.8, orange), 2.0);
    tube(p,
        bend(c - QPointF(0, r * 0.7), c + QPointF(r * 0.1, -r * 0.95), c + QPointF(r * 0.25, -r)),
        r * 0.14, kGreenShade);
}

void meadowFlowers(QPainter &p, qreal y0, qreal y1, int count, unsigned seed)
{
    art::Rng rng(seed);
    const QColor petals[]
        = { kWhite, QColor(0xF2, 0xD0, 0x3A), QColor(0xD8, 0x5A, 0x4A), QColor(0xE8, 0xA0, 0xC0) };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const qreal y = rng.uniform(y0, y1);
        const QPointF c(rng.uniform(-5, kW + 5), y);
        // Flowers grow from 2 at y0 to 6 at y1, so the lower ones look nearer; halfway down gives
        // 4. y0 and y1 must differ, as their difference is the divisor.
        const qreal s = 2 + 4 * (y - y0) / (y1 - y0);
        // The 4 is the length of petals and has to change with it.
        p.setBrush(petals[rng.next() % 4]);
        for (int k = 0; k < 5; ++k) {
            const qreal a = k * 2 * kPi / 5;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * s, s * 0.75, s * 0.75);
        }
        p.setBrush(kGold);
        p.drawEllipse(c, s * 0.55, s * 0.55);
    }
}

void tufts(QPainter &p, qreal y0, qreal y1, int count, unsigned seed, const QColor &colour)
{
    art::Rng rng(seed);
    p.setPen(pen(colour, 2.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.uniform(0, kW), rng.uniform(y0, y1));
        // Blades are 8 tall at y0 and 18 at y1, which again must differ. The outer two are cut to
        // 0.76 of that: for h 10 they end 6 to the side and 7.6 up.
        const qreal h = 8 + 10 * (c.y() - y0) / (y1 - y0);
        for (const qreal dx : { -0.6, 0.0, 0.6 })
            p.drawLine(c, c + QPointF(dx * h, -h * (1 - std::abs(dx) * 0.4)));
    }
}

} // namespace toolkit
