#!/usr/bin/env python3
"""The shipped scenarios' tables are what tools/scenario_tables.py writes, byte for byte.

Runs the table writer into a folder of its own and compares every file it writes with the file of
the same name under data/scenarios/; a table edited by hand, or a writer edited without writing
its tables again, fails here with the first lines that differ.

    scenario_tables_test.py <repository root>
"""

import difflib
import os
import subprocess
import sys
import tempfile


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    shipped = os.path.join(root, "data", "scenarios")
    with tempfile.TemporaryDirectory() as written:
        subprocess.run([sys.executable, os.path.join(root, "tools", "scenario_tables.py"), "--into", written],
                       check=True)
        files = sorted(os.path.relpath(os.path.join(folder, name), written)
                       for folder, _, names in os.walk(written) for name in names)
        faults = []
        for relative in files:
            with open(os.path.join(written, relative), "rb") as new:
                wanted = new.read()
            path = os.path.join(shipped, relative)
            if not os.path.isfile(path):
                faults.append(f"{relative}: written, but not shipped")
                continue
            with open(path, "rb") as old:
                have = old.read()
            if have != wanted:
                diff = difflib.unified_diff(have.decode("cp1252").splitlines(),
                                            wanted.decode("cp1252").splitlines(),
                                            "data/scenarios/" + relative, "written", n=0, lineterm="")
                first = "\n".join(list(diff)[:24])
                faults.append(f"{relative} differs from what the writer writes:\n{first}")
    # Each shipped scenario's region blocks come from the writer: a writer that wrote nothing would
    # otherwise pass.
    for scenario in ("calvennia", "orvandel"):
        for table in ("region_variables.kvx", "map_shape.kvx", "electorate_trends.kvx",
                      "ridings/ridings_data.kvx"):
            if os.path.join(scenario, table) not in files:
                faults.append(f"{scenario}/{table}: not written")
    for fault in faults:
        print(fault)
    print(f"{len(files)} tables compared, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
