// The hints of -w: after the message of a syntax error or of an unknown word,
// one line that says the slip in the language's own words, with its line and
// its mode, in the form of the lint's warnings; and after the lint, a file
// that defines no mode. They change nothing: the messages before them, the
// image and the status are those of a run without -w.

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hints.h"
#include "keywords.h"
#include "grammar.hpp"

using namespace hintwords;

namespace {

Token &cur(Hints &h)
{
    return h.toks[h.cur];
}

Token &prev(Hints &h)
{
    return h.toks[h.cur ^ 1];
}

// The effect of the token t, read before cur, on where the tokens stand.
void passed(Hints &h, const Token &t)
{
    h.closedmode = 0;
    if (h.aftermode && t.tok == INTEGER)
        h.headmode = std::max(1, static_cast<int>(std::min(std::strtol(t.text, nullptr, 10), 100000L)));
    h.aftermode = t.tok == MODE;
    if (t.tok == MODE) {
        h.headmode = 0;
        h.blockline = t.line;
    }
    if (t.tok == '{' && h.headmode != 0) {
        h.blockmode = h.headmode;
        h.headmode = 0;
    }
    if (t.tok == '}' && h.blockmode != 0) {
        h.closedmode = h.blockmode;
        h.blockmode = 0;
    }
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
    char text[320];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    if (mode != 0)
        reportf(g.messages, Severity::warning, line, mode, 0, "warning: line %lld: mode %d: %s", line, mode, text);
    else
        reportf(g.messages, Severity::warning, line, 0, 0, "warning: line %lld: %s", line, text);
}

// A token as a user would call it: "the whole number 146".
} // namespace

void notetoken(Gen &g, int tok, long long line, const char *text, int len, const char *comma)
{
    Hints &h = *g.hints;
    passed(h, cur(h));
    h.cur ^= 1;
    Token &t = cur(h);
    t.tok = tok;
    t.line = line;
    t.hinted = false;
    auto n = static_cast<std::size_t>(std::max(len, 0));
    if (n > 40) {
        std::memcpy(t.text, text, 37);
        std::memcpy(t.text + 37, "...", 4);
    } else {
        std::memcpy(t.text, text, n);
        t.text[n] = 0;
    }
    // A hint is one line: a string's line ends and tabs show as blanks.
    for (char *p = t.text; *p != 0; p++)
        if (std::iscntrl(static_cast<unsigned char>(*p)))
            *p = ' ';
    snprintf(t.comma, sizeof t.comma, "%s", comma);
    if (tok == LABEL) {
        h.labelline = t.line;
        h.emptylabel = false;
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
    char kw[24];
    if (near(bestd, w) && bestd <= otherd)
        hint(g, line, mode, "%s, an unknown word: did you mean %s?", w, kwname(best, kw, sizeof kw));
    else if (near(otherd, w))
        hint(g, line, mode, "%s, an unknown word: did you mean %s? That is a %s", w, kwname(other, kw, sizeof kw),
             inblock ? "global statement, outside the mode blocks" : "statement of a mode, inside a mode block");
    else
        hint(g, line, mode, "%s, an unknown word: no keyword is near it (vellorygen(5) lists them)", w);
}

void hintsyntax(Gen &g, const char *msg)
{
    Hints &h = *g.hints;
    const Token &c = cur(h);
    const Token &p = prev(h);
    int mode = modenow(h);
    Expected e = expected(msg);
    char kw[24];
    char found[80];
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
            int d = tok >= 0 ? distance(c.text, e.name[i]) : 99;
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
        if (c.tok == ';')
            hint(g, p.line, mode, "label without its text: write label \"...\";");
        else
            hint(g, c.line, mode, "label %s, a label needs quotation marks: write label \"%s\";", c.text, c.text);
        return;
    }
    if (c.tok == INTEGER && wants(e, "DOUBLE")) {
        const char *after = iskeyword(p.tok) ? p.text : "";
        const char *blank = after[0] != 0 ? " " : "";
        if (c.comma[0] != 0 && c.comma[1] != 0)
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
    if (g.gnmodes != 0)
        say(g, Severity::warning, 0, "warning: %s defines no mode: the image holds %d blank records", g.ginname,
            g.gnmodes);
}
