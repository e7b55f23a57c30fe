#!/usr/bin/env python3
"""Measures decoded clips (zintra-clip-wav): peak and loudness, and for a tune the join of its end
to its start. A tune loops without a seam when the step from its last sample to its first is no
larger than the steps just beside it, and it has not fallen silent just before it. An effect must start at once, end in silence, and peak below full scale.

    check_wav.py --loop tune.wav
    check_wav.py effect.wav
"""
import argparse
import array
import math
import sys
import wave


def read(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit(f"{path}: 16-bit PCM expected")
        channels, rate = w.getnchannels(), w.getframerate()
        samples = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        samples.byteswap()
    return [samples[c::channels] for c in range(channels)], rate


def db(x):
    return 20 * math.log10(x) if x > 0 else float("-inf")


def rms(values):
    return math.sqrt(sum(v * v for v in values) / max(len(values), 1)) / 32768


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("wav")
    parser.add_argument("--loop", action="store_true", help="the clip is a tune that loops")
    args = parser.parse_args()
    channels, rate = read(args.wav)
    frames = len(channels[0])
    peak = max(max(abs(v) for v in ch) for ch in channels) / 32768
    window = rate // 10
    loudest = max(rms(ch[i:i + window]) for ch in channels for i in range(0, max(frames - window, 1), window // 2))
    print(f"{args.wav}: {frames / rate:.3f} s, peak {db(peak):.2f} dBFS, loudest 100 ms {db(loudest):.2f} dBFS RMS")
    faults = []
    if peak >= 0.98:
        faults.append("reaches full scale")
    if args.loop:
        # The join is heard as a click when the step across it stands out from the steps beside it,
        # and as a gap when the music falls silent just before it.
        near = rate // 500  # 2 ms either side
        for c, ch in enumerate(channels):
            around = list(ch[-near:]) + list(ch[:near])
            local = max(abs(around[i + 1] - around[i]) for i in range(len(around) - 1) if i != near - 1)
            seam = abs(ch[0] - ch[-1])
            before, after = rms(ch[-rate // 10:]), rms(ch[:rate // 10])
            print(f"  channel {c}: step across the join {seam}, largest step within 2 ms of it {local}; "
                  f"last 100 ms {db(before):.1f} dBFS, first 100 ms {db(after):.1f} dBFS")
            if seam > 2 * max(local, 16):
                faults.append(f"channel {c} clicks at the join")
            if db(before) < -50:
                faults.append(f"channel {c} falls silent before the join")
    else:
        onset = next((i for i in range(frames) if any(abs(ch[i]) > 327 for ch in channels)), frames)
        tail = max(abs(ch[-1]) for ch in channels) / 32768
        print(f"  first sound after {1000 * onset / rate:.1f} ms, last sample {db(tail):.1f} dBFS")
        if onset > rate // 20:
            faults.append("starts late")
        if tail > 0.001:
            faults.append("does not end in silence")
    for f in faults:
        print(f"  FAULT: {f}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
