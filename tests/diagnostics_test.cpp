// The messages of a run as its diagnostics: the text standard error shows,
// and beside it the severity, the line and the mode it is about.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gentest.h"

namespace {

struct Said {
    Severity severity;
    long long line;
    int mode;
    std::string text;
    bool operator==(const Said &) const = default;
};

std::ostream &operator<<(std::ostream &o, const Said &s)
{
    return o << static_cast<int>(s.severity) << " line " << s.line << " mode " << s.mode << ": " << s.text;
}

// Reads description (under -w when withlint), writes its image, and gives what
// was reported on the way.
std::vector<Said> reported(const std::string &description, bool withlint)
{
    std::vector<Said> all;
    Diagnostics messages{[&all](const Diagnostic &d) { all.push_back({d.severity, d.line, d.mode, d.text}); }};
    std::unique_ptr<Gen> run = newgen(&messages, withlint);
    run->input.text = description;
    if (readdescription(*run) == 0 && run->gfatal == EXITOK) {
        std::vector<Diagnostic> findings = lint(*run);
        std::string image;
        settleencoding(*run);
        writeplug(*run, IMAGEHEX, image);
        for (const Diagnostic &d : findings)
            messages.put(d);
    }
    return all;
}

TEST(diagnostics, severitylineandmode)
{
    struct {
        const char *description;
        bool lint;
        std::vector<Said> said;
    } cases[] = {
        {"mode 1\n{\n\ttbscan maybe;\n};\n", false,
         {{Severity::warning, 3, 0, "unexpected token maybe; expecting YES or NO at line 3"},
          {Severity::warning, 3, 1,
           "warning: line 3: mode 1: tbscan maybe, an unknown word, skipped: the image holds tbscan no "
           "(vellorygen(5) lists the words)"}}},
        {"mode 1\n{\n\ttxfreq 146;\n};\n", false,
         {{Severity::error, 3, 0, "syntax error, unexpected INTEGER, expecting DOUBLE on line 3"},
          {Severity::warning, 3, 1,
           "warning: line 3: mode 1: txfreq 146, a whole number where a number with a decimal point is needed: "
           "write 146.0"}}},
        {"nmodes 1;\nmode 2 { };\n", true,
         {{Severity::warning, 2, 2,
           "warning: line 2: mode 2: a block for mode 2, the image holds modes 1 to 1: it is not in the image"}}},
        {"\n\nmode 1 { timeout 20; };\n", false,
         {{Severity::error, 3, 0,
           "timeout value 20 invalid at line 3; must be 0-465, evenly divisible by 15 seconds"}}},
        {"nmodes 1;\nmode 1 { txfreq 146.5125; rxfreq 146.5125; };\n", false,
         {{Severity::warning, 0, 0, "using ref. frequency of 6250 for 146512500"}}},
        {"\nx\x01;\n", false,
         {{Severity::warning, 2, 0, "unexpected token x; expecting global config statements at line 2"},
          {Severity::warning, 2, 0, "warning: line 2: x, an unknown word: no keyword is near it (vellorygen(5) lists them)"},
          {Severity::warning, 2, 0, "invalid character \\x01 at line 2"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reported(c.description, c.lint), c.said) << c.description;
}

// Where no one listens (no sink, or one without a receiver), a report is
// dropped: the encoder checks records that way.
TEST(diagnostics, nosinkdropsthereport)
{
    Diagnostics deaf{};
    for (Diagnostics *to : {static_cast<Diagnostics *>(nullptr), &deaf}) {
        report(to, Diagnostic{Severity::warning, 1, 0, 0, "dropped"});
        reportf(to, Severity::error, 2, 0, 0, "dropped %d", 2);
    }
    Modestruct m;
    initmode(&m);
    m.defined = 1;
    m.txfreq = m.rxfreq = 146.5125;
    unsigned char record[16];
    calcbits(&m, defaultsettings, record, &deaf);
    EXPECT_EQ(record[8] & 3u, 0u) << "the record of 6250 Hz steps";
}

// A caller's sink that throws ends the reading there; the trace is off
// again for the next run, and its lock free.
TEST(diagnostics, athrowingsinkleavesnotraceon)
{
    struct Stop {};
    Diagnostics throwing{[](const Diagnostic &) { throw Stop{}; }};
    std::unique_ptr<Gen> run = newgen(&throwing, false);
    run->trace = true;
    run->input.text = "nmodes 1;\n";
    EXPECT_THROW(readdescription(*run), Stop);
    Genrun quiet("nmodes 1;\n");
    EXPECT_EQ(readdescription(quiet.g()), 0);
    EXPECT_EQ(quiet.err, "");
    Genrun traced("nmodes 1;\n");
    traced.g().trace = true;
    EXPECT_EQ(readdescription(traced.g()), 0);
    EXPECT_EQ(traced.err.substr(0, 31), "Starting parse\nEntering state 0");
}

// The messages about the command line are about no line of the input.
TEST(diagnostics, commandlinemessagesnamenoline)
{
    for (std::vector<std::string> words : std::vector<std::vector<std::string>>{
             {"vellorygen", "--file"}, {"vellorygen", "-v"}, {"vellorygen", "-q"}, {"vellorygen", "-p", "1"}}) {
        std::vector<char *> argv;
        for (std::string &w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        std::vector<Diagnostic> all;
        Diagnostics messages{[&all](const Diagnostic &d) { all.push_back(d); }};
        Genio io{&messages, {}, {}, {}};
        rungen(static_cast<int>(words.size()), argv.data(), Input{}, "standard input", io);
        ASSERT_FALSE(all.empty()) << words[1];
        for (const Diagnostic &d : all) {
            EXPECT_EQ(d.line, 0) << d.text;
            EXPECT_EQ(d.mode, 0) << d.text;
            EXPECT_EQ(d.column, 0) << d.text;
        }
    }
}

} // namespace
