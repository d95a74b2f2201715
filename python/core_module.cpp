// tricklet._core: the analysis core for Python. Every result is the tool's own JSON record,
// built by the same functions as tricklet-cli's --json output and decoded with json.loads,
// so the two never disagree on a field. Each thread keeps its own engine, and the searches
// run without the GIL, so threads analyse in parallel.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/deal_analysis.h"
#include "cli/game_review.h"
#include "cli/game_source.h"
#include "cli/json_records.h"
#include "cli/notation.h"
#include "cli/random_deals.h"
#include "cli/table_results.h"
#include "cli/values_query.h"
#include "deal/par.h"
#include "platform/file_reader.h"

namespace py = pybind11;
using namespace tricklet;
using namespace tricklet::cli;

namespace {

// Raises type with message; the text is decoded so that whatever the caller passed in
// (lone surrogates included) comes back as it was.
[[noreturn]] void raise(PyObject* type, const std::string& message) {
  // The size is passed explicitly, so a null character inside the message does not cut the text
  // short.
  PyObject* text = PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()),
                                        "surrogatepass");
  if (!text) {
    // "surrogatepass" still fails on bytes that are not UTF-8 at all, such as those of a file name
    // in another encoding. The pending UnicodeDecodeError has to be cleared before the next API
    // call, or it would linger beside the exception meant here; "replace" then puts U+FFFD for the
    // bad bytes.
    PyErr_Clear();
    text = PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace");
  }
  PyErr_SetObject(type, text);
  // PyErr_SetObject takes a reference of its own, so the one from the decode is dropped here. The
  // X form also accepts the null left when both decodes fail.
  Py_XDECREF(text);
  // error_already_set picks up the Python error just set and carries it through the C++ frames,
  // running their destructors on the way. The GIL must therefore be held, so callers raise outside
  // their gil_scoped_release blocks.
  throw py::error_already_set();
}

// A str argument as UTF-8; lone surrogates pass through, so that the parser refuses them
// with its own message instead of a failed conversion.
std::string textArgument(py::handle value, const char* name) {
  if (!PyUnicode_Check(value.ptr()))
    raise(PyExc_TypeError, std::string(name) + " must be a str, not " +
                               std::string(py::str(py::type::of(value).attr("__name__"))));
  const py::bytes bytes = py::reinterpret_steal<py::bytes>(
      PyUnicode_AsEncodedString(value.ptr(), "utf-8", "surrogatepass"));
  // A null result means the encoder has already set a Python error, which is passed on as it
  // stands.
  if (!bytes) throw py::error_already_set();
  return bytes;
}

// Text for display, as valid UTF-8: bytes that do not decode become U+FFFD, so the result can be
// turned into a Python str without failing. The change is lossy; gameState hands over raw bytes
// instead where the original text must survive.
std::string decodeText(const std::string& text) {
  return py::reinterpret_steal<py::str>(
      PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace"));
}

// A path as the file system's bytes (os.fsencode), for str, bytes and os.PathLike.
std::string pathArgument(py::handle path) {
  // os.fsencode does the type check too: an argument that is not str, bytes or os.PathLike gets
  // its TypeError. The result is bytes and need not be UTF-8.
  const std::string bytes = py::module_::import("os").attr("fsencode")(path).cast<std::string>();
  // Paths are later handed on as C strings, as in raiseFileFailure, where a null byte would end
  // the name early and address a different file.
  if (bytes.find('\0') != std::string::npos) raise(PyExc_ValueError, "embedded null byte");
  return bytes;
}

// Needs the GIL, so callers build the JSON text first and decode it once their search block has
// ended.
py::object decodeJson(const std::string& json) {
  return py::module_::import("json").attr("loads")(json);
}

// Called before the GIL is released and before threadEngine, so a bad size neither raises without
// the GIL nor costs the thread its present engine.
int checkedTableMegabytes(int megabytes) {
  if (megabytes < 1 || megabytes > MOST_TABLE_MEGABYTES)
    raise(PyExc_ValueError,
          "tt_mb needs a number of megabytes from 1 to " + std::to_string(MOST_TABLE_MEGABYTES));
  return megabytes;
}

// This thread's engine; a different table cap starts a new one.
AnalysisPool& threadEngine(int tableMegabytes) {
  // Both variables belong to the calling thread and last until it ends, so later calls from the
  // same thread with the same cap reuse one engine. The returned reference holds until that thread
  // asks for another cap.
  thread_local std::unique_ptr<AnalysisPool> pool;
  thread_local int poolMegabytes = 0;
  if (!pool || poolMegabytes != tableMegabytes) {
    // The new pool is complete before the assignment frees the old one, so both exist for a
    // moment. If construction throws, the old pool and its recorded size still match. Calls with
    // 1024, 512 and 1024 build three pools, since no earlier one is kept.
    pool = std::make_unique<AnalysisPool>(1, tableMegabytes);
    poolMegabytes = tableMegabytes;
  }
  return *pool;
}

// Strains collect as bits, so order and repeats do not matter: ["S", "NT", "S"] gives the same set
// as ["NT", "S"]. None means all strains, while an empty sequence is refused rather than taken as
// all.
StrainSet strainsArgument(py::handle strains) {
  if (strains.is_none()) return ALL_STRAINS;
  // A str is itself iterable, so "NT" would otherwise be read as the two strains "N" and "T".
  if (PyUnicode_Check(strains.ptr()))
    raise(PyExc_TypeError, "strains must be a sequence of strain names, such as [\"NT\", \"S\"]");
  StrainSet set = 0;
  for (py::handle name : strains) {
    const std::string text = textArgument(name, "a strain");
    const Strain strain = parseStrain(text);
    if (strain < 0) raise(PyExc_ValueError, unknownStrainMessage(text));
    set |= strainBit(strain);
  }
  if (set == 0) raise(PyExc_ValueError, "no strain given");
  return set;
}

// A table as table() gives it, back in the tool's record: the strains that every seat's
// row holds. Anything else in it is refused.
StrainSet readTricks(py::handle tricks, TrickTable& table) {
  if (!PyDict_Check(tricks.ptr())) raise(PyExc_TypeError, "the table must be a dict");
  // One set of strains per seat, filled as the rows are read. A seat without a row keeps 0, which
  // makes the intersection at the end empty.
  StrainSet seen[4] = {};
  for (auto [seatKey, row] : py::reinterpret_borrow<py::dict>(tricks)) {
    const std::string seatText = textArgument(seatKey, "a seat of the table");
    const Seat seat = parseSeat(seatText);
    if (seat < 0) raise(PyExc_ValueError, unknownSeatMessage("declarer", seatText));
    if (!PyDict_Check(row.ptr())) raise(PyExc_TypeError, "a row of the table must be a dict");
    for (auto [strainKey, value] : py::reinterpret_borrow<py::dict>(row)) {
      const std::string strainText = textArgument(strainKey, "a strain of the table");
      const Strain strain = parseStrain(strainText);
      if (strain < 0) raise(PyExc_ValueError, unknownStrainMessage(strainText));
      // Python's bool is a subclass of int, so True would pass the first test and count as one
      // trick.
      if (!PyLong_Check(value.ptr()) || PyBool_Check(value.ptr()))
        raise(PyExc_TypeError, "tricks must be int");
      const long count = PyLong_AsLong(value.ptr());
      if (count < 0 || count > 13)
        raise(PyExc_ValueError, seatText + " " + strainText + ": " + std::string(py::str(value)) +
                                    " is not a number of tricks (0 to 13)");
      // The cell is written even if another seat lacks this strain. Callers must go by the
      // returned set, not by the table, to know which strains are complete.
      table.tricks[seat][strain] = static_cast<int>(count);
      seen[seat] |= strainBit(strain);
    }
  }
  // If three rows hold NT and S but the fourth only NT, the result is NT alone. par compares this
  // with ALL_STRAINS, so one missing cell out of the twenty is enough for it to refuse the table.
  return seen[0] & seen[1] & seen[2] & seen[3];
}

// One game of a file, or a file that could not be read (number 0, with its reason).
struct PyGame {
  GameInput input;
};

// An absent text and an empty one stay apart: no value gives None, an empty value gives "".
py::object optionalText(const std::optional<std::string>& text) {
  return text ? py::object(py::str(decodeText(*text))) : py::object(py::none());
}

py::object seatOrNone(Seat seat) {
  return seat == NO_SEAT ? py::object(py::none())
                         : py::object(py::str(std::string(1, seatLetter(seat))));
}

py::list recordedPlay(const GameInput& game) {
  py::list cards;
  if (game.deal.declarer == NO_SEAT) return cards;
  // The first pass finds the last recorded card, so that the unused tail of the 52 entries is
  // dropped while gaps before it remain. With cards at 0, 1 and 3 only, last is 3 and the list is
  // card, card, None, card. With no cards, last stays -1 and the list is empty.
  int last = -1;
  for (int index = 0; index < 52; ++index)
    if (game.deal.play[index] != NO_CARD) last = index;
  for (int index = 0; index <= last; ++index) {
    const CardIndex card = game.deal.play[index];
    cards.append(card == NO_CARD ? py::object(py::none()) : py::object(py::str(cardName(card))));
  }
  return cards;
}

// The state a cluster worker needs to analyse the game: plain values, so that it does not
// depend on the layout of the record.
py::tuple gameState(const PyGame& game) {
  const GameInput& in = game.input;
  std::vector<int> owners(std::begin(in.deal.owners), std::end(in.deal.owners));
  std::vector<int> play(std::begin(in.deal.play), std::end(in.deal.play));
  // gameFromState reads these 15 values by position, so a change of order or number must be made
  // in both functions. Texts travel as bytes because they may not be valid UTF-8, which a str
  // would require. A missing board becomes None and a missing vulnerability -1.
  return py::make_tuple(py::bytes(in.file), in.game,
                        in.board ? py::object(py::bytes(*in.board)) : py::object(py::none()),
                        py::bytes(in.dealText), owners, in.deal.handSize, in.deal.declarer,
                        in.deal.strain, in.deal.level, play, in.dealer,
                        in.vulnerability ? static_cast<int>(*in.vulnerability) : -1,
                        py::bytes(in.error), in.claim, py::bytes(in.recordError));
}

PyGame gameFromState(const py::tuple& state) {
  // The size is checked first because everything below indexes the tuple by fixed position.
  if (state.size() != 15) raise(PyExc_ValueError, "not the state of a tricklet.Game");
  PyGame game;
  GameInput& in = game.input;
  in.file = state[0].cast<std::string>();
  in.game = state[1].cast<int>();
  if (!state[2].is_none()) in.board = state[2].cast<std::string>();
  in.dealText = state[3].cast<std::string>();
  const auto owners = state[4].cast<std::vector<int>>();
  const auto play = state[9].cast<std::vector<int>>();
  // The loop below reads exactly 52 entries of both vectors, so shorter ones would be read past
  // their end.
  if (owners.size() != 52 || play.size() != 52)
    raise(PyExc_ValueError, "not the state of a tricklet.Game");
  for (int card = 0; card < 52; ++card) {
    in.deal.owners[card] = owners[card];
    in.deal.play[card] = play[card];
  }
  in.deal.handSize = state[5].cast<int>();
  in.deal.declarer = state[6].cast<int>();
  in.deal.strain = state[7].cast<int>();
  in.deal.level = state[8].cast<int>();
  in.dealer = state[10].cast<int>();
  const int vulnerability = state[11].cast<int>();
  // A negative number is gameState's mark for a vulnerability that was not given; the optional
  // then stays empty, which the vulnerable property shows as None.
  if (vulnerability >= 0) in.vulnerability = static_cast<Vulnerability>(vulnerability);
  in.error = state[12].cast<std::string>();
  in.claim = state[13].cast<int>();
  in.recordError = state[14].cast<std::string>();
  return game;
}

std::vector<PyGame> readGameFiles(const std::vector<std::string>& paths) {
  std::vector<GameInput> inputs;
  {
    // Other Python threads can run while the files are read. Nothing in this block may touch a
    // Python object; the paths are already C++ strings.
    py::gil_scoped_release release;
    std::istringstream noInput;
    inputs = readGames(paths, {}, noInput, {});
  }
  std::vector<PyGame> games;
  for (GameInput& input : inputs) games.push_back({std::move(input)});
  return games;
}

// An OSError's strerror is a phrase that its text continues (": 'x.pbn'"); the tool's message
// may be a sentence.
std::string osErrorText(std::string message) {
  // One full stop at most is removed. "File could not be opened." becomes "File could not be
  // opened", which Python prints as "[Errno 2] File could not be opened: 'x.pbn'".
  if (!message.empty() && message.back() == '.') message.pop_back();
  return message;
}

// A file that could not be read as the matching OSError, one that is not PBN as ValueError,
// both naming the file in the tool's words.
[[noreturn]] void raiseFileFailure(const GameInput& failed) {
  // The record holds the failure only as text, so the file is opened once more to learn the
  // system's error code. If that succeeds, the file itself is accessible and the failure is put
  // down to its content, hence ValueError.
  const std::string message = gamePlace(failed) + ": " + failed.error;
  SystemFile probe;
  std::uint32_t code = 0;
  if (probe.open(pathFromArgument(failed.file.c_str()).c_str(), code))
    raise(PyExc_ValueError, message);
  const py::object path = py::module_::import("os").attr("fsdecode")(py::bytes(failed.file));
  PyObject* type = code == ERROR_FILE_NOT_FOUND_CODE || code == ERROR_PATH_NOT_FOUND_CODE
                       ? PyExc_FileNotFoundError
                   : code == ERROR_ACCESS_DENIED_CODE ? PyExc_PermissionError
                                                      : PyExc_OSError;
  // The errno values are the ones Python itself ties to these classes: ENOENT to FileNotFoundError
  // and EACCES to PermissionError. EIO has no subclass of its own, so the remaining failures stay
  // plain OSError.
  const int number = type == PyExc_FileNotFoundError ? ENOENT
                     : type == PyExc_PermissionError ? EACCES
                                                     : EIO;
  // A tuple given as the value becomes the constructor's arguments, which fills errno, strerror
  // and filename of the exception.
  PyErr_SetObject(type, py::make_tuple(number, osErrorText(failed.error), path).ptr());
  throw py::error_already_set();
}

py::list games(py::handle path) {
  std::vector<PyGame> read = readGameFiles({pathArgument(path)});
  // Number 0 marks the failure of the whole file, and only that raises. A game with a number and
  // an error of its own stays in the list, and dealArgument refuses it if it is used later.
  if (read.size() == 1 && read.front().input.game == 0) raiseFileFailure(read.front().input);
  py::list list;
  for (PyGame& game : read) list.append(py::cast(std::move(game)));
  return list;
}

// A deal text read as the tool reads --deal, or a game of a file.
GameInput dealArgument(py::handle deal) {
  if (py::isinstance<PyGame>(deal)) {
    // The game is returned as a copy, so table can work on it without the GIL and independently of
    // the Python object.
    const GameInput& game = deal.cast<const PyGame&>().input;
    if (!game.error.empty()) raise(PyExc_ValueError, gamePlace(game) + ": " + game.error);
    return game;
  }
  const std::string text = textArgument(deal, "deal");
  // The reader stops at a null character; what follows it must not go unseen.
  if (text.find('\0') != std::string::npos)
    raise(PyExc_ValueError, invalidDealMessage(std::string(trimBlanks(text))));
  std::istringstream noInput;
  GameInput game = std::move(readGames({}, {text}, noInput, {}).front());
  if (!game.error.empty()) raise(PyExc_ValueError, invalidDealMessage(game.dealText));
  return game;
}

py::object table(py::handle deal, py::handle strains, int ttMegabytes) {
  // All arguments are converted and checked while the GIL is held, since both the conversions and
  // their exceptions need it. The block below then works on C++ values alone.
  const GameInput game = dealArgument(deal);
  const StrainSet set = strainsArgument(strains);
  checkedTableMegabytes(ttMegabytes);
  TrickTable tricks{};
  bool solved = true;
  {
    py::gil_scoped_release release;
    AnalysisPool& pool = threadEngine(ttMegabytes);
    // The loop ends at the first strain that fails, and the exception waits until the GIL is back.
    // Strains outside the set keep their zeros, so the set goes to tricksJson along with the
    // table.
    for (Strain strain = 0; strain < 5 && solved; ++strain)
      if (set & strainBit(strain)) solved = pool.strainTricks(0, game.deal.owners, strain, tricks);
  }
  if (!solved) raise(PyExc_MemoryError, DEAL_OUT_OF_MEMORY);
  return decodeJson(tricksJson(tricks, set));
}

py::object par(py::handle tricks, py::handle dealer, py::handle vulnerable) {
  TrickTable table{};
  if (readTricks(tricks, table) != ALL_STRAINS)
    raise(PyExc_ValueError, "par needs the whole table: every declarer in every strain");
  const std::string dealerText = textArgument(dealer, "dealer");
  const Seat dealerSeat = parseSeat(dealerText);
  if (dealerSeat < 0) raise(PyExc_ValueError, unknownSeatMessage("dealer", dealerText));
  // The argument must be a str: the text "None" means neither side vulnerable, while Python's None
  // is refused with a TypeError.
  const std::string vulnerableText = textArgument(vulnerable, "vul");
  Vulnerability vulnerability;
  if (!parseVulnerability(vulnerableText, vulnerability))
    raise(PyExc_ValueError,
          "unknown vulnerability '" + vulnerableText + "' (use None, NS, EW or All)");
  return decodeJson(parJson(computePar(table.tricks, dealerSeat, vulnerability)));
}

py::object values(py::handle deal, py::handle strain, py::handle leader, py::handle played,
                  int ttMegabytes) {
  ValuesQuery query{textArgument(deal, "deal"),
                    textArgument(strain, "strain"),
                    textArgument(leader, "leader"),
                    {}};
  query.deal = std::string(trimBlanks(query.deal));
  if (query.deal.find('\0') != std::string::npos)
    raise(PyExc_ValueError, invalidDealMessage(query.deal));
  // A str has to be split into words, because iterating over it would yield single characters: "SA
  // S2" gives the cards SA and S2, not S, A and so on.
  if (PyUnicode_Check(played.ptr()))
    query.played = splitWords(textArgument(played, "played"));
  else
    for (py::handle card : played) query.played.push_back(textArgument(card, "a played card"));
  checkedTableMegabytes(ttMegabytes);
  // Declared outside the block so that the outcome outlives it; the exceptions can be raised only
  // once the GIL is held again.
  std::string error;
  std::string json;
  {
    py::gil_scoped_release release;
    Game& game = threadEngine(ttMegabytes).game(0);
    // The replay sets up the position in this thread's game, so the values are computed only if it
    // succeeded, and the record is written only if both steps did.
    error = replayQuery(game, query);
    std::vector<CardValue> cardValues;
    if (error.empty() && !computeMoverValues(game, cardValues)) error = POSITION_OUT_OF_MEMORY;
    if (error.empty()) json = valuesJson(game.play.toMove, cardValues);
  }
  // Running out of memory is told from a faulty query by the text alone, so this comparison must
  // stay ahead of the general ValueError.
  if (error == POSITION_OUT_OF_MEMORY) raise(PyExc_MemoryError, error);
  if (!error.empty()) raise(PyExc_ValueError, error);
  return decodeJson(json);
}

py::object review(const PyGame& game, int ttMegabytes) {
  const GameInput& input = game.input;
  const std::string place = gamePlace(input) + ": ";
  // Refusals come before the engine is touched, and each message begins with the game's place so
  // that a caller going through many games can tell which one failed.
  if (const std::string refusal = replayRefusal(input); !refusal.empty())
    raise(PyExc_ValueError, place + refusal);
  if (input.deal.declarer == NO_SEAT) raise(PyExc_ValueError, place + NOTHING_TO_REVIEW);
  checkedTableMegabytes(ttMegabytes);
  Review result;
  bool reviewed;
  {
    py::gil_scoped_release release;
    reviewed = reviewPlay(threadEngine(ttMegabytes).game(0), input.deal, input.claim, result);
  }
  if (!reviewed) raise(PyExc_MemoryError, place + DEAL_OUT_OF_MEMORY);
  py::object record = decodeJson(reviewJson(input, result));
  // A problem in the recorded play is not a failed search: reviewed is true and result holds what
  // came before it. The record is therefore decoded first and then attached to the exception.
  if (!result.problem.empty()) {
    // The cards before the problem are not lost: the exception carries them.
    py::object error = py::module_::import("builtins")
                           .attr("ValueError")(decodeText(place + result.problem + REVIEW_STOPS));
    error.attr("review") = record;
    // The value is already an instance of ValueError, so Python raises this very object and its
    // review attribute is kept.
    PyErr_SetObject(PyExc_ValueError, error.ptr());
    throw py::error_already_set();
  }
  return record;
}

// The table command's output for one game of a file, from the strains a cluster solved:
// (out, err, failed), the bytes that tricklet-cli table --json prints for it.
py::tuple tableOutput(const PyGame& game, py::handle tricks, bool withPar) {
  TableItem item{game.input, true, {}};
  StrainParts parts;
  // None leaves parts as constructed, with no table read. Otherwise a strain counts as solved only
  // if all four seats have it, as readTricks returns it.
  if (!tricks.is_none()) {
    const StrainSet solved = readTricks(tricks, parts.table);
    for (Strain strain = 0; strain < 5; ++strain) parts.solved[strain] = solved & strainBit(strain);
  }
  const BatchItemResult result = tableItemResult(item, parts, true, withPar);
  // The output is returned as bytes, so that the caller can write it unchanged, with no decoding
  // or encoding in between.
  return py::make_tuple(py::bytes(result.out), py::bytes(result.err), result.failed);
}

std::vector<std::string> benchDealTexts(int count) {
  if (count < 0 || count > 1000000) raise(PyExc_ValueError, "count must be from 0 to 1000000");
  std::vector<std::string> texts;
  for (const CardOwners& owners : benchDeals(count)) texts.push_back(formatPbnDeal(owners, NORTH));
  return texts;
}

}  // namespace

PYBIND11_MODULE(_core, module) {
  // Each docstring opens with its signature in Python's own terms.
  py::options options;
  // The setting lasts as long as the options object, which must stay in scope until the last
  // definition below.
  options.disable_function_signatures();
  module.doc() = "The compiled core of tricklet; use the tricklet package.";
  module.attr("__version__") = TRICKLET_VERSION;
  module.attr("DEFAULT_TT_MB") = DEFAULT_TABLE_MEGABYTES;
  module.attr("MOST_TT_MB") = MOST_TABLE_MEGABYTES;

  py::class_<PyGame>(module, "Game", R"(One game of a PBN or LIN file, as tricklet.games() reads it.

Attributes: file, number (from 1, as tricklet-cli list numbers the games), board (the Board
tag, or None), deal (the Deal tag), dealer and declarer (W, N, E, S or None), vulnerable
(None, NS, EW, All, or None when not given), contract ("4S"; the strain alone for an end
position; None without one), play (the recorded cards in order of play from the opening
lead, None for a card missing between recorded ones), error (why the game cannot be
analysed, in the tool's words, or None).)")
      .def_property_readonly(
          "file",
          [](const PyGame& game) {
            // os.fsdecode reverses the os.fsencode of pathArgument, so a name that is not valid in
            // the file system's encoding still comes back usable for opening the file.
            return py::module_::import("os").attr("fsdecode")(py::bytes(game.input.file));
          })
      .def_property_readonly("number", [](const PyGame& game) { return game.input.game; })
      .def_property_readonly("board",
                             [](const PyGame& game) { return optionalText(game.input.board); })
      .def_property_readonly("deal",
                             [](const PyGame& game) { return decodeText(game.input.dealText); })
      .def_property_readonly("dealer",
                             [](const PyGame& game) { return seatOrNone(game.input.dealer); })
      .def_property_readonly(
          "vulnerable",
          [](const PyGame& game) {
            // The text "None" says that neither side is vulnerable; the object None says that the
            // game does not give it.
            return game.input.vulnerability
                       ? py::object(py::str(vulnerabilityName(*game.input.vulnerability)))
                       : py::object(py::none());
          })
      .def_property_readonly(
          "declarer", [](const PyGame& game) { return seatOrNone(game.input.deal.declarer); })
      .def_property_readonly("contract",
                             [](const PyGame& game) {
                               return game.input.deal.declarer == NO_SEAT
                                          ? py::object(py::none())
                                          : py::object(py::str(contractName(game.input.deal)));
                             })
      .def_property_readonly("play", [](const PyGame& game) { return recordedPlay(game.input); })
      .def_property_readonly("error",
                             [](const PyGame& game) {
                               return game.input.error.empty()
                                          ? py::object(py::none())
                                          : py::object(py::str(decodeText(game.input.error)));
                             })
      .def("__repr__",
           [](const PyGame& game) {
             return "<tricklet.Game " + decodeText(gamePlace(game.input)) + ">";
           })
      .def(py::pickle(&gameState, &gameFromState));

  module.def("table", &table, py::arg("deal"), py::arg("strains") = py::none(), py::kw_only(),
             py::arg("tt_mb") = DEFAULT_TABLE_MEGABYTES,
             R"(table(deal, strains=None, *, tt_mb=1024) -> dict

The tricks every declarer takes in every strain when the seat after the declarer leads.

deal is a PBN Deal value ("N:AKQ2.JT9.876.543 ..."; an end position has the same number
of cards in every hand) or a Game of games(); strains, if given, a list of the strains to
solve ("NT", "S", "H", "D", "C"). tt_mb caps this thread's transposition table in MiB.
Returns the "tricks" member of `tricklet-cli table --json`: {"N": {"NT": 5, "S": 2, ...}, "E": {...}, ...}.
Raises ValueError for a deal or strain that is not valid, MemoryError when the table's
memory does not suffice even on a second try.)");
  module.def("par", &par, py::arg("table"), py::arg("dealer"), py::arg("vul"),
             R"(par(table, dealer, vul) -> dict

Par of a full deal from its table (as table() gives it for every strain).

dealer is W, N, E or S; vul None, NS, EW or All (PBN's Love, -, Both too). Returns the
"par" member of `tricklet-cli table --json --par`: {"score": -420, "contracts": ["4S E",
"4S W"]}, score from North-South's side.)");
  // The default for played is a tuple because the one object made here serves all calls, and a
  // tuple cannot be changed.
  module.def("values", &values, py::arg("deal"), py::arg("strain"), py::arg("leader"),
             py::arg("played") = py::tuple(), py::kw_only(),
             py::arg("tt_mb") = DEFAULT_TABLE_MEGABYTES,
             R"(values(deal, strain, leader, played=(), *, tt_mb=1024) -> dict

The value of every card the player to move may play.

After the cards played (a list such as ["SA", "S2"], or one string "SA S2") from leader's
opening lead in strain, each card's value is the tricks the mover's side takes from the
current trick (included) to the end. Returns the record of `tricklet-cli values --json`:
{"toMove": "S", "values": {"S3": 8, ...}}. Raises ValueError naming what is wrong with
the query.)");
  module.def("games", &games, py::arg("path"),
             R"(games(path) -> list[Game]

The games of a PBN or LIN file, read as tricklet-cli reads them: a list of Game.

Raises FileNotFoundError for a missing file (PermissionError, OSError for other failures
to open it) and ValueError naming the file when it cannot be read as games. A game whose
own content is not valid is listed with its error.)");
  module.def("review", &review, py::arg("game"), py::kw_only(),
             py::arg("tt_mb") = DEFAULT_TABLE_MEGABYTES,
             R"(review(game, *, tt_mb=1024) -> dict

The recorded play of a game checked card by card.

Returns the record of `tricklet-cli review --json`. Raises ValueError for a game that
cannot be analysed, has no contract or has a Contract, Declarer or Play record that is not
valid, and for a recorded card that cannot be played; that error's review attribute holds
the cards before it.)");
  module.def("bench_deals", &benchDealTexts, py::arg("count"),
             R"(bench_deals(count) -> list[str]

The deals of `tricklet-cli bench --deals count`: random full deals, the same
on every machine, each list a prefix of the longer ones.)");
  // Unlike games(), this does not raise for a file that cannot be read: its record, with number 0
  // and the reason, stays in the list among the other files' games.
  module.def("_read_games", &readGameFiles, py::arg("paths"));
  module.def("_table_output", &tableOutput, py::arg("game"), py::arg("tricks"),
             py::arg("with_par"));
  module.def(
      "_game_place", [](const PyGame& game) { return decodeText(gamePlace(game.input)); },
      py::arg("game"));
  module.def("_progress_text", &progressText, py::arg("done"), py::arg("total"),
             py::arg("elapsed_seconds"));

  // The names follow STRAIN_ORDER, not the numeric order of the strains, and are published as a
  // tuple so that Python code cannot alter the shared value.
  py::list strainNames;
  for (const Strain strain : STRAIN_ORDER) strainNames.append(strainName(strain));
  module.attr("STRAINS") = py::tuple(strainNames);
}
