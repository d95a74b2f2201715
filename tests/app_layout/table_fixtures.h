// Deals of the table tests, and a game showing one of them as the window would.
#pragma once

#include "../play/play_fixtures.h"

namespace tricklet::fixtures {

// West's slots: SA SK S3 S2 HK H5 H4 C8 C7 C6 DQ DJ D9 (clubs before diamonds).
inline CardOwners tableDeal() {
  return dealOf(u"AK32.K54.QJ9.876", u"QJ7.AQJ2.K86.KT9", u"T986.T9.A754.AJ5", u"54.8763.T32.Q432");
}

inline CardOwners threeCardDeal() { return dealOf(u"AK.Q", u"QJ.A", u"T9.K", u"87.J"); }

// The window's bookkeeping around a game whose worker never starts, so that every job runs
// at once inside the operation: display records kept in step with the play.
struct TableGame : CountingGame {
  void startPlay(const CardOwners& owners, Seat leader, Strain strain) {
    showDeal(owners);
    startWithContract(game, leader, strain, owners);
    computeDisplayValues(game);
  }
  void startTable(const CardOwners& owners, Seat recordedDeclarer, Strain recordedStrain) {
    showDeal(owners);
    startWithoutContract(game, owners, recordedDeclarer, recordedStrain, 0, noRecordedPlay());
    computeDisplayValues(game);
  }
  void play(const char* name) {
    ASSERT_TRUE(playCard(game, card(name))) << name;
    computeDisplayValues(game);
  }
};

}  // namespace tricklet::fixtures
