/*
 * Finds the drawing function for a card in constant tables: a major by its number, other cards by
 * suit and then rank. Whatever falls outside the tables gives null, so a caller must test the
 * result before calling it.
 */
#include "scenetable.h"

#include "scenes.h"

#include <array>

namespace scenes {

namespace {

using Suit = std::array<Scene, 14>;

// In deck order: the majors 0 to 21, then each suit from the ace to the king.
constexpr std::array<Scene, 22> majors { theFool, theMagician, theHighPriestess, theEmpress,
    theEmperor, theHierophant, theLovers, theChariot, strength, theHermit, wheelOfFortune, justice,
    theHangedMan, death, temperance, theDevil, theTower, theStar, theMoon, theSun, judgement,
    theWorld };

// The position is the rank less one. A left-out entry still compiles: later cards shift down and
// the last becomes null.
constexpr Suit wands { wandsAce, wandsTwo, wandsThree, wandsFour, wandsFive, wandsSix, wandsSeven,
    wandsEight, wandsNine, wandsTen, wandsPage, wandsKnight, wandsQueen, wandsKing };
constexpr Suit cups { cupsAce, cupsTwo, cupsThree, cupsFour, cupsFive, cupsSix, cupsSeven,
    cupsEight, cupsNine, cupsTen, cupsPage, cupsKnight, cupsQueen, cupsKing };
constexpr Suit swords { swordsAce, swordsTwo, swordsThree, swordsFour, swordsFive, swordsSix,
    swordsSeven, swordsEight, swordsNine, swordsTen, swordsPage, swordsKnight, swordsQueen,
    swordsKing };
constexpr Suit pentacles { pentaclesAce, pentaclesTwo, pentaclesThree, pentaclesFour, pentaclesFive,
    pentaclesSix, pentaclesSeven, pentaclesEight, pentaclesNine, pentaclesTen, pentaclesPage,
    pentaclesKnight, pentaclesQueen, pentaclesKing };
// Indexed by art::Suit.
constexpr std::array<Suit, 4> minors { wands, cups, swords, pentacles };

} // namespace

Scene sceneFor(const CardFace &face)
{
    // The number is checked while still signed, before it becomes an index.
    if (face.major)
        return face.number >= 0 && face.number < int(majors.size()) ? majors[size_t(face.number)]
                                                                    : nullptr;
    if (face.rank < 1 || face.rank > 14)
        return nullptr;
    // A negative suit turns into a huge size_t, so the single comparison below covers both ends.
    const auto suit = size_t(face.suit);
    // Rank 11 reads index 10, the page.
    return suit < minors.size() ? minors[suit][size_t(face.rank - 1)] : nullptr;
}

} // namespace scenes
