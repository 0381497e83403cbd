// The decoder's own data and operations: the image buffer and its readers,
// the radio type, and the decoding of one mode record into the statements of
// a mode block. Nothing here is shared with the generator but the core: the
// record's fields and its encoder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <span>
#include <string>

#include "record.h"

constexpr int MAXRECORDS = 128;
constexpr int IMAGESIZE = RECORDSIZE * MAXRECORDS;
// Exact decoding reads as many records as the generator writes.
constexpr int EXACTRECORDS = 256;
// One read of a hex or S-record line takes at most this many characters;
// the buffer also holds the terminating zero.
constexpr int LINEMAX = 255;
constexpr int INBUFSIZE = LINEMAX + 2;

// The image: record r holds image bytes 16 r to 16 r + 15. The S-record and
// binary readers address it by image byte address instead, as
// bigbuf[address / RECORDSIZE][address % RECORDSIZE].
extern unsigned bigbuf[EXACTRECORDS][RECORDSIZE];
// The records the readers take: MAXRECORDS, or EXACTRECORDS for exact
// decoding.
extern int recordlimit;
extern int offset;      // hex lines accepted so far: the next record to fill
extern int maxused;     // one past the highest image byte filled
// Set when the input held more than recordlimit records; the excess is
// dropped and the run says so once. With blanktail set, blank bytes beyond
// recordlimit records (a chip's padding) are dropped without a word.
extern int overflow;
extern int blanktail;
// One past the highest image byte the input gave, the bytes beyond the
// buffer included (of a binary input, as far as the largest chip once one
// was not blank): the size of the chip a dump was read from.
extern uint64_t imageextent;
constexpr uint64_t CHIPMAXBYTES = chips[std::size(chips) - 1].bytes;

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

// Exact decoding of the first nrecords records of bigbuf: the global
// statements and mode blocks that the generator turns into the same image,
// on out; a line on the standard error stream for every field that no text
// reproduces.
void decodeexact(int nrecords, FILE *out);
// The argument of vellorygen -p that writes the blank records beyond the
// nrecords records read again, to the extent of the input: the chip of that
// size, or else the size in bytes. Empty where the records read are the
// whole input, or no -p writes its size.
std::string padoption(int nrecords, uint64_t extent);
// When a frequency of the records lies outside the band of the radio type,
// and decoded as another band every frequency lies in that band and the
// exact decoding brings back every record, a line on the standard error
// stream names that band and its option.
void warnband(int nrecords, unsigned radiotype);
// The records of the first nrecords up to the last that is not blank.
int definedrecords(int nrecords);

// The readers return the new value of maxused, or READBAD for input that is
// not an image of their form.
constexpr int READBAD = -1;
int hexbin(const char *inbuf);
int srecbin(const char *inbuf);
int rawbin(FILE *in);
// Intel HEX: one line, its CR LF or LF included. Data records go to bigbuf
// at ihexbase plus their address, which the extended address records set;
// the end record sets ihexended. READBAD, with why set, for a line that is
// no record, a wrong checksum among them.
constexpr int IHEXMAXBYTES = 5 + 255;
constexpr int IHEXLINEMAX = 1 + 2 * IHEXMAXBYTES;
extern unsigned long ihexbase;
extern int ihexended;
int ihexbin(const char *inbuf, const char **why);
// Reads one line of at most LINEMAX characters into inbuf (INBUFSIZE
// characters); a longer line comes back in pieces. LF, CR LF and CR alone
// each end a line, which keeps a LF at its end. Returns 0 at the end of the
// input.
int readline(char *inbuf, FILE *in);
// Reads the whole image from in, in the form infmt (an imageform), into bigbuf and sets maxused. Reports bad input, and a read
// error naming the input name, on the standard error stream and returns the
// exit status for it; EXITOK otherwise.
int readimage(FILE *in, int infmt, const char *name);

// The exact decoding names the form an input seems to be in when the reader
// of the form asked for refuses a line of it, or reads it as binary, and the
// line refused; set by main.
extern int formhints;
enum imagelook { LOOKSNONE, LOOKSBINARY, LOOKSHEX, LOOKSSREC, LOOKSINTEL };
// The look of n bytes, the start of an input, or a line as fgets read it
// (wholeline: then no byte after a zero came).
imagelook looksof(const unsigned char *p, std::size_t n, bool wholeline);
// "S-records, which -s reads" and the like.
const char *lookname(imagelook look);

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

