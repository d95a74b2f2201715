"""Batches of tricklet analyses on a Dask cluster.

tables() and reviews() hand a batch to a dask.distributed Client (with none, to a
LocalCluster on this machine) and give the results in input order. Every machine of the
cluster needs the tricklet package. A worker that dies mid-batch loses nothing: the
scheduler runs its tasks again on the others.

`python3 -m tricklet.distributed table --scheduler tcp://HOST:8786 [--par] FILE...`
prints what `tricklet-cli table --json [--par] FILE...` prints.
"""

from __future__ import annotations

import contextlib
from typing import TYPE_CHECKING, Any, Iterable, Iterator, Optional, Sequence, Union

import tricklet

if TYPE_CHECKING:
    from distributed import Client, Future

Deal = Union[str, tricklet.Game]

__all__ = ["local_client", "reviews", "submit_tables", "tables"]


def strain_tricks(deal: Deal, strain: str, tt_mb: int) -> dict[str, dict[str, int]]:
    """One strain's column of a deal's table: the task a worker runs."""
    return tricklet.table(deal, [strain], tt_mb=tt_mb)


def whole_table(deal: Deal, tt_mb: int) -> dict[str, dict[str, int]]:
    return tricklet.table(deal, tt_mb=tt_mb)


def review_task(game: tricklet.Game, tt_mb: int) -> dict[str, Any]:
    return tricklet.review(game, tt_mb=tt_mb)


def merge_strains(columns: Iterable[dict[str, dict[str, int]]]) -> dict[str, dict[str, int]]:
    """The columns of one table, solved apart, as one table; strains in the columns' order."""
    merged: dict[str, dict[str, int]] = {}
    for column in columns:
        for seat, row in column.items():
            merged.setdefault(seat, {}).update(row)
    return merged


# The scheduler's dashboard and the workers' status pages listen on every interface unless
# told otherwise; a cluster of this machine stays on the loopback interface.
LOOPBACK_ONLY = {"dashboard_address": "127.0.0.1:0", "worker_dashboard_address": "127.0.0.1:0"}


@contextlib.contextmanager
def local_client() -> Iterator["Client"]:
    """A Client of a LocalCluster on 127.0.0.1, closed with its workers at the end.

    Its HTTP servers take free ports, so that another cluster on the default one does not
    make it warn on standard error.
    """
    from distributed import Client, LocalCluster

    with LocalCluster(host="127.0.0.1", **LOOPBACK_ONLY) as cluster:
        with Client(cluster) as client:
            yield client


@contextlib.contextmanager
def _client_or_local(client: Optional["Client"]) -> Iterator["Client"]:
    if client is not None:
        yield client
    else:
        with local_client() as local:
            yield local


def submit_tables(
    client: "Client",
    deals: Sequence[Deal],
    strains_apart: bool = True,
    tt_mb: int = tricklet.DEFAULT_TT_MB,
) -> list[list["Future"]]:
    """The futures of each deal's table: one a strain when strains_apart, else one a deal.

    A deal's strains share nothing in the search, so apart they spread over the workers and
    one long deal does not hold up the batch.
    """
    if strains_apart:
        return [
            [client.submit(strain_tricks, deal, strain, tt_mb, pure=False)
             for strain in tricklet.STRAINS]
            for deal in deals
        ]
    return [[client.submit(whole_table, deal, tt_mb, pure=False)] for deal in deals]


def tables(
    deals: Iterable[Deal],
    client: Optional["Client"] = None,
    strains_apart: bool = True,
    *,
    tt_mb: int = tricklet.DEFAULT_TT_MB,
) -> list[dict[str, dict[str, int]]]:
    """tricklet.table() of every deal (a PBN Deal value or a Game), in input order.

    Raises what table() raises for the first deal that fails.
    """
    deals = list(deals)
    with _client_or_local(client) as active:
        futures = submit_tables(active, deals, strains_apart, tt_mb)
        columns = active.gather(futures)
    return [merge_strains(parts) for parts in columns]


def reviews(
    games: Iterable[tricklet.Game],
    client: Optional["Client"] = None,
    *,
    tt_mb: int = tricklet.DEFAULT_TT_MB,
) -> list[dict[str, Any]]:
    """tricklet.review() of every game, in input order.

    Raises what review() raises for the first game that fails.
    """
    games = list(games)
    with _client_or_local(client) as active:
        futures = [active.submit(review_task, game, tt_mb, pure=False) for game in games]
        return active.gather(futures)
