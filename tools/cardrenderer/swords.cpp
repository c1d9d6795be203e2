/*
 * Paints five sword cards, each from back to front: sky or wall first, then land and furniture,
 * then figures, blades and hands. Nothing sorts the shapes by depth, so the order of the calls
 * alone decides what covers what, and moving a call changes the picture. People are described in a
 * Figure, whose fields must be filled in before it goes to the drawing helpers; the arms, head
 * cloth and hands added afterwards use positions matched by eye to that figure. Pens and brushes
 * set here stay on the painter, which the caller restores.
 */
#include "swords.h"
#include "scenes.h"
#include "toolkit.h"

#include <QPainter>

#include <cmath>

// The swords from the Ace to the Five: a land of wind and thought under high grey-violet skies,
// with bright steel blades. The Six to the Ten are in swords_06_10.cpp, the courts in
// swords_court.cpp.

namespace scenes {

using namespace toolkit;
using namespace scenes::swords;

void swordsAce(QPainter &p)
{
    sky(p, kSkyViolet, kSkyPale, 560);
    // Long clouds go on before the mountains and land, which may cover their lower parts.
    cloud(p, { 120, 110 }, 260, kCloud, kCloudShade, CloudStyle::Long);
    cloud(p, { 400, 230 }, 220, kCloud, kCloudShade, CloudStyle::Long);
    cloud(p, { 90, 330 }, 180, kCloud, kCloudShade, CloudStyle::Long);
    mountains(p, { { 40, 470 }, { 150, 400 }, { 300, 450 }, { 430, 380 } }, 640,
        QColor(0xB4, 0xB0, 0xCA), QColor(0x84, 0x80, 0xA4), true);
    land(p, ridge(640, 18, 1.3, 0.4), QColor(0x74, 0x70, 0x90), QColor(0x4A, 0x46, 0x62));

    // The crown rings the blade near its point: its back behind the blade, its front over it.
    const QPointF crownAt(250, 168);
    halo(p, crownAt, 170, QColor(0xFF, 0xF4, 0xC8), 0.7);
    // This dark ellipse is the far side of the ring, so it must come before the sword; the crown
    // and the lighter band come after it. The band's centre is at y = 190 with a half-height of
    // 10, which is why its gradient runs from 180 to 200.
    outlined(p, ellipse(crownAt, 58, 14), kGold.darker(140));
    emblem(p, art::Suit::Swords, EmblemAt::along({ 250, 600 }, { 250, 60 }, 0.62));
    crown(p, crownAt + QPointF(0, 8), 118, 52, 5);
    outlined(p, ellipse(crownAt + QPointF(0, 22), 59, 10),
        vgrad(crownAt.y() + 12, crownAt.y() + 32, kGoldLight, kGold.darker(120)));
    // An olive sprig hangs from the left of the crown, a palm frond from the right.
    const QColor olive(0x7A, 0x8C, 0x52);
    const QPainterPath sprig = curve({ { 196, 190 }, { 176, 240 }, { 170, 300 }, { 178, 340 } });
    p.setPen(pen(kWood, 3));
    // The stem is an open path, and drawPath would fill the area between its ends with whatever
    // brush was set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(sprig);
    for (int i = 0; i < 6; ++i) {
        // Six leaves sit at 0.12 to 0.87 of the stem. pointAtPercent needs a value from 0 to 1, so
        // more leaves call for a smaller step.
        const qreal t = 0.12 + i * 0.15;
        const QPointF at = sprig.pointAtPercent(t);
        // Even leaves point at 30 degrees and odd ones at 150, so they alternate along the stem.
        leaf(p, at, 26, i % 2 ? 150 : 30, olive);
    }
    for (const QPointF &o : { QPointF(168, 272), QPointF(182, 318) })
        outlined(p, ellipse(o, 5, 7), ball(o, 7, QColor(0x3C, 0x44, 0x2A)), 1.5);
    const QPainterPath frond = curve({ { 304, 190 }, { 330, 240 }, { 336, 300 }, { 326, 360 } });
    p.setPen(pen(QColor(0x5C, 0x7A, 0x3A), 4));
    p.drawPath(frond);
    p.setPen(pen(QColor(0x6A, 0x94, 0x48), 3));
    // Each pair of leaflets is narrower and steeper than the last: the first reaches 22 across and
    // 14 down, the ninth 14 across and 22 down.
    for (int i = 0; i < 9; ++i) {
        const qreal t = 0.1 + i * 0.1;
        const QPointF at = frond.pointAtPercent(t);
        for (int s : { -1, 1 })
            p.drawLine(at, at + QPointF(s * (22 - i), 14 + i));
    }

    // Painted last, on the sword's own line x = 250, so the hand closes over it.
    handFromCloud(p, { 250, 504 }, 1, false, 1.0);
}

void swordsTwo(QPainter &p)
{
    // The sky ends at 430, where the sea begins; the sea in turn ends at 580, where the terrace
    // begins. Move these heights together or a gap opens.
    sky(p, QColor(0x3E, 0x3C, 0x5E), QColor(0x8C, 0x88, 0xAA), 430);
    stars(p, 30, 300, 22);
    crescent(p, { 404, 104 }, 34, QColor(0xF4, 0xEE, 0xD0), 60);
    cloud(
        p, { 120, 170 }, 220, QColor(0x9C, 0x98, 0xB8), QColor(0x6A, 0x66, 0x88), CloudStyle::Long);
    // A calm sea with rocks, a far headland.
    land(p, ridgeThrough({ { 330, 430 }, { 420, 404 }, { 520, 416 } }, 440),
        QColor(0x5C, 0x5A, 0x78), QColor(0x4A, 0x48, 0x66));
    water(p, poly({ { 0, 430 }, { kW, 430 }, { kW, 580 }, { 0, 580 } }), kSea, kSeaDeep, 6, false);
    for (const QRectF &r :
        { QRectF(30, 470, 60, 30), QRectF(400, 500, 80, 40), QRectF(330, 455, 36, 18) })
        outlined(p,
            smooth({ { r.left(), r.bottom() }, { r.left() + r.width() * 0.3, r.top() },
                { r.right() - r.width() * 0.25, r.top() + r.height() * 0.2 },
                { r.right(), r.bottom() } }),
            sideLit(r, QColor(0x6C, 0x6A, 0x80), 1.6));
    // Stone terrace and the bench.
    ground(p, 580, QColor(0x7A, 0x76, 0x8A), QColor(0xA8, 0xA4, 0xB8));
    p.setPen(QPen(alpha(kInk, 0.3), 1.5));
    // Eleven joints fan out from 60 apart at the terrace's far edge to 130 apart at the bottom,
    // which gives the depth. The outer ones run past the picture and rely on the caller's clip.
    for (int i = -5; i <= 5; ++i)
        p.drawLine(QPointF(250 + i * 60, 580), QPointF(250 + i * 130, kH));
    p.drawLine(QPointF(0, 640), QPointF(kW, 640));
    // The bench comes before the figure so that her robe falls over it.
    const QRectF seat(100, 490, 300, 110);
    outlined(p, poly({ seat.topLeft(), seat.topRight(), seat.bottomRight(), seat.bottomLeft() }),
        sideLit(seat, kCoolStone, 1.5));

    Figure f;
    f.head = { 250, 300 };
    f.r = 32;
    f.robe = QColor(0xEC, 0xEA, 0xF2);
    f.under = kWhite;
    f.hair = kHairDark;
    f.hairLength = 2.4;
    seatedFigure(p, f, 466, 614, SeatStyle::Robed);
    // Takes the same head centre and radius as the figure, and follows it so the cloth lies over
    // her eyes.
    headCloth(p, f.head, f.r, HeadCloth::Blindfold);
    // Arms crossed over the breast, each hand at the far shoulder holding a sword that rises
    // up and out past it.
    const QPointF rightHand(286, 366), leftHand(214, 366);
    // Very nearly a unit vector (0.67² + 0.74² is about 0.997), so 280 below is close to a true
    // length. The right sword is aimed at about (474, 159) and its mirror image at (26, 159), both
    // inside the picture.
    const QPointF up(0.67, -0.74);
    emblem(p, art::Suit::Swords, EmblemAt::held(rightHand, rightHand + up * 280, 0.4));
    emblem(p, art::Suit::Swords,
        EmblemAt::held(leftHand, leftHand + QPointF(-up.x(), up.y()) * 280, 0.4));
    // Each arm goes to the hand on the opposite side, which makes the cross. They follow the
    // swords so that they lie over them.
    arm(p, f, -1, { 226, 440 }, rightHand);
    arm(p, f, 1, { 274, 440 }, leftHand);
    // Comes after the second arm, which would otherwise be free to cover this hand.
    hand(p, rightHand, f.r * 0.36);
}

void swordsThree(QPainter &p)
{
    // The sky fills the full height because this card has no ground.
    sky(p, QColor(0x4A, 0x48, 0x5E), QColor(0x8E, 0x8C, 0xA0), kH);
    const QColor dark(0x6A, 0x68, 0x80), darker(0x3E, 0x3C, 0x52);
    cloud(p, { 90, 90 }, 260, dark, darker);
    cloud(p, { 400, 70 }, 280, dark, darker);
    cloud(p, { 260, 620 }, 420, dark.darker(110), darker);
    cloud(p, { 60, 560 }, 240, dark, darker);
    cloud(p, { 450, 540 }, 220, dark, darker);
    // The rain falls over the clouds but goes on before the blades and the heart, which stay
    // unstreaked.
    rain(p, 90, 3);
    // Three blades driven through the heart: the heart covers where they cross.
    emblem(p, art::Suit::Swords, EmblemAt::along({ 250, 50 }, { 250, 640 }, 0.3));
    // The slanted blades mirror each other about x = 250 and cross near (250, 439), on the line of
    // the upright one. The heart is placed at (250, 380) and painted last, so it hides that
    // crossing; shift a blade and the crossing must still fall under it.
    emblem(p, art::Suit::Swords, EmblemAt::along({ 30, 64 }, { 354, 616 }, 0.3));
    emblem(p, art::Suit::Swords, EmblemAt::along({ 470, 64 }, { 146, 616 }, 0.3));
    heart(p, { 250, 380 }, 270, QColor(0xC4, 0x24, 0x30));
}

void swordsFour(QPainter &p)
{
    // A church wall of dressed stone.
    const QColor wall(0x8C, 0x88, 0xA0), wallShade(0x58, 0x54, 0x6C);
    filled(p, poly({ { 0, 0 }, { kW, 0 }, { kW, kH }, { 0, kH } }),
        vgrad(0, 600, wall.lighter(108), wallShade));
    p.setPen(QPen(alpha(wallShade.darker(120), 0.7), 1.5));
    // Fourteen courses of 44 reach y = 636, past the floor's edge at 610; the floor, painted
    // later, covers the excess. Odd courses shift by 48, half a stone, so the upright joints don't
    // line up.
    for (int row = 0; row < 14; ++row) {
        const qreal y = 20 + row * 44;
        p.drawLine(QPointF(0, y), QPointF(kW, y));
        for (int col = 0; col < 6; ++col) {
            const qreal x = col * 96 + (row % 2) * 48;
            p.drawLine(QPointF(x, y), QPointF(x, y + 44));
        }
    }
    // The stained-glass window at the upper left: a kneeling figure in the coloured panes.
    const QRectF win(44, 56, 132, 250);
    QPainterPath arch(win.bottomLeft());
    arch.lineTo(win.left(), win.top() + win.width() / 2);
    // The arc's box is a square as wide as the window, so the top is a half circle. It starts at
    // 180 degrees, exactly where the left side ended, and the negative sweep carries it clockwise
    // over the top to the right side.
    arch.arcTo(QRectF(win.left(), win.top(), win.width(), win.width()), 180, -180);
    arch.lineTo(win.bottomRight());
    arch.closeSubpath();
    // A stroke lies half on each side of its path. The fill that follows covers the inner half,
    // leaving 8 units outside as the stone frame.
    p.setPen(QPen(wallShade.darker(140), 16));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    outlined(p, arch, QColor(0x2C, 0x4C, 0x8E));
    // setClipPath replaces the caller's clip, so everything up to the matching restore is confined
    // to the window and the restore brings the old clip back.
    p.save();
    p.setClipPath(arch);
    const QColor panes[] = { QColor(0x3A, 0x62, 0xA8), QColor(0xB8, 0x3A, 0x3A),
        QColor(0xD8, 0xB0, 0x40), QColor(0x4A, 0x8A, 0x5A), QColor(0x6A, 0x4A, 0x9A) };
    // Four panes of 33 fill the width of 132 exactly. Eight rows of 32 make 256 against a height
    // of 250, and the clip trims the last row.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF pane(win.left() + col * 33, win.top() + row * 32, 33, 32);
            // The colour index moves by 2 along a row and by 3 down a column, modulo 5, so panes
            // sharing an edge never share a colour: the first row runs 0, 2, 4, 1 and the second
            // 3, 0, 2, 4.
            filled(p,
                poly({ pane.topLeft(), pane.topRight(), pane.bottomRight(), pane.bottomLeft() }),
                alpha(panes[(row * 3 + col * 2) % 5], 0.8));
        }
    halo(p, { 120, 150 }, 40, QColor(0xFF, 0xF0, 0xA0), 0.9);
    const QPainterPath kneeler = smooth({ { 96, 176 }, { 118, 172 }, { 128, 214 }, { 144, 256 },
        { 150, 280 }, { 92, 282 }, { 84, 236 } });
    outlined(p, kneeler, sideLit(kneeler.boundingRect(), QColor(0xC4, 0x4A, 0x3A)));
    // Only the head of this figure is drawn; the kneeling body is the shape above.
    Figure saint;
    saint.head = { 116, 154 };
    saint.r = 15;
    saint.hair = QColor(0x6A, 0x4A, 0x2A);
    turnedHead(p, saint, HeadTurn::Right);
    hand(p, { 140, 196 }, 6);
    // The bars follow the pane grid and go over the kneeler, so he looks set in the glass and not
    // in front of it.
    p.setPen(QPen(QColor(0x22, 0x20, 0x2A), 3));
    for (int i = 1; i < 4; ++i)
        p.drawLine(
            QPointF(win.left() + i * 33, win.top()), QPointF(win.left() + i * 33, win.bottom()));
    for (int i = 1; i < 8; ++i)
        p.drawLine(
            QPointF(win.left(), win.top() + i * 32), QPointF(win.right(), win.top() + i * 32));
    p.restore();
    // The panes have covered the inner half of the arch's first outline, so it is drawn again, now
    // outside the clip.
    outlined(p, arch, Qt::NoBrush, 3);
    // Light from the window falls across the tomb.
    filled(p, poly({ { 60, 300 }, { 176, 300 }, { 420, 600 }, { 200, 600 } }),
        lin(QPointF(120, 300), QPointF(300, 600), QColor(0xFF, 0xF4, 0xD0, 70),
            QColor(0xFF, 0xF4, 0xD0, 0)));

    // Three swords hang point down on the wall.
    for (int i = 0; i < 3; ++i)
        emblem(p, art::Suit::Swords,
            EmblemAt::along({ 262.0 + i * 92, 56 }, { 262.0 + i * 92, 300 }, 0.45));

    // The floor, then the tomb with the fourth sword carved along its side.
    ground(p, 610, QColor(0x4C, 0x48, 0x5A), QColor(0x7A, 0x76, 0x8C));
    // Floor tiles running back to the wall.
    p.setPen(QPen(alpha(kInk, 0.35), 1.5));
    // Joints widen from 40 apart at the wall to 110 at the bottom, and the cross lines leave gaps
    // of 26, 34 and 50, growing towards the viewer.
    for (int i = -6; i <= 6; ++i)
        p.drawLine(QPointF(250 + i * 40, 610), QPointF(250 + i * 110, kH));
    for (const qreal y : { 636.0, 670.0 })
        p.drawLine(QPointF(0, y), QPointF(kW, y));
    // The chest ends at 620, ten below the floor's edge, so it stands on the floor. The slab
    // overlaps it by 2 and is painted later, which hides the seam.
    const QRectF chest(46, 424, 408, 196), slab(28, 398, 444, 28);
    outlined(p,
        poly({ chest.topLeft(), chest.topRight(), chest.bottomRight(), chest.bottomLeft() }),
        sideLit(chest, QColor(0xA8, 0xA4, 0xB6), 1.3));
    const QRectF panel(78, 462, 344, 124);
    outlined(p,
        poly({ panel.topLeft(), panel.topRight(), panel.bottomRight(), panel.bottomLeft() }),
        vgrad(panel.top(), panel.bottom(), QColor(0x7C, 0x78, 0x8E), QColor(0x9A, 0x96, 0xAA)));
    emblem(p, art::Suit::Swords, EmblemAt::along({ 106, 524 }, { 394, 524 }, 0.45));
    // A thin wash of the chest's colour, 60 of 255 opaque, over panel and sword mutes the steel so
    // the blade reads as carved.
    filled(p, poly({ panel.topLeft(), panel.topRight(), panel.bottomRight(), panel.bottomLeft() }),
        QColor(0xA8, 0xA4, 0xB6, 60));
    outlined(p, poly({ slab.topLeft(), slab.topRight(), slab.bottomRight(), slab.bottomLeft() }),
        vgrad(slab.top(), slab.bottom(), QColor(0xC8, 0xC4, 0xD4), QColor(0x94, 0x90, 0xA4)));

    // The carved knight on the lid, in mail and plate, his head on a stone pillow.
    const QColor carved(0xC6, 0xC2, 0xCE);
    outlined(p, smooth({ { 40, 398 }, { 50, 376 }, { 120, 378 }, { 126, 398 } }),
        vgrad(376, 398, carved.lighter(110), carved.darker(120)));
    // Robe, legs and hood are all shades of one stone colour, so changing carved recolours the
    // effigy.
    Figure knight;
    knight.head = { 84, 368 };
    knight.r = 26;
    knight.robe = carved;
    knight.legs = carved.darker(108);
    knight.hair = carved.darker(125); // the mail hood
    knight.face.closedEyes = true;
    lyingFigure(p, knight, 1, 360, false);
    // The face is stone too.
    p.save();
    // The veil is 60% opaque: it turns the face to stone while its features still show through.
    p.setClipPath(ellipse(knight.head, knight.r * 1.1, knight.r * 1.05));
    filled(p, ellipse(knight.head, knight.r * 1.1, knight.r * 1.05), alpha(carved, 0.6));
    p.restore();
    // The forearms rise from the elbows to the joined hands.
    tube(p, curve({ { 150, 380 }, { 206, 382 }, { 200, 344 } }), 17, carved.darker(104));
    // The nearer forearm, lighter and painted second, overlaps the darker far one; the hands then
    // cover the ends of both.
    tube(p, curve({ { 162, 372 }, { 214, 370 }, { 206, 340 } }), 17, carved);
    const QPainterPath hands = smooth({ { 190, 346 }, { 198, 306 }, { 204, 304 }, { 214, 346 } });
    outlined(p, hands, sideLit(hands.boundingRect(), carved.lighter(104)), 2);
    p.setPen(ink(1.5));
    p.drawLine(QPointF(202, 310), QPointF(202, 344));
}

void swordsFive(QPainter &p)
{
    sky(p, kSkyViolet, kSkyPale, 420);
    // Torn clouds racing over in ragged streaks.
    const QColor tornLight(0x9A, 0x94, 0xB8), tornShade(0x5E, 0x58, 0x80);
    for (const QPointF &c :
        { QPointF(110, 80), QPointF(370, 60), QPointF(400, 200), QPointF(140, 236) }) {
        // Four overlapping clouds at uneven offsets and sizes make each ragged streak, sixteen
        // clouds in all.
        cloud(p, c, 240, tornLight, tornShade, CloudStyle::Long);
        cloud(p, c + QPointF(70, 26), 170, tornLight, tornShade, CloudStyle::Long);
        cloud(p, c + QPointF(-60, 30), 130, tornLight.lighter(108), tornShade, CloudStyle::Long);
        cloud(p, c + QPointF(-20, -22), 110, tornLight, tornShade, CloudStyle::Long);
    }
    // A grey sea beyond the shore.
    water(p, poly({ { 0, 400 }, { kW, 400 }, { kW, 470 }, { 0, 470 } }), kSea, kSeaDeep, 3, false);
    land(p, ridgeThrough({ { -10, 330 }, { 50, 336 }, { 110, 380 }, { 150, 404 } }, 420),
        QColor(0x6C, 0x68, 0x84), QColor(0x56, 0x52, 0x6E));
    // The shore's edge lies between 448 and 470, so it covers the straight lower edge of the sea
    // at 470.
    land(p, ridgeThrough({ { -10, 470 }, { 200, 452 }, { 380, 462 }, { 510, 448 } }, kH),
        QColor(0x8E, 0x9A, 0x82), QColor(0x56, 0x5E, 0x50));

    // Two beaten men walk away toward the water.
    for (int i = 0; i < 2; ++i) {
        Figure w;
        // The second man is 68 to the right and 12 lower. Each stands ten head radii below his
        // head's centre, at 528 and 540.
        w.head = QPointF(372 + i * 68, 398 + i * 12);
        w.r = 13;
        w.robe = i ? QColor(0x7A, 0x6A, 0x5A) : kGreyBlue;
        w.legs = w.robe.darker(125);
        w.hair = i ? kHairDark : QColor(0x8A, 0x6A, 0x3A);
        w.face.tilt = i ? 0 : 12;
        walkingFigure(p, w, w.head.y() + 10 * w.r, Walk::facing(1, 0.35, HeadTurn::Back));
        // The first man's hand comes up to 6 below his head's centre, close to his face; the
        // second man's hangs at 72. The side switches with i, so the call after this one draws the
        // other arm, hanging for both.
        arm(p, w, i ? -1 : 1, w.head + QPointF(i ? -18 : 18, 44),
            w.head + QPointF(i ? -14 : 10, i ? 72 : 6));
        arm(p, w, i ? 1 : -1, w.head + QPointF(i ? 20 : -18, 48),
            w.head + QPointF(i ? 18 : -16, 76));
    }

    // The victor smirks at them, holding three of the swords; two lie at his feet.
    emblem(p, art::Suit::Swords, EmblemAt::along({ 226, 640 }, { 460, 612 }, 0.42));
    Figure f;
    f.head = { 180, 296 };
    f.r = 33;
    f.robe = kViolet;
    f.sleeve = kViolet.lighter(110);
    f.legs = QColor(0xB8, 0xB4, 0xC8);
    f.hair = QColor(0xB0, 0x7A, 0x3A);
    f.face.look = 1;
    f.face.smile = true;
    standingFigure(p, f, 622);
    // Two swords share one fist: they are held at y = 436 and 452, and the arm, painted after
    // them, ends between at 446. Keep the arm last so it covers both grips.
    emblem(p, art::Suit::Swords, EmblemAt::held({ 254, 436 }, { 258, 212 }, 0.42));
    emblem(p, art::Suit::Swords, EmblemAt::held({ 262, 452 }, { 400, 262 }, 0.42));
    arm(p, f, 1, { 246, 404 }, { 258, 446 });
    // The far end lies lower than the hand, 683 against 470, so this sword points down.
    emblem(p, art::Suit::Swords, EmblemAt::held({ 112, 470 }, { 93, 683 }, 0.42));
    arm(p, f, -1, { 118, 410 }, { 112, 464 });
    // The fifth sword lies lowest in the picture and so nearest, which is why it is painted over
    // everything else.
    emblem(p, art::Suit::Swords, EmblemAt::along({ 300, 694 }, { 486, 664 }, 0.42));
}

} // namespace scenes
