"""The few signal blocks the sound scripts are built from: envelopes, filters, glides, a band-limited
square and a 16-bit WAV writer. Samples are floats in [-1, 1] at RATE."""

import math
import struct
import wave

RATE = 44100
PEAK = 0.84  # about -1.5 dBFS
TAU = 2.0 * math.pi


def seconds(n):
    return int(round(n * RATE))


def normalise(x, peak=PEAK):
    top = max(abs(v) for v in x)
    return [v * peak / top for v in x]


def fade(x, fade_in, fade_out):
    """Raised-cosine fades, so a one-shot starts and ends at silence."""
    n_in, n_out = seconds(fade_in), seconds(fade_out)
    y = list(x)
    for i in range(n_in):
        y[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(n_out):
        y[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    y[0] = 0.0
    y[-1] = 0.0
    return y


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff is a frequency or a function of the sample index."""
    y, state = [], 0.0
    for i, v in enumerate(x):
        fc = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * fc / RATE)
        state += a * (v - state)
        y.append(state)
    return y


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def sweep_phase(n, f0, f1, curve=1.0):
    """Running phase of an exponential glide from f0 to f1 over n samples."""
    phase, out = 0.0, []
    for i in range(n):
        u = (i / max(1, n - 1)) ** curve
        f = f0 * (f1 / f0) ** u
        out.append(phase)
        phase += TAU * f / RATE
    return out


def band_square(phase, freq, harmonics=40):
    """A square wave built from odd harmonics below Nyquist: bright without aliasing."""
    total, k = 0.0, 1
    while k <= harmonics and k * freq < RATE / 2 - 500:
        total += math.sin(k * phase) / k
        k += 2
    return total


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(
            struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
        w.writeframes(frames)
