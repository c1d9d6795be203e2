/*
 * Draws stonework and buildings directly in the caller's coordinates, where y grows downwards and
 * a `top` is a position, not a height. Parts overlap to hide their joints, so the order of drawing
 * matters. castle() is put together from tower(), while the other painting functions stand alone
 * and share just the painter. archPath() paints nothing and returns an outline that could serve as
 * the shape for masonry(). masonry() and town() draw on art::Rng for variety, seeded from the
 * wall's position in the first and by the caller in the second.
 */
#include "toolkit.h"

#include "art.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Stone and buildings: pillars, towers, thrones, walls and arches, cottages, towns and castles.

namespace toolkit {

// `top` and `bottom` bound the shaft alone. The capital rises 26 above it and the foot drops 24
// below, so a pillar from 100 to 500 covers 74 to 524, and the foot spreads 12 past each side.
void pillar(QPainter &p, qreal x, qreal w, qreal top, qreal bottom, const QColor &light,
    const QColor &shade)
{
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, shade);
    // Putting the light left of the middle makes the flat shaft look round and lit from that side.
    g.setColorAt(0.35, light);
    g.setColorAt(1, shade);
    outlined(p, poly({ { x, top }, { x + w, top }, { x + w, bottom }, { x, bottom } }), g);
    p.setPen(QPen(alpha(shade.darker(120), 0.6), 1.5)); // fluting
    // Starting at 1 and stopping before 4 keeps the flutes off the edges: x 100 and w 40 give
    // lines at 110, 120 and 130. They end 8 short of the capital and the foot.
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

// Just the x range is free; the heights are fixed, with the cap from y 60 to 96, the shaft down to
// 680 and the foot down to 730. The cap is painted over the top of the shaft, which also begins at
// 60.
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
    // The lotus rises in two petals with a dip between them: for x0 100 and x1 180 the tips are at
    // (116, 20) and (164, 20) and the dip at (140, 40).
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
    // Fifths give three merlons with two gaps: at x 0 and w 100 they cover 0 to 20, 40 to 60 and
    // 80 to 100, and stand 20 above `top`. Each uses the gradient of the full width, so the
    // shading runs on from the wall without a step.
    const qreal m = w / 5;
    for (int i = 0; i < 5; i += 2) // battlements
        filled(p,
            poly({ { x + i * m, top }, { x + i * m, top - m }, { x + (i + 1) * m, top - m },
                { x + (i + 1) * m, top } }),
            hgrad(x, x + w, light, shade));
    // The window is placed by the width, not the height. It ends 1.1 * w below `top`, so the tower
    // must be taller than that to contain it.
    filled(p,
        poly({ { x + w * 0.4, top + w * 0.6 }, { x + w * 0.6, top + w * 0.6 },
            { x + w * 0.6, top + w * 1.1 }, { x + w * 0.4, top + w * 1.1 } }),
        shade.darker(140));
}

void throne(QPainter &p, const QRectF &back, const QColor &stone, qreal armDrop, ThroneStyle style)
{
    const bool arched = style == ThroneStyle::Arched;
    const qreal rad = back.width() / 2;
    QPainterPath backPath;
    if (arched) {
        backPath.moveTo(back.bottomLeft());
        backPath.lineTo(back.left(), back.top() + rad);
        // Qt measures arc angles anticlockwise from three o'clock, so 180 with a sweep of -180
        // runs from the left side over the top to the right; a positive sweep would sag downwards.
        // The back must be at least `rad` tall for the arch to spring above its foot.
        backPath.arcTo(QRectF(back.left(), back.top(), back.width(), 2 * rad), 180, -180);
        backPath.lineTo(back.bottomRight());
        backPath.closeSubpath();
    } else {
        backPath = poly({ back.topLeft(), back.topRight(), back.bottomRight(), back.bottomLeft() });
    }
    outlined(p, backPath, sideLit(back, stone, 1.4));
    // A sunk panel in the back, its top following the back's.
    const QRectF inner = back.adjusted(18, 18, -18, -back.height() * 0.48);
    p.setPen(QPen(stone.darker(140), 2));
    p.setBrush(Qt::NoBrush);
    if (arched) {
        QPainterPath panel(inner.bottomLeft());
        panel.lineTo(inner.left(), inner.top() + inner.width() / 2);
        panel.arcTo(QRectF(inner.left(), inner.top(), inner.width(), inner.width()), 180, -180);
        panel.lineTo(inner.bottomRight());
        p.drawPath(panel);
    } else {
        p.drawRect(inner);
    }
    // The arms fall to the floor; rolled over at the front on the arched throne.
    const qreal armTop = back.top() + back.height() * 0.57, floor = back.bottom() + armDrop;
    // Each arm is 62 wide and overhangs the back by 22. The right one therefore starts 40 inside
    // the edge, mirroring the left.
    for (const qreal x : { back.left() - 22, back.right() - 40 }) {
        const QRectF a(x, armTop, 62, floor - armTop);
        if (!arched) {
            outlined(p, poly({ a.topLeft(), a.topRight(), a.bottomRight(), a.bottomLeft() }),
                sideLit(a, stone.lighter(108), 1.4));
            continue;
        }
        QPainterPath arm;
        arm.addRoundedRect(a, 26, 26);
        outlined(p, arm, sideLit(a, stone.lighter(108), 1.4));
        outlined(p, ellipse(QPointF(a.center().x(), armTop + 24), 18, 18),
            ball(QPointF(a.center().x(), armTop + 24), 22, stone.lighter(112)));
    }
    // The step begins where the arms end, so a larger `armDrop` lowers it and lengthens the arms
    // together.
    const QRectF step(back.left() - 50, floor, back.width() + 100, 40);
    outlined(p,
        poly({ step.topLeft(), step.topRight(), step.bottomRight() + QPointF(20, 0),
            step.bottomLeft() - QPointF(20, 0) }),
        sideLit(step, stone.darker(110)));
}

void house(QPainter &p, QPointF base, qreal w, qreal h, const QColor &wall, const QColor &roof)
{
    const qreal x0 = base.x() - w / 2, x1 = base.x() + w / 2, top = base.y() - h;
    const QRectF walls(x0, top, w, h);
    outlined(p,
        poly({ walls.topLeft(), walls.topRight(), walls.bottomRight(), walls.bottomLeft() }),
        sideLit(walls, wall, 1.2), 2.0);
    // A chimney behind the roof, then the roof with its eaves past the walls.
    const QRectF chim(x1 - w * 0.3, top - w * 0.42, w * 0.12, w * 0.3);
    outlined(p, poly({ chim.topLeft(), chim.topRight(), chim.bottomRight(), chim.bottomLeft() }),
        wall.darker(115), 2.0);
    const QPainterPath roofPath = poly({ { x0 - w * 0.08, top + w * 0.02 },
        { base.x(), top - w * 0.42 }, { x1 + w * 0.08, top + w * 0.02 } });
    outlined(p, roofPath, sideLit(roofPath.boundingRect(), roof, 1.2), 2.0);
    QPainterPath door;
    const QRectF d(base.x() - w * 0.28, base.y() - h * 0.62, w * 0.2, h * 0.62);
    door.addRoundedRect(d, w * 0.06, w * 0.06);
    outlined(p, door, wall.darker(210), 1.6);
    const QRectF win(base.x() + w * 0.08, base.y() - h * 0.72, w * 0.22, h * 0.32);
    outlined(p, poly({ win.topLeft(), win.topRight(), win.bottomRight(), win.bottomLeft() }),
        QColor(0xF2, 0xD8, 0x86), 1.6);
    p.setPen(ink(1.2));
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    p.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
}

// `rowH` and `blockW` must be greater than 0, because the loops below advance by them and would
// not end otherwise.
void masonry(QPainter &p, const QPainterPath &shape, qreal rowH, qreal blockW, const QColor &stone)
{
    const QRectF b = shape.boundingRect();
    filled(p, shape, sideLit(b, stone, 0.8));
    p.save();
    // Blocks are laid over the whole bounding box and cut to the shape here. Intersecting respects
    // a clip the caller has already set, and restore() brings that one back.
    p.setClipPath(shape, Qt::IntersectClip);
    // Each block a shade lighter or darker, so the wall does not read as a grid.
    art::Rng rng(0x5EED + unsigned(b.left() * 7 + b.top() * 13));
    int row = 0;
    for (qreal y = b.top(); y < b.bottom(); y += rowH, ++row) {
        // Odd rows begin half a block to the left, which staggers the joints and still covers the
        // left edge: with blockW 40 and a left edge at 100, even rows start at 100 and odd ones at
        // 80.
        const qreal offset = (row % 2) ? blockW * 0.5 : 0;
        for (qreal x = b.left() - offset; x < b.right(); x += blockW) {
            const QRectF block(x, y, blockW, rowH);
            filled(p,
                poly(
                    { block.topLeft(), block.topRight(), block.bottomRight(), block.bottomLeft() }),
                alpha(rng.uniform(0, 1) < 0.5 ? stone.lighter(108) : stone.darker(108),
                    rng.uniform(0.3, 0.8)));
        }
    }
    // The joints get a second pass so that no block's tint lies over them. It must repeat the
    // stepping and offset of the first pass, or the lines would leave the block edges.
    p.setPen(QPen(stone.darker(150), 1.6));
    row = 0;
    for (qreal y = b.top(); y < b.bottom(); y += rowH, ++row) {
        p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
        const qreal offset = (row % 2) ? blockW * 0.5 : 0;
        for (qreal x = b.left() - offset; x < b.right(); x += blockW)
            p.drawLine(QPointF(x, y), QPointF(x, y + rowH));
    }
    p.restore();
}

QPainterPath archPath(qreal x0, qreal x1, qreal top, qreal bottom)
{
    const qreal r = (x1 - x0) / 2;
    QPainterPath path = rectPath(x0, top + r, x1 - x0, bottom - top - r);
    // The circle's lower half overlaps the rectangle, and the default odd-even rule would leave
    // that overlap hollow. The rule is set before simplified(), which merges both into one
    // outline. The height must be at least the width, or the circle would bulge below `bottom`.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(x0 + r, top + r), r, r);
    return path.simplified();
}

void stoneArch(QPainter &p, const QRectF &opening, qreal thick, const QColor &stone)
{
    const qreal r = opening.width() / 2;
    const QPointF c(opening.center().x(), opening.top() + r);
    // The jambs, in courses.
    for (const int side : { -1, 1 }) {
        const qreal x = side < 0 ? opening.left() - thick : opening.right();
        // Rounds to the nearest whole number of courses about 0.9 * thick high, then stretches
        // them to fit exactly. An opening 200 wide and 300 tall with thick 40 has jambs of 200,
        // giving 6 courses of about 33.3.
        const qreal courses = std::max(1.0, std::round((opening.bottom() - c.y()) / (thick * 0.9)));
        const qreal h = (opening.bottom() - c.y()) / courses;
        for (int i = 0; i < int(courses); ++i) {
            const QRectF block(x, c.y() + i * h, thick, h);
            outlined(p,
                poly(
                    { block.topLeft(), block.topRight(), block.bottomRight(), block.bottomLeft() }),
                sideLit(block, i % 2 ? stone : stone.lighter(106), 1.2));
        }
    }
    // The voussoirs, an odd number so a keystone sits at the crown.
    const int n = std::max(5, int(kPi * (r + thick / 2) / (thick * 0.8)) | 1);
    for (int i = 0; i < n; ++i) {
        // With y pointing down, angles from pi to 2 * pi pass over the crown, so the stones run
        // from left to right.
        const qreal a0 = kPi + i * kPi / n, a1 = kPi + (i + 1) * kPi / n;
        auto at = [&](qreal a, qreal rad) {
            return c + QPointF(std::cos(a), std::sin(a)) * rad;
        };
        const qreal out = (i == n / 2) ? r + thick * 1.15 : r + thick;
        const QPainterPath v = poly({ at(a0, r), at(a0, out), at(a1, out), at(a1, r) });
        outlined(p, v,
            roundLit(v.boundingRect(), i % 2 ? stone : stone.lighter(106), stone.darker(125)));
    }
}

// `h` sets the scale of the whole row and must be positive. The random values come from one
// sequence, so adding or removing a call changes the buildings after it.
void town(QPainter &p, qreal baseY, qreal x0, qreal x1, qreal h, const QColor &wall,
    const QColor &roof, unsigned seed)
{
    art::Rng rng(seed);
    const QPen line = pen(mix(kInk, wall, 0.35), 1.4);
    qreal x = x0;
    int i = 0;
    // The row always advances: the narrowest tower is 0.168 * h wide and the largest overlap is
    // 0.1 * h. The last building starts before x1 but may run past it.
    while (x < x1) {
        const qreal w = rng.uniform(0.28, 0.45) * h;
        // The third building of each five is a tower, narrower and taller than its neighbours and
        // with a steep spire in place of a gable.
        const bool towerHere = (i % 5 == 2);
        const qreal top
            = baseY - (towerHere ? rng.uniform(0.8, 1.0) * h : rng.uniform(0.3, 0.5) * h);
        const qreal bw = towerHere ? w * 0.6 : w;
        const QColor face = (i % 2) ? wall : wall.darker(110);
        p.setPen(line);
        p.setBrush(hgrad(x, x + bw, face.lighter(108), face.darker(112)));
        p.drawRect(QRectF(x, top, bw, baseY - top));
        // A gable or a spire.
        const qreal peak = towerHere ? bw * 1.3 : bw * 0.45;
        p.setBrush(hgrad(x, x + bw, roof.lighter(110), roof.darker(120)));
        p.drawPath(poly({ { x - 2, top }, { x + bw / 2, top - peak }, { x + bw + 2, top } }));
        // Windows.
        p.setPen(Qt::NoPen);
        p.setBrush(mix(kInk, wall, 0.3));
        // Windows form one column, three window widths apart. For a house 40 wide and 40 high,
        // `win` is 6.4: the first sits 9.6 below the top, and the next, at 28.8, is past the limit
        // of 27.2.
        const qreal win = std::max(3.0, bw * 0.16);
        for (qreal wy = top + win * 1.5; wy < baseY - win * 2; wy += win * 3)
            p.drawRect(QRectF(x + bw / 2 - win / 2, wy, win, win * 1.4));
        x += bw + rng.uniform(-0.1, 0.05) * h;
        ++i;
    }
}

void castle(QPainter &p, QPointF base, qreal w, qreal h, const QColor &light, const QColor &shade)
{
    const qreal x0 = base.x() - w / 2;
    const qreal towerW = w * 0.2, keepW = w * 0.34;
    // Curtain wall with its crenels, then the towers over it.
    const qreal wallTop = base.y() - h * 0.45;
    // The wall runs only to the middle of each side tower, so its ends disappear behind them.
    filled(p,
        poly({ { x0 + towerW * 0.5, base.y() }, { x0 + towerW * 0.5, wallTop },
            { x0 + w - towerW * 0.5, wallTop }, { x0 + w - towerW * 0.5, base.y() } }),
        hgrad(x0, x0 + w, light, shade));
    const qreal m = w / 18;
    // Merlons and gaps are both `m` wide, and one that would run into the right tower is left out.
    // With w 360 they start at 72, 112, 152, 192 and 232 from the left, and the keep then covers
    // those in the middle.
    for (qreal x = x0 + towerW; x + m <= x0 + w - towerW; x += 2 * m)
        filled(p,
            poly(
                { { x, wallTop }, { x, wallTop - m }, { x + m, wallTop - m }, { x + m, wallTop } }),
            light);
    tower(p, x0, towerW, base.y() - h * 0.72, base.y(), light, shade);
    tower(p, x0 + w - towerW, towerW, base.y() - h * 0.72, base.y(), light, shade);
    tower(p, base.x() - keepW / 2, keepW, base.y() - h, base.y(), light, shade);
    // The gate: a dark arch at the foot of the keep.
    QPainterPath gate(QPointF(base.x() - keepW * 0.2, base.y()));
    gate.lineTo(base.x() - keepW * 0.2, base.y() - h * 0.18);
    // A quadratic curve rises halfway to its control point, so the gate's crown is at 0.25 * h,
    // between 0.18 and 0.32. For the keep's window to clear it, h must be more than about half of
    // w.
    gate.quadTo(base.x(), base.y() - h * 0.32, base.x() + keepW * 0.2, base.y() - h * 0.18);
    gate.lineTo(base.x() + keepW * 0.2, base.y());
    gate.closeSubpath();
    filled(p, gate, shade.darker(160));
}

} // namespace toolkit
