// The hints of -w: after the message of a syntax error or of an unknown word,
// one line that says the slip in the language's own words, with its line and
// its mode, in the form of the lint's warnings; and after the lint, a file
// that defines no mode. They change nothing: the messages before them, the
// image and the status are those of a run without -w.
//
// The scanner tells every token it hands on (notetoken). The hints keep the
// last three: at a syntax error the parser's lookahead is the one just read,
// and the slip is often the token before it, or the statement's keyword
// before that. A hint is rare and a token is not: a token keeps its kind,
// its line and at most the first bytes of its text, and the text is made
// readable only when a hint names it.

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "keywords.h"
#include "lint.h"
#include "vellorygen.h"
#include "grammar.hpp"

const char *ginname = "standard input";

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

namespace {

constexpr std::size_t rawmax = 40;

struct Token {
    int tok;            // 0: the end of the file
    long long line;
    int len;            // of the text as written
    char raw[rawmax];   // its first bytes, of a number, a text or a word
    bool formatted;     // text holds them readable
    char text[4 * rawmax + 8]; // the keyword's name, or raw cut and escaped
    char comma[20];     // a decimal comma and its digits after a whole number
    bool hinted;        // an unknown word that has its hint
};

// cur: the token just read; prev: the one before; prev2: the one before it.
Token gtoks[3];
int gcur;

Token &cur()
{
    return gtoks[gcur];
}

Token &prev()
{
    return gtoks[(gcur + 2) % 3];
}

Token &prev2()
{
    return gtoks[(gcur + 1) % 3];
}

// Where the tokens before cur stand.
bool gaftermode;        // prev was MODE
int gheadmode;          // after "mode N", before its "{"; 0 elsewhere
int gblockmode;         // the block being read; 0 outside
long long gblockline;   // the line of its MODE word
int gclosedmode;        // the block just ended by prev, a "}"
long long glabelline;   // the last LABEL
bool gemptylabel;       // two quotation marks after it

bool isvalueword(int tok)
{
    return tok >= HIGH && tok <= ANDOR;
}

bool isglobal(int tok)
{
    return tok == GREFFREQ || tok == NMODES || (tok >= TXVCOSPLIT && tok <= LBVCO3SPLITRX);
}

bool ismodestatement(int tok)
{
    return tok >= GREFFREQ && tok <= LABEL && !isglobal(tok) && tok != MODE && !isvalueword(tok);
}

bool iskeyword(int tok)
{
    return tok >= GREFFREQ && tok <= LABEL;
}

// A keyword's name as description files are written, in lower case.
const char *kwname(int tok, char *buf, std::size_t size)
{
    buf[0] = 0;
    for (const Keyword &k : keywords())
        if (k.cval == tok) {
            std::size_t i = 0;
            for (; k.cmd[i] != 0 && i + 1 < size; i++)
                buf[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(k.cmd[i])));
            buf[i] = 0;
            break;
        }
    return buf;
}

int kwtoken(std::string_view name)
{
    for (const Keyword &k : keywords())
        if (name == k.cmd)
            return k.cval;
    return -1;
}

// The whole number a token's first digits give, up to 100000.
long wholeof(const Token &t)
{
    long v = 0;
    for (int i = 0; i < t.len && i < static_cast<int>(rawmax) && t.raw[i] >= '0' && t.raw[i] <= '9'; i++)
        v = std::min(v * 10 + (t.raw[i] - '0'), 100000L);
    return v;
}

// The effect of the token t, read before cur, on where the tokens stand.
void passed(const Token &t)
{
    gclosedmode = 0;
    if (gaftermode && t.tok == INTEGER)
        gheadmode = static_cast<int>(std::max(1L, wholeof(t)));
    gaftermode = t.tok == MODE;
    if (t.tok == MODE) {
        gheadmode = 0;
        gblockline = t.line;
    }
    if (t.tok == '{' && gheadmode != 0) {
        gblockmode = gheadmode;
        gheadmode = 0;
    }
    if (t.tok == '}' && gblockmode != 0) {
        gclosedmode = gblockmode;
        gblockmode = 0;
    }
}

// The mode a hint names: the block being read, or the one whose head or
// closing brace the parser stands at.
int modenow()
{
    if (gblockmode != 0)
        return gblockmode;
    if (gheadmode != 0)
        return gheadmode;
    return gclosedmode;
}

[[gnu::format(printf, 3, 4)]] void hint(long long line, int mode, const char *fmt, ...)
{
    char text[320];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    if (mode != 0)
        fprintf(stderr, "warning: line %lld: mode %d: %s\n", line, mode, text);
    else
        fprintf(stderr, "warning: line %lld: %s\n", line, text);
}

// The token's text as a hint shows it, on one line: a keyword by its name;
// else as written, cut to its first 37 bytes and "..." where longer, each
// control character escaped.
void format(Token &t)
{
    if (t.formatted)
        return;
    t.formatted = true;
    if (iskeyword(t.tok)) {
        kwname(t.tok, t.text, sizeof t.text);
        return;
    }
    if (!(t.tok == DOUBLE || t.tok == INTEGER || t.tok == STRING || t.tok == ERROR)) {
        t.text[0] = 0;
        return;
    }
    auto n = static_cast<std::size_t>(t.len) > rawmax ? rawmax - 3 : static_cast<std::size_t>(t.len);
    escapetext(t.raw, n, t.text, sizeof t.text);
    if (n < static_cast<std::size_t>(t.len))
        std::strcat(t.text, "...");
}

void formatall()
{
    for (Token &t : gtoks)
        format(t);
}

// A token as a user would call it: "the whole number 146".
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
struct Expected {
    std::string_view name[8];
    int n;
};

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
int distance(std::string_view a, std::string_view b)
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

// Whether one word begins the other, ignoring case: nonpri and nonpriority.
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

// A unit after a number, which the language never writes.
bool isunit(std::string_view w)
{
    constexpr std::string_view units[] = {"hz", "khz", "mhz", "ghz", "s", "sec", "secs", "second", "seconds",
                                          "ms", "w", "watt", "watts", "db"};
    for (std::string_view u : units)
        if (w.size() == u.size() && prefixed(w, u))
            return true;
    return w.size() == 1 && (w[0] == 's' || w[0] == 'S' || w[0] == 'w' || w[0] == 'W');
}

// The words that may stand where an unknown word was met, by the text of
// the grammar's message; the keywords of a mode block where it names none.
bool admitted(const char *expecting, int tok)
{
    if (expecting == nullptr || std::strcmp(expecting, "mode config statments") == 0)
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

} // namespace

void notetoken(int tok, const char *text, int len, const char *comma)
{
    passed(cur());
    gcur = (gcur + 1) % 3;
    Token &t = cur();
    t.tok = tok;
    t.line = glineno;
    t.hinted = false;
    t.formatted = false;
    t.len = std::max(len, 0);
    // A keyword's text is its name, a mark's the mark itself.
    if (tok == DOUBLE || tok == INTEGER || tok == STRING || tok == ERROR)
        std::memcpy(t.raw, text, std::min(static_cast<std::size_t>(t.len), rawmax));
    if (comma[0] != 0)
        std::memcpy(t.comma, comma, sizeof t.comma);
    else
        t.comma[0] = 0;
    if (tok == LABEL) {
        glabelline = t.line;
        gemptylabel = false;
    }
}

void noteemptystring()
{
    if (cur().tok == LABEL)
        gemptylabel = true;
}

// The token read before t, of the three kept.
Token &before(const Token &t)
{
    return &t == &cur() ? prev() : prev2();
}

// The unknown word of a value, which the grammar skips: the statement's
// keyword, the value the mode keeps, and the word that may have been meant.
void hintvalue(long long line, int mode, const Token &t, const char *w, const char *expecting)
{
    const Token &k = before(t);
    int best = -1;
    int bestd = 99;
    int prefix = -1;
    for (const Keyword &kw : keywords()) {
        if (!admitted(expecting, kw.cval))
            continue;
        int d = distance(w, kw.cmd);
        if (d < bestd) {
            bestd = d;
            best = kw.cval;
        }
        if (prefix < 0 && prefixed(w, kw.cmd))
            prefix = kw.cval;
    }
    int meant = near(bestd, w) ? best : prefix;
    char name[24];
    char kept[2 * sizeof(lintcheck::Text)] = "";
    if (ismodestatement(k.tok))
        snprintf(kept, sizeof kept, ": the image holds %s %s", k.text,
                 lintcheck::value(k.tok, gscratchmodedef, lintcheck::glintnotes.scratch).s);
    if (meant >= 0)
        hint(line, mode, "%s %s, an unknown word, skipped%s; did you mean %s?", k.text, w, kept,
             kwname(meant, name, sizeof name));
    else
        hint(line, mode, "%s %s, an unknown word, skipped%s (vellorygen(5) lists the words)", k.text, w, kept);
}

void hintword(const char *word, const char *expecting)
{
    formatall();
    // The word is the token before the parser's lookahead, or the lookahead
    // itself when the rule needed none.
    Token *t = nullptr;
    for (Token *k : {&prev(), &cur()})
        if (t == nullptr && k->tok == ERROR && (word == nullptr || std::strncmp(k->text, word, 37) == 0))
            t = k;
    if (word == nullptr && t == nullptr)
        return;
    if (t != nullptr)
        t->hinted = true;
    const char *w = word != nullptr ? word : t->text;
    long long line = t != nullptr ? t->line : glineno;
    int mode = modenow();

    if (expecting != nullptr && std::strcmp(expecting, "an integer") == 0) {
        hint(line, mode, "%s, an unknown word in a scan list: it holds mode numbers", w);
        return;
    }
    if (expecting != nullptr && std::strcmp(expecting, "a left brace") == 0) {
        hint(line, mode, "%s, an unknown word where the { of the block is wanted", w);
        return;
    }
    bool valueword = expecting != nullptr && (std::strcmp(expecting, "scan type") == 0 ||
                                              std::strcmp(expecting, "YES or NO") == 0 ||
                                              std::strcmp(expecting, "SELECTABLE or FIXED") == 0 ||
                                              std::strcmp(expecting, "squelch type") == 0);
    if (valueword && t != nullptr) {
        hintvalue(line, mode, *t, w, expecting);
        return;
    }
    // The nearest word that may stand here, and, for a statement, the
    // nearest of those that belong elsewhere: the global ones in a block,
    // the mode's outside.
    bool inblock = expecting == nullptr || std::strcmp(expecting, "mode config statments") == 0;
    bool global = expecting != nullptr && std::strcmp(expecting, "global config statements") == 0;
    int best = -1;
    int bestd = 99;
    int other = -1;
    int otherd = 99;
    for (const Keyword &k : keywords()) {
        int d = distance(w, k.cmd);
        if (admitted(expecting, k.cval) && d < bestd) {
            bestd = d;
            best = k.cval;
        }
        bool elsewhere = inblock ? isglobal(k.cval) || k.cval == MODE : global && ismodestatement(k.cval);
        if (elsewhere && d < otherd) {
            otherd = d;
            other = k.cval;
        }
    }
    int prefix = -1;
    for (const Keyword &k : keywords())
        if (prefix < 0 && admitted(expecting, k.cval) && prefixed(w, k.cmd))
            prefix = k.cval;
    char kw[24];
    if (near(bestd, w) && bestd <= otherd)
        hint(line, mode, "%s, an unknown word: did you mean %s?", w, kwname(best, kw, sizeof kw));
    else if (near(otherd, w))
        hint(line, mode, "%s, an unknown word: did you mean %s? That is a %s", w, kwname(other, kw, sizeof kw),
             inblock ? "global statement, outside the mode blocks" : "statement of a mode, inside a mode block");
    else if (prefix >= 0)
        hint(line, mode, "%s, an unknown word: did you mean %s?", w, kwname(prefix, kw, sizeof kw));
    else
        hint(line, mode, "%s, an unknown word: no keyword is near it (vellorygen(5) lists them)", w);
}

void hintsyntax(const char *msg)
{
    formatall();
    const Token &c = cur();
    const Token &p = prev();
    int mode = modenow();
    Expected e = expected(msg);
    char kw[24];
    char found[240];
    char want[200];

    if (gemptylabel) {
        gemptylabel = false;
        hint(glabelline, mode,
             "label \"\", an empty label: two quotation marks open a text here; for no label leave the statement out");
        return;
    }
    if (c.hinted || p.hinted)
        return;
    if (c.tok == ERROR && e.n > 0) {
        int best = -1;
        int bestd = 99;
        for (int i = 0; i < e.n; i++) {
            int tok = kwtoken(e.name[i]);
            int d = tok >= 0 ? distance(c.text, e.name[i]) : 99;
            if (d < bestd) {
                bestd = d;
                best = tok;
            }
        }
        if (near(bestd, c.text)) {
            hint(c.line, mode, "%s, an unknown word: did you mean %s?", c.text, kwname(best, kw, sizeof kw));
            return;
        }
    }
    if (wants(e, "STRING") && p.tok == LABEL) {
        if (c.tok == ';') {
            hint(p.line, mode, "label without its text: write label \"...\";");
            return;
        }
        // The words up to the end of the statement, as written.
        char words[120];
        tokenline(words, sizeof words);
        hint(c.line, mode, "label %s, a label needs quotation marks: write label \"%s\";", words, words);
        return;
    }
    if (c.tok == ERROR && (p.tok == DOUBLE || p.tok == INTEGER) && isunit(c.text)) {
        const Token &k = prev2();
        const char *after = iskeyword(k.tok) ? k.text : "";
        const char *blank = after[0] != 0 ? " " : "";
        hint(c.line, mode, "%s%s%s %s, units are not written: write %s%s%s;", after, blank, p.text, c.text, after,
             blank, p.text);
        return;
    }
    if (c.tok == INTEGER && wants(e, "DOUBLE")) {
        const char *after = iskeyword(p.tok) ? p.text : "";
        const char *blank = after[0] != 0 ? " " : "";
        if (c.comma[0] != 0 && c.comma[1] != 0)
            hint(c.line, mode, "%s%s%s%s, a decimal comma: write %s.%s", after, blank, c.text, c.comma, c.text,
                 c.comma + 1);
        else
            hint(c.line, mode, "%s%s%s, a whole number where a number with a decimal point is needed: write %s.0",
                 after, blank, c.text, c.text);
        return;
    }
    if (c.tok == DOUBLE && wants(e, "INTEGER")) {
        const char *after = iskeyword(p.tok) ? p.text : "";
        const char *blank = after[0] != 0 ? " " : "";
        int whole = 0;
        if (zerodecimals(c.text, &whole))
            hint(c.line, mode, "%s%s%s, a number with a decimal point where a whole number is needed: write %.*s",
                 after, blank, c.text, whole, c.text);
        else
            hint(c.line, mode, "%s%s%s, a number with a decimal point where a whole number is needed", after, blank,
                 c.text);
        return;
    }
    if (wants(e, "';'")) {
        said(p, found, sizeof found);
        hint(p.line, mode, "a ; is missing after %s", found);
        return;
    }
    if (wants(e, "'{'") && gheadmode != 0) {
        hint(p.line, mode, "a { is missing after mode %d, to open its block", gheadmode);
        return;
    }
    if (gblockmode != 0 && (c.tok == MODE || c.tok == 0) && (p.tok == ';' || p.tok == '}')) {
        hint(p.line, mode, "a } is missing after the last statement, to end the block of line %lld", gblockline);
        return;
    }
    if (gblockmode != 0 && isglobal(c.tok)) {
        hint(c.line, mode, "%s, a global statement: it stands outside the mode blocks", kwname(c.tok, kw, sizeof kw));
        return;
    }
    if (gblockmode == 0 && gheadmode == 0 && ismodestatement(c.tok)) {
        hint(c.line, mode, "%s, a statement of a mode: it stands inside a mode block", kwname(c.tok, kw, sizeof kw));
        return;
    }
    said(c, found, sizeof found);
    wantedsaid(e, want, sizeof want);
    // Where the parser admits more than it lists, the words of the place.
    if (want[0] == 0 && p.tok == SCANTYPE)
        snprintf(want, sizeof want, "none, nonpri, sglpri or dblpri");
    else if (want[0] == 0 && gblockmode != 0 && (p.tok == ';' || p.tok == '{'))
        snprintf(want, sizeof want, "a statement of the mode or the } of its block");
    if (want[0] != 0)
        hint(c.line, mode, "%s where %s is wanted", found, want);
    else
        hint(c.line, mode, "%s cannot stand here", found);
}

void hintnomode()
{
    for (const Modestruct &m : gmodedef)
        if (m.defined)
            return;
    // The lint names an nmodes of 0 itself.
    if (gnmodes != 0)
        fprintf(stderr, "warning: %s defines no mode: the image holds %d blank records\n", ginname, gnmodes);
}
