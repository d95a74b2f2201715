"""python3 -m tricklet.distributed table: tricklet-cli table --json on a Dask cluster.

Standard output is byte for byte what `tricklet-cli table --json [--par] FILE...` prints,
and so are the messages: the records and texts come from the tool's own code. Results are
written in input order, each as soon as it and every one before it are in.
"""

from __future__ import annotations

import argparse
import os
import sys
import time
from typing import BinaryIO, Optional, Sequence

import tricklet
from tricklet import _core
from tricklet.distributed import _client_or_local, merge_strains, submit_tables

PROGRESS_INTERVAL = 0.25  # seconds, as the tool redraws its progress line


class ProgressLine:
    """The tool's progress line on a terminal: drawn with a carriage return, and blanked
    before any other text goes to the same stream."""

    def __init__(self, stream: BinaryIO, enabled: bool, total: int) -> None:
        self.stream = stream
        self.enabled = enabled
        self.total = total
        self.started = time.monotonic()
        self.last_drawn = 0.0
        self.drawn_width = 0

    def draw(self, done: int) -> None:
        if not self.enabled:
            return
        now = time.monotonic()
        if self.drawn_width > 0 and now - self.last_drawn < PROGRESS_INTERVAL:
            return
        self.last_drawn = now
        text = _core._progress_text(done, self.total, now - self.started)
        width = len(text)
        self.stream.write(b"\r" + text.ljust(self.drawn_width).encode())
        self.stream.flush()
        self.drawn_width = width

    def erase(self) -> None:
        if not self.enabled or self.drawn_width == 0:
            return
        self.stream.write(b"\r" + b" " * self.drawn_width + b"\r")
        self.stream.flush()
        self.drawn_width = 0


def run_table(client, files: Sequence[str], with_par: bool, tt_mb: int,
              out: BinaryIO, err: BinaryIO, show_progress: bool) -> int:
    games = _core._read_games([os.fsencode(name) for name in files])
    analysable = [index for index, game in enumerate(games) if game.error is None]
    submitted = submit_tables(client, [games[index] for index in analysable], True, tt_mb)
    parts: list[list] = [[] for _ in games]
    for index, futures in zip(analysable, submitted):
        parts[index] = futures
    owner = {future.key: index for index, futures in enumerate(parts) for future in futures}
    waiting = [len(futures) for futures in parts]

    progress = ProgressLine(err, show_progress, len(games))
    failed = False
    written = 0
    completed = 0  # what progress counts: games finished, written or not

    def write_ready() -> None:
        nonlocal written, failed, completed
        while written < len(games) and waiting[written] == 0:
            if not parts[written]:
                completed += 1  # nothing to analyse: finished as it is written
            game_failed = write_game(games[written], parts[written])
            failed = failed or game_failed
            parts[written] = []  # the results are out; the cluster may forget them
            written += 1

    def write_game(game, futures) -> bool:
        columns, lost = [], None
        for future in futures:
            if future.status == "finished":
                columns.append(future.result())
            elif not isinstance(future.exception(), MemoryError):
                lost = future.exception()
        if lost is not None:
            progress.erase()
            out.flush()
            err.write(f"python3 -m tricklet.distributed table: {_core._game_place(game)}: "
                      f"the cluster could not analyse the deal: {lost!r}\n"
                      .encode(errors="replace"))
            err.flush()
            return True
        text, message, game_failed = _core._table_output(
            game, merge_strains(columns) if futures else None, with_par)
        if message:
            progress.erase()
            out.flush()
            err.write(message)
            err.flush()
        out.write(text)
        out.flush()
        return game_failed

    from distributed import as_completed

    progress.draw(completed)
    write_ready()
    every_future = [future for futures in parts for future in futures]
    for future in as_completed(every_future):
        index = owner[future.key]
        waiting[index] -= 1
        if waiting[index] == 0:
            completed += 1
        write_ready()
        progress.draw(completed)
    write_ready()
    progress.erase()
    return 1 if failed else 0


def main(argv: Optional[Sequence[str]] = None) -> int:
    parser = argparse.ArgumentParser(
        prog="python3 -m tricklet.distributed",
        description="tricklet-cli's batch commands on a Dask cluster.")
    commands = parser.add_subparsers(dest="command", required=True)
    table = commands.add_parser(
        "table", help="the table of every game, as tricklet-cli table --json",
        description="Prints what tricklet-cli table --json [--par] FILE... prints; each "
                    "strain of a deal is a task of its own.")
    table.add_argument("--scheduler", metavar="ADDRESS",
                       help="the scheduler, tcp://HOST:8786; without it, a cluster on this machine")
    table.add_argument("--par", action="store_true",
                       help="add par, from the Dealer and Vulnerable tags")
    table.add_argument("--tt-mb", type=int, default=tricklet.DEFAULT_TT_MB, metavar="N",
                       help="cap each engine's table at N MiB (default %(default)s)")
    table.add_argument("files", nargs="+", metavar="FILE", help="a PBN file")
    options = parser.parse_args(argv)
    if not 1 <= options.tt_mb <= _core.MOST_TT_MB:
        parser.error(f"--tt-mb needs a number of megabytes from 1 to {_core.MOST_TT_MB}")

    client = None
    if options.scheduler:
        from distributed import Client

        try:
            client = Client(options.scheduler, timeout=30)
        except (OSError, TimeoutError) as error:
            print(f"{parser.prog}: cannot reach the scheduler at {options.scheduler}: {error}",
                  file=sys.stderr)
            return 1
    try:
        with _client_or_local(client) as active:
            return run_table(active, options.files, options.par, options.tt_mb,
                             sys.stdout.buffer, sys.stderr.buffer, sys.stderr.isatty())
    finally:
        if client is not None:
            client.close()


if __name__ == "__main__":
    sys.exit(main())
