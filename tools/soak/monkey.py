"""Random touches for a long time, after which the bot must find its way back to the menu."""

import tempfile

from game import PROFILES, Fault, Game, check_nothing_is_negative, write_save

FRAMES_BETWEEN_CHECKS = 250
SECONDS_TO_GET_BACK = 15 * 60


def return_to_menu(game):
    """An endless run need never end, so once the bot has shown that it can get on, it leaves by the pause form."""
    first_room = game.do("world")["room"]
    for _ in range(SECONDS_TO_GET_BACK):
        world = game.do("world")
        if world["forms"] == ["MenuForm"]:
            game.do("bot menu")
            return
        if world["hero"] and world["room"] != first_room and game.can_tap("PauseButton"):
            for name in ["PauseButton", "HomeButton", "YesButton"]:
                if game.can_tap(name):
                    game.do(f"tap {name}")
                    game.do("frames 30")
        game.do("bot frames 60")
    raise Fault(f"the bot finds no way back to the menu from room {world['room']}, forms {world['forms']}")


def play(build, seed, frames):
    with tempfile.TemporaryDirectory() as folder:
        write_save(folder, list(PROFILES.values())[seed % len(PROFILES)])
        with Game(build, folder, seed) as game:
            for _ in range(frames // FRAMES_BETWEEN_CHECKS):
                game.do(f"monkey {FRAMES_BETWEEN_CHECKS}")
                check_nothing_is_negative(game.save())
            return_to_menu(game)
    return {"seeds": 1, "frames": frames}
