#!/usr/bin/env bash
# The shipped program stays within its size, so that growth is seen when it
# happens; and the runtime's verbose terminate handler, which brings the
# demangler, stays out of it.
#   size.sh TESSIVO_EXE LINK_MAP MAX_BYTES
set -euo pipefail
exe=$1 map=$2 max=$3
bytes=$(stat -c %s "$exe")
status=0
if [ "$bytes" -le "$max" ]; then
    echo "tessivo.exe is $bytes bytes, within $max"
else
    echo "tessivo.exe is $bytes bytes, more than $max"
    status=1
fi
# The map names each archive member the link took and what asked for it.
for member in vterminate.o cp-demangle.o; do
    if grep -q "($member)" "$map"; then
        echo "the link took $member:"
        grep -A1 "($member)" "$map" | head -n 4
        status=1
    fi
done
[ $status -eq 0 ] && echo "no demangler in the program"
exit $status
