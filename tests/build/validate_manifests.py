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

    # One package's three manifests, named by its identifier: a pre-release's
    # ends in ".Beta", and its Scoop manifest is tessivo-beta.json.
    identifiers = sorted({name.split(".yaml")[0].replace(".installer", "").replace(".locale.en-US", "")
                          for name in os.listdir(os.path.join(build, "winget"))})
    if len(identifiers) != 1:
        print("winget/ holds the manifests of {} packages: {}".format(len(identifiers), identifiers), file=sys.stderr)
        return 1
    identifier = identifiers[0]
    prerelease = identifier.endswith(".Beta")
    scoop_name = "tessivo-beta.json" if prerelease else "tessivo.json"
    winget = {
        identifier + ".yaml": "manifest.version.1.10.0.json",
        identifier + ".installer.yaml": "manifest.installer.1.10.0.json",
        identifier + ".locale.en-US.yaml": "manifest.defaultLocale.1.10.0.json",
    }
    versions = set()
    for manifest, schema in winget.items():
        with open(os.path.join(build, "winget", manifest), encoding="utf-8") as f:
            document = yaml.safe_load(f)
        check(manifest, document, load_schema("winget-1.10.0", schema))
        versions.add(document.get("PackageVersion"))
        if document.get("PackageIdentifier") != identifier:
            failures.append("{}: PackageIdentifier is not {}".format(manifest, identifier))
        if manifest.endswith(".locale.en-US.yaml"):
            for field in ("Author", "Description", "Copyright", "License", "LicenseUrl", "ReleaseNotesUrl",
                          "PublisherSupportUrl", "Tags", "Moniker"):
                if not document.get(field):
                    failures.append("{}: no {}".format(manifest, field))
            if document.get("License") != "MIT":
                failures.append("{}: License is not MIT".format(manifest))
        if manifest.endswith(".installer.yaml"):
            (installer,) = document["Installers"]
            name = installer["InstallerUrl"].rsplit("/", 1)[-1]
            if sums.get(name, "").upper() != installer["InstallerSha256"]:
                failures.append("{}: InstallerSha256 is not the hash of {}".format(manifest, name))
    if len(versions) != 1:
        failures.append("winget manifests disagree on PackageVersion: {}".format(sorted(map(str, versions))))

    if sorted(os.listdir(os.path.join(build, "scoop"))) != [scoop_name]:
        failures.append("scoop/ holds {}, not {} alone".format(sorted(os.listdir(os.path.join(build, "scoop"))),
                                                             scoop_name))
    with open(os.path.join(build, "scoop", scoop_name), encoding="utf-8") as f:
        scoop = json.load(f)
    check(scoop_name, scoop, load_schema("scoop", "schema.json"))
    if scoop.get("license", {}).get("identifier") != "MIT":
        failures.append("{}: license is not MIT".format(scoop_name))
    if "-" in scoop["version"] and not prerelease:
        failures.append("a pre-release {} builds the final release's manifests".format(scoop["version"]))
    if prerelease and "-" not in scoop["version"]:
        failures.append("a final release {} builds the pre-release manifests".format(scoop["version"]))
    download = scoop["architecture"]["64bit"]
    if sums.get(download["url"].rsplit("/", 1)[-1]) != download["hash"]:
        failures.append(scoop_name + ": hash is not the hash of the ZIP it names")
    # Settings survive an update, and the manifest can update itself: the
    # new version's address follows from the old one's.
    if scoop.get("persist") != "Tessivo.ini" or "Tessivo.ini" not in scoop.get("pre_install", ""):
        failures.append(scoop_name + ": Tessivo.ini is not persisted, or not made before its first install")
    update = scoop.get("autoupdate", {}).get("architecture", {}).get("64bit", {})
    if update.get("url", "").replace("$version", scoop["version"]) != download["url"]:
        failures.append(scoop_name + ": autoupdate does not name this release's ZIP for its version")
    # A Startup shortcut of this copy goes with it, through the program.
    if "remove-startup" not in "\n".join(scoop.get("pre_uninstall", [])):
        failures.append(scoop_name + ": pre_uninstall leaves this copy's Startup shortcut behind")
    import zipfile
    with zipfile.ZipFile(os.path.join(build, download["url"].rsplit("/", 1)[-1])) as archive:
        if sorted(archive.namelist()) != ["LICENSE.txt", "README.txt", "tessivo.exe"]:
            failures.append("the ZIP holds {}".format(archive.namelist()))
    if "SHA256SUMS" not in update.get("hash", {}).get("url", ""):
        failures.append(scoop_name + ": autoupdate takes no hash from SHA256SUMS")
    import re
    page_line = "{}  {}".format(download["hash"], download["url"].rsplit("/", 1)[-1])
    found = re.search(scoop.get("checkver", {}).get("regex", "^$"), page_line)
    if found is None or found.group(1) != scoop["version"]:
        failures.append(scoop_name + ": checkver does not find the version in the ZIP's name")

    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
