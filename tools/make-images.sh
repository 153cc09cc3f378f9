#!/usr/bin/env bash
# Makes the images under images/ that the program loads at run time.
#
# The tool bar and menu icons are copies of icons from the public-domain Tango
# icon theme (Debian package tango-icon-theme), kept under our own names; the
# close icon is put together from two of them. The About icon, the two logos
# and the program icon (PNG and SVG) are drawn here with ImageMagick from
# shapes and the DejaVu fonts.
# The results are committed, so the program never needs this script; run it
# again only to change an image: tools/make-images.sh [output-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-images}
tango=/usr/share/icons/Tango
fonts=/usr/share/fonts/truetype/dejavu
mkdir -p "$out"

for need in "$tango/32x32/actions/document-new.png" "$fonts/DejaVuSans-Bold.ttf"; do
  [ -e "$need" ] || { echo "make-images: $need is missing (tango-icon-theme, fonts-dejavu-core)" >&2; exit 1; }
done
command -v convert >/dev/null || { echo "make-images: ImageMagick's convert is missing" >&2; exit 1; }

# PNGs without time stamps or other chunks that change from run to run.
# png NAME ARGS...: runs convert on ARGS and writes images/NAME as RGBA.
png() { local name=$1; shift; convert "$@" -strip -define png:exclude-chunks=date,time "PNG32:$out/$name"; }
copy() { png "$2" "$tango/$1"; }

# Icons of the editors' context menu and the rhyme panel buttons.
copy 16x16/actions/edit-cut.png            cut16x16.png
copy 16x16/actions/edit-copy.png           copy16x16.png
copy 16x16/actions/edit-paste.png          paste16x16.png
copy 16x16/actions/edit-find-replace.png   replace16x16.png
copy 16x16/mimetypes/audio-x-generic.png   musical_note16x16.png

# Tool bar icons.
copy 32x32/actions/document-new.png        file_new_icon.png
copy 32x32/actions/document-open.png       file_open_icon.png
copy 32x32/actions/document-save.png       file_save_icon.png
copy 32x32/actions/document-save-as.png    file_save_as_icon.png
copy 32x32/actions/system-log-out.png      file_exit_icon.png
copy 32x32/apps/help-browser.png           help_help_icon.png

# Close: a plain page with the red stop sign in its lower right corner.
png file_close_icon.png "$tango/32x32/mimetypes/text-x-generic.png" \
    "$tango/16x16/actions/process-stop.png" -geometry +15+15 -composite

# About: a blue disc with a white "i", in the colours of the help icon.
png help_about_icon.png -size 32x32 xc:none \
    -fill '#204a87' -draw 'circle 15.5,15.5 15.5,1.5' \
    -fill '#3465a4' -draw 'circle 15.5,15.5 15.5,3' \
    -fill '#729fcf' -draw 'ellipse 15.5,9 9,5 180,360' \
    -fill white -draw 'circle 15.5,7.5 15.5,5' \
    -draw 'roundrectangle 13.5,12 17.5,26 1.5,1.5'

# Two eighth notes joined by a beam, as ImageMagick drawing primitives, with
# the top left corner of the figure at the origin; $1 scales it.
notes() {
  local s=$1
  awk -v s="$s" 'BEGIN {
    printf "ellipse %g,%g %g,%g 0,360 ", 7*s, 40*s, 7*s, 5*s
    printf "ellipse %g,%g %g,%g 0,360 ", 31*s, 34*s, 7*s, 5*s
    printf "rectangle %g,%g %g,%g ", 12*s, 8*s, 14.5*s, 40*s
    printf "rectangle %g,%g %g,%g ", 36*s, 2*s, 38.5*s, 34*s
    printf "polygon %g,%g %g,%g %g,%g %g,%g", 12*s, 8*s, 38.5*s, 2*s, 38.5*s, 9*s, 12*s, 15*s
  }'
}

# Tool bar logo: a teal plate in the colours of the pane headers, at most as
# tall as the tool bar sections (82 pixels).
png quorva_head_label.png -size 252x82 xc:none \
    -fill '#004b58' -draw 'roundrectangle 0,0 251,81 10,10' \
    -fill '#006d7f' -draw 'roundrectangle 2,2 249,79 9,9' \
    -fill '#f6c945' -draw "translate 14,15 $(notes 1.1)" \
    -fill white -font "$fonts/DejaVuSans-Bold.ttf" -pointsize 40 -draw "text 70,52 'Quorva'" \
    -fill '#cdf5ff' -font "$fonts/DejaVuSans.ttf" -pointsize 13 -draw "text 72,71 'parody lyrics workshop'"

# About window header: the name large, on the white of the About window.
png quorva_logo_v2.png -size 460x120 xc:none \
    -fill '#006d7f' -draw "translate 22,20 $(notes 1.7)" \
    -fill '#004b58' -font "$fonts/DejaVuSans-Bold.ttf" -pointsize 72 -draw "text 112,84 'Quorva'" \
    -fill '#3c7f8c' -font "$fonts/DejaVuSans.ttf" -pointsize 17 -draw "text 116,110 'new words for a well-loved tune'"

# Program icon for the desktop's menus and the window: the logo's gold notes
# on its teal plate, square. The SVG is the same drawing as the PNGs: the
# notes figure 4 times its unit size, centred on a 256-pixel plate.
cat > "$out/quorva.svg" <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="0" y="0" width="256" height="256" rx="40" ry="40" fill="#004b58"/>
  <rect x="8" y="8" width="240" height="240" rx="34" ry="34" fill="#006d7f"/>
  <g fill="#f6c945" transform="translate(51,38) scale(4)">
    <ellipse cx="7" cy="40" rx="7" ry="5"/>
    <ellipse cx="31" cy="34" rx="7" ry="5"/>
    <rect x="12" y="8" width="2.5" height="32"/>
    <rect x="36" y="2" width="2.5" height="32"/>
    <polygon points="12,8 38.5,2 38.5,9 12,15"/>
  </g>
</svg>
SVG
png quorva_icon_256.png -size 256x256 xc:none \
    -fill '#004b58' -draw 'roundrectangle 0,0 255,255 40,40' \
    -fill '#006d7f' -draw 'roundrectangle 8,8 247,247 34,34' \
    -fill '#f6c945' -draw "translate 51,38 $(notes 4)"
png quorva_icon_48.png "$out/quorva_icon_256.png" -filter Lanczos -resize 48x48

echo "make-images: wrote $(ls "$out" | grep -c '\.png$') images to $out"
