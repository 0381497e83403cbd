#!/usr/bin/env python3
"""Writes a large, valid code plug description file for the benchmarks.

The file cycles mode blocks through modes 1 to --modes, using every global
and mode statement, comments, labels, scan lists and keywords in mixed case.
Every value is one that vellorygen takes without a warning: standard tones,
valid time-outs and reference frequencies, and transmit and receive
frequencies that the chosen reference frequency divides. A handful of rounds (one block per mode
each) are built once and written over and over, so that even 128 MiB takes
only a moment; the file ends on a comment line that pads it to --size bytes.
"""

import argparse
import math
import random
import struct
import sys

VALIDPLS = [
    67.0, 69.3, 71.9, 74.4, 77.0, 79.7, 82.5, 85.4, 88.5, 91.5, 94.8, 97.4,
    100.0, 103.5, 107.2, 110.9, 114.8, 118.8, 123.0, 127.3, 131.8, 136.5,
    141.3, 146.2, 151.4, 156.7, 162.2, 167.9, 173.8, 179.9, 186.2, 192.8,
    203.5, 206.5, 210.7, 218.1, 225.7, 229.1, 233.6, 241.8, 250.3, 254.1,
]

DPLCODES = [
    0o023, 0o025, 0o026, 0o031, 0o032, 0o036, 0o043, 0o047, 0o051, 0o053,
    0o054, 0o065, 0o071, 0o072, 0o073, 0o074, 0o114, 0o115, 0o116, 0o122,
    0o125, 0o131, 0o132, 0o134, 0o143, 0o145, 0o152, 0o155, 0o156, 0o162,
    0o165, 0o172, 0o174, 0o205, 0o212, 0o223, 0o225, 0o226, 0o243, 0o244,
    0o245, 0o246, 0o251, 0o252, 0o255, 0o261, 0o263, 0o265, 0o266, 0o271,
    0o274, 0o306, 0o311, 0o315, 0o325, 0o331, 0o332, 0o343, 0o346, 0o351,
    0o356, 0o364, 0o365, 0o371, 0o411, 0o412, 0o413, 0o423, 0o431, 0o432,
    0o445, 0o446, 0o452, 0o454, 0o455, 0o462, 0o464, 0o465, 0o466, 0o503,
    0o506, 0o516, 0o523, 0o526, 0o532, 0o546, 0o565, 0o606, 0o612, 0o624,
    0o627, 0o631, 0o632, 0o654, 0o662, 0o664, 0o703, 0o712, 0o723, 0o731,
    0o732, 0o734, 0o743, 0o754,
]

# Transmit and receive ranges in hertz, kept well inside each band.
BANDS = {
    "low": (30_000_000, 90_000_000),
    "high": (136_000_000, 174_000_000),
    "uhf1": (300_000_000, 400_000_000),
    "uhf2": (430_000_000, 540_000_000),
    "800": (806_000_000, 940_000_000),
}

# The global statements; GREFFREQ 5000 is what modes without a REFFREQ get.
GREFFREQ = 5000
GLOBALS = [
    ("greffreq", "5000.0"),
    ("TXVCOSPLIT", "161.8"),
    ("rxvcosplit", "150.0"),
    ("lbvco1splittx", "40200000.0"),
    ("LbVco2SplitTx", "50000000.0"),
    ("lbvco3splittx", "59000000.0"),
    ("lbvco1splitrx", "38100000.0"),
    ("lbvco2splitrx", "47100000.0"),
    ("LBVCO3SPLITRX", "56900000.0"),
]

# Keywords are case-blind; a few blocks spell them like this.
MIXED = {
    "mode": "Mode", "label": "Label", "txfreq": "TxFreq", "rxfreq": "RXFREQ",
    "txpl": "TxPl", "rxpl": "RxPL", "timeout": "TimeOut",
    "txpower": "TXPOWER", "scantype": "ScanType", "high": "High",
    "yes": "Yes", "no": "NO", "npscanlist": "NpScanList",
}


def millionths(text):
    """The whole millionths of a decimal text, the rest dropped, as the
    scanner keeps a DOUBLE."""
    whole, _, frac = text.partition(".")
    return int(whole or "0") * 1_000_000 + int((frac + "000000")[:6])


def scanned(text):
    """The value the scanner keeps for a DOUBLE."""
    return millionths(text) / 1_000_000


def hertz(text):
    """The encoder's whole hertz of a frequency in megahertz."""
    return millionths(text) & 0xFFFFFFFF


def mhz(hz):
    whole, frac = divmod(hz, 1_000_000)
    digits = f"{frac:06d}".rstrip("0") or "0"
    return f"{whole}.{digits}"


def float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def divides(ref, hz):
    f = hz // 2 if hz >= 550_000_000 else hz
    return f % ref == 0


def txfreqs(rng, band, ref, count):
    """Transmit frequencies of the band that ref divides as the encoder sees
    them (halved from 550 MHz on), checked through the scanner's rounding."""
    lo, hi = BANDS[band]
    step = ref * (2 if lo >= 550_000_000 else 1)
    out = []
    while len(out) < count:
        hz = rng.randrange(lo // step + 1, hi // step) * step
        text = mhz(hz)
        if hertz(text) == hz and divides(ref, hz):
            out.append(text)
    return out


# What the receiver's VCO adds to the receive frequency, per band: the
# synthesizer counts the VCO frequency, not the channel.
RXOFFSET = {"low": 75_700_000, "high": 53_900_000, "uhf1": 53_900_000,
            "uhf2": -53_900_000, "800": -53_900_000}


def rxfreqs(rng, band, ref, count):
    """Receive frequencies of the band whose VCO frequency ref divides (halved
    from 550 MHz on), checked through the scanner's rounding."""
    lo, hi = BANDS[band]
    off = RXOFFSET[band]
    out = []
    while len(out) < count:
        hz = rng.randrange(lo // 12500, hi // 12500) * 12500
        vco = hz + off
        # Near the wanted channel, the next VCO frequency on the step.
        step = ref * (2 if hz > 550_000_000 else 1)
        hz = vco // step * step - off
        text = mhz(hz)
        if lo <= hz <= hi and hertz(text) == hz and hz < 950_000_000 and (hz + off) % step == 0:
            out.append(text)
    return out


def tones():
    """Standard tones whose scanned value still narrows to the table's."""
    return [f"{t:.1f}" for t in VALIDPLS
            if float32(scanned(f"{t:.1f}")) == float32(t)]


class Gen:
    def __init__(self, seed, modes, nmodes, bands):
        self.rng = random.Random(seed)
        self.modes = modes
        self.nmodes = nmodes
        self.bands = bands
        self.tones = tones()
        rng = self.rng
        self.tx = {(b, r): txfreqs(rng, b, r, 64)
                   for b in bands for r in (4166, 5000, 6250)}
        self.rx = {(b, r): rxfreqs(rng, b, r, 64)
                   for b in bands for r in (4166, 5000, 6250)}

    def kw(self, word, mixed):
        return MIXED.get(word, word) if mixed else word

    def globalstmts(self, roundno):
        lines = [f"# round {roundno}: global settings; the last of a kind wins\n"]
        for name, value in GLOBALS:
            lines.append(f"{name} {value};\n")
        lines.append(f"NModes {self.nmodes};   # records in the image\n")
        lines.append(";\n")
        return "".join(lines)

    def block(self, n, k):
        """Mode block for mode n; k, the block's running number, picks which
        optional statements and spellings it uses."""
        rng = self.rng
        band = self.bands[k % len(self.bands)]
        mixed = k % 7 == 3
        kw = lambda w: self.kw(w, mixed)
        refchoice = (None, 5000, 6250, 4166)[k % 4]
        # In the low band the transmit VCO runs below 172.8 MHz by the
        # channel, which 4166 Hz divides along with no channel it divides.
        if band == "low" and refchoice == 4166:
            refchoice = 6250
        ref = GREFFREQ if refchoice is None else refchoice
        tx = rng.choice(self.tx[(band, ref)])
        # A simplex channel needs a reference that divides both VCO
        # frequencies, which 4166 Hz does nowhere.
        rx = rng.choice(self.rx[(band, ref)]) if k % 3 or ref == 4166 else tx
        s = []
        if k % 5 == 0:
            s.append(f"# {band} band, mode {n}\n")
        s.append(f"{kw('mode')} {n}\n{{\n")
        label = f"{band.upper()} {n} {tx}/{rx}"
        if k % 6 == 1:
            label += " # not a comment; {nor braces}"
        s.append(f"\t{kw('label')} \"{label[:80]}\";\n")
        s.append(f"\t{kw('txfreq')} {tx};\n\t{kw('rxfreq')} {rx};"
                 f"{'  # simplex' if rx == tx else ''}\n")
        if refchoice is not None:
            s.append(f"\treffreq {refchoice};\n")
        # Transmit squelch: a tone, a code or neither, in turn.
        sq = k % 3
        if sq == 0:
            s.append(f"\t{kw('txpl')} {rng.choice(self.tones)};\n")
        elif sq == 1:
            s.append(f"\ttxdpl {oct(rng.choice(DPLCODES))[2:]:0>3};\n"
                     f"\ttxdplinv {('no', 'yes')[k & 1]};\n")
        else:
            s.append(f"\ttxdpl {kw('no')};\n\t{kw('txpl')} {kw('no')};\n")
        s.append(f"\ttxmpl {kw(('no', 'yes')[k % 2])};\n")
        rq = (k + 1) % 3
        if rq == 0:
            s.append(f"\t{kw('rxpl')} {rng.choice(self.tones)};\n")
        elif rq == 1:
            s.append(f"\trxdpl {oct(rng.choice(DPLCODES))[2:]:0>3};\n"
                     f"\trxdplinv {('yes', 'no')[k & 1]};\n")
        else:
            s.append(f"\trxdpl no;\n\t{kw('rxpl')} no;\n")
        s.append(f"\trxmpl {('yes', 'no')[k % 2]};\n")
        s.append(f"\t{kw('timeout')} {15 * (k % 32)};\n")
        s.append(f"\t{kw('txpower')} {kw(('high', 'low')[k % 4 == 2])};\n")
        stype = ("dblpri", "sglpri", "none", "nonpri")[k % 4]
        s.append(f"\t{kw('scantype')} {stype};\n")
        s.append(f"\ttbscan {('yes', 'no')[k % 2]};\n")
        s.append(f"\tp1scanmode {1 + k % 32};\n\tp2scanmode {1 + (k * 7) % 32};\n")
        s.append(f"\tnpscansource {('selectable', 'fixed')[k % 2]};\n")
        s.append(f"\tsquelchtype {('stdstd', 'andstd', 'andor')[k % 3]};\n")
        if k % 4 != 2:
            count = 1 + k % 12
            members = " ".join(str(rng.randrange(1, 33)) for _ in range(count))
            s.append(f"\t{kw('npscanlist')} {members};\n")
            if k % 8 == 1:
                s.append(f"\tnpscanlist {rng.randrange(1, 33)} {rng.randrange(1, 33)};"
                         "   # the lists of one block add up\n")
        if band == "low":
            s.append(f"\trxextender {('yes', 'no')[k % 2]};\n")
        elif k % 9 == 4:
            s.append("\trxextender yes;   # used in the low band only\n")
        s.append("};\n")
        return "".join(s)

    def rounds(self, count):
        """count rounds, each the global statements and then one block per
        mode 1 .. modes, as lists of pieces."""
        out = []
        k = 0
        for r in range(count):
            pieces = [self.globalstmts(r)]
            for n in range(1, self.modes + 1):
                pieces.append(self.block(n, k))
                k += 1
            out.append(pieces)
        return out


def parsesize(text):
    units = {"k": 1 << 10, "kib": 1 << 10, "m": 1 << 20, "mib": 1 << 20,
             "g": 1 << 30, "gib": 1 << 30}
    t = text.strip().lower()
    for suffix in sorted(units, key=len, reverse=True):
        if t.endswith(suffix):
            return int(t[: -len(suffix)]) * units[suffix]
    return int(t)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--size", type=parsesize,
                    help="file size, e.g. 1MiB; without it one round of "
                         "blocks is written")
    ap.add_argument("--modes", type=int, default=256,
                    help="blocks cycle through modes 1 to this (default 256)")
    ap.add_argument("--nmodes", type=int, default=256,
                    help="records in the image, the NMODES statement")
    ap.add_argument("--bands", default="low,high,uhf1,uhf2,800",
                    help="bands to draw frequencies from, in turn")
    ap.add_argument("--seed", type=int, default=8)
    args = ap.parse_args()
    bands = args.bands.split(",")
    for b in bands:
        if b not in BANDS:
            ap.error(f"unknown band {b}")
    gen = Gen(args.seed, args.modes, args.nmodes, bands)
    out = sys.stdout.buffer
    if args.size is None:
        out.write("".join(gen.rounds(1)[0]).encode())
        return
    rounds = gen.rounds(8)
    whole = ["".join(r).encode() for r in rounds]
    left = args.size
    i = 0
    while left >= len(whole[i % len(whole)]):
        out.write(whole[i % len(whole)])
        left -= len(whole[i % len(whole)])
        i += 1
    for piece in rounds[i % len(rounds)]:
        b = piece.encode()
        if len(b) > left:
            break
        out.write(b)
        left -= len(b)
    if left == 1:
        out.write(b"\n")
    elif left > 1:
        out.write(b"#" + b"=" * (left - 2) + b"\n")


if __name__ == "__main__":
    main()
