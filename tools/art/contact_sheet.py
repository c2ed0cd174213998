#!/usr/bin/env python3
"""Writes the contact sheet as SVG: every image on black, labelled with its key and size, then
the title menu and a moment of play in an 800 by 600 window, drawn at the game's own scales.

Usage: contact_sheet.py IMAGES_TSV ASSETS_DIR OUTPUT_SVG
"""

import base64
import math
import random
import sys

FIELD_W, FIELD_H = 800, 600
CELL_W, CELL_H = 150, 178


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            key, _source, asset, w, h, scale = line.split("\t")
            rows.append({"key": key, "asset": asset, "w": int(w), "h": int(h), "scale": float(scale)})
    return rows


def data_uri(path):
    mime = "image/jpeg" if path.endswith(".jpg") else "image/png"
    with open(path, "rb") as f:
        return f"data:{mime};base64,{base64.b64encode(f.read()).decode('ascii')}"


def label(x, y, text, size=13, fill="#c8d4e6", anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}">{text}</text>')


class Sheet:
    def __init__(self, rows, assets):
        self.rows = {r["key"]: r for r in rows}
        self.order = [r["key"] for r in rows]
        self.uris = {r["key"]: data_uri(f"{assets}/{r['asset']}") for r in rows}
        self.parts = []

    def image(self, key, x, y, rotation=0.0, scale=1.0):
        """Draws like the game: centred on (x, y), turned by radians counter-clockwise, scaled."""
        r = self.rows[key]
        deg = -math.degrees(rotation)
        self.parts.append(
            f'<image xlink:href="{self.uris[key]}" width="{r["w"]}" height="{r["h"]}" '
            f'transform="translate({x:.1f} {y:.1f}) rotate({deg:.2f}) scale({scale}) '
            f'translate({-r["w"] / 2} {-r["h"] / 2})"/>')

    def cells(self, keys, top, columns):
        for i, key in enumerate(keys):
            r = self.rows[key]
            cw = CELL_W if r["w"] <= 128 else 2 * CELL_W + 20
            x0 = 20 + (i % columns) * (CELL_W + 10)
            y0 = top + (i // columns) * (CELL_H + 10)
            self.cell(key, x0, y0, cw)

    def cell(self, key, x0, y0, cw):
        r = self.rows[key]
        self.parts.append(f'<rect x="{x0}" y="{y0}" width="{cw}" height="{CELL_H}" fill="#000" '
                          f'stroke="#1c2432"/>')
        cx, cy = x0 + cw / 2, y0 + 12 + 64
        self.parts.append(f'<rect x="{cx - r["w"] / 2 - 0.5}" y="{cy - r["h"] / 2 - 0.5}" '
                          f'width="{r["w"] + 1}" height="{r["h"] + 1}" fill="none" stroke="#141a24"/>')
        self.image(key, cx, cy)
        self.parts.append(label(cx, y0 + CELL_H - 22, key, 13, "#e6eefc"))
        self.parts.append(label(cx, y0 + CELL_H - 7, f'{r["w"]}x{r["h"]} at {r["scale"]}', 11, "#7f8ca3"))

    def field(self, x0, y0, title):
        self.parts.append(f'<rect x="{x0 - 1}" y="{y0 - 1}" width="{FIELD_W + 2}" height="{FIELD_H + 2}" '
                          f'fill="#000" stroke="#3a4a66"/>')
        self.parts.append(label(x0, y0 - 8, title, 15, "#e6eefc", "start"))
        self.parts.append(f'<svg x="{x0}" y="{y0}" width="{FIELD_W}" height="{FIELD_H}" overflow="hidden">')

    def end_field(self):
        self.parts.append("</svg>")

    def menu(self, x0, y0):
        self.field(x0, y0, "Title menu, 800 x 600")
        w = FIELD_W // 2
        self.image("gameTitle", w, 75)
        self.image("startGame", w, 200)
        self.image("exit", w, 286)
        self.image("keltLogo", w, FIELD_H - self.rows["keltLogo"]["h"] * 0.5)
        self.end_field()

    def play(self, x0, y0):
        self.field(x0, y0, "Play, 800 x 600, at the game's scales")
        rng = random.Random(4)
        falling = ["meteoroid1", "asteroid1", "vesta", "hVirus", "opensuseLg", "redHat", "sccm",
                   "windowsCircle", "missle1", "bactVirusGrn"]
        spots = [(90, 90), (250, 210), (420, 120), (600, 80), (720, 230), (130, 330), (330, 390),
                 (560, 300), (700, 420), (470, 470)]
        for key, (x, y) in zip(falling, spots):
            self.image(key, x, y, rng.uniform(0, 360), self.rows[key]["scale"])
        self.image("Ship3GreyFighter1", 230, 40, 180.0, 0.5)
        for k in range(3):
            self.image("Bullet5", 212, 80 + 60 * k, rng.uniform(0, 360))
        ship_x, ship_y = 400, FIELD_H - 32
        self.image("spaceship2", ship_x, ship_y)
        for k in range(4):
            self.image("bullet4", ship_x, ship_y - 60 - 70 * k)
        # A rock's burst of chips, part way through, and a burst of squares.
        for _ in range(30):
            life, age = rng.randint(20, 99), rng.randint(4, 16)
            vx, vy = rng.uniform(-2, 3), rng.uniform(-2, 3)
            self.image(rng.choice(["particle1", "particle2"]), 600 + vx * age, 470 + vy * age,
                       rng.uniform(0, 360), 1 - age / (life + 1))
        for _ in range(70):
            age = rng.randint(4, 14)
            x, y = 150 + rng.uniform(-2, 3) * age, 480 + rng.uniform(-2, 3) * age
            self.parts.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="2" height="2" fill="#c4dfa8"/>')
        self.end_field()

    def svg(self):
        sprites = [k for k in self.order if self.rows[k]["w"] <= 128 and k != "bkgrndL1"]
        gui = [k for k in self.order if self.rows[k]["w"] > 128 or k == "bkgrndL1"]
        columns = 10
        top = 50
        self.parts.append(label(20, 32, "Nebrix: every image, its key, its size and its scale", 18,
                                "#ffffff", "start"))
        self.cells(sprites, top, columns)
        rows_used = (len(sprites) + columns - 1) // columns
        y = top + rows_used * (CELL_H + 10)
        # Wide images in rows as tall as the tallest image in them, plus room for the labels.
        rows, x = [[]], 20
        for key in gui:
            cw = max(CELL_W, self.rows[key]["w"] + 20)
            if x + cw > 2 * FIELD_W + 40:
                rows.append([])
                x = 20
            rows[-1].append((key, x, cw))
            x += cw + 10
        for row in rows:
            ch = max(self.rows[key]["h"] for key, _, _ in row) + 60
            for key, x, cw in row:
                self.cell_wide(key, x, y, cw, ch)
            y += ch + 10
        self.menu(20, y + 20)
        self.play(20 + FIELD_W + 20, y + 20)
        width = 20 + 2 * FIELD_W + 40
        height = y + 20 + FIELD_H + 20
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
                f'<rect width="{width}" height="{height}" fill="#0b0f17"/>'
                + "\n".join(self.parts) + "</svg>\n")

    def cell_wide(self, key, x0, y0, cw, ch):
        r = self.rows[key]
        self.parts.append(f'<rect x="{x0}" y="{y0}" width="{cw}" height="{ch}" fill="#000" stroke="#1c2432"/>')
        cx, cy = x0 + cw / 2, y0 + (ch - 40) / 2
        self.parts.append(f'<rect x="{cx - r["w"] / 2 - 0.5}" y="{cy - r["h"] / 2 - 0.5}" '
                          f'width="{r["w"] + 1}" height="{r["h"] + 1}" fill="none" stroke="#141a24"/>')
        self.image(key, cx, cy)
        self.parts.append(label(cx, y0 + ch - 22, key, 13, "#e6eefc"))
        self.parts.append(label(cx, y0 + ch - 7, f'{r["w"]}x{r["h"]}', 11, "#7f8ca3"))


def main():
    table, assets, out = sys.argv[1:4]
    sheet = Sheet(read_table(table), assets)
    with open(out, "w", encoding="utf-8") as f:
        f.write(sheet.svg())


if __name__ == "__main__":
    main()
