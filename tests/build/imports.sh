#!/usr/bin/env bash
# The program imports only libraries that every Windows loads from its own
# folder before any code of the program runs; everything else is looked up
# at run time from the system folder, so a library planted beside the
# program can never be loaded through an import.
#   imports.sh TESSIVO_EXE
set -euo pipefail
exe=$1
objdump=$(command -v x86_64-w64-mingw32-objdump || true)
[ -n "$objdump" ] || { echo "x86_64-w64-mingw32-objdump is missing"; exit 1; }
allowed=" ADVAPI32.dll GDI32.dll KERNEL32.dll msvcrt.dll USER32.dll "
status=0
while read -r name; do
    case "$allowed" in
        *" $name "*) echo "imports $name" ;;
        *) echo "imports $name, which the loader may take from the program's folder"; status=1 ;;
    esac
done < <("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
exit $status
