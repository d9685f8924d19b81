"""Starts kavren-fuzz on a corpus made from the baked assets and from saves that the game has really written."""

import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

from game import PROFILES, Fault, Game, write_save

TARGETS = ["save", "profile", "table", "dictionary"]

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

# The save target boots the game for each input and gets through one or two a second. So it starts from the
# saves with which the profile target, a hundred times faster or more, has found new ways through the game's
# reading of a save, and spends a tenth of its time on finding them.
SEEDS_FROM_PROFILE = 40
SHARE_OF_SEEDING = 10


def fill_corpus(corpus, build, target):
    if target in ("table", "dictionary"):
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


def fuzz(fuzzer, target, options, workers=1):
    """Runs `workers` processes of the fuzzer, which share the corpus among `options` as it grows, and returns
    how many inputs they tried. An input that fails is left beside the fuzzer."""
    outputs = [tempfile.TemporaryFile("w+", errors="replace") for _ in range(workers)]
    processes = [
        subprocess.Popen(
            [fuzzer, *options, "-timeout=120", "-close_fd_mask=2"],
            cwd=fuzzer.parent,
            env=os.environ | {"KAVREN_FUZZ_TARGET": target},
            stdout=output,
            stderr=subprocess.STDOUT,
        )
        for output in outputs
    ]
    runs = 0
    for process, output in zip(processes, outputs):
        process.wait()
        with output:
            output.seek(0)
            text = output.read()
        if process.returncode != 0:
            raise Fault(text[-6000:])
        runs += sum(int(done) for done in re.findall(r"Done (\d+) runs", text))
    return runs


def seed_from_profile(fuzzer, corpus, seconds, workers):
    """Returns how many seeds it added."""
    with tempfile.TemporaryDirectory() as grown, tempfile.TemporaryDirectory() as merged:
        shutil.copytree(corpus, grown, dirs_exist_ok=True)
        fuzz(fuzzer, "profile", [f"-max_total_time={seconds}", grown], workers)
        fuzz(fuzzer, "profile", ["-merge=1", merged, grown])
        # Named by their hashes, so the first ones are a fair sample.
        seeds = sorted(Path(merged).iterdir())[:SEEDS_FROM_PROFILE]
        for seed in seeds:
            shutil.copy(seed, Path(corpus) / f"profile-{seed.name}")
        return len(seeds)


def run(build, fuzzer, target, seconds=None, runs=None, workers=1):
    """Either `seconds`, which needs libFuzzer, or `runs` for each worker."""
    fuzzer = Path(fuzzer).resolve()
    figures = {}
    with tempfile.TemporaryDirectory() as corpus:
        fill_corpus(corpus, build, target)
        # libFuzzer takes a time of 0 for no limit.
        if target == "save" and seconds and seconds >= SHARE_OF_SEEDING:
            seeding = seconds // SHARE_OF_SEEDING
            figures["save seeds from profile"] = seed_from_profile(fuzzer, corpus, seeding, workers)
            seconds -= seeding
        limit = f"-max_total_time={seconds}" if seconds else f"-runs={runs}"
        return figures | {f"{target} inputs": fuzz(fuzzer, target, [limit, corpus], workers)}
