#!/usr/bin/env bash
# Every GoogleTest test of the Windows-side programs runs in some CTest
# entry: lists each program's tests inside one Wine session and matches
# them against the filters CMake wrote, one "PROGRAM FILTER" a line.
#   suite_coverage.sh FILTERS_FILE
set -euo pipefail
filters=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec "$here/../../scripts/winebench" bash -c '
    set -euo pipefail
    filters=$1
    missing=0 total=0
    for program in $(cut -d" " -f1 "$filters" | sort -u); do
        patterns=$(awk -v p="$program" "\$1 == p { print \$2 }" "$filters" | tr ":" "\n")
        suite=""
        while IFS= read -r line; do
            line=${line%%#*}
            line=${line%"${line##*[![:space:]]}"}
            [ -n "$line" ] || continue
            case "$line" in
                " "*) test="$suite${line#"${line%%[! ]*}"}" ;;
                *) suite=$line; continue ;;
            esac
            total=$((total + 1))
            covered=0
            while IFS= read -r pattern; do
                # shellcheck disable=SC2053
                [[ $test == $pattern ]] && { covered=1; break; }
            done <<<"$patterns"
            if [ "$covered" -eq 0 ]; then
                echo "runs in no CTest entry: $(basename "$program") $test" >&2
                missing=1
            fi
        done < <(wine "$program" --gtest_list_tests | tr -d "\r")
    done
    [ "$total" -gt 0 ] || { echo "no tests listed" >&2; exit 1; }
    [ "$missing" -eq 0 ] && echo "all $total tests of the Windows-side programs run in some entry"
    exit "$missing"
' "$0" "$filters"
