#include "art.h"
#include "scenes.h"

namespace scenes {

void cupsPage(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, art::Page);
}

void cupsKnight(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, art::Knight);
}

void cupsQueen(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, art::Queen);
}

void cupsKing(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, art::King);
}

} // namespace scenes
