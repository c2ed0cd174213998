"""The coiled shell ("opensuseLg"): a ribbed jade tube wound on a logarithmic spiral."""

import math

from svgkit import TAU, fmt, poly_path, ramp, write


def shell(out):
    """A coiled shell: a jade tube on a logarithmic spiral, ribbed, each whorl shaded as a tube."""
    size, margin = 128, 3.0
    growth = math.log(1.85) / TAU
    end = 4.6 * math.pi
    turns = 4.0

    def radius(t):
        return math.exp(growth * (t - end))

    # Fit the outer whorl into the square.
    ts = [end - TAU + TAU * i / 360 for i in range(361)]
    xs = [radius(t) * math.cos(t) for t in ts]
    ys = [radius(t) * math.sin(t) for t in ts]
    scale = (size - 2 * margin) / max(max(xs) - min(xs), max(ys) - min(ys))
    ox = size / 2 - scale * (max(xs) + min(xs)) / 2
    oy = size / 2 - scale * (max(ys) + min(ys)) / 2

    def point(t, s):
        """Point at angle t, fraction s of the way across the tube (0 inner wall, 1 outer)."""
        r = radius(t - TAU) + (radius(t) - radius(t - TAU)) * s
        return (ox + scale * r * math.cos(t), oy + scale * r * math.sin(t))

    palette = [(0.0, "#06241f"), (0.35, "#137a66"), (0.7, "#3ccfa8"), (0.9, "#a8f7dc"), (1.0, "#f2fff9")]
    step = TAU / 48
    parts, defs = [], []
    t = end - turns * TAU
    while t < end - 1e-9:
        t1 = min(end, t + step)
        # Each slice overlaps the next a little so no seam shows between them.
        t1x = min(end, t1 + step * 0.35)
        tm = (t + t1) / 2
        lit = 0.5 + 0.5 * (-(math.cos(tm) + math.sin(tm)) / math.sqrt(2.0))
        gid = f"g{len(defs)}"
        (x0, y0), (x1, y1) = point(tm, 0.0), point(tm, 1.0)
        # Round tube: dark at both walls, brightest a little towards the outer one.
        stops = "".join(
            f'<stop offset="{fmt(u)}" stop-color="{ramp(palette, math.sin(math.pi * (0.08 + 0.84 * u)) * (0.35 + 0.65 * lit))}"/>'
            for u in (0.0, 0.2, 0.4, 0.6, 0.8, 1.0))
        defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x0)}" '
                    f'y1="{fmt(y0)}" x2="{fmt(x1)}" y2="{fmt(y1)}">{stops}</linearGradient>')
        quad = [point(t, 0.0)] + [point(t + (t1x - t) * i / 4, 0.0) for i in range(1, 5)]
        quad += [point(t1x - (t1x - t) * i / 4, 1.0) for i in range(0, 5)]
        parts.append(f'<path d="{poly_path(quad)}" fill="url(#{gid})"/>')
        t = t1
    # Ribs: sinuous ridges across the tube, a light crest beside a dark groove.
    ribs = []
    t = end - turns * TAU + step
    while t < end - 0.2:
        crest = [point(t - 0.12 * math.sin(math.pi * s), s) for s in (i / 8 for i in range(9))]
        groove = [point(t - 0.12 * math.sin(math.pi * s) + 0.06, s) for s in (i / 8 for i in range(9))]
        w = max(0.5, 0.05 * scale * radius(t))
        ribs.append(f'<path d="M{" L".join(f"{fmt(x)},{fmt(y)}" for x, y in groove)}" fill="none" '
                    f'stroke="#021612" stroke-opacity="0.45" stroke-width="{fmt(w)}"/>')
        ribs.append(f'<path d="M{" L".join(f"{fmt(x)},{fmt(y)}" for x, y in crest)}" fill="none" '
                    f'stroke="#e8fff6" stroke-opacity="0.4" stroke-width="{fmt(w * 0.6)}"/>')
        t += TAU / 18
    # The opening at the end of the tube, and the outline of the whole coil.
    (ax, ay), (bx, by) = point(end, 0.0), point(end, 1.0)
    mouth_w = math.hypot(bx - ax, by - ay) / 2
    mouth_a = math.degrees(math.atan2(by - ay, bx - ax))
    outline = [point(end - turns * TAU + TAU * i / 240 * turns, 1.0) for i in range(241)]
    parts_text = "\n".join(parts + ribs)
    write(out, "shell.svg", f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
<defs>{"".join(defs)}</defs>
{parts_text}
<ellipse cx="{fmt((ax + bx) / 2)}" cy="{fmt((ay + by) / 2)}" rx="{fmt(mouth_w)}" ry="{fmt(mouth_w * 0.32)}" transform="rotate({fmt(mouth_a)} {fmt((ax + bx) / 2)} {fmt((ay + by) / 2)})" fill="#021a15" stroke="#c8fbe8" stroke-width="1.6"/>
<path d="M{" L".join(f"{fmt(x)},{fmt(y)}" for x, y in outline)}" fill="none" stroke="#021612" stroke-opacity="0.7" stroke-width="1"/>
</svg>
""")
