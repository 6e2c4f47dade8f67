#!/usr/bin/env bash
# Brings the app's string tables (App/Localization/Tavrel_<code>.ts) in step
# with the code, with Qt's lupdate:
# - every key the app's sources mark (QT_TRID_NOOP / QT_TRID_N_NOOP in C++,
#   QT_TRID_NOOP in QML, each with its English text in a `//% "..."` or
#   `/*% "..." */` comment before it) is in every table; a new one comes in
#   unfinished, and a changed English text makes the key unfinished again in
#   every other table (the old text stays beside it as <oldsource>);
# - a key that no source marks any more leaves every table;
# - the English table takes each new or changed English text as its
#   translation; a counted text's English forms are left for you to write;
# - the messages stand in the order of their keys.
# Tests and fakes (*/Tests/*, */Fakes/*) are not read: they look up keys of
# their own tables.
#
#   tools/update-strings.sh           update the tables in App/Localization
#   tools/update-strings.sh FOLDER    update the Tavrel_*.ts copies in FOLDER
#                                     instead (the tables' test does this)
#
# LUPDATE names the lupdate program; by default Qt 6's, from qt6-l10n-tools.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(cd "${1:-$root/App/Localization}" && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
if [ ! -x "$lupdate" ]; then
    echo "update-strings: no lupdate at $lupdate (install qt6-l10n-tools, or set LUPDATE)" >&2
    exit 2
fi
shopt -s nullglob
tables=("$folder"/Tavrel_*.ts)
if [ "${#tables[@]}" -eq 0 ] || [ ! -f "$folder/Tavrel_en.ts" ]; then
    echo "update-strings: no Tavrel_en.ts in $folder" >&2
    exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$root" && find App -path '*/Tests' -prune -o -path '*/Fakes' -prune -o -type f \
    \( -name '*.qml' -o -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort | sed "s|^|$root/|") >"$work/sources"
# The tables are updated as copies and written back only when all went well.
mkdir "$work/tables"
cp "${tables[@]}" "$work/tables/"
cp "$folder/Tavrel_en.ts" "$work/before.ts"

# lupdate reports a marked key without an English text, a key whose English
# texts differ between the places that mark it (each place carries the same
# //% text), a //% comment that no marker follows, and plural forms it drops
# (a counted key marked as a plain one), but goes on; here they stop the
# update. Its C++ parser's remarks on the code are left out.
"$lupdate" -silent -locations none -no-obsolete "@$work/sources" -ts "$work"/tables/Tavrel_*.ts 2>"$work/lupdate.log"
grep -v 'Ignoring definition of undeclared qualified class' "$work/lupdate.log" >&2 || true
if grep -qE 'has no source|Contradicting source strings|Discarding unconsumed meta data|Removed plural forms' "$work/lupdate.log"; then
    echo "update-strings: the tables are left as they were; mend the marks lupdate names above" >&2
    exit 1
fi

/usr/bin/python3 - "$work/before.ts" "$work"/tables/Tavrel_*.ts <<'PY'
import re, sys

before_path, tables = sys.argv[1], sys.argv[2:]
MESSAGE = re.compile(r"    <message[ >].*?\n    </message>\n", re.S)
ID = re.compile(r'<message id="([^"]*)"')


def messages(text):
    return MESSAGE.findall(text)


def key(block):
    found = ID.search(block)
    return found.group(1) if found else ""


def finish_english(block):
    """A plain English message takes its source as its translation."""
    if 'numerus="yes"' in block or '<translation type="unfinished"' not in block:
        return block
    source = re.search(r"<source>(.*?)</source>", block, re.S).group(1)
    block = re.sub(r"        <oldsource>.*?</oldsource>\n", "", block, flags=re.S)
    return re.sub(r'<translation type="unfinished">.*?</translation>',
                  lambda _: f"<translation>{source}</translation>", block, flags=re.S)


with open(before_path, encoding="utf-8") as f:
    before = {key(block) for block in messages(f.read())}

for path in tables:
    with open(path, encoding="utf-8") as f:
        text = f.read()
    original = messages(text)
    if not original:
        continue
    start = text.index(original[0])
    end = start + len("".join(original))
    if text[start:end] != "".join(original):
        sys.exit(f"update-strings: {path} holds more than one run of messages; not sorted")
    blocks = original
    if path.endswith("/Tavrel_en.ts"):
        blocks = [finish_english(block) for block in blocks]
        after = {key(block) for block in blocks}
        for added in sorted(after - before):
            print(f"update-strings: new key {added}", file=sys.stderr)
        for removed in sorted(before - after):
            print(f"update-strings: no source marks {removed} any more; it left every table", file=sys.stderr)
        for block in blocks:
            if '<translation type="unfinished"' in block:
                print(f"update-strings: write the English plural forms of {key(block)} in Tavrel_en.ts",
                      file=sys.stderr)
    sorted_text = text[:start] + "".join(sorted(blocks, key=key)) + text[end:]
    if sorted_text != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(sorted_text)
PY

for table in "$work"/tables/Tavrel_*.ts; do
    cmp -s "$table" "$folder/${table##*/}" || cp "$table" "$folder/${table##*/}"
done
