// The hints: after the message of a syntax error or of an unknown word, one
// line that says the slip in the language's own words, with its line and its
// mode, in the form of the lint's warnings, by default; and under -w, after
// the lint, a file that defines no mode. They change nothing: the messages
// before them, the image and the status are those of a run without them.

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hints.h"
#include "keywords.h"
#include "lint.h"
#include "oldtexts.h"
#include "grammar.hpp"

using namespace hintwords;

namespace {

Token &cur(Hints &h)
{
    return h.toks[h.cur];
}

Token &prev(Hints &h)
{
    return h.toks[(h.cur + 2) % 3];
}

Token &prev2(Hints &h)
{
    return h.toks[(h.cur + 1) % 3];
}

// The token read before t, of the three kept.
Token &before(Hints &h, const Token &t)
{
    return &t == &cur(h) ? prev(h) : prev2(h);
}

// The mode a hint names: the block being read, or the one whose head or
// closing brace the parser stands at.
int modenow(const Hints &h)
{
    if (h.blockmode != 0)
        return h.blockmode;
    if (h.headmode != 0)
        return h.headmode;
    return h.closedmode;
}

[[gnu::format(printf, 4, 5)]] void hint(Gen &g, long long line, int mode, const char *fmt, ...)
{
    char text[640];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    if (mode != 0)
        reportf(g.messages, Severity::warning, line, mode, 0, "warning: line %lld: mode %d: %s", line, mode, text);
    else
        reportf(g.messages, Severity::warning, line, 0, 0, "warning: line %lld: %s", line, text);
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
    if (t.lost) {
        // Only a token longer than the scanner's buffer loses its text so.
        if (t.tok == INTEGER)
            snprintf(t.text, sizeof t.text, "%.0f", t.value);
        else
            snprintf(t.text, sizeof t.text, "%.160s", lintcheck::real(t.value).s);
        return;
    }
    std::size_t len = static_cast<std::size_t>(t.len);
    std::size_t n = len > rawmax ? rawmax - 3 : len;
    escapetext(t.at != nullptr ? t.at : t.raw, n, t.text, sizeof t.text);
    if (n < len)
        std::strcat(t.text, "...");
}

void formatall(Hints &h)
{
    for (Token &t : h.toks)
        format(t);
}

// The unknown word of a value, which the grammar skips: the statement's
// keyword, the value the mode keeps, and the word that may have been meant.
void hintvalue(Gen &g, long long line, int mode, const Token &t, const char *w, const char *expecting)
{
    const Token &k = before(*g.hints, t);
    int best = -1;
    int bestd = 99;
    int prefix = -1;
    for (const Keyword &kw : keywords()) {
        if (!admitted(expecting, kw.cval))
            continue;
        int d = editdistance(w, kw.cmd);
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
                 lintcheck::value(k.tok, g.gscratchmodedef, g.notes->scratch).s);
    if (meant >= 0)
        hint(g, line, mode, "%s %s, an unknown word, skipped%s; did you mean %s?", k.text, w, kept,
             kwname(meant, name, sizeof name));
    else
        hint(g, line, mode, "%s %s, an unknown word, skipped%s (vellorygen(5) lists the words)", k.text, w, kept);
}

} // namespace

void keeptokens(Gen &g, const char *base, std::size_t clobbered, std::size_t size)
{
    auto from = reinterpret_cast<std::uintptr_t>(base);
    for (Token &t : g.hints->toks) {
        auto at = reinterpret_cast<std::uintptr_t>(t.at);
        if (t.at == nullptr || at < from || at >= from + size)
            continue;
        if (at < from + clobbered)
            t.lost = true;
        else
            std::memcpy(t.raw, t.at, std::min({static_cast<std::size_t>(t.len), rawmax, from + size - at}));
        t.at = nullptr;
    }
}

void noteemptystring(Gen &g)
{
    Hints &h = *g.hints;
    if (cur(h).tok == LABEL)
        h.emptylabel = true;
}

void hintword(Gen &g, const char *word, const char *expecting, long long at)
{
    Hints &h = *g.hints;
    formatall(h);
    // The word is the token before the parser's lookahead, or the lookahead
    // itself when the rule needed none.
    Token *t = nullptr;
    for (Token *k : {&prev(h), &cur(h)})
        if (t == nullptr && k->tok == ERROR && (word == nullptr || std::strncmp(k->text, word, 37) == 0))
            t = k;
    if (word == nullptr && t == nullptr)
        return;
    if (t != nullptr)
        t->hinted = true;
    const char *w = word != nullptr ? word : t->text;
    long long line = t != nullptr ? t->line : at;
    int mode = modenow(h);

    if (expecting != nullptr && std::strcmp(expecting, "an integer") == 0) {
        hint(g, line, mode, "%s, an unknown word in a scan list: it holds mode numbers", w);
        return;
    }
    if (expecting != nullptr && std::strcmp(expecting, "a left brace") == 0) {
        hint(g, line, mode, "%s, an unknown word where the { of the block is wanted", w);
        return;
    }
    bool valueword = expecting != nullptr && (std::strcmp(expecting, "scan type") == 0 ||
                                              std::strcmp(expecting, "YES or NO") == 0 ||
                                              std::strcmp(expecting, "SELECTABLE or FIXED") == 0 ||
                                              std::strcmp(expecting, "squelch type") == 0);
    if (valueword && t != nullptr) {
        hintvalue(g, line, mode, *t, w, expecting);
        return;
    }
    // The nearest word that may stand here, and, for a statement, the
    // nearest of those that belong elsewhere: the global ones in a block,
    // the mode's outside.
    bool inblock = expecting == nullptr || std::strcmp(expecting, BLOCKSTATEMENTS) == 0;
    bool global = expecting != nullptr && std::strcmp(expecting, "global config statements") == 0;
    int best = -1;
    int bestd = 99;
    int other = -1;
    int otherd = 99;
    for (const Keyword &k : keywords()) {
        int d = editdistance(w, k.cmd);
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
        hint(g, line, mode, "%s, an unknown word: did you mean %s?", w, kwname(best, kw, sizeof kw));
    else if (near(otherd, w))
        hint(g, line, mode, "%s, an unknown word: did you mean %s? That is a %s", w, kwname(other, kw, sizeof kw),
             inblock ? "global statement, outside the mode blocks" : "statement of a mode, inside a mode block");
    else if (prefix >= 0)
        hint(g, line, mode, "%s, an unknown word: did you mean %s?", w, kwname(prefix, kw, sizeof kw));
    else
        hint(g, line, mode, "%s, an unknown word: no keyword is near it (vellorygen(5) lists them)", w);
}

void hintsyntax(Gen &g, const char *msg)
{
    Hints &h = *g.hints;
    formatall(h);
    const Token &c = cur(h);
    const Token &p = prev(h);
    int mode = modenow(h);
    Expected e = expected(msg);
    char kw[24];
    char found[240];
    char want[200];

    if (h.emptylabel) {
        h.emptylabel = false;
        hint(g, h.labelline, mode,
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
            int d = tok >= 0 ? editdistance(c.text, e.name[i]) : 99;
            if (d < bestd) {
                bestd = d;
                best = tok;
            }
        }
        if (near(bestd, c.text)) {
            hint(g, c.line, mode, "%s, an unknown word: did you mean %s?", c.text, kwname(best, kw, sizeof kw));
            return;
        }
    }
    if (wants(e, "STRING") && p.tok == LABEL) {
        if (c.tok == ';') {
            hint(g, p.line, mode, "label without its text: write label \"...\";");
            return;
        }
        // The words up to the end of the statement, as written.
        char words[120];
        tokenline(g, words, sizeof words);
        hint(g, c.line, mode, "label %s, a label needs quotation marks: write label \"%s\";", words, words);
        return;
    }
    if (c.tok == ERROR && (p.tok == DOUBLE || p.tok == INTEGER) && isunit(c.text)) {
        const Token &k = prev2(h);
        const char *after = iskeyword(k.tok) ? k.text : "";
        const char *blank = after[0] != 0 ? " " : "";
        hint(g, c.line, mode, "%s%s%s %s, units are not written: write %s%s%s;", after, blank, p.text, c.text, after,
             blank, p.text);
        return;
    }
    if (c.tok == INTEGER && wants(e, "DOUBLE")) {
        const char *after = iskeyword(p.tok) ? p.text : "";
        const char *blank = after[0] != 0 ? " " : "";
        // The number to write only where both parts are whole.
        bool cut = std::strstr(c.text, "...") != nullptr || std::strstr(c.comma, "...") != nullptr;
        if (c.comma[0] != 0 && c.comma[1] != 0 && cut)
            hint(g, c.line, mode, "%s%s%s%s, a decimal comma: write a decimal point in its place", after, blank,
                 c.text, c.comma);
        else if (c.comma[0] != 0 && c.comma[1] != 0)
            hint(g, c.line, mode, "%s%s%s%s, a decimal comma: write %s.%s", after, blank, c.text, c.comma, c.text,
                 c.comma + 1);
        else
            hint(g, c.line, mode, "%s%s%s, a whole number where a number with a decimal point is needed: write %s.0",
                 after, blank, c.text, c.text);
        return;
    }
    if (c.tok == DOUBLE && wants(e, "INTEGER")) {
        const char *after = iskeyword(p.tok) ? p.text : "";
        const char *blank = after[0] != 0 ? " " : "";
        int whole = 0;
        if (zerodecimals(c.text, &whole))
            hint(g, c.line, mode, "%s%s%s, a number with a decimal point where a whole number is needed: write %.*s",
                 after, blank, c.text, whole, c.text);
        else
            hint(g, c.line, mode, "%s%s%s, a number with a decimal point where a whole number is needed", after, blank,
                 c.text);
        return;
    }
    if (wants(e, "';'")) {
        said(p, found, sizeof found);
        hint(g, p.line, mode, "a ; is missing after %s", found);
        return;
    }
    if (wants(e, "'{'") && h.headmode != 0) {
        hint(g, p.line, mode, "a { is missing after mode %d, to open its block", h.headmode);
        return;
    }
    if (h.blockmode != 0 && (c.tok == MODE || c.tok == 0) && (p.tok == ';' || p.tok == '}')) {
        hint(g, p.line, mode, "a } is missing after the last statement, to end the block of line %lld", h.blockline);
        return;
    }
    if (h.blockmode != 0 && isglobal(c.tok)) {
        hint(g, c.line, mode, "%s, a global statement: it stands outside the mode blocks", kwname(c.tok, kw, sizeof kw));
        return;
    }
    if (h.blockmode == 0 && h.headmode == 0 && ismodestatement(c.tok)) {
        hint(g, c.line, mode, "%s, a statement of a mode: it stands inside a mode block", kwname(c.tok, kw, sizeof kw));
        return;
    }
    said(c, found, sizeof found);
    wantedsaid(e, want, sizeof want);
    // Where the parser admits more than it lists, the words of the place.
    if (want[0] == 0 && p.tok == SCANTYPE)
        snprintf(want, sizeof want, "none, nonpri, sglpri or dblpri");
    else if (want[0] == 0 && h.blockmode != 0 && (p.tok == ';' || p.tok == '{'))
        snprintf(want, sizeof want, "a statement of the mode or the } of its block");
    if (want[0] != 0)
        hint(g, c.line, mode, "%s where %s is wanted", found, want);
    else
        hint(g, c.line, mode, "%s cannot stand here", found);
}

void hintnomode(Gen &g)
{
    for (const Modestruct &m : g.gmodedef)
        if (m.defined)
            return;
    // The lint names an nmodes of 0 itself.
    char name[1024];
    escapetext(g.ginname, std::strlen(g.ginname), name, sizeof name);
    if (g.gnmodes != 0)
        say(g, Severity::warning, 0, "warning: %s defines no mode: the image holds %d blank records", name, g.gnmodes);
}
