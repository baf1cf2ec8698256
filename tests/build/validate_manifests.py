#!/usr/bin/env python3
"""Checks the release's manifests against the formats' own JSON schemas, and
their hashes and names against the files they describe.

  validate_manifests.py BUILD_DIR SCHEMA_DIR

SCHEMA_DIR holds winget-1.10.0/ and scoop/ (the project's shared folder);
without it the check is reported skipped (exit 77), by name.
"""
import hashlib
import json
import os
import sys

SKIPPED = 77


def main():
    build, schemas = sys.argv[1], sys.argv[2]
    if not os.path.isdir(os.path.join(schemas, "winget-1.10.0")) or not os.path.isdir(os.path.join(schemas, "scoop")):
        print("skipped: harness.manifests: no manifest schemas at {}".format(schemas))
        return SKIPPED
    import jsonschema
    import yaml

    def load_schema(*parts):
        with open(os.path.join(schemas, *parts), encoding="utf-8") as f:
            return json.load(f)

    failures = []

    def check(name, document, schema):
        validator = jsonschema.Draft7Validator(schema, format_checker=jsonschema.FormatChecker())
        errors = sorted(validator.iter_errors(document), key=lambda e: list(e.path))
        for e in errors:
            failures.append("{}: {} at {}".format(name, e.message, "/".join(str(p) for p in e.path)))
        print("{}: {}".format(name, "valid" if not errors else "{} errors".format(len(errors))))

    sums = {}
    with open(os.path.join(build, "SHA256SUMS"), encoding="ascii") as f:
        for line in f:
            digest, name = line.rstrip("\n").split("  ", 1)
            sums[name] = digest
    for name, digest in sums.items():
        with open(os.path.join(build, name), "rb") as f:
            if hashlib.sha256(f.read()).hexdigest() != digest:
                failures.append("SHA256SUMS: {} does not match".format(name))

    winget = {
        "Orvandel.Tessivo.yaml": "manifest.version.1.10.0.json",
        "Orvandel.Tessivo.installer.yaml": "manifest.installer.1.10.0.json",
        "Orvandel.Tessivo.locale.en-US.yaml": "manifest.defaultLocale.1.10.0.json",
    }
    versions = set()
    for manifest, schema in winget.items():
        with open(os.path.join(build, "winget", manifest), encoding="utf-8") as f:
            document = yaml.safe_load(f)
        check(manifest, document, load_schema("winget-1.10.0", schema))
        versions.add(document.get("PackageVersion"))
        if manifest.endswith(".installer.yaml"):
            (installer,) = document["Installers"]
            name = installer["InstallerUrl"].rsplit("/", 1)[-1]
            if sums.get(name, "").upper() != installer["InstallerSha256"]:
                failures.append("{}: InstallerSha256 is not the hash of {}".format(manifest, name))
    if len(versions) != 1:
        failures.append("winget manifests disagree on PackageVersion: {}".format(sorted(map(str, versions))))

    with open(os.path.join(build, "scoop", "tessivo.json"), encoding="utf-8") as f:
        scoop = json.load(f)
    check("tessivo.json", scoop, load_schema("scoop", "schema.json"))
    download = scoop["architecture"]["64bit"]
    if sums.get(download["url"].rsplit("/", 1)[-1]) != download["hash"]:
        failures.append("tessivo.json: hash is not the hash of the ZIP it names")
    # Settings survive an update, and the manifest can update itself: the
    # new version's address follows from the old one's.
    if scoop.get("persist") != "Tessivo.ini" or "Tessivo.ini" not in scoop.get("pre_install", ""):
        failures.append("tessivo.json: Tessivo.ini is not persisted, or not made before its first install")
    update = scoop.get("autoupdate", {}).get("architecture", {}).get("64bit", {})
    if update.get("url", "").replace("$version", scoop["version"]) != download["url"]:
        failures.append("tessivo.json: autoupdate does not name this release's ZIP for its version")
    if "SHA256SUMS" not in update.get("hash", {}).get("url", ""):
        failures.append("tessivo.json: autoupdate takes no hash from SHA256SUMS")
    import re
    page_line = "{}  {}".format(download["hash"], download["url"].rsplit("/", 1)[-1])
    found = re.search(scoop.get("checkver", {}).get("regex", "^$"), page_line)
    if found is None or found.group(1) != scoop["version"]:
        failures.append("tessivo.json: checkver does not find the version in the ZIP's name")

    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
