#pragma once

class QPainter;

// The pictures inside the card frame, one function per card. Each draws into the logical box
// (0, 0)–(500, 720); the caller has set the transform and the clip, turned antialiasing on and
// restores the painter afterwards. scenetable.cpp says which draws which card.
namespace scenes {

// Major arcana, 0 to 21.
void theFool(QPainter &p);
void theMagician(QPainter &p);
void theHighPriestess(QPainter &p);
void theEmpress(QPainter &p);
void theEmperor(QPainter &p);
void theHierophant(QPainter &p);
void theLovers(QPainter &p);
void theChariot(QPainter &p);
void strength(QPainter &p);
void theHermit(QPainter &p);
void wheelOfFortune(QPainter &p);
void justice(QPainter &p);
void theHangedMan(QPainter &p);
void death(QPainter &p);
void temperance(QPainter &p);
void theDevil(QPainter &p);
void theTower(QPainter &p);
void theStar(QPainter &p);
void theMoon(QPainter &p);
void theSun(QPainter &p);
void judgement(QPainter &p);
void theWorld(QPainter &p);

// Wands: the numbered cards in wands.cpp, the courts in wands_court.cpp.
void wandsAce(QPainter &p);
void wandsTwo(QPainter &p);
void wandsThree(QPainter &p);
void wandsFour(QPainter &p);
void wandsFive(QPainter &p);
void wandsSix(QPainter &p);
void wandsSeven(QPainter &p);
void wandsEight(QPainter &p);
void wandsNine(QPainter &p);
void wandsTen(QPainter &p);
void wandsPage(QPainter &p);
void wandsKnight(QPainter &p);
void wandsQueen(QPainter &p);
void wandsKing(QPainter &p);

// Cups: the Ace to the Five in cups.cpp, the Six to the Ten in cups_06_10.cpp, the courts in
// cups_court.cpp.
void cupsAce(QPainter &p);
void cupsTwo(QPainter &p);
void cupsThree(QPainter &p);
void cupsFour(QPainter &p);
void cupsFive(QPainter &p);
void cupsSix(QPainter &p);
void cupsSeven(QPainter &p);
void cupsEight(QPainter &p);
void cupsNine(QPainter &p);
void cupsTen(QPainter &p);
void cupsPage(QPainter &p);
void cupsKnight(QPainter &p);
void cupsQueen(QPainter &p);
void cupsKing(QPainter &p);

// Swords: the Ace to the Five in swords.cpp, the Six to the Ten in swords_06_10.cpp, the courts in
// swords_court.cpp.
void swordsAce(QPainter &p);
void swordsTwo(QPainter &p);
void swordsThree(QPainter &p);
void swordsFour(QPainter &p);
void swordsFive(QPainter &p);
void swordsSix(QPainter &p);
void swordsSeven(QPainter &p);
void swordsEight(QPainter &p);
void swordsNine(QPainter &p);
void swordsTen(QPainter &p);
void swordsPage(QPainter &p);
void swordsKnight(QPainter &p);
void swordsQueen(QPainter &p);
void swordsKing(QPainter &p);

// Pentacles: the Ace to the Five in pentacles.cpp, the Six to the Ten in pentacles_06_10.cpp, the
// courts in pentacles_court.cpp.
void pentaclesAce(QPainter &p);
void pentaclesTwo(QPainter &p);
void pentaclesThree(QPainter &p);
void pentaclesFour(QPainter &p);
void pentaclesFive(QPainter &p);
void pentaclesSix(QPainter &p);
void pentaclesSeven(QPainter &p);
void pentaclesEight(QPainter &p);
void pentaclesNine(QPainter &p);
void pentaclesTen(QPainter &p);
void pentaclesPage(QPainter &p);
void pentaclesKnight(QPainter &p);
void pentaclesQueen(QPainter &p);
void pentaclesKing(QPainter &p);

} // namespace scenes
