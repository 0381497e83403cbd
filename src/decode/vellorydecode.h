// The decoder's own data and operations: the image buffer and its readers,
// the radio type, and the decoding of one mode record into the statements of
// a mode block. Nothing here is shared with the generator but the core: the
// record's fields and its encoder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"
#include "record.h"

constexpr int MAXRECORDS = 128;
constexpr int IMAGESIZE = RECORDSIZE * MAXRECORDS;
// Exact decoding reads as many records as the generator writes.
constexpr int EXACTRECORDS = 256;
// One read of a hex or S-record line takes at most this many characters;
// the buffer also holds the terminating zero.
constexpr int LINEMAX = 255;
constexpr int INBUFSIZE = LINEMAX + 2;

constexpr uint64_t CHIPMAXBYTES = chips[std::size(chips) - 1].bytes;

// The radio types, indexes into rtype: each chooses its frequency formulas.
enum radiotype { RADIOLOW = 1, RADIOHIGH = 2, RADIOUHF1 = 3, RADIOUHF25 = 4, RADIO800 = 5 };

// The forms an input may look like.
enum imagelook { LOOKSNONE, LOOKSBINARY, LOOKSHEX, LOOKSSREC, LOOKSINTEL };

// The bytes of the input, as one read of the whole file gave them. readerror
// is the system error number that ended the read early, 0 if none: a
// reader that comes to the end of the bytes then fails as a read of the
// stream would.
struct Input {
    std::string_view bytes;
    std::size_t pos = 0;
    int readerror = 0;
};
// The next byte, or EOF at the end of the input; getback gives one back.
int nextbyte(Input &in);
void getback(Input &in);
// The end came, and it came by a read error.
bool readfailed(const Input &in);

// Where the run writes: standard output and its messages as the program
// writes them, or strings that a caller of the library keeps. outfailed
// tells that a write of standard output failed, so that the run stops.
// open is -f or the file operand: 0, or the system error number of the
// failed open; read gives the whole of the input opened last, or of
// standard input when none was.
struct Decodeio {
    std::function<void(std::string_view)> out;
    Diagnostics *messages;
    std::function<bool()> outfailed;
    std::function<int(const std::string &name)> open;
    std::function<Input()> read;
};

// One run of the decoder: the image and the readers' counters, the radio
// type and where the output goes. Every call of the library makes its own.
struct Decoder {
    Decodeio *io = nullptr;
    // The radio type of the run, a radiotype.
    unsigned radio = RADIOHIGH;
    // The image: record r holds image bytes 16 r to 16 r + 15. The S-record
    // and binary readers address it by image byte address instead, as
    // bigbuf[address / RECORDSIZE][address % RECORDSIZE].
    unsigned bigbuf[EXACTRECORDS][RECORDSIZE] = {};
    // The records the readers take: MAXRECORDS, or EXACTRECORDS for exact
    // decoding.
    int recordlimit = MAXRECORDS;
    int offset = 0;     // hex lines accepted so far: the next record to fill
    int maxused = 0;    // one past the highest image byte filled
    // Set when the input held more than recordlimit records; the excess is
    // dropped and the run says so once. With blanktail set, blank bytes
    // beyond recordlimit records (a chip's padding) are dropped without a
    // word.
    int overflow = 0;
    int blanktail = 0;
    // One past the highest image byte the input gave, the bytes beyond the
    // buffer included (of a binary input, as far as the largest chip once
    // one was not blank): the size of the chip a dump was read from.
    uint64_t imageextent = 0;
    // The exact decoding names the form an input seems to be in when the
    // reader of the form asked for refuses a line of it, or reads it as
    // binary, and the line refused.
    int formhints = 0;
    imagelook binlook = LOOKSNONE;  // the look of a binary input, under formhints
    // Intel HEX: data records go to bigbuf at ihexbase plus their address,
    // which the extended address records set; the end record sets
    // ihexended.
    unsigned long ihexbase = 0;
    int ihexended = 0;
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
void appendf(std::string &to, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// One run of vellorydecode: words are its command line, the program's name
// first. Returns the exit status. Nothing here ends the process.
int rundecode(const std::vector<std::string> &words, Decodeio *io);

inline constexpr char rtype[6][16] = {
    "invalid", "low band", "high band", "UHF range 1", "UHF ranges 2-5", "800",
};
// The option that names each radio type, from RADIOLOW on.
inline constexpr char bandoption[] = "LHUW8";

// Appends the statements of one mode block for the record to out, as a
// radio of the radio type reads it.
void decode(std::string &out, unsigned radio, std::span<const unsigned, RECORDSIZE> record);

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
// its option.
void warnband(Decoder &d, int nrecords);
// The records of the first nrecords of the image up to the last that is
// not blank.
int definedrecords(const Decoder &d, int nrecords);

// The readers return the new value of maxused, or READBAD for input that is
// not an image of their form.
constexpr int READBAD = -1;
int hexbin(Decoder &d, const char *inbuf);
int srecbin(Decoder &d, const char *inbuf);
int rawbin(Decoder &d, Input &in);
// Intel HEX: one line, its CR LF or LF included. READBAD, with why set, for
// a line that is no record, a wrong checksum among them.
constexpr int IHEXMAXBYTES = 5 + 255;
constexpr int IHEXLINEMAX = 1 + 2 * IHEXMAXBYTES;
int ihexbin(Decoder &d, const char *inbuf, const char **why);
// Reads one line of at most LINEMAX characters into inbuf (INBUFSIZE
// characters); a longer line comes back in pieces. LF, CR LF and CR alone
// each end a line, which keeps a LF at its end. Returns 0 at the end of the
// input.
int readline(char *inbuf, Input &in);
// Reads the whole image from in, in the form infmt (an imageform), into
// bigbuf and sets maxused. Reports bad input, and a read error naming the
// input name, on standard error and returns the exit status for it; EXITOK
// otherwise.
int readimage(Decoder &d, Input &in, int infmt, const char *name);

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
int readcsvrow(Input &in, Csvreader *r, Csvrow *row);
// vellorydecode -c: reads a CHIRP channel list from in and prints the
// description file of its channels for the radio type, each checked
// through the encoder; names on standard error every field the image holds
// otherwise than the list says. Returns the exit status: EXITBAD after a
// malformed row.
int decodechirp(Decoder &d, Input &in, const char *name);

// The time on the "# Decoded" line, with its newline: the instant that
// SOURCE_DATE_EPOCH names, in UTC, or the local time of the run. Returns
// EXITBAD, after saying why, when the variable holds anything but decimal
// digits.
constexpr int DECODEDTIMESIZE = 64;
int decodedtime(Decoder &d, char text[DECODEDTIMESIZE]);

// Exit statuses of the decoder. A file that cannot be opened, or standard
// output that cannot be written, ends the run with the system error number.
enum exitstatus {
    EXITOK = 0,
    EXITBAD = 14,       // the input is not an image of the chosen form
};

