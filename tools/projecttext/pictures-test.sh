#!/bin/sh
# A project saved in a program folder, made text for a sample: its pictures are named from
# the program folder (bmp/...), here or on Windows; other texts and relative names stay.
#   pictures-test.sh <projecttext>
set -eu
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node='UnitSystem\System0\EquipmentAr'
tab=$(printf '\t')
cat >"$work/saved.txt" <<TEXT
ProjectName${tab}s:/tmp/vantro-tests-x/bmp/kept.bmp
${node}\Equipment0\m_szFileName${tab}s:/tmp/vantro-tests-x/bmp/out_single.bmp
${node}\Equipment1\m_szFileName${tab}s:C:\Program Files\Tevoxa\BMP\out_recovery.bmp
${node}\Equipment2\m_szFileName${tab}s:bmp/out_water.bmp
${node}\Equipment3\m_szFileName${tab}s:
TEXT
cat >"$work/expected.txt" <<TEXT
ProjectName${tab}s:/tmp/vantro-tests-x/bmp/kept.bmp
${node}\Equipment0\m_szFileName${tab}s:bmp/out_single.bmp
${node}\Equipment1\m_szFileName${tab}s:BMP/out_recovery.bmp
${node}\Equipment2\m_szFileName${tab}s:bmp/out_water.bmp
${node}\Equipment3\m_szFileName${tab}s:
TEXT
"$tool" file "$work/saved.txt" "$work/saved.csp"
"$tool" text "$work/saved.csp" "$work/sample.txt"
# the nodes on the way hold no value
grep -v "${tab}x:\$" "$work/sample.txt" | diff -u "$work/expected.txt" -
