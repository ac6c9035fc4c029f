"""Generated sound clips: short synthesised effects and a music loop, written as
16-bit mono WAV files with the standard wave module."""

import math
import random
import struct
import wave

RATE = 22050


def _envelope(i, n, attack, release):
    t = i / RATE
    rest = (n - i) / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, rest / release) if release > 0 else 1.0
    return a * r


def tone(seconds, start_hz, end_hz=None, wave_kind='sine', attack=0.005, release=0.05, volume=0.8):
    """A tone gliding from start_hz to end_hz."""
    end_hz = start_hz if end_hz is None else end_hz
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        f = start_hz + (end_hz - start_hz) * i / max(1, n - 1)
        phase += f / RATE
        p = phase % 1.0
        if wave_kind == 'square':
            s = 1.0 if p < 0.5 else -1.0
        elif wave_kind == 'triangle':
            s = 4 * abs(p - 0.5) - 1
        elif wave_kind == 'saw':
            s = 2 * p - 1
        else:
            s = math.sin(2 * math.pi * p)
        out.append(s * volume * _envelope(i, n, attack, release))
    return out


def noise(seconds, seed, attack=0.002, release=0.1, volume=0.8, smooth=0.0):
    """Noise (smoothed by a one-pole filter: 0 bright .. 0.95 dull) that fades out."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = []
    last = 0.0
    for i in range(n):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        decay = math.exp(-3.0 * i / n)
        out.append(last * volume * decay * _envelope(i, n, attack, release) / max(0.3, 1 - smooth))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def join(*parts):
    out = []
    for p in parts:
        out += p
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def notes(sequence, beat, wave_kind='square', volume=0.3):
    """Notes (MIDI numbers, None for a rest) of `beat` seconds each."""
    out = []
    for note in sequence:
        if note is None:
            out += silence(beat)
        else:
            hz = 440.0 * 2 ** ((note - 69) / 12)
            out += tone(beat, hz, wave_kind=wave_kind, attack=0.004, release=beat * 0.5, volume=volume)
    return out


def music_loop():
    """Four bars of a cheerful loop, whole beats so it joins end to start."""
    beat = 0.25
    melody = [72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, None]
    bass = [48, None, 55, None, 50, None, 57, None, 48, None, 55, None, 55, None, 50, None]
    return mix(notes(melody, beat, 'square', 0.18), notes(bass, beat, 'triangle', 0.35))


def click():
    return tone(0.06, 1800, 900, 'square', attack=0.001, release=0.04, volume=0.5)


def write_wav(path, samples, halve_rate=False):
    """Writes the samples (at RATE) as a 16-bit mono WAV; `halve_rate` keeps every other
    pair averaged, at RATE / 2 (the music loops, which need no high notes)."""
    rate = RATE
    if halve_rate:
        samples = [(samples[i] + samples[i + 1]) / 2 for i in range(0, len(samples) - 1, 2)]
        rate = RATE // 2
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    frames = b''.join(struct.pack('<h', int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)
