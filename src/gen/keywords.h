// The keywords of the description file: each spelling and the token it
// gives, and the look-up the scanner makes for every word.
#pragma once

#include <cstddef>
#include <span>

struct Keyword {
    const char *cmd;
    int cval;
};

// kwlist in table order: spelled in upper case, looked up ignoring case, the
// first equal entry giving the token.
std::span<const Keyword> keywords();
// The token of a word of letters and digits: its keyword's, or ERROR.
int kwlookup(const char *word, int len);
// A keyword's name as description files are written: the scanner's
// spelling, in lower case, into buf; empty for a token of no keyword.
const char *kwname(int tok, char *buf, std::size_t size);
// A statement of the global settings, outside every mode block.
bool isglobal(int tok);
