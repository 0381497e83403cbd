// The decoder's own data and operations: the reading of an image (its forms
// are the core's), the radio type, and the decoding of one mode record into
// the statements of a mode block. Nothing here is shared with the generator but the core: the
// record's fields and its encoder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "record.h"

constexpr int MAXRECORDS = 128;
constexpr int IMAGESIZE = RECORDSIZE * MAXRECORDS;
// Exact decoding reads as many records as the generator writes.
constexpr int EXACTRECORDS = 256;
// The radio types, indexes into rtype: each chooses its frequency formulas.
enum radiotype { RADIOLOW = 1, RADIOHIGH = 2, RADIOUHF1 = 3, RADIOUHF25 = 4, RADIO800 = 5 };
// The radio type of the run, a radiotype.
extern unsigned radio;

extern const char rtype[6][16];
// The option that names each radio type, from RADIOLOW on.
inline constexpr char bandoption[] = "LHUW8";

// Prints the statements of one mode block for the record in binbuf, on
// standard output or on out. Complements bytes 0-3 of binbuf in place, so the
// caller hands it a copy.
void decode(std::span<unsigned, RECORDSIZE> binbuf);
void decode(std::span<unsigned, RECORDSIZE> binbuf, FILE *out);

// Exact decoding of the first nrecords records of the image: the global
// statements and mode blocks that the generator turns into the same image,
// on out; a line on the standard error stream for every field that no text
// reproduces.
void decodeexact(const Image &image, int nrecords, FILE *out);
// The argument of vellorygen -p that writes the blank records beyond the
// nrecords records read again, to the extent of the input: the chip of that
// size, or else the size in bytes. Empty where the records read are the
// whole input, or no -p writes its size.
std::string padoption(int nrecords, uint64_t extent);
// When a frequency of the records lies outside the band of the radio type,
// and decoded as another band every frequency lies in that band and the
// exact decoding brings back every record, a line on the standard error
// stream names that band and its option. The frequencies of records of the
// reference code 1 (greffreq) count for no band.
void warnband(const Image &image, int nrecords, unsigned radiotype);
// The records of the first nrecords up to the last that is not blank.
int definedrecords(const Image &image, int nrecords);

// Reads the whole of in into bytes; returns the system error number of a
// read that failed, 0 when the input came to its end.
int readall(FILE *in, std::string &bytes);
// Reads the image from input, in the form infmt (an imageform), into image
// (whose recordlimit and blanktail the caller sets): writes the reader's
// messages on standard error, after a refused line the form it looks like
// (every hint the exact decoding gives with formhints), and says when
// records beyond recordlimit were dropped. Returns the exit status.
int loadimage(std::string_view input, int readerror, int infmt, bool formhints, Image &image);
// "S-records, which -s reads" and the like: a form and the option that
// reads it.
const char *lookname(imageform look);

// The CSV reader of -c. A row's fields are zero-terminated texts in its
// buffer; line is the physical line the row begins on. toolong: the row
// held more than its buffer or CSVMAXFIELDS fields, and is cut. nulfield:
// the first field that holds a NUL byte (-1 none), which its text would end
// at. openquote: the line of a quotation mark that the input ends inside
// (0 none), opening field quotefield.
constexpr int CSVMAXFIELDS = 64;
struct Csvrow {
    int nfields;
    const char *field[CSVMAXFIELDS];
    char text[4096];
    size_t used;
    long long line;
    bool toolong;
    int nulfield;
    long long openquote;
    int quotefield;
    long long endline;  // the physical line the row ends on
};
struct Csvreader {
    long long line;     // physical lines read so far
    bool started;       // past the byte order mark
    bool body;          // past the header, set by the caller: # begins a row there
    int back[2];        // characters read ahead and given back, the last first
    int nback;
};
// Reads the next row, passing over empty lines, and comment lines before
// the header; CR, CR LF and LF each end a line. 0 at the end of the input.
int readcsvrow(FILE *in, Csvreader *r, Csvrow *row);
// vellorydecode -c: reads a CHIRP channel list from in and prints the
// description file of its channels for the radio type, each checked
// through the encoder; names on standard error every field the image holds
// otherwise than the list says. Returns the exit status: EXITBAD after a
// malformed row.
int decodechirp(FILE *in, const char *name, FILE *out);

// The time on the "# Decoded" line, with its newline: the instant that
// SOURCE_DATE_EPOCH names, in UTC, or the local time of the run. Returns
// EXITBAD, after saying why, when the variable holds anything but decimal
// digits.
constexpr int DECODEDTIMESIZE = 64;
int decodedtime(char text[DECODEDTIMESIZE]);

// Exit statuses of the decoder. A file that cannot be opened, or standard
// output that cannot be written, ends the run with the system error number.
enum exitstatus {
    EXITOK = 0,
    EXITBAD = 14,       // the input is not an image of the chosen form
};

