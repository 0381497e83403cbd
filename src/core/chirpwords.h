// CHIRP's words in a channel list, which vellorygen -c writes and
// vellorydecode -c reads: the columns of its header, its tone modes and the
// sides of a cross mode. One vocabulary, so that what one program writes
// the other reads.
#pragma once

#include <string>

namespace chirp {

// The columns both programs use, by CHIRP's header names, in CHIRP's order.
enum column {
    LOCATION, NAME, FREQUENCY, DUPLEX, OFFSET, TONE, RTONEFREQ, CTONEFREQ, DTCSCODE, DTCSPOLARITY,
    RXDTCSCODE, CROSSMODE, MODE, TSTEP, SKIP, POWER, COMMENT, NCOLUMNS
};
inline constexpr const char *columnnames[NCOLUMNS] = {
    "Location", "Name",       "Frequency", "Duplex", "Offset", "Tone",  "rToneFreq", "cToneFreq", "DtcsCode",
    "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep", "Skip", "Power", "Comment",
};
// The columns CHIRP writes after them, which the radio has no use for.
inline constexpr const char *digitalcolumns[] = {"URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"};

// The header line CHIRP writes, its line end included.
inline std::string header()
{
    std::string h;
    for (const char *c : columnnames) {
        if (!h.empty())
            h += ',';
        h += c;
    }
    for (const char *c : digitalcolumns) {
        h += ',';
        h += c;
    }
    h += '\n';
    return h;
}

// The words of the Tone column.
struct Tonemodes {
    const char *tone;       // a transmit tone
    const char *tsql;       // one tone both ways
    const char *dtcs;       // one code both ways
    const char *cross;      // each side as CrossMode says
    const char *tsqlr;      // reverse tone squelch
    const char *dtcsr;      // reverse code squelch
};
inline constexpr Tonemodes tonemodes = {"Tone", "TSQL", "DTCS", "Cross", "TSQL-R", "DTCS-R"};

// A cross mode is the transmit side, "->", and the receive side, each one
// of these: none, a tone, a code ("Tone->DTCS", "->Tone").
inline constexpr const char *crosssides[3] = {"", "Tone", "DTCS"};
inline constexpr char crossarrow[] = "->";
// The cross mode CHIRP writes where a row uses none.
inline constexpr char unusedcross[] = "Tone->Tone";

} // namespace chirp
