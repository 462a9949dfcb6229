#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints random formulas, one per line, for comparing the outputs of two
builds: every operator, integers near the limits, decimals, names and calls
of every known function (and some unknown ones) with one to three arguments.
Usage: random_formulas.py COUNT [SEED]"""
import random
import sys

FUNCTIONS = ["rac", "abs", "sin", "cos", "tan", "acos", "asin", "atan", "cosh",
             "sinh", "tanh", "ln", "log", "rand", "sign", "max", "min", "atan2",
             "mod", "r", "PGCD", "PPCM", "rad", "exp", "det", "gcd", "f", "Sin",
             "arccos", "sup"]
LEAVES = ["a", "b", "x", "y", "i", "e", "pi", "0", "1", "2", "3", "7", "12",
          "360", "999999999", "40000", "0.5", "2.25", "1.00000001", "xy", "t_1"]


def formula(rnd, depth):
    if depth == 0 or rnd.random() < 0.25:
        return rnd.choice(LEAVES)
    roll = rnd.random()
    if roll < 0.2:
        args = [formula(rnd, depth - 1) for _ in range(rnd.choice([1, 1, 1, 2, 2, 3]))]
        return rnd.choice(FUNCTIONS) + "(" + rnd.choice([",", ";"]).join(args) + ")"
    if roll < 0.25:
        return "-" + formula(rnd, depth - 1)
    op = rnd.choice("+-*/^")
    right = str(rnd.randint(-3, 6)) if op == "^" and rnd.random() < 0.6 else formula(rnd, depth - 1)
    text = formula(rnd, depth - 1) + op + right
    return "(" + text + ")" if rnd.random() < 0.5 else text


def main():
    count = int(sys.argv[1])
    rnd = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 22)
    for _ in range(count):
        line = formula(rnd, rnd.randint(1, 5))
        if rnd.random() < 0.05:
            line += "=" + formula(rnd, 2)
        print(line[:255])


main()
