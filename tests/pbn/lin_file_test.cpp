/*
 * Runs short LIN texts and one recorded match file through readLinBoards and checks the boards
 * that come back. The text is a run of pairs, a two-letter code and a value, each closed by a bar:
 * md carries the dealer's digit and the hands, mb a call, pc a card and mc a claim. A board that
 * breaks a rule is still returned, with the reason in its error text, and a bad deal adds a
 * dealFault in the PBN parser's terms. Several tests build on THREE_HANDS, a deal in which each
 * seat holds one whole suit.
 */
#include "pbn/lin_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace tricklet {
namespace {

std::string linFixture(const std::string& name) {
#ifdef _WIN32
  const std::string folder = "Z:" + std::string(TRICKLET_TEST_DATA) + "/lin/";
#else
  const std::string folder = std::string(TRICKLET_TEST_DATA) + "/lin/";
#endif
  // Binary mode keeps the bytes as they are, since a board's position is an offset into them. A
  // file that cannot be opened gives an empty string, which shows up as a wrong number of boards.
  std::ifstream file(folder + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Counts up to the first empty slot. The limit is tested before the slot is read, so a full play
// of 52 cards does not read past the end.
int playedCards(const RecordedDeal& deal) {
  int count = 0;
  while (count < 52 && deal.play[count] != NO_CARD) ++count;
  return count;
}

// Three hands of a deal in LIN's order after the dealer's digit; the fourth is left out.
const std::string THREE_HANDS =
    "SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,";  // South spades, West hearts, North diamonds

TEST(LinFile, VugraphBoardsOfBothRooms) {
  const std::string bytes = linFixture("vugraph.lin");
  const std::vector<LinBoard> boards = readLinBoards(bytes);
  ASSERT_EQ(boards.size(), 4u);

  const LinBoard& open = boards[0];
  // The position is the byte offset of the qx pair that opens the board; its value, o7, gives both
  // the room and the number.
  EXPECT_EQ(bytes.compare(open.position, 6, "qx|o7|"), 0);
  EXPECT_EQ(open.board, "7");
  EXPECT_EQ(open.room, 'o');
  EXPECT_EQ(open.event, "Club Teams");
  EXPECT_EQ(open.title, "Board 7");
  EXPECT_EQ(open.names[SOUTH], "Ann");
  EXPECT_EQ(open.names[WEST], "Bob");
  EXPECT_EQ(open.names[NORTH], "Cy");
  EXPECT_EQ(open.names[EAST], "Di");
  EXPECT_EQ(open.dealer, SOUTH);
  EXPECT_EQ(open.vulnerable, "EW");
  EXPECT_EQ(open.error, "") << "an alerted call with its explanation";
  EXPECT_EQ(open.deal.handSize, 13);
  EXPECT_EQ(open.deal.declarer, SOUTH) << "South named hearts first";
  EXPECT_EQ(open.deal.strain, HEARTS);
  EXPECT_EQ(open.deal.level, 4);
  EXPECT_EQ(open.deal.owners[cardOf(SPADES, ACE)], EAST);
  EXPECT_EQ(playedCards(open.deal), 52);
  EXPECT_EQ(open.deal.play[0], cardOf(DIAMONDS, 6));
  EXPECT_EQ(open.claim, -1);
  // What the window shows of the game, as a PBN game's tags would give it.
  const GameFacts& facts = open.deal.facts;
  EXPECT_EQ(facts.board, "7");
  EXPECT_EQ(facts.players[WEST], "Bob");
  EXPECT_EQ(facts.players[SOUTH], "Ann");
  EXPECT_EQ(facts.dealer, "S");
  EXPECT_EQ(facts.vulnerable, "EW");
  EXPECT_EQ(facts.contract, "4H");

  // Lower-case suits and cards, the fourth hand left out, and a claim after two tricks.
  const LinBoard& closed = boards[1];
  EXPECT_EQ(closed.room, 'c');
  EXPECT_EQ(closed.names[SOUTH], "Eve");
  EXPECT_EQ(closed.names[EAST], "Hal");
  EXPECT_EQ(closed.error, "");
  EXPECT_EQ(closed.deal.owners, open.deal.owners);
  EXPECT_EQ(closed.deal.declarer, SOUTH);
  EXPECT_EQ(playedCards(closed.deal), 8);
  EXPECT_EQ(closed.deal.play[4], cardOf(HEARTS, ACE));
  EXPECT_EQ(closed.claim, 9);

  EXPECT_EQ(boards[2].error, "");
  EXPECT_EQ(boards[2].deal.declarer, NO_SEAT) << "passed out";
  EXPECT_EQ(boards[2].vulnerable, "All");
  EXPECT_EQ(boards[2].dealer, NORTH);
  EXPECT_EQ(boards[3].error, "the auction is not legal: call 2 (2H) is insufficient");
}

// Without a qx pair a board starts at its pn pair, so the second board's position is the length of
// the first line. The digit in front of the hands names the dealer: 1 is South and 2 is West.
TEST(LinFile, HandRecordsWithoutBoardPairsOneBoardALine) {
  const std::string first =
      "pn|A,B,C,D|st||md|1" + THREE_HANDS + "|ah|Board 3|mb|p|mb|p|mb|p|mb|p|\n";
  const std::string second = "pn|E,F,G,H|st||md|2" + THREE_HANDS + "|ah|Board 4|sv|-|\n";
  const std::vector<LinBoard> boards = readLinBoards(first + second);
  ASSERT_EQ(boards.size(), 2u);
  EXPECT_EQ(boards[0].position, 0);
  EXPECT_EQ(boards[1].position, static_cast<std::int32_t>(first.size()));
  EXPECT_EQ(boards[0].board, "3") << "the number from the title";
  EXPECT_EQ(boards[0].names[SOUTH], "A");
  EXPECT_EQ(boards[1].names[SOUTH], "E");
  EXPECT_EQ(boards[1].dealer, WEST);
  EXPECT_EQ(boards[1].vulnerable, "None");
  EXPECT_EQ(boards[1].room, 0);
  // The hand left out is East's.
  EXPECT_EQ(boards[0].deal.owners[cardOf(CLUBS, 0)], EAST);
}

// The hands are judged by the PBN deal parser's rules, so each refusal names the rule broken.
TEST(LinFile, DealsThatAreNotFiftyTwoDistinctCards) {
  // The seat is where the deal goes wrong in the order South, West, North, East. In the
  // twelve-card case South's hand sets the size and West's thirteen cards differ, so West is
  // named. Dots and blanks separate suits and hands in PBN, so letting them through would turn a
  // bad LIN hand into another deal. The substr call keeps two hands of 15 characters, commas
  // included, and North's A then stands before any suit letter. One card a seat passes as a
  // partial deal in PBN but not here.
  const struct {
    const char* name;
    std::string md;
    DealFaultKind kind;
    Seat seat;
  } cases[] = {
      {"two hands left out", "1SAKQJT98765432,HAKQJT98765432,,", DealFaultKind::UNKNOWN_HANDS,
       EAST},
      {"a card given twice", "1SAKQJT98765432,HAKQJT98765432,DAKQJT9876543S2,",
       DealFaultKind::CARD_TWICE, NORTH},
      {"twelve cards", "1SAKQJT9876543,HAKQJT98765432,DAKQJT98765432,",
       DealFaultKind::DIFFERENT_LENGTHS, WEST},
      {"a rank that is no rank", "1SAKQJT9876543X,HAKQJT98765432,DAKQJT98765432,",
       DealFaultKind::BAD_CHARACTER, SOUTH},
      {"a rank before any suit", "1" + THREE_HANDS.substr(0, 30) + "AHKQJT98765432,",
       DealFaultKind::BAD_CHARACTER, NORTH},
      {"a dot, which PBN reads as a suit break", "1SAKQJT987.65432,HAKQJT98765432,,",
       DealFaultKind::BAD_CHARACTER, SOUTH},
      {"a blank inside a hand", "1SAKQJT98 765432,HAKQJT98765432,DAKQJT98765432,",
       DealFaultKind::BAD_CHARACTER, SOUTH},
      {"five hands", "1" + THREE_HANDS + "CAKQJT98765432,SA", DealFaultKind::TEXT_AFTER_DEAL,
       NO_SEAT},
      {"a partial deal", "1SA,HA,DA,CA", DealFaultKind::NOT_FULL_DEAL, NO_SEAT},
  };
  for (const auto& test : cases) {
    const std::vector<LinBoard> boards = readLinBoards("md|" + test.md + "|");
    ASSERT_EQ(boards.size(), 1u) << test.name;
    EXPECT_EQ(boards[0].error, "Deal is invalid.") << test.name;
    EXPECT_EQ(boards[0].dealFault.kind, test.kind) << test.name;
    EXPECT_EQ(boards[0].dealFault.seat, test.seat) << test.name;
  }
  const DealFault twice =
      readLinBoards("md|1SAKQJT98765432,HAKQJT98765432,DAKQJT9876543S2,|")[0].dealFault;
  EXPECT_EQ(twice.card, cardOf(SPADES, 0));
  EXPECT_EQ(twice.otherSeat, SOUTH);
  // A board already refused for another reason keeps that reason.
  const LinBoard vulnerable = readLinBoards("sv|q|md|1SA,HA,DA,CA|")[0];
  EXPECT_EQ(vulnerable.dealFault.kind, DealFaultKind::NONE);
  // Searching backwards from 0 can match at the front alone, so this tests for a prefix.
  EXPECT_EQ(vulnerable.error.rfind("vulnerability 'q'", 0), 0u) << vulnerable.error;
}

TEST(LinFile, TheAuctionGivesContractAndDeclarer) {
  // North calls first and the turn goes clockwise. In the first case the last bid is North's 4H,
  // but South was the first of that side to name hearts and so declares. South's double of North's
  // 1S and West's redouble of East's double are refused, because these calls must answer the other
  // side. Four passes are legal and leave the declarer at NO_SEAT.
  const struct {
    std::string calls;  // after dealer North
    Seat declarer;
    Strain strain;
    int level;
    std::string contract;  // as the window's panel reads it
    std::string error;
  } cases[] = {
      // South named hearts before North bid the game.
      {"1S p 2H p 4H p p p", SOUTH, HEARTS, 4, "4H", ""},
      {"1S d r p p p", NORTH, SPADES, 1, "1SXX", ""},
      {"1n p 3NT! p p p", NORTH, NOTRUMP, 3, "3NT", ""},
      {"p 1C p p p", EAST, CLUBS, 1, "1C", ""},
      {"p p p p", NO_SEAT, 0, 0, "", ""},
      {"1S p d", NO_SEAT, 0, 0, "", "the auction is not legal: call 3 (d) is not a legal double"},
      {"1S d p r", NO_SEAT, 0, 0, "",
       "the auction is not legal: call 4 (r) is not a legal redouble"},
      {"1S 1S", NO_SEAT, 0, 0, "", "the auction is not legal: call 2 (1S) is insufficient"},
      {"p p p p 1C", NO_SEAT, 0, 0, "",
       "the auction is not legal: call 5 (1C) comes after the end of the auction"},
      {"8S", NO_SEAT, 0, 0, "", "the auction is not legal: call 1 (8S) is not a call"},
  };
  for (const auto& test : cases) {
    std::string pairs = "md|3" + THREE_HANDS + "|";
    std::size_t start = 0;
    while (start < test.calls.size()) {
      // The last call has no blank behind it: find returns npos, min cuts that to the text's
      // length, and the next start lies past the end. For 8S, end is 2 and start becomes 3, which
      // ends the loop.
      const std::size_t end = std::min(test.calls.find(' ', start), test.calls.size());
      pairs += "mb|" + test.calls.substr(start, end - start) + "|";
      start = end + 1;
    }
    const std::vector<LinBoard> boards = readLinBoards(pairs);
    ASSERT_EQ(boards.size(), 1u) << test.calls;
    EXPECT_EQ(boards[0].error, test.error) << test.calls;
    if (!test.error.empty()) continue;
    EXPECT_EQ(boards[0].deal.declarer, test.declarer) << test.calls;
    EXPECT_EQ(boards[0].deal.strain, test.strain) << test.calls;
    EXPECT_EQ(boards[0].deal.level, test.level) << test.calls;
    EXPECT_EQ(boards[0].deal.facts.contract, test.contract) << test.calls;
  }
}

TEST(LinFile, AClaimEndsThePlay) {
  const std::string auction = "md|3" + THREE_HANDS + "|mb|7D|mb|p|mb|p|mb|p|";
  // The two cards after the claim are dropped, so two count as played although the text has four.
  const std::vector<LinBoard> claimed = readLinBoards(auction + "pc|HA|pc|DA|mc|13|pc|SA|pc|CA|");
  ASSERT_EQ(claimed.size(), 1u);
  EXPECT_EQ(claimed[0].claim, 13);
  EXPECT_EQ(playedCards(claimed[0].deal), 2);

  for (const std::string& bad : {std::string("mc|14|"), std::string("mc|x|")})
    EXPECT_NE(readLinBoards(auction + bad)[0].error.find("is not a number of tricks"),
              std::string::npos)
        << bad;
  EXPECT_EQ(readLinBoards(auction + "pc|H1|")[0].error, "card 1 (H1) is not a card");
  // Numbering carries on from the four calls of the auction, which makes the late pass call 5.
  EXPECT_EQ(readLinBoards(auction + "pc|HA|mb|p|")[0].error,
            "call 5 (p) comes after the play began");
}

TEST(LinFile, IsTheContentsRuleOrTheName) {
  // Either sign is enough: an opening pair such as pn, qx or vg, even behind blanks or a byte
  // order mark, or a name ending in .lin in either case, even with no bytes. An nt pair counts
  // with such a name but not without it, and md lacking its bar is no pair.
  const auto isLin = [](const char* name, std::string_view bytes) {
    // The path is a temporary that lives until the end of this expression, long enough for the
    // call to use its characters.
    return isLinFile(pathFromArgument(name).c_str(), bytes);
  };
  EXPECT_TRUE(isLin("hands.txt", "pn|a,b,c,d|md|1..."));
  EXPECT_TRUE(isLin("-", "\r\n  qx|o1|"));
  EXPECT_TRUE(isLin("-", "\xEF\xBB\xBFvg|Event|"));
  EXPECT_TRUE(isLin("HANDS.LIN", "nt|a note first|"));
  EXPECT_TRUE(isLin("hands.Lin", ""));
  EXPECT_FALSE(isLin("game.pbn", "[Event \"x\"]"));
  EXPECT_FALSE(isLin("game.pbn", "nt|a note first|"));
  EXPECT_FALSE(isLin("game.line", "md"));
  EXPECT_FALSE(isLin("lin", "md"));
  EXPECT_TRUE(readLinBoards("[Event \"x\"]\n").empty());
}

TEST(LinFile, DescriptionShowsBoardEventAndRoom) {
  const std::vector<LinBoard> boards = readLinBoards(linFixture("vugraph.lin"));
  EXPECT_EQ(linBoardDescription(boards[0]), "7: Club Teams (Open Room)");
  EXPECT_EQ(linBoardDescription(boards[3]), "8: Club Teams (Closed Room)");
  LinBoard untitled;
  // A default board has no number, event or room to show, so a fixed text takes their place.
  EXPECT_EQ(linBoardDescription(untitled), "(No Description)");
}

}  // namespace
}  // namespace tricklet
