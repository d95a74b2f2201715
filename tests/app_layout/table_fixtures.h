// Deals of the table tests, and a game showing one of them as the window would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "deal/hand_text.h"
#include "play/game.h"
#include "play/play_operations.h"

namespace tricklet::fixtures {

inline CardOwners ownersOf(const std::u16string& west, const std::u16string& north,
                           const std::u16string& east, const std::u16string& south) {
  const HandsParse parse = parseHands({west, north, east, south});
  EXPECT_EQ(parse.messageId, 0) << "fixture deal does not parse";
  return parse.owners;
}

// West's slots: SA SK S3 S2 HK H5 H4 C8 C7 C6 DQ DJ D9 (clubs before diamonds).
inline CardOwners fullDeal() {
  return ownersOf(u"AK32.K54.QJ9.876", u"QJ7.AQJ2.K86.KT9", u"T986.T9.A754.AJ5",
                  u"54.8763.T32.Q432");
}

inline CardOwners threeCardDeal() { return ownersOf(u"AK.Q", u"QJ.A", u"T9.K", u"87.J"); }

inline CardIndex card(const char* name) {
  const std::string suits = "SHDC", ranks = "23456789TJQKA";
  return cardOf(static_cast<Suit>(suits.find(name[0])), static_cast<Rank>(ranks.find(name[1])));
}

// The window's bookkeeping around a game: display records kept in step with the play.
struct TableGame {
  Game game;  // never started: every job runs at once inside the operation

  void show(const CardOwners& owners) {
    buildHandLayout(owners, game.display.handLayout);
    int cards = 0;
    for (int owner : owners) cards += owner >= 0;
    for (int& left : game.display.cardsLeft) left = cards / 4;
  }
  void startPlay(const CardOwners& owners, Seat leader, Strain strain) {
    show(owners);
    startWithContract(game, leader, strain, owners);
    computeDisplayValues(game);
  }
  void startTable(const CardOwners& owners, Seat recordedDeclarer, Strain recordedStrain) {
    CardIndex noPlay[52];
    for (CardIndex& slot : noPlay) slot = NO_CARD;
    show(owners);
    startWithoutContract(game, owners, recordedDeclarer, recordedStrain, 0, noPlay);
    computeDisplayValues(game);
  }
  void play(const char* name) {
    const Seat player = game.play.toMove;
    ASSERT_TRUE(playCard(game, card(name))) << name;
    --game.display.cardsLeft[player];
    computeDisplayValues(game);
  }
};

}  // namespace tricklet::fixtures
