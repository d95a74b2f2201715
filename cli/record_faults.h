// The tool's words for what is wrong with a game's record: the rule a Deal value broke,
// and Contract, Declarer or Play values and play-section words that the program would
// pass over in silence (the window loads such a game without them).
#pragma once

#include <string>

#include "cli/tag_locations.h"
#include "deal/deal_fault.h"
#include "pbn/game_tags.h"
#include "pbn/pbn_reader.h"

namespace tricklet::cli {

// "SA is given twice (to N and to E)": the rule the deal broke.
std::string dealFaultText(const DealFault& fault);

// The message for a refused Deal value: "Deal is invalid: ..." or, for a deal the analysis
// cannot use, "cannot analyse a deal with unknown hands".
std::string dealRejection(const char* value, const DealFault& fault);

// The same for a deal refused by the rule it broke, whatever gave it (a LIN board's md).
std::string dealFaultMessage(const DealFault& fault);

// "Contract '8NT' is not a contract", "Play: 'S10' is not a card": the first fault of the
// game's Contract, Declarer and Play tags (a "#" value as it copies earlier's) and its play
// section, or empty. The reader reads the play section from the game's file.
std::string recordFault(PbnReader& reader, const GameLocation& game,
                        const EarlierTagValues& earlier);

}  // namespace tricklet::cli
