#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gentest.h"
#include "keywords.h"
#include "grammar.hpp"

namespace {

// A token's name: its keyword's spelling in the scanner's table, which is
// the grammar's name of the token, or the name of a token of text.
std::string tokenname(int tok)
{
    if (tok == DOUBLE)
        return "DOUBLE";
    if (tok == INTEGER)
        return "INTEGER";
    if (tok == STRING)
        return "STRING";
    for (const Keyword &k : keywords())
        if (k.cval == tok)
            return k.cmd;
    return "?" + std::to_string(tok);
}

// Every token of text, blank separated: its name, its value in brackets
// and, past line 1, "@" and the line it was returned on.
std::string scanall(const std::string &text, std::string *err, long long *lines)
{
    Scan scan(text);
    std::string out;
    int tok;
    while ((tok = scan.next()) != 0) {
        if (!out.empty())
            out += ' ';
        char value[64] = "";
        if (tok == ';' || tok == '{' || tok == '}')
            out += std::string("'") + static_cast<char>(tok) + "'";
        else
            out += tokenname(tok);
        if (tok == DOUBLE)
            snprintf(value, sizeof value, "(%.6f)", scan.lval.dval);
        else if (tok == INTEGER)
            snprintf(value, sizeof value, "(%d)", scan.lval.ival);
        out += value;
        if (tok == STRING || tok == ERROR)
            out += std::string("(") + scan.lval.sval + ")";
        if (scan.line() > 1)
            out += "@" + std::to_string(scan.line());
    }
    *err = scan.errors();
    *lines = scan.line();
    return out;
}

struct Scancase {
    const char *name;
    std::string input;
    std::string tokens;
    std::string err;
    int lines;  // the line at the end
};

const Scancase scancases[] = {
    {"empty", "", "", "", 1},
    {"statement", "txfreq 146.52;", "TXFREQ DOUBLE(146.520000) ';'", "", 1},
    {"caseblind", "TxFreq TXFREQ txfreq", "TXFREQ TXFREQ TXFREQ", "", 1},
    {"modeblock", "MODE 3 {", "MODE INTEGER(3) '{'", "", 1},
    {"wordwithdigits", "MODE3", "ERROR(MODE3)", "", 1},
    {"punctuation", "{};;", "'{' '}' ';' ';'", "", 1},
    {"blanks", " \t \t", "", "", 1},
    {"fraction", ".5", "DOUBLE(0.500000)", "", 1},
    {"twodots", "5..5", "DOUBLE(5.000000)", "", 1},
    {"leadingdots", "..5", "DOUBLE(0.000000)", "", 1},
    {"twonumbers", "5.5.5", "DOUBLE(5.500000) DOUBLE(0.500000)", "", 1},
    {"trailingdot", "5.", "INTEGER(5)", "invalid character . at line 1\n", 1},
    {"trailingdots", "5..x", "INTEGER(5) ERROR(x)",
     "invalid character . at line 1\ninvalid character . at line 1\n", 1},
    {"minus", "-5", "INTEGER(5)", "invalid character - at line 1\n", 1},
    {"plus", "+5", "INTEGER(5)", "invalid character + at line 1\n", 1},
    {"exponent", "1e6", "INTEGER(1) ERROR(e6)", "", 1},
    {"hexadecimal", "0x10", "INTEGER(0) ERROR(x10)", "", 1},
    {"leadingzeros", "007", "INTEGER(7)", "", 1},
    {"intmax", "2147483647", "INTEGER(2147483647)", "", 1},
    {"overintmax", "2147483648", "INTEGER(2147483647)", "", 1},
    {"over32bits", "4294967296", "INTEGER(2147483647)", "", 1},
    {"hugeinteger", "123456789012345678901234567890", "INTEGER(2147483647)", "", 1},
    {"millionths", "146.5200009 146.5199999",
     "DOUBLE(146.520000) DOUBLE(146.519999)", "", 1},
    {"underscore", "a_b", "ERROR(a) ERROR(b)", "invalid character _ at line 1\n", 1},
    {"errorword", "error ErRoR", "ERROR(error) ERROR(ErRoR)", "", 1},
    {"string", "\"a # ; { } b\"", "STRING(a # ; { } b)", "", 1},
    {"backslash", "\"a\\\"", "STRING(a\\)", "", 1},
    {"stringspanslines", "\"a\nb\" x\ny", "STRING(a\nb) ERROR(x) ERROR(y)@2", "", 2},
    {"unclosed", "x \"abc ; def\ny",
     "ERROR(x) ERROR(abc) ';' ERROR(def) ERROR(y)@2", "", 2},
    {"unclosedcomment", "\"a # b\nc", "ERROR(a) ERROR(c)@2", "", 2},
    {"unclosedatend", "x\"", "ERROR(x)", "", 1},
    {"twoquotes", "\"\"x\"", "STRING(x)", "", 1},
    {"threequotes", "\"\"\"x\" y", "STRING(x) ERROR(y)", "", 1},
    {"twoquotesatend", "\"\"", "", "", 1},
    {"twoquotesunclosed", "\"\" x", "ERROR(x)", "", 1},
    {"comment", "# TXFREQ 1;\nmode", "MODE@2", "", 2},
    {"commentword", "#mode\n", "", "", 2},
    {"commentquote", "# \"\nx\"", "ERROR(x)@2", "", 2},
    {"commentatend", "mode # no newline", "MODE", "", 1},
    // CR before LF ends the line with it, on every build; a CR alone and
    // every other control character is named escaped.
    {"crlf", "nmodes\r\n", "NMODES", "", 2},
    {"crlfafterseparator", "nmodes;\r\n\tmode\r\n\r\n#c\r\nmode", "NMODES ';' MODE@2 MODE@5", "", 5},
    {"cralone", "nmodes\rmode;\r", "NMODES MODE ';'",
     "invalid character \\r at line 1\ninvalid character \\r at line 1\n", 1},
    {"controlcharacter", "\x01\x1b\x7f", "",
     "invalid character \\x01 at line 1\ninvalid character \\x1b at line 1\ninvalid character \\x7f at line 1\n", 1},
    {"nulbyte", std::string("a\0b", 3), "ERROR(a) ERROR(b)", "invalid character \\x00 at line 1\n", 1},
    {"highbyte", "\x80", "", "invalid character \x80 at line 1\n", 1},
    {"longcomment", "#" + std::string(300, 'x') + "\nmode", "MODE@2", "", 2},
    {"longblanks", std::string(300, ' ') + "mode", "MODE", "", 1},
    {"longword", std::string(300, 'w'), "ERROR(" + std::string(300, 'w') + ")", "", 1},
};

TEST(Scanner, Tokens)
{
    for (const Scancase &c : scancases) {
        std::string err;
        long long lines = 0;
        EXPECT_EQ(scanall(c.input, &err, &lines), c.tokens) << c.name;
        EXPECT_EQ(err, c.err) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(Scanner, Keywords)
{
    // The table holds every keyword token the grammar numbers, once each,
    // spelled in upper case letters and digits, and ERROR last; the rest
    // of the grammar's tokens are tokens of text.
    std::span<const Keyword> table = ::keywords();
    ASSERT_FALSE(table.empty());
    EXPECT_STREQ(table.back().cmd, "ERROR");
    EXPECT_EQ(table.back().cval, ERROR);
    for (int tok = GREFFREQ; tok <= ERROR; tok++) {
        int entries = 0;
        for (const Keyword &k : table)
            entries += k.cval == tok;
        EXPECT_EQ(entries, tok == STRING ? 0 : 1) << tok;
    }
    EXPECT_EQ(table.size(), static_cast<std::size_t>(ERROR - GREFFREQ));
    for (const Keyword &k : table) {
        EXPECT_GE(strlen(k.cmd), 2u) << k.cmd;
        for (const char *p = k.cmd; *p != 0; p++)
            EXPECT_TRUE((*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')) << k.cmd;
    }
    struct Kw {
        const char *spelling;
        int code;
    };
    std::vector<Kw> keywords;
    for (const Keyword &k : table.first(table.size() - 1))
        keywords.push_back({k.cmd, k.cval});
    auto iskeyword = [&](const std::string &w) {
        for (const Kw &k : keywords)
            if (strcasecmp(k.spelling, w.c_str()) == 0)
                return true;
        return strcasecmp(w.c_str(), "ERROR") == 0;
    };
    for (const Kw &k : keywords) {
        std::string upper = k.spelling;
        std::string lower = upper;
        std::string mixed = upper;
        for (size_t i = 0; i < upper.size(); i++) {
            lower[i] = static_cast<char>(tolower(upper[i]));
            if (i % 2 == 1)
                mixed[i] = lower[i];
        }
        for (const std::string &w : {upper, lower, mixed}) {
            Scan scan(w);
            EXPECT_EQ(scan.next(), k.code) << w;
            EXPECT_EQ(scan.lval.keyword, k.code) << w;
        }
        // Near misses are unknown words and carry their text.
        std::string changed = lower;
        changed.back() = changed.back() == 'z' ? 'y' : 'z';
        for (const std::string &w : {lower + "x", lower + "1", lower.substr(0, lower.size() - 1),
                                     changed, "x" + lower}) {
            if (iskeyword(w))
                continue;
            Scan scan(w);
            EXPECT_EQ(scan.next(), ERROR) << w;
            EXPECT_STREQ(scan.lval.sval, w.c_str());
        }
    }
}

// The value of a DOUBLE is strtod's, cut to whole millionths, to the bit.
// The whole millionths of the text, dropping the rest, as the digits give
// them (the fraction is the digits right after the first dot, as for
// strtod); -1 when the whole part is too large to count them exactly.
long long millionthsof(const std::string &t)
{
    size_t dot = t.find('.');
    std::string whole = t.substr(0, dot);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > 9)
        return -1;
    std::string frac;
    if (dot + 1 < t.size() && t[dot + 1] != '.')
        frac = t.substr(dot + 1, t.find('.', dot + 1) - dot - 1);
    frac = (frac + "000000").substr(0, 6);
    return std::stoll(whole.empty() ? "0" : whole) * 1000000 + std::stoll(frac);
}

// A DOUBLE keeps whole millionths exactly, so that the encoder's floor of
// the value times 1e6 gives them back: the double nearest the text, times
// 1e6, can fall just short (128.135 would become 128.134999). The value is
// the double nearest the millionths, or the next one up where that one
// would still lose a millionth. Whole parts too large to count fall back to
// the floor of strtod's value times 1e6.
TEST(Scanner, DoubleValues)
{
    std::mt19937 rng(20240611);
    auto digits = [&](int lo, int hi) {
        std::string s;
        int n = std::uniform_int_distribution<int>(lo, hi)(rng);
        for (int i = 0; i < n; i++)
            s += static_cast<char>('0' + rng() % 10);
        return s;
    };
    std::vector<std::string> texts = {
        "0.0", "146.52", "146.5125", "0.000001", "0.0000009", "100.0", "4166.67",
        "128.135", "128.14", "32.01", "146.5200009", "146.5199999", "5..5", "..5",
        "9007199254740993.5", "9007199254740992.0", "18446744073709551616.0",
        "1234567890123456789.1", "0.1234567890123456789", "99999999999999999999.9",
    };
    for (int i = 0; i < 20000; i++)
        texts.push_back(digits(0, i % 4 == 0 ? 24 : 6) + std::string(i % 7 < 5 ? 1 : 2, '.') +
                        digits(1, i % 3 == 0 ? 24 : 7));
    for (const std::string &t : texts) {
        Scan scan(t);
        int tok = scan.next();
        ASSERT_EQ(tok, DOUBLE) << t;
        long long count = millionthsof(t);
        if (count < 0) {
            double want = std::floor(strtod(t.c_str(), nullptr) * 1e6) / 1e6;
            EXPECT_EQ(memcmp(&scan.lval.dval, &want, sizeof want), 0)
                << t << ": " << scan.lval.dval << " against " << want;
        } else {
            double nearest = static_cast<double>(count) / 1e6;
            EXPECT_EQ(std::floor(scan.lval.dval * 1e6), static_cast<double>(count)) << t;
            EXPECT_TRUE(scan.lval.dval == nearest || scan.lval.dval == std::nextafter(nearest, 1e300))
                << t << ": " << scan.lval.dval << " against " << nearest;
        }
    }
}

// Strings of any length are scanned in time linear in their length, closed
// or not; here one of a mebibyte either way.
TEST(Scanner, LongStrings)
{
    std::string body;
    std::string unit = "ab; cd\n# {}\n";
    while (body.size() < (1u << 20))
        body += unit;
    {
        Scan scan("label \"" + body + "\" x");
        EXPECT_EQ(scan.next(), LABEL);
        ASSERT_EQ(scan.next(), STRING);
        EXPECT_EQ(scan.lval.sval, body);
        ASSERT_EQ(scan.next(), ERROR);
        EXPECT_STREQ(scan.lval.sval, "x");
        EXPECT_EQ(scan.line(), 1);
        EXPECT_EQ(scan.next(), 0);
    }
    {
        Scan scan("\"" + body);
        int words = 0;
        int semicolons = 0;
        int tok;
        while ((tok = scan.next()) != 0) {
            words += tok == ERROR;
            semicolons += tok == ';';
        }
        int units = static_cast<int>(body.size() / unit.size());
        EXPECT_EQ(scan.errors(), "");
        EXPECT_EQ(words, 2 * units);
        EXPECT_EQ(semicolons, units);
        EXPECT_EQ(scan.line(), 2 * units + 1);
    }
}

// Reading a directory fails: the scanner says so once and gives the
// parser YYerror, which stops it without a message, and the caller the
// status.
TEST(Scanner, ReadError)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows opens no directory as a stream";
#endif
    int fd = open("/", O_RDONLY);
    ASSERT_GE(fd, 0);
    {
        Scan scan("", fd);
        EXPECT_EQ(scan.next(), YYerror);
        EXPECT_EQ(scan.next(), YYerror);
        EXPECT_EQ(scan.g().gfatal, EXITINPUT);
        EXPECT_EQ(scan.errors(), "input in flex scanner failed\n");
    }
    close(fd);
}

} // namespace
