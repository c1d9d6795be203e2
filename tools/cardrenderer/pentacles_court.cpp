#include "art.h"
#include "scenes.h"

namespace scenes {

void pentaclesPage(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, art::Page);
}

void pentaclesKnight(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, art::Knight);
}

void pentaclesQueen(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, art::Queen);
}

void pentaclesKing(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, art::King);
}

} // namespace scenes
