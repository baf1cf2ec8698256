#!/usr/bin/env python3
"""Writes the release files beside the built program and installer: the ZIP,
SHA256SUMS, the winget manifests and the Scoop manifest. Every byte follows
from the inputs and the source date, so two builds of one commit agree.

  release-files.py [@ARGS_FILE] --out DIR --exe tessivo.exe --readme README.txt --license-file LICENSE.txt
                   --setup SETUP.exe --zip-name NAME.zip --epoch SECONDS
                   --version VERSION --winget-version VERSION --prerelease 0|1
                   --package-suffix SUFFIX --scoop-name NAME --release-url URL
                   --releases-url URL --homepage URL --publisher-url URL --support-url URL
                   --license SPDX --license-url URL --copyright TEXT
                   --publisher TEXT --product-code TEXT --downgrade-exit-code N

A pre-release's manifests are its own packages: winget's identifier ends in
the suffix (".Beta") and Scoop's manifest is named for the Versions bucket
("tessivo-beta"), so that neither is offered to those who follow the final
releases.
"""
import argparse
import datetime
import glob
import hashlib
import json
import os
import re
import zipfile

NAME = "Tessivo"
SHORT_DESCRIPTION = ("Keyboard window placement: hot keys move the foreground window to the cells "
                     "of a 3x3 grid of its monitor.")
DESCRIPTION = ("Tessivo lives in the notification area and gives the keyboard control over where the "
               "foreground window sits: nine hot keys (Ctrl+Windows with the numeric keypad, or a laptop "
               "layout) move it, keeping its size, to the cells of a 3x3 grid of its monitor's work area, "
               "pressed again they move it on to the next monitor, and an undo key puts it back. On older "
               "Windows it can also emulate the docking keys and give Win+X a menu of system tools.")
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
    """winget's name of the package: the maker's, then the program's, then
    ".Beta" for a pre-release."""
    return a.publisher + "." + NAME + a.package_suffix


def remove_stale(folder, pattern):
    # A build folder that made a final release once and a pre-release now
    # would otherwise hold both packages' manifests.
    for path in glob.glob(os.path.join(folder, pattern)):
        os.remove(path)


def winget_manifests(a, setup_url, setup_hash, release_date):
    # winget's own form of the version (cmake/version.cmake says why it
    # differs from the files' names); the installer writes the same into the
    # Apps list, so winget finds the installed version without a mapping.
    common = {"PackageIdentifier": Raw(package_id(a)), "PackageVersion": a.winget_version}
    apps_entry = {"DisplayName": NAME, "Publisher": a.publisher, "DisplayVersion": a.winget_version,
                  "ProductCode": a.product_code}
    version = dict(common, DefaultLocale=Raw("en-US"))
    installer = dict(common, **{
        "InstallerType": Raw("nullsoft"),
        "Scope": Raw("user"),
        "InstallModes": [Raw("interactive"), Raw("silent"), Raw("silentWithProgress")],
        "InstallerSwitches": {"Silent": Raw("/S"), "SilentWithProgress": Raw("/S")},
        "UpgradeBehavior": Raw("install"),
        # An older installer over a newer copy refuses silently with this code.
        "ExpectedReturnCodes": [{"InstallerReturnCode": int(a.downgrade_exit_code),
                                 "ReturnResponse": Raw("downgrade")}],
        "ProductCode": a.product_code,
        "ReleaseDate": release_date,
        "AppsAndFeaturesEntries": [apps_entry],
        # Where the installer puts it unless told otherwise; an upgrade goes
        # to the folder the installed copy lives in.
        "InstallationMetadata": {"DefaultInstallLocation": "%LOCALAPPDATA%\\Programs\\Tessivo"},
        "Installers": [{"Architecture": Raw("x64"), "InstallerUrl": setup_url,
                        "InstallerSha256": Raw(setup_hash.upper())}],
    })
    locale = dict(common, **{
        "PackageLocale": Raw("en-US"),
        "Publisher": a.publisher,
        "PublisherUrl": a.publisher_url,
        "PublisherSupportUrl": a.support_url,
        "Author": a.publisher,
        "PackageName": NAME + (" Beta" if a.prerelease == "1" else ""),
        "PackageUrl": a.homepage,
        "License": a.license,
        "LicenseUrl": a.license_url,
        "Copyright": a.copyright,
        "ShortDescription": SHORT_DESCRIPTION,
        "Description": DESCRIPTION,
        # A moniker names one package in the whole repository.
        "Moniker": Raw(a.scoop_name),
        "Tags": [Raw("hotkeys"), Raw("keyboard"), Raw("window-manager")],
        "ReleaseNotesUrl": a.release_url,
    })
    base = os.path.join(a.out, "winget")
    remove_stale(base, "*.yaml")
    write_text(os.path.join(base, package_id(a) + ".yaml"), winget_manifest("version", version))
    write_text(os.path.join(base, package_id(a) + ".installer.yaml"), winget_manifest("installer", installer))
    write_text(os.path.join(base, package_id(a) + ".locale.en-US.yaml"), winget_manifest("defaultLocale", locale))


def scoop_manifest(a, zip_url, zip_hash):
    releases = a.releases_url.rstrip("/") + "/"
    zip_pattern = a.zip_name.replace(a.version, "$version")
    # The main manifest follows final releases only; the pre-release one
    # follows both, so that a beta user is offered the final release too.
    checked = r"(\d+\.\d+\.\d+)" if a.prerelease != "1" else r"(\d+\.\d+\.\d+(?:-(?:alpha|beta|rc))?)"
    manifest = {
        "version": a.version,
        "description": SHORT_DESCRIPTION,
        "homepage": a.homepage,
        "license": {"identifier": a.license, "url": a.license_url},
        "notes": "Quit Tessivo before 'scoop update {0}' (its tray icon, Exit; or 'tessivo x'): "
                 "a running copy keeps its file. Its settings are kept in Tessivo.ini across updates.".format(
                     a.scoop_name),
        "architecture": {"64bit": {"url": zip_url, "hash": zip_hash}},
        "bin": "tessivo.exe",
        "shortcuts": [["tessivo.exe", NAME]],
        # Scoop makes a folder of a persisted file that does not exist yet;
        # an empty INI gives Tessivo its defaults.
        "pre_install": "if (!(Test-Path \"$persist_dir\\Tessivo.ini\")) { New-Item \"$dir\\Tessivo.ini\" -ItemType File | Out-Null }",
        "persist": "Tessivo.ini",
        # The program itself removes a Startup shortcut that starts this copy
        # (by either of the paths Scoop starts it from, its version's folder
        # and "current"), and leaves another copy's; then it closes.
        "pre_uninstall": [
            "foreach ($exe in @(\"$dir\\tessivo.exe\", \"$(Split-Path $dir)\\current\\tessivo.exe\")) {",
            "    if (Test-Path $exe) { Start-Process -Wait -FilePath $exe -ArgumentList 'remove-startup' }",
            "}",
            "Start-Process -Wait -FilePath \"$dir\\tessivo.exe\" -ArgumentList 'x'",
        ],
        "checkver": {"url": releases, "regex": re.escape(a.zip_name).replace(re.escape(a.version), checked)},
        "autoupdate": {"architecture": {"64bit": {
            "url": releases + "$version/" + zip_pattern,
            "hash": {"url": "$baseurl/SHA256SUMS", "regex": "$sha256\\s+$basename"}}}},
    }
    remove_stale(os.path.join(a.out, "scoop"), "*.json")
    write_text(os.path.join(a.out, "scoop", a.scoop_name + ".json"), json.dumps(manifest, indent=4) + "\n")


def main():
    # @FILE reads arguments from FILE, one a line; a later one overrides.
    p = argparse.ArgumentParser(fromfile_prefix_chars="@")
    for name in ("out", "exe", "readme", "license-file", "setup", "zip-name", "version", "winget-version",
                 "prerelease", "scoop-name", "release-url", "releases-url", "homepage", "publisher-url",
                 "support-url", "license", "license-url", "copyright", "publisher", "product-code",
                 "downgrade-exit-code"):
        p.add_argument("--" + name, required=True)
    p.add_argument("--package-suffix", default="")
    p.add_argument("--epoch", type=int, required=True)
    a = p.parse_args()

    zip_path = os.path.join(a.out, a.zip_name)
    write_zip(zip_path, [(a.exe, "tessivo.exe"), (a.readme, "README.txt"), (a.license_file, "LICENSE.txt")],
              a.epoch)
    hashes = [(sha256(path), os.path.basename(path)) for path in (zip_path, a.setup)]
    # The format sha256sum -c reads: the hash, two blanks (text mode), the name.
    write_text(os.path.join(a.out, "SHA256SUMS"), "".join("{}  {}\n".format(h, n) for h, n in hashes))

    url = a.release_url.rstrip("/") + "/"
    release_date = datetime.datetime.fromtimestamp(a.epoch, datetime.timezone.utc).date().isoformat()
    winget_manifests(a, url + os.path.basename(a.setup), hashes[1][0], release_date)
    scoop_manifest(a, url + a.zip_name, hashes[0][0])


if __name__ == "__main__":
    main()
