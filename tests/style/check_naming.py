#!/usr/bin/env python3
"""clang-tidy's naming checks (see .clang-tidy) over every file the build compiles, on every core.

A file that passed is remembered under a key of everything its result depends on: its own bytes,
the bytes of every header it includes (as the build last recorded them), its compile command,
the clang-tidy settings and the tool's version. A file whose key was seen passing before is not
checked again; a failure is never remembered, so it is reported on every run until it is mended.
The memory lives outside the checkout, so fresh clones share it; paths inside the checkout enter
the key relative to it.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True, help="the checkout")
    p.add_argument("--build", required=True, help="the build folder with compile_commands.json")
    p.add_argument("--clang-tidy", required=True)
    p.add_argument("--ninja", default="ninja")
    p.add_argument("--header-filter", required=True)
    p.add_argument("--files", required=True, help="which compiled files to check (a regex)")
    p.add_argument("--cache", help="where passes are remembered (default: the user cache)")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    return p.parse_args()


def default_cache():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "zintra", "tidy")


class Hasher:
    """Content hashes of files, each read once per run. The checkout's own path inside a file (as
    in the build's generated headers) counts as the same text in every clone."""

    def __init__(self, root):
        self._root = root.encode()
        self._known = {}

    def __call__(self, path):
        if path not in self._known:
            try:
                with open(path, "rb") as f:
                    text = f.read().replace(self._root, b"<root>")
                self._known[path] = hashlib.sha256(text).hexdigest()
            except OSError:
                self._known[path] = "missing"
        return self._known[path]


def recorded_deps(ninja, build):
    """Every object's inputs as the build recorded them: {object (absolute): [input (absolute)]}."""
    try:
        out = subprocess.run([ninja, "-C", build, "-t", "deps"], capture_output=True, text=True,
                             check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {}  # not a Ninja build: nothing is remembered, everything is checked
    deps, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            target, _, info = line.partition(": #deps")
            current = None
            if "(VALID)" in info:
                current = deps.setdefault(os.path.normpath(os.path.join(build, target)), [])
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return deps


def object_of(entry):
    args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    if "-o" in args:
        return os.path.normpath(os.path.join(entry["directory"], args[args.index("-o") + 1]))
    return None


def up_to_date(obj, inputs):
    """True when the object was built after every input changed, so the recorded list is current."""
    try:
        built = os.stat(obj).st_mtime_ns
        return all(os.stat(i).st_mtime_ns <= built for i in inputs)
    except OSError:
        return False


def main():
    a = parse_args()
    root = os.path.realpath(a.root)
    build = os.path.realpath(a.build)
    cache = a.cache or default_cache()

    def rel(path):  # paths inside the checkout enter keys relative to it, so clones share them
        return path.replace(root, "<root>")

    with open(os.path.join(build, "compile_commands.json")) as f:
        database = json.load(f)
    wanted = re.compile(a.files)
    entries = {}
    for e in database:
        path = os.path.normpath(os.path.join(e["directory"], e["file"]))
        if wanted.search(path):
            entries[path] = e

    version = subprocess.run([a.clang_tidy, "--version"], capture_output=True, text=True,
                             check=True).stdout
    hasher = Hasher(root)
    deps = recorded_deps(a.ninja, build)

    def settings_of(path):  # every .clang-tidy from the file's folder up to the checkout
        found, d = [], os.path.dirname(path)
        while d.startswith(root):
            cfg = os.path.join(d, ".clang-tidy")
            if os.path.exists(cfg):
                found.append(rel(cfg) + " " + hasher(cfg))
            if d == root:
                break
            d = os.path.dirname(d)
        return found

    def key_of(path, entry):
        obj = object_of(entry)
        inputs = deps.get(obj) if obj else None
        if not inputs or not up_to_date(obj, inputs + [path]):
            return None  # the build's record is missing or older than the sources: always check
        h = hashlib.sha256()
        command = entry.get("command") or " ".join(entry["arguments"])
        parts = [version, rel(a.header_filter), rel(command), rel(path), hasher(path)]
        parts += settings_of(path)
        parts += sorted(rel(i) + " " + hasher(i) for i in inputs)
        for part in parts:
            h.update(part.encode())
            h.update(b"\0")
        return h.hexdigest()

    def passed_before(key):
        return key is not None and os.path.exists(os.path.join(cache, key[:2], key))

    def remember(key):
        if key is None:
            return
        try:
            os.makedirs(os.path.join(cache, key[:2]), exist_ok=True)
            open(os.path.join(cache, key[:2], key), "w").close()
        except OSError:
            pass  # an unwritable cache only costs time

    keys = {path: key_of(path, e) for path, e in entries.items()}
    todo = sorted(p for p, k in keys.items() if not passed_before(k))
    print(f"Running clang-tidy for {len(todo)} of {len(entries)} files "
          f"({len(entries) - len(todo)} unchanged since they passed), {a.jobs} at a time ...",
          flush=True)

    def check(path):
        cmd = [a.clang_tidy, f"-header-filter={a.header_filter}", f"-p={build}", "-quiet", path]
        start = time.time()
        r = subprocess.run(cmd, capture_output=True, text=True)
        return path, cmd, r, time.time() - start

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        for path, cmd, r, elapsed in pool.map(check, todo):
            if r.returncode == 0:
                remember(keys[path])
                continue
            failed += 1
            print(f"[{elapsed:.1f}s] {' '.join(cmd)}")
            if r.returncode < 0:
                r.stderr += f"{path}: terminated by signal {-r.returncode}\n"
            if r.stdout:
                print(r.stdout, end=("" if r.stderr else "\n"))
            if r.stderr:
                print(r.stderr)
    if failed:
        print(f"{failed} of {len(todo)} files failed the naming checks.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
