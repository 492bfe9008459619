#!/usr/bin/env python3
"""Lays the pictures that tools/pictures/take.sh kept into contact sheets.

OUT/SIZE/FOLDER/JOURNEY/NAME.png becomes one tile of OUT/sheets/FOLDER-SIZE.png, captioned with
the journey and the picture's name, in the order in which the journey took them. Beside them,
OUT/sheets/sizes/AREA-N.png puts each picture at every size in one row, to see what an anchor does
from 4:3 to the widest screen.
"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

TILE_WIDTH = 560
COLUMNS = 4
CAPTION = 22
PAPER = (255, 244, 220)
INK = (28, 36, 51)


def font():
    for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                 "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"):
        if Path(path).exists():
            return ImageFont.truetype(path, 15)
    return ImageFont.load_default()


def sheet(pictures, title, target):
    first = Image.open(pictures[0][1])
    tile_height = round(TILE_WIDTH * first.height / first.width)
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * (TILE_WIDTH + 8) + 8
    height = 36 + rows * (tile_height + CAPTION + 8) + 8
    page = Image.new("RGB", (width, height), PAPER)
    draw = ImageDraw.Draw(page)
    draw.text((10, 8), title, fill=INK, font=font())
    for index, (caption, path) in enumerate(pictures):
        x = 8 + (index % COLUMNS) * (TILE_WIDTH + 8)
        y = 36 + (index // COLUMNS) * (tile_height + CAPTION + 8)
        picture = Image.open(path).convert("RGB")
        picture.thumbnail((TILE_WIDTH, tile_height))
        page.paste(picture, (x, y))
        draw.rectangle((x - 1, y - 1, x + picture.width, y + picture.height), outline=INK)
        draw.text((x, y + tile_height + 3), caption, fill=INK, font=font())
    target.parent.mkdir(parents=True, exist_ok=True)
    page.save(target)
    print(target)


def sizes_sheets(out, size_dirs, rows_per_sheet=5, row_height=300):
    names = {}
    for size_dir in size_dirs:
        for picture in sorted(size_dir.rglob("*.png"), key=lambda p: (p.parent, p.stat().st_mtime)):
            key = picture.relative_to(size_dir)
            names.setdefault(key, {})[size_dir.name] = picture
    areas = {}
    for key, by_size in names.items():
        area = str(key.parent.parent).replace("/", "-") if key.parent.parent != Path(".") else "misc"
        areas.setdefault(area, []).append((key, by_size))
    for area, rows in areas.items():
        for start in range(0, len(rows), rows_per_sheet):
            chunk = rows[start:start + rows_per_sheet]
            widths = []
            for _, by_size in chunk:
                widths.append(sum(round(row_height * Image.open(p).width / Image.open(p).height) + 8
                                  for p in by_size.values()))
            page = Image.new("RGB", (max(widths) + 8, len(chunk) * (row_height + CAPTION + 8) + 8), PAPER)
            draw = ImageDraw.Draw(page)
            for row, (key, by_size) in enumerate(chunk):
                x, y = 8, 8 + row * (row_height + CAPTION + 8)
                for size in (d.name for d in size_dirs):
                    if size not in by_size:
                        continue
                    picture = Image.open(by_size[size]).convert("RGB")
                    picture = picture.resize((round(row_height * picture.width / picture.height), row_height))
                    page.paste(picture, (x, y))
                    x += picture.width + 8
                draw.text((8, y + row_height + 3), str(key.with_suffix("")), fill=INK, font=font())
            target = out / "sheets" / "sizes" / f"{area}-{start // rows_per_sheet + 1}.png"
            target.parent.mkdir(parents=True, exist_ok=True)
            page.save(target)


def main(out):
    out = Path(out)
    size_dirs = sorted((p for p in out.iterdir() if p.is_dir() and "x" in p.name),
                       key=lambda p: int(p.name.split("x")[0]) / int(p.name.split("x")[1]))
    sizes_sheets(out, size_dirs)
    for size_dir in size_dirs:
        areas = {}
        for picture in sorted(size_dir.rglob("*.png"), key=lambda p: (p.parent, p.stat().st_mtime)):
            journey = picture.parent.relative_to(size_dir)
            area = str(journey.parent).replace("/", "-") if journey.parent != Path(".") else "misc"
            areas.setdefault(area, []).append((f"{journey.name}/{picture.stem}", picture))
        for area, pictures in areas.items():
            sheet(pictures, f"{area} at {size_dir.name}", out / "sheets" / f"{area}-{size_dir.name}.png")


if __name__ == "__main__":
    main(sys.argv[1])
