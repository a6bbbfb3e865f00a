#!/usr/bin/env python3
"""Pacing check for Thimbleworth's content: plays a sensible player against the catalogue.

Reads the cat, item and text assets from Assets/Catalogue and runs the game's money rules
(1 catcoin per typed character, text worth on completion, cat speeds with day phases and
items, tiredness and hunger, the three shop thresholds) with one simple buying policy:
whenever something in an unlocked shop is affordable, buy the cheapest offer.

    python3 tools/balance/simulate.py [--hours 6] [--typing-minutes 0] [--seed 1]

--typing-minutes N: the player types for N minutes and then leaves the game running
(0, the default, means the player keeps typing for the whole run).
"""
import argparse, glob, json, math, os, random

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(HERE, "..", "..", "Assets", "Catalogue")

TYPING_CPS = 3.0          # a human on the on-screen keyboard
STEP = 0.1                # simulated seconds per step (the game's fixed step is 0.02)
TIME_SPEED_MUL = 360      # game seconds per real second
THRESHOLDS = {"cat": 10, "text": 300, "item": 5000}
REFRESH = 10              # energy and hunger that one '☆' gives every cat


def load(kind):
    out = []
    for path in sorted(glob.glob(os.path.join(CATALOGUE, kind, "*.json"))):
        with open(path, encoding="utf-8") as f:
            out.append(json.load(f))
    return out


def text_price(n):
    return (n + 2) ** 16 // 10 ** 12


def text_worth(length, owned):
    return (length + 5) ** 14 * owned // 10 ** 12 + 200


def upgrade_price(speed):
    return max(200, int(speed) ** 5)


def fmt(n):
    n = int(n)
    for unit, p in (("Y", 24), ("Z", 21), ("E", 18), ("P", 15), ("T", 12), ("G", 9), ("M", 6), ("K", 3)):
        if n >= 10 ** p:
            return f"{n / 10 ** p:.3g}{unit}"
    return str(n)


def clock(seconds):
    return f"{int(seconds // 3600)}:{int(seconds % 3600 // 60):02d}:{int(seconds % 60):02d}"


class Game:
    def __init__(self, seed, typing_minutes):
        self.rng = random.Random(seed)
        self.cat_data = load("Cat")
        self.item_data = load("Item")
        self.text_data = load("TextTemplate")
        self.typing_until = typing_minutes * 60 if typing_minutes > 0 else math.inf
        self.t = 0.0
        self.day = 6 * 3600.0
        self.coins = 0
        self.earned = 0
        self.unlocked = set()
        self.cats = []            # dicts: data, speed, energy, hunger
        self.items = set()        # funcString of owned items
        self.owned = []           # owned text lengths in purchase order
        self.owned_names = set()
        self.current = 0          # length of the current text, 0 for none
        self.index = 0
        self.key_charge = 0.0
        self.match_charge = 0.0
        self.log = []

    def earn(self, amount):
        self.coins += amount
        self.earned += amount

    def note(self, what):
        self.log.append((self.t, what, self.coins))

    # --- offers, each (price, label, action) -------------------------------------------
    def offers(self):
        out = []
        if "cat" in self.unlocked:
            for d in self.cat_data:
                cat = next((c for c in self.cats if c["data"] is d), None)
                if cat is None:
                    out.append((d["defaultPrice"], "recruit " + d["name"], lambda d=d: self.recruit(d)))
                else:
                    out.append((upgrade_price(cat["speed"]), "train " + d["name"], lambda c=cat: self.train(c)))
        if "text" in self.unlocked:
            threshold = top = 0
            for length in self.owned:
                if length > top:
                    threshold, top = top, length
            free = [d for d in self.text_data if d["name"] not in self.owned_names]
            tier = min((len(d["template"]) for d in free if len(d["template"]) > threshold), default=None)
            for d in free:
                if len(d["template"]) == tier:
                    out.append((text_price(tier), "text " + d["name"], lambda d=d: self.buy_text(d)))
        if "item" in self.unlocked:
            for d in self.item_data:
                if d["funcString"] not in self.items:
                    out.append((d["price"], "item " + d["name"], lambda d=d: self.buy_item(d)))
        return out

    def recruit(self, d):
        self.cats.append({"data": d, "speed": float(d["defaultCharPerSecond"]),
                          "energy": d["defaultEnergy"], "hunger": d["defaultHunger"]})
        self.note(f"recruit {d['name']} (speed {d['defaultCharPerSecond']})")

    def train(self, cat):
        cat["speed"] = cat["speed"] * 1.5 + 5
        cat["trained"] = cat.get("trained", 0) + 1

    def buy_text(self, d):
        length = len(d["template"])
        if length not in self.owned:
            self.note(f"first text of length {length} (#{len(self.owned) + 1})")
        self.owned.append(length)
        self.owned_names.add(d["name"])
        if len(self.owned) == len(self.text_data):
            self.note("last text")

    def buy_item(self, d):
        self.items.add(d["funcString"])
        self.note(f"item {d['name']} ({d['funcString']})")

    def shop(self):
        while True:
            best = min(self.offers(), key=lambda o: o[0], default=None)
            if best is None or best[0] > self.coins:
                return
            self.coins -= best[0]
            best[2]()

    # --- typing ------------------------------------------------------------------------
    def hour(self):
        return int(self.day // 3600) % 24

    def cps(self, cat):
        v = cat["speed"]
        if cat["energy"] <= 0 or cat["hunger"] <= 0:
            v *= 0.1
        h = self.hour()
        if 2 <= h <= 6 or 15 <= h <= 19:
            v += v
        if "Item_Keyboard" in self.items:
            v *= 1.1
        if "Item_BlackoutCurtains" in self.items and 7 <= h <= 14:
            v *= 1.1
        if "Item_DeskLamp" in self.items and (h < 2 or h >= 20):
            v *= 1.1
        return v

    def accept(self, matched):
        """Feeds `matched` characters that each match the next expected one."""
        while matched > 0:
            if not self.owned:
                return
            if self.current == 0:
                self.earn(1)              # the empty text's worth
                matched -= 1
            else:
                take = min(matched, self.current - self.index)
                self.index += take
                matched -= take
                if self.index < self.current:
                    return
                self.earn(text_worth(self.current, len(self.owned)))
            self.index = 0
            # Chance by length; catalogue names are unique, so no text is owned twice.
            self.current = self.rng.choices(self.owned, weights=self.owned)[0]

    def step(self):
        dt = STEP
        typing = self.t < self.typing_until
        correct = 0.0
        if typing:
            self.key_charge += TYPING_CPS * dt
            while self.key_charge >= 1:
                self.key_charge -= 1
                self.earn(1)
                if any((c["energy"] < 3 and "Item_AutoCoffe" not in self.items) or
                       (c["hunger"] < 3 and "Item_AutoFeeder" not in self.items) for c in self.cats):
                    for c in self.cats:  # '☆'
                        c["energy"] = min(c["energy"] + REFRESH, c["data"]["defaultEnergy"])
                        c["hunger"] = min(c["hunger"] + REFRESH, c["data"]["defaultHunger"])
                else:
                    correct += 1
        p = 1 / 26
        if "Item_Corrector" in self.items:
            p = 0.1 + 0.9 / 26
        for c in self.cats:
            chars = self.cps(c) * dt
            self.earn(chars)
            correct += chars * p
            c["energy"] = max(c["energy"] - dt, 0) + (dt if "Item_AutoCoffe" in self.items else 0)
            c["hunger"] = max(c["hunger"] - dt, 0) + (dt if "Item_AutoFeeder" in self.items else 0)
        self.match_charge += correct
        whole = int(self.match_charge)
        self.match_charge -= whole
        self.accept(whole)
        for shop, limit in THRESHOLDS.items():
            if shop not in self.unlocked and self.coins >= limit:
                self.unlocked.add(shop)
                self.note(f"{shop} shop unlocked")
        self.shop()
        self.t += dt
        self.day = (self.day + dt * TIME_SPEED_MUL) % 86400

    def everything(self):
        return (len(self.cats) == len(self.cat_data) and len(self.owned) == len(self.text_data)
                and len(self.items) == len(self.item_data))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--hours", type=float, default=6)
    ap.add_argument("--typing-minutes", type=float, default=0)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    g = Game(args.seed, args.typing_minutes)
    income_marks = [60, 300, 900, 1800, 3600, 7200, 10800, 14400, 21600]
    done = False
    last = last_t = 0.0
    while g.t < args.hours * 3600:
        g.step()
        if not done and g.everything():
            done = True
            g.note("everything owned")
        if income_marks and g.t >= income_marks[0]:
            speeds = ", ".join(f"{c['speed']:.0f}" for c in g.cats)
            rate = (g.earned - last) / (g.t - last_t)
            last, last_t = g.earned, g.t
            g.note(f"mark: {fmt(rate)}/s; cats [{speeds}], {len(g.owned)} texts, {len(g.items)} items")
            income_marks.pop(0)
    for t, what, coins in g.log:
        print(f"{clock(t):>8}  {what:<55} coins {fmt(coins)}")


if __name__ == "__main__":
    main()
