#!/usr/bin/env python3
"""The long runs that show that nothing is lost and nothing gets stuck. See docs/driver.md."""

import argparse
import sys
import time
from collections import Counter
from concurrent.futures import ProcessPoolExecutor

sys.dont_write_bytecode = True

import fuzzing
import kills
import monkey
from game import Fault


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build/release", help="the folder of kavren-drive")
    parser.add_argument("--jobs", type=int, default=1)
    trials = parser.add_subparsers(dest="trial", required=True)
    for name, module, amount in [("monkey", monkey, "--frames"), ("kills", kills, "--kills")]:
        trial = trials.add_parser(name)
        trial.add_argument("--seeds", type=int, nargs=2, required=True, metavar=("FIRST", "LAST"))
        trial.add_argument(amount, type=int, required=True, dest="amount", help="for each seed")
        trial.set_defaults(play=module.play)
    fuzz = trials.add_parser("fuzz")
    fuzz.add_argument("fuzzer", help="a kavren-fuzz")
    fuzz.add_argument("--targets", nargs="+", choices=fuzzing.TARGETS, default=fuzzing.TARGETS)
    limit = fuzz.add_mutually_exclusive_group(required=True)
    limit.add_argument("--seconds", type=int, help="for each target; needs libFuzzer")
    limit.add_argument("--runs", type=int, help="for each target and worker")
    fuzz.add_argument("--workers", type=int, default=1, help="libFuzzer processes for each target, sharing its corpus")
    return parser.parse_args()


def submit(pool, options):
    if options.trial == "fuzz":
        return {
            target: pool.submit(
                fuzzing.run, options.build, options.fuzzer, target, options.seconds, options.runs, options.workers
            )
            for target in options.targets
        }
    first, last = options.seeds
    return {
        f"seed {seed}": pool.submit(options.play, options.build, seed, options.amount)
        for seed in range(first, last + 1)
    }


def main():
    options = parse_arguments()
    start = time.monotonic()
    totals = Counter(faults=0)
    with ProcessPoolExecutor(options.jobs) as pool:
        for name, outcome in submit(pool, options).items():
            try:
                totals.update(outcome.result())
            except Fault as fault:
                totals["faults"] += 1
                print(f"{options.trial}, {name}: {fault}", flush=True)
    figures = ", ".join(f"{name}: {count:,}" for name, count in totals.items())
    print(f"{options.trial} ({time.monotonic() - start:.0f} s) {figures}")
    return 1 if totals["faults"] else 0


if __name__ == "__main__":
    sys.exit(main())
