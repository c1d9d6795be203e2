#include "art.h"
#include "scenes.h"

// The pentacles of the minor arcana, one scene per card. They still show the pips and the court
// symbols until their scenes are painted.

namespace scenes {

void pentaclesAce(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, art::Ace);
}

void pentaclesTwo(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 2);
}

void pentaclesThree(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 3);
}

void pentaclesFour(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 4);
}

void pentaclesFive(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 5);
}

void pentaclesSix(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 6);
}

void pentaclesSeven(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 7);
}

void pentaclesEight(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 8);
}

void pentaclesNine(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 9);
}

void pentaclesTen(QPainter &p)
{
    art::drawMinor(p, art::Suit::Pentacles, 10);
}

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
