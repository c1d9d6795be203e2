/*
 * Paints one minor arcana card with QPainter, in scene coordinates that start at the top left
 * corner. drawMinor is the only function visible outside the unnamed namespace: it covers the
 * scene with the suit's field, then passes on to the ace, pip or court painter according to rank.
 * These place the suit symbol through drawEmblem and build props such as hands, clouds, crowns and
 * a horse around it. Painting runs strictly back to front, so the order of the calls decides what
 * hides what. Many helpers leave their own pen and brush set on the shared painter, so each
 * drawing step sets what it needs, and drawMinor's save and restore keep the changes from the
 * caller.
 */
#include "art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>

#include <algorithm>
#include <cmath>

// The fifty-six minor arcana pictures: a field per suit, then pips, an ace or a court.

namespace art {

namespace {

constexpr qreal pi = 3.14159265358979323846;
// Much of the artwork below uses literal positions, such as 250 for the middle and 500 by 720 for
// the foot of the hills. Changing the scene size alone would leave those parts where they are.
constexpr qreal W = sceneWidth;
constexpr qreal H = sceneHeight;

// Round joins and caps replace Qt's default bevelled joins and square caps, which softens corners
// and the ends of open strokes. The width is in painter units, so it grows with any scale in
// force.
QPen roundPen(const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A cloud: a flat base with round bumps on top.
QPainterPath cloudPath(const QPointF &c, qreal w, qreal h)
{
    // The bumps are merged with united() instead of being added to the same path. A path fills by
    // the odd-even rule unless told otherwise, so plain overlapping ellipses would leave holes,
    // and their outlines would run through the inside of the cloud.
    QPainterPath path;
    path.addEllipse(QPointF(c.x(), c.y() + h * 0.12), w * 0.5, h * 0.32);
    // Each row holds an x offset as a share of w, a y offset as a share of h, and a radius as a
    // share of w. With w 170 and h 150 the first bump sits 51 left of c and 7.5 above it, with
    // radii of 34 and 30.6. Both radii follow w, so the bumps stay nearly round however flat the
    // cloud is.
    const qreal bumps[][3] = { { -0.3, -0.05, 0.2 }, { -0.08, -0.2, 0.26 }, { 0.18, -0.12, 0.22 },
        { 0.36, 0.04, 0.15 }, { -0.42, 0.1, 0.12 } };
    for (const auto &b : bumps) {
        QPainterPath bump;
        bump.addEllipse(QPointF(c.x() + b[0] * w, c.y() + b[1] * h), b[2] * w, b[2] * w * 0.9);
        path = path.united(bump);
    }
    return path;
}

void drawCloud(QPainter &p, const QPointF &c, qreal w, qreal h, int alpha = 255)
{
    const QPainterPath cloud = cloudPath(c, w, h);
    QLinearGradient g(0, c.y() - h * 0.5, 0, c.y() + h * 0.45);
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(0.6, QColor(0xEC, 0xEE, 0xF6, alpha));
    g.setColorAt(1, QColor(0xB8, 0xBE, 0xD4, alpha));
    p.setBrush(g);
    // The multiplication must come before the division, as this is integer arithmetic: 255 * 3 / 4
    // gives 191, while 3 / 4 on its own would be 0 and the outline would vanish.
    p.setPen(roundPen(QColor(0x6A, 0x70, 0x8C, alpha * 3 / 4), 2));
    p.drawPath(cloud);
}

// ---------------------------------------------------------------------------------------------
// Fields

void drawField(QPainter &p, Suit suit)
{
    // Each case starts by filling the whole box with an opaque gradient, so nothing painted
    // earlier shows through. What follows in a case is layered over that fill.
    const QRectF box(0, 0, W, H);
    switch (suit) {
    case Suit::Wands: {
        QLinearGradient sky(0, 0, 0, H);
        sky.setColorAt(0, QColor(0xA8, 0x36, 0x2A));
        sky.setColorAt(0.45, QColor(0xE4, 0x74, 0x34));
        sky.setColorAt(0.78, QColor(0xF6, 0xB2, 0x58));
        sky.setColorAt(1, QColor(0xF9, 0xD6, 0x8C));
        p.fillRect(box, sky);
        // The glow is centred close to the far ridge, which passes through y 612 at x 240, so the
        // hills painted afterwards cover its lower part. Its last stop is fully transparent and Qt
        // extends that colour past the radius, so filling the whole box leaves no visible rim.
        QRadialGradient sun(QPointF(250, 610), 260);
        sun.setColorAt(0, QColor(255, 244, 200, 230));
        sun.setColorAt(0.25, QColor(255, 226, 150, 120));
        sun.setColorAt(1, QColor(255, 200, 120, 0));
        p.fillRect(box, sun);
        p.setPen(Qt::NoPen);
        // Both ridges are closed along the bottom edge of the scene. The far one is slightly
        // transparent and lets some of the glow through; the near one is opaque and must come
        // second.
        QPainterPath far;
        far.moveTo(0, 640);
        far.cubicTo(90, 600, 160, 630, 240, 612);
        far.cubicTo(330, 590, 420, 628, 500, 606);
        far.lineTo(500, 720);
        far.lineTo(0, 720);
        far.closeSubpath();
        p.setBrush(QColor(0xB0, 0x5A, 0x3C, 190));
        p.drawPath(far);
        QPainterPath near;
        near.moveTo(0, 680);
        near.cubicTo(120, 650, 220, 690, 320, 668);
        near.cubicTo(400, 652, 460, 664, 500, 660);
        near.lineTo(500, 720);
        near.lineTo(0, 720);
        near.closeSubpath();
        p.setBrush(QColor(0x6E, 0x30, 0x24));
        p.drawPath(near);
        break;
    }
    case Suit::Cups: {
        QLinearGradient sea(0, 0, 0, H);
        sea.setColorAt(0, QColor(0x14, 0x3E, 0x66));
        sea.setColorAt(0.5, QColor(0x22, 0x6C, 0x9C));
        sea.setColorAt(1, QColor(0x4E, 0xA2, 0xC8));
        p.fillRect(box, sea);
        QRadialGradient light(QPointF(250, 330), 320);
        light.setColorAt(0, QColor(200, 235, 255, 70));
        light.setColorAt(1, QColor(200, 235, 255, 0));
        p.fillRect(box, light);
        // Rows of wave crests, offset row to row.
        p.setBrush(Qt::NoBrush);
        // Rows run from y 30 to y 720, and their opacity climbs from 22 to 67, so the crests grow
        // clearer towards the bottom.
        for (int row = 0; row < 16; ++row) {
            const qreal y = 30 + row * 46;
            const int alpha = 22 + row * 3;
            p.setPen(roundPen(QColor(255, 255, 255, alpha), 2.2));
            const qreal shift = (row % 2) ? 30 : 0;
            // Starting left of the scene lets a crest be cut by the edge instead of leaving a gap
            // there; in shifted rows the first one runs from -30 to 14. drawArc takes sixteenths
            // of a degree, so each crest spans 140 degrees across the top of its ellipse, starting
            // at 20.
            for (qreal x = -60 + shift; x < W + 60; x += 60)
                p.drawArc(QRectF(x, y, 44, 16), 20 * 16, 140 * 16);
        }
        break;
    }
    case Suit::Swords: {
        QLinearGradient sky(0, 0, 0, H);
        sky.setColorAt(0, QColor(0x86, 0x80, 0xAA));
        sky.setColorAt(0.5, QColor(0xB8, 0xB2, 0xD0));
        sky.setColorAt(1, QColor(0xE2, 0xDE, 0xEC));
        p.fillRect(box, sky);
        const struct
        {
            qreal x, y, w, h;
            int alpha;
        } clouds[] = { { 70, 90, 190, 70, 150 }, { 420, 170, 220, 80, 140 },
            { 110, 360, 200, 70, 120 }, { 400, 470, 210, 80, 130 }, { 90, 610, 240, 90, 150 },
            { 420, 680, 230, 80, 160 } };
        for (const auto &c : clouds) {
            // These clouds use the bare path, not drawCloud, because they want one flat
            // translucent colour and no outline.
            const QPainterPath cloud = cloudPath(QPointF(c.x, c.y), c.w, c.h);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, c.alpha));
            p.drawPath(cloud);
        }
        break;
    }
    case Suit::Pentacles: {
        QLinearGradient earth(0, 0, 0, H);
        earth.setColorAt(0, QColor(0x12, 0x3A, 0x22));
        earth.setColorAt(0.6, QColor(0x1E, 0x58, 0x34));
        earth.setColorAt(1, QColor(0x2C, 0x6E, 0x3E));
        p.fillRect(box, earth);
        QRadialGradient light(QPointF(250, 340), 330);
        light.setColorAt(0, QColor(190, 240, 170, 60));
        light.setColorAt(1, QColor(190, 240, 170, 0));
        p.fillRect(box, light);
        // A garden trellis with small gold studs where the laths cross.
        p.setPen(roundPen(QColor(160, 220, 150, 36), 2));
        const qreal step = 50;
        // Each k starts two diagonals on the top edge, one running down to the right and one down
        // to the left. The loop begins at -H because a line that enters from that far left still
        // reaches the bottom left corner, and it runs on past W for the same reason on the other
        // side.
        for (qreal k = -H; k < W + H; k += step) {
            p.drawLine(QPointF(k, 0), QPointF(k + H, H));
            p.drawLine(QPointF(k, 0), QPointF(k - H, H));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE8, 0xC8, 0x6A, 70));
        for (qreal y = 0; y <= H; y += step / 2) {
            // y divided by half a step is the row number, and odd rows are shifted by half a step.
            // For y 75 the row is 3, the remainder is 1 and the shift is 25. Testing against 0.5
            // instead of comparing for equality tolerates rounding in the division.
            const qreal shift = std::fmod(y / (step / 2), 2.0) > 0.5 ? step / 2 : 0;
            for (qreal x = shift; x <= W; x += step)
                p.drawEllipse(QPointF(x, y), 2.4, 2.4);
        }
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------------
// Pips

QVector<QPointF> pipPositions(int n)
{
    // Pips sit in a left, a middle and a right column. The layouts mirror top to bottom about y
    // 360, except for seven, whose single middle pip at 245 has no partner below. A count outside
    // 2 to 10 gives an empty list, so nothing would be placed.
    constexpr qreal L = 130, C = 250, R = 370;
    switch (n) {
    case 2:
        return { { C, 190 }, { C, 530 } };
    case 3:
        return { { C, 130 }, { C, 360 }, { C, 590 } };
    case 4:
        return { { L, 190 }, { R, 190 }, { L, 530 }, { R, 530 } };
    case 5:
        return { { L, 180 }, { R, 180 }, { C, 360 }, { L, 540 }, { R, 540 } };
    case 6:
        return { { L, 130 }, { R, 130 }, { L, 360 }, { R, 360 }, { L, 590 }, { R, 590 } };
    case 7:
        return { { L, 130 }, { R, 130 }, { C, 245 }, { L, 360 }, { R, 360 }, { L, 590 },
            { R, 590 } };
    case 8:
        return { { L, 130 }, { R, 130 }, { C, 245 }, { L, 360 }, { R, 360 }, { C, 475 }, { L, 590 },
            { R, 590 } };
    case 9:
        return { { L, 108 }, { R, 108 }, { L, 276 }, { R, 276 }, { C, 360 }, { L, 444 }, { R, 444 },
            { L, 612 }, { R, 612 } };
    case 10:
        return { { L, 108 }, { R, 108 }, { C, 192 }, { L, 276 }, { R, 276 }, { L, 444 }, { R, 444 },
            { C, 528 }, { L, 612 }, { R, 612 } };
    }
    return {};
}

// The emblem height that keeps n pips of a suit clear of each other.
qreal pipHeight(Suit suit, int n)
{
    // The tables are indexed by the pip count itself, so the first two entries are only fillers
    // and n must stay within 0 to 10. The heights depend on the spacing in pipPositions, and the
    // two must be changed together. With seven pips, a side pip at y 130 and the middle one at 245
    // have centres about 166 apart, so discs of 152 stay clear of each other.
    static const qreal round[11] = { 0, 0, 250, 205, 220, 180, 200, 152, 152, 140, 140 };
    static const qreal cup[11] = { 0, 0, 280, 210, 270, 190, 210, 180, 180, 155, 155 };
    // Used for both wands and swords. With ten pips the rows at 108 and 276 are 168 apart, so a
    // height of 160 leaves a gap of 8.
    static const qreal tall[11] = { 0, 0, 320, 215, 320, 300, 215, 215, 215, 160, 160 };
    switch (suit) {
    case Suit::Pentacles:
        return round[n];
    case Suit::Cups:
        return cup[n];
    default:
        return tall[n];
    }
}

void drawPips(QPainter &p, Suit suit, int n)
{
    const qreal h = pipHeight(suit, n);
    // A soft shadow under each round pip lifts it off the field; tall pips need none.
    const bool round = suit == Suit::Cups || suit == Suit::Pentacles;
    // All the shadows are painted in a pass of their own before the first emblem, so that no
    // shadow falls on a neighbouring pip. For tall suits the loop gets an empty list and the pass
    // does nothing.
    for (const QPointF &at : round ? pipPositions(n) : QVector<QPointF>()) {
        // The shadow sits a little below its pip: at height 200 it is 12 lower with a radius of
        // 110. The gradient ends at the same radius as the ellipse's vertical one, so the shadow
        // has faded out by its top and bottom edges.
        QRadialGradient shade(at + QPointF(0, h * 0.06), h * 0.55);
        shade.setColorAt(0, QColor(0, 0, 0, 45));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(at + QPointF(0, h * 0.06), h * 0.55 * emblemAspect(suit) + h * 0.1, h * 0.55);
    }
    for (const QPointF &at : pipPositions(n))
        drawEmblem(p, suit, at, h);
}

// ---------------------------------------------------------------------------------------------
// Aces

const QColor skinLight { 0xF6, 0xD8, 0xBC };
const QColor skinMid { 0xE4, 0xB0, 0x8A };
const QColor skinDark { 0xB4, 0x78, 0x54 };
const QColor skinEdge { 0x6B, 0x3F, 0x26 };

// Only y varies, so the shading works at any horizontal position. Callers pass the top and bottom
// of the shape being filled, which gives each shape the full range from light to dark however tall
// it is.
QLinearGradient skinDown(qreal y0, qreal y1)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, skinLight);
    g.setColorAt(0.6, skinMid);
    g.setColorAt(1, skinDark);
    return g;
}

void drawArm(QPainter &p, const QPointF &from, qreal top, qreal bottom)
{
    // from marks the wrist, while top and bottom are offsets from its y, not scene positions. The
    // arm runs 260 units to the right, far enough to leave the scene in the aces: for a palm at x
    // 250 it starts at 290 and ends at 550, so its square end is never seen.
    QPainterPath arm;
    arm.moveTo(from.x(), from.y() + top);
    arm.cubicTo(from.x() + 60, from.y() + top - 4, from.x() + 150, from.y() + top - 8,
        from.x() + 260, from.y() + top - 6);
    arm.lineTo(from.x() + 260, from.y() + bottom + 4);
    arm.cubicTo(from.x() + 150, from.y() + bottom + 4, from.x() + 60, from.y() + bottom, from.x(),
        from.y() + bottom);
    arm.closeSubpath();
    p.setBrush(skinDown(from.y() + top, from.y() + bottom));
    p.setPen(roundPen(skinEdge, 2));
    p.drawPath(arm);
    // A linen cuff where the arm leaves the cloud.
    QLinearGradient linen(0, from.y() + top - 14, 0, from.y() + bottom + 14);
    linen.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    linen.setColorAt(1, QColor(0xB8, 0xBE, 0xD4));
    p.setBrush(linen);
    p.setPen(roundPen(QColor(0x6A, 0x70, 0x8C), 2));
    p.drawRoundedRect(QRectF(from.x() + 120, from.y() + top - 12, 40, bottom - top + 24), 10, 10);
}

// A fist closed round an upright shaft at c, the arm reaching in from the right.
void drawFist(QPainter &p, const QPointF &c)
{
    p.save();
    // Moving to c, scaling and moving back enlarges the fist about c, so the grip stays on the
    // shaft. Scaling alone would push the whole hand away from the origin. Pen widths grow as
    // well, from 2 to 2.6.
    p.translate(c);
    p.scale(1.3, 1.3);
    p.translate(-c);
    // The arm goes first so that the back of the hand covers its blunt left end, and the fingers
    // then cover the left side of the hand.
    drawArm(p, c + QPointF(18, 0), -26, 24);
    p.setPen(roundPen(skinEdge, 2));
    // Back of the hand.
    p.setBrush(skinDown(c.y() - 34, c.y() + 34));
    p.drawRoundedRect(QRectF(c.x() - 14, c.y() - 34, 50, 66), 18, 18);
    // Four fingers wrapped round the shaft, knuckles to the left.
    for (int i = 0; i < 4; ++i) {
        // Each finger starts further right and is shorter than the one above: the first is 44 wide
        // and starts 36 left of c, the last is 38 wide and starts 31.5 left. They are 15.5 apart
        // but 16 high, so neighbours overlap slightly and the shaft can't show between them.
        const QRectF finger(c.x() - 36 + i * 1.5, c.y() - 30 + i * 15.5, 44 - i * 2, 16);
        QLinearGradient g(0, finger.top(), 0, finger.bottom());
        g.setColorAt(0, skinLight);
        g.setColorAt(1, skinMid);
        p.setBrush(g);
        p.drawRoundedRect(finger, 8, 8);
    }
    // Thumb laid over the first finger.
    QPainterPath thumb;
    thumb.moveTo(c.x() + 30, c.y() - 12);
    thumb.cubicTo(c.x() + 20, c.y() - 34, c.x() - 4, c.y() - 40, c.x() - 22, c.y() - 34);
    thumb.cubicTo(c.x() - 30, c.y() - 31, c.x() - 28, c.y() - 20, c.x() - 18, c.y() - 20);
    thumb.cubicTo(c.x() - 2, c.y() - 22, c.x() + 8, c.y() - 16, c.x() + 14, c.y() - 2);
    thumb.closeSubpath();
    p.setBrush(skinDown(c.y() - 40, c.y() - 2));
    p.drawPath(thumb);
    p.setPen(roundPen(QColor(0xB4, 0x78, 0x54, 160), 1.4));
    // A half ellipse from the top round the left side to the bottom, marking the nail near the tip
    // of the thumb.
    p.drawArc(QRectF(c.x() - 27, c.y() - 33, 9, 11), 90 * 16, 180 * 16);
    p.restore();
}

// An open hand under an object resting at c: palm and arm behind, fingers and thumb in front.
void drawPalmBehind(QPainter &p, const QPointF &c)
{
    // This half must be painted before the emblem and drawPalmFront after it, both with the same
    // c, or the two parts of the hand won't meet. The arm's offsets of 4 and 44 keep it below c,
    // since the hand lies under the object.
    drawArm(p, c + QPointF(40, 0), 4, 44);
    p.setPen(roundPen(skinEdge, 2));
    QPainterPath palm;
    palm.moveTo(c.x() - 62, c.y() - 6);
    palm.cubicTo(c.x() - 60, c.y() + 26, c.x() - 20, c.y() + 40, c.x() + 20, c.y() + 38);
    palm.cubicTo(c.x() + 44, c.y() + 37, c.x() + 56, c.y() + 30, c.x() + 60, c.y() + 4);
    palm.cubicTo(c.x() + 30, c.y() + 8, c.x() - 30, c.y() + 6, c.x() - 62, c.y() - 6);
    palm.closeSubpath();
    p.setBrush(skinDown(c.y() - 6, c.y() + 40));
    p.drawPath(palm);
}

void drawPalmFront(QPainter &p, const QPointF &c)
{
    p.setPen(roundPen(skinEdge, 2));
    // Fingertips curling up on the far side.
    for (int i = 0; i < 4; ++i) {
        // Each finger is drawn upright in its own rotated frame, with most of its length above the
        // origin. The first stands 56 left of c and leans 18 degrees to the left; the fourth
        // stands 17 left, 12 lower, and leans 6 degrees to the right, which gives the fan.
        // Restoring each time keeps the rotations from adding up.
        p.save();
        p.translate(c.x() - 56 + i * 13, c.y() + 6 + i * 4);
        p.rotate(-18 + i * 8);
        QLinearGradient g(-8, 0, 8, 0);
        g.setColorAt(0, skinLight);
        g.setColorAt(1, skinMid);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-8, -26, 16, 36), 8, 8);
        p.restore();
    }
    // Heel of the hand and the thumb on the near side.
    QPainterPath thumb;
    thumb.moveTo(c.x() + 20, c.y() + 34);
    thumb.cubicTo(c.x() + 30, c.y() + 10, c.x() + 34, c.y() - 10, c.x() + 30, c.y() - 22);
    thumb.cubicTo(c.x() + 28, c.y() - 30, c.x() + 42, c.y() - 32, c.x() + 46, c.y() - 20);
    thumb.cubicTo(c.x() + 52, c.y() - 4, c.x() + 54, c.y() + 16, c.x() + 50, c.y() + 32);
    thumb.closeSubpath();
    p.setBrush(skinDown(c.y() - 30, c.y() + 34));
    p.drawPath(thumb);
}

void drawRays(QPainter &p, const QPointF &c, qreal radius)
{
    // One gradient, centred on c in scene coordinates, fills both the disc and the rays, so they
    // fade together. The long rays reach the radius, where the colour is fully transparent; the
    // short ones stop at 78 percent, where a little colour is left.
    QRadialGradient glow(c, radius);
    glow.setColorAt(0, QColor(255, 246, 200, 200));
    glow.setColorAt(0.45, QColor(255, 226, 140, 90));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, radius * 0.5, radius * 0.5);
    constexpr int count = 36;
    for (int i = 0; i < count; ++i) {
        // Angles start straight up and grow clockwise, because x uses the sine and y the negative
        // cosine: i = 9 gives a quarter turn and points right. The 36 rays are 10 degrees apart,
        // alternating long and wide with short and narrow. Each is a wedge with its tip at c, and
        // clear gaps remain between neighbours.
        const qreal a = 2 * pi * i / count;
        const qreal len = (i % 2) ? radius * 0.78 : radius;
        const qreal half = (i % 2) ? 0.035 : 0.05;
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(len * std::sin(a - half), -len * std::cos(a - half)));
        ray.lineTo(c + QPointF(len * std::sin(a + half), -len * std::cos(a + half)));
        ray.closeSubpath();
        p.setBrush(glow);
        p.drawPath(ray);
    }
}

void drawLaurel(QPainter &p, const QPointF &c, qreal r)
{
    // Two branches rising from a bow at the bottom, open at the top.
    for (const qreal side : { -1.0, 1.0 }) {
        // The stem is an open path, but drawPath would still fill it with whatever brush is set.
        // The rays leave a glow brush behind and the berries of the first branch a red one, so the
        // brush must be cleared for each branch.
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(QColor(0x3E, 0x5A, 0x1E), 3));
        QPainterPath stem;
        for (int i = 0; i <= 40; ++i) {
            // Half a turn is the bottom of the circle. For the right branch the angle falls from
            // 180 degrees to 32.4, and the left branch mirrors it, which leaves a gap of about 65
            // degrees at the top. Forty short segments stand in for the curve.
            const qreal a = pi - side * (pi * 0.82) * i / 40.0; // from the bottom up one side
            const QPointF pt = c + QPointF(r * std::sin(a), -r * std::cos(a));
            if (i == 0)
                stem.moveTo(pt);
            else
                stem.lineTo(pt);
        }
        p.drawPath(stem);
        for (int i = 1; i <= 11; ++i) {
            // t runs from 1/12 to 11/12, so no leaves grow right at the bow or at the very end of
            // the stem.
            const qreal t = i / 12.0;
            const qreal a = pi - side * (pi * 0.82) * t;
            const QPointF pt = c + QPointF(r * std::sin(a), -r * std::cos(a));
            const qreal tangent = (a * 180 / pi) + (side > 0 ? -90.0 : 90.0) + 180;
            // Two leaves share each point, turned 38 degrees to either side of the stem's line,
            // which makes 22 leaves on a branch.
            for (const qreal off : { -38.0, 38.0 }) {
                p.save();
                p.translate(pt);
                p.rotate(tangent + off);
                QPainterPath leaf;
                leaf.moveTo(0, 0);
                leaf.cubicTo(8, -8, 8, -22, 0, -30);
                leaf.cubicTo(-8, -22, -8, -8, 0, 0);
                QLinearGradient g(-8, 0, 8, 0);
                g.setColorAt(0, QColor(0x8E, 0xC0, 0x50));
                g.setColorAt(1, QColor(0x3A, 0x6E, 0x22));
                p.setBrush(g);
                p.setPen(roundPen(QColor(0x24, 0x40, 0x12), 1.2));
                p.drawPath(leaf);
                p.restore();
            }
            // Berries appear at the third, sixth and ninth points, pushed 10 units outwards by the
            // sign of side. They come after the leaves so that they lie on top.
            if (i % 3 == 0) {
                p.setBrush(QColor(0xB0, 0x20, 0x30));
                p.setPen(roundPen(QColor(0x50, 0x08, 0x10), 1));
                p.drawEllipse(pt + QPointF(side * 10, 4), 4, 4);
            }
        }
    }
    // The bow.
    const QPointF b = c + QPointF(0, r);
    p.setPen(roundPen(QColor(0x5A, 0x0C, 0x18), 1.6));
    p.setBrush(QColor(0xB8, 0x24, 0x34));
    for (const qreal side : { -1.0, 1.0 }) {
        QPainterPath loop;
        loop.moveTo(b);
        loop.cubicTo(b + QPointF(side * 30, -22), b + QPointF(side * 40, 14), b);
        p.drawPath(loop);
        QPainterPath tail;
        tail.moveTo(b);
        tail.lineTo(b + QPointF(side * 22, 40));
        tail.lineTo(b + QPointF(side * 12, 36));
        tail.lineTo(b + QPointF(side * 6, 44));
        tail.closeSubpath();
        p.drawPath(tail);
    }
    p.drawEllipse(b, 6, 6);
}

void drawWaterFall(QPainter &p, const QPointF &rim, qreal scale)
{
    // Five streams spilling over the rim and falling away from the cup.
    p.setBrush(Qt::NoBrush);
    const qreal spreads[] = { -1.0, -0.55, 0.0, 0.55, 1.0 };
    for (const qreal s : spreads) {
        // The middle entry is skipped, so two streams fall on each side and none runs down the
        // middle. The comparison is exact because the value is a literal and not computed.
        if (s == 0.0)
            continue;
        // The drops at the end of each pass leave a white brush set, and the next stream, being an
        // open curve, would be filled with it.
        p.setBrush(Qt::NoBrush);
        QPainterPath stream;
        const QPointF start = rim + QPointF(s * 22 * scale, 0);
        stream.moveTo(start);
        // All distances are multiplied by scale. At the scale of 3.3 used by the ace of cups, the
        // outermost right stream starts 72.6 from the rim's middle and ends another 145.2 to the
        // right and 231 lower.
        const QPointF end = start + QPointF(s * 44 * scale, 70 * scale);
        stream.cubicTo(start + QPointF(s * 26 * scale, -12 * scale),
            start + QPointF(s * 42 * scale, 4 * scale), end);
        // The same curve is stroked twice, first wide and faint, then narrow and nearly white,
        // which gives the water a bright core with a soft edge.
        p.setPen(roundPen(QColor(0xB8, 0xE4, 0xF8, 110), 4.2 * scale));
        p.drawPath(stream);
        p.setPen(roundPen(QColor(0xFF, 0xFF, 0xFF, 235), 1.8 * scale));
        p.drawPath(stream);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        for (int k = 1; k <= 3; ++k)
            p.drawEllipse(
                end + QPointF(s * k * 1.5 * scale, k * 9 * scale), 1.6 * scale, 2.2 * scale);
    }
}

void drawAce(QPainter &p, Suit suit)
{
    // Emblem, hand, cloud and crown take their heights from this point, so moving it shifts the
    // picture as a whole. The rays and the laurel share it too, and are painted first so that the
    // emblem lies over them.
    const QPointF centre(250, suit == Suit::Cups || suit == Suit::Pentacles ? 345 : 320);
    drawRays(p, centre, 330);
    drawLaurel(p, centre, 185);

    switch (suit) {
    case Suit::Wands: {
        drawEmblem(p, suit, centre, 520);
        // 5.2 is a hundredth of the emblem height of 520, so the fist grips 34 percent of that
        // height below the centre, at 320 + 176.8 = 496.8. It is painted after the emblem so that
        // the fingers close over the shaft, and the cloud comes last to cover the arm. If 520
        // changes, 5.2 must change with it.
        drawFist(p, QPointF(250, centre.y() + 5.2 * 34));
        drawCloud(p, QPointF(470, centre.y() + 5.2 * 34 + 4), 170, 150);
        break;
    }
    case Suit::Swords: {
        drawEmblem(p, suit, centre, 520);
        // A crown rests on the point.
        const QPointF tip(250, centre.y() - 240);
        p.setPen(roundPen(QColor(0x4E, 0x34, 0x10), 2));
        p.setBrush(goldAcross(210, 290));
        QPainterPath crown;
        crown.moveTo(214, tip.y() + 6);
        crown.lineTo(208, tip.y() - 30);
        crown.lineTo(228, tip.y() - 12);
        crown.lineTo(250, tip.y() - 40);
        crown.lineTo(272, tip.y() - 12);
        crown.lineTo(292, tip.y() - 30);
        crown.lineTo(286, tip.y() + 6);
        crown.closeSubpath();
        p.drawPath(crown);
        p.setBrush(QColor(0xF4, 0xF0, 0xE0));
        for (const QPointF &pearl :
            { QPointF(208, tip.y() - 32), QPointF(250, tip.y() - 43), QPointF(292, tip.y() - 32) })
            p.drawEllipse(pearl, 4.5, 4.5);
        p.setBrush(QColor(0xB0, 0x18, 0x30));
        p.drawEllipse(QPointF(250, tip.y() - 8), 5, 5);
        drawFist(p, QPointF(250, centre.y() + 5.2 * 32.5));
        drawCloud(p, QPointF(470, centre.y() + 5.2 * 32.5 + 4), 170, 150);
        break;
    }
    case Suit::Cups: {
        const qreal h = 330;
        // The hand is placed almost half the cup's height below the centre, at 345 + 161.7 =
        // 506.7, so it meets the foot. The order matters: palm, water and cup, then the fingers,
        // which puts the cup in front of the water and inside the hand.
        const QPointF palm(250, centre.y() + h * 0.49);
        drawPalmBehind(p, palm);
        drawWaterFall(p, centre + QPointF(0, -h * 0.44), h / 100);
        drawEmblem(p, suit, centre, h);
        drawPalmFront(p, palm);
        drawCloud(p, QPointF(480, palm.y() + 22), 170, 150);
        break;
    }
    case Suit::Pentacles: {
        const qreal h = 290;
        // The same layering as for cups, with the hand at 345 + 136.3 = 481.3, just above the
        // lowest point of a disc 290 high.
        const QPointF palm(250, centre.y() + h * 0.47);
        drawPalmBehind(p, palm);
        drawEmblem(p, suit, centre, h);
        drawPalmFront(p, palm);
        drawCloud(p, QPointF(480, palm.y() + 22), 170, 150);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------------
// Courts

QColor rankColour(int rank)
{
    switch (rank) {
    case Page:
        return QColor(0x3A, 0x86, 0x48);
    case Knight:
        return QColor(0xA8, 0x2E, 0x2A);
    case Queen:
        return QColor(0x6E, 0x3C, 0x98);
    // The king's colour, and also the fallback for any rank not listed above.
    default:
        return QColor(0xC9, 0x9A, 0x3A);
    }
}

void drawCourtBorder(QPainter &p, int rank)
{
    const QColor colour = rankColour(rank);
    const QRectF outer(8, 8, W - 16, H - 16);
    constexpr qreal band = 26;
    const QRectF inner = outer.adjusted(band, band, -band, -band);
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(inner);
    // Under the odd-even rule the area inside both rectangles counts as outside, so only the band
    // is filled and the picture in the middle survives. The band lies between 8 and 34 units from
    // the scene's edge.
    ring.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(ring);
    // Light along the inner edge, shade along the outer, for a moulded look.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.lighter(140), 3));
    p.drawRect(inner.adjusted(-5, -5, 5, 5));
    p.setPen(QPen(colour.darker(150), 3));
    p.drawRect(outer.adjusted(4, 4, -4, -4));
    p.setPen(QPen(QColor(0xE8, 0xC8, 0x6A), 2.5));
    p.drawRect(outer);
    p.drawRect(inner);

    // Lozenges and beads along the band.
    const QColor motif = rank == King ? QColor(0x6A, 0x2A, 0x18) : QColor(0xF6, 0xE2, 0xA4);
    const qreal mid = band / 2;
    // The lozenge is 20 by 12 with its long axis along the band: vertical is false for the top and
    // bottom and true for the sides. It uses whatever pen and brush are current, so these must be
    // set before it is called.
    auto lozenge = [&](const QPointF &c, bool vertical) {
        QPainterPath d;
        const qreal a = vertical ? 6 : 10, b = vertical ? 10 : 6;
        d.moveTo(c.x(), c.y() - b);
        d.lineTo(c.x() + a, c.y());
        d.lineTo(c.x(), c.y() + b);
        d.lineTo(c.x() - a, c.y());
        d.closeSubpath();
        p.drawPath(d);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(motif);
    // With a scene 500 wide, x runs from 68 to 448 in steps of 38. The bead after the last lozenge
    // lands at 467, where the corner rosettes painted later, spanning 461 to 497, cover it.
    for (qreal x = outer.left() + 60; x < outer.right() - 40; x += 38) {
        lozenge(QPointF(x, outer.top() + mid), false);
        lozenge(QPointF(x, outer.bottom() - mid), false);
        p.drawEllipse(QPointF(x + 19, outer.top() + mid), 2.6, 2.6);
        p.drawEllipse(QPointF(x + 19, outer.bottom() - mid), 2.6, 2.6);
    }
    for (qreal y = outer.top() + 60; y < outer.bottom() - 40; y += 38) {
        lozenge(QPointF(outer.left() + mid, y), true);
        lozenge(QPointF(outer.right() - mid, y), true);
        p.drawEllipse(QPointF(outer.left() + mid, y + 19), 2.6, 2.6);
        p.drawEllipse(QPointF(outer.right() - mid, y + 19), 2.6, 2.6);
    }
    // Rosettes in the corners.
    for (const QPointF &c :
        { outer.topLeft() + QPointF(mid, mid), outer.topRight() + QPointF(-mid, mid),
            outer.bottomLeft() + QPointF(mid, -mid), outer.bottomRight() + QPointF(-mid, -mid) }) {
        p.setPen(QPen(QColor(0x6E, 0x4C, 0x14), 1.2));
        p.setBrush(goldDown(c.y() - 16, c.y() + 16));
        // Each square is 36 wide on a band of 26, so it overhangs the band by 5 on both sides and
        // hides the corners of the border lines.
        p.drawRect(QRectF(c.x() - 18, c.y() - 18, 36, 36));
        p.setBrush(colour);
        for (int i = 0; i < 4; ++i) {
            // A quarter of a half turn is added so that the four petals point along the diagonals,
            // towards the corners of the square.
            const qreal a = pi / 4 + i * pi / 2;
            p.drawEllipse(c + QPointF(7 * std::cos(a), 7 * std::sin(a)), 6, 6);
        }
        p.setBrush(QColor(0xF6, 0xE2, 0xA4));
        p.drawEllipse(c, 4.5, 4.5);
    }
}

void drawQuillAndScroll(QPainter &p)
{
    // Scroll across the foot of the picture.
    const qreal y = 628;
    QLinearGradient parchment(0, y - 26, 0, y + 26);
    parchment.setColorAt(0, QColor(0xFB, 0xF3, 0xDC));
    parchment.setColorAt(1, QColor(0xD8, 0xC4, 0x96));
    p.setPen(roundPen(QColor(0x6E, 0x52, 0x1E), 2));
    p.setBrush(parchment);
    QPainterPath sheet;
    sheet.moveTo(120, y - 22);
    // Both long edges bend upwards by the same amount. A quadratic curve passes halfway to its
    // control point, so the middle runs from y - 28 to y + 16 and stays 44 high, as at the ends.
    sheet.quadTo(250, y - 34, 380, y - 22);
    sheet.lineTo(380, y + 22);
    sheet.quadTo(250, y + 10, 120, y + 22);
    sheet.closeSubpath();
    p.drawPath(sheet);
    // The rolls are painted after the sheet so that they cover its two cut ends.
    for (const qreal x : { 120.0, 380.0 }) {
        QLinearGradient roll(x - 12, 0, x + 12, 0);
        roll.setColorAt(0, QColor(0xC8, 0xB0, 0x80));
        roll.setColorAt(0.4, QColor(0xFB, 0xF3, 0xDC));
        roll.setColorAt(1, QColor(0xA8, 0x8E, 0x5C));
        p.setBrush(roll);
        p.drawRoundedRect(QRectF(x - 12, y - 32, 24, 64), 11, 11);
        p.drawEllipse(QPointF(x, y - 30), 11, 4);
    }
    p.setPen(roundPen(QColor(0x6E, 0x52, 0x1E, 150), 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(150, y - 10 + i * 10), QPointF(i == 2 ? 280 : 350, y - 11 + i * 10));

    // A long quill crossing the upper field, nib down to the left.
    p.save();
    // The quill is drawn upright about its own origin, then enlarged, turned 52 degrees clockwise
    // and moved, in that order for a point. The nib's tip at (0, 176) ends up near (70, 291), and
    // the top of the feather near (400, 46).
    p.translate(250, 150);
    p.rotate(52);
    p.scale(1.3, 1.3);
    QPainterPath vane;
    vane.moveTo(0, 120);
    vane.cubicTo(16, 70, 30, -20, 8, -140);
    vane.cubicTo(-4, -120, -12, -80, -16, -40);
    vane.cubicTo(-20, 10, -14, 70, 0, 120);
    QLinearGradient feather(-20, 0, 30, 0);
    feather.setColorAt(0, QColor(0xD8, 0xD8, 0xE2));
    feather.setColorAt(0.5, QColor(0xFF, 0xFF, 0xFF));
    feather.setColorAt(1, QColor(0xB8, 0xBC, 0xCC));
    p.setBrush(feather);
    p.setPen(roundPen(QColor(0x4A, 0x4E, 0x62), 2));
    p.drawPath(vane);
    p.setPen(roundPen(QColor(0x8A, 0x8E, 0xA2, 170), 1.2));
    for (int i = 0; i < 9; ++i) {
        const qreal t = -110 + i * 24;
        // The barbs shorten with distance from the middle of the vane, as the vane narrows there.
        // On the right one reaches x 12.5 at t -110, but 17.3 at t -14.
        p.drawLine(QPointF(2, t), QPointF(18 - std::abs(t) * 0.05, t - 16));
        p.drawLine(QPointF(-2, t + 8), QPointF(-13 + std::abs(t) * 0.02, t - 6));
    }
    p.setPen(roundPen(QColor(0x6A, 0x5A, 0x40), 2.6));
    // The shaft is drawn over the barbs so that they seem to grow from it, and its lower end is
    // then covered by the nib, which starts at 140.
    p.drawLine(QPointF(2, -134), QPointF(0, 150));
    QPainterPath nib;
    nib.moveTo(-4, 140);
    nib.lineTo(0, 176);
    nib.lineTo(4, 140);
    nib.closeSubpath();
    p.setBrush(QColor(0x2A, 0x22, 0x1A));
    p.setPen(roundPen(QColor(0x1A, 0x12, 0x0A), 1.2));
    p.drawPath(nib);
    p.restore();
}

void drawHorseHead(QPainter &p, const QRectF &box, Suit suit)
{
    // Coat chosen to stand out from the suit's field.
    const bool dark = suit == Suit::Swords;
    const QColor coatLight = dark ? QColor(0x8A, 0x52, 0x2E) : QColor(0xFF, 0xFF, 0xFA);
    const QColor coatDark = dark ? QColor(0x4A, 0x26, 0x12) : QColor(0xB8, 0xB6, 0xC2);
    const QColor maneColour = dark ? QColor(0x24, 0x14, 0x0A) : QColor(0xB8, 0x92, 0x4E);
    const QColor edge = dark ? QColor(0x1A, 0x0E, 0x06) : QColor(0x3A, 0x36, 0x44);

    p.save();
    // From here the horse lives in a square of 100 by 100 units stretched to fit box. For the
    // knight's box of 196 by 236 the factors are 1.96 and 2.36, so circles come out slightly tall
    // and a pen width of 1 becomes about 2. A few points lie just outside the square and so spill
    // over the box.
    p.translate(box.topLeft());
    p.scale(box.width() / 100, box.height() / 100);

    // Mane behind the crest.
    QPainterPath mane;
    mane.moveTo(60, 8);
    for (int i = 0; i <= 8; ++i) {
        const qreal t = i / 8.0;
        // The points run down the back of the neck from (64, 10) to (96, 96.8), and the squared
        // term makes them drop faster towards the bottom. Each step adds one curve bulging to the
        // right, which gives the ragged edge of locks. The head painted next hides the inner side.
        const QPointF on(64 + 32 * t, 10 + 78 * t * t * 0.6 + 40 * t);
        mane.quadTo(on + QPointF(20, -8), on + QPointF(8, 5));
    }
    mane.lineTo(100, 100);
    mane.lineTo(80, 60);
    mane.closeSubpath();
    p.setBrush(maneColour);
    p.setPen(roundPen(edge, 0.8));
    p.drawPath(mane);

    QPainterPath head;
    // One closed outline: the ear, the crest and back of the neck down to a straight cut at y 100,
    // then the throat, jaw and muzzle, and back up the face.
    head.moveTo(57, 12);
    head.lineTo(55, -4);
    head.quadTo(62, 2, 64, 10);
    head.cubicTo(72, 14, 84, 28, 92, 48);
    head.cubicTo(98, 62, 100, 80, 100, 100);
    head.lineTo(64, 100);
    head.cubicTo(62, 88, 58, 78, 52, 70);
    head.cubicTo(48, 74, 42, 80, 34, 84);
    head.cubicTo(28, 88, 22, 92, 15, 92);
    head.cubicTo(7, 92, 1, 86, 2, 78);
    head.cubicTo(3, 70, 7, 64, 13, 56);
    head.cubicTo(23, 40, 40, 22, 57, 12);
    head.closeSubpath();
    QLinearGradient coat(10, 20, 90, 90);
    coat.setColorAt(0, coatLight);
    coat.setColorAt(0.55, coatLight);
    coat.setColorAt(1, coatDark);
    p.setBrush(coat);
    p.setPen(roundPen(edge, 1.2));
    p.drawPath(head);

    // Ear inside, cheek, eye, nostril, mouth.
    p.setBrush(coatDark);
    p.setPen(roundPen(edge, 0.6));
    QPainterPath ear;
    ear.moveTo(57, 10);
    ear.lineTo(56, 1);
    ear.quadTo(60, 4, 61, 9);
    ear.closeSubpath();
    p.drawPath(ear);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(coatDark.darker(130), 0.9));
    p.drawArc(QRectF(40, 46, 26, 28), 200 * 16, 200 * 16);
    p.setPen(roundPen(edge, 0.9));
    p.drawArc(QRectF(6, 70, 10, 10), 30 * 16, 200 * 16);
    p.drawLine(QPointF(5, 85), QPointF(17, 85.5));
    p.setBrush(QColor(0x1A, 0x10, 0x08));
    p.drawEllipse(QPointF(44, 33), 3.2, 2.4);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(43, 32.2), 0.9, 0.9);
    // Forelock.
    p.setBrush(maneColour);
    p.setPen(roundPen(edge, 0.6));
    QPainterPath forelock;
    forelock.moveTo(58, 10);
    forelock.cubicTo(52, 14, 48, 18, 46, 25);
    forelock.cubicTo(52, 22, 56, 20, 62, 14);
    forelock.closeSubpath();
    p.drawPath(forelock);

    // Bridle in red leather with gold studs.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0x9A, 0x1E, 0x22), 3));
    p.drawLine(QPointF(61, 14), QPointF(52, 66));
    p.drawLine(QPointF(12, 60), QPointF(50, 62));
    p.drawLine(QPointF(48, 22), QPointF(62, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xD2, 0x6A));
    for (const QPointF &stud :
        { QPointF(52, 63), QPointF(30, 61), QPointF(57, 40), QPointF(55, 21) })
        p.drawEllipse(stud, 1.8, 1.8);

    // A red caparison with a gold hem closes the neck.
    QPainterPath cloth;
    // The cloth reaches slightly past x 100 and y 100 so that it hides the straight cut of the
    // neck, its outline included.
    cloth.moveTo(63, 86);
    cloth.quadTo(82, 80, 100.5, 76);
    cloth.lineTo(100.5, 101);
    cloth.lineTo(62, 101);
    cloth.closeSubpath();
    QLinearGradient red(62, 80, 100, 100);
    red.setColorAt(0, QColor(0xD0, 0x3A, 0x34));
    red.setColorAt(1, QColor(0x7A, 0x16, 0x16));
    p.setBrush(red);
    p.setPen(roundPen(QColor(0x3A, 0x08, 0x08), 1));
    p.drawPath(cloth);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0xF2, 0xD2, 0x6A), 2.2));
    QPainterPath hem;
    hem.moveTo(63.5, 88);
    hem.quadTo(82, 82, 100, 78.5);
    p.drawPath(hem);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xD2, 0x6A));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(70 + i * 8.5, 93 - i * 1.4), 1.5, 1.5);
    p.restore();
}

void drawCrown(QPainter &p, const QPointF &base, qreal w, qreal h, int points, bool tall)
{
    // base is the middle of the crown's lower edge, and h is the height of its tallest possible
    // point; pearls and cross rise above that.
    const qreal left = base.x() - w / 2;
    QPainterPath crown;
    crown.moveTo(left, base.y());
    crown.lineTo(left, base.y() - h * 0.32);
    for (int i = 0; i < points; ++i) {
        const qreal x0 = left + w * i / points;
        const qreal x1 = left + w * (i + 0.5) / points;
        const qreal x2 = left + w * (i + 1) / points;
        // Integer division picks the middle point, so a tall crown needs an odd number of points
        // to look even. With 3 points and h 118, the middle one is 118 high and the outer two
        // about 92. A crown that isn't tall has all its points at 90 percent of h.
        const qreal peak = tall && i == points / 2 ? h : h * (tall ? 0.78 : 0.9);
        crown.lineTo(x0, base.y() - h * 0.32);
        // The control point is low and close to the peak, so each side rises gently and then
        // sweeps up into a slender tip.
        crown.quadTo(x1 - w * 0.06 / points, base.y() - h * 0.5, x1, base.y() - peak);
        crown.quadTo(x1 + w * 0.06 / points, base.y() - h * 0.5, x2, base.y() - h * 0.32);
    }
    crown.lineTo(left + w, base.y());
    crown.closeSubpath();
    if (tall) {
        // Red velvet cap showing between the arches.
        QPainterPath cap;
        cap.moveTo(left + w * 0.08, base.y() - h * 0.3);
        // The curve reaches only about 79 percent of h, although its control points are at 95. The
        // cap is painted before the gold so that it shows just between the points.
        cap.cubicTo(left + w * 0.1, base.y() - h * 0.95, left + w * 0.9, base.y() - h * 0.95,
            left + w * 0.92, base.y() - h * 0.3);
        cap.closeSubpath();
        QLinearGradient velvet(0, base.y() - h, 0, base.y());
        velvet.setColorAt(0, QColor(0xC8, 0x30, 0x3C));
        velvet.setColorAt(1, QColor(0x6A, 0x10, 0x1A));
        p.setBrush(velvet);
        p.setPen(roundPen(QColor(0x3A, 0x08, 0x0E), 1.5));
        p.drawPath(cap);
    }
    p.setBrush(goldAcross(left, left + w));
    p.setPen(roundPen(QColor(0x4E, 0x34, 0x10), 2));
    p.drawPath(crown);
    // Jewelled band and pearls on the points.
    p.setBrush(goldDown(base.y() - h * 0.3, base.y()));
    p.drawRect(QRectF(left - 3, base.y() - h * 0.26, w + 6, h * 0.26));
    for (int i = 0; i < points; ++i) {
        const qreal x1 = left + w * (i + 0.5) / points;
        // This must match the peak formula used for the outline above, or the pearls would float
        // off the points.
        const qreal peak = tall && i == points / 2 ? h : h * (tall ? 0.78 : 0.9);
        p.setBrush(QColor(0xF8, 0xF4, 0xE8));
        p.setPen(roundPen(QColor(0x6A, 0x62, 0x52), 1.2));
        p.drawEllipse(QPointF(x1, base.y() - peak - 4), 5, 5);
        p.setBrush(i % 2 ? QColor(0x2E, 0x6F, 0xB8) : QColor(0xB0, 0x18, 0x30));
        p.setPen(roundPen(QColor(0x4E, 0x34, 0x10), 1));
        // The jewels sit at half the height of the band, which is 0.26 of h. Even positions are
        // red and odd ones blue, so three points give red, blue, red.
        p.drawEllipse(QPointF(x1, base.y() - h * 0.13), 5.5, 6.5);
    }
    if (tall) {
        const QPointF top(base.x(), base.y() - h - 12);
        p.setPen(roundPen(QColor(0x4E, 0x34, 0x10), 1.5));
        p.setBrush(goldAcross(top.x() - 6, top.x() + 6));
        p.drawRect(QRectF(top.x() - 2.5, top.y() - 22, 5, 22));
        p.drawRect(QRectF(top.x() - 9, top.y() - 15, 18, 5));
    }
}

void drawRose(QPainter &p, const QPointF &c, qreal r)
{
    // The leaves come first so that the petals hide where they join. Each is twice r long and
    // turned 62 degrees away from upright.
    for (const qreal side : { -1.0, 1.0 }) {
        p.save();
        p.translate(c);
        p.rotate(side * 62);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(r * 0.6, -r * 0.6, r * 0.5, -r * 1.6, 0, -r * 2);
        leaf.cubicTo(-r * 0.5, -r * 1.6, -r * 0.6, -r * 0.6, 0, 0);
        QLinearGradient g(-r * 0.5, 0, r * 0.5, 0);
        g.setColorAt(0, QColor(0x6E, 0xAE, 0x44));
        g.setColorAt(1, QColor(0x2A, 0x5E, 0x1E));
        p.setBrush(g);
        p.setPen(roundPen(QColor(0x1C, 0x3A, 0x10), 1.5));
        p.drawPath(leaf);
        p.restore();
    }
    // The gradient belongs to the whole flower, not to each petal, so there is one highlight up
    // and to the left of the centre.
    QRadialGradient petal(c + QPointF(-r * 0.2, -r * 0.25), r * 1.2);
    petal.setColorAt(0, QColor(0xF0, 0x5A, 0x64));
    petal.setColorAt(0.6, QColor(0xC0, 0x1C, 0x30));
    petal.setColorAt(1, QColor(0x72, 0x08, 0x18));
    p.setBrush(petal);
    p.setPen(roundPen(QColor(0x4A, 0x04, 0x0E), 1.5));
    for (int i = 0; i < 5; ++i) {
        const qreal a = 2 * pi * i / 5;
        // Five petals stand 72 degrees apart, the first at the top. At r 30 they are centred 15.6
        // from c with a radius of 16.5, so they overlap and leave no hole once the sixth disc
        // fills the middle.
        p.drawEllipse(
            c + QPointF(r * 0.52 * std::sin(a), -r * 0.52 * std::cos(a)), r * 0.55, r * 0.55);
    }
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0x5A, 0x04, 0x12), 1.6));
    p.drawArc(QRectF(c.x() - r * 0.36, c.y() - r * 0.36, r * 0.72, r * 0.72), 30 * 16, 250 * 16);
    p.drawArc(QRectF(c.x() - r * 0.18, c.y() - r * 0.2, r * 0.36, r * 0.36), 200 * 16, 240 * 16);
    p.setBrush(QColor(0xF2, 0xD2, 0x6A));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r * 0.08, r * 0.08);
}

void drawVeil(QPainter &p, const QPointF &top, qreal reach)
{
    // Two drapes falling from under the crown, parted to frame the emblem.
    for (const qreal side : { -1.0, 1.0 }) {
        // Takes a distance outwards from the middle and a distance down from top, and mirrors it
        // by side, so one set of numbers draws both drapes.
        const auto at = [&](qreal dx, qreal dy) {
            return top + QPointF(side * dx, dy);
        };
        QPainterPath drape;
        drape.moveTo(at(20, 0));
        drape.cubicTo(at(80, 10), at(150, 60), at(160, reach * 0.55));
        // The lower part uses shares of reach and so stretches with it, while the points near the
        // crown are fixed. With top at 146 and reach 420 the hem hangs at about y 566.
        drape.cubicTo(at(166, reach * 0.8), at(150, reach * 0.95), at(164, reach));
        drape.quadTo(at(140, reach - 16), at(118, reach + 4));
        drape.quadTo(at(104, reach - 14), at(88, reach - 2));
        drape.cubicTo(at(100, reach * 0.7), at(96, reach * 0.35), at(60, 30));
        drape.quadTo(at(44, 14), at(20, 0));
        drape.closeSubpath();
        // The start and end swap with side, so on both drapes the colours run from the outer edge
        // inwards.
        QLinearGradient g(top.x() + side * 160, 0, top.x() + side * 60, 0);
        g.setColorAt(0, QColor(0xD6, 0xC8, 0xEC, 235));
        g.setColorAt(0.5, QColor(0xFF, 0xFF, 0xFF, 230));
        g.setColorAt(1, QColor(0xE8, 0xE0, 0xF4, 220));
        p.setBrush(g);
        p.setPen(roundPen(QColor(0x5A, 0x46, 0x7A), 2));
        p.drawPath(drape);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(QColor(0x8A, 0x7A, 0xAA, 170), 1.6));
        for (int i = 0; i < 3; ++i) {
            QPainterPath fold;
            fold.moveTo(at(62 + i * 22, 40 + i * 6));
            fold.cubicTo(at(112 + i * 16, reach * 0.35), at(104 + i * 18, reach * 0.7),
                at(104 + i * 22, reach - 8));
            p.drawPath(fold);
        }
    }
}

void drawThroneBack(QPainter &p)
{
    const QRectF r(118, 160, 264, 460);
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top() + 90);
    // The control points lie at top + 10, but a cubic curve covers only three quarters of the way
    // to them, so the arch peaks at top + 30, which is y 190.
    back.cubicTo(r.left(), r.top() + 10, r.right(), r.top() + 10, r.right(), r.top() + 90);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    QLinearGradient velvet(r.left(), 0, r.right(), 0);
    velvet.setColorAt(0, QColor(0x5A, 0x10, 0x1C));
    velvet.setColorAt(0.45, QColor(0x9E, 0x22, 0x34));
    velvet.setColorAt(1, QColor(0x4A, 0x0C, 0x16));
    p.setBrush(velvet);
    p.setPen(roundPen(QColor(0x4E, 0x34, 0x10), 3));
    p.drawPath(back);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0xE0, 0xB8, 0x56), 7));
    p.drawPath(back);
    p.setPen(roundPen(QColor(0xE0, 0xB8, 0x56, 160), 2));
    // This line is left open at the foot, so no gold runs across the bottom of the seat back.
    QPainterPath inner;
    inner.moveTo(r.left() + 18, r.bottom());
    inner.lineTo(r.left() + 18, r.top() + 96);
    inner.cubicTo(
        r.left() + 22, r.top() + 34, r.right() - 22, r.top() + 34, r.right() - 18, r.top() + 96);
    inner.lineTo(r.right() - 18, r.bottom());
    p.drawPath(inner);
    // Finials on the posts.
    for (const qreal x : { r.left(), r.right() }) {
        // The gradient's centre is 4 left of the ball's and 6 above it, which puts the highlight
        // on the upper left.
        QRadialGradient ball(QPointF(x - 4, r.top() + 66), 16);
        ball.setColorAt(0, QColor(0xFF, 0xF0, 0xB8));
        ball.setColorAt(0.6, QColor(0xD4, 0xA6, 0x3C));
        ball.setColorAt(1, QColor(0x8A, 0x61, 0x16));
        p.setBrush(ball);
        p.setPen(roundPen(QColor(0x4E, 0x34, 0x10), 1.5));
        p.drawEllipse(QPointF(x, r.top() + 72), 13, 13);
    }
}

void drawOrb(QPainter &p, const QPointF &c, qreal r)
{
    QRadialGradient body(c + QPointF(-r * 0.35, -r * 0.35), r * 1.5);
    body.setColorAt(0, QColor(0xFF, 0xF0, 0xB8));
    body.setColorAt(0.4, QColor(0xD8, 0xAE, 0x46));
    body.setColorAt(1, QColor(0x7A, 0x52, 0x10));
    p.setBrush(body);
    p.setPen(roundPen(QColor(0x4E, 0x34, 0x10), 2));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0x6A, 0x46, 0x0C), 3));
    // Only the lower half of the flat ellipse is drawn, so it reads as the front of a band round
    // the ball. The vertical strip in the next step stops at 0.3 of r below the centre, exactly
    // where this arc is lowest.
    p.drawArc(QRectF(c.x() - r, c.y() - r * 0.3, 2 * r, r * 0.6), 180 * 16, 180 * 16);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r * 0.3));
    p.setPen(roundPen(QColor(0x4E, 0x34, 0x10), 1.5));
    p.setBrush(goldAcross(c.x() - 10, c.x() + 10));
    p.drawRect(QRectF(c.x() - 3.5, c.y() - r - 26, 7, 26));
    p.drawRect(QRectF(c.x() - 12, c.y() - r - 19, 24, 7));
    p.setBrush(QColor(0xB0, 0x18, 0x30));
    p.drawEllipse(QPointF(c.x(), c.y() + r * 0.05), 4, 4);
}

void drawCourt(QPainter &p, Suit suit, int rank)
{
    // The knight's horse needs the upper half, so his emblem sits lower and a little smaller.
    // The king's orb needs room below, so his tall emblems are a little shorter.
    const bool knight = rank == Knight;
    // Positions and heights are matched to the props. A knight's tall emblem reaches up to 468 -
    // 160 = 308, below the horse's box, which ends at 288. A king's reaches down to 395 + 170 =
    // 565, above the orb's cross, which starts at 592.
    const QPointF centre(250, knight ? 468 : 395);
    qreal h = knight ? 320 : rank == King ? 340 : 370;
    if (suit == Suit::Cups)
        h = knight ? 250 : 300;
    else if (suit == Suit::Pentacles)
        h = knight ? 215 : 260;

    // These props are painted before the halo and the emblem, so the emblem stays in front
    // wherever they overlap.
    switch (rank) {
    case Page:
        drawQuillAndScroll(p);
        break;
    case Knight:
        drawHorseHead(p, QRectF(152, 52, 196, 236), suit);
        break;
    case Queen:
        drawVeil(p, QPointF(250, 146), 420);
        drawRose(p, QPointF(250, 628), 30);
        break;
    case King:
        drawThroneBack(p);
        drawOrb(p, QPointF(250, 648), 30);
        break;
    }

    // The suit emblem, lifted from its ground by a soft halo.
    QRadialGradient halo(centre, h * 0.62);
    halo.setColorAt(0, QColor(255, 250, 220, 150));
    halo.setColorAt(1, QColor(255, 250, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, h * 0.62, h * 0.62);
    drawEmblem(p, suit, centre, h);

    // The crowns wait until after the emblem so that nothing covers them. The queen's band spans
    // about y 134 to 156 and hides the top of the veil at 146.
    if (rank == Queen)
        drawCrown(p, QPointF(250, 156), 140, 84, 5, false);
    else if (rank == King)
        drawCrown(p, QPointF(250, 176), 150, 118, 3, true);

    // The border comes last and covers whatever spills over into the band.
    drawCourtBorder(p, rank);
}

} // namespace

void drawMinor(QPainter &painter, Suit suit, int rank)
{
    // The painter is expected to be set up already so that the scene's coordinates map onto the
    // card. Saving here means the caller gets back its own pen, brush and transform.
    painter.save();
    drawField(painter, suit);
    // The ace has to be tested before the numbered ranks, as it gets its own picture. From there
    // up to ten the rank is itself the pip count and the index into the height tables; anything
    // higher is taken as a court card.
    if (rank == Ace)
        drawAce(painter, suit);
    else if (rank <= 10)
        drawPips(painter, suit, rank);
    else
        drawCourt(painter, suit, rank);
    painter.restore();
}

} // namespace art
