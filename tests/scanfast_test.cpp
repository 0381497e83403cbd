// The scanner's short cuts give what the plain rules give: the keyword index
// the token of a search of the whole keyword table, the rules that take a
// token with the blank or line end after it the same tokens and lines, and
// digits followed by dots without a fraction the INTEGER and a message a dot.

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gentest.h"
#include "keywords.h"
#include "grammar.hpp"

namespace {

int linearsearch(const std::string &word)
{
    for (const Keyword &k : keywords())
        if (strcasecmp(k.cmd, word.c_str()) == 0)
            return k.cval;
    return ERROR;
}

// Every word one byte away from a keyword, in both cases: a byte replaced
// by any letter or digit, a byte dropped, a byte added.
TEST(ScannerFast, KeywordNeighbours)
{
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const std::string bytes = letters + "0123456789";
    auto isword = [&](const std::string &w) {
        return !w.empty() && letters.find(w[0]) != std::string::npos;
    };
    std::vector<std::string> words;
    for (const Keyword &k : keywords()) {
        std::string upper = k.cmd;
        std::string lower;
        for (char c : upper)
            lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        for (const std::string &w : {upper, lower}) {
            std::vector<std::string> near = {w};
            for (std::size_t i = 0; i <= w.size(); i++) {
                for (char c : bytes) {
                    if (i < w.size())
                        near.push_back(w.substr(0, i) + c + w.substr(i + 1));
                    near.push_back(w.substr(0, i) + c + w.substr(i));
                }
                if (i < w.size())
                    near.push_back(w.substr(0, i) + w.substr(i + 1));
            }
            for (const std::string &n : near)
                if (isword(n))
                    words.push_back(n);
        }
    }
    std::string text;
    const char separators[] = {' ', '\t', '\n', ';'};
    for (std::size_t i = 0; i < words.size(); i++)
        text += words[i] + separators[i % 4];

    Scan scan(text);
    for (std::size_t i = 0; i < words.size(); i++) {
        int want = linearsearch(words[i]);
        int tok = scan.next();
        ASSERT_EQ(tok, want) << words[i];
        if (tok == ERROR) {
            ASSERT_STREQ(scan.lval.sval, words[i].c_str());
        } else {
            ASSERT_EQ(scan.lval.keyword, want) << words[i];
        }
        if (i % 4 == 3) {
            ASSERT_EQ(scan.next(), ';') << words[i];
        }
    }
    EXPECT_EQ(scan.next(), 0);
    EXPECT_EQ(scan.errors(), "");
}

// Every token of text: its name or character, its value, and "@" with the
// line the scanner is on after it, past line 1.
std::string tokens(const std::string &text, std::string *err)
{
    Scan scan(text);
    std::string out;
    int tok;
    while ((tok = scan.next()) != 0) {
        if (!out.empty())
            out += ' ';
        if (tok == ';' || tok == '{' || tok == '}')
            out += static_cast<char>(tok);
        else if (tok == INTEGER)
            out += "INTEGER(" + std::to_string(scan.lval.ival) + ")";
        else if (tok == DOUBLE)
            out += "DOUBLE(" + std::to_string(scan.lval.dval) + ")";
        else if (tok == ERROR || tok == STRING)
            out += std::string(tok == ERROR ? "ERROR(" : "STRING(") + scan.lval.sval + ")";
        else
            out += "KEYWORD(" + std::to_string(tok) + ")";
        if (scan.line() > 1)
            out += "@" + std::to_string(scan.line());
    }
    out += " end@" + std::to_string(scan.line());
    *err = scan.errors();
    return out;
}

struct Sepcase {
    const char *name;
    std::string input;
    std::string tokens;
    std::string err;
};

const Sepcase sepcases[] = {
    {"semicolonnewline", "a;\nb;\n", "ERROR(a) ; ERROR(b)@2 ;@2 end@3", ""},
    {"semicolonindent", "a;\n\t\tb", "ERROR(a) ; ERROR(b)@2 end@2", ""},
    {"semicolonlongindent", "a;\n" + std::string(20, ' ') + "\tb",
     "ERROR(a) ; ERROR(b)@2 end@2", ""},
    {"semicolonblanknewline", "a; \nb", "ERROR(a) ; ERROR(b)@2 end@2", ""},
    {"newlineindent", "a\n\t b\n" + std::string(9, '\t') + "c",
     "ERROR(a) ERROR(b)@2 ERROR(c)@3 end@3", ""},
    {"semicolonsemicolon", ";\n;\n\n;", "; ;@2 ;@4 end@4", ""},
    {"semicolonthenbad", ";\n-", "; end@2", "invalid character - at line 2\n"},
    {"commentend", "# x;\n;\nb", ";@2 ERROR(b)@3 end@3", ""},
    {"wordblank", "mode\t3 {x\ty", "KEYWORD(263) INTEGER(3) { ERROR(x) ERROR(y) end@1", ""},
    {"wordblanks", "x  \t y", "ERROR(x) ERROR(y) end@1", ""},
    {"integerblank", "1 2\t3  4;", "INTEGER(1) INTEGER(2) INTEGER(3) INTEGER(4) ; end@1", ""},
    {"hugeintegerblank", "99999999999 7", "INTEGER(2147483647) INTEGER(7) end@1", ""},
    {"doubleblank", "1.5 .5\t", "DOUBLE(1.500000) DOUBLE(0.500000) end@1", ""},
    {"dotsalone", "...", " end@1",
     "invalid character . at line 1\ninvalid character . at line 1\ninvalid character . at line 1\n"},
    {"dotsafterinteger", "12..;", "INTEGER(12) ; end@1",
     "invalid character . at line 1\ninvalid character . at line 1\n"},
    {"dotbeforeword", "5.x", "INTEGER(5) ERROR(x) end@1", "invalid character . at line 1\n"},
    {"dotsbeforenewline", "5.\n.", "INTEGER(5) end@2",
     "invalid character . at line 1\ninvalid character . at line 2\n"},
    {"unclosedstring", "\"a;\nb 1 ", "ERROR(a) ; ERROR(b)@2 INTEGER(1)@2 end@2", ""},
    {"stringwithsemicolons", "\"a;\n\tb\" ;\nc",
     "STRING(a;\n\tb) ; ERROR(c)@2 end@2", ""},
};

TEST(ScannerFast, TokenWithSeparator)
{
    for (const Sepcase &c : sepcases) {
        std::string err;
        EXPECT_EQ(tokens(c.input, &err), c.tokens) << c.name;
        EXPECT_EQ(err, c.err) << c.name;
    }
}

// Digits and a mebibyte of dots that no digit follows: the INTEGER, then one
// message a dot, the whole in one look at every dot.
TEST(ScannerFast, LongRunOfDots)
{
    const std::size_t n = 1 << 20;
    Scan scan("7" + std::string(n, '.') + "x");
    ASSERT_EQ(scan.next(), INTEGER);
    EXPECT_EQ(scan.lval.ival, 7);
    ASSERT_EQ(scan.next(), ERROR);
    EXPECT_STREQ(scan.lval.sval, "x");
    EXPECT_EQ(scan.next(), 0);
    std::string err = scan.errors();
    const std::string line = "invalid character . at line 1\n";
    EXPECT_EQ(err.size(), n * line.size());
    EXPECT_EQ(err.substr(0, line.size()), line);
    EXPECT_EQ(err.find_first_not_of(line), std::string::npos);
}

} // namespace
