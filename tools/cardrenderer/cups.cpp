#include "art.h"
#include "scenes.h"

// The cups of the minor arcana, one scene per card. They still show the pips and the court
// symbols until their scenes are painted.

namespace scenes {

void cupsAce(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, art::Ace);
}

void cupsTwo(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 2);
}

void cupsThree(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 3);
}

void cupsFour(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 4);
}

void cupsFive(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 5);
}

void cupsSix(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 6);
}

void cupsSeven(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 7);
}

void cupsEight(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 8);
}

void cupsNine(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 9);
}

void cupsTen(QPainter &p)
{
    art::drawMinor(p, art::Suit::Cups, 10);
}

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
