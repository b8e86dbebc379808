#!/usr/bin/env python3
# For scripts/checktidy.sh: prints, for each source it is given, a key that
# changes whenever anything clang-tidy's verdict on that source rests on
# changes: the source's text and the text of every file it includes, its
# compile commands, the .clang-tidy files above it, the clang-tidy version and
# the two checking scripts themselves.
#   tidykeys.py <build folder> <source...>
# Sources are paths from the current folder. Each source and its key are
# printed, each followed by a NUL; the key is "-" where the includes are not
# known for certain, and such a source is checked rather than skipped.
#
# The includes are those Ninja's deps log holds from the last build, so they
# are trusted only for an object that is up to date: a file in its list that
# is newer than the object may have changed what it includes.
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

UNKNOWN = "-"
DEPS_HEAD = re.compile(r"^(.*): #deps \d+, deps mtime (\d+) \((VALID|STALE)\)$")


class Files:
    """Each file's modification time and a digest of its text, read once."""

    def __init__(self):
        self.known = {}

    def get(self, path):
        if path not in self.known:
            try:
                with open(path, "rb") as file:
                    mtime = os.fstat(file.fileno()).st_mtime_ns
                    self.known[path] = (mtime, hashlib.sha256(file.read()).digest())
            except OSError:
                self.known[path] = None
        return self.known[path]


def compile_commands(build):
    """The compile commands of each source file, by its real path."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)
    by_file = {}
    for entry in entries:
        directory = os.path.realpath(entry["directory"])
        source = os.path.realpath(os.path.join(directory, entry["file"]))
        by_file.setdefault(source, []).append(entry)
    return by_file


def object_of(entry):
    directory = os.path.realpath(entry["directory"])
    output = entry.get("output")
    if output is None:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        for option, value in zip(arguments, arguments[1:]):
            if option == "-o":
                output = value
    return None if output is None else os.path.normpath(os.path.join(directory, output))


def ninja_deps(build):
    """Each object's included files and the time they were recorded at; an
    object whose list is out of date is left out."""
    try:
        log = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                             capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {}
    deps = {}
    included = None
    for line in log.splitlines():
        if line.startswith(" "):
            if included is not None:
                included.append(os.path.normpath(os.path.join(build, line.strip())))
            continue
        head = DEPS_HEAD.match(line)
        included = None
        if head and head.group(3) == "VALID":
            included = []
            deps[os.path.normpath(os.path.join(build, head.group(1)))] = (int(head.group(2)), included)
    return deps


def configs_above(source, cache):
    """The .clang-tidy files clang-tidy may read for a source: in its folder
    and every folder above."""
    folder = os.path.dirname(source)
    if folder not in cache:
        parent = os.path.dirname(folder)
        above = [] if parent == folder else configs_above(folder, cache)
        config = os.path.join(folder, ".clang-tidy")
        cache[folder] = above + [config] if os.path.exists(config) else above
    return cache[folder]


def source_key(source, commands, deps, files, configs, common):
    entries = commands.get(source)
    if not entries:
        return UNKNOWN
    key = common.copy()
    key.update(source.encode() + b"\0")
    for config in configs_above(source, configs):
        seen = files.get(config)
        if seen is None:
            return UNKNOWN
        key.update(config.encode() + b"\0" + seen[1])
    for entry in entries:
        key.update(json.dumps(entry, sort_keys=True).encode())
        recorded = deps.get(object_of(entry))
        if recorded is None:
            return UNKNOWN
        built, included = recorded
        for path in included:
            seen = files.get(path)
            if seen is None or seen[0] > built:
                return UNKNOWN
            key.update(path.encode() + b"\0" + seen[1])
    return key.hexdigest()


def main():
    build = os.path.realpath(sys.argv[1])
    sources = sys.argv[2:]
    files = Files()
    common = hashlib.sha256()
    common.update(subprocess.run(["clang-tidy", "--version"], check=True,
                                 capture_output=True).stdout)
    scripts = os.path.dirname(os.path.realpath(__file__))
    for script in (__file__, os.path.join(scripts, "checktidy.sh")):
        common.update(files.get(os.path.realpath(script))[1])
    commands = compile_commands(build)
    deps = ninja_deps(build)
    configs = {}
    out = sys.stdout.buffer
    for source in sources:
        key = source_key(os.path.realpath(source), commands, deps, files, configs, common)
        out.write(source.encode() + b"\0" + key.encode() + b"\0")


if __name__ == "__main__":
    main()
