// Shared fixtures of the play tests: deals from hand texts, card names, a game whose
// notifications are counted, and a snapshot of everything that describes the position.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "deal/hand_text.h"
#include "play/game.h"
#include "play/play_operations.h"

namespace tricklet::fixtures {

// Hands of West, North, East and South as "spades.hearts.diamonds.clubs".
inline CardOwners dealOf(const std::u16string& west, const std::u16string& north,
                         const std::u16string& east, const std::u16string& south) {
  const HandsParse parse = parseHands({west, north, east, south});
  EXPECT_EQ(parse.messageId, 0) << "fixture deal does not parse";
  return parse.owners;
}

// A full deal without anything special about it.
inline CardOwners fullDeal() {
  return dealOf(u"KQT2.8653.A7.K32", u"A.KJT.9654.AQ876", u"9743.74.QJ32.J95", u"J865.AQ92.KT8.T4");
}

// A full deal whose card values with East leading in spades take the engine far longer than a
// stop or the next play takes to arrive, even on a loaded machine: tests of stopped jobs rely
// on it.
inline CardOwners slowDeal() {
  return dealOf(u"9832..K8652.KQ85", u"A65.9876..AJ9743", u"Q4.KJT32.QT93.T2", u"KJT7.AQ54.AJ74.6");
}

// A recorded play of 52 empty slots, as the New Deal dialog passes it.
inline const CardIndex* noRecordedPlay() {
  static const std::array<CardIndex, 52> nothing = [] {
    std::array<CardIndex, 52> slots;
    slots.fill(NO_CARD);
    return slots;
  }();
  return nothing.data();
}

// "HK" is the king of hearts: suit letter, then rank letter.
inline CardIndex card(const char* name) {
  const std::string suits = "SHDC", ranks = "23456789TJQKA";
  return cardOf(static_cast<Suit>(suits.find(name[0])), static_cast<Rank>(ranks.find(name[1])));
}

struct Notifications {
  std::atomic<int> done{0};
  std::atomic<int> failed{0};
  AnalysisNotify recorder() {
    return
        [this](AnalysisOutcome outcome) { ++(outcome == AnalysisOutcome::DONE ? done : failed); };
  }
};

// Notifications first: the game's worker calls into them until it is destroyed.
struct CountingGame {
  Notifications notes;
  Game game{notes.recorder()};

  // What the window does when it installs a deal.
  void showDeal(const CardOwners& owners) { buildHandLayout(owners, game.display.handLayout); }
};

// The position and the trick in progress, for comparing two moments of a game. Between
// tricks the trick fields mean nothing and are left out.
inline std::vector<int> positionOf(const Game& game) {
  const PlayState& play = game.play;
  std::vector<int> fields{play.playIndex, play.trickNumber,    play.positionInTrick,
                          play.toMove,    play.eastWestTricks, play.isTrumpContract};
  if (play.positionInTrick > 0)
    fields.insert(fields.end(), {play.ledSuit, play.winningSeat, int(play.winningRankBit),
                                 play.trumpsInTrick, play.followersInTrick});
  for (int suit = 0; suit < 4; ++suit) fields.push_back(int(game.board.remaining[suit]));
  for (int suit = 0; suit < 4; ++suit) fields.push_back(game.board.suitMap[suit]);
  return fields;
}

// Plays the first card that toMove may play; -1 when none is accepted.
inline CardIndex playAnyCard(Game& game) {
  for (CardIndex candidate = 0; candidate < 52; ++candidate)
    if (playCard(game, candidate)) return candidate;
  return NO_CARD;
}

// The values of the game's current position, complete, must be those that a new game finds
// after playing the same cards.
inline void expectValuesOfAFreshEngine(const Game& game, const CardOwners& owners) {
  const PlayState& play = game.play;
  ASSERT_EQ(game.engine.valuesReady[play.playIndex], 1) << "at rest the values are complete";
  CountingGame fresh;
  ASSERT_TRUE(fresh.game.worker.startWorker());
  startWithContract(fresh.game, play.tricks[0].leader, play.strain, owners);
  for (int index = 0; index < play.playIndex; ++index)
    ASSERT_TRUE(playCard(fresh.game, play.tricks[index / 4].cards[index % 4]));
  fresh.game.worker.waitUntilIdle();
  ASSERT_EQ(fresh.game.engine.valuesReady[play.playIndex], 1);
  for (CardIndex card = 0; card < 52; ++card)
    ASSERT_EQ(game.engine.cardValues[play.playIndex][card],
              fresh.game.engine.cardValues[play.playIndex][card])
        << "card " << card << " at play index " << play.playIndex;
}

}  // namespace tricklet::fixtures
