"""The background tile ("bkgrndL1"): stars over a faint nebula, seamless at its edges."""

import random

from svgkit import fmt, write


def starfield(out):
    """A tile of stars that wraps at its edges, over a faint stitched nebula."""
    size = 256
    rng = random.Random(7)
    stars = []
    tints = ["#ffffff", "#ffffff", "#cfe3ff", "#a9c8ff", "#fff1d0", "#ffd6a8"]
    for i in range(150):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        big = i < 7
        r = rng.uniform(1.1, 1.8) if big else rng.uniform(0.3, 0.85)
        alpha = 1.0 if big else rng.uniform(0.35, 1.0)
        tint = rng.choice(tints)
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                px, py = x + dx, y + dy
                if -8 < px < size + 8 and -8 < py < size + 8:
                    if big:
                        stars.append(
                            f'<circle cx="{fmt(px)}" cy="{fmt(py)}" r="{fmt(r * 3.2)}" fill="url(#halo)" opacity="0.8"/>'
                            f'<path d="M{fmt(px - r * 4)},{fmt(py)} H{fmt(px + r * 4)} M{fmt(px)},{fmt(py - r * 4)} V{fmt(py + r * 4)}" '
                            f'stroke="{tint}" stroke-opacity="0.5" stroke-width="0.5"/>')
                    stars.append(
                        f'<circle cx="{fmt(px)}" cy="{fmt(py)}" r="{fmt(r)}" fill="{tint}" opacity="{fmt(alpha)}"/>')
    write(out, "bkgrnd1.svg", f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
<defs>
  <filter id="nebula" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
    <feTurbulence type="fractalNoise" baseFrequency="0.0117" numOctaves="4" seed="9" stitchTiles="stitch"/>
    <feColorMatrix type="matrix" values="0 0 0 0 0.18  0 0 0 0 0.08  0 0 0 0 0.32  0.9 0 0 0 -0.38"/>
  </filter>
  <radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#bcd6ff" stop-opacity="0.8"/>
    <stop offset="1" stop-color="#bcd6ff" stop-opacity="0"/>
  </radialGradient>
</defs>
<rect width="{size}" height="{size}" fill="#000"/>
<rect width="{size}" height="{size}" filter="url(#nebula)"/>
{chr(10).join(stars)}
</svg>
""")
