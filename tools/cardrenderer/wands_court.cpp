#include "scenes.h"
#include "toolkit.h"
#include "wands.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

// The wands courts: a page in the desert, a knight on a rearing horse, a queen with her
// sunflower and black cat, a king among lions and salamanders.

namespace scenes {

using namespace toolkit;
using namespace scenes::wands;

namespace {

// Pointed dunes on the skyline, each with a sharp crest, lit on the left.
void dunes(QPainter &p, const QVector<QPointF> &peaks, qreal baseY)
{
    for (const auto &pk : peaks) {
        const qreal h = baseY - pk.y(), w = h * 1.7;
        const QPainterPath dune
            = smooth({ { pk.x() - w, baseY + 4 }, { pk.x() - w * 0.4, baseY - h * 0.55 }, pk,
                         { pk.x() + w * 0.45, baseY - h * 0.5 }, { pk.x() + w, baseY + 4 } },
                false);
        filled(p, dune, vgrad(pk.y(), baseY, kOchre.lighter(125), kOchre.lighter(108)));
        // The lee side falls into shade from the crest.
        p.save();
        p.setClipPath(dune, Qt::IntersectClip);
        filled(p,
            smooth({ pk, { pk.x() + w * 0.45, baseY - h * 0.5 }, { pk.x() + w, baseY + 4 },
                { pk.x() + w * 0.1, baseY + 4 } }),
            kOchre.darker(106));
        p.restore();
    }
}

// Small flames strewn over a garment, clipped to it.
void flamePattern(QPainter &p, const QPainterPath &garment, QPointF from, qreal step, int rows)
{
    p.save();
    p.setClipPath(garment, Qt::IntersectClip);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < 6; ++col)
            flame(p, from + QPointF(col * step + (row % 2) * step / 2, row * step * 0.9),
                step * 0.3, step * 0.45);
    p.restore();
}

// Blossoms opening at the top of a flowering staff.
void blossoms(QPainter &p, QPointF top, qreal r)
{
    const QPointF at[] = { { -0.9, 0.6 }, { 0.9, 0.3 }, { -0.1, -0.5 }, { 0.7, 1.6 } };
    for (const auto &a : at)
        rose(p, top + a * r * 1.4, r, QColor(0xF4, 0xA8, 0xB8));
}

} // namespace

void wandsPage(QPainter &p)
{
    sky(p, QColor(0xF2, 0xA0, 0x5A), kSkyPale, 470);
    dunes(p, { { 90, 392 }, { 250, 350 }, { 410, 400 } }, 470);
    sandGround(p, 468);

    Figure page;
    page.head = { 226, 300 };
    page.r = 32;
    page.robe = kYellow;
    page.under = QColor();
    page.sleeve = kYellow.darker(106);
    page.legs = kOrange.darker(115);
    page.hair = kHairGold;
    page.face = { 0.8, false, true, -20 };
    standingFigure(p, page, 640);
    const QPainterPath tunic = robePath(page, page.head.y() + page.r * 6.6, page.r * 2.1);
    flamePattern(p, tunic, page.head + QPointF(-page.r * 2.4, page.r * 2.4), 30, 5);
    outlined(p, tunic, Qt::NoBrush);
    head(p, page);
    hat(p, page.head, page.r, kOrange, HatStyle::Feathered, kRed);
    // He holds the staff before him in both hands and looks up to its top.
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(292, 700), QPointF(292, 70), 24));
    arm(p, page, 1, QPointF(282, 420), QPointF(288, 392));
    arm(p, page, -1, QPointF(208, 470), QPointF(286, 470));
}

void wandsKnight(QPainter &p)
{
    sky(p, QColor(0xD2, 0x58, 0x22), QColor(0xF6, 0xB8, 0x5C), 500);
    filled(p, poly({ { 290, 482 }, { 400, 396 }, { 510, 482 } }), kOchre);
    filled(p, poly({ { 400, 396 }, { 510, 482 }, { 420, 482 } }), kOchreDark);
    dunes(p, { { 60, 448 }, { 170, 462 } }, 482);
    sandGround(p, 480);

    // The horse rears up on its hind legs; the rider leans into the rise.
    const QPointF hooves(190, 650);
    filled(p, ellipse(hooves + QPointF(0, 4), 100, 14), alpha(kOchreDark.darker(140), 0.35));
    cloud(p, hooves + QPointF(-70, -6), 90, kSand.lighter(108), kSandShade);
    horse(p, hooves, 1.0, false,
        { QColor(0xB0, 0x5A, 0x2A), QColor(0x7A, 0x36, 0x18), QColor(0x4A, 0x22, 0x10) },
        Gait::Rear);
    const QPointF seat = saddle(hooves, 1.0, false, Gait::Rear);
    cloud(p, hooves + QPointF(60, 0), 70, kSand.lighter(108), kSandShade);
    Figure knight;
    knight.r = 25;
    knight.robe = kYellow;
    knight.sleeve = kSteel;
    knight.legs = kSteel;
    knight.under = QColor();
    knight.face.look = 0.7;
    const QPointF head = seat + QPointF(knight.r * 0.1, -knight.r * 4.4);
    p.save();
    p.translate(seat);
    p.rotate(12);
    p.translate(-seat);
    rider(p, knight, seat, false);
    helmet(p, head, knight.r, kOrange, 1);
    // The staff held aloft in his forward hand.
    const QPointF grip = head + QPointF(knight.r * 2.7, knight.r * 3.8);
    emblem(p, art::Suit::Wands,
        EmblemAt::staff(grip + QPointF(10, 80), grip + QPointF(-50, -330), 19));
    hand(p, grip, knight.r * 0.38);
    p.restore();
}

void wandsQueen(QPainter &p)
{
    sky(p, kSkyYellow, kSkyPale, 460);
    land(p, ridge(470, 20, 1.2, 0.4), kSand, kSandShade);
    sandGround(p, 560);
    const QRectF back(150, 150, 200, 300);
    throne(p, back, QColor(0xE0, 0x80, 0x2E), 120, ThroneStyle::Arched);
    sunflower(p, QPointF(250, 178), 20);
    for (int side : { -1, 1 })
        lionHead(p, QPointF(250 + side * 84, 232), 22, kGold, kGold.darker(120), 0);

    Figure queen;
    queen.head = { 250, 260 };
    queen.r = 28;
    queen.robe = kYellow;
    queen.under = kWhite;
    queen.hair = kHairGold.darker(115);
    queen.hairLength = 3;
    queen.face = { 0, false, true, 0 };
    seatedFigure(p, queen, 450, 600);
    crown(p, queen.head + QPointF(0, -queen.r * 0.8), 58, 30, 5, CrownStyle::Pearled);
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(128, 610), QPointF(128, 120), 20));
    arm(p, queen, -1, QPointF(160, 380), QPointF(132, 356));
    // The sunflower in her other hand.
    tube(p, bend(QPointF(346, 450), QPointF(352, 390), QPointF(352, 330)), 5, kGreen);
    leaf(p, QPointF(350, 400), 28, -30);
    sunflower(p, QPointF(352, 320), 30);
    arm(p, queen, 1, QPointF(332, 390), QPointF(346, 430));
    blackCat(p, QPointF(250, 694), 116);
}

void wandsKing(QPainter &p)
{
    sky(p, kSkyAmber, kSkyPale, 450);
    land(p, ridge(440, 50, 1.1, 2.2, 0.4), kOchre, kOchreDark);
    sandGround(p, 560);
    const QRectF back(135, 100, 230, 350);
    throne(p, back, QColor(0xC8, 0x7A, 0x3A), 120);
    // Salamanders carved either side of the head, gold lions on the corners.
    salamander(p, QPointF(176, 188), 80, 1, kGold);
    salamander(p, QPointF(324, 188), 80, -1, kGold);
    for (int side : { -1, 1 })
        lionHead(p, QPointF(250 + side * 115, 100), 30, kGold, kGold.darker(120), 0);

    Figure king;
    king.head = { 250, 250 };
    king.r = 28;
    king.robe = QColor(0xA8, 0x1E, 0x2A);
    king.under = kGold;
    king.hair = kHairDark;
    king.face = { 0.2, false, false, 0 };
    seatedFigure(p, king, 440, 600);
    // The beard sits a little low so the eyes show under the tall crown.
    beard(p, king.head + QPointF(0, king.r * 0.18), king.r * 0.95, kHairDark, 1.8);
    crown(p, king.head + QPointF(0, -king.r * 1.32), 62, 52, 5);
    emblem(p, art::Suit::Wands, EmblemAt::staff(QPointF(374, 640), QPointF(374, 160), 22, true));
    blossoms(p, QPointF(374, 170), 9);
    arm(p, king, 1, QPointF(344, 384), QPointF(370, 364));
    arm(p, king, -1, QPointF(184, 392), QPointF(208, 440));
    salamander(p, QPointF(104, 668), 110, 1, kOrange);
}

} // namespace scenes
