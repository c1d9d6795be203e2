/*
 * Paints horses, dogs and the wolf from fixed outlines, back to front, so that later parts cover
 * the joins of earlier ones. Callers enter through horse() or canine(), which pick a drawing by
 * gait or kind. That drawing saves the painter, uses place() to move into the beast's own units,
 * divides its line widths by the scale to keep them even at different sizes, and restores the
 * painter at the end. saddle() turns a horse's position into a seat for rider(), which measures in
 * multiples of the figure's r and has to follow the horse, since its near leg lies over the flank.
 */
#include "toolkit.h"

#include <QPainter>

// Horses in four gaits and their riders, dogs and the wolf: the beasts drawn in their own
// units and placed by scale.

namespace toolkit {

namespace {

// Moves the painter to a beast's origin; the beast then draws in its own units.
void place(QPainter &p, QPointF at, qreal scale, bool facingLeft)
{
    // Translating first keeps `at` in the caller's units; after the scale it would be multiplied
    // as well. The negative x scale mirrors about the origin, so the drawings need no left-facing
    // points. With at (100, 200), scale 0.5 and facing left, the local point (40, -10) lands on
    // (80, 195).
    p.translate(at);
    p.scale(facingLeft ? -scale : scale, scale);
}

// A horse's eye, nostril and mouth, in ink.
void horseFeatures(QPainter &p, qreal scale, QPointF eye, QPointF nostril, QLineF mouth)
{
    // The ellipses shrink with the horse, while the mouth's pen is divided by the scale and keeps
    // its weight. The pen and brush set here stay on the painter until the caller's restore().
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(eye, 5, 5.5);
    p.drawEllipse(nostril, 3.5, 3);
    p.setPen(ink(1.8 / scale));
    p.drawLine(mouth);
}

// The origin is the middle of the barrel, not the ground: the standing hooves end at y 162, so the
// ground lies 162 * scale below `at`. The near foreleg is lifted, its hoof ending at y 132.
void walkingHorse(QPainter &p, QPointF at, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, const QColor &mane)
{
    p.save();
    place(p, at, scale, facingLeft);
    // The painter's scale multiplies these widths again, so dividing first leaves kLine and kRim
    // as they are on the page: at scale 0.5 they are doubled here and halved when drawn. The scale
    // must not be 0.
    const qreal line = kLine / scale, rim = kRim / scale;
    const QColor far = shade.darker(108);
    const QColor hoof = kInk.lighter(160);
    // Far legs first.
    limb(p, { { 70, 20 }, { 78, 85 }, { 70, 150 } }, 22, far, rim);
    limb(p, { { -85, 25 }, { -70, 90 }, { -82, 150 } }, 24, far, rim);
    outlined(p, poly({ { 58, 148 }, { 82, 148 }, { 84, 162 }, { 56, 162 } }), hoof, line);
    outlined(p, poly({ { -94, 148 }, { -70, 148 }, { -68, 162 }, { -96, 162 } }), hoof, line);
    limb(p, { { -125, -25 }, { -150, 10 }, { -155, 70 }, { -140, 115 } }, 18, mane, rim); // tail
    // Body, neck and head in one silhouette.
    const QPainterPath body = smooth({ { -130, -10 }, { -110, -45 }, { -40, -55 }, { 40, -58 },
        { 80, -90 }, { 106, -150 }, { 128, -186 }, { 158, -184 }, { 192, -150 }, { 222, -112 },
        { 226, -94 }, { 212, -84 }, { 186, -92 }, { 156, -110 }, { 138, -80 }, { 128, -10 },
        { 100, 40 }, { 30, 52 }, { -60, 50 }, { -118, 32 } });
    // The body has to follow the far legs and the tail, whose upper ends lie inside its outline;
    // drawn earlier, it would leave them lying on top of the coat.
    outlined(p, body, roundLit(QRectF(-130, -175, 340, 230), coat, shade), line);
    // Near legs.
    limb(p, { { 100, 25 }, { 128, 75 }, { 112, 118 } }, 24, coat, rim);
    limb(p, { { -95, 30 }, { -112, 95 }, { -104, 150 } }, 26, coat, rim);
    outlined(p, poly({ { 102, 112 }, { 124, 116 }, { 118, 132 }, { 98, 128 } }), hoof, line);
    outlined(p, poly({ { -116, 148 }, { -92, 148 }, { -90, 162 }, { -118, 162 } }), hoof, line);
    // Mane along the neck.
    outlined(p,
        smooth({ { 38, -60 }, { 74, -96 }, { 100, -154 }, { 126, -194 }, { 138, -182 },
            { 116, -140 }, { 92, -98 }, { 60, -66 } }),
        mane, line);
    // Ear, eye, nostril, mouth.
    outlined(p, smooth({ { 132, -184 }, { 140, -208 }, { 152, -186 } }), coat, line);
    filled(p, smooth({ { 138, -188 }, { 141, -200 }, { 146, -188 } }), alpha(shade, 0.8));
    // The translucent patch goes on before the features, because the nostril at (216, -104) lies
    // within it and would otherwise be tinted.
    filled(p, ellipse({ 208, -110 }, 18, 14), alpha(shade, 0.6));
    horseFeatures(p, scale, { 164, -156 }, { 216, -104 }, { { 214, -88 }, { 200, -90 } });
    p.restore();
}

// The origin is the barrel again, but no hoof comes down to the walk's ground line: the lowest
// ends near y 127 instead of 162, so at the same `at` this horse is in the air.
void gallopingHorse(QPainter &p, QPointF at, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, const QColor &mane)
{
    p.save();
    place(p, at, scale, facingLeft);
    const qreal line = kLine / scale, rim = kRim / scale;
    const QColor far = shade.darker(108);
    const QColor hoof = kInk.lighter(160);
    // Draws a hoof about `h`, with the inner save and restore keeping one turn from adding to the
    // next. Before mirroring, positive angles turn clockwise: at -80 the sole, local (0, 10),
    // moves to about (9.8, 1.7) and faces forward, while at 95 it faces back.
    auto hoofAt = [&](QPointF h, qreal angle) {
        p.save();
        p.translate(h);
        p.rotate(angle);
        outlined(p, poly({ { -12, -4 }, { 12, -4 }, { 14, 10 }, { -14, 10 } }), hoof, line);
        p.restore();
    };
    // Far legs: the fore tucked under, the hind thrown back.
    limb(p, { { 92, 20 }, { 140, 62 }, { 122, 104 } }, 20, far, rim);
    hoofAt({ 120, 112 }, 20);
    limb(p, { { -92, 28 }, { -128, 86 }, { -176, 108 } }, 22, far, rim);
    hoofAt({ -184, 110 }, 70);
    // The tail streams out behind.
    limb(p, { { -128, -24 }, { -170, -40 }, { -215, -30 }, { -250, -8 } }, 20, mane, rim);
    const QPainterPath body = smooth({ { -134, -8 }, { -108, -48 }, { -30, -50 }, { 40, -62 },
        { 96, -104 }, { 146, -146 }, { 172, -160 }, { 196, -154 }, { 250, -104 }, { 270, -76 },
        { 262, -62 }, { 222, -72 }, { 176, -92 }, { 150, -74 }, { 128, -40 }, { 120, 0 },
        { 96, 36 }, { 20, 46 }, { -62, 44 }, { -120, 28 } });
    outlined(p, body, roundLit(QRectF(-134, -160, 400, 210), coat, shade), line);
    // Near legs stretched out fore and back.
    limb(p, { { 104, 22 }, { 164, 44 }, { 222, 46 } }, 22, coat, rim);
    hoofAt({ 232, 44 }, -80);
    limb(p, { { -100, 26 }, { -150, 56 }, { -214, 66 } }, 24, coat, rim);
    hoofAt({ -224, 64 }, 95);
    // Mane flying back along the neck.
    outlined(p,
        smooth({ { 40, -64 }, { 92, -112 }, { 146, -152 }, { 170, -166 }, { 150, -130 },
            { 100, -90 }, { 50, -56 } }),
        mane, line);
    // Each lock lies 34 further forward and 22 higher than the one before, climbing the neck: they
    // begin at (74, -92), (108, -114) and (142, -136). The constants are doubles because a runtime
    // int narrowed to a double inside braces does not compile.
    for (int i = 0; i < 3; ++i)
        outlined(p,
            smooth({ { 74.0 + i * 34, -92.0 - i * 22 }, { 40.0 + i * 34, -116.0 - i * 22 },
                { 58.0 + i * 34, -102.0 - i * 22 } }),
            mane, line);
    // Ear laid back, eye, nostril, open mouth.
    outlined(p, smooth({ { 172, -158 }, { 152, -184 }, { 188, -160 } }), coat, line);
    filled(p, ellipse({ 250, -80 }, 16, 12), alpha(shade, 0.6));
    horseFeatures(p, scale, { 200, -134 }, { 262, -74 }, { { 262, -62 }, { 240, -66 } });
    p.restore();
}

void standingHorse(QPainter &p, QPointF at, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, const QColor &mane)
{
    p.save();
    place(p, at, scale, facingLeft);
    const qreal line = kLine / scale, rim = kRim / scale;
    // Each leg straight down to a broad hoof, long hair falling over it at the fetlock.
    auto leg = [&](qreal x, qreal w, const QColor &colour) {
        // `w` sets the breadth of the hoof and the hair as well as the leg: at x 100 and w 30 the
        // sole runs from 76 to 124 and the hair from 73 to 127. The leg's line stops at y 140 and
        // the hoof begins at 148, so the hair is drawn last to cover the joint.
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
    // The far pair is narrower and darker than the near pair and goes under the body. The near
    // legs use the same lambda once the body is down.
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
    // This eye does not go through horseFeatures(): a much lighter tint of the coat lies under the
    // ink, so the eye stands out on a dark horse. The pupil sits one unit forward, leaving more of
    // the pale disc behind it than in front.
    p.setBrush(coat.lighter(240));
    p.drawEllipse(QPointF(164, -152), 6, 6.5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(165, -152), 3.8, 4.2);
    p.drawEllipse(QPointF(206, -104), 3.5, 3);
    p.restore();
}

// The origin here is the ground under the hind hooves, so the figure rises from about y 0 to -452
// at the ear. horse() passes its `at` through unchanged, which means a caller switching to this
// gait must also switch from a barrel position to a ground position.
void rearingHorse(QPainter &p, QPointF hooves, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, const QColor &mane)
{
    p.save();
    place(p, hooves, scale, facingLeft);
    const qreal line = kLine / scale, rim = kRim / scale;
    const QColor far = shade.darker(108), hoof = kInk.lighter(160);
    // Far legs and the tail behind the body.
    limb(p, { { -30, -125 }, { 2, -90 }, { -38, -50 }, { -24, -10 } }, 22, far, rim);
    limb(p, { { 100, -232 }, { 142, -206 }, { 182, -214 }, { 198, -246 } }, 18, far, rim);
    // Centred at y -6 with a half-height of 7, the hind hoof rests on the origin's level. The
    // raised fore hooves are taller than they are wide, since they hang instead of bearing weight.
    outlined(p, ellipse({ -24, -6 }, 14, 7), hoof, line);
    outlined(p, ellipse({ 200, -252 }, 8, 11), hoof, line);
    limb(p, { { -60, -162 }, { -96, -128 }, { -112, -70 }, { -96, -12 } }, 22, mane, rim);
    const QPainterPath body = smooth({ { -62, -150 }, { -44, -196 }, { 0, -222 }, { 40, -268 },
        { 66, -318 }, { 96, -368 }, { 124, -414 }, { 150, -434 }, { 186, -412 }, { 218, -376 },
        { 222, -352 }, { 200, -342 }, { 168, -348 }, { 150, -316 }, { 132, -262 }, { 118, -224 },
        { 92, -182 }, { 50, -126 }, { 12, -86 }, { -30, -72 }, { -60, -98 } });
    outlined(p, body, roundLit(QRectF(-70, -440, 300, 380), coat, shade), line);
    // Mane down the crest of the neck.
    outlined(p,
        smooth({ { 56, -300 }, { 80, -352 }, { 110, -406 }, { 132, -440 }, { 124, -400 },
            { 100, -350 }, { 74, -298 } }),
        mane, line);
    // Near legs: the hind leg folded under the haunch, the foreleg tucked up.
    limb(p, { { -10, -132 }, { 24, -94 }, { -16, -52 }, { 10, -12 } }, 26, coat, rim);
    outlined(p, ellipse({ 14, -6 }, 15, 7), hoof, line);
    limb(p, { { 112, -236 }, { 152, -224 }, { 172, -268 }, { 152, -300 } }, 20, coat, rim);
    outlined(p, ellipse({ 148, -308 }, 9, 12), hoof, line);
    // Ear, eye, nostril.
    outlined(p, smooth({ { 126, -418 }, { 118, -452 }, { 142, -430 } }), coat, line);
    horseFeatures(p, scale, { 168, -402 }, { 212, -362 }, { { 218, -350 }, { 202, -346 } });
    p.restore();
}

// One outline serves both the dog and the wolf, with `wolf` altering the tail's width, the muzzle
// and the tip of the ear. The origin is at ground level, with the forelegs ending at y -2.
void howlingCanine(QPainter &p, QPointF paws, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, bool wolf)
{
    p.save();
    place(p, paws, scale, facingLeft);
    const qreal line = kLine / scale, rim = kRim / scale;
    limb(p, { { -55, -10 }, { -100, -5 }, { -130, -20 } }, wolf ? 18 : 12, shade, rim); // tail
    limb(p, { { 14, -80 }, { 10, -2 } }, 15, shade, rim); // far foreleg
    // The jaw, the open mouth and the nose are offsets from this point, so they move with it while
    // the throat stays fixed. The wolf's muzzle reaches 10 further forward and 8 higher than the
    // dog's.
    const qreal noseX = wolf ? 98 : 88, noseY = wolf ? -224 : -216;
    const QPainterPath body
        = smooth({ { -75, -5 }, { -80, -50 }, { -58, -92 }, { -25, -118 }, { -6, -150 },
            { 8, -180 }, { 30, -198 }, { 66, -216 }, { noseX, noseY }, { noseX - 4, noseY + 14 },
            { 62, -192 }, { 52, -172 }, { 52, -130 }, { 44, -80 }, { 30, -2 } });
    outlined(p, body, roundLit(QRectF(-80, -230, 180, 230), coat, shade), line);
    // The haunch has its own outline and a gradient fitted to its own box, which sets it apart
    // from a flank painted in the same two colours.
    outlined(p, smooth({ { -70, -5 }, { -72, -50 }, { -40, -70 }, { -15, -45 }, { -20, -5 } }),
        roundLit(QRectF(-75, -70, 60, 65), coat, shade), line); // haunch
    limb(p, { { 34, -85 }, { 36, -2 } }, 15, coat, rim); // near foreleg
    outlined(p, poly({ { 12, -184 }, { wolf ? 4.0 : 6.0, wolf ? -220.0 : -210.0 }, { 32, -198 } }),
        coat, line); // ear
    // The open, howling mouth.
    outlined(p, poly({ { noseX - 4, noseY + 8 }, { 66, -200 }, { noseX - 8, noseY + 14 } }),
        QColor(0x7A, 0x24, 0x24), 1.6 / scale);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(40, -194), 4, 3.5);
    p.drawEllipse(QPointF(noseX, noseY + 1), 4.5, 4);
    p.restore();
}

void sittingDog(QPainter &p, QPointF paws, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade)
{
    p.save();
    place(p, paws, scale, facingLeft);
    const qreal line = kLine / scale, rim = kRim / scale;
    // The tail and the far foreleg are drawn in the shade colour before the body, so just the
    // parts beyond its outline remain visible. The near foreleg comes after it, in the coat
    // colour.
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

void leapingDog(QPainter &p, QPointF paws, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade)
{
    p.save();
    // Drawn about its chest, the hind paws 21 behind and 61 below it.
    place(p, paws + QPointF(facingLeft ? -21 : 21, -61) * scale, scale, facingLeft);
    const qreal line = kLine / scale, rim = kRim / scale;
    // Hind legs on the ground, fore legs up: a leap towards whoever it greets.
    tube(p, bend(QPointF(-30, 8), QPointF(-40, 35), QPointF(-30, 60)), 11, coat.darker(108), true,
        rim);
    tube(p, bend(QPointF(-20, 12), QPointF(-18, 40), QPointF(-12, 62)), 11, coat, true, rim);
    tube(p, bend(QPointF(-48, 0), QPointF(-70, -8), QPointF(-78, -35)), 7, coat, true, rim);
    QPainterPath body = smooth({ QPointF(-52, 2), QPointF(-35, -20), QPointF(5, -38),
        QPointF(30, -42), QPointF(32, -22), QPointF(5, -5), QPointF(-22, 18), QPointF(-45, 16) });
    outlined(p, body, sideLit(body.boundingRect(), coat, 1.2), line);
    tube(p, bend(QPointF(22, -30), QPointF(45, -35), QPointF(58, -20)), 10, coat.darker(104), true,
        rim);
    tube(p, bend(QPointF(28, -38), QPointF(52, -50), QPointF(64, -40)), 10, coat, true, rim);
    // Head, looking up.
    QPainterPath headP = smooth({ QPointF(20, -52), QPointF(32, -72), QPointF(52, -78),
        QPointF(70, -72), QPointF(74, -62), QPointF(56, -52), QPointF(38, -42) });
    outlined(p, headP, ball(QPointF(45, -65), 30, coat), line);
    QPainterPath ear = smooth({ QPointF(30, -70), QPointF(22, -90), QPointF(40, -78) });
    outlined(p, ear, shade, line);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(74, -64), 3.5, 3);
    p.drawEllipse(QPointF(52, -67), 2.6, 3.2);
    p.setPen(ink(1.6 / scale));
    p.drawLine(QPointF(74, -58), QPointF(66, -54));
    p.restore();
}

} // namespace

void horse(
    QPainter &p, QPointF at, qreal scale, bool facingLeft, const HorseColours &colours, Gait gait)
{
    // The four drawings share one signature, which lets the conditional yield a single function
    // pointer. A new gait needs the same parameters and a branch here, because an unmatched value
    // falls through to the walk.
    const auto draw = gait == Gait::Gallop ? gallopingHorse
        : gait == Gait::Stand              ? standingHorse
        : gait == Gait::Rear               ? rearingHorse
                                           : walkingHorse;
    draw(p, at, scale, facingLeft, colours.coat, colours.shade, colours.mane);
}

QPointF saddle(QPointF at, qreal scale, bool facingLeft, Gait gait)
{
    // The offsets are in the horse's units, so they are scaled and mirrored here to give a point
    // in the caller's. The rearing horse needs its own pair because its origin is on the ground:
    // for at (400, 600), scale 0.5, facing right, a walk gives (390, 572) and a rear (408, 467).
    if (gait == Gait::Rear)
        return at + QPointF(facingLeft ? -16 : 16, -266) * scale;
    return at + QPointF((facingLeft ? 20 : -20) * scale, -56 * scale);
}

void rider(QPainter &p, const Figure &f, QPointF seat, bool facingLeft)
{
    const qreal r = f.r, dir = facingLeft ? -1 : 1;
    // The figure is copied so its head can be moved above the seat; the position in `f` is
    // ignored. With r 20, facing right, a seat at (390, 572) puts the head at (392, 484).
    Figure body = f;
    body.head = seat + QPointF(dir * r * 0.1, -r * 4.4);
    // Back hair goes down before everything else so that the robe and head can cover it. A length
    // of 0 skips it.
    if (f.hairLength > 0)
        hairBack(p, body.head, r, f.hair, f.hairLength);
    // The far arm reaches for the reins behind the body.
    arm(p, body, -int(dir), body.head + QPointF(dir * r * 0.6, r * 3.4),
        body.head + QPointF(dir * r * 2.2, r * 3.9));
    const QPainterPath robe = robePath(body, seat.y() + r * 0.9, r * 2.0);
    outlined(p, robe, sideLit(robe.boundingRect(), f.robe, 1.4));
    // The near leg hangs down the horse's flank below the robe.
    const QColor legs = f.legs.isValid() ? f.legs : f.robe.darker(115);
    // The joints are offsets from the seat in multiples of r, not of the horse's scale, so the two
    // sizes must be matched by the caller. With r 20 and a seat at (390, 572), facing right, the
    // knee is at (422, 602) and the foot at (412, 656).
    const QPointF hip = seat + QPointF(dir * r * 0.5, r * 0.5);
    const QPointF knee = seat + QPointF(dir * r * 1.6, r * 1.5);
    const QPointF foot = seat + QPointF(dir * r * 1.1, r * 4.2);
    tube(p, bend(hip, knee, foot), r * 0.7, legs);
    outlined(p, ellipse(foot + QPointF(dir * r * 0.3, r * 0.1), r * 0.5, r * 0.26),
        ball(foot, r * 0.55, kShoe));
    // The near arm reaches further ahead than the far one and is drawn over the robe. The head
    // comes last, covering whatever meets it at the neck.
    arm(p, body, int(dir), body.head + QPointF(dir * r * 1.8, r * 3.2),
        body.head + QPointF(dir * r * 2.7, r * 3.8));
    head(p, body);
}

void canine(QPainter &p, QPointF paws, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, Canine kind)
{
    // Kinds other than the two named dogs howl, and the last argument gives the wolf its own
    // muzzle, ear and tail.
    if (kind == Canine::SittingDog)
        sittingDog(p, paws, scale, facingLeft, coat, shade);
    else if (kind == Canine::LeapingDog)
        leapingDog(p, paws, scale, facingLeft, coat, shade);
    else
        howlingCanine(p, paws, scale, facingLeft, coat, shade, kind == Canine::Wolf);
}

} // namespace toolkit
