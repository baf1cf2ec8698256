#!/usr/bin/env python3
"""Copies files into a folder with one fixed modification time, so that a
packer that stores file times (the installer) stores the commit's:
  stage-files.py EPOCH DEST_DIR FILE...
"""
import os
import shutil
import sys


def main():
    epoch, dest, files = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    os.makedirs(dest, exist_ok=True)
    for source in files:
        target = os.path.join(dest, os.path.basename(source))
        shutil.copyfile(source, target)
        os.utime(target, (epoch, epoch))


if __name__ == "__main__":
    main()
