/*
 * Paints staves, figures, armour, a throne and distant scenery straight onto the caller's
 * QPainter, back to front, so the order of the calls decides what hides what. People and the
 * helmet are sized in multiples of a head radius, scenery from its own width and height, with y
 * growing downward. Most shapes are built as a path and passed to a shared fill-and-outline helper
 * with a gradient. suitWand restores the painter afterwards; the other routines may leave pen and
 * brush changed, so set both before drawing next. leaningWalker also returns the pose it worked
 * out, for adding arms or props later.
 */
#include "toolkit.h"

#include "art.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

// People from behind and walking, a knight's helmet, a rounded throne, a wreath, and the
// buildings and ships that stand in the distance.

namespace toolkit {

namespace {

// The sign of dir mirrors the outline so the toe points along it. With r = 20 and dir = 1 the toe
// lies 15 to the right of at and the heel 9 to the left.
void shoe(QPainter &p, QPointF at, qreal r, qreal dir, const QColor &colour)
{
    const QPainterPath s = smooth({ at + QPointF(-dir * r * 0.35, -r * 0.3),
        at + QPointF(dir * r * 0.35, -r * 0.28), at + QPointF(dir * r * 0.75, 0),
        at + QPointF(dir * r * 0.1, r * 0.08), at + QPointF(-dir * r * 0.45, r * 0.02) });
    outlined(p, s, ball(at, r * 0.7, colour));
}

} // namespace

// The foot and top must be different points, since their distance sets the length of the staff.
void suitWand(QPainter &p, QPointF foot, QPointF top, qreal width, bool mirrored)
{
    // The emblem's staff runs 96 units from foot to cut top and is 13.4 wide at scale 1.
    const QPointF d = top - foot;
    p.save();
    p.translate((foot + top) / 2);
    // The emblem stands upright, so a quarter turn is added: a staff pointing straight up has an
    // angle of -90 and ends with no rotation.
    p.rotate(std::atan2(d.y(), d.x()) * 180 / kPi + 90);
    // Scaling comes after the rotation so that it acts along the staff's own axes. A negative x
    // factor flips the emblem left to right without moving it; width 20 over a length of 480 gives
    // factors of about 1.49 and 5.
    p.scale((mirrored ? -width : width) / 13.4, std::hypot(d.x(), d.y()) / 96);
    art::drawEmblem(p, art::Suit::Wands, QPointF(0, 0), 100);
    p.restore();
}

void capedFromBehind(QPainter &p, const Figure &f, qreal groundY)
{
    const QPointF c = f.head;
    const qreal r = f.r;
    // A valid legs colour is the switch for a short tunic: it narrows the hem from 3.2 to 2.1
    // radii and tints the shoes. The under colour switches the cape on in the same way.
    const bool tunic = f.legs.isValid();
    // The robe and its folds both end at this height, so they must share the one value.
    const qreal hemY = hemWithLegs(p, f, groundY, true);
    for (int s : { -1, 1 }) {
        const QPointF at(c.x() + s * r * 0.55, groundY - r * 0.2);
        outlined(p, ellipse(at, r * 0.45, r * 0.22),
            ball(at, r * 0.55, tunic ? f.legs.darker(150) : QColor(0x5A, 0x3A, 0x26)));
    }
    const QPainterPath robe = robePath(f, hemY, tunic ? r * 2.1 : r * 3.2);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // Folds fall straight down the back from the shoulder blades.
    folds(p, robe,
        { { c.x() - r * 0.9, c.y() + r * 2.4 }, { c.x() + r * 0.2, c.y() + r * 2.2 },
            { c.x() + r * 1.2, c.y() + r * 2.6 } },
        { { c.x() - r * 1.9, hemY }, { c.x() + r * 0.3, hemY }, { c.x() + r * 2.1, hemY } },
        f.robe.darker(140));
    // The outline is stroked again over the folds, with no brush because a fill would hide them.
    outlined(p, robe, Qt::NoBrush);
    // A short cape over the shoulders breaks the long fall of the cloak.
    if (f.under.isValid()) {
        const QPainterPath cape = smooth({ c + QPointF(-r * 1.5, r * 1.5), c + QPointF(0, r * 1.2),
            c + QPointF(r * 1.5, r * 1.5), c + QPointF(r * 1.9, r * 2.9),
            c + QPointF(r * 0.9, r * 3.3), c + QPointF(0, r * 3.1), c + QPointF(-r * 0.9, r * 3.3),
            c + QPointF(-r * 1.9, r * 2.9) });
        outlined(p, cape, sideLit(cape.boundingRect(), f.under, 1.4));
    }
    neck(p, c, r);
    // Turned away: the curve of a cheek and an ear show on the side the figure looks to.
    const qreal look = f.face.look;
    // The cheek goes down before the hair, which covers most of it. For r = 30 and look = 1 it
    // reaches 31.2 to the right of the head's centre while the hair's side point is at 22.8,
    // leaving a sliver of about 8.
    if (look != 0) {
        const QPointF cheek = c + QPointF(look * r * 0.42, r * 0.1);
        outlined(p, ellipse(cheek, r * 0.62, r * 0.88),
            lin(cheek - QPointF(look * r * 0.6, 0), cheek + QPointF(look * r * 0.6, 0), kSkinShade,
                kSkin));
    }
    const QPointF back = c - QPointF(look * r * 0.12, 0);
    // Hair length is measured in head radii below the centre; zero or less falls back to 0.9, so
    // the back of the head is still covered.
    const qreal length = f.hairLength > 0 ? f.hairLength : 0.9;
    const QPainterPath hair = smooth({ back + QPointF(-r * 0.88, -r * 0.2),
        back + QPointF(-r * 0.6, -r * 0.9), back + QPointF(0, -r * 1.05),
        back + QPointF(r * 0.6, -r * 0.9), back + QPointF(r * 0.88, -r * 0.2),
        back + QPointF(r * 0.85, r * length * 0.7), back + QPointF(r * 0.5, r * length),
        back + QPointF(-r * 0.5, r * length), back + QPointF(-r * 0.85, r * length * 0.7) });
    outlined(p, hair, sideLit(hair.boundingRect(), f.hair));
    p.setPen(QPen(f.hair.darker(135), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i)
        p.drawPath(bend(back + QPointF(i * r * 0.3, -r * 0.7),
            back + QPointF(i * r * 0.42, r * 0.1), back + QPointF(i * r * 0.35, r * length * 0.8)));
    // The ear is centred close to the edge of the hair and has to be drawn after it to stay
    // visible.
    if (look != 0)
        outlined(p, ellipse(c + QPointF(look * r * 0.78, r * 0.1), r * 0.17, r * 0.27),
            ball(c + QPointF(look * r * 0.75, 0), r * 0.3, kSkin));
}

// The pose is built up from the hip, so f.head is ignored and a new head position is calculated.
// The hip must lie above groundY, as the leg length is the difference between them.
Stride leaningWalker(
    QPainter &p, const Figure &f, QPointF hip, qreal groundY, bool facingLeft, qreal lean)
{
    // Each x offset below is multiplied by dir, so one set of numbers serves both directions.
    const qreal r = f.r, dir = facingLeft ? -1 : 1;
    const qreal legLen = groundY - hip.y();
    const QColor legs = f.legs.isValid() ? f.legs : f.robe.darker(118);
    const QColor shoes(0x5A, 0x3A, 0x26);
    // The back leg pushes off behind, the front leg reaches forward.
    const QPointF backFoot = hip + QPointF(-dir * legLen * 0.42, legLen - r * 0.2);
    // The back leg is darker and painted first, so the front leg overlaps it at the hip.
    tube(p, bend(hip, hip + QPointF(-dir * legLen * 0.12, legLen * 0.52), backFoot), r * 0.58,
        legs.darker(112));
    shoe(p, backFoot, r, dir, shoes.darker(115));
    // Both feet sit at the same height, 0.42 of the leg length either side of the hip; a leg of
    // 120 puts them about 101 apart.
    const QPointF frontFoot = hip + QPointF(dir * legLen * 0.42, legLen - r * 0.2);
    tube(p, bend(hip, hip + QPointF(dir * legLen * 0.34, legLen * 0.46), frontFoot), r * 0.6, legs);
    shoe(p, frontFoot, r, dir, shoes);

    // The skirt of the garment swings a little with the body; the torso bends at the hip.
    const qreal skirtLen = f.legs.isValid() ? r * 1.7 : legLen * 0.8;
    // Points are given relative to the hip, turned, then moved into place. The skirt takes only
    // 0.3 of the lean, so a lean of 30 degrees tilts it by 9.
    const QPainterPath skirt = QTransform()
                                   .translate(hip.x(), hip.y())
                                   .rotate(dir * lean * 0.3)
                                   .map(smooth({ { -dir * r * 1.0, -r * 0.8 },
                                       { dir * r * 1.0, -r * 0.8 }, { dir * r * 1.7, skirtLen },
                                       { 0, skirtLen + r * 0.25 }, { -dir * r * 1.6, skirtLen } }));
    outlined(p, skirt, sideLit(skirt.boundingRect(), f.robe.darker(106), 1.4));
    // Torso, fold, belt, head and shoulder all go through this one transform, which keeps them
    // joined at any lean. With r = 26, lean 30 and facing right, the head lands about 74 ahead of
    // the hip and 106 above it.
    const QTransform bodyTurn = QTransform().translate(hip.x(), hip.y()).rotate(dir * lean);
    const QPainterPath torso = bodyTurn.map(smooth({ { -dir * r * 0.95, -r * 3.3 },
        { -dir * r * 0.3, -r * 3.75 }, { dir * r * 0.6, -r * 3.55 }, { dir * r * 1.15, -r * 2.4 },
        { dir * r * 1.05, -r * 0.9 }, { dir * r * 0.9, r * 0.1 }, { -dir * r * 0.95, r * 0.1 },
        { -dir * r * 1.05, -r * 1.6 } }));
    outlined(p, torso, sideLit(torso.boundingRect(), f.robe, 1.4));
    folds(p, torso, { bodyTurn.map(QPointF(dir * r * 0.2, -r * 3.1)) },
        { bodyTurn.map(QPointF(dir * r * 0.5, -r * 0.3)) }, f.robe.darker(140));
    // A belt where torso and skirt meet.
    p.setPen(QPen(f.robe.darker(170), r * 0.22, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(bodyTurn.map(QPointF(-dir * r * 0.98, -r * 0.5)),
        bodyTurn.map(QPointF(dir * r * 1.0, -r * 0.5)));
    // Work on a copy: the head is moved, the look is forced to the walking direction and 0.4 of
    // the lean is added to the tilt.
    Figure body = f;
    body.head = bodyTurn.map(QPointF(dir * r * 0.45, -r * 4.95));
    body.face.look = dir;
    body.face.tilt = f.face.tilt + dir * lean * 0.4;
    // Hair goes over the finished torso but under the head, so the face stays clear.
    if (f.hairLength > 0)
        hairBack(p, body.head, r, f.hair, f.hairLength);
    head(p, body);
    // The returned figure carries the posed head, and the shoulder is already turned with the
    // body, so a caller can attach an arm without repeating the lean.
    return { body, bodyTurn.map(QPointF(dir * r * 0.05, -r * 3.2)) };
}

void helmet(QPainter &p, QPointF c, qreal r, const QColor &plume, int dir)
{
    // Plumes stream back from the crest first, so the helmet covers their roots.
    for (int i = 0; i < 3; ++i) {
        const QPointF root = c + QPointF(-dir * r * 0.1, -r * 1.1);
        // The three plumes fan out from one root: for r = 20 the spread is -11, 0 and 11, which
        // puts their tips 21 above, 10 above and 1 below the root.
        const qreal spread = (i - 1) * r * 0.55;
        const QPainterPath feather
            = smooth({ root, root + QPointF(-dir * r * 1.2, -r * 1.1 - spread * 0.4),
                root + QPointF(-dir * r * 3.0, -r * 0.5 + spread),
                root + QPointF(-dir * r * 1.9, r * 0.05 + spread * 0.6),
                root + QPointF(-dir * r * 0.5, r * 0.15) });
        outlined(p, feather,
            lin(root, root + QPointF(-dir * r * 3, 0), plume.lighter(130), plume.darker(115)), 2.0);
    }
    // One closed outline runs over the crown and back along the inside of the cheek pieces,
    // leaving the face open. Whatever was painted there earlier shows through, so the head has to
    // be drawn first.
    const QPainterPath cap
        = smooth({ c + QPointF(-r * 1.0, r * 0.1), c + QPointF(-r * 0.95, -r * 0.8),
            c + QPointF(0, -r * 1.25), c + QPointF(r * 0.95, -r * 0.8),
            c + QPointF(r * 1.0, r * 0.1), c + QPointF(r * 0.9, r * 0.85),
            c + QPointF(r * 0.6, r * 0.9), c + QPointF(r * 0.62, -r * 0.2),
            c + QPointF(0, -r * 0.42), c + QPointF(-r * 0.62, -r * 0.2),
            c + QPointF(-r * 0.6, r * 0.9), c + QPointF(-r * 0.9, r * 0.85) });
    outlined(p, cap, sideLit(cap.boundingRect(), kSteel, 1.8));
    // A ridge over the crown and rivets along the brow.
    p.setPen(QPen(kSteel.darker(140), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend(c + QPointF(-r * 0.1, -r * 1.2), c + QPointF(-r * 0.05, -r * 0.85),
        c + QPointF(0, -r * 0.45)));
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel.lighter(130));
    // The abs(i) term lowers the outer rivets so the row follows the curve of the brow: 0.55 r
    // above the centre in the middle, 0.39 r at the ends.
    for (int i = -2; i <= 2; ++i)
        p.drawEllipse(
            c + QPointF(i * r * 0.3, -r * 0.55 + std::abs(i) * r * 0.08), r * 0.06, r * 0.06);
}

void archedThrone(QPainter &p, const QRectF &back, const QColor &stone, qreal armDrop)
{
    // The rounded top is a half circle across the full width, so back must be at least half as
    // tall as it is wide.
    const qreal rad = back.width() / 2;
    QPainterPath backPath(back.bottomLeft());
    backPath.lineTo(back.left(), back.top() + rad);
    // The arc starts at the left, where the line above ended, and the negative sweep carries it
    // clockwise over the top to the right side.
    backPath.arcTo(QRectF(back.left(), back.top(), back.width(), 2 * rad), 180, -180);
    backPath.lineTo(back.bottomRight());
    backPath.closeSubpath();
    outlined(p, backPath, sideLit(back, stone, 1.4));
    // The panel stops at 52% of the back's height, just above the arms, which start at 57%. Its
    // path is left unclosed so that no line is stroked along the bottom.
    const QRectF inner = back.adjusted(18, 18, -18, -back.height() * 0.48);
    QPainterPath panel(inner.bottomLeft());
    panel.lineTo(inner.left(), inner.top() + inner.width() / 2);
    panel.arcTo(QRectF(inner.left(), inner.top(), inner.width(), inner.width()), 180, -180);
    panel.lineTo(inner.bottomRight());
    p.setPen(QPen(stone.darker(140), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);
    // Arms rolled over at the front, falling to the floor.
    const qreal armTop = back.top() + back.height() * 0.57, floor = back.bottom() + armDrop;
    // Each arm is 62 wide, so these left edges make both stick out 22 beyond the back.
    for (const qreal x : { back.left() - 22, back.right() - 40 }) {
        const QRectF a(x, armTop, 62, floor - armTop);
        QPainterPath arm;
        arm.addRoundedRect(a, 26, 26);
        outlined(p, arm, sideLit(a, stone.lighter(108), 1.4));
        outlined(p, ellipse(QPointF(a.center().x(), armTop + 24), 18, 18),
            ball(QPointF(a.center().x(), armTop + 24), 22, stone.lighter(112)));
    }
    // The step begins where the arms end and reaches 50 past the back on each side; its lower edge
    // is 20 wider again, which makes the top look tilted towards the viewer.
    const QRectF step(back.left() - 50, floor, back.width() + 100, 40);
    outlined(p,
        poly({ step.topLeft(), step.topRight(), step.bottomRight() + QPointF(20, 0),
            step.bottomLeft() - QPointF(20, 0) }),
        sideLit(step, stone.darker(110)));
}

void laurelWreath(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &colour)
{
    const qreal band = std::max(2.5, rx * 0.1);
    p.setBrush(Qt::NoBrush);
    // The wider ink ring goes first and leaves a rim of 1.5 on either side of the coloured band.
    p.setPen(ink(band + 3));
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(colour.darker(125), band));
    p.drawEllipse(c, rx, ry);
    // Leaves overlap round the ring, all pointing the same way round.
    const int n = std::clamp(int(rx * 0.5), 8, 16);
    const qreal len = std::max(10.0, rx * 0.6);
    for (int i = 0; i < n; ++i) {
        const qreal a = i * 2 * kPi / n;
        const QPointF at = c + QPointF(std::cos(a) * rx, std::sin(a) * ry);
        // The angle comes from the derivative of the ellipse, because on a flattened ring the
        // tangent is not simply a quarter turn from a. At a = 0 it is 90, so the pair points to 60
        // and 120.
        const qreal tangent = std::atan2(std::cos(a) * ry, -std::sin(a) * rx) * 180 / kPi;
        leaf(p, at, len, tangent - 30, colour.lighter(110));
        leaf(p, at, len * 0.9, tangent + 30, colour);
    }
}

// ----------------------------------------------------------------- buildings and ships

void castle(QPainter &p, QPointF base, qreal w, qreal h, const QColor &light, const QColor &shade)
{
    // The base point is the middle of the castle's foot.
    const qreal x0 = base.x() - w / 2;
    const qreal towerW = w * 0.2, keepW = w * 0.34;
    // Curtain wall with its crenels, then the towers over it.
    const qreal wallTop = base.y() - h * 0.45;
    // The wall ends at the centre lines of the side towers, which are drawn later and hide its
    // ends.
    filled(p,
        poly({ { x0 + towerW * 0.5, base.y() }, { x0 + towerW * 0.5, wallTop },
            { x0 + w - towerW * 0.5, wallTop }, { x0 + w - towerW * 0.5, base.y() } }),
        hgrad(x0, x0 + w, light, shade));
    const qreal m = w / 18;
    // Solid and gap are both m wide, and a block that would run into the right tower is left out:
    // w = 180 gives five blocks of 10. The width must not be zero, since the loop would then never
    // advance.
    for (qreal x = x0 + towerW; x + m <= x0 + w - towerW; x += 2 * m)
        filled(p,
            poly(
                { { x, wallTop }, { x, wallTop - m }, { x + m, wallTop - m }, { x + m, wallTop } }),
            light);
    tower(p, x0, towerW, base.y() - h * 0.72, base.y(), light, shade);
    tower(p, x0 + w - towerW, towerW, base.y() - h * 0.72, base.y(), light, shade);
    // The keep is the tallest part and comes last of the three towers, so it stands in front of
    // the wall.
    tower(p, base.x() - keepW / 2, keepW, base.y() - h, base.y(), light, shade);
    // The gate: a dark arch at the foot of the keep.
    QPainterPath gate(QPointF(base.x() - keepW * 0.2, base.y()));
    gate.lineTo(base.x() - keepW * 0.2, base.y() - h * 0.18);
    // The control point is higher than the arch itself: with h = 100 the sides end at 18 and the
    // crown reaches 25.
    gate.quadTo(base.x(), base.y() - h * 0.32, base.x() + keepW * 0.2, base.y() - h * 0.18);
    gate.lineTo(base.x() + keepW * 0.2, base.y());
    gate.closeSubpath();
    filled(p, gate, shade.darker(160));
}

void river(QPainter &p, const QVector<QPointF> &course, qreal nearWidth, const QColor &colour)
{
    // Banks either side of the course, from a thread far away to nearWidth at the near end.
    const QPainterPath centre = curve(course);
    // The left bank is stored from far to near and the right from near to far, so joined end to
    // end they go once round the water without crossing.
    QVector<QPointF> left, right;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        const qreal t = qreal(i) / n;
        // Qt measures path angles counter-clockwise, so the sign is flipped to suit y growing
        // downward before the normal is taken.
        const qreal a = -centre.angleAtPercent(t) * kPi / 180;
        const QPointF normal(-std::sin(a), std::cos(a));
        // The course must be listed from its far end, where t = 0. The power keeps the river
        // narrow for longer: a nearWidth of 110 gives half widths of 2.2 at the start, about 18
        // midway and 55 at the end.
        const qreal half = nearWidth * 0.5 * (0.04 + 0.96 * std::pow(t, 1.7));
        left.append(centre.pointAtPercent(t) + normal * half);
        right.prepend(centre.pointAtPercent(t) - normal * half);
    }
    QPainterPath path = curve(left);
    // connectPath adds the straight near edge between the banks, and closing the path adds the far
    // one.
    path.connectPath(curve(right));
    path.closeSubpath();
    water(p, path, colour.lighter(125), colour, 4);
}

} // namespace toolkit
