#!/usr/bin/env python3
"""Writes the large tables of the shipped scenarios under data/scenarios/.

The region blocks, trends, ridings, candidates running, regional centres, previous results and
the points the map pictures shape the land round follow from the few figures below; the
hand-written files (scenario.kvx, parties, candidates, events, endorsers, ...) sit beside them and
are not touched. The same figures always give the same files, so rerunning after an edit changes
only what the edit changes; a test writes them into a folder of its own and compares them with
the shipped ones.

    python3 tools/scenario_tables.py                # write the tables into data/scenarios/
    python3 tools/scenario_tables.py --into FOLDER  # write them under FOLDER instead
    python3 tools/scenario_tables.py --seats        # also print each region's leaders by riding
"""

import argparse
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "scenarios")

# How a riding's character (u from -1 rural to +1 urban) moves each party's share, in points.
# Parties not named here do not care.

# ---------------------------------------------------------------------------------------------
# Calvennia: ten provinces, six parties (two of them provincial).

CALVENNIA = {
    "folder": "calvennia",
    "seed": 2034,
    "parties": ["National Compact", "Commonweal", "Freehold League", "Green Tide",
                "Vireaux Rally", "Skerrin Isles Alliance"],
    "urban_lean": {"National Compact": -2, "Commonweal": 3, "Freehold League": -7,
                   "Green Tide": 7},
    # Parties that skip some rural ridings (chance per riding with u below -0.3).
    "thin": {"Green Tide": 0.35},
    "regions": [
        # name, label, flag, places, demonym, direction, anchors, label anchor, the point the
        # map's land is shaped round (see map_shape.kvx below), polls close,
        # description, governing party, urban bias, ridings, population range,
        # per party (share, regional offset, decided %), undecided %, non-party %,
        # 18 issue centres, riding name stems
        dict(name="Westerhaven", label="WES", places=["Westerhaven City", "Gullcliff", "Marrowby"],
             demonym="Westerhavener", direction="West coast", anchors=[(70, 214)],
             label_at=(75, 210), shaped_at=(50, 176), close=2030,
             text21="Shipyards, ferry ports and the western universities",
             governor="Commonweal", bias=0.4, ridings=30, pop=(68000, 104000),
             share={"National Compact": 32, "Commonweal": 34, "Freehold League": 12, "Green Tide": 22},
             offset={"Commonweal": 1, "Green Tide": 1, "National Compact": -1},
             decided={"National Compact": 62, "Commonweal": 58, "Freehold League": 50, "Green Tide": 48},
             undecided=16, nonparty=4,
             centres=[3, 3, 2, 3, 2, 3, 3, 2, 3, 3, 3, 3, 2, 3, 3, 3, 2, 3],
             stems=["Westerhaven", "Gullcliff", "Marrowby", "Tarnquay", "Sallowmouth", "Fenwhistle",
                    "Ebbridge", "Corlan Point", "Heddleby", "Weir Hollow", "Pennock", "Amberstrand"]),
        dict(name="Tollmarsh", label="TOL", places=["Tollmarsh", "Reedby", "Ansel Ford"],
             demonym="Tollmarsher", direction="Northwest", anchors=[(126, 110)],
             label_at=(131, 106), shaped_at=(108, 120), close=2000,
             text21="Fen farms, dykes and market towns",
             governor="National Compact", bias=-0.5, ridings=20, pop=(52000, 80000),
             share={"National Compact": 35, "Commonweal": 23, "Freehold League": 33, "Green Tide": 9},
             offset={"Freehold League": 2, "National Compact": -1},
             decided={"National Compact": 66, "Commonweal": 55, "Freehold League": 60, "Green Tide": 45},
             undecided=14, nonparty=3,
             centres=[4, 3, 3, 3, 4, 4, 4, 3, 4, 3, 3, 3, 4, 3, 3, 4, 4, 4],
             stems=["Tollmarsh", "Reedby", "Ansel Ford", "Dykeholm", "Cranwell Fen", "Mossby",
                    "Oxlow", "Stallingford", "Wetherin", "Harnby"]),
        dict(name="Greyfell", label="GRE", places=["Greyfell", "Copperwynd", "Highstack"],
             demonym="Greyfeller", direction="North", anchors=[(236, 76)],
             label_at=(241, 72), shaped_at=(204, 70), close=2000,
             text21="Copper and slate country in the high fells",
             governor="Commonweal", bias=-0.2, ridings=14, pop=(48000, 76000),
             share={"National Compact": 30, "Commonweal": 39, "Freehold League": 21, "Green Tide": 10},
             offset={"Commonweal": -2, "Freehold League": 2},
             decided={"National Compact": 58, "Commonweal": 68, "Freehold League": 52, "Green Tide": 44},
             undecided=15, nonparty=5,
             centres=[2, 2, 2, 2, 4, 3, 3, 2, 3, 3, 2, 2, 4, 3, 3, 3, 3, 3],
             stems=["Greyfell", "Copperwynd", "Highstack", "Slatebury", "Kelderby", "Ravensgill",
                    "Orrin Dale", "Brackmoor"]),
        dict(name="Saltmere", label="SAL", places=["Saltmere Harbour", "Skelling", "Dunlow Head"],
             demonym="Saltmerian", direction="Northeast", anchors=[(366, 92)],
             label_at=(371, 88), shaped_at=(350, 100), close=1930,
             text21="Fishing towns along the cold northern sea",
             governor="National Compact", bias=-0.1, ridings=16, pop=(50000, 78000),
             share={"National Compact": 35, "Commonweal": 34, "Freehold League": 20, "Green Tide": 11},
             offset={"Freehold League": 1},
             decided={"National Compact": 60, "Commonweal": 57, "Freehold League": 55, "Green Tide": 46},
             undecided=17, nonparty=4,
             centres=[3, 3, 3, 3, 4, 3, 3, 3, 3, 4, 3, 3, 3, 3, 3, 3, 4, 3],
             stems=["Saltmere", "Skelling", "Dunlow Head", "Hollin Bay", "Gannet Rock", "Kittiwick",
                    "Brinestow", "Seaholm", "Ormsby Strand"]),
        dict(name="Castelmar", label="CAS", places=["Castelmar", "Old Quay", "Kingsmeadow"],
             demonym="Castelmarian", direction="Capital", anchors=[(264, 150)],
             label_at=(269, 146), shaped_at=(248, 142), close=2000,
             text21="The capital, its ministries and its commuter belt",
             governor="National Compact", bias=0.7, ridings=60, pop=(70000, 112000),
             share={"National Compact": 34, "Commonweal": 32, "Freehold League": 13, "Green Tide": 21},
             offset={"Green Tide": 1, "Commonweal": 1, "National Compact": -1},
             decided={"National Compact": 63, "Commonweal": 60, "Freehold League": 50, "Green Tide": 52},
             undecided=15, nonparty=4,
             centres=[3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 3, 3, 4, 3, 4, 3, 4],
             stems=["Castelmar", "Old Quay", "Kingsmeadow", "Lantern Hill", "Palisade",
                    "St. Orwen", "Riverwick", "Tanner's Row", "Bellhaven", "Crownfield", "Estavel",
                    "Mallender Park", "Northgate", "Saltgate Reach", "Ferrier", "Glassmarket",
                    "Hob Lane", "Ivel Cross", "Juniper Vale", "Larkspur"]),
        dict(name="Vireaux", label="VIR", places=["Sainte-Amarie", "Belcourt", "Port-Lisane"],
             demonym="Vireaulais", direction="East", anchors=[(334, 188)],
             label_at=(339, 184), shaped_at=(318, 196), close=1930,
             text21="The French-speaking east, proud of its own parliament",
             governor="Vireaux Rally", bias=0.1, ridings=44, pop=(62000, 98000),
             share={"National Compact": 26, "Commonweal": 24, "Freehold League": 8, "Green Tide": 8,
                    "Vireaux Rally": 34},
             offset={"Vireaux Rally": 2, "Commonweal": -1},
             decided={"National Compact": 55, "Commonweal": 52, "Freehold League": 45, "Green Tide": 42,
                      "Vireaux Rally": 72},
             undecided=13, nonparty=3,
             centres=[2, 3, 3, 3, 3, 2, 3, 2, 3, 3, 3, 3, 3, 3, 1, 1, 2, 3],
             stems=["Sainte-Amarie", "Belcourt", "Port-Lisane", "Val-Thorel", "Montclaire",
                    "Les Aubiers", "Rivemont", "Saint-Gildas", "Beaupré-sur-Lise", "Carrefour-Ouest",
                    "Haute-Vireaux", "Lac-Doré", "Vieux-Moulin", "Bois-Franc"]),
        dict(name="Lowmeadow", label="LOW", places=["Lowmeadow", "Harrowfield", "Winnet"],
             demonym="Lowmeadower", direction="South", anchors=[(200, 262)],
             label_at=(205, 258), shaped_at=(182, 272), close=2000,
             text21="Wheat, orchards and quiet county towns",
             governor="National Compact", bias=-0.6, ridings=24, pop=(54000, 82000),
             share={"National Compact": 39, "Commonweal": 22, "Freehold League": 31, "Green Tide": 8},
             offset={"National Compact": 1, "Freehold League": 1},
             decided={"National Compact": 68, "Commonweal": 52, "Freehold League": 58, "Green Tide": 44},
             undecided=14, nonparty=3,
             centres=[4, 3, 3, 3, 4, 4, 4, 4, 4, 3, 3, 3, 4, 3, 3, 3, 4, 4],
             stems=["Lowmeadow", "Harrowfield", "Winnet", "Applewick Vale", "Corncastle", "Dunmere",
                    "Fallowden", "Hayward's Green", "Thresham", "Upper Sedge", "Wrenford"]),
        dict(name="Bramwick", label="BRA", places=["Bramwick", "Ironholme", "Sallow Cross"],
             demonym="Bramwicker", direction="Southwest", anchors=[(112, 290)],
             label_at=(117, 286), shaped_at=(94, 298), close=2030,
             text21="Mills, foundries and the great rail yards",
             governor="Commonweal", bias=0.3, ridings=26, pop=(64000, 96000),
             share={"National Compact": 32, "Commonweal": 40, "Freehold League": 15, "Green Tide": 13},
             offset={"Commonweal": -1, "Freehold League": 1},
             decided={"National Compact": 58, "Commonweal": 66, "Freehold League": 50, "Green Tide": 45},
             undecided=15, nonparty=5,
             centres=[2, 2, 2, 2, 3, 3, 3, 2, 3, 3, 3, 2, 3, 4, 3, 3, 3, 3],
             stems=["Bramwick", "Ironholme", "Sallow Cross", "Forgewell", "Cinderby", "Railsend",
                    "Blackwater", "Spindle Row", "Netherholm", "Quenby Mills", "Ashwold"]),
        dict(name="Tamberlune", label="TAM", places=["Tamberlune", "Oakhythe", "Merrow Sands"],
             demonym="Tamberlunian", direction="Southeast", anchors=[(306, 292)],
             label_at=(311, 288), shaped_at=(290, 300), close=1930,
             text21="Vineyards, resorts and retirement towns by the warm sea",
             governor="Freehold League", bias=-0.2, ridings=22, pop=(56000, 86000),
             share={"National Compact": 36, "Commonweal": 32, "Freehold League": 20, "Green Tide": 12},
             offset={"Commonweal": 1},
             decided={"National Compact": 62, "Commonweal": 56, "Freehold League": 54, "Green Tide": 47},
             undecided=16, nonparty=4,
             centres=[4, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3, 4, 3, 3, 3, 3, 3, 4],
             stems=["Tamberlune", "Oakhythe", "Merrow Sands", "Vintners Bay", "Calder Rise",
                    "Goldhythe", "Lindenmouth", "Pellingham", "Sunmere Cove", "Thornwick"]),
        dict(name="Skerrin Isles", label="SKE", places=["Port Skerrin", "Innis Varra", "Colm Head"],
             demonym="Skerrinach", direction="Islands", anchors=[(440, 146), (462, 198), (444, 244), (420, 278)],
             label_at=(445, 142), shaped_at=(448, 192), close=1900,
             text21="Windswept islands that want their own say",
             governor="Skerrin Isles Alliance", bias=-0.4, ridings=6, pop=(30000, 46000),
             share={"National Compact": 27, "Commonweal": 23, "Freehold League": 9, "Green Tide": 8,
                    "Skerrin Isles Alliance": 33},
             offset={"Skerrin Isles Alliance": 2},
             decided={"National Compact": 58, "Commonweal": 54, "Freehold League": 45, "Green Tide": 40,
                      "Skerrin Isles Alliance": 70},
             undecided=18, nonparty=4,
             centres=[3, 3, 3, 3, 4, 3, 3, 3, 3, 2, 3, 3, 4, 3, 3, 2, 3, 3],
             stems=["Port Skerrin", "Innis Varra", "Colm Head", "Eilan Mor", "Outer Skerries",
                    "Sound of Brae"]),
    ],
    # Donors' taste, issue by issue: how many points a step to the Right is worth to a party's
    # fundraising (negative: donors like the Left).
    "issues": ["Taxation", "Health Care", "Education", "Jobs", "Environment", "Defence", "Crime",
               "Housing", "Agriculture", "Fisheries", "Mining", "Pensions", "Energy", "Trade",
               "Language Rights", "Provincial Powers", "Immigration", "Public Debt"],
    "donors": [5, 3, 2, 4, -2, 2, 1, 3, 0, 1, 3, -1, 3, 4, 0, 1, 0, 4],
    # Whose name the riding candidates of each party draw from.
    "names": "calvennia",
    "previous_swing": 0.14,
}

# ---------------------------------------------------------------------------------------------
# Orvandel: four lake counties, four national parties, preferential voting.

ORVANDEL = {
    "folder": "orvandel",
    "seed": 2029,
    "parties": ["Civic Reform", "Common Cause", "Greenway", "Heartland Union"],
    "urban_lean": {"Civic Reform": 1, "Common Cause": 4, "Greenway": 4, "Heartland Union": -8},
    "thin": {},
    "regions": [
        dict(name="Fennick", label="FEN", places=["Fennick", "Marl Bridge", "Osterby"],
             demonym="Fennicker", direction="North", anchors=[(262, 96)],
             label_at=(267, 92), shaped_at=(226, 88), close=2000,
             text21="The capital county on the north shore",
             governor="Civic Reform", bias=0.6, ridings=12, pop=(40000, 62000),
             share={"Civic Reform": 35, "Common Cause": 33, "Greenway": 19, "Heartland Union": 13},
             offset={"Greenway": 1},
             decided={"Civic Reform": 60, "Common Cause": 58, "Greenway": 50, "Heartland Union": 55},
             undecided=15, nonparty=3, centres=None,
             stems=["Fennick", "Marl Bridge", "Osterby", "Quayside", "Lindmoor", "Chapel Fields"]),
        dict(name="Ossmoor", label="OSS", places=["Ossmoor", "Granholt", "Heathwold"],
             demonym="Ossmoorian", direction="West", anchors=[(150, 196)],
             label_at=(155, 192), shaped_at=(120, 164), close=2000,
             text21="Moorland sheep farms and stone villages",
             governor="Heartland Union", bias=-0.7, ridings=8, pop=(34000, 52000),
             share={"Civic Reform": 30, "Common Cause": 25, "Greenway": 12, "Heartland Union": 33},
             offset={"Heartland Union": 2, "Civic Reform": -1},
             decided={"Civic Reform": 58, "Common Cause": 55, "Greenway": 45, "Heartland Union": 66},
             undecided=14, nonparty=3, centres=None,
             stems=["Ossmoor", "Granholt", "Heathwold", "Tallow Moor", "Ewedale", "Carnwath Edge"]),
        dict(name="Brightwater", label="BRI", places=["Brightwater", "Lakeholme", "Swanmere"],
             demonym="Brightwaterman", direction="Lakes", anchors=[(300, 196)],
             label_at=(305, 192), shaped_at=(304, 222), close=2000,
             text21="Lakeside mill towns and the university",
             governor="Common Cause", bias=0.3, ridings=10, pop=(38000, 58000),
             share={"Civic Reform": 30, "Common Cause": 36, "Greenway": 22, "Heartland Union": 12},
             offset={"Common Cause": -1, "Greenway": 2},
             decided={"Civic Reform": 56, "Common Cause": 60, "Greenway": 48, "Heartland Union": 52},
             undecided=16, nonparty=4, centres=None,
             stems=["Brightwater", "Lakeholme", "Swanmere", "Millrace", "College Green", "Pike Bay"]),
        dict(name="Kelderhaven", label="KEL", places=["Kelderhaven", "Rooksby", "Dunmarrow Point"],
             demonym="Kelderhavener", direction="South", anchors=[(224, 296)],
             label_at=(229, 292), shaped_at=(176, 292), close=2030,
             text21="Ferry port and orchard country at the southern end of the lakes",
             governor="Civic Reform", bias=-0.1, ridings=6, pop=(36000, 54000),
             share={"Civic Reform": 33, "Common Cause": 29, "Greenway": 14, "Heartland Union": 24},
             offset={},
             decided={"Civic Reform": 58, "Common Cause": 56, "Greenway": 46, "Heartland Union": 58},
             undecided=15, nonparty=3, centres=None,
             stems=["Kelderhaven", "Rooksby", "Dunmarrow Point", "Orchard Vale", "Ferrowmouth",
                    "Southmoor"]),
    ],
    "names": "orvandel",
    "previous_swing": 0.18,
}

FIRST_NAMES = {
    "calvennia": ["Adela", "Bram", "Cerys", "Dorian", "Elspeth", "Fergal", "Greta", "Hollis",
                  "Imogen", "Jasper", "Kerensa", "Lorcan", "Mirren", "Nico", "Ottoline", "Piers",
                  "Quilla", "Rhodri", "Saskia", "Tobias", "Una", "Vaughan", "Winifred", "Xander",
                  "Ysolde", "Zachary", "Anselm", "Briony", "Cassian", "Delyth", "Edmund", "Fionnuala",
                  "Gawain", "Hester", "Ivo", "Juno", "Kit", "Linnea", "Magnus", "Nerys", "Osric",
                  "Petra", "Rowena", "Soren", "Tamsin", "Ulric", "Verity", "Wystan"],
    "vireaux": ["Amélie", "Bastien", "Céleste", "Damien", "Élodie", "Fabrice", "Gisèle", "Hugues",
                "Isaure", "Jérôme", "Laurine", "Mathis", "Noémie", "Olivier", "Perrine", "Quentin",
                "Romane", "Sylvain", "Thaïs", "Valentin", "Yvette", "Armand", "Bérénice", "Clovis"],
    "orvandel": ["Agnetha", "Birger", "Carys", "Dagny", "Evander", "Freya", "Gunnar", "Helka",
                 "Inge", "Jory", "Kaja", "Leif", "Maren", "Nils", "Oda", "Per", "Ragna", "Sten",
                 "Tove", "Ulla", "Vidar", "Wenna", "Alvar", "Britt"],
}
LAST_NAMES = {
    "calvennia": ["Ashdown", "Blackthorn", "Carrow", "Dunmore", "Ellery", "Fairweather", "Gorse",
                  "Halloway", "Ivers", "Jessop", "Kettleby", "Lennard", "Marchbank", "Nettleship",
                  "Oakley", "Pendry", "Quarles", "Redfern", "Saltash", "Tregarth", "Underhill",
                  "Vance", "Whitlow", "Yarrow", "Abbing", "Brightwell", "Coldridge", "Drewett",
                  "Eskdale", "Fothergill", "Gammage", "Hurlock", "Inchbald", "Jowitt", "Kellow",
                  "Loveridge", "Merriman", "Norgrove", "Orpen", "Pellow", "Rudge", "Sturgess",
                  "Thackwray", "Upfold", "Verrall", "Wedlake", "Penhallow", "Mountjoy"],
    "vireaux": ["Aubertin", "Beaulieu", "Chastel", "Delorme", "Estienne", "Fauvel", "Garnier",
                "Héraud", "Lacombe", "Marchetti", "Noiret", "Oudard", "Percheron", "Rouvière",
                "Savary", "Thibodeau", "Vautrin", "Lemaire", "Desjardins", "Corbeil"],
    "orvandel": ["Aldersey", "Brekke", "Calloway", "Dahlberg", "Eklund", "Fossum", "Grimsby",
                 "Holmvik", "Ingram", "Jarlsby", "Kvist", "Lindqvist", "Moberly", "Nygaard",
                 "Osterholt", "Pryce", "Ravnsby", "Strand", "Thorsby", "Ulverton", "Vesterby",
                 "Wickham"],
}

DIVISIONS = {2: ["North", "South"], 3: ["North", "Central", "South"], 4: ["North", "South", "East", "West"],
             5: ["North", "South", "East", "West", "Central"]}


def text(lines):
    # The files stay in Windows-1252 like every scenario file.
    return ("\n".join(lines) + "\n").encode("cp1252")


def write(folder, name, lines):
    path = os.path.join(ROOT, folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(text(lines))


def riding_names(stems, count):
    """count riding names from the region's towns, the first towns (the larger ones) split first."""
    shares = [count // len(stems)] * len(stems)
    for i in range(count % len(stems)):
        shares[i] += 1
    names = []
    for stem, n in zip(stems, shares):
        names += [stem] if n == 1 else [f"{stem} {part}" for part in DIVISIONS[n]]
    return names


def whole_shares(weights):
    """Percentages of the positive weights, whole numbers adding up to exactly 100."""
    total = sum(w for w in weights.values() if w > 0)
    exact = {p: w * 100.0 / total for p, w in weights.items() if w > 0}
    shares = {p: int(v) for p, v in exact.items()}
    rest = 100 - sum(shares.values())
    for p in sorted(exact, key=lambda p: (-(exact[p] - shares[p]), p))[:rest]:
        shares[p] += 1
    return shares


class People:
    """Riding candidates: every name used once in a scenario."""

    def __init__(self, rng, pools):
        self.rng = rng
        self.used = set()
        self.pools = pools

    def name(self, pool):
        firsts, lasts = FIRST_NAMES[pool], LAST_NAMES[pool]
        while True:
            full = f"{self.rng.choice(firsts)} {self.rng.choice(lasts)}"
            if full not in self.used:
                self.used.add(full)
                return full


def build(config, show_seats):
    rng = random.Random(config["seed"])
    folder = config["folder"]
    parties = config["parties"]
    regions = config["regions"]
    people = People(rng, config["names"])

    # region_variables.kvx
    lines = ["// 29 lines per region, in region order: name / flag picture / three places /",
             "// people and part of the country / picture (replaced) / five map points x, y (\"none\"",
             "// when not given) / riding count (replaced) / population / an integer / a description /",
             "// the party governing the region / label anchor x, y / two integers / map label /",
             "// polls close (hours x 100 + minutes)"]
    ridings_of = []
    for index, r in enumerate(regions):
        # A riding never takes its region's very name, so that neither can be mistaken for the other.
        names = [n + " Centre" if n == r["name"] else n for n in riding_names(r["stems"], r["ridings"])]
        pops = [rng.randrange(r["pop"][0], r["pop"][1] + 1, 100) for _ in names]
        ridings_of.append((names, pops))
        flag = "flags/" + r["name"].lower().replace(" ", "_") + ".bmp"
        points = []
        for k in range(5):
            if k < len(r["anchors"]):
                points += [str(r["anchors"][k][0]), str(r["anchors"][k][1])]
            else:
                points += ["none", "none"]
        # Regions that grew since their ridings were drawn count more people than the ridings do.
        weight = sum(pops) + (sum(pops) // 25 if index % 4 == 1 else 0)
        lines += ["", f"// region {index}", r["name"], flag] + r["places"] + [r["demonym"], r["direction"],
                  f"regions/state{index}.bmp"] + points + [str(len(names)), str(weight), "0", r["text21"],
                  r["governor"], str(r["label_at"][0]), str(r["label_at"][1]), "0", "0", r["label"],
                  str(r["close"])]
    write(folder, "region_variables.kvx", lines)

    # map_shape.kvx: the label anchor is where the map writes the label, clear of the marks drawn
    # round it; the land was shaped round other points, and moving a label must not reshape it.
    lines = ["// Read only by the tool that draws the scenario's map picture, never by the game: per",
             "// region its name and the point x, y that its land is shaped round. A region not",
             "// named here is shaped round its label anchor (region_variables.kvx)."]
    for r in regions:
        lines += ["", r["name"], str(r["shaped_at"][0]), str(r["shaped_at"][1])]
    write(folder, "map_shape.kvx", lines)

    # electorate_trends.kvx
    lines = ["// trend parties, in slot order", str(len(parties))] + parties + [
             "// regions", str(len(regions)), "// no effect", "0"]
    for r in regions:
        lines += ["", f"// {r['name']}: per party its regional offset and the percentage of its voters",
                  "// who are decided, then undecided and non-party percentages"]
        for p in parties:
            lines += [str(r["offset"].get(p, 0)), str(r["decided"].get(p, 50))]
        lines += [str(r["undecided"]), str(r["nonparty"]), "@"]
    write(folder, "electorate_trends.kvx", lines)

    # regions_candidates_running.kvx
    lines = ["// per region: party name and 1 when it runs there (0 when not), then \"@\""]
    for r in regions:
        lines.append(f"// {r['name']}")
        for p in parties:
            lines += [p, "1" if p in r["share"] else "0"]
        lines.append("@")
    write(folder, "regions_candidates_running.kvx", lines)

    # regional_centers.kvx
    if regions[0]["centres"] is not None:
        lines = ["// 18 issue centres (1 Left .. 5 Right) per region, in region and issue order"]
        for r in regions:
            lines.append(f"// {r['name']}")
            lines += [str(c) for c in r["centres"]]
        write(folder, "regional_centers.kvx", lines)

    # ridings/ridings_data.kvx and previous_election_data.kvx
    lines = ["// For each region: \"@\" and its name, its ridings, \"@end province\".",
             "// For each riding: name, population, then per party: name, initial percentage",
             "// (-1: no candidate), candidate, candidate strength, a spare line; then \"@end riding\"."]
    previous = ["// riding=party that won it at the previous election"]
    seats = {p: 0 for p in parties}
    for r, (names, pops) in zip(regions, ridings_of):
        lines += ["", "@" + r["name"]]
        region_seats = {p: 0 for p in parties}
        for name, pop in zip(names, pops):
            u = max(-1.0, min(1.0, r["bias"] + rng.uniform(-0.6, 0.6)))
            weights = {}
            for p, base in r["share"].items():
                w = base + config["urban_lean"].get(p, 0) * u + rng.gauss(0, 5)
                if p in config["thin"] and u < -0.3 and rng.random() < config["thin"][p]:
                    continue
                weights[p] = max(2.0, w)
            shares = whole_shares(weights)
            lines += [name, str(pop)]
            for p in parties:
                share = shares.get(p, -1)
                pool = "vireaux" if r["name"] == "Vireaux" else config["names"]
                candidate = people.name(pool) if share >= 0 else "none"
                strength = rng.randint(1, 5) if share >= 0 else 0
                lines += [p, str(share), candidate, str(strength), "0"]
            lines.append("@end riding")
            ranked = sorted(shares, key=lambda p: (-shares[p], parties.index(p)))
            region_seats[ranked[0]] += 1
            seats[ranked[0]] += 1
            # Most seats stay with their party; some were won last time by today's runner-up.
            held = ranked[1] if rng.random() < config["previous_swing"] else ranked[0]
            previous.append(f"{name}={held}")
        lines.append("@end province")
        if show_seats:
            print(f"{folder} {r['name']}: " + ", ".join(f"{p} {n}" for p, n in region_seats.items() if n))
    lines.append("@end file")
    write(folder, "ridings/ridings_data.kvx", lines)

    # issue_position_fundraising.kvx
    if "donors" in config:
        lines = ["// Fundraising points per issue (in issue order) and platform position (1 Left .. 5 Right)"]
        for issue, slope in zip(config["issues"], config["donors"]):
            lines.append(f"// {issue}")
            lines += [str(50 + slope * (position - 3)) for position in range(1, 6)]
        write(folder, "issue_position_fundraising.kvx", lines)
    write(folder, "previous_election_data.kvx", previous)
    if show_seats:
        print(f"{folder} total: " + ", ".join(f"{p} {n}" for p, n in seats.items()))


def main():
    global ROOT
    parser = argparse.ArgumentParser(description="Writes the large tables of the shipped scenarios.")
    parser.add_argument("--into", metavar="FOLDER", help="the folder to write the scenario folders into")
    parser.add_argument("--seats", action="store_true", help="print each region's leaders by riding")
    arguments = parser.parse_args()
    if arguments.into:
        ROOT = arguments.into
    for config in (CALVENNIA, ORVANDEL):
        build(config, arguments.seats)


if __name__ == "__main__":
    main()
