// The CSV reader of -c: rows of fields as spreadsheets and CHIRP write
// them, with quoted fields (which may hold separators, doubled quotation
// marks and line ends), CR LF line ends, a byte order mark before the
// first row, and comment lines beginning with #.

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

} // namespace

int readcsvrow(Input &in, Csvreader *r, Csvrow *row)
{
    for (;;) {
        row->nfields = 0;
        row->used = 0;
        row->field[0] = row->text;
        row->line = r->line + 1;
        row->toolong = false;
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
        if (c == '#' || c == '\n' || (c == '\r' && (c = readchar(in, r)) == '\n') || c == EOF) {
            // A comment or an empty line: no row.
            while (c != '\n' && c != EOF)
                c = readchar(in, r);
            if (c == EOF)
                return 0;
            continue;
        }
        bool quoted = false;
        bool fits = true;
        for (;;) {
            if (c == EOF) {
                fits = fits && endfield(row);
                break;
            }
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
                } else if (c == '\r') {
                    // CR LF in a field is its line end, as LF is.
                    int after = readchar(in, r);
                    if (after == '\n') {
                        r->line++;
                        fits = fits && put(row, '\n');
                    } else {
                        giveback(r, after);
                        fits = fits && put(row, '\r');
                    }
                } else {
                    if (c == '\n')
                        r->line++;
                    fits = fits && put(row, static_cast<char>(c));
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                fits = fits && endfield(row);
            } else if (c == '\n') {
                fits = fits && endfield(row);
                break;
            } else if (c == '\r') {
                int after = readchar(in, r);
                if (after == '\n' || after == EOF) {
                    fits = fits && endfield(row);
                    break;
                }
                giveback(r, after);
                fits = fits && put(row, '\r');
            } else {
                fits = fits && put(row, static_cast<char>(c));
            }
            c = readchar(in, r);
        }
        row->toolong = !fits;
        return 1;
    }
}
