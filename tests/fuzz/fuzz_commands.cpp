// The tool's game loading end to end: table and review on arbitrary bytes read as standard
// input. Only end positions of up to three cards a hand are analysed, so that a run stays
// fast; every message must be a whole line, and a failure must say so in its status.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/game_source.h"

namespace {

constexpr int LARGEST_HAND = 3;
constexpr std::size_t MOST_GAMES = 4;

void expectWholeLines(const std::string& text) {
  if (!text.empty() && text.back() != '\n') std::abort();
}

void run(int (*command)(const tricklet::cli::Arguments&, const tricklet::cli::CommandStreams&),
         const std::string& bytes) {
  std::istringstream in(bytes);
  std::ostringstream out, err;
  const int status = command({"-", "-j", "1", "--tt-mb", "16"}, {in, out, err});
  if (status != 0 && status != 1) std::abort();
  expectWholeLines(out.str());
  expectWholeLines(err.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tricklet::cli;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<GameInput> games;
  std::string error;
  if (readPbnGames("-", bytes, {}, games, error)) {
    if (games.size() > MOST_GAMES) return 0;
    for (const GameInput& game : games)
      if (game.error.empty() && game.deal.handSize > LARGEST_HAND) return 0;
  }
  run(runTable, bytes);
  run(runReview, bytes);
  return 0;
}
