// vellorydecode -c, the rows: each data row of a CHIRP channel list read
// into the channel of its Location, its columns found by the header's
// names; a malformed row, or one the radio cannot hold, is named with its
// line and column and left out.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chirpin.h"
#include "encoder.h"

namespace chirp {

bool inband(long long hz, band b)
{
    return hz >= 0 && hz <= 0xFFFFFFFFll && bandof(static_cast<unsigned>(hz)) == b;
}

const char *cell(const Row &r, int col);
std::string cleanlabel(const char *v, bool *changed);

std::string rowwho(const Row &r, int rowindex)
{
    std::string who;
    if (r.at[LOCATION] >= 0)
        who = "Location " + trimmed(cell(r, LOCATION));
    else
        who = "row " + std::to_string(rowindex + 1);
    std::string label = cleanlabel(cell(r, NAME), nullptr);
    if (!label.empty())
        who += " \"" + label + "\"";
    return who;
}

// The column of the row's field i, as colname takes it.
int columnof(const Row &r, int i)
{
    for (int c = 0; c < NCOLUMNS; c++)
        if (r.at[c] == i)
            return c;
    return -(i + 1);
}

// The text without the blanks around it, whole: a cell of any length is
// read as written.
std::string trimmed(const char *s)
{
    while (*s == ' ' || *s == '\t')
        s++;
    size_t n = strlen(s);
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t'))
        n--;
    return std::string(s, n);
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
            // Zeros past the millionths are digits of the same number.
            if (decimals >= 6 && *p != '0')
                return false;
            if (decimals < 6)
                frac = frac * 10 + (*p - '0');
            digits++;
        }
    }
    if (*p != 0 || digits == 0)
        return false;
    for (; decimals < 6; decimals++)
        frac *= 10;
    if (decimals > 6)
        decimals = 6;
    *out = whole * 1000000 + frac;
    return true;
}

// A frequency in megahertz, or with CHIRP's " MHz" or " kHz", in hertz.
bool frequency(const char *s, long long *hz)
{
    std::string buf = trimmed(s);
    size_t n = buf.size();
    if (n > 4 && buf.compare(n - 4, 4, " kHz") == 0) {
        buf.resize(n - 4);
        long long k;
        if (!millionths(buf.c_str(), &k) || k % 1000000 != 0)
            return false;
        *hz = k / 1000000 * 1000;
        return true;
    }
    if (n > 4 && buf.compare(n - 4, 4, " MHz") == 0)
        buf.resize(n - 4);
    return millionths(buf.c_str(), hz);
}

// A DPL code of one to three octal digits, as CHIRP writes it (023).
const char *dplcodeof(const char *s, int *code)
{
    std::string buf = trimmed(s);
    if (buf.empty())
        return "no code";
    for (char c : buf) {
        if (!isdigit(static_cast<unsigned char>(c)))
            return "a code that is no number";
        if (c >= '8')
            return "a code with a digit 8 or 9, no octal digit";
    }
    // Counted before any digit is multiplied in: three octal digits fit,
    // after the leading zeros, which CHIRP reads as a number's digits.
    size_t first = buf.find_first_not_of('0');
    buf.erase(0, std::min(first == std::string::npos ? buf.size() : first, buf.size() > 3 ? buf.size() - 3 : 0));
    if (buf.size() > 3)
        return "a code of more than three digits";
    int v = 0;
    for (char c : buf)
        v = v * 8 + (c - '0');
    *code = v;
    return nullptr;
}

bool sameword(const char *a, const char *b)
{
    return strcasecmp(a, b) == 0;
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
    const char *v = cell(r, col);
    long long m;
    if (!millionths(trimmed(v).c_str(), &m) || m == 0) {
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
    std::string pol = trimmed(cell(r, DTCSPOLARITY));
    if (pol.empty())
        pol = "NN";
    if (pol.size() != 2 || (pol[0] != 'N' && pol[0] != 'R') || (pol[1] != 'N' && pol[1] != 'R')) {
        refuse(*r.list, r.csv->line, DTCSPOLARITY, pol.c_str(), "no polarity of NN, NR, RN and RR");
        return false;
    }
    const char *v = cell(r, col);
    const char *why = dplcodeof(v, &s->code);
    if (why != nullptr) {
        refuse(*r.list, r.csv->line, col, v, why);
        return false;
    }
    s->kind = SQCODE;
    s->inverted = pol[static_cast<size_t>(direction)] == 'R';
    return true;
}

// The tone columns the row's Tone mode uses; the others are not read.
bool tonemodeof(const Row &r, Channel *ch)
{
    std::string mode = trimmed(cell(r, TONE));
    long long line = r.csv->line;
    if (mode.empty())
        return true;
    if (mode == tonemodes.tone)
        return tonefrom(r, RTONEFREQ, &ch->tx);
    if (mode == tonemodes.tsql)
        return tonefrom(r, CTONEFREQ, &ch->tx) && tonefrom(r, CTONEFREQ, &ch->rx);
    if (mode == tonemodes.dtcs)
        return codefrom(r, DTCSCODE, 0, &ch->tx) && codefrom(r, DTCSCODE, 1, &ch->rx);
    // The radio opens its squelch on a tone or code, never on its absence:
    // a reverse squelch becomes carrier squelch, which lets more through.
    if (mode == tonemodes.tsqlr || mode == tonemodes.dtcsr) {
        bool ok = mode == tonemodes.tsqlr ? tonefrom(r, CTONEFREQ, &ch->tx) : codefrom(r, DTCSCODE, 0, &ch->tx);
        if (ok)
            name(*r.list, line, TONE, mode.c_str(), "the radio has no reverse squelch: the image holds the transmit %s and no "
                 "receive one", mode == tonemodes.tsqlr ? "tone" : "code");
        return ok;
    }
    if (mode != tonemodes.cross) {
        refuse(*r.list, line, TONE, mode.c_str(), "no tone mode of CHIRP's");
        return false;
    }
    std::string cross = trimmed(cell(r, CROSSMODE));
    if (r.at[CROSSMODE] < 0) {
        // CHIRP releases before the column read every Cross as
        // Tone->Tone, and wrote the list so: nothing else reaches us.
        name(*r.list, line, CROSSMODE, "", "the list has no CrossMode column, so a cross mode other than Tone->Tone was "
             "lost before it reached us: the image holds Tone->Tone");
    }
    if (cross.empty())
        cross = unusedcross;
    size_t arrow = cross.find(crossarrow);
    std::string txpart = arrow == std::string::npos ? "" : cross.substr(0, arrow);
    std::string rxpart = arrow == std::string::npos ? "" : cross.substr(arrow + std::strlen(crossarrow));
    auto side = [](const std::string &p) {
        for (int k = 0; k < 3; k++)
            if (p == crosssides[k])
                return k;
        return -1;
    };
    int t = side(txpart);
    int x = side(rxpart);
    if (arrow == std::string::npos || t < 0 || x < 0 || (t == 0 && x == 0)) {
        refuse(*r.list, line, CROSSMODE, cross.c_str(), "no cross mode of CHIRP's");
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
    std::string text = trimmed(cell(r, DUPLEX));
    const char *duplex = text.c_str();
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

// A Name as the label of a description file: a string there holds no
// quotation mark and no line end; 80 bytes, cut between characters.
std::string cleanlabel(const char *v, bool *changed)
{
    std::string label = v;
    for (char &c : label) {
        if (c == '"' || c == '\r' || c == '\n') {
            c = c == '"' ? '\'' : ' ';
            if (changed != nullptr)
                *changed = true;
        }
    }
    label.resize(labelkeeps(label.c_str()));
    return label;
}

void labelof(const Row &r, Channel *ch)
{
    const char *v = cell(r, NAME);
    if (v[0] == 0)
        return;
    ch->haslabel = true;
    bool changed = false;
    std::string label = cleanlabel(v, &changed);
    snprintf(ch->label, sizeof ch->label, "%s", label.c_str());
    if (changed)
        name(*r.list, r.csv->line, NAME, "", "a label holds no quotation mark or line end: the file holds \"%s\"", ch->label);
    size_t n = strlen(v);
    size_t chars = textchars(v, n);
    if (n > label.size() && chars == n)
        name(*r.list, r.csv->line, NAME, "", "a label holds at most 80 characters: the file holds \"%s\"", ch->label);
    else if (n > label.size())
        name(*r.list, r.csv->line, NAME, "", "a label holds at most 80 bytes, %llu of its %llu characters: the file holds \"%s\"",
             static_cast<unsigned long long>(textchars(ch->label, label.size())),
             static_cast<unsigned long long>(chars), ch->label);
}

void restof(const Row &r, Channel *ch)
{
    long long line = r.csv->line;
    std::string powertext = trimmed(cell(r, POWER));
    const char *power = powertext.c_str();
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

    std::string skiptext = trimmed(cell(r, SKIP));
    const char *skip = skiptext.c_str();
    ch->skipgiven = r.at[SKIP] >= 0;
    if (skip[0] == 0)
        ch->skip = SKIPNONE;
    else if (strcmp(skip, "S") == 0)
        ch->skip = SKIPS;
    else if (strcmp(skip, "P") == 0)
        ch->skip = SKIPP;
    else
        name(*r.list, line, SKIP, skip, "no skip of S, P or empty: the mode is scanned as with an empty one");

    // The reference frequency, as the step asks it (the core's steprefreq).
    std::string steptext = trimmed(cell(r, TSTEP));
    const char *step = steptext.c_str();
    long long m = 0;
    if (step[0] != 0 && (!millionths(step, &m) || m == 0)) {
        name(*r.list, line, TSTEP, step, "no step in kHz: the image holds the reference frequency the band gives");
        m = 0;
    }
    bool known = true;
    ch->refreq = steprefreq(m, ch->txhz, &known);
    if (!known)
        name(*r.list, line, TSTEP, step, "no step of the radio's references, 5, 6.25 and 4.166 kHz: the image holds "
             "the reference frequency the band gives");

    ch->comment = cell(r, COMMENT);
    for (char &c : ch->comment)
        c = c == '\r' || c == '\n' ? ' ' : c;
}

// Reads one data row into its Location's channel; false for a row left out.
void readrow(const Row &r, int rowindex)
{
    const Csvrow &csv = *r.csv;
    char buf[64];
    int location = rowindex + 1;
    namerow(*r.list, rowwho(r, rowindex));
    if (csv.toolong) {
        refuse(*r.list, csv.line, LOCATION, "", "a row longer than 4096 bytes or 64 fields");
        return;
    }
    if (csv.openquote != 0) {
        // The field it opens holds the rest of the list: no Name to say.
        namerow(*r.list, r.at[LOCATION] >= 0 ? "Location " + trimmed(cell(r, LOCATION)) : "row " + std::to_string(rowindex + 1));
        char why[160];
        snprintf(why, sizeof why, "a quotation mark opens a field on line %lld and no quotation mark closes it: the "
                 "field takes lines %lld to %lld, the end of the list", csv.openquote, csv.openquote, csv.endline);
        refuse(*r.list, csv.line, columnof(r, csv.quotefield), "", why);
        return;
    }
    if (csv.nulfield >= 0) {
        refuse(*r.list, csv.line, columnof(r, csv.nulfield), "", "a cell that holds a NUL byte, which no text of a list holds");
        return;
    }
    std::string loctext = trimmed(cell(r, LOCATION));
    if (r.at[LOCATION] >= 0) {
        const char *loc = loctext.c_str();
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
        name(*r.list, csv.line, LOCATION, "", "the image holds modes 1 to 256; the row is left out");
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
    ch.who = r.list->current;
    std::string modetext = trimmed(cell(r, MODE));
    const char *mode = modetext.c_str();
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
    if (!tonemodeof(r, &ch) || !transmitof(r, &ch))
        return;
    band b = radioband(r.list->d->radio);
    for (int col : {FREQUENCY, DUPLEX}) {
        long long hz = col == FREQUENCY ? ch.rxhz : ch.txhz;
        if (!inband(hz, b)) {
            char text[32];
            decimaltext(hz, text, sizeof text);
            name(*r.list, csv.line, col, col == FREQUENCY ? freq : trimmed(cell(r, DUPLEX)).c_str(),
                 "%s%s MHz is not in %s, %s; the row is left out", col == FREQUENCY ? "" : "the transmit frequency ", text,
                 bandtexts[b].name, bandtexts[b].range);
            return;
        }
    }
    labelof(r, &ch);
    restof(r, &ch);
    ch.used = true;
    r.list->channels[location] = ch;
}

} // namespace chirp
