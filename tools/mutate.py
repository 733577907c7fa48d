#!/usr/bin/env python3
"""Plants each mutant of a table into a copy of the sources and reports which the tests notice.

A mutant is one small slip in the code (a constant, a comparison, a dropped line) that changes what
a player sees or what a game holds. For each one this script writes the slip into a private copy of
the tree (build/mutate/src by default), builds that copy incrementally without sanitizers (beside it),
runs the test programs that link the mutated file and reports the mutant as killed (a test failed),
killed by timeout (the tests hung), survived (every test passed) or unbuildable. The developer's
tree is only ever read: an interrupted run leaves at most the copy mutated, and the next run puts
the copy back in step with the tree before it starts.

The table (tools/mutants.tsv by default) has one mutant a line, columns separated by tabs:
    id  file  text  replacement  behaviour  [harmless  [ctest tests]]
`text` must occur exactly once in `file` (else the run stops, naming the mutant), `replacement`
may be empty; in both, \\t, \\n and \\\\ stand for a tab, a newline and a backslash. A non-empty
sixth column marks a mutant shown to change nothing a player or a saved game can see, with the
reason; it is still planted and reported, but a survival of it is not counted against the suite.
The seventh column names CTest tests of the build (separated by blanks) that are run as well when
every test program passes, for a slip that only a tool's run notices (the save sweep's sample); the
programs those tests run are built with the mutant.
Lines starting with # and blank lines are skipped.

Usage: tools/mutate.py [--table FILE] [--work FOLDER] [--timeout SECONDS] [--jobs N] [--no-baseline] [ID...]
       tools/mutate.py --check-table [--table FILE]   (only checks that every text is found once)
"""

import argparse
import functools
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Set from --work: the copy of the tree and its build.
WORK = COPY = BUILD = None


def use_work_folder(folder):
    global WORK, COPY, BUILD
    WORK = Path(folder).resolve()
    COPY = WORK / "src"
    BUILD = WORK / "build"


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"t": "\t", "n": "\n", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


class Mutant:
    def __init__(self, line_no, fields):
        if len(fields) < 5:
            raise SystemExit(f"table line {line_no}: expected at least 5 tab-separated columns, got {len(fields)}")
        self.id, self.file = fields[0].strip(), fields[1].strip()
        self.text, self.replacement = unescape(fields[2]), unescape(fields[3])
        self.behaviour = fields[4].strip()
        self.harmless = fields[5].strip() if len(fields) > 5 else ""
        self.ctest = fields[6].split() if len(fields) > 6 else []
        self.line_no = line_no


def read_table(path):
    mutants, seen = [], set()
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        mutant = Mutant(number, raw.split("\t"))
        if mutant.id in seen:
            raise SystemExit(f"table line {number}: mutant id {mutant.id} used twice")
        seen.add(mutant.id)
        mutants.append(mutant)
    return mutants


def check_texts(mutants):
    """Every mutant's text must still be found, once, in the developer's tree."""
    missing = []
    for m in mutants:
        source = ROOT / m.file
        if not source.is_file():
            missing.append(f"{m.id}: file {m.file} not found")
            continue
        built = sources_built_from(m.file)
        if not built or not all(b.endswith(".cpp") and (ROOT / b).is_file() for b in built):
            missing.append(f"{m.id}: no source file is built from {m.file}, so no test program would run")
            continue
        count = source.read_text().count(m.text)
        if count != 1:
            missing.append(f"{m.id}: text {m.text!r} found {count} times in {m.file} (must be once)")
        elif m.text == m.replacement:
            missing.append(f"{m.id}: replacement equals the text")
    if missing:
        print("MUTANT TABLE OUT OF DATE:", file=sys.stderr)
        for line in missing:
            print("  " + line, file=sys.stderr)
        raise SystemExit(2)


def tracked_files():
    out = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT, check=True,
                         capture_output=True).stdout.decode()
    return [f for f in out.split("\0") if f and not f.startswith("build/")]


def sync_copy():
    """Brings the copy in step with the tree, rewriting only files whose content differs, so the
    build stays incremental and a rewritten file is always newer than what was built from it."""
    files = tracked_files()
    wanted = set(files)
    for name in files:
        source, target = ROOT / name, COPY / name
        if not source.is_file():
            continue
        data = source.read_bytes()
        if target.is_file() and target.read_bytes() == data:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        shutil.copymode(source, target)
    if COPY.is_dir():
        for path in COPY.rglob("*"):
            if path.is_file() and str(path.relative_to(COPY)) not in wanted:
                path.unlink()


def environment():
    env = dict(os.environ)
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", "3")
    env["CCACHE_BASEDIR"] = str(COPY)
    env["CCACHE_NOHASHDIR"] = "1"
    env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def configure():
    subprocess.run(["cmake", "-S", str(COPY), "-B", str(BUILD), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DZELK_SANITIZE=OFF", "-DZELK_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL,
                   env=environment())


def build_targets():
    out = subprocess.run(["ninja", "-C", str(BUILD), "-t", "targets", "all"], check=True, capture_output=True,
                         text=True).stdout
    return {line.split(":")[0].strip() for line in out.splitlines()}


def test_programs():
    return sorted(target for target in build_targets() if re.fullmatch(r"tests_\w+", target))


@functools.cache
def including_files():
    """Each file of the tree that is included, with the files that include it."""
    included_by = {}
    for name in tracked_files():
        if not name.endswith((".cpp", ".h")) or not (ROOT / name).is_file():
            continue
        for included in re.findall(r'^\s*#\s*include\s+"([^"]+)"', (ROOT / name).read_text(errors="replace"),
                                   re.MULTILINE):
            # Written from the tree's top or from the including file's own folder.
            for candidate in (Path(included), Path(name).parent / included):
                if (ROOT / candidate).is_file():
                    included_by.setdefault(os.path.normpath(candidate), set()).add(name)
                    break
    return included_by


def sources_including(header):
    """The source files that include header, directly or through other headers of the tree."""
    included_by = including_files()
    found, pending = set(), [header]
    while pending:
        for name in included_by.get(pending.pop(), ()):
            if name not in found:
                found.add(name)
                pending.append(name)
    return sorted(name for name in found if name.endswith(".cpp"))


def sources_built_from(file):
    """The source files whose objects a slip in file changes: the file itself; for a header, the
    source file of the same name beside it, whose programs are the ones that use the header, or, for
    a header with no source file of its own (constants, inline code), every source file that
    includes it."""
    if not file.endswith(".h"):
        return [file]
    own = file[:-2] + ".cpp"
    return [own] if (ROOT / own).exists() else sources_including(file)


def ctest_targets(names):
    """The build's targets that the named CTest tests run: each word of a test's command that is a
    file of the build made by a target."""
    listed = json.loads(subprocess.run(["ctest", "--show-only=json-v1"], cwd=BUILD, check=True, capture_output=True,
                                       text=True).stdout)
    commands = {test["name"]: test.get("command", []) for test in listed.get("tests", [])}
    targets = build_targets()
    needed = set()
    for name in names:
        if name not in commands:
            raise SystemExit(f"no CTest test {name} in {BUILD}")
        for word in commands[name]:
            path = Path(word)
            if path.is_absolute() and path.parent == BUILD and path.name in targets:
                needed.add(path.name)
    return sorted(needed)


def run_ctest(names, log):
    """Runs the named CTest tests, each within its own time limit. Returns (verdict, what)."""
    pattern = "^(" + "|".join(re.escape(name) for name in names) + ")$"
    log.flush()
    result = subprocess.run(["ctest", "-R", pattern, "--no-tests=error", "--output-on-failure"], cwd=BUILD,
                            capture_output=True, text=True, env=environment())
    log.write(result.stdout + result.stderr)
    log.flush()
    if result.returncode == 0:
        return ("survived", "")
    failed = re.findall(r"^\s*\d+ - (\S+) \((\w+)\)", result.stdout, re.MULTILINE)
    what = "ctest " + (" ".join(name for name, _ in failed) if failed else " ".join(names))
    return ("killed (timeout)" if any(kind == "Timeout" for _, kind in failed) else "killed", what)


def programs_linking(programs, source_file):
    """The test programs whose link takes in an object a slip in source_file changes."""
    suffixes = tuple("/" + source + ".o" for source in sources_built_from(source_file))
    linked = []
    for program in programs:
        inputs = subprocess.run(["ninja", "-C", str(BUILD), "-t", "inputs", program], check=True,
                                capture_output=True, text=True).stdout.splitlines()
        if any(i.endswith(suffixes) for i in inputs):
            linked.append(program)
    return linked


def build(targets, log):
    result = subprocess.run(["cmake", "--build", str(BUILD), "--target", *targets], stdout=log,
                            stderr=subprocess.STDOUT, env=environment())
    return result.returncode == 0


def stop(process):
    """Kills a test program and whatever it started: each runs in a session of its own."""
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def run_programs(programs, jobs, timeout, log):
    """Runs the programs, at most jobs at once; stops at the first failure. Returns (verdict, what), what
    naming the program and, where it says so, its first failing test."""
    env = environment()
    outputs = WORK / "output"
    outputs.mkdir(exist_ok=True)
    pending = list(programs)
    running = {}
    verdict = ("survived", "")

    def finish(program):
        process, _, output = running.pop(program)
        output.close()
        text = (outputs / program).read_text(errors="replace")
        log.write(text)
        log.flush()
        failed = re.search(r"^\[  FAILED  \] (\S+)", text, re.MULTILINE)
        return program + (" (" + failed.group(1) + ")" if failed else "")

    try:
        while (pending and verdict[0] == "survived") or running:
            while pending and len(running) < jobs and verdict[0] == "survived":
                program = pending.pop(0)
                output = open(outputs / program, "w")
                process = subprocess.Popen([str(BUILD / program), "--gtest_fail_fast", "--gtest_brief=1"],
                                           cwd=BUILD, stdout=output, stderr=subprocess.STDOUT, env=env,
                                           start_new_session=True)
                running[program] = (process, time.monotonic(), output)
            time.sleep(0.2)
            for program, (process, started, _) in list(running.items()):
                code = process.poll()
                if code is None and time.monotonic() - started > timeout:
                    stop(process)
                    code = "timeout"
                if code is None:
                    continue
                what = finish(program)
                if verdict[0] != "survived":
                    continue
                if code == "timeout":
                    verdict = ("killed (timeout)", program)
                elif code != 0:
                    verdict = ("killed", what)
            if verdict[0] != "survived":
                for program, (process, _, _) in list(running.items()):
                    stop(process)
                    finish(program)
    finally:
        # An interrupted run leaves no test program behind.
        for program, (process, _, _) in list(running.items()):
            stop(process)
            finish(program)
    return verdict


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default=str(ROOT / "tools" / "mutants.tsv"))
    parser.add_argument("--timeout", type=float, default=300, help="seconds a test program may run")
    parser.add_argument("--jobs", type=int, default=3, help="test programs run at once")
    parser.add_argument("--work", default=str(ROOT / "build" / "mutate"),
                        help="folder of the copy and its build (a second one lets two runs go side by side)")
    parser.add_argument("--no-baseline", action="store_true", help="skip the run of the unmutated tests")
    parser.add_argument("--check-table", action="store_true",
                        help="only check that every mutant's text is found once, and build nothing")
    parser.add_argument("ids", nargs="*", help="only these mutants")
    args = parser.parse_args()
    use_work_folder(args.work)

    mutants = read_table(Path(args.table))
    if args.check_table:
        check_texts(mutants)
        print(f"{len(mutants)} mutants, each text found once")
        return
    if args.ids:
        unknown = set(args.ids) - {m.id for m in mutants}
        if unknown:
            raise SystemExit(f"unknown mutant ids: {' '.join(sorted(unknown))}")
        mutants = [m for m in mutants if m.id in args.ids]
    check_texts(mutants)

    WORK.mkdir(parents=True, exist_ok=True)
    sync_copy()
    configure()
    programs = test_programs()
    linking = {}
    for m in mutants:
        if m.file not in linking:
            linking[m.file] = programs_linking(programs, m.file)
        if not linking[m.file] and not m.ctest:
            raise SystemExit(f"{m.id}: no test program links {m.file}")
    ctest_names = sorted({name for m in mutants for name in m.ctest})
    ctest_needs = ctest_targets(ctest_names) if ctest_names else []
    needed = sorted({p for ps in linking.values() for p in ps})
    # The engine's own tests come first: they are the quickest to notice a slip in the rules.
    order = {name: i for i, name in enumerate(["tests_engine", "tests_campaign", "tests_foundation", "tests_dialogs",
                                                 "tests_shell", "tests_editor", "tests_mainwindow", "tests_content"])}
    for file in linking:
        linking[file].sort(key=lambda p: (order.get(p, 99), p))

    log_path = WORK / "mutate.log"
    with open(log_path, "w") as log:
        also = f" and {', '.join(ctest_needs)} for CTest" if ctest_needs else ""
        print(f"building {len(needed)} test programs{also} in {BUILD} ...", flush=True)
        if not build(needed + ctest_needs, log):
            raise SystemExit(f"the unmutated copy does not build; see {log_path}")
        if not args.no_baseline:
            print("running the unmutated tests ...", flush=True)
            verdict, program = run_programs(needed, args.jobs, args.timeout, log)
            if verdict == "survived" and ctest_names:
                verdict, program = run_ctest(ctest_names, log)
            if verdict != "survived":
                raise SystemExit(f"the unmutated tests fail ({program}); see {log_path}")

        results = []
        for number, m in enumerate(mutants, 1):
            path = COPY / m.file
            original = path.read_text()
            started = time.monotonic()
            log.write(f"\n===== {m.id}: {m.file}: {m.text!r} -> {m.replacement!r}\n")
            log.flush()
            try:
                path.write_text(original.replace(m.text, m.replacement, 1))
                own_needs = ctest_targets(m.ctest) if m.ctest else []
                if build(linking[m.file] + own_needs, log):
                    verdict, program = run_programs(linking[m.file], args.jobs, args.timeout, log)
                    if verdict == "survived" and m.ctest:
                        verdict, program = run_ctest(m.ctest, log)
                else:
                    verdict, program = "unbuildable", ""
            finally:
                path.write_text(original)
            note = " (shown harmless)" if verdict == "survived" and m.harmless else ""
            results.append((m, verdict, program))
            print(f"[{number}/{len(mutants)}] {m.id:<28} {verdict}{note}"
                  f"{' by ' + program if program else ''} ({time.monotonic() - started:.0f}s)", flush=True)
        # Put the restored file's objects back, so the next run starts from a clean build.
        build(sorted({p for m in mutants for p in linking[m.file]}) + ctest_needs, log)

    killed = [r for r in results if r[1].startswith("killed")]
    survived = [r for r in results if r[1] == "survived"]
    harmless = [r for r in survived if r[0].harmless]
    unbuildable = [r for r in results if r[1] == "unbuildable"]
    counted = len(results) - len(unbuildable) - len(harmless)
    print(f"\nkilled {len(killed)} of {counted} ({len(harmless)} survivors shown harmless, "
          f"{len(unbuildable)} unbuildable); log in {log_path}")
    for m, verdict, _ in results:
        if verdict == "survived":
            print(f"  SURVIVED {m.id}: {m.file}: {m.behaviour}" + (f" [harmless: {m.harmless}]" if m.harmless else ""))
        elif verdict == "unbuildable":
            print(f"  UNBUILDABLE {m.id}: {m.file}")
    return 0 if len(survived) == len(harmless) and not unbuildable else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        print("\ninterrupted: the copy is put back in step with the tree at the next run", file=sys.stderr)
        sys.exit(130)
