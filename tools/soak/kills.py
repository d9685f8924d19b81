"""SIGKILL at random moments.

A game is first played undisturbed, in steps after each of which nothing is under way. The same seed and commands
give the same game, so it is then played again and killed somewhere inside one step. After a restart the player must
own what they owned before that step or after it: anything else is half a purchase, or a reward paid once more.
"""

import random
import shutil
import tempfile
import time
from collections import Counter
from dataclasses import dataclass
from pathlib import Path

from game import CURRENCIES, PROFILES, Fault, Game, check_nothing_is_negative, fragments_of, write_save

MENU_STEPS = 60
MOST_BATTLE_STEPS = 300
# Longer than an ad and the opening of a box.
SETTLE = "frames 330"
ONE_BOT_TAP = "bot frames 21"
TABS = ["Store", "Equipment", "Technology", "Mission", "BoxBtn"]
# Stamina and the moment from which it regenerates. The clock gives stamina, but the game after a kill starts
# at the clock of the undisturbed game's start, which lies before every stamp that that game wrote.
STAMINA = ["Vigor", "VigorResume", "HasResetResumeTime"]


@dataclass
class Step:
    commands: list
    seconds: float
    before: dict
    after: dict

    def is_trade(self):
        return self.before != self.after


def holdings_of(save):
    """Without what the clock alone gives, except stamina (see STAMINA)."""
    holdings = {key: save.get(key, 0) for key in CURRENCIES + STAMINA} | fragments_of(save)
    families = ("TrainningData", "InventoryItemData", "EachChapterCompletedTimes")
    return holdings | {key: value for key, value in save.items() if key.startswith(families)}


def difference(old, new):
    return {key: (old.get(key), new.get(key)) for key in old | new if old.get(key) != new.get(key)}


def choose_tap(game, dice):
    """Mostly buttons, since that is where things are bought, and seldom away from the page."""
    controls = game.controls()
    if not controls:
        return "frames 1"

    def weight(control):
        name = control["path"].rsplit("/", 1)[-1]
        return 0.1 if "StartButton" in name else 6 if "Button" in name else 2 if name in TABS else 1

    x, y, width, height = dice.choices(controls, map(weight, controls))[0]["rect"]
    return f"tap {x + width / 2} {y + height / 2}"


def record(game, dice):
    """Some shopping, then a run to its end. Returns the steps, and what the player owned when the run began."""
    steps = []

    def step(*commands):
        before = holdings_of(game.save())
        start = time.perf_counter()
        for command in commands:
            game.do(command)
        steps.append(Step(commands, time.perf_counter() - start, before, holdings_of(game.save())))

    game.do(SETTLE)
    while len(steps) < MENU_STEPS and not game.is_in_battle():
        if dice.random() < 0.05:
            step("clock 4000", SETTLE)
        step(choose_tap(game, dice), SETTLE)
    for _ in range(MENU_STEPS):
        if game.is_in_battle():
            break
        step("tap StartButton" if game.can_tap("StartButton") else ONE_BOT_TAP, SETTLE)

    at_start = holdings_of(game.save())
    for _ in range(MOST_BATTLE_STEPS):
        if not game.is_in_battle():
            break
        step("bot frames 150" if game.do("world")["forms"] == ["GameOnForm"] else ONE_BOT_TAP)
        if game.save().get("GameStarted") and steps[-1].after != at_start:
            raise Fault(f"a run that can be continued has already paid {difference(at_start, steps[-1].after)}")
    return steps, at_start


def kill_within(game, steps, index, dice):
    game.do(SETTLE)
    for step in steps[:index]:
        for command in step.commands:
            game.do(command)
    for command in steps[index].commands:
        game.send(command)
    # Skewed to the start of the step, where the tap and its commit are.
    time.sleep(steps[index].seconds * dice.random() ** 2)
    game.kill()


def check_restart(build, folder, seed, step, at_start):
    """`at_start` is what the player owned when the run began, its stamina paid."""
    with Game(build, folder, seed) as game:
        game.do(SETTLE)
        save = game.save()
        check_nothing_is_negative(save)
        holdings = holdings_of(save)
        if holdings not in (step.before, step.after):
            raise Fault(
                f"killed in {step.commands}, the player got {difference(step.before, holdings)} "
                f"of {difference(step.before, step.after)}"
            )
        if save.get("GameStarted"):
            if holdings != at_start:
                raise Fault(f"the run has paid {difference(at_start, holdings)} and can be played again")
            game.do("tap ContinueButton")
            game.do("frames 180")
            if not game.do("world")["hero"]:
                raise Fault("the interrupted run does not continue")
    return Counter(
        {
            "kills": 1,
            "in a run": int(bool(save.get("GameStarted"))),
            "just before a trade": int(step.is_trade() and holdings == step.before),
            "just after a trade": int(step.is_trade() and holdings == step.after),
        }
    )


def play(build, seed, kills):
    dice = random.Random(seed)
    counts = Counter()
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch) / "save"

        def start_afresh():
            shutil.rmtree(folder, ignore_errors=True)
            folder.mkdir()
            write_save(folder, list(PROFILES.values())[seed % len(PROFILES)])
            return Game(build, folder, seed, "--sync", "--no-dodging", "--no-ads")

        with start_afresh() as game:
            steps, at_start = record(game, dice)
        trades = [index for index, step in enumerate(steps) if step.is_trade()]
        for kill in range(kills):
            index = dice.choice(trades if trades and kill % 2 == 0 else range(len(steps)))
            with start_afresh() as game:
                kill_within(game, steps, index, dice)
            counts["inside a write"] += (folder / "save.json.tmp").exists()
            counts.update(check_restart(build, folder, seed, steps[index], at_start))
    return counts
