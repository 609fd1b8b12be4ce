#!/usr/bin/env bash
# Installs the build tree given as $1 into a fresh prefix and checks what landed there with the
# tools the desktop itself uses: the entry, the metainfo, the file types, how files of each
# type, in either letter case, are recognised, and what a double-click on one starts.
set -euo pipefail
build_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
share="$prefix/share"
app_id=org.norvik.Norvik
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

programs=(norvik-cli)
[ "${NORVIK_GUI:-ON}" = "ON" ] && programs+=(norvik)
for program in "${programs[@]}"; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
"$prefix/bin/norvik-cli" --help >/dev/null || fail "the installed norvik-cli does not run"

desktop="$share/applications/$app_id.desktop"
metainfo="$share/metainfo/$app_id.metainfo.xml"
mime_package="$share/mime/packages/$app_id.xml"
desktop-file-validate "$desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" || {
    cat "$work/appstream.log" >&2
    fail "metainfo"
}
xmllint --noout "$mime_package" || fail "MIME package is not well-formed XML"

# The entry must offer to open exactly the types the package defines.
entry_types="$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort | xargs)"
package_types="$(xmllint --xpath '//*[local-name()="mime-type"]/@type' "$mime_package" \
    | sed 's/ *type="\([^"]*\)"/\1\n/g' | sed '/^$/d' | sort | xargs)"
[ "$entry_types" = "$package_types" ] \
    || fail "MimeType= lists [$entry_types] but the package defines [$package_types]"
grep -qx 'Exec=norvik %f' "$desktop" || fail "Exec= is not 'norvik %f'"
grep -qx "Icon=$app_id" "$desktop" || fail "Icon= is not $app_id"

# Each size's PNG must really be that size: width and height are the words at 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
[ -f "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "scalable icon missing"
xmllint --noout "$share/icons/hicolor/scalable/apps/$app_id.svg" || fail "scalable icon is not XML"
for size in 16 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    if [ ! -f "$png" ]; then
        fail "icon ${size}x${size} missing"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
        fail "icon ${size}x${size} is $(png_size "$png")"
    fi
done

man_page="$share/man/man1/norvik-cli.1"
if [ -f "$man_page" ]; then
    groff -man -ww -z "$man_page" 2>"$work/groff.log"
    [ -s "$work/groff.log" ] && { cat "$work/groff.log" >&2; fail "man page has roff warnings"; }
    # Every line of --help must come out of the page as it went in.
    LC_ALL=C MANWIDTH=200 man -l "$man_page" 2>/dev/null >"$work/man.txt"
    while IFS= read -r line; do
        [ -z "$line" ] && continue
        grep -qF -- "${line#"${line%%[! ]*}"}" "$work/man.txt" \
            || fail "man page lacks the --help line: $line"
    done < <("$prefix/bin/norvik-cli" --help)
else
    fail "man page missing"
fi

XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
mkdir -p "$work/home" "$work/files"
for name in M.XWI m.xwi B.BRF b.brf L.XFG l.xfg; do
    printf '\002\000\000\000\001\000' >"$work/files/$name"
done
expect() {
    local name="$1" type="$2" found
    found="$(XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$share" XDG_CURRENT_DESKTOP=GNOME \
        xdg-mime query filetype "$work/files/$name")"
    [ "$found" = "$type" ] || fail "$name is recognised as '$found', not $type"
}
expect M.XWI application/x-xwing-mission
expect m.xwi application/x-xwing-mission
expect B.BRF application/x-xwing-briefing
expect b.brf application/x-xwing-briefing
expect L.XFG application/x-norvik-fg-library
expect l.xfg application/x-norvik-fg-library

# A double-click in a file manager: the desktop's database makes our entry the default for
# each type, and opening a file of each type in either letter case runs "norvik FILE". The
# norvik first on PATH is a stub that records its arguments; nothing reaches a session bus.
update-desktop-database "$share/applications"
mkdir -p "$work/bin"
received="$work/received"
cat >"$work/bin/norvik" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >>"$received"
STUB
chmod +x "$work/bin/norvik"
session=(env -i PATH="$work/bin:$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$share"
         XDG_CURRENT_DESKTOP=GNOME)
for type in $package_types; do
    found="$("${session[@]}" xdg-mime query default "$type")"
    [ "$found" = "$app_id.desktop" ] || fail "the default for $type is '$found', not $app_id.desktop"
done
touch "$received"
: >"$work/expected"
for name in M.XWI m.xwi B.BRF b.brf L.XFG l.xfg; do
    echo "$work/files/$name" >>"$work/expected"
    "${session[@]}" gio open "$work/files/$name" || fail "gio open $name"
    # The program is started, not waited for.
    for _ in $(seq 100); do
        [ "$(wc -l <"$received")" -lt "$(wc -l <"$work/expected")" ] || break
        sleep 0.1
    done
done
diff "$work/expected" "$received" >&2 || fail "opening the files ran norvik with other arguments"

[ "$failures" -eq 0 ] && echo "installation checked: $prefix"
exit "$failures"
