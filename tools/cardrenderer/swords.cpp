#include "art.h"
#include "scenes.h"

// The swords of the minor arcana, one scene per card. They still show the pips and the court
// symbols until their scenes are painted.

namespace scenes {

void swordsAce(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, art::Ace);
}

void swordsTwo(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 2);
}

void swordsThree(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 3);
}

void swordsFour(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 4);
}

void swordsFive(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 5);
}

void swordsSix(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 6);
}

void swordsSeven(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 7);
}

void swordsEight(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 8);
}

void swordsNine(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 9);
}

void swordsTen(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, 10);
}

void swordsPage(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, art::Page);
}

void swordsKnight(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, art::Knight);
}

void swordsQueen(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, art::Queen);
}

void swordsKing(QPainter &p)
{
    art::drawMinor(p, art::Suit::Swords, art::King);
}

} // namespace scenes
