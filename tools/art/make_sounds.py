#!/usr/bin/python3
"""Synthesises the sounds under resources/audio/. Needs the `flac` encoder.

The menu sounds are stereo, which OpenAL plays as they are wherever the last game left the listener.
The glass hits are mono, so that they come from where the ball is.
"""
import subprocess

import numpy as np

from common import RESOURCES

RATE = 44100
PEAK = 10 ** (-6 / 20)
MINOR_PENTATONIC = (0, 3, 5, 7, 10)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def pitch(semitones_above_a3):
    return 220 * 2 ** (semitones_above_a3 / 12)


def modes(t, partials):
    """A sum of decaying sines, each given as (hertz, level, seconds to fall to 1/e)."""
    return sum(level * np.exp(-t / decay) * np.sin(2 * np.pi * hertz * t)
               for hertz, level, decay in partials if hertz < RATE * 0.45)


def tick(t, rng, decay, smoothing):
    """The burst of noise at the moment of contact; `smoothing` samples dull it."""
    window = np.hanning(smoothing + 2)
    return np.convolve(rng.normal(size=t.size), window / window.sum(), "same") * np.exp(-t / decay)


def delayed(signal, seconds):
    return np.pad(signal, (int(seconds * RATE), 0))[:signal.size]


def plucked_string(t, hertz, rng):
    """A slightly stiff string, plucked near the bridge, on a small wooden body."""
    pluck_at, stiffness = 0.17, 6e-5
    string = modes(t, [(hertz * n * np.sqrt(1 + stiffness * n * n), np.sin(np.pi * n * pluck_at) / n ** 1.25,
                        1 / (4.0 + 0.0035 * hertz * n + 0.12 * n * n)) for n in range(1, 25)])
    body = modes(t, [(104, 0.10, 0.05), (197, 0.08, 0.04)])
    return string + body + 0.2 * tick(t, rng, 0.003, 9)


def bell(t, hertz, decay):
    return modes(t, [(hertz, 1, decay), (hertz * 2, 0.3, decay / 2), (hertz * 3.01, 0.14, decay / 4),
                     (hertz * 4.2, 0.05, decay / 7)])


def glass_hit(hertz, rng):
    """The inharmonic modes of a small glass shell. Each is a close pair, which makes it shimmer."""
    t = times(0.55)
    partials = []
    for order, ratio in enumerate((1, 1.59, 2.32, 3.17, 4.25, 5.38)):
        mode = hertz * ratio * rng.uniform(0.985, 1.015)
        level, decay = rng.uniform(0.6, 1) / (1 + 0.5 * order), 0.11 / (1 + 0.7 * order)
        partials += [(mode, level, decay), (mode + rng.uniform(6, 19), level / 2, decay)]
    return modes(t, partials) + 0.7 * tick(t, rng, 0.0015, 2)


def in_a_room(signal, pan=0.0):
    """Two channels, with different early echoes in each."""
    echoes = (((0.019, 0.16), (0.047, 0.10), (0.083, 0.06)), ((0.026, 0.16), (0.059, 0.10), (0.101, 0.06)))
    return np.stack([gain * signal + sum(level * delayed(signal, after) for after, level in side)
                     for gain, side in zip((1 - pan, 1 + pan), echoes)], axis=1)


def save(name, signal):
    """Fades both ends, sets the peak and encodes 16-bit FLAC."""
    signal = signal.reshape(len(signal), -1)
    position = np.arange(len(signal))
    fade = np.minimum(position / (0.001 * RATE), 1) * np.minimum(position[::-1] / (0.3 * len(signal)), 1)
    signal = signal * (np.sin(fade * np.pi / 2) ** 2)[:, None]
    samples = np.rint(signal / np.abs(signal).max() * PEAK * 32767).astype("<i2")

    path = RESOURCES / "audio/sfx" / name
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["flac", "--silent", "--force", "--best", "--no-padding", "--no-seektable", "--force-raw-format",
                    "--endian=little", "--sign=signed", "--bps=16", f"--channels={signal.shape[1]}",
                    f"--sample-rate={RATE}", "-o", path, "-"], input=samples.tobytes(), check=True)


def main():
    rng = np.random.default_rng(8)

    # Two octaves of A minor pentatonic, low notes to the left: any order is a tune.
    for note in range(11):
        semitones = 12 * (note // 5) + MINOR_PENTATONIC[note % 5]
        string = plucked_string(times(0.9), pitch(semitones), rng)
        save(f"UI/Tesvar guitar/{note + 1}.flac", in_a_room(string, pan=(note - 5) * 0.04))

    # In the same key: a fourth up to confirm, a fifth down to leave.
    t = times(0.4)
    rising = bell(t, pitch(19), 0.04) + delayed(bell(t, pitch(24), 0.07), 0.055)
    save("UI/select 2.flac", in_a_room(rising + 0.3 * tick(t, rng, 0.002, 5)))
    falling = bell(t, pitch(7), 0.04) + delayed(bell(t, pitch(0), 0.06), 0.06)
    save("UI/close.flac", in_a_room(falling + 0.4 * tick(t, rng, 0.004, 21)))

    for number, hertz in enumerate((1730, 1985, 2260, 2590), 1):
        save(f"hit/glass/{number}.flac", glass_hit(hertz, rng))


if __name__ == "__main__":
    main()
