// CSV as spreadsheets and CHIRP write it, both ways: a field quoted for
// writing, and rows of fields read back, with quoted fields (which may hold
// separators, doubled quotation marks and line ends), CR, CR LF or LF line
// ends, a byte order mark before the first row, and comment lines before
// the header. The two halves live together because each must read what
// the other writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of the input, as one read of the whole file gave them. readerror
// is the system error number that ended the read early, 0 if none: a
// reader that comes to the end of the bytes then fails as a read of the
// stream would.
struct Inbytes {
    std::string_view bytes;
    std::size_t pos = 0;
    int readerror = 0;
};
// The next byte, or EOF at the end of the input; getback gives one back.
int nextbyte(Inbytes &in);
void getback(Inbytes &in);
// The end came, and it came by a read error.
bool readfailed(const Inbytes &in);

// A field as CSV needs it, appended to f: quoted when it holds a
// separator, a quotation mark, a line end or blanks at its ends, with its
// quotation marks doubled.
void csvfield(std::string &f, const char *s);

// The reader. A row's fields are zero-terminated texts in its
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
int readcsvrow(Inbytes &in, Csvreader *r, Csvrow *row);
