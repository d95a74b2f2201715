// BBO's LIN files (hand records, vugraph archives, downloaded hands) read into the same game
// records as PBN games. A LIN file is a run of tag|value| pairs: qx opens a board (room and
// number), md gives the dealer and the hands, sv the vulnerability, ah the title, pn the
// players, mb the calls, pc the played cards and mc a claim; every other tag is skipped. The
// contract and declarer come from the auction. The file is read whole from memory; texts stay
// the file's 8-bit bytes, as PBN texts do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pbn/game_tags.h"
#include "platform/file_reader.h"

namespace tricklet {

struct LinBoard {
  std::int32_t position = 0;  // offset of the board's first pair
  std::string board;          // the board's number, "7"; empty when the file gives none
  std::string title;          // ah's text, "Board 7"
  char room = 0;              // 'o' open room, 'c' closed room, 0 when not said
  std::string event;          // the first field of the file's vg pair
  std::string names[4];       // West, North, East, South; empty when not given
  RecordedDeal deal{};        // the play in order of play, up to a claim
  Seat dealer = NO_SEAT;
  std::string vulnerable;  // "None", "NS", "EW" or "All" as PBN writes it; empty when not given
  int claim = -1;          // the declarer's total tricks by a claim; -1 without one
  std::string error;       // why the board cannot be used; empty when it can
  DealFault dealFault;     // the rule the deal broke, when that is why it cannot be used
};

// Whether bytes begin, after blanks and line ends, with a pair that LIN files begin with.
bool beginsWithLinPair(std::string_view bytes);

// Whether path names a file ending in ".lin", in any case.
bool hasLinExtension(const PathChar* path);

// A file is LIN when its content begins with a LIN pair or its name ends in ".lin".
bool isLinFile(const PathChar* path, std::string_view bytes);

// Every board of the file, in file order; none when the file holds no deal.
std::vector<LinBoard> readLinBoards(std::string_view bytes);

// The game list's text for a board: "7: Event (Open Room)", as PBN rows show board and event.
std::string linBoardDescription(const LinBoard& board);

}  // namespace tricklet
