// The program's own words for the failures of PBN files and games, by the string number
// that openFailureMessage and loadFailureMessage give; the command line prints the same
// texts as the program's message boxes.
#pragma once

namespace tricklet::cli {

const char* pbnMessageText(int messageId);

}  // namespace tricklet::cli
