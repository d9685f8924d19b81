"""Starts kavren-fuzz on a corpus made from the baked assets and from saves that the game has really written."""

import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

from game import PROFILES, Fault, Game, write_save

TARGETS = ["save", "table", "dictionary"]

SAVES = {
    "menu": ("mid-game", ["frames 60"]),
    "chapter": ("new", ["bot frames 2000"]),
    "endless": ("rich", ["start endless", "bot frames 1200"]),
    "equipped": (
        "rich",
        ["frames 60", "tap Equipment", "frames 30", "tap FragmentButton", "frames 30"]
        + ["tap FragmentSlotItem", "frames 30", "tap ComposeButton", "frames 60", "tap PutOnButton", "frames 30"],
    ),
}


def fill_corpus(corpus, build, target):
    if target != "save":
        for asset in (Path(build) / "Assets").rglob("*.bytes" if target == "table" else "*.xml"):
            shutil.copy(asset, corpus)
        return
    for name, (profile, commands) in SAVES.items():
        with tempfile.TemporaryDirectory() as folder:
            write_save(folder, PROFILES[profile])
            with Game(build, folder, 1) as game:
                for command in commands:
                    game.do(command)
            shutil.copy(Path(folder) / "save.json", Path(corpus) / name)


def run(build, fuzzer, target, limit):
    """`limit` is one of libFuzzer's options. An input that fails is left beside the fuzzer."""
    fuzzer = Path(fuzzer).resolve()
    with tempfile.TemporaryDirectory() as corpus:
        fill_corpus(corpus, build, target)
        result = subprocess.run(
            [fuzzer, limit, "-timeout=120", "-close_fd_mask=2", corpus],
            cwd=fuzzer.parent,
            env=os.environ | {"KAVREN_FUZZ_TARGET": target},
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            errors="replace",
        )
    if result.returncode != 0:
        raise Fault(result.stdout[-6000:])
    return {f"{target} inputs": int(re.search(r"Done (\d+) runs", result.stdout)[1])}
