#!/usr/bin/env python3
"""Writes the release files beside the built program and installer: the ZIP,
SHA256SUMS, the winget manifests and the Scoop manifest. Every byte follows
from the inputs and the source date, so two builds of one commit agree.

  release-files.py --out DIR --exe tessivo.exe --readme README.txt
                   --setup SETUP.exe --zip-name NAME.zip --epoch SECONDS
                   --version VERSION --display-version TEXT --release-url URL
                   --homepage URL --publisher-url URL --license TEXT
"""
import argparse
import datetime
import hashlib
import json
import os
import zipfile

PACKAGE_ID = "Orvandel.Tessivo"
PUBLISHER = "Orvandel"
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


def winget_manifests(a, setup_url, setup_hash, release_date):
    header = "# Made by scripts/release-files.py from the build; schema {}.\n"
    common = "PackageIdentifier: {}\nPackageVersion: {}\n".format(PACKAGE_ID, a.version)
    tail = "ManifestType: {}\nManifestVersion: " + WINGET_VERSION + "\n"
    version = (header.format("manifest.version." + WINGET_VERSION) + common + "DefaultLocale: en-US\n" +
               tail.format("version"))
    installer = (header.format("manifest.installer." + WINGET_VERSION) + common +
                 "InstallerType: nullsoft\n"
                 "Scope: user\n"
                 "InstallModes:\n- interactive\n- silent\n- silentWithProgress\n"
                 "InstallerSwitches:\n  Silent: /S\n  SilentWithProgress: /S\n"
                 "UpgradeBehavior: install\n"
                 "ReleaseDate: {date}\n"
                 "AppsAndFeaturesEntries:\n"
                 "- DisplayName: {name}\n  Publisher: {publisher}\n  DisplayVersion: {display}\n"
                 "Installers:\n"
                 "- Architecture: x64\n  InstallerUrl: {url}\n  InstallerSha256: {hash}\n"
                 .format(date=quoted(release_date), name=quoted(NAME), publisher=quoted(PUBLISHER),
                         display=quoted(a.display_version), url=quoted(setup_url), hash=setup_hash.upper()) +
                 tail.format("installer"))
    locale = (header.format("manifest.defaultLocale." + WINGET_VERSION) + common +
              "PackageLocale: en-US\n"
              "Publisher: {publisher}\n"
              "PublisherUrl: {publisher_url}\n"
              "PackageName: {name}\n"
              "PackageUrl: {homepage}\n"
              "License: {license}\n"
              "ShortDescription: {description}\n"
              "Moniker: tessivo\n"
              "Tags:\n- hotkeys\n- keyboard\n- window-manager\n"
              .format(publisher=quoted(PUBLISHER), publisher_url=quoted(a.publisher_url), name=quoted(NAME),
                      homepage=quoted(a.homepage), license=quoted(a.license),
                      description=quoted(SHORT_DESCRIPTION)) +
              tail.format("defaultLocale"))
    base = os.path.join(a.out, "winget")
    write_text(os.path.join(base, PACKAGE_ID + ".yaml"), version)
    write_text(os.path.join(base, PACKAGE_ID + ".installer.yaml"), installer)
    write_text(os.path.join(base, PACKAGE_ID + ".locale.en-US.yaml"), locale)


def scoop_manifest(a, zip_url, zip_hash):
    manifest = {
        "version": a.version,
        "description": SHORT_DESCRIPTION,
        "homepage": a.homepage,
        "license": a.license,
        "architecture": {"64bit": {"url": zip_url, "hash": zip_hash}},
        "bin": "tessivo.exe",
        "shortcuts": [["tessivo.exe", NAME]],
    }
    write_text(os.path.join(a.out, "scoop", "tessivo.json"), json.dumps(manifest, indent=4) + "\n")


def main():
    p = argparse.ArgumentParser()
    for name in ("out", "exe", "readme", "setup", "zip-name", "version", "display-version", "release-url",
                 "homepage", "publisher-url", "license"):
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
