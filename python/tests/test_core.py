"""The module against the tool: the same results on every test deal and game, the tool's
messages as exceptions, and nothing that crashes the interpreter."""

import concurrent.futures
import errno
import os
import pickle
import random

import pytest

import tricklet
from conftest import CLUB_NIGHT, DATA, GAME_FILES, bench_cases, json_lines

FULL_DEAL = "N:T3.952.J542.T632 AK6.QJT7.AQ83.J8 QJ7.K864.K.AK974 98542.A3.T976.Q5"
END_POSITION = "N:A2.K.. K.A2.. Q.Q.2. J..A.2"  # three cards a hand
# Notrump with voids: its table needs tens of MiB, and one is far too little.
HARD_DEAL = "N:AT853..A732.A932 6.AQT76.QJ4.KT74 J9.KJ32.K6.QJ865 KQ742.9854.T985."


def test_every_bench_table_is_the_tools_on_parallel_threads():
    deals, expected = bench_cases()
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        tables = list(pool.map(tricklet.table, deals))
    assert tables == [record["tricks"] for record in expected]


def test_chosen_strains_are_the_columns_of_the_whole_table():
    whole = tricklet.table(FULL_DEAL)
    assert tricklet.table(FULL_DEAL, strains=["C", "nt"]) == {
        seat: {"NT": row["NT"], "C": row["C"]} for seat, row in whole.items()}


def test_tables_and_par_of_every_game_are_the_tools(tool):
    for path in GAME_FILES:
        status, out, _ = tool("table", "--json", "--par", path)
        records = json_lines(out)
        try:
            games = [game for game in tricklet.games(path) if game.error is None]
        except ValueError:
            assert records == [] and status == 1
            continue
        assert [game.number for game in games] == [record["game"] for record in records]
        for game, record in zip(games, records):
            tricks = tricklet.table(game)
            assert tricks == record["tricks"] == tricklet.table(game.deal)
            if record["par"] is not None:
                assert tricklet.par(tricks, game.dealer, game.vulnerable) == record["par"]


def test_reviews_are_the_tools(tool):
    for path in GAME_FILES:
        _, out, _ = tool("review", "--json", path)
        expected = {record["game"]: record for record in json_lines(out)}
        try:
            games = [game for game in tricklet.games(path) if game.contract]
        except ValueError:
            continue
        for game in games:
            if game.error is not None:
                continue
            try:
                assert tricklet.review(game) == expected.pop(game.number)
            except ValueError as stopped:
                assert stopped.review == expected.pop(game.number)
        assert expected == {}


@pytest.mark.parametrize("strain, leader, played", [
    ("NT", "E", []),
    ("S", "E", ["HQ"]),
    ("H", "W", "S9 S3 SA S7 HQ"),
])
def test_values_are_the_tools(tool, strain, leader, played):
    cards = played if isinstance(played, str) else " ".join(played)
    _, out, _ = tool("values", "--json", "--deal", FULL_DEAL, "--strain", strain,
                     "--leader", leader, "--played", cards)
    assert tricklet.values(FULL_DEAL, strain, leader, played=played) == json_lines(out)[0]


def test_a_game_and_its_pickled_copy_say_what_the_file_records():
    game = tricklet.games(CLUB_NIGHT)[3]
    copy = pickle.loads(pickle.dumps(game))
    for each in (game, copy):
        assert (each.file, each.number, each.board, each.deal, each.dealer, each.vulnerable,
                each.declarer, each.contract, each.error) == (
            str(CLUB_NIGHT), 4, "5", "N:.A2.. 32... ..32. A.3..", None, None, "S", "NT", None)
        assert each.play == ["H3", "HA", "S2", "D2", "H2", "S3", "D3", "SA"]
    assert tricklet.review(copy) == tricklet.review(game)
    full = tricklet.games(DATA / "full_play.pbn")[0]
    assert (full.dealer, full.vulnerable, full.contract, len(full.play)) == ("S", "EW", "4H", 52)


def test_the_search_lets_other_threads_run():
    slow_deal = bench_cases()[0][4]  # a few tenths of a second at least
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        running = pool.submit(tricklet.table, slow_deal)
        turns = 0
        while not running.done():
            turns += 1
        running.result()
    # Holding the GIL, the search would leave this thread only the turns before it began.
    assert turns > 10000


ERRORS = [
    (lambda: tricklet.table("N:AKQ"), ValueError, "not a valid PBN deal: 'N:AKQ'"),
    (lambda: tricklet.table("  x  "), ValueError, "not a valid PBN deal: 'x'"),
    (lambda: tricklet.table(END_POSITION + "\0 junk"), ValueError, "not a valid PBN deal: "),
    (lambda: tricklet.table(FULL_DEAL, strains=["Z"]), ValueError,
     "unknown strain 'Z' (use S, H, D, C or NT)"),
    (lambda: tricklet.table(FULL_DEAL, strains=[]), ValueError, "no strain given"),
    (lambda: tricklet.table(FULL_DEAL, strains="NT"), TypeError, "strains"),
    (lambda: tricklet.table(FULL_DEAL, tt_mb=0), ValueError,
     "tt_mb needs a number of megabytes from 1 to 1048576"),
    (lambda: tricklet.table(HARD_DEAL, tt_mb=1), MemoryError, "out of memory analysing the deal"),
    (lambda: tricklet.table(7), TypeError, "deal must be a str"),
    (lambda: tricklet.par({"N": {"NT": 5}}, "N", "None"), ValueError,
     "par needs the whole table"),
    (lambda: tricklet.par(tricklet.table(END_POSITION), "Q", "None"), ValueError,
     "unknown dealer seat 'Q' (use W, N, E or S)"),
    (lambda: tricklet.par({"N": {"NT": 14}}, "N", "None"), ValueError,
     "N NT: 14 is not a number of tricks (0 to 13)"),
    (lambda: tricklet.values(FULL_DEAL, "NT", "X"), ValueError,
     "unknown leader seat 'X' (use W, N, E or S)"),
    (lambda: tricklet.values(FULL_DEAL, "NT", "E", ["SA", "S1"]), ValueError,
     "'S1' is not a card (write cards as SA, HT, C2)"),
    (lambda: tricklet.values(FULL_DEAL, "NT", "E", ["HA"]), ValueError,
     "played card 1 (HA): not held by E"),
    (lambda: tricklet.games(DATA / "unclosed_tag.pbn"), ValueError,
     "unclosed_tag.pbn: File is not a valid PBN file."),
    (lambda: tricklet.games(str(CLUB_NIGHT) + "\0"), ValueError, "embedded null byte"),
    (lambda: tricklet.review(tricklet.games(CLUB_NIGHT)[0]), ValueError,
     "club_night.pbn: game 1 (board 1): no contract recorded; nothing to review"),
    (lambda: tricklet.review(tricklet.games(CLUB_NIGHT)[1]), ValueError,
     "club_night.pbn: game 2 (board 2): Deal is invalid: W's hand is empty"),
    (lambda: tricklet.table(tricklet.games(CLUB_NIGHT)[1]), ValueError,
     "club_night.pbn: game 2 (board 2): Deal is invalid: W's hand is empty"),
]


@pytest.mark.parametrize("call, error, message", ERRORS)
def test_bad_input_raises_the_tools_message(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert message in str(raised.value)


@pytest.mark.parametrize("unreadable, error, number, text", [
    (False, FileNotFoundError, errno.ENOENT, "File could not be opened"),
    pytest.param(True, PermissionError, errno.EACCES, "File could not be opened (permission denied)",
                 marks=pytest.mark.skipif(os.geteuid() == 0, reason="root opens any file")),
])
def test_a_file_that_cannot_be_opened_is_the_oserror_of_its_kind(tmp_path, unreadable, error,
                                                                 number, text):
    path = tmp_path / "x.pbn"
    if unreadable:
        path.write_text("")
        path.chmod(0)
    with pytest.raises(error) as raised:
        tricklet.games(path)
    assert (raised.value.errno, raised.value.strerror, raised.value.filename) == (
        number, text, str(path))
    assert str(raised.value) == f"[Errno {number}] {text}: '{path}'"


def test_a_stopped_review_keeps_the_cards_before_the_problem():
    with pytest.raises(ValueError) as raised:
        tricklet.review(tricklet.games(CLUB_NIGHT)[4])
    assert str(raised.value).endswith(
        "game 5 (board 6): trick 1: W plays D2, which it does not hold; the review stops there")
    assert raised.value.review["tricks"] is None and raised.value.review["cards"] == []


@pytest.mark.parametrize("tags, fault", [
    ('[Contract "8NT"]\n[Declarer "N"]\n', "Contract '8NT' is not a contract"),
    ('[Contract "1S"]\n[Declarer "NS"]\n', "Declarer 'NS' is not a seat"),
    ('[Contract "1S"]\n[Declarer "N"]\n[Play "E"]\nS10 SA - SQ\n', "Play: 'S10' is not a card"),
])
def test_a_review_refuses_an_invalid_record_as_the_tool_does(tool, tmp_path, tags, fault):
    path = tmp_path / "board.pbn"
    path.write_text(f'[Board "3"]\n[Deal "{FULL_DEAL}"]\n{tags}')
    message = f"{path}: game 1 (board 3): {fault}"
    assert tool("review", "--json", path) == (
        1, b"", f"tricklet-cli review: {message}\n".encode())
    game = tricklet.games(path)[0]
    for each in (game, pickle.loads(pickle.dumps(game))):
        with pytest.raises(ValueError) as raised:
            tricklet.review(each)
        assert str(raised.value) == message


def random_text(generator, alphabet):
    return "".join(generator.choice(alphabet) for _ in range(generator.randrange(40)))


def mutated(generator, text):
    cards = list(text)
    for _ in range(generator.randrange(1, 4)):
        cards[generator.randrange(len(cards))] = generator.choice("AKQJT98765432.:- NESWx\0\udc80")
    return "".join(cards)


def test_random_input_raises_only_value_and_type_errors(tmp_path):
    generator = random.Random(20261224)
    alphabet = "AKQJT98765432.:- NESWHDCnt|\t\n\0\x1b\udc80é€"
    alphabet += "".join(map(chr, range(32, 127)))
    for round_number in range(3000):
        text = random_text(generator, alphabet)
        deal = mutated(generator, END_POSITION) if round_number % 2 else text
        calls = [
            lambda: tricklet.table(deal),
            lambda: tricklet.table(END_POSITION, strains=[text]),
            lambda: tricklet.values(deal, text[:2], text[2:3], text[3:]),
            lambda: tricklet.values(END_POSITION, "NT", "E", text.split()),
            lambda: tricklet.par({text[:1]: {text[1:3]: len(text) - 5}}, text[:1], text[1:]),
        ]
        for call in calls:
            try:
                call()
            except (ValueError, TypeError):
                pass
        if round_number % 10 == 0:
            path = tmp_path / f"{round_number}.pbn"
            path.write_bytes(("[Deal \"" + mutated(generator, END_POSITION) + "\"]\n" + text)
                             .encode("utf-8", "surrogateescape"))
            try:
                for game in tricklet.games(path):
                    if game.error is None:
                        tricklet.table(game)
            except ValueError:
                pass
