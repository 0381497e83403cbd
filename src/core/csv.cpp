// CSV both ways (csv.h): the quoting of a field, and the reading of rows.

#include <cstdio>
#include <cstring>

#include "csv.h"

int nextbyte(Inbytes &in)
{
    if (in.pos >= in.bytes.size())
        return EOF;
    return static_cast<unsigned char>(in.bytes[in.pos++]);
}

void getback(Inbytes &in)
{
    if (in.pos > 0)
        in.pos--;
}

bool readfailed(const Inbytes &in)
{
    return in.readerror != 0 && in.pos >= in.bytes.size();
}

void csvfield(std::string &f, const char *s)
{
    size_t n = strlen(s);
    bool quote = n != 0 && (s[0] == ' ' || s[n - 1] == ' ' || strpbrk(s, ",\"\r\n") != nullptr);
    if (!quote) {
        f += s;
        return;
    }
    f += '"';
    for (const char *p = s; *p != 0; p++) {
        if (*p == '"')
            f += '"';
        f += *p;
    }
    f += '"';
}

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
int readchar(Inbytes &in, Csvreader *r)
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
bool lineend(Inbytes &in, Csvreader *r, int c)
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

int readcsvrow(Inbytes &in, Csvreader *r, Csvrow *row)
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
