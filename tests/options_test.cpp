// The option reader against the GNU C library's getopt, which both programs
// were written against: for random command lines, the same letters, the
// same arguments, the same messages, the same place of the first operand
// and the same order of the words after it.

#include <getopt.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "options.h"

namespace {

void readsasglibc(const char *optstring);

struct Reading {
    std::vector<std::string> seen;  // each letter and its argument
    std::vector<std::string> words; // argv once read
    int optind;
    std::string messages;
};

Reading byglibc(std::vector<std::string> words, const char *optstring)
{
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    Reading r{};
    optind = 0;
    opterr = 1;
    testing::internal::CaptureStderr();
    int c;
    while ((c = getopt(static_cast<int>(words.size()), argv.data(), optstring)) != -1)
        r.seen.push_back(std::string(1, static_cast<char>(c)) + (optarg != nullptr ? optarg : ""));
    r.messages = testing::internal::GetCapturedStderr();
    r.optind = optind;
    for (std::size_t i = 0; i < words.size(); i++)
        r.words.push_back(argv[i]);
    return r;
}

Reading byreader(std::vector<std::string> words, const char *optstring)
{
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    Reading r{};
    Diagnostics messages{[&r](const Diagnostic &d) { r.messages += messageline(d); }};
    Optreader opts;
    int c;
    while ((c = nextoption(opts, static_cast<int>(words.size()), argv.data(), optstring, &messages)) != -1)
        r.seen.push_back(std::string(1, static_cast<char>(c)) + (opts.optarg != nullptr ? opts.optarg : ""));
    r.optind = opts.optind;
    for (std::size_t i = 0; i < words.size(); i++)
        r.words.push_back(argv[i]);
    return r;
}

TEST(nextoption, readsasglibcsgetopt)
{
    // As the programs read, in order (stopping at the first operand), and
    // with the letter of a missing argument told apart (':').
    for (const char *optstring : {"o:r:c:p:bdhisvwxy", "+o:r:c:p:bdhisvwxy", ":o:r:c:p:bdhisvwxy"})
        readsasglibc(optstring);
}

void readsasglibc(const char *optstring)
{
    const std::vector<std::string> vocabulary = {
        "-b", "-o", "-oimage", "-bd", "-bo", "-x", "-q", "-", "--", "file", "other", "-p", "2716",
        "-wy", "-:", "-c", "-dp27256", "x.vg", "-r", "card", "-h", "-v",
    };
    std::mt19937 rng(27);
    for (int n = 0; n < 1000; n++) {
        std::vector<std::string> words{"vellorygen"};
        int len = static_cast<int>(rng() % 7);
        for (int i = 0; i < len; i++)
            words.push_back(vocabulary[rng() % vocabulary.size()]);
        std::string line;
        for (const std::string &w : words)
            line += " " + w;
        Reading want = byglibc(words, optstring);
        Reading got = byreader(words, optstring);
        ASSERT_EQ(got.seen, want.seen) << optstring << line;
        ASSERT_EQ(got.messages, want.messages) << optstring << line;
        ASSERT_EQ(got.optind, want.optind) << optstring << line;
        ASSERT_EQ(got.words, want.words) << optstring << line;
    }
}

// Every reading starts from the first word, whatever the one before left.
TEST(nextoption, eachreaderstartsanew)
{
    std::vector<std::string> first{"vellorygen", "-o"};
    std::vector<std::string> second{"vellorygen", "-b", "file", "-x"};
    EXPECT_EQ(byreader(first, "o:bx").seen, std::vector<std::string>{"?"});
    Reading r = byreader(second, "o:bx");
    EXPECT_EQ(r.seen, (std::vector<std::string>{"b", "x"}));
    EXPECT_EQ(r.words[3], "file");
    EXPECT_EQ(r.optind, 3);
}

} // namespace
