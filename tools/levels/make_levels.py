#!/usr/bin/env python3
"""Proposes the levels of themes from a plan and writes them as content/levels theme files.

A plan line is   KEY | English name | Chinese name | item; item; ... | tag tag
An item is an emoji's name as the Unicode annotations give it ("red apple"), or PACK:ICON=English=Chinese
for a silhouette of an icon pack (gi: for game-icons, or any installed pack by its name: mdi:pasta);
either may end in =English=Chinese to rename the level, and
then in =#RRGGBB to colour a one-colour picture (a black silhouette otherwise takes a theme colour).
An item !NAME turns a picture down, also when a tag would find it. Tags
widen the search when the items run short. The fitting (threshold, palette, carving, the cells that
make a level fair) is done by zintra-levels fit, the same code the bake replays, so what is written
here bakes as it was proposed. Run it from the repository root:

  tools/levels/make_levels.py --plan tools/levels/plan/normal.txt [--only 1,4]

Each plan keeps its solutions in PLAN.solutions.json beside it and reads every plan's, so a new
level repeats no solution; the bake checks the same across all levels.
"""
import argparse
import json
import os
import re
import subprocess
import sys

import yaml

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PACKS = os.path.join(ROOT, "node_modules")
EMOJI_PACKS = ["fluent-emoji-flat", "noto", "twemoji", "emojione", "noto-v1", "fxemoji"]
# The fewest clue runs a lane a picture may have, by size; --min-runs overrides (15=1.8).
MIN_RUNS = {"normal": {5: 1.0, 10: 1.3, 15: 1.7}, "hard": {5: 1.0, 10: 1.3, 15: 1.6}}
THEME_COLOURS = ["#F4846F", "#6CC5A1", "#E0A23A", "#5B8DB8", "#B07A4F", "#9A78C0", "#D9667A", "#4FA3A5"]


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def catalogue():
    """Emoji names (English and Chinese, from the Unicode annotations) and each pack's icon per emoji."""
    names = {}
    keywords = {}
    for lang, key in (("en", "en"), ("zh", "zh")):
        base = load_json(f"{PACKS}/cldr-annotations-full/annotations/{lang}/annotations.json")
        derived = load_json(f"{PACKS}/cldr-annotations-derived-full/annotationsDerived/{lang}/annotations.json")
        for table in (base["annotations"]["annotations"], derived["annotationsDerived"]["annotations"]):
            for char, v in table.items():
                norm = char.replace("\ufe0f", "")
                if "tts" in v:
                    names.setdefault(norm, {})[key] = v["tts"][0]
                if key == "en":
                    keywords[norm] = set(w.lower() for w in v.get("default", []))
    icons = {}
    for pack in EMOJI_PACKS:
        chars = load_json(f"{PACKS}/@iconify-json/{pack}/chars.json")
        for hexes, icon in chars.items():
            cps = [int(h, 16) for h in hexes.split("-") if h != "fe0f"]
            if any(0x1F3FB <= c <= 0x1F3FF for c in cps):
                continue  # skin tones: the same picture again
            norm = "".join(chr(c) for c in cps)
            icons.setdefault(norm, {}).setdefault(pack, f"{pack}:{icon}")
    by_name = {}
    for char, n in names.items():
        if "en" in n and char in icons:
            by_name.setdefault(n["en"].lower(), char)
    # Silhouette packs by the prefix a plan item gives them: every installed pack but the emoji ones.
    gi = {}
    for pack in sorted(os.listdir(f"{PACKS}/@iconify-json")):
        if pack not in EMOJI_PACKS and os.path.exists(f"{PACKS}/@iconify-json/{pack}/icons.json"):
            doc = load_json(f"{PACKS}/@iconify-json/{pack}/icons.json")
            gi[pack] = set(doc["icons"])
    gi["gi"] = gi.get("game-icons", set())
    return names, keywords, icons, by_name, gi


def sizes_for(difficulty, index, count):
    if difficulty == "normal":
        if index == 0:
            return [5] * 6 + [10] * 6
        if index <= 5:
            return [5] * 4 + [10] * 8
        if index < 30:
            return [10] * 12
        if index < 80:
            return [10] * 6 + [15] * 6
        return [10] * 4 + [15] * 8
    if index < 20:
        return [10] * 2 + [15] * 6
    return [15] * count


def parse_plan(path):
    themes = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = [p.strip() for p in line.split("|")]
            if len(parts) < 4:
                sys.exit(f"{path}:{n}: a plan line is KEY | en | zh | items | tags")
            items = [i.strip() for i in parts[3].split(";") if i.strip()]
            tags = parts[4].split() if len(parts) > 4 else []
            themes.append({"key": int(parts[0]), "en": parts[1], "zh": parts[2], "items": items, "tags": tags,
                           "line": n})
    return themes


# The colour a one-colour silhouette takes from a word of its name or icon, so that a pumpkin is
# orange and ice is pale blue; the first word that has one decides, else a theme colour.
WORD_COLOURS = {
    "#E8892C": "pumpkin orange carrot fox tiger fire flame campfire torch lantern basketball goldfish koi "
               "autumn maple tangerine peach squirrel",
    "#E0A23A": "amber gold golden honey sun sunflower star lemon banana corn cheese butter bee coin coins "
               "crown trophy medal bell key keys lion giraffe chick duck bulb lightbulb lamp light wheat "
               "barley sheaf grain pyramid sphinx sand camel desert",
    "#6FB6D9": "ice iceberg icebergs snow snowflake frost frozen crystal cold glacier igloo water drop "
               "droplet wave splash pool rain cloud sky bubble bubbles glass bottle dolphin whale",
    "#4F8FC0": "sea ocean fish shark anchor ship boat sail sailboat submarine jeans denim blue",
    "#5FA85A": "tree trees pine fir leaf leaves plant cactus saguaro fern grass herb sprout seedling clover "
               "frog turtle lizard snake cobra viper dinosaur stegosaurus triceratops tyrannosaurus raptor "
               "pear lime broccoli cucumber pickle olive forest park jungle bush vine oasis caterpillar",
    "#A8744A": "wood wooden log bread loaf toast cookie biscuit gingerbread shortbread wafer chocolate coffee cocoa bear dog hound horse "
               "cow owl acorn chestnut walnut nut peanut basket barrel chair table desk bench shelf "
               "bookshelf bookcase wardrobe violin guitar lute cello drum boot boots saddle hat mushroom "
               "toadstool tumbleweed potato monkey beaver mole hedgehog sausage steak meat ham",
    "#D9534F": "apple strawberry cherry tomato chili pepper heart rose lipstick fire-engine ladybird "
               "ladybug crab lobster dragon devil blood ketchup",
    "#8A94A6": "sword blade knife axe hammer anvil iron steel helmet shield armour armor chain nail nails "
               "wrench spanner gear robot rock stone boulder skull bone bones fossil ghost wolf elephant "
               "rhino hippo mouse rat pot pan saucepan kettle scissors pliers drill tongs cannon gun "
               "safe padlock lock cave",
    "#9A78C0": "grapes plum magic wizard witch potion spell crystal-ball amethyst eggplant aubergine "
               "lavender violet",
    "#E07BA0": "pig flamingo candy lollipop cupcake cake icecream ice-cream doughnut donut balloon bow "
               "ribbon gift present flower blossom tulip",
}
COLOUR_OF_WORD = {w: c for c, words in WORD_COLOURS.items() for w in words.split()}


def silhouette_colour(en, icon, fallback):
    name = re.findall(r"[a-z]+", en.lower())
    for w in name[-1:] + name + re.findall(r"[a-z]+", icon.split(":")[-1].lower()):  # what it is first
        if w in COLOUR_OF_WORD:
            return COLOUR_OF_WORD[w]
    return fallback


SHADES = [1.0, 0.78, 1.18, 0.88, 1.08, 0.7]


def shade(hex_colour, used):
    """The colour again in a shade of its own when the theme shows it already, so that a theme of
    brown hats is not one brown; used counts the pictures of the theme that took it so far."""
    f = SHADES[used.get(hex_colour, 0) % len(SHADES)]
    used[hex_colour] = used.get(hex_colour, 0) + 1
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{min(255, round(v * f)):02X}" for v in (r, g, b))


# Emoji names that read as descriptions rather than names of things, as a level shows them.
LEVEL_NAMES = {
    "Baguette bread": ("Baguette", "法棍"),
    "Beach with umbrella": ("Beach umbrella", "沙滩伞"),
    "Bowl with spoon": ("Cereal bowl", "麦片碗"),
    "Bullet train": ("Bullet train", "高铁"),
    "Chart decreasing": ("Falling chart", "下跌图表"),
    "Chart increasing": ("Rising chart", "上涨图表"),
    "Chart increasing with yen": ("Yen chart", "日元走势图"),
    "Cloud with lightning": ("Thunderstorm", "雷雨"),
    "Cloud with rain": ("Rain cloud", "雨云"),
    "Cloud with snow": ("Snow cloud", "雪云"),
    "Couch and lamp": ("Sofa and lamp", "沙发和灯"),
    "Crossed swords": ("Crossed swords", "双剑"),
    "Cup with straw": ("Soft drink", "饮料杯"),
    "Cut of meat": ("Meat", "肉块"),
    "Ear of corn": ("Corn", "玉米"),
    "Fish cake with swirl": ("Fish cake", "鱼板"),
    "Fork and knife with plate": ("Place setting", "餐具"),
    "Glass of milk": ("Milk", "牛奶"),
    "Globe showing Americas": ("Globe", "地球仪"),
    "Globe showing Asia-Australia": ("Earth", "地球"),
    "Globe showing Europe-Africa": ("World", "世界"),
    "Globe with meridians": ("Globe", "地球仪"),
    "Horizontal traffic light": ("Traffic signal", "交通信号灯"),
    "Leaf fluttering in wind": ("Windblown leaf", "风吹落叶"),
    "Light blue heart": ("Blue heart", "蓝色爱心"),
    "Linked paperclips": ("Paperclips", "回形针"),
    "Magnifying glass tilted left": ("Magnifier", "放大镜"),
    "Magnifying glass tilted right": ("Magnifying glass", "放大镜"),
    "Meat on bone": ("Meat on the bone", "带骨肉"),
    "Nest with eggs": ("Nest", "鸟巢"),
    "Notebook with decorative cover": ("Journal", "精装笔记本"),
    "Person feeding baby": ("Feeding time", "喂奶"),
    "Police car light": ("Siren", "警灯"),
    "Pool 8 ball": ("Eight ball", "台球"),
    "Roll of paper": ("Paper roll", "卷纸"),
    "Shallow pan of food": ("Paella", "海鲜饭"),
    "Sheaf of rice": ("Rice sheaf", "稻穗"),
    "Skull and crossbones": ("Skull and bones", "骷髅旗"),
    "Soft ice cream": ("Soft serve", "甜筒"),
    "Speaker high volume": ("Loudspeaker", "扬声器"),
    "Sport utility vehicle": ("SUV", "越野车"),
    "Sun behind cloud": ("Cloudy", "多云"),
    "Sunrise over mountains": ("Mountain sunrise", "山顶日出"),
    "Tropical drink": ("Tropical drink", "热带饮料"),
    "Umbrella with rain drops": ("Rainy umbrella", "雨伞"),
    "Vertical traffic light": ("Traffic light", "红绿灯"),
}


def is_dark(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.299 * r + 0.587 * g + 0.114 * b < 60


SAME_THING = {"donut": "doughnut", "automobile": "car"}


def thing(name):
    """What a level shows, for telling two levels of one theme apart: the last word of its name, face
    and plurals aside ("Cat face" and "Cat", "Fallen leaf" and "Leaf" show one thing)."""
    words = [w for w in re.split(r"[^a-z]+", name.lower()) if w and w != "face"]
    if not words:
        return name.lower()
    w = words[-1]
    if len(w) > 4 and w.endswith("es") and w[-3] in "hsx":
        w = w[:-2]
    elif len(w) > 3 and w.endswith("s") and not w.endswith("ss"):
        w = w[:-1]
    return SAME_THING.get(w, w)


def cap(s):
    return s[:1].upper() + s[1:]


def candidates(item, names, keywords, icons, by_name, gi, errors):
    """(icon ids in preference order, English name, Chinese name, emoji) for one plan item."""
    parts = item.split("=")
    query, en, zh = parts[0].strip(), None, None
    if len(parts) >= 3:
        en, zh = parts[1].strip(), parts[2].strip()
    prefix = query.split(":")[0] if ":" in query else ""
    if prefix:
        if prefix not in gi:
            errors.append(f"no icon pack '{prefix}' is installed")
            return None
        pack = "game-icons" if prefix == "gi" else prefix
        known = gi[prefix]
        icon = query[len(prefix) + 1:]
        if icon not in known:
            # The shortest icon whose name holds every word of the query, said aloud: a match on
            # fewer words drew digits and crosses where a plan meant a toadstool or a spider.
            words = icon.split("-")
            hits = sorted((g for g in known if all(w in g.split("-") for w in words)), key=len)
            if hits:
                print(f"note: no icon '{icon}' in {pack}; taking '{hits[0]}'", file=sys.stderr)
                icon = hits[0]
        if icon not in known:
            errors.append(f"no icon '{icon}' in {pack}")
            return None
        if not zh:
            errors.append(f"icon '{pack}:{icon}' needs =English=Chinese")
            return None
        return [f"{pack}:{icon}"], en, zh, f"{prefix}:{icon}"
    char = by_name.get(query.lower()) or by_name.get(query.lower() + " face")
    if not char:
        # The shortest annotation name that holds the query as whole words.
        pattern = re.compile(r"\b" + re.escape(query.lower()) + r"\b")
        hits = sorted((n for n in by_name if pattern.search(n) and "skin tone" not in n), key=len)
        char = by_name[hits[0]] if hits else None
    if not char:
        errors.append(f"no emoji named '{query}'")
        return None
    n = names.get(char, {})
    ids = [icons[char][p] for p in EMOJI_PACKS if p in icons[char]]
    zh_name = n.get("zh", query)
    # An initialism keeps its capitals (DNA), as the Chinese annotation writes it.
    en_name = zh_name if zh_name.isascii() and zh_name.isupper() else cap(n.get("en", query))
    if en_name in LEVEL_NAMES:
        en_name, zh_name = LEVEL_NAMES[en_name]
    return ids, en or en_name, zh or zh_name, char


def fit(requests):
    """Runs zintra-levels fit over (size, icon) pairs; returns {(size, icon): result}."""
    todo = sorted(set(requests))
    if not todo:
        return {}
    binary = os.path.join(ROOT, "build/release/bin/zintra-levels")
    text = "".join(f"{s} {i}\n" for s, i in todo)
    out = subprocess.run([binary, "fit", "--packs", PACKS], input=text, capture_output=True, text=True, check=True)
    results = {}
    for (s, i), line in zip(todo, out.stdout.splitlines()):
        results[(s, i)] = json.loads(line)
    return results


def acceptable(r, size, floor, relax=0.0):
    if not r or not r.get("ok"):
        return False
    if r["runs"] < floor[size] - relax or r["component"] < 0.6:
        return False
    return True


def theme_file(difficulty, key, member):
    return os.path.join(ROOT, "content/levels", difficulty, f"{key:03d}_{member}.yaml")


def solutions_file(plan):
    """Each plan keeps its own solutions beside it (normal.txt, normal.solutions.json), so that plans
    worked on side by side never write the same file; every plan's solutions are read."""
    return os.path.splitext(plan)[0] + ".solutions.json"


def read_theme(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return yaml.safe_load(f)


def existing_state(plan):
    """Icons and solutions of every theme file, by theme, so that a new theme repeats none."""
    icons_by_theme = {}
    base = os.path.join(ROOT, "content/levels")
    for dirpath, _, files in os.walk(base):
        for name in files:
            if name.endswith(".yaml"):
                doc = read_theme(os.path.join(dirpath, name))
                icons_by_theme[doc["key"]] = {lv["icon"] for lv in doc["levels"] if "icon" in lv}
    # Solutions as the bake's repeat check sees them, drawn afresh from every theme file (a plan's
    # solutions file may be older than the other plan's themes or the key).
    keys_by_theme = {}
    files = sorted(os.path.join(d, n) for d, _, ns in os.walk(base) for n in ns if n.endswith(".yaml"))
    if files:
        binary = os.path.join(ROOT, "build/release/bin/zintra-levels")
        out = subprocess.run([binary, "keys", "--packs", PACKS] + files, capture_output=True, text=True, check=True)
        for line in out.stdout.splitlines():
            r = json.loads(line)
            keys_by_theme[read_theme(r["file"])["key"]] = set(r["keys"])
    own = solutions_file(plan)
    mine = {int(k) for k in load_json(own)} if os.path.exists(own) else set()
    return icons_by_theme, keys_by_theme, mine


def q(s):
    return json.dumps(s, ensure_ascii=False)


def write_theme(path, theme, member, difficulty, index, levels):
    lines = [f"# {theme['en']}: {difficulty.capitalize()} theme {index + 1}, key {theme['key']}.",
             "# Cells are [x, y] from the bottom-left cell; change lists cells toggled to make the level fair,",
             "# cross lists cells that start crossed out. Proposed by tools/levels/make_levels.py.",
             f"key: {theme['key']}", f"theme: {member}",
             f"name: {{en: {q(theme['en'])}, zh-Hans: {q(theme['zh'])}}}", "levels:"]
    for lv in levels:
        lines.append(f"  - name: {{en: {q(lv['en'])}, zh-Hans: {q(lv['zh'])}}}")
        lines.append(f"    size: {lv['size']}")
        if "pixels" in lv:
            for k in ("note",):
                if k in lv:
                    lines.append(f"    note: {q(lv[k])}")
            lines.append("    pixels:")
            for row in lv["pixels"]:
                lines.append(f"      - {q(row)}")
            lines.append("    colours: {" + ", ".join(f"{q(k)}: {q(v)}" for k, v in lv["colours"].items()) + "}")
            if lv.get("cross"):
                lines.append(f"    cross: {json.dumps(lv['cross'])}")
            continue
        r = lv["fit"]
        lines.append(f"    icon: {r['icon']}")
        if r["threshold"] != 0.5:
            lines.append(f"    threshold: {round(r['threshold'], 2)}")
        lines.append(f"    palette: {json.dumps(lv.get('palette', r['palette']))}")
        if r["carve"]:
            lines.append(f"    carve: {json.dumps(r['carve'])}")
        if r.get("seams"):
            lines.append("    seams: true")
        if r.get("outline"):
            lines.append("    outline: true")
        if lv.get("change"):
            lines.append(f"    change: {json.dumps(lv['change'])}")
        if lv.get("cross"):
            lines.append(f"    cross: {json.dumps(lv['cross'])}")
        if lv.get("easy"):
            lines.append("    easy: {" + ", ".join(f"{k}: {json.dumps(v)}" for k, v in lv["easy"].items()) + "}")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def recolour(path, theme, plan_colours):
    """Gives the one-colour silhouettes of a written theme their colours again, touching nothing else:
    with one colour and nothing carved, the colour changes no cell."""
    doc = read_theme(path)
    if not doc:
        return 0
    wanted, used = [], {}
    for i, lv in enumerate(doc["levels"]):
        icon = lv.get("icon", "")
        if not icon or icon.split(":")[0] in EMOJI_PACKS or len(lv.get("palette", [])) != 1 or lv.get("carve"):
            wanted.append(None)
            continue
        fallback = THEME_COLOURS[(theme["key"] + i) % len(THEME_COLOURS)]
        wanted.append(plan_colours.get(icon) or shade(silhouette_colour(lv["name"]["en"], icon, fallback), used))
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    level, changed = -1, 0
    for n, line in enumerate(lines):
        if line.startswith("  - name:"):
            level += 1
        elif line.startswith("    palette:") and level >= 0 and wanted[level]:
            new = f"    palette: {json.dumps([wanted[level]])}"
            changed += new != line
            lines[n] = new
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return changed


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--plan", required=True)
    ap.add_argument("--only", default="")
    ap.add_argument("--keys", default=os.path.join(ROOT, "tools/levels/themes.json"), help="theme keys and orders")
    ap.add_argument("--recolour", action="store_true", help="only give silhouettes their colours again")
    ap.add_argument("--min-runs", default="", help="SIZE=RUNS,... the fewest runs a lane a level may have")
    ap.add_argument("--replace", action="store_true",
                    help="propose themes whose files exist again, discarding the choices made in them")
    args = ap.parse_args()
    meta = load_json(args.keys)
    names_by_key = {int(k): v for k, v in meta["names"].items()}
    order = {k: ("normal", i) for i, k in enumerate(meta["normal"])}
    order.update({k: ("hard", i) for i, k in enumerate(meta["hard"])})
    only = {int(x) for x in args.only.split(",") if x}

    names, keywords, icons, by_name, gi = catalogue()
    plan = [t for t in parse_plan(args.plan) if not only or t["key"] in only]
    if args.recolour:
        for theme in plan:
            difficulty, _ = order[theme["key"]]
            colours = {}
            for item in theme["items"]:
                parts = item.split("=")
                if len(parts) > 3 and ":" in parts[0]:
                    prefix, icon = parts[0].strip().split(":", 1)
                    colours[f"{'game-icons' if prefix == 'gi' else prefix}:{icon}"] = parts[3].strip().upper()
            path = theme_file(difficulty, theme["key"], names_by_key[theme["key"]])
            print(f"theme {theme['key']}: {recolour(path, theme, colours)} colours changed")
        return 0
    icons_by_theme, keys_by_theme, mine = existing_state(args.plan)
    failures = 0
    for theme in plan:
        key = theme["key"]
        member = names_by_key[key]
        difficulty, index = order[key]
        count = 12 if difficulty == "normal" else 8
        floor = dict(MIN_RUNS[difficulty])
        for pair in filter(None, args.min_runs.split(",")):
            size, runs = pair.split("=")
            floor[int(size)] = float(runs)
        path = theme_file(difficulty, key, member)
        # A theme file is the record of the pictures chosen for it, often by hand after a proposal;
        # proposing it again would silently throw those choices away.
        if os.path.exists(path) and not args.replace:
            print(f"theme {key} {member}: kept {os.path.relpath(path, ROOT)} (--replace proposes it again)")
            continue
        free_icons = set().union(*[v for k, v in icons_by_theme.items() if k != key])
        free_keys = set().union(*[v for k, v in keys_by_theme.items() if k != key])
        errors = []
        items = []
        colour_of = {}  # emoji or icon -> the colour its plan item gives
        avoided = set()  # "!name" items: pictures the designer turned down, also when tags find them
        for item in theme["items"]:
            if item.startswith("!"):
                query = item[1:].split("=")[0].strip()
                if ":" in query:  # an icon of a pack, by its exact name
                    avoided.add(query)
                    continue
                c = candidates(query, names, keywords, icons, by_name, gi, errors)
                if c:
                    avoided.add(c[3])
                continue
            c = candidates(item, names, keywords, icons, by_name, gi, errors)
            if c:
                items.append(c)
                colour = item.split("=")[3].strip() if len(item.split("=")) > 3 else ""
                if colour:
                    if not re.fullmatch(r"#[0-9A-Fa-f]{6}", colour):
                        errors.append(f"'{colour}' is no colour (#RRGGBB)")
                    else:
                        colour_of[c[3]] = colour.upper()
        # Widen by tags: emoji whose annotations carry a tag word, then game icons named by it.
        extra = []
        items = [c for c in items if c[3] not in avoided]
        seen_chars = {c[3] for c in items} | avoided
        for tag in theme["tags"]:
            for char, kw in keywords.items():
                if tag.lower() in kw and char in icons and char not in seen_chars and char in names and not (
                        kw & {"face", "person", "man", "woman", "hand", "people", "body", "gesture", "flag"}):
                    n = names[char]
                    # Keys of a device ("play button") are symbols, not pictures of the theme.
                    if "en" in n and "zh" in n and not re.search(r"\b(button|square|symbol|sign)\b", n["en"]):
                        en_name, zh_name = LEVEL_NAMES.get(cap(n["en"]), (cap(n["en"]), n["zh"]))
                        extra.append(([icons[char][p] for p in EMOJI_PACKS if p in icons[char]], en_name, zh_name,
                                      char))
                        seen_chars.add(char)
        sizes = sizes_for(difficulty, index, count)
        # Our own pixel art stays where the designer put it: the theme's first levels.
        old = read_theme(path)
        pixel_levels = [dict(lv, en=lv["name"]["en"], zh=lv["name"]["zh-Hans"]) for lv in (old or {}).get("levels", [])
                        if "pixels" in lv]
        wanted = sizes[len(pixel_levels):]
        easy_of = {lv["icon"]: lv["easy"] for lv in (old or {}).get("levels", []) if "icon" in lv and "easy" in lv}
        requests = [(s, i) for s in set(wanted) for c in items + extra for i in c[0]]
        results = fit(requests)
        chosen = []
        taken_chars = set()
        # A theme shows each thing once: two drawings of one name (two packs' grapes) are one level.
        # What the theme is about, by its name or its tags, may repeat (a theme of hats shows many hats).
        subject = {thing(w) for w in re.findall(r"[A-Za-z]+", theme["en"])} | {thing(t) for t in theme["tags"]}
        taken_names = {thing(lv["en"]) for lv in pixel_levels} - subject
        # Each size takes the richest acceptable pictures first (more runs, less noise), plan items
        # before tag finds; the levels then play in plan order within their size.
        for pool, limit, relax in ((items, 6.0, 0), (extra, 6.0, 0), (items, 99.0, 0), (extra, 99.0, 0),
                                   (items, 99.0, 0.25), (extra, 99.0, 0.25)):
            for size in sorted(set(wanted)):
                need = wanted.count(size) - sum(1 for c in chosen if c["size"] == size)
                ranked = []
                for order_index, (ids, en, zh, char) in enumerate(pool):
                    if char in taken_chars or thing(en) in taken_names:
                        continue
                    for icon in ids:
                        r = results.get((size, icon))
                        if icon in free_icons or not acceptable(r, size, floor, relax) or r["key"] in free_keys:
                            continue
                        if r["score"] > limit:
                            continue
                        ranked.append((-r["runs"] + 0.05 * r["score"], order_index, en, zh, char, r))
                        break
                ranked.sort(key=lambda t: t[:2])
                for _, order_index, en, zh, char, r in ranked:
                    if need <= 0:
                        break
                    if (char in taken_chars or thing(en) in taken_names or r["icon"] in free_icons
                            or r["key"] in free_keys):
                        continue
                    chosen.append({"size": size, "en": en, "zh": zh, "fit": r, "char": char,
                                   "order": (pool is extra, order_index)})
                    taken_chars.add(char)
                    if thing(en) not in subject:
                        taken_names.add(thing(en))
                    free_icons.add(r["icon"])
                    free_keys.add(r["key"])
                    need -= 1
        chosen.sort(key=lambda c: c["order"])
        # Play order: the theme's sizes in order, each size's levels in plan order.
        shades_used = {}
        levels = list(pixel_levels)
        by_size = {s: [c for c in chosen if c["size"] == s] for s in set(wanted)}
        short = False
        for s in wanted:
            if not by_size.get(s):
                short = True
                errors.append(f"too few pictures fit {s} x {s}")
                break
            lv = by_size[s].pop(0)
            r = lv["fit"]
            if r["icon"] in easy_of:  # the designer's easier variant stays with its picture
                lv["easy"] = easy_of[r["icon"]]
            # A one-colour silhouette (the game icons are black) shows the colour its plan item
            # names, else one of the theme colours; with a single colour and nothing carved, the
            # colour changes no cell.
            if len(r["palette"]) == 1 and not r["carve"]:
                rotation = THEME_COLOURS[(key + len(levels)) % len(THEME_COLOURS)]
                if lv["char"] in colour_of:
                    lv["palette"] = [colour_of[lv["char"]]]
                elif is_dark(r["palette"][0]):
                    lv["palette"] = [shade(silhouette_colour(lv["en"], r["icon"], rotation), shades_used)]
            elif lv["char"] in colour_of:
                errors.append(f"{lv['en']}: a colour is only for a one-colour picture")
            if r["change"] is not None:
                lv["change"] = r["change"]
            else:
                lv["cross"] = r["cross"]
            levels.append(lv)
        if short or errors:
            failures += 1
            print(f"{args.plan}:{theme['line']}: theme {key} {member}: {len(levels)} of {count} levels"
                  + ("; " + "; ".join(errors) if errors else ""), file=sys.stderr)
            if short:
                continue
        write_theme(path, theme, member, difficulty, index, levels)
        icons_by_theme[key] = {lv["fit"]["icon"] for lv in levels if "fit" in lv}
        keys_by_theme[key] = {lv["fit"]["key"] for lv in levels if "fit" in lv}
        mine.add(key)
        with open(solutions_file(args.plan), "w") as f:
            json.dump({str(k): sorted(keys_by_theme[k]) for k in sorted(mine)}, f, indent=0)
        print(f"theme {key} {member}: " + ", ".join(f"{lv['en']} ({lv['size']})" for lv in levels))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
