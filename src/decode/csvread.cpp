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

} // namespace

int readcsvrow(FILE *in, Csvreader *r, Csvrow *row)
{
    for (;;) {
        row->nfields = 0;
        row->used = 0;
        row->field[0] = row->text;
        row->line = r->line + 1;
        row->toolong = false;
        int c = getc(in);
        if (c == EOF)
            return 0;
        r->line++;
        if (!r->started) {
            r->started = true;
            // The UTF-8 byte order mark that Windows tools put first.
            if (c == 0xEF) {
                int c2 = getc(in);
                int c3 = c2 == 0xBB ? getc(in) : EOF;
                if (c2 == 0xBB && c3 == 0xBF) {
                    c = getc(in);
                } else {
                    if (c3 != EOF)
                        ungetc(c3, in);
                    if (c2 != EOF && c2 != 0xBB)
                        ungetc(c2, in);
                }
            }
        }
        if (c == '#' || c == '\n' || (c == '\r' && (c = getc(in)) == '\n') || c == EOF) {
            // A comment or an empty line: no row.
            while (c != '\n' && c != EOF)
                c = getc(in);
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
                    int next = getc(in);
                    if (next == '"') {
                        fits = fits && put(row, '"');
                    } else {
                        quoted = false;
                        c = next;
                        continue;
                    }
                } else if (c == '\r') {
                    int next = getc(in);
                    if (next != '\n')
                        fits = fits && put(row, '\r');
                    if (next == EOF) {
                        c = next;
                        continue;
                    }
                    if (next == '\n')
                        r->line++;
                    fits = fits && put(row, next == '\n' ? '\n' : static_cast<char>(next));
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
                int next = getc(in);
                if (next == '\n' || next == EOF) {
                    fits = fits && endfield(row);
                    break;
                }
                ungetc(next, in);
                fits = fits && put(row, '\r');
            } else {
                fits = fits && put(row, static_cast<char>(c));
            }
            c = getc(in);
        }
        row->toolong = !fits;
        return 1;
    }
}
