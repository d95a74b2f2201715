"""Double-dummy analysis of bridge deals: the engine of Tricklet and tricklet-cli.

With all four hands visible, table() gives the tricks every declarer takes in every strain,
par() the par result, values() the value of every card the player to move may play,
games() the games of a PBN file and review() a game's recorded play checked card by card.
Every result has the fields and names of tricklet-cli's --json output. The searches release
the GIL and each thread has its own engine, so a ThreadPoolExecutor analyses in parallel;
tricklet.distributed spreads batches over a Dask cluster.
"""

from tricklet._core import (
    DEFAULT_TT_MB,
    STRAINS,
    Game,
    __version__,
    bench_deals,
    games,
    par,
    review,
    table,
    values,
)

__all__ = [
    "DEFAULT_TT_MB",
    "STRAINS",
    "Game",
    "bench_deals",
    "games",
    "par",
    "review",
    "table",
    "values",
]
