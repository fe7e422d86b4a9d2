#!/usr/bin/env bash
# The form viewer on a good description of another program's form (its own
# class, handlers the viewer does not have), on one naming classes and
# properties the pack lacks (leniently and with --strict), on a broken one, on a file that is
# not there or is not a regular file, on a form with no area, on pictures it
# finds beside the description or not at all, and without a display.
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
# Nothing may wait for a writer or a device: each run has a time limit, so that
# a viewer stuck in open() fails the test instead of hanging it.
run() { timeout 60 "$viewer" "$@"; }
mkfifo "$work/pipe.dfm"
mkdir "$work/folder.dfm"
for path in "$work/pipe.dfm" "$work/folder.dfm" /dev/null; do
    status=0
    run "$path" --png "$work/special.png" 2>"$work/err.txt" || status=$?
    [ "$status" != 124 ] || fail "$path: still opening after 60 seconds"
    [ "$status" = 1 ] || fail "$path: status $status, expected 1"
    grep -q "not a regular file" "$work/err.txt" || fail "$path: no reason: $(cat "$work/err.txt")"
    [ ! -e "$work/special.png" ] || fail "$path left a picture"
done

# A form of another program names classes and properties the pack lacks: the
# viewer shows what it knows, puts a placeholder where each unknown control
# stands, says what it skipped with line and column, and succeeds; --strict
# refuses it at the first problem.
cat >"$work/foreign.dfm" <<'FORM'
inherited ForeignForm: TForeignForm
  ClientWidth = 240
  ClientHeight = 90
  GlassFrameMargin = 4
  object Edit1: TZKVEdit [0]
    Left = 8
    Top = 8
    Width = 121
    Height = 21
    Text = #55357#56836
  end
  object Tree1: TVirtualStringTree
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    TabOrder = 1
  end
  object Timer1: TTimer
    Interval = 500
  end
end
FORM
run "$work/foreign.dfm" --png "$work/foreign.png" >/dev/null 2>"$work/err.txt" ||
    { cat "$work/err.txt" >&2; fail "a form with unknown classes failed"; }
grep -q "foreign.dfm: line 4, column 3: warning: unknown property 'GlassFrameMargin'" "$work/err.txt" ||
    fail "no warning for the unknown property: $(cat "$work/err.txt")"
grep -q "line 12, column 3: warning: unknown class 'TVirtualStringTree': shown as a placeholder" "$work/err.txt" ||
    fail "no warning for the unknown class: $(cat "$work/err.txt")"
size=$(identify -format '%wx%h' "$work/foreign.png")
[ "$size" = 240x90 ] || fail "foreign form: picture of ${size}, expected 240x90"
# The placeholder's frame starts where the button would: its outer ring is the
# shadow grey of the classic palette.
pixel=$(convert "$work/foreign.png" -format '%[pixel:p{8,40}]' info:)
case "$pixel" in "srgb(128,128,128)" | "rgb(128,128,128)" | gray50 | grey50 | "gray(128)" | "grey(128)") ;;
*) fail "no placeholder frame at (8,40): $pixel" ;; esac
status=0
run "$work/foreign.dfm" --strict --png "$work/strict.png" >/dev/null 2>"$work/err.txt" || status=$?
[ "$status" = 1 ] || fail "--strict: status $status, expected 1"
grep -q "line 4, column 3: unknown property 'GlassFrameMargin'" "$work/err.txt" ||
    fail "--strict: $(cat "$work/err.txt")"
! grep -q "warning:" "$work/err.txt" || fail "--strict warned instead of refusing: $(cat "$work/err.txt")"
[ ! -e "$work/strict.png" ] || fail "--strict left a picture"

# A form without area has no picture; the writable file is not the cause.
sed 's/ClientHeight = 90/ClientHeight = 0/' "$work/good.dfm" >"$work/flat.dfm"
status=0
run "$work/flat.dfm" --png "$work/flat.png" >/dev/null 2>"$work/err.txt" || status=$?
[ "$status" = 1 ] || fail "a form without area: status $status, expected 1"
grep -q "the form has no area to draw: 240 x 0" "$work/err.txt" ||
    fail "a form without area: $(cat "$work/err.txt")"
[ ! -e "$work/flat.png" ] || fail "a form without area left a picture"

# A picture that cannot be written leaves a file already there as it was, even
# the description itself.
cp "$work/good.dfm" "$work/keep.dfm"
for out in "$work/keep.dfm" "$work/no/such/folder/good.png"; do
    if run "$work/keep.dfm" --png "$out" >/dev/null 2>"$work/err.txt"; then
        fail "$out: written"
    fi
    grep -q "cannot write $out: " "$work/err.txt" || fail "$out: $(cat "$work/err.txt")"
done
cmp -s "$work/good.dfm" "$work/keep.dfm" || fail "a failed picture changed the description"

# A picture the program compiled in is found in a resources folder beside the
# description's folder (a form unit's folder next to the project's pictures);
# one found nowhere is named, with the files it was looked for in.
mkdir "$work/unit" "$work/resources"
cat >"$work/resources/redglyph.xpm" <<'XPM'
/* XPM */
static const char* redglyph[] = {
"8 8 2 1",
"r c #FF0000",
"b c #0000FF",
"rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr",
"rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "bbbbbbbb"};
XPM
cat >"$work/unit/pictures.dfm" <<'FORM'
object PictureForm: TPictureForm
  ClientWidth = 200
  ClientHeight = 70
  object Found: TZKVEditB
    Left = 8
    Top = 8
    Width = 121
    Height = 21
    ButtonGlyph.Resource = 'redglyph'
  end
  object Lost: TZKVEditB
    Left = 8
    Top = 40
    Width = 121
    Height = 21
    ButtonGlyph.Resource = 'nosuchglyph'
  end
end
FORM
run "$work/unit/pictures.dfm" --png "$work/pictures.png" >/dev/null 2>"$work/err.txt" ||
    { cat "$work/err.txt" >&2; fail "a form with a missing picture failed"; }
grep -q "picture 'nosuchglyph' of Lost.ButtonGlyph not found; looked for .*$work/unit/nosuchglyph.{xpm,png,bmp}.*$work/resources/nosuchglyph.{xpm,png,bmp}" \
    "$work/err.txt" || fail "the missing picture is not named with its places: $(cat "$work/err.txt")"
! grep -q redglyph "$work/err.txt" || fail "a picture that was found is reported: $(cat "$work/err.txt")"
[ "$(grep -c "^zkvview:" "$work/err.txt")" = 1 ] || fail "one warning expected: $(cat "$work/err.txt")"
red_pixels() { convert "$1" -fx 'r==1&&g==0&&b==0' -format '%[fx:round(mean*w*h)]' info:; }
red=$(red_pixels "$work/pictures.png")
[ "$red" = 56 ] || fail "the found glyph shows $red red pixels, expected its 8 x 7"
# Pictures kept anywhere else are found in the folder given with --pictures.
mkdir "$work/elsewhere" "$work/mine"
mv "$work/unit/pictures.dfm" "$work/elsewhere/"
mv "$work/resources/redglyph.xpm" "$work/mine/"
run "$work/elsewhere/pictures.dfm" --pictures "$work/mine" --png "$work/mine.png" >/dev/null \
    2>"$work/err.txt" || { cat "$work/err.txt" >&2; fail "--pictures failed"; }
red=$(red_pixels "$work/mine.png")
[ "$red" = 56 ] || fail "with --pictures the glyph shows $red red pixels: $(cat "$work/err.txt")"

# Without a display, one line that says how to get a picture, not Qt's abort.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$viewer" "$work/good.dfm" \
    >/dev/null 2>"$work/err.txt" || status=$?
[ "$status" = 1 ] || fail "without a display: status $status, expected 1: $(cat "$work/err.txt")"
[ "$(grep -c . "$work/err.txt")" = 1 ] || fail "without a display, not one line: $(cat "$work/err.txt")"
grep -q "no display.*--png" "$work/err.txt" || fail "without a display: $(cat "$work/err.txt")"
# A display that is named but cannot be opened ends the same way.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:nowhere timeout 60 "$viewer" "$work/good.dfm" \
    >/dev/null 2>"$work/err.txt" || status=$?
[ "$status" = 1 ] || fail "with a display that cannot be opened: status $status: $(cat "$work/err.txt")"
grep -q "cannot open a window here.*--png" "$work/err.txt" ||
    fail "with a display that cannot be opened: $(cat "$work/err.txt")"
echo "viewer_test: good, broken, missing and special descriptions, pictures and displays behave"
