// vellorydecode -c, the rows: each data row of a CHIRP channel list read
// into the channel of its Location, its columns found by the header's
// names; a malformed row, or one the radio cannot hold, is named with its
// line and column and left out.

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chirpin.h"

namespace chirp {

// The band of a radio type, where the core's bandof tells the bands apart,
// and its name in the messages, by band.
constexpr const char *bandnames[] = {
    "the low band, below 100 MHz", "the high band, 100 to 250 MHz", "UHF range 1, 250 to 420 MHz",
    "UHF ranges 2-5, 420 to 550 MHz", "the 800 band, 550 to 950 MHz",
};

band radioband(unsigned radiotype)
{
    return radiotype >= RADIOLOW && radiotype <= RADIO800 ? static_cast<band>(radiotype - RADIOLOW) : HIGHBAND;
}

bool inband(long long hz, band b)
{
    return hz >= 0 && hz <= 0xFFFFFFFFll && bandof(static_cast<unsigned>(hz)) == b;
}

void name(Listreader &l, long long line, int col, const char *value, const char *fmt, ...)
{
    char text[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    errf(*l.d, "line %lld, %s%s%s: %s\n", line, columnnames[col], value[0] != 0 ? " " : "", value, text);
}

// A malformed row: named, left out, and the run ends with status 14.
void refuse(Listreader &l, long long line, int col, const char *value, const char *why)
{
    name(l, line, col, value, "%s; the row is left out", why);
    l.malformed = true;
}

// The text without the blanks around it, into buf.
const char *trimmed(const char *s, char *buf, size_t size)
{
    while (*s == ' ' || *s == '\t')
        s++;
    size_t n = strlen(s);
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t'))
        n--;
    if (n >= size)
        n = size - 1;
    memcpy(buf, s, n);
    buf[n] = 0;
    return buf;
}

// A decimal number of at most six decimals as whole millionths, as CHIRP
// reads a frequency in megahertz; false for any other text.
bool millionths(const char *s, long long *out)
{
    long long whole = 0;
    long long frac = 0;
    int digits = 0;
    int decimals = 0;
    const char *p = s;
    for (; isdigit(static_cast<unsigned char>(*p)); p++, digits++) {
        if (whole > 100000000000LL)
            return false;
        whole = whole * 10 + (*p - '0');
    }
    if (*p == '.') {
        for (p++; isdigit(static_cast<unsigned char>(*p)); p++, decimals++) {
            if (decimals >= 6)
                return false;
            frac = frac * 10 + (*p - '0');
            digits++;
        }
    }
    if (*p != 0 || digits == 0)
        return false;
    for (; decimals < 6; decimals++)
        frac *= 10;
    *out = whole * 1000000 + frac;
    return true;
}

// A frequency in megahertz, or with CHIRP's " MHz" or " kHz", in hertz.
bool frequency(const char *s, long long *hz)
{
    char buf[64];
    trimmed(s, buf, sizeof buf);
    size_t n = strlen(buf);
    if (n > 4 && strcmp(buf + n - 4, " kHz") == 0) {
        buf[n - 4] = 0;
        long long k;
        if (!millionths(buf, &k) || k % 1000000 != 0)
            return false;
        *hz = k / 1000000 * 1000;
        return true;
    }
    if (n > 4 && strcmp(buf + n - 4, " MHz") == 0)
        buf[n - 4] = 0;
    return millionths(buf, hz);
}

// A DPL code of one to three octal digits, as CHIRP writes it (023).
const char *dplcodeof(const char *s, int *code)
{
    char buf[32];
    trimmed(s, buf, sizeof buf);
    size_t n = strlen(buf);
    if (n == 0)
        return "no code";
    int v = 0;
    for (size_t i = 0; i < n; i++) {
        if (!isdigit(static_cast<unsigned char>(buf[i])))
            return "a code that is no number";
        if (buf[i] >= '8')
            return "a code with a digit 8 or 9, no octal digit";
        v = v * 8 + (buf[i] - '0');
    }
    if (n > 3)
        return "a code of more than three digits";
    *code = v;
    return nullptr;
}

bool sameword(const char *a, const char *b)
{
    return strcasecmp(a, b) == 0;
}

// A whole millionths value as the description file writes it: the decimals
// it needs, one at least.
void decimaltext(long long m, char *buf, size_t size)
{
    snprintf(buf, size, "%lld.%06lld", m / 1000000, m % 1000000);
    size_t len = strlen(buf);
    while (len > 2 && buf[len - 1] == '0' && buf[len - 2] != '.')
        buf[--len] = 0;
}


const char *cell(const Row &r, int col)
{
    int i = r.at[col];
    return i >= 0 && i < r.csv->nfields ? r.csv->field[i] : "";
}

bool blank(const char *s)
{
    for (; *s != 0; s++)
        if (*s != ' ' && *s != '\t')
            return false;
    return true;
}

// One side of the tone mode: a tone of column col, a code of column col.
bool tonefrom(const Row &r, int col, Squelch *s)
{
    char buf[64];
    const char *v = cell(r, col);
    long long m;
    if (!millionths(trimmed(v, buf, sizeof buf), &m) || m == 0) {
        refuse(*r.list, r.csv->line, col, v, "a tone that is no number");
        return false;
    }
    s->kind = SQTONE;
    s->tone = m;
    return true;
}

// A code of column col, its inversion the letter of DtcsPolarity for its
// direction (0 transmit, 1 receive).
bool codefrom(const Row &r, int col, int direction, Squelch *s)
{
    char pol[8];
    trimmed(cell(r, DTCSPOLARITY), pol, sizeof pol);
    if (pol[0] == 0)
        strcpy(pol, "NN");
    if (strlen(pol) != 2 || strchr("NR", pol[0]) == nullptr || strchr("NR", pol[1]) == nullptr) {
        refuse(*r.list, r.csv->line, DTCSPOLARITY, pol, "no polarity of NN, NR, RN and RR");
        return false;
    }
    const char *v = cell(r, col);
    const char *why = dplcodeof(v, &s->code);
    if (why != nullptr) {
        refuse(*r.list, r.csv->line, col, v, why);
        return false;
    }
    s->kind = SQCODE;
    s->inverted = pol[direction] == 'R';
    return true;
}

// The tone columns the row's Tone mode uses; the others are not read.
bool squelchof(const Row &r, Channel *ch)
{
    char mode[32], cross[32];
    trimmed(cell(r, TONE), mode, sizeof mode);
    long long line = r.csv->line;
    if (mode[0] == 0)
        return true;
    if (strcmp(mode, "Tone") == 0)
        return tonefrom(r, RTONEFREQ, &ch->tx);
    if (strcmp(mode, "TSQL") == 0)
        return tonefrom(r, CTONEFREQ, &ch->tx) && tonefrom(r, CTONEFREQ, &ch->rx);
    if (strcmp(mode, "DTCS") == 0)
        return codefrom(r, DTCSCODE, 0, &ch->tx) && codefrom(r, DTCSCODE, 1, &ch->rx);
    // The radio opens its squelch on a tone or code, never on its absence:
    // a reverse squelch becomes carrier squelch, which lets more through.
    if (strcmp(mode, "TSQL-R") == 0 || strcmp(mode, "DTCS-R") == 0) {
        bool ok = mode[0] == 'T' ? tonefrom(r, CTONEFREQ, &ch->tx) : codefrom(r, DTCSCODE, 0, &ch->tx);
        if (ok)
            name(*r.list, line, TONE, mode, "the radio has no reverse squelch: the image holds the transmit %s and no "
                 "receive one", mode[0] == 'T' ? "tone" : "code");
        return ok;
    }
    if (strcmp(mode, "Cross") != 0) {
        refuse(*r.list, line, TONE, mode, "no tone mode of CHIRP's");
        return false;
    }
    trimmed(cell(r, CROSSMODE), cross, sizeof cross);
    if (cross[0] == 0)
        strcpy(cross, "Tone->Tone");
    const char *arrow = strstr(cross, "->");
    char txpart[16] = "", rxpart[16] = "";
    if (arrow != nullptr && arrow - cross < 16 && strlen(arrow + 2) < 16) {
        memcpy(txpart, cross, static_cast<size_t>(arrow - cross));
        txpart[arrow - cross] = 0;
        strcpy(rxpart, arrow + 2);
    }
    auto side = [](const char *p) { return strcmp(p, "Tone") == 0 ? 1 : strcmp(p, "DTCS") == 0 ? 2 : p[0] == 0 ? 0 : -1; };
    int t = side(txpart);
    int x = side(rxpart);
    if (arrow == nullptr || t < 0 || x < 0 || (t == 0 && x == 0)) {
        refuse(*r.list, line, CROSSMODE, cross, "no cross mode of CHIRP's");
        return false;
    }
    // The older header has no receive code: the code column serves both.
    int rxcodecol = r.at[RXDTCSCODE] >= 0 ? RXDTCSCODE : DTCSCODE;
    if (t == 1 && !tonefrom(r, RTONEFREQ, &ch->tx))
        return false;
    if (t == 2 && !codefrom(r, DTCSCODE, 0, &ch->tx))
        return false;
    if (x == 1 && !tonefrom(r, CTONEFREQ, &ch->rx))
        return false;
    if (x == 2 && !codefrom(r, rxcodecol, 1, &ch->rx))
        return false;
    return true;
}

// The transmit frequency that Duplex and Offset give; false for a
// malformed row or one the radio must not hold.
bool transmitof(const Row &r, Channel *ch)
{
    char duplex[16];
    trimmed(cell(r, DUPLEX), duplex, sizeof duplex);
    long long line = r.csv->line;
    long long offset = 0;
    const char *off = cell(r, OFFSET);
    bool usesoffset = strcmp(duplex, "+") == 0 || strcmp(duplex, "-") == 0 || strcmp(duplex, "split") == 0;
    if (usesoffset && !frequency(off, &offset)) {
        refuse(*r.list, line, OFFSET, off, "an offset that is no frequency");
        return false;
    }
    ch->txcolumn = duplex[0] == 0 ? FREQUENCY : OFFSET;
    if (duplex[0] == 0) {
        ch->txhz = ch->rxhz;
    } else if (strcmp(duplex, "+") == 0) {
        ch->txhz = ch->rxhz + offset;
    } else if (strcmp(duplex, "-") == 0) {
        ch->txhz = ch->rxhz - offset;
    } else if (strcmp(duplex, "split") == 0) {
        ch->txhz = offset;
    } else if (strcmp(duplex, "off") == 0) {
        // Every mode of the radio transmits: a receive-only channel would
        // put a transmitter on a frequency the list forbids it.
        name(*r.list, line, DUPLEX, duplex, "a channel without transmit, and every mode of the radio transmits; the row is "
             "left out");
        return false;
    } else {
        refuse(*r.list, line, DUPLEX, duplex, "no duplex of CHIRP's (+, -, split, off or empty)");
        return false;
    }
    return true;
}

void labelof(const Row &r, Channel *ch)
{
    const char *v = cell(r, NAME);
    if (v[0] == 0)
        return;
    ch->haslabel = true;
    size_t n = 0;
    bool changed = false;
    for (const char *p = v; *p != 0; p++) {
        char c = *p;
        // A label is a string of the description file: no quotation mark
        // and no line end can stand in it.
        if (c == '"' || c == '\r' || c == '\n') {
            c = c == '"' ? '\'' : ' ';
            changed = true;
        }
        if (n < sizeof ch->label - 1)
            ch->label[n++] = c;
    }
    ch->label[n] = 0;
    if (changed)
        name(*r.list, r.csv->line, NAME, "", "a label holds no quotation mark or line end: the file holds \"%s\"", ch->label);
    if (strlen(v) > sizeof ch->label - 1)
        name(*r.list, r.csv->line, NAME, "", "a label holds at most 80 characters: the file holds \"%s\"", ch->label);
}

void restof(const Row &r, Channel *ch)
{
    long long line = r.csv->line;
    char buf[64];
    const char *power = trimmed(cell(r, POWER), buf, sizeof buf);
    char *end = nullptr;
    double w = strtod(power, &end);
    if (power[0] == 0) {
        ch->power = POWERNONE;
    } else if (sameword(power, "high") || sameword(power, "hi") || sameword(power, "h")) {
        ch->power = POWERHIGH;
    } else if (sameword(power, "low") || sameword(power, "lo") || sameword(power, "l")) {
        ch->power = POWERLOW;
    } else if (end != power && (sameword(end, "W") || *end == 0) && w >= 0) {
        ch->power = POWERWATTS;
        ch->watts = w;
    } else {
        ch->power = POWERNONE;
        name(*r.list, line, POWER, power, "no power of High, Low or watts: the image holds high");
    }

    const char *skip = trimmed(cell(r, SKIP), buf, sizeof buf);
    ch->skipgiven = r.at[SKIP] >= 0;
    if (skip[0] == 0)
        ch->skip = SKIPNONE;
    else if (strcmp(skip, "S") == 0)
        ch->skip = SKIPS;
    else if (strcmp(skip, "P") == 0)
        ch->skip = SKIPP;
    else
        name(*r.list, line, SKIP, skip, "no skip of S, P or empty: the mode is scanned as with an empty one");

    // The reference frequency. A TStep of the band's own step, or of a
    // multiple of it, adds nothing; one of the radio's other references
    // (5, 6.25 or 4.166 kHz) or of a multiple of it is that reference where
    // it divides the transmit frequency (halved above 550 MHz, as the
    // synthesizer halves it). Without one, a frequency the band's own
    // reference does not divide takes the other of 5 and 6.25 kHz, which
    // the encoder would take with a warning.
    const char *step = trimmed(cell(r, TSTEP), buf, sizeof buf);
    long long f = ch->txhz > 550000000 ? ch->txhz / 2 : ch->txhz;
    long long own = ch->txhz >= 100000000 && ch->txhz < 250000000 ? 5000 : 6250;
    long long other = own == 5000 ? 6250 : 5000;
    long long wanted = 0;
    long long m = 0;
    if (step[0] != 0 && (!millionths(step, &m) || m == 0)) {
        name(*r.list, line, TSTEP, step, "no step in kHz: the image holds the reference frequency the band gives");
    } else if (step[0] != 0) {
        long long hz = m / 1000;
        if (hz >= 4160 && hz <= 4170)
            wanted = 4166;
        else if (m % 1000 == 0 && hz % own == 0)
            wanted = own;
        else if (m % 1000 == 0 && hz % other == 0)
            wanted = other;
        else
            name(*r.list, line, TSTEP, step, "no step of the radio's references, 5, 6.25 and 4.166 kHz: the image holds "
                 "the reference frequency the band gives");
    }
    ch->refreq = -1;
    if (wanted != 0 && wanted != own && f % wanted == 0)
        ch->refreq = static_cast<int>(wanted);
    else if (f % own != 0 && f % other == 0)
        ch->refreq = static_cast<int>(other);

    const char *comment = cell(r, COMMENT);
    size_t n = 0;
    for (const char *p = comment; *p != 0 && n < sizeof ch->comment - 1; p++)
        ch->comment[n++] = *p == '\r' || *p == '\n' ? ' ' : *p;
    ch->comment[n] = 0;
}

// Reads one data row into its Location's channel; false for a row left out.
void readrow(const Row &r, int rowindex)
{
    const Csvrow &csv = *r.csv;
    char buf[64];
    int location = rowindex + 1;
    if (csv.toolong) {
        refuse(*r.list, csv.line, LOCATION, "", "a row longer than 4096 bytes or 64 fields");
        return;
    }
    if (r.at[LOCATION] >= 0) {
        const char *loc = trimmed(cell(r, LOCATION), buf, sizeof buf);
        char *end = nullptr;
        long v = strtol(loc, &end, 10);
        if (loc[0] == 0 || *end != 0 || v < 0) {
            refuse(*r.list, csv.line, LOCATION, loc, "a location that is no number");
            return;
        }
        if (v > MAXLOCATION) {
            name(*r.list, csv.line, LOCATION, loc, "the image holds modes 1 to 256; the row is left out");
            return;
        }
        location = static_cast<int>(v);
    } else if (location > MAXLOCATION) {
        name(*r.list, csv.line, LOCATION, "", "row %d: the image holds modes 1 to 256; the row is left out", rowindex + 1);
        return;
    }
    if (r.list->channels[location].used) {
        snprintf(buf, sizeof buf, "%d", location);
        char why[96];
        snprintf(why, sizeof why, "the location of line %lld as well", r.list->channels[location].line);
        refuse(*r.list, csv.line, LOCATION, buf, why);
        return;
    }

    Channel ch{};
    ch.line = csv.line;
    const char *mode = trimmed(cell(r, MODE), buf, sizeof buf);
    if (mode[0] != 0 && strcmp(mode, "FM") != 0 && strcmp(mode, "NFM") != 0 && strcmp(mode, "Auto") != 0) {
        name(*r.list, csv.line, MODE, mode, "the radio is FM; the row is left out");
        return;
    }
    if (strcmp(mode, "NFM") == 0)
        name(*r.list, csv.line, MODE, mode, "the radio has one deviation: the image holds FM");
    const char *freq = cell(r, FREQUENCY);
    if (!frequency(freq, &ch.rxhz)) {
        refuse(*r.list, csv.line, FREQUENCY, freq, "a frequency that is no number");
        return;
    }
    if (!squelchof(r, &ch) || !transmitof(r, &ch))
        return;
    band b = radioband(r.list->d->radio);
    for (int col : {FREQUENCY, DUPLEX}) {
        long long hz = col == FREQUENCY ? ch.rxhz : ch.txhz;
        if (!inband(hz, b)) {
            char text[32];
            decimaltext(hz, text, sizeof text);
            name(*r.list, csv.line, col, col == FREQUENCY ? freq : trimmed(cell(r, DUPLEX), buf, sizeof buf),
                 "%s%s MHz is not in %s; the row is left out", col == FREQUENCY ? "" : "the transmit frequency ", text,
                 bandnames[b]);
            return;
        }
    }
    labelof(r, &ch);
    restof(r, &ch);
    ch.used = true;
    r.list->channels[location] = ch;
}

} // namespace chirp
