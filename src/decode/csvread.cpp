// The CSV reader of -c: rows of fields as spreadsheets and CHIRP write
// them, with quoted fields (which may hold separators, doubled quotation
// marks and line ends), CR, CR LF or LF line ends, a byte order mark
// before the first row, and comment lines beginning with # before the
// header.

#include <cstdio>
#include <cstring>

#include "vellorydecode.h"

namespace {

// Appends c to the row's text; false when the row outgrows its buffer.
bool put(Csvrow *row, char c)
{
    if (row->used >= sizeof row->text)
        return false;
    row->text[row->used++] = c;
    return true;
}

bool endfield(Csvrow *row)
{
    if (!put(row, 0) || row->nfields >= CSVMAXFIELDS)
        return false;
    row->nfields++;
    if (row->nfields < CSVMAXFIELDS)
        row->field[row->nfields] = row->text + row->used;
    return true;
}

// The next character, after those given back.
int readchar(Input &in, Csvreader *r)
{
    if (r->nback > 0)
        return r->back[--r->nback];
    return nextbyte(in);
}

void giveback(Csvreader *r, int c)
{
    if (c != EOF && r->nback < 2)
        r->back[r->nback++] = c;
}

// True when c ends a line: LF, CR, or CR LF, whose LF is read here.
bool lineend(Input &in, Csvreader *r, int c)
{
    if (c == '\n')
        return true;
    if (c != '\r')
        return false;
    int after = readchar(in, r);
    if (after != '\n')
        giveback(r, after);
    return true;
}

} // namespace

int readcsvrow(Input &in, Csvreader *r, Csvrow *row)
{
    for (;;) {
        row->nfields = 0;
        row->used = 0;
        row->field[0] = row->text;
        row->line = r->line + 1;
        row->toolong = false;
        row->nulfield = -1;
        row->openquote = 0;
        row->quotefield = 0;
        int c = readchar(in, r);
        if (c == EOF)
            return 0;
        r->line++;
        if (!r->started) {
            r->started = true;
            // The UTF-8 byte order mark that Windows tools put first.
            if (c == 0xEF) {
                int c2 = readchar(in, r);
                int c3 = c2 == 0xBB ? readchar(in, r) : EOF;
                if (c2 == 0xBB && c3 == 0xBF) {
                    c = readchar(in, r);
                } else {
                    // Not the mark: the bytes read past the first come
                    // again, the last read first out.
                    giveback(r, c3);
                    giveback(r, c2);
                }
            }
        }
        if (c == EOF)
            return 0;
        if (lineend(in, r, c))
            continue;
        if (c == '#' && !r->body) {
            // A comment line: no row.
            while (c != EOF && !lineend(in, r, c))
                c = readchar(in, r);
            if (c == EOF)
                return 0;
            continue;
        }
        bool quoted = false;
        bool fits = true;
        bool afterlineend = false;  // in a field: its last character ended a line
        for (;;) {
            if (c == EOF) {
                fits = fits && endfield(row);
                break;
            }
            if (c == 0 && row->nulfield < 0)
                row->nulfield = row->nfields;
            if (quoted) {
                if (c == '"') {
                    int after = readchar(in, r);
                    if (after == '"') {
                        fits = fits && put(row, '"');
                    } else {
                        quoted = false;
                        c = after;
                        continue;
                    }
                } else if (lineend(in, r, c)) {
                    // A line end in a field is LF, whichever the file uses.
                    r->line++;
                    fits = fits && put(row, '\n');
                    c = readchar(in, r);
                    afterlineend = true;
                    continue;
                } else {
                    fits = fits && put(row, static_cast<char>(c));
                }
            } else if (c == '"') {
                quoted = true;
                row->openquote = r->line;
                row->quotefield = row->nfields;
            } else if (c == ',') {
                fits = fits && endfield(row);
            } else if (lineend(in, r, c)) {
                fits = fits && endfield(row);
                break;
            } else {
                fits = fits && put(row, static_cast<char>(c));
            }
            c = readchar(in, r);
            afterlineend = false;
        }
        if (!quoted)
            row->openquote = 0;
        row->toolong = !fits;
        // An input that ends in a quoted line end has no line after it.
        row->endline = afterlineend && c == EOF ? r->line - 1 : r->line;
        return 1;
    }
}
