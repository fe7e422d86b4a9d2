#!/usr/bin/env bash
# The form viewer on a good description of another program's form (its own
# class, handlers the viewer does not have), on a broken one and on a file
# that is not there.
set -euo pipefail
viewer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "viewer_test: $*" >&2; exit 1; }

cat >"$work/good.dfm" <<'FORM'
object OrderForm: TOrderForm
  Caption = 'Orders'
  ClientWidth = 240
  ClientHeight = 90
  object Edit1: TZKVEdit
    Left = 8
    Top = 8
    Width = 121
    Height = 21
    Text = 'Marigold'
    OnChange = Edit1Change
  end
  object CheckBox1: TZKVCheckBox
    Left = 8
    Top = 40
    Width = 97
    Height = 17
    Caption = 'Paid'
    Checked = True
    State = cbChecked
    OnClick = CheckBox1Click
  end
end
FORM
"$viewer" "$work/good.dfm" --png "$work/good.png" >"$work/out.txt" 2>&1 ||
    { cat "$work/out.txt" >&2; fail "a good description failed"; }
size=$(identify -format '%wx%h' "$work/good.png")
[ "$size" = 240x90 ] || fail "picture of ${size}, expected the form's 240x90"
# The edit's white field is drawn where the description puts it.
pixel=$(convert "$work/good.png" -format '%[pixel:p{60,18}]' info:)
case "$pixel" in "srgb(255,255,255)" | "rgb(255,255,255)" | white) ;; *) fail "no edit at (60,18): $pixel" ;; esac

sed 's/^  end$/  x/' "$work/good.dfm" >"$work/broken.dfm"
if "$viewer" "$work/broken.dfm" --png "$work/broken.png" 2>"$work/err.txt"; then
    fail "a broken description was shown"
fi
grep -Eq "line [0-9]+, column [0-9]+" "$work/err.txt" || fail "no line and column: $(cat "$work/err.txt")"
[ ! -e "$work/broken.png" ] || fail "a broken description left a picture"

if "$viewer" "$work/missing.dfm" --png "$work/missing.png" 2>"$work/err.txt"; then
    fail "a missing file was shown"
fi
grep -q "cannot open" "$work/err.txt" || fail "no reason for the missing file: $(cat "$work/err.txt")"
echo "viewer_test: good, broken and missing descriptions behave"
