#!/usr/bin/env bash
# Regenerates every image and sound of the game under assets/ from the sources in tools/, then
# writes a contact sheet of all images to build-art/contact-sheet.png (outside assets/).
# Needs python3, rsvg-convert (librsvg2-bin) and ImageMagick; building and playing need none.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build-art
art=$root/tools/art
mkdir -p "$work/svg"

python3 -B "$art/generate.py" "$work/svg"

while IFS=$'\t' read -r key source asset width height _scale; do
    [[ -z $key || $key == \#* ]] && continue
    case $source in
        gen/*) svg=$work/svg/${source#gen/} ;;
        *) svg=$art/$source ;;
    esac
    out=$root/assets/$asset
    mkdir -p "$(dirname "$out")"
    case $out in
        *.png) rsvg-convert -w "$width" -h "$height" "$svg" -o "$out" ;;
        *.jpg)
            rsvg-convert -w "$width" -h "$height" -b black "$svg" -o "$work/$key.png"
            convert "$work/$key.png" -strip -quality 92 -sampling-factor 4:4:4 "$out"
            ;;
        *) echo "unknown image type: $out" >&2; exit 1 ;;
    esac
    echo "image  $key -> assets/$asset (${width}x${height})"
done < "$art/images.tsv"

python3 -B "$root/tools/sounds/make_sounds.py" "$root/assets/sounds"
echo "sounds -> assets/sounds/"

python3 -B "$art/contact_sheet.py" "$art/images.tsv" "$root/assets" "$work/contact-sheet.svg"
rsvg-convert "$work/contact-sheet.svg" -o "$work/contact-sheet.png"
echo "contact sheet -> build-art/contact-sheet.png"
