/*
 * Draws pieces for a scene: a suit emblem, two kinds of figure, a bird, a house, a ship and a
 * tree, each stacked from back to front. The two figure functions read a Figure and lean on shared
 * helpers for robe, hair and face, adding only what differs from the usual front view. Emblem,
 * bird and ship move the painter and restore it, while the others work directly in the caller's
 * coordinates. Sizes are proportions of one or two arguments, so each piece scales as a whole.
 */
#include "toolkit.h"

#include <QPainter>

// Words first needed by the cups: the suit emblem set into a scene, a figure seen from behind,
// a child, a bird, a cottage, a ship and a broad shade tree.

namespace toolkit {

void emblem(QPainter &p, art::Suit suit, QPointF base, qreal h, qreal angle)
{
    // The emblems are drawn centred in a box 100 tall whose lowest point is 49 below the centre.
    p.save();
    // The origin moves to the foot before the turn, so a tilted emblem leans about the point it
    // stands on. The centre is then set 0.49 h above: for h = 200 that is 98 up, which puts the
    // lowest point on base.
    p.translate(base);
    p.rotate(angle);
    art::drawEmblem(p, suit, QPointF(0, -h * 0.49), h);
    p.restore();
}

// Paints shoes, neck, robe and then the head covering, of which there are three: a hood, long
// hair, or short hair. The first two return early, so anything added at the end reaches only
// short-haired figures.
void figureFromBehind(QPainter &p, const Figure &f, qreal groundY, bool hooded)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    // A valid leg colour is what marks a tunic. It darkens the shoes to match and narrows the
    // robe's width value from 3.2 to 2.1 head radii.
    const bool tunic = f.legs.isValid();
    // The same hem height goes to the robe outline and to the lower ends of its folds, so they
    // finish together.
    const qreal hemY = hemWithLegs(p, f, groundY, true);
    // Only the heels show below the hem.
    const QColor shoe = tunic ? f.legs.darker(150) : QColor(0x5A, 0x3A, 0x26);
    for (int s : { -1, 1 }) {
        const QPointF at(c.x() + s * r * 0.55, groundY - r * 0.2);
        outlined(p, ellipse(at, r * 0.4, r * 0.22), ball(at, r * 0.5, shoe));
    }
    // A hood covers the neck completely, so it is left out then.
    if (!hooded)
        neck(p, c, r);
    const QPainterPath robe = robePath(f, hemY, tunic ? r * 2.1 : r * 3.2);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // A seam down the middle of the back and the folds falling from the shoulder blades.
    folds(p, robe,
        { { c.x() - r * 0.9, c.y() + r * 2.4 }, { c.x(), c.y() + r * 1.8 },
            { c.x() + r * 0.9, c.y() + r * 2.4 } },
        { { c.x() - r * 2.4, hemY }, { c.x() + r * 0.1, hemY }, { c.x() + r * 2.4, hemY } },
        f.robe.darker(140));
    // Draws the edge a second time without a fill, so that folds running up to the border do not
    // break the outline.
    outlined(p, robe, Qt::NoBrush);
    // The hood reaches from above the crown to 2.1 r below the head centre, so ears and hair are
    // skipped. Its colour is slightly lighter than the robe, which keeps the two apart.
    if (hooded) {
        const QPainterPath hood = smooth({ c + QPointF(-r * 0.95, -r * 0.7),
            c + QPointF(0, -r * 1.2), c + QPointF(r * 0.95, -r * 0.7),
            c + QPointF(r * 1.15, r * 0.6), c + QPointF(r * 1.5, r * 1.7), c + QPointF(0, r * 2.1),
            c + QPointF(-r * 1.5, r * 1.7), c + QPointF(-r * 1.15, r * 0.6) });
        outlined(p, hood, sideLit(hood.boundingRect(), f.robe.lighter(106), 1.4));
        folds(p, hood, { c + QPointF(-r * 0.4, -r * 0.8), c + QPointF(r * 0.4, -r * 0.8) },
            { c + QPointF(-r * 0.8, r * 1.7), c + QPointF(r * 0.8, r * 1.7) }, f.robe.darker(140));
        return;
    }
    // Ears either side of the back of the head, the hair over them.
    for (int s : { -1, 1 })
        outlined(p, ellipse(c + QPointF(s * r * 0.8, r * 0.1), r * 0.16, r * 0.26), kSkinShade);
    // Hair length is counted in head radii below the head centre: a length of 2 ends at about 2.1
    // r. Zero falls through to the short hair at the end.
    if (f.hairLength > 0) {
        const qreal len = f.hairLength;
        const QPainterPath hair = smooth({ c + QPointF(-r * 0.9, -r * 0.5),
            c + QPointF(0, -r * 1.05), c + QPointF(r * 0.9, -r * 0.5),
            c + QPointF(r * 0.95, r * 0.7), c + QPointF(r * 1.1, r * len * 0.8),
            c + QPointF(r * 0.6, r * (len + 0.1)), c + QPointF(-r * 0.6, r * (len + 0.1)),
            c + QPointF(-r * 1.1, r * len * 0.8), c + QPointF(-r * 0.95, r * 0.7) });
        outlined(p, hair, sideLit(hair.boundingRect(), f.hair));
        folds(p, hair, { c + QPointF(-r * 0.3, r * 0.2), c + QPointF(r * 0.3, r * 0.2) },
            { c + QPointF(-r * 0.5, r * len), c + QPointF(r * 0.4, r * len) }, f.hair.darker(135),
            1.5);
        return;
    }
    // Short hair is 0.84 r wide on each side while the ears reach 0.96 r, so their outer rims stay
    // visible.
    const QPainterPath back = smooth({ c + QPointF(-r * 0.84, 0), c + QPointF(-r * 0.7, -r * 0.75),
        c + QPointF(0, -r * 1.02), c + QPointF(r * 0.7, -r * 0.75), c + QPointF(r * 0.84, 0),
        c + QPointF(r * 0.6, r * 0.7), c + QPointF(0, r * 0.82), c + QPointF(-r * 0.6, r * 0.7) });
    outlined(p, back, sideLit(back.boundingRect(), f.hair));
    folds(p, back, { c + QPointF(-r * 0.2, -r * 0.9), c + QPointF(r * 0.25, -r * 0.9) },
        { c + QPointF(-r * 0.45, r * 0.7), c + QPointF(r * 0.4, r * 0.7) }, f.hair.darker(135),
        1.5);
}

// This overload takes no style and draws the same shape as the near style of the other bird
// function. The span is measured from wing tip to wing tip.
void bird(QPainter &p, QPointF c, qreal span, const QColor &colour, qreal angle)
{
    // Drawn heading right and seen from above or below, so it reads the same in any direction.
    const qreal s = span;
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QColor shade = colour.darker(122);
    // One outline serves both wings by flipping the sign of y. Tail, body, beak and eyes follow in
    // that order, each covering the joins beneath.
    for (int side : { -1, 1 }) {
        const qreal d = side;
        const QPainterPath w = smooth({ { s * 0.1, d * s * 0.03 }, { s * 0.06, d * s * 0.22 },
            { -s * 0.06, d * s * 0.4 }, { -s * 0.2, d * s * 0.5 }, { -s * 0.18, d * s * 0.38 },
            { -s * 0.24, d * s * 0.33 }, { -s * 0.2, d * s * 0.22 }, { -s * 0.24, d * s * 0.15 },
            { -s * 0.12, d * s * 0.04 } });
        outlined(p, w, lin(QPointF(0, 0), QPointF(-s * 0.1, d * s * 0.5), colour, shade), 2.0);
        folds(p, w, { { s * 0.0, d * s * 0.08 }, { -s * 0.06, d * s * 0.08 } },
            { { -s * 0.14, d * s * 0.42 }, { -s * 0.2, d * s * 0.26 } }, shade.darker(115), 1.4);
    }
    outlined(p, poly({ { -s * 0.2, 0 }, { -s * 0.44, -s * 0.12 }, { -s * 0.46, s * 0.12 } }),
        lin(QPointF(-s * 0.2, 0), QPointF(-s * 0.46, 0), colour, shade), 2.0); // tail
    const QPainterPath body = smooth({ { -s * 0.28, 0 }, { -s * 0.05, -s * 0.08 },
        { s * 0.2, -s * 0.07 }, { s * 0.3, 0 }, { s * 0.2, s * 0.07 }, { -s * 0.05, s * 0.08 } });
    outlined(
        p, body, lin(QPointF(0, -s * 0.08), QPointF(0, s * 0.08), colour.lighter(108), shade), 2.0);
    outlined(p, poly({ { s * 0.29, -s * 0.03 }, { s * 0.38, 0 }, { s * 0.29, s * 0.03 } }), kGold,
        1.6); // beak
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int side : { -1, 1 })
        p.drawEllipse(QPointF(s * 0.23, side * s * 0.04), s * 0.017, s * 0.017);
    p.restore();
}

// The base is the middle of the bottom edge, and h is the height of the walls alone. The roof adds
// 0.42 w, so a house with w = 100 and h = 60 stands 102 high.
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
    // The door stands on the base line left of the middle and the window hangs to the right. Both
    // heights follow h and both widths follow w, so they keep their places in tall or wide houses.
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

void ship(QPainter &p, QPointF c, qreal len, bool facingLeft, const QColor &sail)
{
    const qreal L = len;
    p.save();
    p.translate(c);
    // Flipping after the move mirrors the ship about c, so it stays in place. The shading is
    // mirrored along with it.
    if (facingLeft)
        p.scale(-1, 1);
    p.setPen(ink(2.0));
    p.drawLine(QPointF(0, -L * 0.1), QPointF(0, -L * 1.0)); // mast
    p.drawLine(QPointF(0, -L * 0.4), QPointF(L * 0.62, -L * 0.16)); // forestay
    // The right edge bulges out to 0.36 while the left curves in to -0.24, so the sail swells
    // towards the bow. It covers the mast and part of the stay drawn before it.
    const QPainterPath canvas = smooth({ { -L * 0.3, -L * 0.86 }, { 0, -L * 0.9 },
        { L * 0.3, -L * 0.86 }, { L * 0.36, -L * 0.55 }, { L * 0.32, -L * 0.26 }, { 0, -L * 0.22 },
        { -L * 0.3, -L * 0.26 }, { -L * 0.24, -L * 0.55 } });
    outlined(p, canvas, sideLit(canvas.boundingRect(), sail, 0.8), 2.0);
    p.setPen(QPen(sail.darker(125), 1.4));
    p.drawLine(QPointF(-L * 0.2, -L * 0.84), QPointF(-L * 0.2, -L * 0.27));
    p.drawLine(QPointF(L * 0.15, -L * 0.86), QPointF(L * 0.18, -L * 0.24));
    outlined(p, poly({ { 0, -L * 1.0 }, { L * 0.2, -L * 0.96 }, { 0, -L * 0.92 } }), kRed, 1.6);
    const QPainterPath hull = smooth(
        { { -L * 0.5, -L * 0.17 }, { 0, -L * 0.1 }, { L * 0.55, -L * 0.2 }, { L * 0.42, -L * 0.02 },
            { L * 0.2, L * 0.05 }, { -L * 0.3, L * 0.05 }, { -L * 0.46, -L * 0.03 } },
        true);
    // The hull comes last of the large shapes so that it covers anything reaching below the deck
    // line.
    outlined(p, hull, vgrad(-L * 0.2, L * 0.05, kWood.lighter(115), kWood.darker(140)), 2.0);
    p.setPen(QPen(kWood.darker(160), 1.4));
    p.drawLine(QPointF(-L * 0.42, -L * 0.08), QPointF(L * 0.45, -L * 0.1));
    p.restore();
}

// The root is the foot of the trunk and crown the centre of the leaves. The trunk's middle point
// is pushed aside by 0.05 of size, which gives even an upright tree a slight bend.
void shadeTree(QPainter &p, QPointF root, QPointF crown, qreal size, const QColor &colour)
{
    tube(p, curve({ root, root + (crown - root) * 0.5 + QPointF(size * 0.05, 0), crown }),
        size * 0.16, kWood);
    // Two boughs fork from just below the crown. The leaves are drawn over them, so only parts
    // outside the foliage show.
    for (int s : { -1, 1 })
        tube(p,
            bend(crown + QPointF(0, size * 0.3), crown + QPointF(s * size * 0.25, size * 0.05),
                crown + QPointF(s * size * 0.5, -size * 0.1)),
            size * 0.07, kWood);
    QPainterPath leaves;
    // Winding fill keeps overlapping lobes solid, and merging them afterwards leaves one outline
    // around the whole crown.
    leaves.setFillRule(Qt::WindingFill);
    // Lobe centres are fractions of size. The outermost, at 0.55 with a half width of 0.38, make
    // the crown reach 0.93 of size to each side.
    const QPointF lobes[] = { { -0.55, 0.0 }, { -0.3, -0.35 }, { 0.15, -0.45 }, { 0.55, -0.15 },
        { 0.5, 0.2 }, { 0.0, 0.05 }, { -0.3, 0.25 } };
    for (const QPointF &l : lobes)
        leaves.addEllipse(crown + l * size, size * 0.38, size * 0.32);
    leaves = leaves.simplified();
    outlined(p, leaves, roundLit(leaves.boundingRect(), colour.lighter(118), colour.darker(130)));
    // Pale, half-transparent patches on the upper lobes, drawn after the outline so that it does
    // not cover them.
    for (const QPointF &l : { QPointF(-0.45, -0.1), QPointF(-0.15, -0.45), QPointF(0.3, -0.35) })
        filled(p, ellipse(crown + l * size, size * 0.14, size * 0.09),
            alpha(colour.lighter(150), 0.5));
}

// A child is a standing figure with an enlarged head painted over the usual one. For a head radius
// of 20 the new radius is 26 and the centre moves up 5, so the bottom of the head drops only from
// 20 to 21 and still meets the body.
void childFigure(QPainter &p, const Figure &f, qreal groundY)
{
    // Works on a copy because the caller's figure is const. Its hair length is cleared so that
    // long hair is drawn only once, below, at the enlarged size.
    Figure body = f;
    body.hairLength = 0;
    const QPointF c = f.head - QPointF(0, f.r * 0.25);
    const qreal r = f.r * 1.3;
    // Long hair has to go down before the body to hang behind it.
    if (f.hairLength > 0)
        hairBack(p, c, r, f.hair, f.hairLength);
    // The body comes before the face and hair cap, which are larger and cover the head belonging
    // to the standing figure.
    standingFigure(p, body, groundY);
    face(p, c, r, f.face);
    hairCap(p, c, r, f.hair);
}

} // namespace toolkit
