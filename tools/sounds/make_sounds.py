#!/usr/bin/env python3
"""Synthesizes the game's seven sounds as 16-bit mono WAV files at 44.1 kHz.

Everything is computed here from oscillators, seeded noise and envelopes, so each run writes the
same files. One-shot sounds peak about 1.5 dB below full scale and fade in and out; the engine
loop is an exact number of periods of every partial, so its last sample runs straight into its
first.

Usage: make_sounds.py OUTPUT_DIR
"""

import math
import os
import random
import sys

from dsp import (RATE, TAU, band_square, fade, highpass, lowpass, normalise, seconds, sweep_phase,
                 write)


def engine_loop():
    """The fighter's engine: a low buzz that throbs, exactly one second long and seamless.

    Every partial and every modulator is a whole number of hertz, so one second holds a whole
    number of each period; the noise is filtered round the loop, so it wraps as well."""
    n = RATE
    rng = random.Random(3)
    white = [rng.uniform(-1, 1) for _ in range(n)]
    # Filter the noise round the loop twice over: the second lap starts from the end of the first.
    hiss = lowpass(white + white, 500)[n:]
    hiss = lowpass(hiss + hiss, 500)[n:]
    hiss = lowpass(hiss + hiss, 700)[n:]
    out = []
    for i in range(n):
        t = i / RATE
        buzz = sum(math.sin(TAU * 55 * h * t) / h ** 1.2 for h in range(1, 14))
        growl = sum(math.sin(TAU * 56 * h * t + 0.7) / h ** 1.5 for h in range(1, 8))
        throb = 0.72 + 0.28 * math.sin(TAU * 8 * t)
        out.append(throb * (0.6 * buzz + 0.35 * growl) + 2.5 * hiss[i] * throb)
    # It drones under everything else, so it stays well below the one-shots.
    return normalise(out, 0.5)


def zap():
    """The fighter's shot: a bright square that dives in pitch and dies away."""
    n = seconds(0.24)
    phase = sweep_phase(n, 2600.0, 160.0, 0.6)
    out = []
    for i in range(n):
        u = i / n
        f = 2600.0 * (160.0 / 2600.0) ** (u ** 0.6)
        ring = math.sin(TAU * 73 * i / RATE)
        env = math.exp(-5.0 * u)
        out.append(env * band_square(phase[i], f, 15) * (0.8 + 0.2 * ring))
    return fade(normalise(lowpass(out, 6000)), 0.002, 0.03)


def player_explosion():
    """The player's ship blowing up: a deep falling boom, a roar that darkens, scattered crackle."""
    n = seconds(1.15)
    rng = random.Random(11)
    white = [rng.uniform(-1, 1) for _ in range(n)]
    roar = lowpass(white, lambda i: 150.0 + 2600.0 * math.exp(-4.5 * i / n))
    roar = lowpass(roar, lambda i: 200.0 + 3200.0 * math.exp(-3.5 * i / n))
    rumble = lowpass(lowpass(white, 120.0), 160.0)
    boom_phase = sweep_phase(n, 90.0, 30.0, 0.5)
    crackle = [0.0] * n
    for _ in range(60):
        start = int(rng.uniform(0, 0.75) ** 1.6 * n)
        amp = rng.uniform(0.3, 1.0) * (1.0 - start / n)
        for k in range(min(seconds(0.01), n - start)):
            crackle[start + k] += amp * math.exp(-k / 50.0) * rng.uniform(-1, 1)
    crackle = lowpass(highpass(crackle, 700), 4000)
    out = []
    for i in range(n):
        u = i / n
        attack = min(1.0, i / seconds(0.008))
        boom = math.sin(boom_phase[i]) * math.exp(-2.8 * u) * attack
        body = roar[i] * 3.0 * math.exp(-2.4 * u) * attack
        low = rumble[i] * 22.0 * math.exp(-1.8 * u) * attack
        out.append(math.tanh(0.9 * (boom + body + low + 0.4 * crackle[i])))
    return fade(normalise(out), 0.003, 0.15)


def menu_click():
    """A short clean beep for the menu."""
    n = seconds(0.11)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.004) * math.exp(-t / 0.045)
        out.append(env * (math.sin(TAU * 988 * t) + 0.22 * math.sin(TAU * 1976 * t)))
    return fade(normalise(out, 0.7), 0.002, 0.02)


def teleport():
    """The fighter's end: a shimmering sweep that climbs out of hearing."""
    n = seconds(0.75)
    out = []
    phase_a = phase_b = 0.0
    for i in range(n):
        u = i / n
        base = 180.0 * (2400.0 / 180.0) ** (u ** 1.3)
        vib = 1.0 + 0.04 * u * math.sin(TAU * 26 * i / RATE)
        phase_a += TAU * base * vib / RATE
        phase_b += TAU * base * 1.5 * vib / RATE
        shimmer = 0.65 + 0.35 * math.sin(TAU * 31 * i / RATE)
        env = min(1.0, u / 0.08) * (1.0 - u) ** 0.8
        tone = math.sin(phase_a + 1.8 * math.sin(2 * phase_a)) + 0.45 * math.sin(phase_b)
        out.append(env * shimmer * tone)
    return fade(normalise(lowpass(out, 9000)), 0.004, 0.04)


def boink_rock():
    """A rock breaking: a round tone that drops in pitch, with a short gritty knock at its start."""
    n = seconds(0.3)
    rng = random.Random(5)
    grit = lowpass(lowpass([rng.uniform(-1, 1) for _ in range(n)], 1800), 2500)
    phase = sweep_phase(n, 520.0, 110.0, 0.4)
    out = []
    for i in range(n):
        u = i / n
        env = min(1.0, i / seconds(0.003)) * math.exp(-4.0 * u)
        tone = math.sin(phase[i]) + 0.35 * math.sin(2 * phase[i]) + 0.1 * math.sin(3 * phase[i])
        knock = 2.2 * grit[i] * math.exp(-i / seconds(0.012))
        out.append(env * tone + knock)
    return fade(normalise(out), 0.002, 0.03)


def boink_glass():
    """The window disc breaking: a springy up-and-down boink with glassy ringing partials."""
    n = seconds(0.42)
    rng = random.Random(9)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # Springs up, then settles with a wobble.
        f = 620.0 + 420.0 * math.exp(-t / 0.03) * math.cos(TAU * 14 * t) - 260.0 * (1 - math.exp(-t / 0.05))
        phase += TAU * f / RATE
        env = min(1.0, t / 0.002) * math.exp(-t / 0.11)
        bell = (0.35 * math.sin(TAU * 2093 * t) * math.exp(-t / 0.06)
                + 0.25 * math.sin(TAU * 3371 * t) * math.exp(-t / 0.035)
                + 0.15 * math.sin(TAU * 5273 * t) * math.exp(-t / 0.02))
        tinkle = 0.3 * rng.uniform(-1, 1) * math.exp(-t / 0.008)
        out.append(env * math.sin(phase) + bell + tinkle)
    return fade(normalise(highpass(out, 90)), 0.002, 0.04)


# A generator for each file of the sound table (src/assets/sound_table.h), below assets/sounds/.
SOUNDS = {
    "beep5.wav": engine_loop,
    "zap.wav": zap,
    "playerExplode.wav": player_explosion,
    "beep2.wav": menu_click,
    "teleport.wav": teleport,
    "boink1.wav": boink_rock,
    "boink4.wav": boink_glass,
}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS.items():
        write(os.path.join(out, name), make())


if __name__ == "__main__":
    main()
