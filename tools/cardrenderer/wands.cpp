#include "art.h"
#include "scenes.h"

// The wands of the minor arcana, one scene per card. They still show the pips and the court
// symbols until their scenes are painted.

namespace scenes {

void wandsAce(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, art::Ace);
}

void wandsTwo(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 2);
}

void wandsThree(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 3);
}

void wandsFour(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 4);
}

void wandsFive(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 5);
}

void wandsSix(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 6);
}

void wandsSeven(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 7);
}

void wandsEight(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 8);
}

void wandsNine(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 9);
}

void wandsTen(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, 10);
}

void wandsPage(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, art::Page);
}

void wandsKnight(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, art::Knight);
}

void wandsQueen(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, art::Queen);
}

void wandsKing(QPainter &p)
{
    art::drawMinor(p, art::Suit::Wands, art::King);
}

} // namespace scenes
