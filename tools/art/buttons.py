"""The menu buttons: one panel style, with a label and an accent colour of its own each."""

from svgkit import write

# file name, label, accent (bright, deep)
BUTTONS = [
    ("startGame.svg", "Start Game", ("#6dffb0", "#12a86a")),
    ("options30.svg", "Options", ("#7fe9ff", "#2a6bd6")),
    ("exitGame.svg", "Exit Game", ("#ffb06a", "#d8321c")),
]

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="64" viewBox="0 0 256 64">
  <defs>
    <linearGradient id="plate" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#26344e"/>
      <stop offset="0.5" stop-color="#121a2c"/>
      <stop offset="1" stop-color="#070b16"/>
    </linearGradient>
    <linearGradient id="border" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{bright}"/>
      <stop offset="1" stop-color="{deep}"/>
    </linearGradient>
    <linearGradient id="label" x1="0" y1="20" x2="0" y2="44" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="0.55" stop-color="#eef6ff"/>
      <stop offset="1" stop-color="{bright}"/>
    </linearGradient>
    <linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.22"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
    <filter id="glow" x="-0.2" y="-0.5" width="1.4" height="2">
      <feGaussianBlur stdDeviation="3"/>
    </filter>
  </defs>
  <rect x="5" y="5" width="246" height="54" rx="14" fill="{deep}" opacity="0.7" filter="url(#glow)"/>
  <rect x="5" y="5" width="246" height="54" rx="14" fill="url(#plate)"/>
  <rect x="9" y="8" width="238" height="22" rx="11" fill="url(#gloss)"/>
  <rect x="5" y="5" width="246" height="54" rx="14" fill="none" stroke="url(#border)" stroke-width="3"/>
  <rect x="9.5" y="9.5" width="237" height="45" rx="10" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="1"/>
  <g font-family="DejaVu Sans" font-weight="bold" font-size="26" text-anchor="middle" letter-spacing="1">
    <text x="128" y="42" fill="{deep}" filter="url(#glow)">{label}</text>
    <text x="128" y="42" fill="none" stroke="#03060e" stroke-width="5" stroke-linejoin="round">{label}</text>
    <text x="128" y="42" fill="url(#label)">{label}</text>
  </g>
</svg>
"""


def buttons(out):
    for name, label, (bright, deep) in BUTTONS:
        write(out, name, TEMPLATE.format(label=label, bright=bright, deep=deep))
