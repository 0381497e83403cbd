// vellorydecode -c, the messages: each is kept with its row while the list
// is read, and said once the list is read, in row order, a kind that
// several rows share said once with its rows.

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "chirpin.h"

namespace chirp {

namespace {

// A column's name, or "field N" for a field the header gives no column
// this program reads (col -N).
std::string colname(int col)
{
    return col >= 0 ? columnnames[col] : "field " + std::to_string(-col);
}

} // namespace

void namerow(Listreader &l, const std::string &who)
{
    l.current = who;
}

void name(Listreader &l, long long line, int col, const char *value, const char *fmt, ...)
{
    char text[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    auto key = std::make_pair(col, std::string(text));
    auto at = l.kindat.find(key);
    if (at == l.kindat.end()) {
        if (l.kinds.size() >= MAXKINDS) {
            l.unsaid++;
            return;
        }
        at = l.kindat.emplace(key, l.kinds.size()).first;
        l.kinds.push_back(Kind{col, text, {}, 0});
    }
    Kind &k = l.kinds[at->second];
    if (k.rows.size() < KINDROWS)
        k.rows.push_back(Said{line, l.current, value});
    else
        k.more++;
}

namespace {

// A message line as standard error shows it: a control character of the
// list escaped (\r, \n, \t, \x1b), so that a cell cannot move the cursor
// or end the line.
void sayline(Decoder &d, const std::string &line)
{
    std::string out;
    for (char ch : line) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            appendf(out, "\\x%02x", c);
        else
            out += ch;
    }
    out += '\n';
    errtext(d, out);
}

// "line L (WHO)", the row of a message.
std::string rowtext(const Said &s)
{
    return "line " + std::to_string(s.line) + (s.who.empty() ? "" : " (" + s.who + ")");
}

} // namespace

void saynotes(Listreader &l)
{
    Decoder &d = *l.d;
    for (Kind &k : l.kinds)
        std::stable_sort(k.rows.begin(), k.rows.end(), [](const Said &a, const Said &b) { return a.line < b.line; });
    std::vector<const Kind *> order;
    for (const Kind &k : l.kinds)
        order.push_back(&k);
    std::stable_sort(order.begin(), order.end(),
                     [](const Kind *a, const Kind *b) { return a->rows[0].line < b->rows[0].line; });
    for (const Kind *k : order) {
        std::string col = colname(k->col);
        if (k->rows.size() == 1 && k->more == 0) {
            const Said &s = k->rows[0];
            sayline(d, rowtext(s) + ", " + col + (s.value.empty() ? "" : " ") + s.value + ": " + k->text);
            continue;
        }
        std::string values;
        for (const Said &s : k->rows)
            if (!s.value.empty() && (", " + values + ", ").find(", " + s.value + ", ") == std::string::npos)
                values += (values.empty() ? "" : ", ") + s.value;
        std::string text = k->text;
        const std::string one = "; the row is left out";
        if (text.size() >= one.size() && text.compare(text.size() - one.size(), one.size(), one) == 0)
            text.replace(text.size() - one.size(), one.size(), "; the rows are left out");
        std::string line = col + (values.empty() ? "" : " ") + values + ": " + text + ":";
        for (size_t i = 0; i < k->rows.size(); i++)
            line += (i == 0 ? " " : ", ") + rowtext(k->rows[i]);
        if (k->more > 0)
            line += " and " + std::to_string(k->more) + " more rows";
        sayline(d, line);
    }
    if (l.unsaid > 0)
        sayline(d, "and " + std::to_string(l.unsaid) + " more messages of other kinds");
    l.kinds.clear();
    l.kindat.clear();
    l.unsaid = 0;
    l.current.clear();
}

// A malformed row: named, left out, and the run ends with status 14.
void refuse(Listreader &l, long long line, int col, const char *value, const char *why)
{
    name(l, line, col, value, "%s; the row is left out", why);
    l.malformed = true;
}

} // namespace chirp
