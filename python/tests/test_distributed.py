"""Batches on local Dask clusters bound to 127.0.0.1: the same output as the tool, input
order kept, and nothing lost when a worker dies mid-batch."""

import os
import signal
import subprocess
import sys
import threading
import time

import pytest

distributed = pytest.importorskip("distributed")

import tricklet
import tricklet.distributed
from tricklet.distributed import LOOPBACK_ONLY
from conftest import DATA, GAME_FILES, TOOL_TIMEOUT, bench_cases, json_lines

BATCH_TIMEOUT = 240  # seconds: a hung cluster fails the test instead of holding up the run


def local_cluster(workers):
    return distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                    host="127.0.0.1", **LOOPBACK_ONLY)


@pytest.fixture(scope="module")
def cluster():
    with local_cluster(2) as running:
        yield running


# Without --scheduler, the command runs its own cluster on this machine.
@pytest.mark.parametrize("arguments, on_scheduler", [(["--par"], True), ([], False)])
def test_the_cluster_command_prints_what_the_tool_prints(tool, cluster, arguments, on_scheduler):
    files = [*map(str, GAME_FILES), str(DATA / "no such file.pbn")]
    expected = tool("table", "--json", *arguments, *files)
    scheduler = ["--scheduler", cluster.scheduler_address] if on_scheduler else []
    done = subprocess.run(
        [sys.executable, "-m", "tricklet.distributed", "table", *scheduler, *arguments, *files],
        capture_output=True, timeout=TOOL_TIMEOUT, check=False)
    assert (done.returncode, done.stdout, done.stderr) == expected


def test_reviews_in_input_order_are_the_tools(tool, cluster):
    games = [game for game in tricklet.games(DATA / "full_play.pbn")] * 3
    with distributed.Client(cluster) as client:
        reviews = tricklet.distributed.reviews(games, client)
    _, out, _ = tool("review", "--json", DATA / "full_play.pbn")
    assert reviews == json_lines(out) * 3


def test_reviews_refuse_an_invalid_record_as_review_does(cluster, tmp_path):
    games = tricklet.games(DATA / "full_play.pbn")
    path = tmp_path / "board.pbn"
    path.write_text(f'[Deal "{games[0].deal}"]\n[Contract "1S"]\n[Declarer "N"]\n'
                    '[Play "E"]\nS10 SA - SQ\n')
    with distributed.Client(cluster) as client:
        with pytest.raises(ValueError) as raised:
            tricklet.distributed.reviews(games + tricklet.games(path), client)
    assert str(raised.value) == f"{path}: game 1: Play: 'S10' is not a card"


def test_tables_without_a_client_run_on_a_cluster_of_this_machine():
    deals, expected = bench_cases()
    assert tricklet.distributed.tables(deals[:3], strains_apart=False) == [
        record["tricks"] for record in expected[:3]]


def test_a_worker_killed_mid_batch_loses_nothing():
    deals, expected = bench_cases()
    # The bench deals five times over: enough work that the batch still runs when the worker
    # goes, however fast the search.
    deals, expected = deals * 5, expected * 5
    with local_cluster(3) as three, distributed.Client(three) as client:
        result = {}
        batch = threading.Thread(
            target=lambda: result.update(tables=tricklet.distributed.tables(deals, client)),
            daemon=True)
        batch.start()
        victim = None
        deadline = time.monotonic() + BATCH_TIMEOUT
        while victim is None and time.monotonic() < deadline:
            busy = [address for address, keys in client.processing().items() if keys]
            if busy:
                victim = busy[0]
            time.sleep(0.05)
        time.sleep(0.5)  # let some strains finish before the worker goes
        pid = client.run(os.getpid, workers=[victim])[victim]
        assert batch.is_alive(), "the batch ended before a worker could be killed"
        os.kill(pid, signal.SIGKILL)
        batch.join(BATCH_TIMEOUT)
        assert not batch.is_alive(), "the batch did not finish after a worker was killed"
    assert result["tables"] == [record["tricks"] for record in expected]
