#!/usr/bin/env python3
"""Synthesises the game's three sounds: Start.wav, success.wav and error.wav.

Usage: make_sounds.py [output folder]   (default: data/product beside this script's parent)

Only the standard library is used, and the output depends on nothing but this file,
so running it again gives the same bytes.
"""

import math
import os
import struct
import sys
import wave

RATE = 44100
PEAK_DBFS = -3.0  # headroom so that no player's resampler clips


def note(name):
    """Frequency of a note such as 'C5' or 'Eb4' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "b#":
        shift += -1 if rest[0] == "b" else 1
        rest = rest[1:]
    octave = int(rest)
    semis = steps[letter] + shift + (octave - 4) * 12
    return 440.0 * 2.0 ** (semis / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buffer, start_seconds, samples, gain=1.0):
    start = int(round(start_seconds * RATE))
    if len(buffer) < start + len(samples):
        buffer.extend([0.0] * (start + len(samples) - len(buffer)))
    for i, s in enumerate(samples):
        buffer[start + i] += s * gain


def bell(freq, seconds, decay, partials, attack=0.004):
    """A struck tone: sine partials (ratio, level, decay factor) under an exponential decay."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    attack_n = max(1, int(attack * RATE))
    for ratio, level, decay_factor in partials:
        f = freq * ratio
        if f >= RATE / 2 * 0.9:
            continue
        w = 2.0 * math.pi * f / RATE
        d = decay * decay_factor
        for i in range(n):
            out[i] += level * math.sin(w * i) * math.exp(-i / (d * RATE))
    for i in range(min(attack_n, n)):
        out[i] *= i / attack_n
    # The tone is cut at its length: fade the rest of the ring out so the cut does not click.
    release_n = min(n, int(0.08 * RATE))
    for i in range(release_n):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / release_n)
    return out


def soft_tone(freq, seconds, attack, release, vibrato=0.0):
    """A round, muted tone: fundamental with a little second and third harmonic."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    attack_n = max(1, int(attack * RATE))
    release_n = max(1, int(release * RATE))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + vibrato * math.sin(2.0 * math.pi * 5.0 * t))
        phase += 2.0 * math.pi * f / RATE
        s = math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        env = 1.0
        if i < attack_n:
            env = 0.5 - 0.5 * math.cos(math.pi * i / attack_n)
        elif i > n - release_n:
            env = 0.5 - 0.5 * math.cos(math.pi * (n - i) / release_n)
        out[i] = s * env
    return out


def room(samples, delays=((0.037, 0.28), (0.053, 0.22), (0.079, 0.16)), tail=0.25):
    """A few feedback echoes: enough space to keep synthetic tones from sounding dry."""
    out = samples + [0.0] * int(tail * RATE)
    result = list(out)
    for seconds, feedback in delays:
        d = int(seconds * RATE)
        line = list(out)
        for i in range(d, len(line)):
            line[i] += line[i - d] * feedback
        for i in range(len(result)):
            result[i] += (line[i] - out[i]) * 0.5
    return result


def finish(samples, fade_in=0.003, fade_out=0.04, peak_dbfs=PEAK_DBFS):
    """Removes DC, fades both ends and normalises the peak to peak_dbfs."""
    mean = sum(samples) / len(samples)
    samples = [s - mean for s in samples]
    n = len(samples)
    fi = int(fade_in * RATE)
    fo = int(fade_out * RATE)
    for i in range(fi):
        samples[i] *= i / fi
    for i in range(fo):
        samples[n - 1 - i] *= i / fo
    peak = max(abs(s) for s in samples) or 1.0
    target = 10.0 ** (peak_dbfs / 20.0)
    return [s * target / peak for s in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for s in samples:
            frames += struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767)))
        w.writeframes(bytes(frames))


# Slightly inharmonic upper partials give the tones a bell or vibraphone colour.
BELL = ((1.0, 1.0, 1.0), (2.0, 0.35, 0.6), (3.01, 0.12, 0.4), (4.2, 0.06, 0.25))
CHIME = ((1.0, 1.0, 1.0), (2.0, 0.45, 0.7), (2.76, 0.2, 0.45), (5.4, 0.08, 0.2))


def start_jingle():
    """Rising major arpeggio into a held chord, about 1.5 s."""
    buf = silence(1.3)
    steps = [("C5", 0.00), ("E5", 0.12), ("G5", 0.24), ("C6", 0.36)]
    for name, at in steps:
        mix_into(buf, at, bell(note(name), 0.5, 0.22, BELL), 0.55)
    for name in ("C5", "E5", "G5", "C6"):
        mix_into(buf, 0.52, bell(note(name), 0.78, 0.35, BELL), 0.3)
    mix_into(buf, 0.52, soft_tone(note("C3"), 0.75, 0.02, 0.45), 0.35)
    return finish(room(buf, tail=0.2), fade_out=0.12)


def success_chime():
    """Two quick bright notes a fifth apart, the second ringing on, about 1 s."""
    buf = silence(0.8)
    mix_into(buf, 0.00, bell(note("E6"), 0.35, 0.12, CHIME), 0.6)
    mix_into(buf, 0.09, bell(note("B6"), 0.7, 0.25, CHIME), 0.7)
    mix_into(buf, 0.09, bell(note("E5"), 0.7, 0.25, BELL), 0.25)
    return finish(room(buf, tail=0.2), fade_out=0.1)


def error_sound():
    """Two soft falling low notes, about 1 s."""
    buf = silence(0.85)
    mix_into(buf, 0.00, soft_tone(note("A3"), 0.32, 0.025, 0.08, vibrato=0.004), 0.6)
    mix_into(buf, 0.30, soft_tone(note("F3"), 0.55, 0.025, 0.35, vibrato=0.006), 0.7)
    # Quieter than the chimes: a sustained low tone sounds louder at the same peak.
    return finish(room(buf, tail=0.15), fade_out=0.1, peak_dbfs=-7.0)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "product")
    os.makedirs(target, exist_ok=True)
    for name, make in (("Start.wav", start_jingle), ("success.wav", success_chime),
                       ("error.wav", error_sound)):
        path = os.path.join(target, name)
        write_wav(path, make())
        print(path)


if __name__ == "__main__":
    main()
