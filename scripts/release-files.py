#!/usr/bin/env python3
"""Writes the release files beside the built program and installer: the ZIP,
SHA256SUMS, the winget manifests and the Scoop manifest. Every byte follows
from the inputs and the source date, so two builds of one commit agree.

  release-files.py --out DIR --exe tessivo.exe --readme README.txt
                   --setup SETUP.exe --zip-name NAME.zip --epoch SECONDS
                   --version VERSION --display-version TEXT --release-url URL
                   --releases-url URL --homepage URL --publisher-url URL --license TEXT
                   --publisher TEXT --product-code TEXT
"""
import argparse
import datetime
import hashlib
import json
import os
import re
import zipfile

NAME = "Tessivo"
SHORT_DESCRIPTION = ("Keyboard window placement: hot keys move the foreground window to the cells "
                     "of a 3x3 grid of its monitor.")
WINGET_VERSION = "1.10.0"


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 16), b""):
            digest.update(block)
    return digest.hexdigest()


def write_zip(path, members, epoch):
    # ZIP stores local DOS time; the source date is taken as UTC, and no
    # extra fields (access and change times, owners) are written.
    when = datetime.datetime.fromtimestamp(max(epoch, 315532800), datetime.timezone.utc)
    stamp = (when.year, when.month, when.day, when.hour, when.minute, when.second)
    with zipfile.ZipFile(path + ".tmp", "w", zipfile.ZIP_DEFLATED) as archive:
        for source, name in members:
            info = zipfile.ZipInfo(name, stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0  # MS-DOS attributes, as a Windows tool writes them
            info.external_attr = 0x20  # archive bit
            with open(source, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)
    os.replace(path + ".tmp", path)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def quoted(text):
    # A JSON string is a YAML double-quoted scalar: no text reads as a date,
    # a number or a mapping.
    return json.dumps(text)


def yaml_lines(value, indent=""):
    """The block form of a manifest's mappings and lists, every string quoted."""
    lines = []
    if isinstance(value, dict):
        for key, item in value.items():
            if isinstance(item, (dict, list)):
                lines.append("{}{}:".format(indent, key))
                lines += yaml_lines(item, indent + ("  " if isinstance(item, dict) else ""))
            else:
                lines.append("{}{}: {}".format(indent, key, scalar(item)))
    else:
        for item in value:
            if isinstance(item, dict):
                inner = yaml_lines(item, indent + "  ")
                lines.append(indent + "- " + inner[0][len(indent) + 2:])
                lines += inner[1:]
            else:
                lines.append("{}- {}".format(indent, scalar(item)))
    return lines


def scalar(item):
    if isinstance(item, bool):
        return "true" if item else "false"
    if isinstance(item, Raw):
        return str(item)
    return quoted(item)


class Raw(str):
    """A scalar written as it is: a hash or a version number of the schema."""


def winget_manifest(kind, fields):
    schema = "manifest.{}.{}".format(kind, WINGET_VERSION)
    head = ["# yaml-language-server: $schema=https://aka.ms/winget-manifest.{}.{}.schema.json".format(
                kind, WINGET_VERSION),
            "# Made by scripts/release-files.py from the build; schema {}.".format(schema)]
    document = dict(fields)
    document["ManifestType"] = Raw(kind)
    document["ManifestVersion"] = Raw(WINGET_VERSION)
    return "\n".join(head + yaml_lines(document)) + "\n"


def package_id(a):
    """winget's name of the package: the maker's, then the program's."""
    return a.publisher + "." + NAME


def winget_manifests(a, setup_url, setup_hash, release_date):
    common = {"PackageIdentifier": Raw(package_id(a)), "PackageVersion": a.version}
    # The Apps list shows the version as the About box does ("1.0 Beta"); the
    # package version is the one the files are named with ("1.0-beta").
    apps_entry = {"DisplayName": NAME, "Publisher": a.publisher, "DisplayVersion": a.display_version,
                  "ProductCode": a.product_code}
    version = dict(common, DefaultLocale=Raw("en-US"))
    installer = dict(common, **{
        "InstallerType": Raw("nullsoft"),
        "Scope": Raw("user"),
        "InstallModes": [Raw("interactive"), Raw("silent"), Raw("silentWithProgress")],
        "InstallerSwitches": {"Silent": Raw("/S"), "SilentWithProgress": Raw("/S")},
        "UpgradeBehavior": Raw("install"),
        "ProductCode": a.product_code,
        "ReleaseDate": release_date,
        "AppsAndFeaturesEntries": [apps_entry],
        "Installers": [{"Architecture": Raw("x64"), "InstallerUrl": setup_url,
                        "InstallerSha256": Raw(setup_hash.upper())}],
    })
    locale = dict(common, **{
        "PackageLocale": Raw("en-US"),
        "Publisher": a.publisher,
        "PublisherUrl": a.publisher_url,
        "PackageName": NAME,
        "PackageUrl": a.homepage,
        "License": a.license,
        "ShortDescription": SHORT_DESCRIPTION,
        "Moniker": Raw("tessivo"),
        "Tags": [Raw("hotkeys"), Raw("keyboard"), Raw("window-manager")],
    })
    base = os.path.join(a.out, "winget")
    write_text(os.path.join(base, package_id(a) + ".yaml"), winget_manifest("version", version))
    write_text(os.path.join(base, package_id(a) + ".installer.yaml"), winget_manifest("installer", installer))
    write_text(os.path.join(base, package_id(a) + ".locale.en-US.yaml"), winget_manifest("defaultLocale", locale))


def scoop_manifest(a, zip_url, zip_hash):
    releases = a.releases_url.rstrip("/") + "/"
    zip_pattern = a.zip_name.replace(a.version, "$version")
    manifest = {
        "version": a.version,
        "description": SHORT_DESCRIPTION,
        "homepage": a.homepage,
        "license": a.license,
        "notes": "Quit Tessivo before 'scoop update tessivo' (its tray icon, Exit; or 'tessivo x'): "
                 "a running copy keeps its file. Its settings are kept in Tessivo.ini across updates.",
        "architecture": {"64bit": {"url": zip_url, "hash": zip_hash}},
        "bin": "tessivo.exe",
        "shortcuts": [["tessivo.exe", NAME]],
        # Scoop makes a folder of a persisted file that does not exist yet;
        # an empty INI gives Tessivo its defaults.
        "pre_install": "if (!(Test-Path \"$persist_dir\\Tessivo.ini\")) { New-Item \"$dir\\Tessivo.ini\" -ItemType File | Out-Null }",
        "persist": "Tessivo.ini",
        "pre_uninstall": "Start-Process -Wait -FilePath \"$dir\\tessivo.exe\" -ArgumentList 'x'",
        "checkver": {"url": releases, "regex": re.escape(a.zip_name).replace(re.escape(a.version), "([\\w.-]+)")},
        "autoupdate": {"architecture": {"64bit": {
            "url": releases + "$version/" + zip_pattern,
            "hash": {"url": "$baseurl/SHA256SUMS", "regex": "$sha256\\s+$basename"}}}},
    }
    write_text(os.path.join(a.out, "scoop", "tessivo.json"), json.dumps(manifest, indent=4) + "\n")


def main():
    p = argparse.ArgumentParser()
    for name in ("out", "exe", "readme", "setup", "zip-name", "version", "display-version", "release-url",
                 "releases-url", "homepage", "publisher-url", "license", "publisher", "product-code"):
        p.add_argument("--" + name, required=True)
    p.add_argument("--epoch", type=int, required=True)
    a = p.parse_args()

    zip_path = os.path.join(a.out, a.zip_name)
    write_zip(zip_path, [(a.exe, "tessivo.exe"), (a.readme, "README.txt")], a.epoch)
    hashes = [(sha256(path), os.path.basename(path)) for path in (zip_path, a.setup)]
    # The format sha256sum -c reads: the hash, two blanks (text mode), the name.
    write_text(os.path.join(a.out, "SHA256SUMS"), "".join("{}  {}\n".format(h, n) for h, n in hashes))

    url = a.release_url.rstrip("/") + "/"
    release_date = datetime.datetime.fromtimestamp(a.epoch, datetime.timezone.utc).date().isoformat()
    winget_manifests(a, url + os.path.basename(a.setup), hashes[1][0], release_date)
    scoop_manifest(a, url + a.zip_name, hashes[0][0])


if __name__ == "__main__":
    main()
