# Types of the compiled core. The records are the tool's JSON, decoded: their fields are
# those of tricklet-cli's --json output (README), not restated here.
import os
from typing import Any, Optional, Sequence, Union

__version__: str
DEFAULT_TT_MB: int
MOST_TT_MB: int
STRAINS: tuple[str, ...]

Tricks = dict[str, dict[str, int]]
Record = dict[str, Any]
Path = Union[str, bytes, os.PathLike[str], os.PathLike[bytes]]

class Game:
    """One game of a PBN or LIN file, as games() reads it."""

    @property
    def file(self) -> str: ...
    @property
    def number(self) -> int: ...
    @property
    def board(self) -> Optional[str]: ...
    @property
    def deal(self) -> str: ...
    @property
    def dealer(self) -> Optional[str]: ...
    @property
    def vulnerable(self) -> Optional[str]: ...
    @property
    def declarer(self) -> Optional[str]: ...
    @property
    def contract(self) -> Optional[str]: ...
    @property
    def play(self) -> list[Optional[str]]: ...
    @property
    def error(self) -> Optional[str]: ...

def table(
    deal: Union[str, Game], strains: Optional[Sequence[str]] = None, *, tt_mb: int = ...
) -> Tricks:
    """The tricks every declarer takes in every strain when the seat after the declarer leads."""

def par(table: Tricks, dealer: str, vul: str) -> Record:
    """Par of a full deal from its table."""

def values(
    deal: str,
    strain: str,
    leader: str,
    played: Union[str, Sequence[str]] = (),
    *,
    tt_mb: int = ...,
) -> Record:
    """The value of every card the player to move may play."""

def games(path: Path) -> list[Game]:
    """The games of a file, read as tricklet-cli reads them."""

def review(game: Game, *, tt_mb: int = ...) -> Record:
    """The recorded play of a game checked card by card."""

def bench_deals(count: int) -> list[str]:
    """The deals of tricklet-cli bench --deals count."""

def _read_games(paths: Sequence[bytes]) -> list[Game]: ...
def _table_output(
    game: Game, tricks: Optional[Tricks], with_par: bool
) -> tuple[bytes, bytes, bool]: ...
def _game_place(game: Game) -> str: ...
def _progress_text(done: int, total: int, elapsed_seconds: float) -> str: ...
