#!/usr/bin/env python3
"""No text ships untranslated.

Fails when a Linguist file under translations/ holds an unfinished, vanished, obsolete or
empty entry, when the sources hold a text that a file does not have yet, or when a file still
holds a text the sources no longer have. lupdate reads the sources into copies of the files,
the files themselves are left as they are; the sources are those the update_translations
target reads, from the list the build writes (one path a line, lupdate's @file).

    translations_complete.py --lupdate LUPDATE --sources-list FILE --ts FILE...
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

MARKS = ("unfinished", "vanished", "obsolete", "empty")


def entries(path):
    """Each message of a Linguist file as (context, source, comment) -> its mark: the
    translation's type, "empty" for a translation without text, None when it is done."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            translation = message.find("translation")
            if translation is None:
                found[key] = "unfinished"
            elif translation.get("type") is None and not "".join(translation.itertext()):
                found[key] = "empty"
            else:
                found[key] = translation.get("type")
    return found


def describe(key):
    context, source, comment = key
    return f'{context} "{source}"' + (f" ({comment})" if comment else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources-list", required=True)
    parser.add_argument("--ts", nargs="+", required=True)
    args = parser.parse_args()

    problems = []
    with tempfile.TemporaryDirectory(prefix="translations-") as folder:
        copies = []
        for ts in args.ts:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run(
            [args.lupdate, "-silent", "-no-obsolete", "-locations", "none",
             "@" + args.sources_list, "-ts", *copies],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print(run.stdout, file=sys.stderr)
            print(f"lupdate failed with status {run.returncode}", file=sys.stderr)
            return 1

        for ts, copy in zip(args.ts, copies):
            name = os.path.basename(ts)
            committed = entries(ts)
            updated = entries(copy)
            for key, mark in committed.items():
                if mark in MARKS:
                    problems.append(f"{name}: {mark}: {describe(key)}")
                elif key not in updated:
                    problems.append(f"{name}: no longer in the sources: {describe(key)}")
            for key, mark in updated.items():
                if key not in committed:
                    problems.append(f"{name}: not in the file yet: {describe(key)}")
                elif mark in MARKS and committed[key] not in MARKS:
                    problems.append(f"{name}: lupdate marks it {mark}: {describe(key)}")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} texts untranslated or out of date; run "
              "`cmake --build <build> --target update_translations`, translate, and commit",
              file=sys.stderr)
        return 1
    print(f"{len(args.ts)} files complete and up to date with the sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())
