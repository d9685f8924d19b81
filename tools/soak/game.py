"""A running kavren-drive, and the profiles that the soak and the balance start it on."""

import json
import subprocess
import tempfile
from pathlib import Path

CURRENCIES = ["Gold", "Honor", "TeachPoint", "MaterialAmount", "NormalBoxKey", "AdvanceBoxKey"]
QUOTAS = ["Vigor", "RestTimesToPlayEndlessMode", "AdsNormalTimes", "AdsAdvenceTimes"]


def reached(chapter, **values):
    """A save that has just reached the chapter and shows it in the menu. It is through with the battle tutorial
    and with the menu's tutorials of the chapters before, and owns only what a new player does, unless `values`
    say otherwise."""
    return {
        "CurrentUnlockChapter": chapter,
        "CurrentPlayingGameChapter": chapter,
        "FirstTimeBattle": 1,
        "ReleaseToCreate": 1,
        **{f"Guide{chain}": 1 for chain in range(1, chapter)[:5]},
        **values,
    }


def wealth(gold, others, fragments):
    """That much gold, of each other currency, and of fragments of the third rarity of each kind."""
    stacks = [{"Id": 1000 * kind + 3, "Amount": fragments} for kind in range(1, 7)]
    return {
        **{currency: others for currency in CURRENCIES},
        "Gold": gold,
        "FragmentData": json.dumps({"target": stacks}),
    }


PROFILES = {
    "new": None,
    "mid-game": reached(5, **wealth(gold=20_000, others=30, fragments=25)),
    "rich": reached(10, **wealth(gold=50_000_000, others=100_000, fragments=5_000), Vigor=1_000),
}


class Fault(Exception):
    """The game did something that it never may."""


def write_save(folder, save):
    """Nothing for a new player."""
    if save:
        (Path(folder) / "save.json").write_text(json.dumps(save))


def read_save(folder):
    return json.loads((Path(folder) / "save.json").read_text())


def fragments_of(save):
    stacks = json.loads(save.get("FragmentData", '{"target": []}'))["target"]
    return {f"fragment {stack['Id']}": stack["Amount"] for stack in stacks if stack["Amount"]}


def check_nothing_is_negative(save):
    amounts = {key: save.get(key, 0) for key in CURRENCIES + QUOTAS} | fragments_of(save)
    if negative := {key: amount for key, amount in amounts.items() if amount < 0}:
        raise Fault(f"negative amounts: {negative}")


class Game:
    """Use it in a `with`. Whatever the game writes to standard error is a fault: logged errors, rejected
    values of the save and the sanitizers' reports all go there."""

    def __init__(self, build, folder, seed, *options):
        self._folder = folder
        self._errors = tempfile.TemporaryFile("w+")
        command = [Path(build) / "kavren-drive", "--save-dir", folder, "--seed", str(seed), *options]
        self._process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._errors, text=True
        )
        self._killed = False

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        if error:
            self._process.kill()
        self._process.communicate()
        with self._errors:
            self._errors.seek(0)
            complaints = self._errors.read()
        if complaints:
            raise Fault(f"{error or 'the game complained'}\n{complaints[:4000]}")
        if not error and not self._killed and self._process.returncode != 0:
            raise Fault(f"the game ended with status {self._process.returncode}")

    def send(self, command):
        self._process.stdin.write(command + "\n")
        self._process.stdin.flush()

    def do(self, command):
        self.send(command)
        line = self._process.stdout.readline()
        if not line:
            raise Fault(f"the game died in '{command}' with status {self._process.wait()}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise Fault(f"'{command}' failed: {answer['error']}")
        return answer

    def kill(self):
        self._killed = True
        self._process.kill()

    def save(self):
        return read_save(self._folder)

    def controls(self):
        return [element for element in self.do("ui")["elements"] if element["tappable"]]

    def can_tap(self, name):
        return any(control["path"].endswith("/" + name) for control in self.controls())

    def is_in_battle(self):
        return "MenuForm" not in self.do("world")["forms"]
