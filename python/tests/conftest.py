"""Shared fixtures: the repository's test data and the built tool to compare with."""

import json
import os
import pathlib
import subprocess

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "tests" / "data" / "cli"
CLUB_NIGHT = DATA / "club_night.pbn"
# Every game file the tests have, PBN and LIN: games with and without contracts, claims,
# invalid ones, a file that is not valid PBN, end positions.
GAME_FILES = (sorted(DATA.glob("*.pbn")) + sorted((ROOT / "tests" / "data" / "pbn").glob("*.pbn"))
              + sorted((ROOT / "tests" / "data" / "lin").glob("*.lin"))
              + sorted((ROOT / "examples").glob("*.pbn")))
TOOL_TIMEOUT = 300  # seconds


def bench_cases():
    deals = (DATA / "bench_deals.txt").read_text().split("\n")
    expected = [json.loads(line) for line in (DATA / "bench_tables.jsonl").read_text().splitlines()]
    return [deal for deal in deals if deal.strip()], expected


@pytest.fixture(scope="session")
def tool():
    """Runs tricklet-cli (TRICKLET_CLI names the built one): (status, stdout, stderr) bytes."""
    path = os.environ.get("TRICKLET_CLI")
    if not path:
        pytest.fail("TRICKLET_CLI must name the built tricklet-cli")

    def run(*arguments):
        done = subprocess.run([path, *map(str, arguments)], capture_output=True,
                              timeout=TOOL_TIMEOUT, check=False)
        return done.returncode, done.stdout, done.stderr

    return run


def json_lines(output: bytes):
    return [json.loads(line) for line in output.decode().splitlines()]
