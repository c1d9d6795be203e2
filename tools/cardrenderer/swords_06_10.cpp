/*
 * Paints five scenes, one function each, by laying shapes down from back to front on a canvas of
 * kW by kH whose y grows downwards. Later strokes cover earlier ones, so the order of calls is
 * what puts a hand over a hilt or a passenger behind the side of a boat. Positions are fixed
 * numbers that often have to agree between calls, such as a hand and the pole it holds. No scene
 * hands data to another, but pen and brush settings can outlast a function, while transforms and
 * clips are wrapped in save and restore.
 */
#include "scenes.h"
#include "swords.h"
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// The swords from the Six to the Ten.

namespace scenes {

using namespace toolkit;
using namespace scenes::swords;

namespace {

// A sword standing point down in the ground at base, its tip sunk out of sight.
void planted(QPainter &p, QPointF base, qreal len, qreal slim, const QColor &soil)
{
    // The base is ground level, not the tip: with len 200 the sword runs from 186 above base to 14
    // below it. The soil is painted afterwards so that it lies over the blade.
    emblem(p, art::Suit::Swords,
        EmblemAt::along(base - QPointF(0, len * 0.93), base + QPointF(0, len * 0.07), slim));
    outlined(p, ellipse(base + QPointF(0, len * 0.02), len * 0.07, len * 0.025),
        vgrad(base.y() - len * 0.03, base.y() + len * 0.05, soil.lighter(115), soil.darker(120)),
        1.8);
}

} // namespace

void swordsSix(QPainter &p)
{
    sky(p, QColor(0xB4, 0xB4, 0xC4), QColor(0xEA, 0xEA, 0xEE), 330);
    cloud(p, { 150, 120 }, 240, kCloud, kCloudShade, CloudStyle::Long);
    cloud(p, { 390, 200 }, 200, kCloud, kCloudShade, CloudStyle::Long);
    // The far shore they are heading for.
    land(p,
        ridgeThrough({ { 230, 322 }, { 300, 296 }, { 380, 286 }, { 460, 300 }, { 520, 294 } }, 330),
        QColor(0x7E, 0xA4, 0x74), QColor(0x5C, 0x7E, 0x56));
    tree(p, { 352, 300 }, 44, QColor(0x4E, 0x7A, 0x4C), TreeShape::Pointed);
    tree(p, { 420, 302 }, 36, QColor(0x4E, 0x7A, 0x4C), TreeShape::Pointed);
    water(p, poly({ { 0, 326 }, { kW, 326 }, { kW, kH }, { 0, kH } }), QColor(0xA8, 0xB4, 0xC6),
        QColor(0x4E, 0x5C, 0x7A), 5, false);
    // Rough water on the near side, the wake behind the boat.
    p.setPen(QPen(alpha(Qt::white, 0.7), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    art::Rng rng(6);
    for (int i = 0; i < 22; ++i) {
        // Start points reach past the left edge, so some waves enter the picture already under
        // way. Each wave draws three numbers from the same generator, so one more draw in the loop
        // would move all the waves after it.
        const QPointF a(rng.uniform(-30, 280), rng.uniform(580, 712));
        const qreal w = rng.uniform(40, 70);
        p.drawPath(
            curve({ a, a + QPointF(w * 0.3, -6), a + QPointF(w * 0.6, 2), a + QPointF(w, -4) }));
    }

    const QPointF keel(236, 560);
    // The boat is painted in two passes that differ only in the last argument, with the swords and
    // people in between so that the second pass lands over them. Keel, width and wood must stay
    // the same in both calls or the two halves part.
    boat(p, keel, 440, kWood, false);
    // The six swords stand in the bow, their points driven into the boards.
    for (int i = 0; i < 6; ++i) {
        // Tops alternate between 350 and 376 to stagger the hilts, and since the length is fixed
        // at 190 the points alternate too, between 540 and 566.
        const qreal x = 236 + i * 40, top = 350 + (i % 2) * 26;
        emblem(p, art::Suit::Swords, EmblemAt::along({ x, top }, { x, top + 190 }, 0.44));
    }
    // The woman huddled in her cloak, the child against her.
    const QColor grey(0x8C, 0x8A, 0x98);
    const QPainterPath cloak = smooth({ { 160, 386 }, { 182, 404 }, { 206, 436 }, { 218, 540 },
        { 110, 546 }, { 114, 450 }, { 138, 404 } });
    outlined(p, cloak, sideLit(cloak.boundingRect(), grey, 1.5));
    folds(p, cloak, { { 150, 420 }, { 170, 420 }, { 190, 440 } },
        { { 130, 540 }, { 170, 540 }, { 206, 540 } }, grey.darker(150));
    Figure woman;
    woman.head = { 166, 404 };
    woman.r = 17;
    woman.face.tilt = 16;
    turnedHead(p, woman, HeadTurn::Right);
    // Her hood, bowed over her face.
    QPainterPath hood = smooth({ { 138, 430 }, { 144, 384 }, { 170, 376 }, { 192, 396 },
        { 196, 416 }, { 180, 408 }, { 164, 396 }, { 156, 420 } });
    // The hood has to follow the head, because its front edge is meant to overlap the face.
    outlined(p, hood, sideLit(hood.boundingRect(), grey.lighter(106), 1.5));
    Figure child;
    child.head = { 214, 462 };
    child.r = 15;
    child.robe = QColor(0x6A, 0x7C, 0x9A);
    child.hair = QColor(0xB0, 0x82, 0x44);
    const QPainterPath coat = smooth({ { 196, 478 }, { 232, 478 }, { 242, 540 }, { 190, 540 } });
    outlined(p, coat, sideLit(coat.boundingRect(), child.robe));
    turnedHead(p, child, HeadTurn::Right);
    // The ferryman at the stern, seen from behind, poling.
    Figure man;
    man.head = { 64, 300 };
    man.r = 24;
    man.robe = QColor(0x5A, 0x5E, 0x7A);
    man.legs = QColor(0x4A, 0x44, 0x5A);
    man.hair = kHairDark;
    walkingFigure(p, man, 560, Walk::facing(1, 0.3, HeadTurn::Back));
    boat(p, keel, 440, kWood, true);
    // The pole goes over the finished boat and the arms go over the pole, so the hands close round
    // it. Both hand points are on its line: at y 338 the pole is at x 123.6, and at y 418 it is at
    // 102.9. Move the pole and both hands must move with it.
    tube(p, seg({ 150, 236 }, { 30, 700 }), 9, kWood.lighter(110));
    arm(p, man, 1, { 112, 372 }, { 124, 338 });
    arm(p, man, -1, { 52, 404 }, { 103, 418 });
}

void swordsSeven(QPainter &p)
{
    sky(p, QColor(0xCC, 0xC4, 0x98), QColor(0xEE, 0xEA, 0xD6), 420);
    cloud(
        p, { 120, 110 }, 220, QColor(0xF4, 0xF0, 0xE0), QColor(0xC8, 0xC0, 0xA0), CloudStyle::Long);
    cloud(
        p, { 380, 170 }, 200, QColor(0xF4, 0xF0, 0xE0), QColor(0xC8, 0xC0, 0xA0), CloudStyle::Long);
    land(p, ridge(410, 16, 1.4, 1.0), QColor(0x9C, 0x98, 0xA4), QColor(0x86, 0x82, 0x92));
    ground(p, 420, QColor(0x9A, 0x8A, 0x62), QColor(0xC4, 0xB8, 0x8C));
    // The camp he is stealing from.
    tent(p, { 350, 444 }, 100, 96, QColor(0xA8, 0x3A, 0x34));
    tent(p, { 456, 432 }, 84, 84, QColor(0x5A, 0x4A, 0x8E));
    tent(p, { 410, 470 }, 120, 110, QColor(0xA8, 0x3A, 0x34));
    planted(p, { 330, 612 }, 200, 0.45, QColor(0x8A, 0x7A, 0x52));
    planted(p, { 440, 630 }, 200, 0.45, QColor(0x8A, 0x7A, 0x52));

    // He tiptoes away to the left, leaning into his step and looking back, five swords
    // gathered by their hilts in his arms, the blades fanned out behind him.
    p.save();
    // Turns everything up to the restore about (190, 590), the ground point under him, so his
    // footing stays put while the body leans. Seven degrees anticlockwise carries the head, 300
    // above the pivot, about 37 to the left. Coordinates inside the block are those of the upright
    // pose.
    p.translate(190, 590);
    p.rotate(-7);
    p.translate(-190, -590);
    Figure f;
    f.head = { 190, 290 };
    f.r = 28;
    f.robe = kViolet;
    f.sleeve = kViolet.lighter(110);
    f.legs = QColor(0xC8, 0x4A, 0x3A);
    f.hair = kHairDark;
    // This arm is painted before the body so that the body overlaps it; the other waits until
    // after the swords, which leaves the bundle held between the two.
    arm(p, f, 1, { 236, 380 }, { 216, 412 });
    walkingFigure(p, f, 590, Walk::facing(-1, 0.9, HeadTurn::Right));
    const QPointF hub(214, 420);
    for (int i = 0; i < 5; ++i) {
        // The angle is measured clockwise from straight up, hence sine for x and minus cosine for
        // y. It runs from 18 to 82 degrees in steps of 16, so the first blade aims at about (277,
        // 225) and the last at about (417, 391).
        const qreal a = (18 + i * 16) * kPi / 180;
        emblem(p, art::Suit::Swords,
            EmblemAt::held(hub, hub + QPointF(std::sin(a), -std::cos(a)) * 205, 0.4));
    }
    arm(p, f, -1, { 150, 400 }, { 214, 426 });
    p.restore();
}

void swordsEight(QPainter &p)
{
    sky(p, QColor(0x8C, 0x86, 0xA8), QColor(0xDA, 0xD6, 0xE4), 440);
    cloud(p, { 130, 100 }, 240, kCloud, kCloudShade, CloudStyle::Long);
    cloud(p, { 330, 170 }, 180, kCloud, kCloudShade, CloudStyle::Long);
    // A castle on its cliff, far off.
    land(p, ridgeThrough({ { 300, 460 }, { 330, 336 }, { 420, 326 }, { 520, 320 } }, 470),
        QColor(0x7A, 0x76, 0x8E), QColor(0x5A, 0x56, 0x6E));
    tower(p, 360, 30, 276, 332, QColor(0x9C, 0x98, 0xB0), QColor(0x6C, 0x68, 0x80));
    tower(p, 420, 40, 250, 330, QColor(0x9C, 0x98, 0xB0), QColor(0x6C, 0x68, 0x80));
    tower(p, 470, 28, 286, 326, QColor(0x9C, 0x98, 0xB0), QColor(0x6C, 0x68, 0x80));
    // The marsh: grey pools and reeds.
    ground(p, 440, QColor(0x5E, 0x66, 0x52), QColor(0x8A, 0x90, 0x78));
    for (const QRectF &r :
        { QRectF(20, 470, 150, 30), QRectF(300, 490, 190, 36), QRectF(120, 640, 260, 50) })
        water(p, ellipse(r.center(), r.width() / 2, r.height() / 2), kSea, kSeaDeep, 2, false);
    p.setPen(pen(QColor(0x4A, 0x52, 0x3A), 2.5));
    for (const QPointF &c :
        { QPointF(200, 480), QPointF(300, 500), QPointF(470, 560), QPointF(30, 590) })
        for (int i = -2; i <= 2; ++i)
            p.drawPath(
                bend(c + QPointF(i * 5, 0), c + QPointF(i * 7, -22), c + QPointF(i * 10, -40)));

    // Four swords on each side of her like the bars of a fence.
    const QColor mud(0x5A, 0x56, 0x44);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 4; ++i) {
            // The two groups mirror each other about x 250, where she stands: 36 to 156 on the
            // left, 344 to 464 on the right. Adding side to i flips the alternation, so the
            // outermost sword is a front one on both sides.
            const qreal x = side ? 344 + i * 40 : 36 + i * 40;
            const bool front = (i + side) % 2 == 0;
            // Front swords are longer and based lower, which reads as nearer. The decimal points
            // matter, as a braced point rejects an int chosen at run time as a narrowing
            // conversion.
            planted(p, { x, front ? 664.0 : 600.0 }, front ? 220 : 180, front ? 0.4 : 0.45, mud);
        }
    // She stands bound and blindfolded between them.
    Figure f;
    f.head = { 250, 336 };
    f.r = 27;
    f.robe = kRed;
    f.under = QColor();
    f.hair = QColor(0x7A, 0x4A, 0x2A);
    f.hairLength = 2.0;
    standingFigure(p, f, 610);
    // Cloth wound round her from the shoulders to the hips, pinning her arms.
    for (int i = 0; i < 5; ++i) {
        // Heights and widths scale with the head, so the bands go from y 390 and half width 42 to
        // about y 493 and 63, widening downwards. The centre x of 250 is written out below and
        // must be changed by hand if she moves sideways. The sign of the tilt alternates, so
        // neighbouring bands slope opposite ways.
        const qreal y = f.head.y() + f.r * (2.0 + i * 0.95);
        const qreal half = f.r * (1.55 + i * 0.2);
        const qreal tilt = (i % 2 ? -1 : 1) * 7;
        tube(p, bend({ 250 - half, y - tilt }, { 250, y + 5 }, { 250 + half, y + tilt }), 9,
            QColor(0xDE, 0xD8, 0xC8));
    }
    headCloth(p, f.head, f.r, HeadCloth::Blindfold);
}

void swordsNine(QPainter &p)
{
    filled(p, poly({ { 0, 0 }, { kW, 0 }, { kW, kH }, { 0, kH } }),
        vgrad(0, kH, QColor(0x16, 0x14, 0x20), QColor(0x2A, 0x26, 0x36)));
    // Nine blades across the dark, hilts turn and turn about so the guards stay clear.
    for (int i = 0; i < 9; ++i) {
        // The blades lie at y 48 to 368, which keeps the last one clear of her head, whose top is
        // near 406.
        const qreal y = 48 + i * 40;
        const bool left = i % 2 == 0;
        emblem(p, art::Suit::Swords,
            EmblemAt::along({ left ? 96.0 : 404.0, y }, { left ? 404.0 : 96.0, y }, 0.27));
    }
    // The bed: head board at the left, carved side, quilt of coloured squares.
    const QColor wood(0x8A, 0x5E, 0x3A);
    filled(p, poly({ { 0, 690 }, { kW, 690 }, { kW, kH }, { 0, kH } }), QColor(0x3A, 0x30, 0x2C));
    const QRectF headBoard(30, 420, 36, 280), footBoard(440, 520, 32, 180);
    for (const QRectF &r : { headBoard, footBoard })
        outlined(p, poly({ r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft() }),
            sideLit(r, wood, 1.4));
    const QRectF side(60, 604, 390, 66);
    outlined(p, poly({ side.topLeft(), side.topRight(), side.bottomRight(), side.bottomLeft() }),
        vgrad(side.top(), side.bottom(), wood.lighter(110), wood.darker(130)));
    p.setPen(QPen(wood.darker(160), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const QRectF arch(side.left() + 14 + i * 62, side.top() + 12, 48, 44);
        p.drawPath(poly(
            { arch.bottomLeft(), arch.topLeft() + QPointF(0, 20), arch.topLeft() + QPointF(24, 0),
                arch.topRight() + QPointF(0, 20), arch.bottomRight() },
            false));
        p.drawEllipse(arch.center() + QPointF(0, 6), 7, 7);
    }
    outlined(p, ellipse({ 84, 534 }, 46, 18),
        vgrad(516, 552, QColor(0xC8, 0xCC, 0xE0), QColor(0x8C, 0x90, 0xAC))); // pillow

    // She sits up in bed, face buried in her hands.
    Figure f;
    f.head = { 170, 440 };
    f.r = 34;
    f.robe = kWhite;
    f.under = QColor();
    f.hair = QColor(0x5A, 0x3E, 0x2E);
    f.hairLength = 2.6;
    f.face.tilt = 14;
    // She is built from parts instead of a whole-figure helper: hair first so it falls behind the
    // gown, then the head, with sleeves and palms last so they cover the face.
    hairBack(p, f.head, f.r, f.hair, f.hairLength);
    const QPainterPath gown = robePath(f, 600, f.r * 2.2);
    outlined(p, gown, sideLit(gown.boundingRect(), kWhite, 1.3));
    head(p, f);
    // Forearms up from the knees, the hands spread over her face.
    tube(p, bend({ 112, 552 }, { 120, 504 }, { 152, 466 }), f.r * 0.6, kWhite);
    tube(p, bend({ 228, 552 }, { 220, 504 }, { 188, 466 }), f.r * 0.6, kWhite);
    for (int s : { -1, 1 }) {
        p.save();
        // Each palm is drawn in its own coordinates around the origin. The opposite turns lean the
        // fingertips outwards and bring the wrists together below the chin.
        p.translate(f.head + QPointF(s * 11, 6));
        p.rotate(s * 14);
        const QPainterPath palm = smooth({ { -10, 26 }, { -13, -6 }, { -9, -26 }, { 0, -31 },
            { 9, -26 }, { 13, -6 }, { 10, 26 } });
        outlined(p, palm, sideLit(palm.boundingRect(), kSkin), 2);
        p.setPen(QPen(kSkinShade.darker(120), 1.4));
        for (int k = -1; k <= 1; ++k)
            p.drawLine(QPointF(k * 5, -24), QPointF(k * 5.5, -8));
        p.restore();
    }
    // The quilt over her knees, down over the side of the bed.
    const QPainterPath quilt = smooth({ { 96, 560 }, { 230, 548 }, { 320, 512 }, { 380, 536 },
        { 446, 540 }, { 452, 620 }, { 90, 626 } });
    // This fill is the base for the patchwork. The clip that follows trims the squares to the
    // quilt's edge.
    outlined(p, quilt, QColor(0x6A, 0x5A, 0x8A));
    p.save();
    p.setClipPath(quilt);
    const QColor squares[] = { QColor(0xB8, 0x3A, 0x3A), QColor(0x3A, 0x62, 0xA8),
        QColor(0xD8, 0xB0, 0x40), QColor(0x4A, 0x8A, 0x5A), QColor(0xE8, 0xE2, 0xD2) };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 10; ++col) {
            // The grid spans x 90 to 470 and y 506 to 634, a little beyond the quilt's points, so
            // no corner is left bare. The colour index steps by 3 across and 2 down, modulo 5, so
            // squares sharing an edge always differ while each colour repeats down the diagonal to
            // the right.
            const QRectF sq(90 + col * 38, 506 + row * 32, 38, 32);
            outlined(p, poly({ sq.topLeft(), sq.topRight(), sq.bottomRight(), sq.bottomLeft() }),
                squares[(row * 2 + col * 3) % 5], 1.5);
        }
    filled(p, quilt, vgrad(500, 630, QColor(0, 0, 0, 0), QColor(0, 0, 0, 70)));
    p.restore();
    // The squares and shading have covered the inner half of the first outline, so the edge is
    // stroked again without a fill.
    outlined(p, quilt, Qt::NoBrush);
}

void swordsTen(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 480);
    g.setColorAt(0, QColor(0x0C, 0x0A, 0x14));
    // Stops are fractions of 480: the sky stays dark down to y 336, then turns to gold by about
    // 394.
    g.setColorAt(0.7, QColor(0x1C, 0x1A, 0x28));
    g.setColorAt(0.82, QColor(0xC8, 0xA0, 0x50));
    g.setColorAt(1, QColor(0xF4, 0xD8, 0x84));
    filled(p, poly({ { 0, 0 }, { kW, 0 }, { kW, kH }, { 0, kH } }), g);
    land(p, ridgeThrough({ { -10, 470 }, { 80, 440 }, { 170, 462 }, { 260, 476 } }, 482),
        QColor(0x2A, 0x28, 0x38), QColor(0x22, 0x20, 0x30));
    land(p, ridgeThrough({ { 330, 478 }, { 420, 450 }, { 510, 460 } }, 482),
        QColor(0x2A, 0x28, 0x38), QColor(0x22, 0x20, 0x30));
    // The water runs down to 572, just past the near shore's crest at 560 to 570, so no gap shows
    // between them.
    water(p, poly({ { 0, 480 }, { kW, 480 }, { kW, 572 }, { 0, 572 } }), QColor(0x7A, 0x88, 0xA4),
        QColor(0x4A, 0x56, 0x72), 4, false);
    land(p, ridgeThrough({ { -10, 566 }, { 200, 560 }, { 510, 570 } }, kH),
        QColor(0x3E, 0x3A, 0x4A), QColor(0x22, 0x20, 0x2C));

    // Ten swords stand in a row along his back.
    for (int i = 0; i < 10; ++i) {
        // The points end at y 626 or 656. The body, arm and cloth are painted later and hide
        // whatever part of the blades they overlap.
        const qreal x = 86 + i * 42, top = 290 + (i % 2) * 30;
        emblem(p, art::Suit::Swords, EmblemAt::along({ x, top }, { x, top + 336 }, 0.27));
    }
    Figure f;
    f.head = { 48, 634 };
    f.r = 26;
    f.robe = QColor(0x5A, 0x56, 0x6E);
    f.legs = QColor(0x4A, 0x46, 0x5A);
    f.hair = kHairDark;
    lyingFigure(p, f, 1, 440, true);
    tube(p, curve({ { 128, 634 }, { 190, 646 }, { 246, 650 } }), f.r * 0.6, f.robe.darker(110));
    hand(p, { 250, 650 }, f.r * 0.36);
    // The red cloth over his legs.
    const QPainterPath cloth = smooth({ { 250, 628 }, { 330, 610 }, { 430, 618 }, { 480, 640 },
        { 486, 668 }, { 380, 672 }, { 260, 670 } });
    outlined(p, cloth, sideLit(cloth.boundingRect(), kRed, 1.3));
    folds(p, cloth, { { 300, 622 }, { 380, 616 } }, { { 290, 668 }, { 400, 670 } }, kRedShade);
}

} // namespace scenes
