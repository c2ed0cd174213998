"""The rocks: a shaded, cratered body for "asteroid1", "meteoroid1" and "vesta", and the two
debris chips that a rock's burst throws out. Light falls from the top left, as on every sprite."""

import math
import random

from svgkit import TAU, fmt, poly_path, smooth_path, write


def lumpy_radii(rng, n, lumps, jag):
    """Relative radii round a rock: a few low harmonics for its lumps, jitter for chipped edges."""
    waves = [(k, rng.uniform(0.4, 1.0) * lumps / k, rng.uniform(0, TAU)) for k in range(2, 7)]
    radii = []
    for i in range(n):
        t = TAU * i / n
        radii.append(1.0 + sum(a * math.sin(k * t + p) for k, a, p in waves) + rng.uniform(-jag, jag))
    top = max(radii)
    return [r / top for r in radii]


class Rock:
    """One shaded rock: silhouette, bump texture, craters, terminator and rim light."""

    def __init__(self, size, seed, radius, lumps, jag, light, base, dark, bump_freq, bump_depth=4.0):
        self.size = size
        self.rng = random.Random(seed)
        self.seed = seed
        self.c = size / 2.0
        self.n = 64
        self.radii = [radius * r for r in lumpy_radii(self.rng, self.n, lumps, jag)]
        self.pts = [self.at(TAU * i / self.n, 1.0) for i in range(self.n)]
        self.light, self.base, self.dark = light, base, dark
        self.bump_freq = bump_freq
        self.bump_depth = bump_depth
        self.layers = []
        self.defs = []
        self.clips = 0

    def local_radius(self, t):
        f = (t % TAU) / TAU * self.n
        i = int(f)
        a = f - i
        return self.radii[i % self.n] * (1 - a) + self.radii[(i + 1) % self.n] * a

    def at(self, t, frac):
        r = self.local_radius(t) * frac
        return (self.c + r * math.cos(t), self.c + r * math.sin(t))

    def crater(self, t, frac, r, depth=1.0):
        """A bowl at angle t and fraction frac of the local radius, squashed towards the limb."""
        cx, cy = self.at(t, frac)
        squash = math.sqrt(max(0.12, 1.0 - frac * frac))
        ell = []
        for i in range(28):
            a = TAU * i / 28
            u, v = r * squash * math.cos(a), r * math.sin(a)
            ell.append((u, v))

        def placed(scale, dx=0.0, dy=0.0):
            cos_t, sin_t = math.cos(t), math.sin(t)
            return poly_path(
                [(cx + dx + scale * (u * cos_t - v * sin_t), cy + dy + scale * (u * sin_t + v * cos_t))
                 for u, v in ell])

        # A shadowed bowl: dark where the rim hides the light, a lit crescent on the far wall.
        self.clips += 1
        cid = f"c{self.clips}"
        # Broad craters are shallow for their size: a thinner shadow, a paler floor.
        broad = r > 15
        off = r * (0.16 if broad else 0.3)
        self.defs.append(f'<clipPath id="{cid}"><path d="{placed(1.0)}"/></clipPath>')
        self.defs.append(f'<filter id="s{cid}" x="-0.2" y="-0.2" width="1.4" height="1.4">'
                         f'<feGaussianBlur stdDeviation="{fmt(max(0.35, r * 0.045))}"/></filter>')
        self.layers.append(f'<g opacity="{fmt(depth)}" filter="url(#s{cid})">')
        self.layers.append(f'<path d="{placed(1.16)}" fill="url(#rim)"/>')
        self.layers.append(f'<path d="{placed(1.0)}" fill="#000" opacity="{0.3 if broad else 0.42}"/>')
        self.layers.append(
            f'<path d="{placed(1.0, off, off)}" fill="url(#wall)" clip-path="url(#{cid})"/>')
        self.layers.append('</g>')

    def scatter_craters(self, count, rmin, rmax, reach=0.78):
        placed = []
        tries = 0
        while len(placed) < count and tries < 500:
            tries += 1
            t = self.rng.uniform(0, TAU)
            frac = math.sqrt(self.rng.uniform(0.0, 1.0)) * reach
            r = self.rng.uniform(rmin, rmax)
            x, y = self.at(t, frac)
            if any(math.hypot(x - px, y - py) < (r + pr) * 0.8 for px, py, pr in placed):
                continue
            placed.append((x, y, r))
            self.crater(t, frac, r, self.rng.uniform(0.7, 1.0))

    def svg(self, extra_defs="", under="", over=""):
        s, body = self.size, smooth_path(self.pts)
        return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">
<defs>
  <radialGradient id="body" cx="0.36" cy="0.32" r="0.78">
    <stop offset="0" stop-color="{self.light}"/>
    <stop offset="0.55" stop-color="{self.base}"/>
    <stop offset="1" stop-color="{self.dark}"/>
  </radialGradient>
  <radialGradient id="night" cx="0.34" cy="0.3" r="0.9">
    <stop offset="0.35" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.8" stop-color="#000" stop-opacity="0.45"/>
    <stop offset="1" stop-color="#000" stop-opacity="0.8"/>
  </radialGradient>
  <linearGradient id="edge" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#fff" stop-opacity="0.55"/>
    <stop offset="0.45" stop-color="#fff" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="rim" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#fff" stop-opacity="0.3"/>
    <stop offset="0.5" stop-color="#fff" stop-opacity="0"/>
    <stop offset="1" stop-color="#000" stop-opacity="0.25"/>
  </linearGradient>
  <linearGradient id="wall" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0.1" stop-color="#fff" stop-opacity="0"/>
    <stop offset="0.75" stop-color="#fff" stop-opacity="0.18"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0.5"/>
  </linearGradient>
  <filter id="bump" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
    <feTurbulence type="fractalNoise" baseFrequency="{fmt(self.bump_freq)}" numOctaves="4" seed="{self.seed}" result="noise"/>
    <feDiffuseLighting in="noise" surfaceScale="{fmt(self.bump_depth)}" diffuseConstant="1.25" lighting-color="#fff" result="lit">
      <feDistantLight azimuth="225" elevation="55"/>
    </feDiffuseLighting>
    <feComponentTransfer in="lit" result="soft">
      <feFuncR type="linear" slope="0.6" intercept="0.42"/>
      <feFuncG type="linear" slope="0.6" intercept="0.42"/>
      <feFuncB type="linear" slope="0.6" intercept="0.42"/>
    </feComponentTransfer>
    <feBlend in="SourceGraphic" in2="soft" mode="multiply" result="rough"/>
    <feComposite in="rough" in2="SourceAlpha" operator="in"/>
  </filter>
  <clipPath id="shape"><path d="{body}"/></clipPath>
  {extra_defs}
  {chr(10).join(self.defs)}
</defs>
{under}
<path d="{body}" fill="url(#body)" filter="url(#bump)"/>
<g clip-path="url(#shape)">
{chr(10).join(self.layers)}
</g>
{over}
<path d="{body}" fill="url(#night)"/>
<path d="{body}" fill="none" stroke="url(#edge)" stroke-width="1.6"/>
</svg>
"""


def asteroid(out):
    """The common rock: a grey-brown potato, pocked all over."""
    rock = Rock(96, 11, 46, 0.26, 0.02, "#c4b49c", "#776a5a", "#1c1712", 0.11)
    rock.crater(3.6, 0.25, 12)
    rock.scatter_craters(9, 3.5, 8.5)
    write(out, "asteroid1.svg", rock.svg())


def meteoroid(out):
    """A hot rock: dark basalt split by glowing seams, with a faint heat haze round it."""
    rock = Rock(96, 5, 41, 0.2, 0.03, "#8a7a72", "#4a403c", "#15110f", 0.11)
    rng = random.Random(77)
    seams = []
    for _ in range(5):
        t = rng.uniform(0, TAU)
        frac = rng.uniform(0.05, 0.4)
        x, y = rock.at(t, frac)
        heading = rng.uniform(0, TAU)
        pts = [(x, y)]
        for _ in range(rng.randint(4, 7)):
            heading += rng.uniform(-0.9, 0.9)
            step = rng.uniform(4, 8)
            x, y = x + step * math.cos(heading), y + step * math.sin(heading)
            pts.append((x, y))
        seams.append("M" + " L".join(f"{fmt(px)},{fmt(py)}" for px, py in pts))
    rock.scatter_craters(5, 3, 6.5, 0.7)
    seam_paths = "\n".join(
        f'<path d="{d}" fill="none" stroke="url(#lava)" stroke-width="2.6" '
        f'stroke-linecap="round" stroke-linejoin="round"/>' for d in seams)
    cores = "\n".join(
        f'<path d="{d}" fill="none" stroke="#fff2b0" stroke-width="0.9" '
        f'stroke-linecap="round" stroke-linejoin="round"/>' for d in seams)
    body = smooth_path(rock.pts)
    defs = """
  <linearGradient id="lava" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#ffb23a"/>
    <stop offset="1" stop-color="#ff4a12"/>
  </linearGradient>
  <filter id="glow" x="-0.3" y="-0.3" width="1.6" height="1.6">
    <feGaussianBlur stdDeviation="2.2" result="b"/>
    <feMerge><feMergeNode in="b"/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <filter id="haze" x="-0.3" y="-0.3" width="1.6" height="1.6">
    <feGaussianBlur stdDeviation="4"/>
  </filter>
  <radialGradient id="heat" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0.6" stop-color="#ff6a1a" stop-opacity="0.9"/>
    <stop offset="1" stop-color="#ff3a00" stop-opacity="0"/>
  </radialGradient>"""
    under = f'<path d="{body}" fill="url(#heat)" filter="url(#haze)" transform="translate(48 48) scale(1.12) translate(-48 -48)" opacity="0.75"/>'
    over = f'<g clip-path="url(#shape)" filter="url(#glow)">{seam_paths}{cores}</g>'
    write(out, "meteoroid1.svg", rock.svg(defs, under, over))


def vesta(out):
    """A small world: round, pale tan, one vast crater with a central peak and ringed grooves."""
    rock = Rock(128, 4, 60, 0.07, 0.006, "#ecd6b2", "#a88a64", "#2a1e12", 0.07, 3.0)
    # The grooves run round the body like a belt: broken troughs, dark with a lit lower lip.
    grooves = []
    for off, bend, start, end, width in (
            (-34, 14, 0.08, 0.85, 2.4), (-26, 15, 0.15, 0.95, 2.0), (-18, 16, 0.05, 0.55, 1.5)):
        d = f"M{fmt(4 + start * 120)},{fmt(64 + off + bend * math.sin(math.pi * start))} "
        pts = []
        for k in range(1, 13):
            u = start + (end - start) * k / 12
            pts.append(f"{fmt(4 + u * 120)},{fmt(64 + off + bend * math.sin(math.pi * u))}")
        d += "L" + " L".join(pts)
        grooves.append(f'<path d="{d}" fill="none" stroke="#1e1208" stroke-opacity="0.4" '
                       f'stroke-width="{fmt(width * 1.6)}" stroke-linecap="round" filter="url(#trough)"/>')
        grooves.append(f'<path d="{d}" fill="none" stroke="#fff4e0" stroke-opacity="0.3" '
                       f'stroke-width="{fmt(width * 0.7)}" stroke-linecap="round" filter="url(#trough)" '
                       f'transform="translate(0.5 {fmt(width * 1.1)})"/>')
    rock.layers.extend(grooves)
    rock.crater(0.9, 0.42, 26, 1.0)
    cx, cy = rock.at(0.9, 0.42)
    rock.layers.append(
        f'<ellipse cx="{fmt(cx + 4)}" cy="{fmt(cy + 4)}" rx="6" ry="5" fill="#000" opacity="0.3"/>'
        f'<ellipse cx="{fmt(cx + 2)}" cy="{fmt(cy + 2)}" rx="5" ry="4" fill="url(#peak)"/>')
    rock.crater(3.9, 0.55, 10)
    rock.scatter_craters(8, 2.5, 6.5, 0.85)
    defs = """
  <filter id="trough" x="-0.1" y="-0.5" width="1.2" height="2">
    <feGaussianBlur stdDeviation="0.9"/>
  </filter>
  <radialGradient id="peak" cx="0.35" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#fff4dc" stop-opacity="0.9"/>
    <stop offset="1" stop-color="#6a5036" stop-opacity="0.5"/>
  </radialGradient>"""
    write(out, "vesta.svg", rock.svg(defs))


def faceted_chip(seed, size, radius, corners, palette):
    """A small angular fragment: each facet lit by how much it faces the light."""
    rng = random.Random(seed)
    c = size / 2.0
    pts = []
    for i in range(corners):
        t = TAU * (i + rng.uniform(-0.25, 0.25)) / corners
        r = radius * rng.uniform(0.65, 1.0)
        pts.append((c + r * math.cos(t), c + r * math.sin(t)))
    hub = (c + rng.uniform(-1, 1), c + rng.uniform(-1, 1))
    facets = []
    lx, ly = -0.7071, -0.7071
    for i in range(corners):
        a, b = pts[i], pts[(i + 1) % corners]
        mx, my = (a[0] + b[0]) / 2 - c, (a[1] + b[1]) / 2 - c
        norm = math.hypot(mx, my) or 1.0
        lit = max(0.0, (mx * lx + my * ly) / norm)
        shade = palette[min(len(palette) - 1, int((1.0 - lit) * (len(palette) - 1) + 0.5))]
        facets.append(f'<path d="{poly_path([hub, a, b])}" fill="{shade}"/>')
    return pts, facets


def particles(out):
    """Two debris chips for a rock's burst: a cold grey-brown flake and a glowing ember."""
    size = 16
    pts, facets = faceted_chip(3, size, 7.2, 7, ["#f0e4d0", "#c2b098", "#8e7c66", "#5e5040", "#342a20"])
    write(out, "particle1.svg", f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
{chr(10).join(facets)}
<path d="{poly_path(pts)}" fill="none" stroke="#1a140e" stroke-opacity="0.8" stroke-width="0.7" stroke-linejoin="round"/>
</svg>
""")
    pts, facets = faceted_chip(8, size, 5.6, 6, ["#fffbe0", "#ffe07a", "#ffae3a", "#f06a1a", "#a8300c"])
    write(out, "particle2.svg", f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
<defs>
  <radialGradient id="g" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffc050" stop-opacity="0.9"/>
    <stop offset="0.55" stop-color="#ff6a10" stop-opacity="0.45"/>
    <stop offset="1" stop-color="#ff3000" stop-opacity="0"/>
  </radialGradient>
</defs>
<circle cx="8" cy="8" r="8" fill="url(#g)"/>
{chr(10).join(facets)}
<path d="{poly_path(pts)}" fill="none" stroke="#fff2b0" stroke-opacity="0.7" stroke-width="0.6" stroke-linejoin="round"/>
</svg>
""")
