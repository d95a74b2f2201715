/*
 * Runs the list command on fixture files and on text given as standard input, then checks the JSON
 * helpers on their own. Listed games go to the output stream and failures to the error stream,
 * each with the name of its file, so the tests compare both streams. The status is 0 when every
 * file could be listed, 1 when one failed and 2 for a usage error, which leaves the output empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/json.h"
#include "command_run.h"

namespace tricklet::cli {
namespace {

using testing::CommandRun;
using testing::runCommand;

// A fixture of tests/data/pbn as a command-line argument (through drive Z: under Wine).
std::string fixture(const std::string& name) {
#ifdef _WIN32
  return "Z:" + std::string(TRICKLET_TEST_DATA) + "/pbn/" + name;
#else
  return std::string(TRICKLET_TEST_DATA) + "/pbn/" + name;
#endif
}

TEST(ListCommand, ListsEveryGameWithOffsetDescriptionAndPlayersInUtf8) {
  const std::string file = fixture("teams_match.pbn");
  const CommandRun run = runCommand(runList, {file});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Games are numbered from 1, the number after "@" is the game's offset in the file, and the file
  // name is repeated on each line.
  EXPECT_EQ(run.out, file +
                         "  1  @91  2024.11.30 Salle Ménard, Liège 1: Interclub Teams Final  "
                         "(West: Hélène, North: Mäkinen, East: Çelik, South: Sørensen)\n" +
                         file +
                         "  2  @725  2024.11.30 Salle Ménard, Liège 1: Interclub Teams Final  "
                         "(West: Mäkinen, North: Hélène, East: Sørensen, South: Çelik)\n" +
                         file +
                         "  3  @1117  2024.11.30 Salle Ménard, Liège 2: Interclub Teams Final  "
                         "(West: Hélène, North: Mäkinen, East: Çelik, South: Sørensen)\n");
}

TEST(ListCommand, WritesJsonLines) {
  const std::string file = fixture("club_pairs.pbn");
  const CommandRun run = runCommand(runList, {"--json", file});
  EXPECT_EQ(run.status, 0);
  // The 1 added to the position keeps the line end in the compared text.
  const std::string firstLine = run.out.substr(0, run.out.find('\n') + 1);
  EXPECT_EQ(firstLine,
            "{\"file\":" + jsonString(file) +
                ",\"game\":1,\"offset\":127,\"description\":\"2024.03.14 Bridgeclub Köln "
                "1: Clubabend Paarturnier\",\"west\":\"Jürgen Weiß\",\"north\":\"Šárka "
                "Nováková\",\"east\":\"François Lefèvre\",\"south\":\"Žofie Dvorak\"}\n");
  // One object per line: the four line ends stand for the four games of the file.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
}

TEST(ListCommand, ReportsAFailedFileByNameAndListsTheOthers) {
  const std::string good = fixture("teams_match.pbn");
  // Failing files stand both before and after the good one, so a stop at the first failure would
  // lose its three lines. The last argument names the fixture directory itself, which cannot be
  // read as a file.
  const CommandRun run =
      runCommand(runList, {fixture("no_deal.pbn"), fixture("missing.pbn"), good, fixture("")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tricklet-cli list: " + fixture("no_deal.pbn") +
                         ": File is not a valid PBN file.\n"
                         "tricklet-cli list: " +
                         fixture("missing.pbn") +
                         ": File could not be opened.\n"
                         "tricklet-cli list: " +
                         fixture("") + ": File could not be opened (permission denied)\n");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // output begins.
  EXPECT_EQ(run.out.rfind(good + "  1  @91  ", 0), 0u);
}

TEST(ListCommand, StandardInputIsAFileToo) {
  const CommandRun run =
      runCommand(runList, {"-"}, "[Board \"4\"]\r\n[Deal \"N:A... K... Q... J...\"]\r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The offset is that of the game's first tag, here Board at 0, and not of its Deal tag. Without
  // player tags the list in brackets is left out.
  EXPECT_EQ(run.out, "-  1  @0  4: (No Description)\n");
}

// A syntax fault is placed by the reader's own line ends, CR CR LF included.
TEST(ListCommand, NamesTheLineAndColumnOfATagThatIsNotClosed) {
  const struct {
    std::string text;
    const char* place;
  } cases[] = {
      {"[Event \"x\"]\r\n[Deal \"N:A... K... Q... J...\"] [Board \"1\"\r\n", "line 2, column 32"},
      {"\r\r\n\r\r\n[Deal \"N:A... K... Q... J...\"\r\r\n", "line 3, column 1"},
      {"% a\r{\n\n}[Deal", "line 4, column 2"},
  };
  for (const auto& test : cases) {
    const CommandRun run = runCommand(runList, {"-"}, test.text);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("tricklet-cli list: -: File is not a valid PBN file. (") +
                           test.place +
                           ": a tag needs a name, a value in quotes and a closing bracket)\n");
  }
}

// Escape sequences, bells and backspaces in tags reach the terminal as text.
TEST(ListCommand, ShowsControlCharactersEscaped) {
  const CommandRun run = runCommand(
      runList, {"-"},
      "[Event \"\x1b[2Jgone\x07\x08\"]\n[West \"a\x7f\"]\n[Deal \"N:A... K... Q... J...\"]\n");
  EXPECT_EQ(run.out, "-  1  @0  \\x1b[2Jgone\\x07\\x08  (West: a\\x7f)\n");
  const CommandRun json =
      runCommand(runList, {"--json", "-"}, "[Event \"\x1b\"]\n[Deal \"N:A... K... Q... J...\"]\n");
  EXPECT_NE(json.out.find("\"description\":\"\\u001b\""), std::string::npos) << json.out;
}

TEST(ListCommand, UsageErrors) {
  // No arguments at all, an option without a file, and an unknown option with a file.
  for (const Arguments& arguments :
       {Arguments{}, Arguments{"--json"}, Arguments{"--xml", "a.pbn"}}) {
    const CommandRun run = runCommand(runList, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: tricklet-cli list [--json] FILE..."), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
}

TEST(JsonString, EscapesWhatJsonRequiresAndKeepsTheOutputValidUtf8) {
  // The lengths are given for texts such as the one with a zero byte, which a plain literal would
  // cut off there: "nul", the zero and "byte" make 8. Each byte that is not part of valid UTF-8
  // becomes one replacement character (EF BF BD), so the three bytes of the surrogate give three.
  // The delete character stays as it is, since JSON does not require an escape for it.
  const struct {
    std::string text;
    const char* json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
      {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
      {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
      {"K\xC3\xB6ln \xE2\x82\xAC \xF0\x9F\x82\xA1",
       "\"K\xC3\xB6ln \xE2\x82\xAC \xF0\x9F\x82\xA1\""},
      {"K\xF6ln", "\"K\xEF\xBF\xBDln\""},                            // a Windows-1252 byte
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // an overlong '/'
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // cut short
      {"", "\"\""},
  };
  for (const auto& entry : cases) EXPECT_EQ(jsonString(entry.text), entry.json) << entry.text;
}

// Members of an object are written with a name and elements of an array without one, so each call
// must fit the container that is open at that point. The chain puts values after empty and after
// closed containers, where a comma is easily lost or doubled.
TEST(JsonWriter, NestsObjectsAndArraysWithTheSeparatorsInTheirPlaces) {
  JsonWriter json;
  json.beginObject().text("a", "x").number("b", -12).null("c").beginArray("d");
  json.number(1).beginObject().endObject().beginArray().endArray().text("e\"").null();
  json.beginArray().beginObject().number("f", 0).endObject().endArray().endArray();
  json.beginObject("g").beginObject("h").endObject().beginArray("i").number(2).endArray();
  json.endObject().endObject();
  EXPECT_EQ(json.json(),
            "{\"a\":\"x\",\"b\":-12,\"c\":null,\"d\":[1,{},[],\"e\\\"\",null,[{\"f\":0}]],"
            "\"g\":{\"h\":{},\"i\":[2]}}");
  EXPECT_EQ(JsonWriter().beginObject().endObject().json(), "{}");
  // Names are escaped like values: the line end becomes \n, while the accented letter is kept.
  EXPECT_EQ(JsonWriter().beginObject().text("k\u00e9y\n", "v").endObject().json(),
            "{\"k\u00e9y\\n\":\"v\"}");
}

}  // namespace
}  // namespace tricklet::cli
