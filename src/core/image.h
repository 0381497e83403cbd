// An image of mode records and its four forms: raw binary, hex lines,
// S-records and Intel HEX. Each form is one file of the core with its
// writer, its reader and its recogniser, over the one Image value below;
// both programs use them, and each keeps its own options that name a form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "textout.h"

constexpr int RECORDSIZE = 16;
// The most records an image holds: the generator's table, the exact
// decoding's buffer.
constexpr int IMAGERECORDS = 256;

// The EPROMs an image is written into: the generator pads an image to one
// (-p), and the decoder tells a dump of one by its size.
struct Chip {
    const char *name;
    long bytes;
};
inline constexpr Chip chips[] = {
    {"2716", 2048}, {"2732", 4096}, {"2764", 8192}, {"27128", 16384}, {"27256", 32768}, {"27512", 65536},
};
inline constexpr std::uint64_t CHIPMAXBYTES = chips[std::size(chips) - 1].bytes;

// IMAGENONE is the guess for bytes of no form.
enum imageform { IMAGENONE = 0, IMAGEBINARY = 1, IMAGEHEX = 2, IMAGESREC = 3, IMAGEINTEL = 4 };

// An image, and a reader's counters while it fills one. The caller owns it:
// every read starts from a fresh value.
//
// A writer writes bytes[0, used): the records in order, record r at byte
// 16 r. A reader sizes bytes to recordlimit records and fills them from the
// input: used is then one past the highest byte filled, and a byte beyond
// the buffer is dropped and sets overflow, unless blanktail is set and it
// is blank (0xFF), the padding of a chip. extent is one past the highest
// byte the input gave, those beyond the buffer included (of a binary input,
// as far as the largest chip once one was not blank): the size of the chip
// a dump was read from.
struct Image {
    std::vector<unsigned char> bytes;
    int used = 0;

    // Asked of a reader.
    int recordlimit = IMAGERECORDS;
    bool blanktail = false;
    std::string name = "standard input";   // the input, as messages name it
    int readerror = 0;  // the system error number that ended the input early, 0 if none

    // Found by a reader.
    bool overflow = false;
    std::uint64_t extent = 0;
    std::string err;            // lines for standard error, in order
    std::string refused;        // the line refused, as the reader took it
    long long refusedline = 0;  // its number, 0 when no line was refused

    // A reader's counters.
    long long line = 0;         // the line being read
    int offset = 0;             // hex lines taken: the next record to fill
    unsigned long ihexbase = 0; // Intel HEX: the extended address records' base
    bool ihexended = false;     // Intel HEX: the end record came
    // The line that gave each byte of the buffer, 0 for none: two records
    // that give one address different bytes are named.
    std::vector<long long> byteline;
    long long overlapline = 0;  // the last line named for that
};

// The result of a reader that refused its input: the message is in err.
constexpr int READBAD = -1;
// Line-based reading: one read takes at most LINEMAX characters of a hex or
// S-record line (a longer one comes in pieces); a piece also holds its LF
// and the terminating zero.
constexpr int LINEMAX = 255;
constexpr int INBUFSIZE = LINEMAX + 2;
// The longest Intel HEX record: count, address, type, 255 data bytes and
// the checksum, in hex after the colon.
constexpr int IHEXMAXBYTES = 5 + 255;
constexpr int IHEXLINEMAX = 1 + 2 * IHEXMAXBYTES;

// Each form's writer appends the image in that form to out.
void writebinary(const Image &image, std::string &out);
void writehex(const Image &image, std::string &out);
void writesrecord(const Image &image, std::string &out);
void writeihex(const Image &image, std::string &out);

// Each form's reader reads the whole input into image. Returns 0, READBAD
// after a refused line (its message in err, the line in refused), or the
// input's readerror, after a line naming it, when the reader came to the
// end of the input that the error cut short.
int readbinary(std::string_view input, Image &image);
int readhex(std::string_view input, Image &image);
int readsrecord(std::string_view input, Image &image);
int readihex(std::string_view input, Image &image);

// One line of a form, into an image that startreading began: the new value
// of used, or READBAD for a line that is not of the form. ihexbin sets why
// for a refused line.
int hexbin(Image &image, const char *inbuf);
int srecbin(Image &image, const char *inbuf);
int ihexbin(Image &image, const char *inbuf, const char **why);

// Each form's recogniser: whether the line p[0, n), without its line end,
// is one of the form; of binary, whether the bytes hold one that no text
// holds.
bool hexline(const unsigned char *p, std::size_t n);
bool srecline(const unsigned char *p, std::size_t n);
bool intelline(const unsigned char *p, std::size_t n);
bool binarybytes(const unsigned char *p, std::size_t n);

// The forms, what each is called and its reader, writer and recogniser.
struct Formentry {
    imageform form;
    const char *name;   // "S-records"
    int (*read)(std::string_view input, Image &image);
    void (*write)(const Image &image, std::string &out);
    bool (*recognise)(const unsigned char *p, std::size_t n);
};
const Formentry *formentry(imageform form);

// The form n bytes seem to be in, the start of an input, or a line as a
// reader took it (wholeline: then a zero byte ended the line, if any). The
// test of binary comes first: text of a form is no binary image.
imageform guessform(const unsigned char *p, std::size_t n, bool wholeline);

// Whether the reader of the form, given these bytes as the start of its
// input, reads nothing after them whatever follows: it refused a line of
// them, came to the Intel HEX end record, or, of binary, read as far as it
// looks. A program that reads a stream stops there, and gives the reader
// the same result as the whole stream would.
bool readstops(std::string_view start, imageform form, const Image &asked);

// The image in the form asked, appended to out; the reader of a form.
void writeimage(imageform form, const Image &image, std::string &out);
int readimage(std::string_view input, imageform form, Image &image);

// Shared by the forms' files.
int hexvalue(char c);
// Reads the ndigits hex digits at pos of a line of len characters into
// value: Field::lineends when the line ends first, Field::nothex when one of
// them is no hex digit.
enum class Field { read, lineends, nothex };
Field hexfield(const char *line, std::size_t len, std::size_t pos, std::size_t ndigits, std::uint64_t *value);
// The buffer's size in bytes, and the reader's start: bytes sized and
// cleared, the counters at zero.
std::uint64_t imagesize(const Image &image);
void startreading(Image &image);
// Stores a byte at an image address; reach is the end of what a record
// covers, as used counts it.
void store(Image &image, std::uint64_t address, unsigned value);
int reach(const Image &image, std::uint64_t end);
// Appends a line that the read error of the input ended it, and returns the
// error number.
int readfailed(Image &image);
// The reading of hex lines and S-records, one line through linebin at a
// time: pieces of at most LINEMAX characters, each with its LF where the
// line ends in LF, CR LF or CR alone.
bool nextline(std::string_view input, std::size_t &pos, char inbuf[INBUFSIZE]);
int readlines(std::string_view input, Image &image, int (*linebin)(Image &image, const char *inbuf));
