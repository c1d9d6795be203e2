/*
 * Paints pieces of scenery onto a QPainter the caller owns, the larger figures built up in layers
 * from back to front. The functions do not call one another; they share only the painter, so the
 * order of calls decides what covers what. Moves and clips are undone before returning, but
 * several functions leave their own pen or brush set. Random detail comes from a generator seeded
 * inside the function, so it can be repeated.
 */
#include "toolkit.h"

#include "art.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Coins, masonry and arches, towns, ploughed fields, grapes, a balance, a sitting dog, snow and
// a ship: the things of the pentacles scenes that other scenes can use as well.

namespace toolkit {

// d is the diameter of the finished disc and squash flattens it vertically. With d = 96 the emblem
// is asked for at 100 units, so its disc comes out 96 wide and meets the outline.
void coinEmblem(QPainter &p, QPointF c, qreal d, qreal squash)
{
    p.save();
    p.translate(c);
    p.scale(1, squash);
    // The emblem's disc is 96 of its 100 units.
    art::drawEmblem(p, art::Suit::Pentacles, QPointF(0, 0), d / 0.96);
    p.restore();
    // Outlined after the restore, with squash worked into the height instead, because a pen under
    // the squashed painter would come out uneven round the rim.
    p.setPen(ink());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, d / 2, d / 2 * squash);
}

// Shades the shape, tints it block by block, then rules the joints on top. rowH and blockW must be
// above zero, since the loops advance by them.
void masonry(QPainter &p, const QPainterPath &shape, qreal rowH, qreal blockW, const QColor &stone)
{
    const QRectF b = shape.boundingRect();
    filled(p, shape, sideLit(b, stone, 0.8));
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    // Each block a shade lighter or darker, so the wall does not read as a grid.
    art::Rng rng(0x5EED + unsigned(b.left() * 7 + b.top() * 13));
    int row = 0;
    for (qreal y = b.top(); y < b.bottom(); y += rowH, ++row) {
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
    p.setPen(QPen(stone.darker(150), 1.6));
    // The joints repeat the block loops with the same half-block shift on odd rows, so the lines
    // fall on block edges. With blockW 40, row 1 starts 20 left of the shape and the clip trims
    // it. Change the shift in both places or neither.
    row = 0;
    for (qreal y = b.top(); y < b.bottom(); y += rowH, ++row) {
        p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
        const qreal offset = (row % 2) ? blockW * 0.5 : 0;
        for (qreal x = b.left() - offset; x < b.right(); x += blockW)
            p.drawLine(QPointF(x, y), QPointF(x, y + rowH));
    }
    p.restore();
}

// The stone goes outside the opening, whose top edge is the crown of a half circle with half the
// width as radius. The opening must be taller than that radius, or no height is left for the
// jambs.
void stoneArch(QPainter &p, const QRectF &opening, qreal thick, const QColor &stone)
{
    const qreal r = opening.width() / 2;
    const QPointF c(opening.center().x(), opening.top() + r);
    // The jambs, in courses.
    for (const int side : { -1, 1 }) {
        const qreal x = side < 0 ? opening.left() - thick : opening.right();
        // Rounds to whole courses that fill the jamb exactly. With 100 of jamb and thick 20, 100 /
        // 18 gives 6 courses of about 16.7; the minimum of 1 keeps the next division off zero.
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
    // With r 50 and thick 20, n is int(11.8) | 1 = 11 and the keystone is index 5. The angles run
    // from pi to two pi, which with y pointing down climbs from the left over the top to the
    // right.
    for (int i = 0; i < n; ++i) {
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

// Sets buildings side by side until x passes x1, so the last may overhang it. h must be positive:
// the narrowest tower is 0.168 h wide and the largest overlap 0.1 h, so x still moves forward.
// Each building draws width, height and gap in that order; an extra draw would change the ones
// that follow.
void town(QPainter &p, qreal baseY, qreal x0, qreal x1, qreal h, const QColor &wall,
    const QColor &roof, unsigned seed)
{
    art::Rng rng(seed);
    const QPen line = pen(mix(kInk, wall, 0.35), 1.4);
    qreal x = x0;
    int i = 0;
    while (x < x1) {
        const qreal w = rng.uniform(0.28, 0.45) * h;
        const bool towerHere = (i % 5 == 2);
        const qreal top
            = baseY - (towerHere ? rng.uniform(0.8, 1.0) * h : rng.uniform(0.3, 0.5) * h);
        const qreal bw = towerHere ? w * 0.6 : w;
        const QColor face = (i % 2) ? wall : wall.darker(110);
        // Set again for each building, because the windows of the one before switched the pen off.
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
        const qreal win = std::max(3.0, bw * 0.16);
        for (qreal wy = top + win * 1.5; wy < baseY - win * 2; wy += win * 3)
            p.drawRect(QRectF(x + bw / 2 - win / 2, wy, win, win * 1.4));
        x += bw + rng.uniform(-0.1, 0.05) * h;
        ++i;
    }
}

// Lays dark wedges over a light field, meeting at vanish and cut to the shape. Towards the top the
// light tone is darkened and the dark one lightened, so the contrast fades with distance.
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
        // A wedge takes 0.45 of its step and leaves the rest light. With count 20 the steps are
        // 0.2 kW at the far line and the wedges 0.09 kW wide there.
        const qreal t0 = qreal(i) / count, t1 = (i + 0.45) / count;
        const QPointF a(vanish.x() + (t0 - 0.5) * spread, far),
            c(vanish.x() + (t1 - 0.5) * spread, far);
        filled(p, poly({ vanish, a, c }), vgrad(b.top(), b.bottom(), dark.lighter(115), dark));
    }
    p.restore();
}

void grapes(QPainter &p, QPointF top, qreal size, const QColor &colour)
{
    leaf(p, top, size * 0.55, -150, kGreen);
    p.setPen(pen(kWood.darker(120), 2));
    p.drawLine(top, top + QPointF(0, size * 0.12));
    const int rows[] = { 4, 3, 3, 2, 1 };
    const qreal g = size * 0.12;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < rows[row]; ++i) {
            // Dividing by 2.0 keeps the half step that centres an even row. At size 100 a grape
            // has radius 12 with centres 21 across and 18.6 down, both under its diameter, so
            // neighbours overlap and later rows lie in front.
            const QPointF c = top
                + QPointF((i - (rows[row] - 1) / 2.0) * g * 1.75, size * 0.22 + row * g * 1.55);
            outlined(p, ellipse(c, g, g), ball(c, g * 1.2, colour), 1.4);
        }
}

// span is the length of the beam and the measure for the rest. tilt is in degrees, and a positive
// one lowers the right end: span 200 and tilt 10 leave it nearly 35 below the left.
void balance(QPainter &p, QPointF top, qreal span, qreal tilt)
{
    const QColor brass(0xC8, 0x9A, 0x3A);
    const QPointF pivot = top + QPointF(0, span * 0.16);
    const qreal a = tilt * kPi / 180;
    const QPointF half(std::cos(a) * span / 2, std::sin(a) * span / 2);
    tube(p, ellipse(top, span * 0.05, span * 0.05), 3, brass);
    tube(p, seg(top + QPointF(0, span * 0.05), pivot), 4, brass);
    tube(p, seg(pivot - half, pivot + half), 5, brass);
    for (const QPointF end : { pivot - half, pivot + half }) {
        // Placed straight below the beam's end, not square to the beam, so the pan hangs plumb at
        // any tilt.
        const QPointF pan = end + QPointF(0, span * 0.42);
        p.setPen(pen(kInk, 1.3));
        p.drawLine(end, pan + QPointF(-span * 0.14, 0));
        p.drawLine(end, pan + QPointF(span * 0.14, 0));
        const QPainterPath dish = bend(pan + QPointF(-span * 0.17, 0),
            pan + QPointF(0, span * 0.08), pan + QPointF(span * 0.17, 0));
        QPainterPath closedDish = dish;
        closedDish.closeSubpath();
        outlined(p, closedDish, sideLit(closedDish.boundingRect(), brass, 1.5), 2);
    }
}

// Drawn facing right in its own units, with the ground at y = 0 and the top of the head near -142,
// so scale 0.5 gives a dog about 71 tall. A negative horizontal scale turns it to the left.
void sittingDog(QPainter &p, QPointF paws, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade)
{
    p.save();
    p.translate(paws);
    p.scale(facingLeft ? -scale : scale, scale);
    // The painter scales pen widths too, so they are divided by scale to come out at their usual
    // thickness. scale must not be zero.
    const qreal line = kLine / scale, rim = kRim / scale;
    limb(p, { { -48, -6 }, { -74, -4 }, { -92, -14 } }, 11, shade, rim); // tail along the ground
    limb(p, { { 26, -64 }, { 30, -30 }, { 30, -2 } }, 12, shade, rim); // far foreleg
    const QPainterPath body = smooth({ { -52, -2 }, { -60, -40 }, { -42, -78 }, { -12, -100 },
        { 6, -122 }, { 24, -142 }, { 50, -142 }, { 68, -130 }, { 84, -122 }, { 82, -108 },
        { 60, -104 }, { 44, -100 }, { 38, -78 }, { 32, -40 }, { 20, -2 } });
    outlined(p, body, roundLit(QRectF(-60, -145, 145, 145), coat, shade), line);
    outlined(p, smooth({ { -56, -2 }, { -58, -36 }, { -34, -56 }, { -8, -40 }, { -10, -2 } }),
        roundLit(QRectF(-60, -56, 55, 55), coat, shade), line); // haunch
    limb(p, { { 14, -66 }, { 16, -30 }, { 14, -2 } }, 13, coat, rim); // near foreleg
    // A soft ear falling beside the head.
    outlined(p, smooth({ { 22, -140 }, { 10, -128 }, { 8, -104 }, { 22, -112 }, { 34, -134 } }),
        shade, line);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(52, -128), 4, 4.5);
    p.drawEllipse(QPointF(83, -116), 5, 4.5);
    p.setPen(ink(1.6 / scale));
    p.drawLine(QPointF(78, -106), QPointF(62, -106));
    p.restore();
}

// Covers the whole card, so call it after whatever the snow should fall in front of. A flake uses
// four draws, so raising count keeps the earlier flakes and adds more.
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

// c and r describe the head, and each style is laid out in multiples of r, so the hat is drawn
// after the head. At r 20 the tall crown reaches 62 above c.
void hat(QPainter &p, QPointF c, qreal r, const QColor &colour, HatStyle style)
{
    const qreal x = c.x(), y = c.y();
    switch (style) {
    case HatStyle::Cap: {
        const QPainterPath puff = ellipse({ x + r * 0.2, y - r * 0.98 }, r * 1.12, r * 0.5);
        outlined(p, puff, roundLit(puff.boundingRect(), colour.lighter(115), colour.darker(125)));
        const QPainterPath band = ellipse({ x, y - r * 0.7 }, r * 0.95, r * 0.24);
        outlined(p, band, sideLit(band.boundingRect(), colour.darker(115)));
        break;
    }
    case HatStyle::Tall: {
        const QPainterPath crownPath
            = smooth({ { x - r * 0.82, y - r * 0.72 }, { x - r * 0.98, y - r * 2.4 },
                { x - r * 0.7, y - r * 3.1 }, { x + r * 0.7, y - r * 3.1 },
                { x + r * 0.98, y - r * 2.4 }, { x + r * 0.82, y - r * 0.72 } });
        outlined(p, crownPath, sideLit(crownPath.boundingRect(), colour, 1.3));
        const QPainterPath brim = ellipse({ x, y - r * 0.74 }, r * 1.12, r * 0.28);
        outlined(p, brim, sideLit(brim.boundingRect(), colour.darker(118), 1.3));
        break;
    }
    case HatStyle::Brimmed: {
        const QPainterPath brim = ellipse({ x, y - r * 0.68 }, r * 1.9, r * 0.38);
        outlined(p, brim, sideLit(brim.boundingRect(), colour, 1.2));
        const QPainterPath dome
            = smooth({ { x - r * 0.9, y - r * 0.72 }, { x - r * 0.8, y - r * 1.5 },
                { x, y - r * 1.78 }, { x + r * 0.8, y - r * 1.5 }, { x + r * 0.9, y - r * 0.72 } });
        outlined(p, dome, sideLit(dome.boundingRect(), colour.lighter(106), 1.2));
        p.setPen(pen(colour.darker(160), r * 0.16));
        p.drawLine(QPointF(x - r * 0.86, y - r * 0.92), QPointF(x + r * 0.86, y - r * 0.92));
        break;
    }
    case HatStyle::Hood: {
        // A cowl: the face shows through an opening, the cloth falls to the shoulders.
        QPainterPath cowl = smooth({ { x - r * 1.25, y + r * 0.2 }, { x - r * 1.2, y - r * 0.9 },
            { x, y - r * 1.45 }, { x + r * 1.2, y - r * 0.9 }, { x + r * 1.25, y + r * 0.2 },
            { x + r * 1.75, y + r * 1.7 }, { x, y + r * 1.95 }, { x - r * 1.75, y + r * 1.7 } });
        // Cutting the ellipse out leaves a real hole, from 0.97 r above c to 1.13 r below, so a
        // face painted earlier stays visible.
        cowl = cowl.subtracted(ellipse({ x, y + r * 0.08 }, r * 0.86, r * 1.05));
        outlined(p, cowl, sideLit(cowl.boundingRect(), colour, 1.3));
        p.setPen(pen(colour.darker(140), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(
            bend({ x - r * 1.3, y + r * 1.5 }, { x, y + r * 1.25 }, { x + r * 1.3, y + r * 1.5 }));
        break;
    }
    }
}

void draughtHorse(QPainter &p, QPointF at, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, const QColor &mane)
{
    p.save();
    p.translate(at);
    p.scale(facingLeft ? -scale : scale, scale);
    const qreal line = kLine / scale, rim = kRim / scale;
    // Each leg straight down to a broad hoof, long hair falling over it at the fetlock.
    auto leg = [&](qreal x, qreal w, const QColor &colour) {
        limb(p, { { x, 20 }, { x + 2, 90 }, { x, 140 } }, w, colour, rim);
        outlined(p,
            poly({ { x - w * 0.7, 148 }, { x + w * 0.7, 148 }, { x + w * 0.8, 164 },
                { x - w * 0.8, 164 } }),
            kInk.lighter(150), line);
        outlined(p,
            smooth({ { x - w * 0.55, 118 }, { x + w * 0.55, 118 }, { x + w * 0.9, 152 }, { x, 146 },
                { x - w * 0.9, 152 } }),
            QColor(0xD8, 0xD2, 0xC6), line);
    };
    // The far legs go on before the body, which hides their tops, and are darkened to set them
    // back. The near legs follow once the body is painted.
    leg(72, 27, shade.darker(108));
    leg(-80, 29, shade.darker(108));
    limb(p, { { -132, -24 }, { -150, 20 }, { -146, 112 } }, 24, mane, rim); // tail
    const QPainterPath body = smooth({ { -136, -8 }, { -120, -52 }, { -50, -64 }, { 30, -66 },
        { 72, -100 }, { 100, -160 }, { 126, -188 }, { 152, -190 }, { 178, -164 }, { 206, -128 },
        { 214, -108 }, { 204, -92 }, { 180, -94 }, { 154, -108 }, { 138, -80 }, { 132, -10 },
        { 106, 46 }, { 30, 58 }, { -60, 56 }, { -124, 38 } });
    outlined(p, body, roundLit(QRectF(-136, -190, 350, 250), coat, shade), line);
    leg(100, 30, coat);
    leg(-104, 32, coat);
    outlined(p,
        smooth({ { 36, -62 }, { 72, -104 }, { 98, -164 }, { 124, -198 }, { 140, -188 },
            { 118, -146 }, { 94, -100 }, { 60, -66 } }),
        mane, line);
    outlined(p, smooth({ { 134, -186 }, { 142, -212 }, { 154, -188 } }), coat, line); // ear
    filled(p, ellipse({ 198, -110 }, 18, 14), alpha(coat.lighter(160), 0.35)); // muzzle
    p.setPen(Qt::NoPen);
    p.setBrush(coat.lighter(240));
    p.drawEllipse(QPointF(164, -152), 6, 6.5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(165, -152), 3.8, 4.2);
    p.drawEllipse(QPointF(206, -104), 3.5, 3);
    p.restore();
}

} // namespace toolkit
