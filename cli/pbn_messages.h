// The program's own words for the failures of PBN files and games, by the string number
// that openFailureMessage and loadFailureMessage give; the command line prints the same
// texts as the program's message boxes.
#pragma once

#include <string>

namespace tricklet::cli {

const char* pbnMessageText(int messageId);

// The message for a failed open or scan of a file: the program's own words, more exact
// where the tool can say more (an access refused at the open, a file beyond the reader's
// offsets); a syntax fault gets its line and column from where.
std::string fileFailureText(int failure, const std::string& where = {});

}  // namespace tricklet::cli
