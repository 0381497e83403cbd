// The words the hints are said in: keywords and tokens named as a user
// writes them, what the parser wanted, and how near a word is to a keyword.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "hints.h"
#include "keywords.h"
#include "oldtexts.h"
#include "grammar.hpp"

namespace hintwords {

bool isvalueword(int tok)
{
    return tok >= HIGH && tok <= ANDOR;
}

bool ismodestatement(int tok)
{
    return tok >= GREFFREQ && tok <= LABEL && !isglobal(tok) && tok != MODE && !isvalueword(tok);
}

bool iskeyword(int tok)
{
    return tok >= GREFFREQ && tok <= LABEL;
}

int kwtoken(std::string_view name)
{
    for (const Keyword &k : keywords())
        if (name == k.cmd)
            return k.cval;
    return -1;
}

void said(const Token &t, char *buf, std::size_t size)
{
    char kw[24];
    switch (t.tok) {
    case 0:
        snprintf(buf, size, "the end of the file");
        break;
    case DOUBLE:
        snprintf(buf, size, "the number %s", t.text);
        break;
    case INTEGER:
        snprintf(buf, size, "the whole number %s", t.text);
        break;
    case STRING:
        snprintf(buf, size, "the quoted text \"%s\"", t.text);
        break;
    case ERROR:
        snprintf(buf, size, "the unknown word %s", t.text);
        break;
    case ';':
    case '{':
    case '}':
        snprintf(buf, size, "a %c", t.tok);
        break;
    default:
        snprintf(buf, size, "the word %s", kwname(t.tok, kw, sizeof kw));
        break;
    }
}

// What the parser wanted, from its message: the names after "expecting ",
// separated by " or ".
Expected expected(const char *msg)
{
    Expected e{};
    const char *p = std::strstr(msg, ", expecting ");
    if (p == nullptr)
        return e;
    std::string_view rest(p + std::strlen(", expecting "));
    while (!rest.empty() && e.n < 8) {
        std::size_t or_ = rest.find(" or ");
        e.name[e.n++] = rest.substr(0, or_);
        if (or_ == std::string_view::npos)
            break;
        rest.remove_prefix(or_ + 4);
    }
    return e;
}

bool wants(const Expected &e, std::string_view name)
{
    return std::find(e.name, e.name + e.n, name) != e.name + e.n;
}

// The wanted names in words: "a number with a decimal point or no". An
// unknown word, which the parser admits where it reports one, is left out.
void wantedsaid(const Expected &e, char *buf, std::size_t size)
{
    std::size_t len = 0;
    buf[0] = 0;
    int listed = 0;
    int n = static_cast<int>(std::count_if(e.name, e.name + e.n, [](std::string_view s) { return s != "ERROR"; }));
    for (int i = 0; i < e.n; i++) {
        std::string_view name = e.name[i];
        if (name == "ERROR")
            continue;
        char kw[24];
        const char *words;
        if (name == "DOUBLE")
            words = "a number with a decimal point";
        else if (name == "INTEGER")
            words = "a whole number";
        else if (name == "STRING")
            words = "a quoted text";
        else if (name == "$end")
            words = "the end of the file";
        else if (name == "';'")
            words = "a ;";
        else if (name == "'{'")
            words = "a {";
        else if (name == "'}'")
            words = "a }";
        else
            words = kwname(kwtoken(name), kw, sizeof kw);
        const char *sep = listed == 0 ? "" : listed == n - 1 ? " or " : ", ";
        int w = snprintf(buf + len, size - len, "%s%s", sep, words);
        if (w < 0 || static_cast<std::size_t>(w) >= size - len)
            break;
        len += static_cast<std::size_t>(w);
        listed++;
    }
}

// The whole number's text with ".0": 100 as a tone is 100.0.
bool zerodecimals(const char *text, int *whole)
{
    const char *dot = std::strchr(text, '.');
    if (dot == nullptr || dot == text)
        return false;
    for (const char *p = dot + 1; *p != 0; p++)
        if (*p != '0')
            return false;
    *whole = static_cast<int>(dot - text);
    return true;
}

// The distance of two words, ignoring case: letters inserted, dropped,
// changed, or two neighbours swapped. Long words are not near any keyword.
int editdistance(std::string_view a, std::string_view b)
{
    constexpr std::size_t maxlen = 24;
    if (a.size() > maxlen || b.size() > maxlen)
        return 99;
    int d[maxlen + 1][maxlen + 1];
    auto low = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    for (std::size_t i = 0; i <= a.size(); i++)
        d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= b.size(); j++)
        d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); i++)
        for (std::size_t j = 1; j <= b.size(); j++) {
            int change = low(a[i - 1]) == low(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && low(a[i - 1]) == low(b[j - 2]) && low(a[i - 2]) == low(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// A near keyword is at most two slips away, and nearer than half the word.
bool near(int d, const char *word)
{
    return d <= 2 && 2 * d < static_cast<int>(std::strlen(word));
}

// The words that may stand where an unknown word was met, by the text of
// the grammar's message; the keywords of a mode block where it names none.
bool admitted(const char *expecting, int tok)
{
    if (expecting == nullptr || std::strcmp(expecting, BLOCKSTATEMENTS) == 0)
        return ismodestatement(tok);
    if (std::strcmp(expecting, "global config statements") == 0)
        return isglobal(tok) || tok == MODE;
    if (std::strcmp(expecting, "scan type") == 0)
        return tok == NONE || tok == NONPRI || tok == SGLPRI || tok == DBLPRI;
    if (std::strcmp(expecting, "YES or NO") == 0)
        return tok == YES || tok == NO;
    if (std::strcmp(expecting, "SELECTABLE or FIXED") == 0)
        return tok == SELECTABLE || tok == FIXED;
    if (std::strcmp(expecting, "squelch type") == 0)
        return tok == STDSTD || tok == ANDSTD || tok == ANDOR;
    return false;
}

bool prefixed(std::string_view a, std::string_view b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (a.size() < 2)
        return false;
    for (std::size_t i = 0; i < a.size(); i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool isunit(std::string_view w)
{
    constexpr std::string_view units[] = {"hz", "khz", "mhz", "ghz", "sec", "secs", "second", "seconds",
                                          "ms", "watt", "watts", "db"};
    for (std::string_view u : units)
        if (w.size() == u.size() && prefixed(w, u))
            return true;
    return w == "s" || w == "S" || w == "w" || w == "W";
}

} // namespace hintwords

void escapetext(const char *text, std::size_t n, char *out, std::size_t size)
{
    std::size_t k = 0;
    for (std::size_t i = 0; i < n && k + 5 <= size; i++) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\r' || c == '\t') {
            out[k++] = '\\';
            out[k++] = c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
        } else if (c < 0x20 || c == 0x7f)
            k += static_cast<std::size_t>(snprintf(out + k, size - k, "\\x%02x", c));
        else
            out[k++] = static_cast<char>(c);
    }
    if (size > 0)
        out[std::min(k, size - 1)] = 0;
}
