// The decoder's own data and operations: a run's context, the reading of an
// image (its forms are the core's), the radio type, the decoding of one mode
// record into the statements of a mode block, the exact decoding and the
// reading of CHIRP channel lists. Nothing here is shared with the generator
// but the core: the record's fields, its encoder and the image forms.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv.h"
#include "diagnostics.h"
#include "exitstatus.h"
#include "image.h"
#include "record.h"

constexpr int MAXRECORDS = 128;
constexpr int IMAGESIZE = RECORDSIZE * MAXRECORDS;
// Exact decoding reads as many records as the generator writes.
constexpr int EXACTRECORDS = 256;
// The radio types, indexes into rtype: each chooses its frequency formulas.
enum radiotype { RADIOLOW = 1, RADIOHIGH = 2, RADIOUHF1 = 3, RADIOUHF25 = 4, RADIO800 = 5 };

inline constexpr char rtype[6][16] = {
    "invalid", "low band", "high band", "UHF range 1", "UHF ranges 2-5", "800",
};
// The option that names each radio type, from RADIOLOW on.
inline constexpr char bandoption[] = "LHUW8";
// The band whose formulas a radio type reads a record by; a type out of
// the range reads as the high band.
constexpr band radioband(unsigned radiotype)
{
    return radiotype >= RADIOLOW && radiotype <= RADIO800 ? static_cast<band>(radiotype - RADIOLOW) : HIGHBAND;
}

// Where the run writes: standard output and its messages as the program
// writes them, or strings that a caller of the library keeps. outfailed
// tells that a write of standard output failed, so that the run stops.
// open is -f or the file operand: 0, or the system error number of the
// failed open; read gives the whole of the input opened last, or of
// standard input when none was, or of an image in the form infmt (0 for a
// channel list) as much as the reader of that form reads of it.
struct Decodeio {
    std::function<void(std::string_view)> out;
    Diagnostics *messages;
    std::function<bool()> outfailed;
    std::function<int(const std::string &name)> open;
    std::function<Inbytes(int infmt, const Image &asked)> read;
};

// One run of the decoder: the image with the reader's counters, the radio
// type and where the output goes. Every call of the library makes its own.
struct Decoder {
    Decodeio *io = nullptr;
    // The radio type of the run, a radiotype.
    unsigned radio = RADIOHIGH;
    Image image;
};

// Text for standard output, and a message, written as printf writes them.
// A message is text for standard error, its line end included: one that
// begins with "warning:" is a warning, one without a line end a piece of
// a line.
void outf(Decoder &d, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void errf(Decoder &d, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void outtext(Decoder &d, std::string_view text);
void errtext(Decoder &d, std::string_view text);
// A message of the line of the input, the mode and the column (0 for none)
// it is about, without its line end.
void notef(Decoder &d, Severity severity, long long line, int mode, int column, const char *fmt, ...)
    __attribute__((format(printf, 6, 7)));

// One run of vellorydecode: words are its command line, the program's name
// first. Returns the exit status. Nothing here ends the process.
int rundecode(const std::vector<std::string> &words, Decodeio *io);

// Appends the statements of one mode block for the record to out, as a
// radio of the radio type reads it.
void decode(std::string &out, unsigned radio, std::span<const unsigned char, RECORDSIZE> record);

// Exact decoding of the first nrecords records of the image: the global
// statements and mode blocks that the generator turns into the same image,
// on standard output; a message for every field that no text reproduces.
void decodeexact(Decoder &d, int nrecords);
// The argument of vellorygen -p that writes the blank records beyond the
// nrecords records read again, to the extent of the input: the chip of that
// size, or else the size in bytes. Empty where the records read are the
// whole input, or no -p writes its size.
std::string padoption(int nrecords, uint64_t extent);
// When a frequency of the records lies outside the band of the radio type,
// and decoded as another band every frequency lies in that band and the
// exact decoding brings back every record, a message names that band and
// its option. The frequencies of records of the reference code 1 (greffreq)
// count for no band.
void warnband(Decoder &d, int nrecords);
// The records of the first nrecords up to the last that is not blank.
int definedrecords(const Image &image, int nrecords);

// Reads in into bytes: the whole of it, or of an image in the form infmt
// until the reader of the form reads no further, so that an endless stream
// (a device, a pipe) ends where the reader stops. Returns the system error
// number of a read that failed, 0 otherwise.
int readall(FILE *in, std::string &bytes, int infmt, const Image &asked);
// Reads the image from input, in the form infmt (an imageform), into the
// run's image (whose recordlimit and blanktail the caller sets): says the
// reader's messages, after a refused line the form it looks like (every
// hint the exact decoding gives with formhints), and when records beyond
// recordlimit were dropped. Returns the exit status.
int loadimage(Decoder &d, std::string_view input, int readerror, int infmt, bool formhints);
// "S-records, which -s reads" and the like: a form and the option that
// reads it.
const char *lookname(imageform look);

// vellorydecode -c: reads a CHIRP channel list from in and prints the
// description file of its channels for the radio type, each checked
// through the encoder; names every field the image holds otherwise than
// the list says. Returns the exit status: EXITBAD after a malformed row.
int decodechirp(Decoder &d, Inbytes &in, const char *name);

// The time on the "# Decoded" line, with its newline: the instant that
// SOURCE_DATE_EPOCH names, in UTC, or the local time of the run. Returns
// EXITBAD, after saying why, when the variable holds anything but decimal
// digits.
constexpr int DECODEDTIMESIZE = 64;
int decodedtime(Decoder &d, char text[DECODEDTIMESIZE]);
