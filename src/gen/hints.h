// The hints (hints.cpp) and the words they are said in (hintwords.cpp). The
// scanner tells every token it hands on (notetoken); the hints keep the last
// three: at a syntax error the parser's lookahead is the one just read, and
// the slip is often the token before it, or the statement's keyword before
// that. A hint is rare and a token is not: a token keeps its kind and line;
// a number where it stands in the scanner's buffer, until the scanner is to
// overwrite it (keeptokens); a text or a word its first bytes, which the
// scanner's own buffers keep for a token or two only. Its text is made
// readable only when a hint names it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "vellorygen.h"
#include "grammar.hpp"

constexpr std::size_t rawmax = 40;

struct Token {
    int tok;            // 0: the end of the file
    long long line;
    int len;            // of the text as written
    const char *at;     // a number's text in the scanner's buffer; null once in raw
    bool lost;          // the scanner overwrote it before it was kept: value tells it
    double value;       // a number's
    char raw[rawmax];   // its first bytes, of a number, a text or a word
    bool formatted;     // text holds it readable
    char text[4 * rawmax + 8]; // the keyword's name, or raw cut and escaped
    char comma[commamax]; // a decimal comma and its digits after a whole number
    bool hinted;        // an unknown word that has its hint
};

struct Hints {
    // cur: the token just read; then the one before, and the one before it.
    Token toks[3] = {};
    int cur = 0;
    // Where the tokens before cur stand.
    bool aftermode = false;     // prev was MODE
    int headmode = 0;           // after "mode N", before its "{"; 0 elsewhere
    int blockmode = 0;          // the block being read; 0 outside
    long long blockline = 0;    // the line of its MODE word
    int closedmode = 0;         // the block just ended by prev, a "}"
    long long labelline = 0;    // the last LABEL
    bool emptylabel = false;    // two quotation marks after it
};

// The effect of the token t, read before cur, on where the tokens stand.
inline void passedtoken(Hints &h, const Token &t)
{
    h.closedmode = 0;
    if (h.aftermode && t.tok == INTEGER)
        h.headmode = static_cast<int>(std::max(1.0, std::min(t.value, 100000.0)));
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

// Each token the parser gets; value, a number's. Here, inline, because the
// scanner calls it for every token.
inline void notetoken(Gen &g, int tok, long long line, const char *text, int len, const char *comma, double value)
{
    Hints &h = *g.hints;
    passedtoken(h, h.toks[h.cur]);
    h.cur = h.cur == 2 ? 0 : h.cur + 1;
    Token &t = h.toks[h.cur];
    t.tok = tok;
    t.line = line;
    t.hinted = false;
    t.formatted = false;
    t.len = std::max(len, 0);
    t.at = nullptr;
    // A keyword's text is its name, a mark's the mark itself.
    if (tok == DOUBLE || tok == INTEGER) {
        t.at = text;
        t.lost = false;
        t.value = value;
    } else if (tok == STRING || tok == ERROR)
        std::memcpy(t.raw, text, std::min(static_cast<std::size_t>(t.len), rawmax));
    if (comma[0] != 0)
        std::memcpy(t.comma, comma, sizeof t.comma);
    else
        t.comma[0] = 0;
    if (tok == LABEL) {
        h.labelline = t.line;
        h.emptylabel = false;
    }
}

namespace hintwords {

bool isvalueword(int tok);
bool ismodestatement(int tok);
bool iskeyword(int tok);
int kwtoken(std::string_view name);
// A token as a user would call it: "the whole number 146".
void said(const Token &t, char *buf, std::size_t size);

// What the parser wanted, from its message: the names after "expecting ",
// separated by " or ".
struct Expected {
    std::string_view name[8];
    int n;
};
Expected expected(const char *msg);
bool wants(const Expected &e, std::string_view name);
// The wanted names in words: "a number with a decimal point or no". An
// unknown word, which the parser admits where it reports one, is left out.
void wantedsaid(const Expected &e, char *buf, std::size_t size);
// The whole number's text with ".0": 100 as a tone is 100.0.
bool zerodecimals(const char *text, int *whole);
// The distance of two words, ignoring case: letters inserted, dropped,
// changed, or two neighbours swapped. Long words are not near any keyword.
int editdistance(std::string_view a, std::string_view b);
// A near keyword is at most two slips away, and nearer than half the word.
bool near(int d, const char *word);
// The words that may stand where an unknown word was met, by the text of
// the grammar's message; the keywords of a mode block where it names none.
bool admitted(const char *expecting, int tok);
// Whether one word begins the other, ignoring case: nonpri and nonpriority.
bool prefixed(std::string_view a, std::string_view b);
// A unit after a number, which the language never writes: Hz, MHz, s.
bool isunit(std::string_view w);

} // namespace hintwords
