#!/usr/bin/env python3
"""Fits the play model (double bonus, temperature, uniform share) by maximum
likelihood to the plays in simulator logs (lajota-sim --log).

Each play with a real choice (two or more tiles of the hand fitting, or a free
opening) is one observation: the tiles the seat could lay and the one it laid.
Openings with the 6:6 are left out, as the rules may oblige them.

usage: fit_play_model.py LOG... [--seats 0,1,2,3]
"""
import json
import math
import sys


def canon(code):
    a, b = int(code[0]), int(code[1])
    return (a, b) if a <= b else (b, a)


def observations(path, seats):
    obs = []
    hands = None
    ends = None
    with open(path) as f:
        for line in f:
            ev = json.loads(line)
            kind = ev.get("ev")
            if kind == "deal":
                hands = [set(canon(t) for t in h) for h in ev["hands"]]
                ends = None
            elif kind == "play" and hands is not None:
                seat = ev["seat"]
                tile = canon(ev["tile"])
                hand = hands[seat]
                if ends is None:
                    options = list(hand) if tile != (6, 6) else [tile]
                else:
                    options = [t for t in hand if ends[0] in t or ends[1] in t]
                if seat in seats and len(options) >= 2 and tile in options:
                    obs.append((options, tile))
                hand.discard(tile)
                ends = tuple(ev["ends"])
    return obs


def log_likelihood(obs, bonus, temperature, uniform):
    total = 0.0
    for options, tile in obs:
        def strength(t):
            score = t[0] + t[1] + (bonus if t[0] == t[1] else 0.0)
            return math.exp(score / temperature)
        s = sum(strength(t) for t in options)
        p = uniform / len(options) + (1 - uniform) * strength(tile) / s
        total += math.log(p)
    return total


def fit(obs):
    """Coordinate search over the pip weight a = 1/T, the double weight
    b = bonus/T and the uniform share, each on a shrinking grid."""
    a, b, u = 0.3, 1.0, 0.2
    def ll(a, b, u):
        return log_likelihood(obs, b / a, 1 / a, u)
    best = ll(a, b, u)
    step = {"a": 0.1, "b": 0.5, "u": 0.1}
    for _ in range(6):
        for name in ("a", "b", "u"):
            for direction in (1, -1):
                while True:
                    na, nb, nu = a, b, u
                    if name == "a": na = a + direction * step["a"]
                    if name == "b": nb = b + direction * step["b"]
                    if name == "u": nu = u + direction * step["u"]
                    if na <= 0.01 or nu <= 0.001 or nu >= 1:
                        break
                    value = ll(na, nb, nu)
                    if value > best + 1e-9:
                        a, b, u, best = na, nb, nu, value
                    else:
                        break
        for name in step:
            step[name] /= 2
    return best, b / a, 1 / a, u


def main():
    args = sys.argv[1:]
    seats = {0, 1, 2, 3}
    if "--seats" in args:
        i = args.index("--seats")
        seats = {int(x) for x in args[i + 1].split(",")}
        del args[i:i + 2]
    obs = []
    for path in args:
        obs += observations(path, seats)
    best = fit(obs)
    base = log_likelihood(obs, 0, 1e9, 1.0)
    ll, bonus, temperature, uniform = best
    print(f"plays with a choice: {len(obs)}")
    print(f"best: doubleBonus {bonus} temperature {temperature} uniformShare {uniform}")
    print(f"log-likelihood per play: {ll / len(obs):.4f} (uniform choice {base / len(obs):.4f})")


if __name__ == "__main__":
    main()
