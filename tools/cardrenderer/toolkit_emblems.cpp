#include "toolkit.h"

#include "art.h"

#include <QPainter>

#include <cmath>

// The suit emblems set into a scene, drawn as the card's plate draws them wherever they stand.

namespace toolkit {

EmblemAt EmblemAt::standing(QPointF foot, qreal h, qreal angle)
{
    EmblemAt at;
    at.anchor = Anchor::Standing;
    at.a = foot;
    at.size = h;
    at.angle = angle;
    return at;
}

EmblemAt EmblemAt::along(QPointF foot, QPointF head, qreal slim)
{
    EmblemAt at;
    at.anchor = Anchor::Along;
    at.a = foot;
    at.b = head;
    at.slim = slim;
    return at;
}

EmblemAt EmblemAt::held(QPointF grip, QPointF tip, qreal slim)
{
    // The sword emblem's grip is centred 0.18 of its length from the pommel's end.
    return along(tip + (grip - tip) / 0.8225, tip, slim);
}

EmblemAt EmblemAt::coin(QPointF centre, qreal d, qreal squash)
{
    EmblemAt at;
    at.anchor = Anchor::Coin;
    at.a = centre;
    at.size = d;
    at.squash = squash;
    return at;
}

EmblemAt EmblemAt::staff(QPointF foot, QPointF top, qreal width, bool mirrored)
{
    EmblemAt at;
    at.anchor = Anchor::Staff;
    at.a = foot;
    at.b = top;
    at.size = width;
    at.mirrored = mirrored;
    return at;
}

void emblem(QPainter &p, art::Suit suit, const EmblemAt &at)
{
    p.save();
    switch (at.anchor) {
    case EmblemAt::Anchor::Standing:
        // The emblems are drawn centred in a box 100 tall whose lowest point is 49 below the
        // centre.
        p.translate(at.a);
        p.rotate(at.angle);
        art::drawEmblem(p, suit, QPointF(0, -at.size * 0.49), at.size);
        break;
    case EmblemAt::Anchor::Along: {
        const QPointF d = at.b - at.a;
        p.translate((at.a + at.b) / 2);
        p.rotate(std::atan2(d.x(), -d.y()) * 180 / kPi);
        p.scale(at.slim, 1);
        art::drawEmblem(p, suit, QPointF(0, 0), std::hypot(d.x(), d.y()));
        break;
    }
    case EmblemAt::Anchor::Coin:
        p.translate(at.a);
        p.scale(1, at.squash);
        // The pentacle's disc is 96 of its 100 units.
        art::drawEmblem(p, suit, QPointF(0, 0), at.size / 0.96);
        p.restore();
        p.setPen(ink());
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at.a, at.size / 2, at.size / 2 * at.squash);
        return;
    case EmblemAt::Anchor::Staff: {
        // The wand emblem's staff runs 96 units from foot to cut top and is 13.4 wide at scale 1.
        const QPointF d = at.b - at.a;
        p.translate((at.a + at.b) / 2);
        p.rotate(std::atan2(d.y(), d.x()) * 180 / kPi + 90);
        p.scale((at.mirrored ? -at.size : at.size) / 13.4, std::hypot(d.x(), d.y()) / 96);
        art::drawEmblem(p, suit, QPointF(0, 0), 100);
        break;
    }
    }
    p.restore();
}

} // namespace toolkit
