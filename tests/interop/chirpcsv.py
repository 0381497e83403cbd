"""CHIRP's generic CSV driver, as the channel list tests use it.

    chirpcsv.py read FILE.csv            every channel CHIRP reads, one line each
    chirpcsv.py check FILE.csv DECODED.. each channel against the mode the image
                                         holds (vellorydecode -e of the image,
                                         one file per band option: -L -H -W -8)
    chirpcsv.py write FILE.csv < ROWS    a channel list written by CHIRP itself,
                                         from lines of field=value

Debian's chirp opens files with mode 'rU', which Python 3.11 refuses; open
is wrapped to drop the U. Its driver predates the columns RxDtcsCode,
CrossMode and Power of the header of current CHIRP releases; they are read
as current releases read them.
"""

import builtins
import re
import struct
import sys

_open = builtins.open


def _openwithoutu(file, mode="r", *args, **kwargs):
    return _open(file, mode.replace("U", ""), *args, **kwargs)


builtins.open = _openwithoutu

from chirp import chirp_common  # noqa: E402
from chirp.drivers import generic_csv  # noqa: E402

generic_csv.CSVRadio.ATTR_MAP = dict(generic_csv.CSVRadio.ATTR_MAP)
generic_csv.CSVRadio.ATTR_MAP.update({
    "RxDtcsCode": (int, "rx_dtcs"),
    "CrossMode": (str, "cross_mode"),
    "Power": (str, "power"),
})


def fail(msg):
    print("FAIL: " + msg, file=sys.stderr)
    sys.exit(1)


def load(path):
    radio = generic_csv.CSVRadio(path)
    if radio.errors:
        fail("%s: CHIRP reports %s" % (path, "; ".join(radio.errors)))
    return [m for m in radio.memories if not m.empty]


def txfreq(m):
    if m.duplex == "+":
        return m.freq + m.offset
    if m.duplex == "-":
        return m.freq - m.offset
    if m.duplex == "split":
        return m.offset
    return m.freq


def squelch(m):
    """The (transmit, receive) squelch of a channel as CHIRP means it:
    None, ("pl", tone) or ("dpl", code, inverted)."""
    pol = m.dtcs_polarity
    if m.tmode == "Tone":
        return ("pl", m.rtone), None
    if m.tmode == "TSQL":
        return ("pl", m.ctone), ("pl", m.ctone)
    if m.tmode == "DTCS":
        return ("dpl", m.dtcs, pol[0] == "R"), ("dpl", m.dtcs, pol[1] == "R")
    if m.tmode == "Cross":
        tx, rx = m.cross_mode.split("->")
        t = {"Tone": ("pl", m.rtone), "DTCS": ("dpl", m.dtcs, pol[0] == "R"), "": None}[tx]
        r = {"Tone": ("pl", m.ctone), "DTCS": ("dpl", m.rx_dtcs, pol[1] == "R"), "": None}[rx]
        return t, r
    if m.tmode == "":
        return None, None
    fail("channel %d: tone mode %r" % (m.number, m.tmode))


def line(m):
    tx, rx = squelch(m)
    return "%d name=%r freq=%d tx=%d tx=%s rx=%s power=%s skip=%r step=%.2f comment=%r" % (
        m.number, m.name, m.freq, txfreq(m), tx, rx, m.power, m.skip, m.tuning_step, m.comment)


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def count(tone, tx):
    """The tone count the generator's encoder makes of a tone."""
    return int(single(tone) * single(18.0616 if tx else 61.17))


def hertz(text):
    whole, _, frac = text.partition(".")
    return int(whole) * 1000000 + int((frac + "000000")[:6])


def decoded(path):
    """The mode blocks of an exact decoding: number -> {statement: value}."""
    modes = {}
    text = _open(path).read()
    for n, body in re.findall(r"^mode (\d+)\n\{\n(.*?)^\};", text, re.M | re.S):
        stmts = {}
        for s in body.split("\n"):
            s = s.strip()
            if s:
                word, _, value = s.rstrip(";").partition(" ")
                stmts[word] = value
        modes[int(n)] = stmts
    return modes


def bandoption(hz):
    if hz < 100000000:
        return "-L"
    if hz < 420000000:
        return "-H"
    if hz < 550000000:
        return "-W"
    return "-8"


def heldsquelch(stmts, d):
    if stmts.get(d + "dpl", "no") != "no":
        return ("dpl", int(stmts[d + "dpl"]), stmts.get(d + "dplinv") == "yes")
    if stmts.get(d + "pl", "no") != "no":
        return ("pl", stmts[d + "pl"])
    return None


# Settings CHIRP has no column for, at the values that need no statement.
DEFAULTS = {"timeout": "0", "txmpl": "no", "rxmpl": "no", "scantype": "none", "tbscan": "no",
            "npscansource": "fixed", "squelchtype": "stdstd"}


def check(path, decodings):
    bands = {}
    for p in decodings:
        m = re.search(r"^# Radio type was specified as (.*)$", _open(p).read(), re.M)
        option = {"low band": "-L", "high band": "-H", "UHF ranges 2-5": "-W", "800": "-8"}[m.group(1)]
        bands[option] = decoded(p)
    channels = load(path)
    numbers = [m.number for m in channels]
    anyband = next(iter(bands.values()))
    if sorted(numbers) != sorted(anyband):
        fail("%s: CHIRP reads channels %s, the image holds modes %s" % (path, numbers, sorted(anyband)))
    for m in channels:
        where = "%s: channel %d" % (path, m.number)
        option = bandoption(m.freq)
        if option not in bands:
            fail("%s: %d Hz, and no decoding %s" % (where, m.freq, option))
        s = bands[option][m.number]
        if hertz(s["rxfreq"]) != m.freq:
            fail("%s: Frequency %d, the image holds rxfreq %s" % (where, m.freq, s["rxfreq"]))
        if hertz(s["txfreq"]) != txfreq(m):
            fail("%s: transmits on %d (%s %d), the image holds txfreq %s" %
                 (where, txfreq(m), m.duplex, m.offset, s["txfreq"]))
        comment = m.comment.split("; ") if m.comment else []
        comment = [c.rstrip(";") for c in comment]
        for d, chirp in zip(("tx", "rx"), squelch(m)):
            held = heldsquelch(s, d)
            if held is not None and held[0] == "pl" and chirp is None:
                # A tone outside CHIRP's list is in the comment.
                if "%spl %s" % (d, held[1]) not in comment:
                    fail("%s: no %s tone, the image holds %s, not in Comment %r" % (where, d, held, m.comment))
                comment.remove("%spl %s" % (d, held[1]))
                continue
            same = (held is None and chirp is None) or (
                held is not None and chirp is not None and held[0] == chirp[0] and (
                    count(float(held[1]), d == "tx") == count(chirp[1], d == "tx") if held[0] == "pl"
                    else (held[1] == chirp[1] and held[2] == chirp[2])))
            if not same:
                fail("%s: %s squelch %s, the image holds %s" % (where, d, chirp, held))
        if m.power != {"high": "High", "low": "Low"}[s["txpower"]]:
            fail("%s: Power %s, the image holds txpower %s" % (where, m.power, s["txpower"]))
        if round(m.tuning_step * 1000) != round(int(s["reffreq"]), -1):
            fail("%s: TStep %.2f, the image holds reffreq %s" % (where, m.tuning_step, s["reffreq"]))
        # What CHIRP has no column for is in the comment, as the statement
        # that gives it, and nothing else is.
        want = []
        for word in ("scantype", "npscanlist", "p1scanmode", "p2scanmode", "tbscan", "npscansource",
                     "squelchtype", "timeout", "txmpl", "rxmpl", "rxextender"):
            if word in s and s[word] != DEFAULTS.get(word, "") and not (word == "rxextender" and s[word] == "yes"):
                want.append("%s %s" % (word, s[word]))
        # Skip holds the scan of an image whose modes all scan one list, or
        # of one in which none scans.
        scans = {(t["scantype"], t.get("npscanlist")) for t in bands[option].values()}
        common = len(scans) == 1 and next(iter(scans))[0] in ("none", "nonpri") and (
            (next(iter(scans))[0] == "none") == (next(iter(scans))[1] is None))
        if common:
            want = [w for w in want if w.split()[0] not in ("scantype", "npscanlist")]
            members = (s.get("npscanlist") or "").split()
            if m.skip != ("" if not members or str(m.number) in members else "S"):
                fail("%s: Skip %r, the image scans %r" % (where, m.skip, members))
        elif m.skip != "":
            fail("%s: Skip %r, the modes of the image scan unlike" % (where, m.skip))
        if sorted(comment) != sorted(want):
            fail("%s: Comment %r, the image needs %r" % (where, m.comment, want))
        print(line(m))


def write(path):
    radio = generic_csv.CSVRadio(None)
    radio.memories = []
    for text in sys.stdin:
        text = text.strip()
        if not text or text.startswith("#"):
            continue
        mem = chirp_common.Memory()
        for field in text.split("|"):
            key, _, value = field.partition("=")
            setattr(mem, key, {"number": int, "freq": int, "offset": int, "rtone": float, "ctone": float,
                               "dtcs": int, "rx_dtcs": int, "tuning_step": float}.get(key, str)(value))
        radio.set_memory(mem)
    radio.save(path)


if __name__ == "__main__":
    if sys.argv[1] == "read":
        for m in load(sys.argv[2]):
            print(line(m))
    elif sys.argv[1] == "check":
        check(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "write":
        write(sys.argv[2])
