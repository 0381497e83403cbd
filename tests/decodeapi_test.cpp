// vellory::decode against the built program: the same bytes on standard
// output and standard error and the same status for the same input on
// standard input, call after call, after failures, and from 8 threads at
// once. The time of the "# Decoded" line is pinned for both.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "runprogram.h"
#include "vellory.h"

namespace {

// Both sides must get this same value, the library through setenv in SetUpTestSuite and the
// program through the environment handed to runprogram. If only one had it, the "# Decoded" lines
// would differ.
constexpr char EPOCH[] = "1799539200";

// A four-mode high band image (146.52 MHz simplex, a repeater pair with a
// tone and a scan list, two blank records) in each form.
const std::string hex = "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\n"
                        "7F FF FF FF F1 B8 1B A8 9F FF FF E1 12 9C 7E 51\n"
                        "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n"
                        "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n";
// The count 13 (hex) covers 2 address bytes, 16 data bytes and the checksum, which is the inverted
// low byte of the sum. In the S5 line, 03 + 00 + 04 = 07, inverted F8; its 0004 is the number of
// S1 lines, so a record added here changes it too.
const std::string srec = "S00D000076656C6C6F727967656EAB\n"
                         "S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F\n"
                         "S11300107FFFFFFFF1B81BA89FFFFFE1129C7E51F9\n"
                         "S1130020FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFDC\n"
                         "S1130030FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFCC\n"
                         "S5030004F8\nS9030000FC\n";
// Here the checksum is the negated sum: the third line adds up to 20 in its low byte, so it ends
// in E0. The end record with its newline is 12 characters, which the case intelnoend relies on.
const std::string intel = ":10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3\n"
                          ":100010007FFFFFFFF1B81BA89FFFFFE1129C7E51FD\n"
                          ":10002000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFE0\n"
                          ":10003000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFD0\n"
                          ":00000001FF\n";

// Turns hex lines into the raw bytes for -b, so that the binary cases hold the same image as the
// text.
std::string binaryof(const std::string &lines)
{
    std::string bytes;
    std::size_t pos = 0;
    while (pos < lines.size()) {
        std::size_t end = 0;
        // end receives the number of characters used, which moves pos past the pair.
        unsigned long v = std::stoul(lines.substr(pos), &end, 16);
        bytes += static_cast<char>(v);
        pos += end;
        // Must also eat the final newline, or the next turn would call stoul on text without
        // digits, which throws.
        while (pos < lines.size() && (lines[pos] == ' ' || lines[pos] == '\n'))
            pos++;
    }
    return bytes;
}

// The rows differ on purpose: a plain simplex channel, a negative offset with a quoted name that
// holds a comma, and a DTCS channel with its power written as 5.0W.
const std::string channels = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                             "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\n"
                             "1,Simplex,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,\n"
                             "2,\"Club, 2 m\",146.940000,-,0.600000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,S,"
                             "Low,Our club\n"
                             "3,Coded,146.520000,,0.000000,DTCS,88.5,88.5,754,RN,023,Tone->Tone,NFM,5.00,,5.0W,\n";

// One call to compare: args leave out the program name, and input is what the program gets on
// standard input. name only labels failures.
struct Apicase {
    const char *name;
    std::vector<std::string> args;
    std::string input;
};

// Gives the same list in the same order each time; the tests below pair results with cases by
// index. Failing inputs stand among the good ones so that a failure is followed by other work.
std::vector<Apicase> apicases()
{
    std::string many;
    // 130 records, two more than 128.
    for (int i = 0; i < 130; i++)
        many += "FF FF FF FF F1 B8 1B A8 9F FF FF E1 12 9C 7E 51\n";
    return {
        {"hex", {}, hex},
        {"hexeachband", {"-L", "-U", "-8"}, hex},
        {"binary", {"-b"}, binaryof(hex)},
        {"srec", {"-s", "-W"}, srec},
        {"intel", {"-i"}, intel},
        {"exact", {"-e"}, hex},
        {"exactbinarylow", {"-L", "-e", "-b"}, binaryof(hex)},
        {"exactsrec800", {"-8", "-e", "-s"}, srec},
        {"exactintel", {"-e", "-i"}, intel},
        {"exacthexasbinary", {"-e", "-b"}, hex},
        {"exactpartrecord", {"-e", "-b"}, binaryof(hex) + "abc"},
        {"morethan128", {}, many},
        {"exactmorethan128", {"-e"}, many},
        {"chirp", {"-c"}, channels},
        {"chirpuhf", {"-c", "-W"}, channels},
        {"chirpmalformed", {"-c"}, channels + "4,Bad,abc,,,,,,,,,,FM,,,,\n4,Again,146.55\n"},
        {"chirpnoheader", {"-c"}, ""},
        {"hexjunk", {}, "junk\n"},
        {"hexbyteabove", {"-H"}, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 100\n"},
        {"binaryshort", {"-b"}, "0123456789"},
        {"intelchecksum", {"-i"}, ":10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A4\n"},
        {"intelnoend", {"-i", "-e"}, intel.substr(0, intel.size() - 12)},
        {"srecashex", {"-e"}, srec},
        {"badoption", {"-q", "-H"}, hex},
        {"missingargument", {"-f"}, hex},
        {"version", {"-v"}, hex},
        {"help", {"--help"}, ""},
        {"longversion", {"--vers"}, ""},
        {"unknownlong", {"--file", "x"}, hex},
        {"twooperands", {"a", "b"}, hex},
        {"emptyinput", {"-e"}, ""},
    };
}

struct Seen {
    std::string out;
    std::string err;
    int status;
};

// Runs the library on one case and keeps what a user of the program could observe. It also checks
// that decoding hands back no files.
Seen calling(const Apicase &c)
{
    vellory::Result r = vellory::decode(c.input, c.args);
    EXPECT_TRUE(r.files.empty()) << c.name;
    return {r.out, r.err, r.status};
}

bool operator==(const Seen &a, const Seen &b)
{
    return a.out == b.out && a.err == b.err && a.status == b.status;
}

class decodeapi : public testing::Test {
protected:
    // Runs once before the suite's tests, so the environment is not changed while the threads of
    // the last test may be reading it.
    static void SetUpTestSuite() { setenv("SOURCE_DATE_EPOCH", EPOCH, 1); }
};

TEST_F(decodeapi, givestheprogramsbytesandstatus)
{
    for (const Apicase &c : apicases()) {
        // The lambda is called on the spot to put a program name ahead of the options; the path to
        // run is passed separately.
        Runresult p = runprogram(VELLORYDECODE_PATH, [&] {
            std::vector<std::string> argv{"vellorydecode"};
            argv.insert(argv.end(), c.args.begin(), c.args.end());
            return argv;
        }(), {{}, {}, c.input, {}, {{"SOURCE_DATE_EPOCH", EPOCH}}});
        Seen a = calling(c);
        EXPECT_EQ(a.status, p.status) << c.name;
        EXPECT_EQ(a.out, p.out) << c.name;
        EXPECT_EQ(a.err, p.err) << c.name;
    }
}

// -f and the file operand only name the input: the program reads the file,
// the library the bytes it is given, and both name it in the header.
TEST_F(decodeapi, afilenameonlynamestheinput)
{
    std::filesystem::path dir = testing::TempDir();
    std::filesystem::path file = dir / "decodeapi image.hex";
    // The unnamed stream is destroyed at the end of the statement, so the file is closed and
    // complete before the program opens it.
    std::ofstream(file, std::ios::binary) << hex;
    for (std::vector<std::string> args : {std::vector<std::string>{"-f", file.string()},
                                          std::vector<std::string>{"-e", file.string()}}) {
        std::vector<std::string> argv{"vellorydecode"};
        argv.insert(argv.end(), args.begin(), args.end());
        // Standard input is empty here, so the image can only come from the file.
        Runresult p = runprogram(VELLORYDECODE_PATH, argv, {{}, {}, "", {}, {{"SOURCE_DATE_EPOCH", EPOCH}}});
        vellory::Result a = vellory::decode(hex, args);
        EXPECT_EQ(a.status, p.status) << args[0];
        EXPECT_EQ(a.out, p.out) << args[0];
        EXPECT_EQ(a.err, p.err) << args[0];
    }
    std::filesystem::remove(file);
    // No file of that name is opened.
    vellory::Result r = vellory::decode(hex, {"-f", (dir / "no such file").string()});
    // Success without a message for a path that does not exist shows that the name was not opened.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

// Every call is as if it were the first: the cases in order, backwards and
// again, each failure followed by another case.
TEST_F(decodeapi, anynumberofcallsinanyorder)
{
    std::vector<Apicase> cases = apicases();
    std::vector<Seen> first;
    for (const Apicase &c : cases)
        first.push_back(calling(c));
    for (int round = 0; round < 3; round++)
        for (std::size_t k = 0; k < cases.size(); k++) {
            // Round 1 goes backwards; rounds 0 and 2 step by 7 from 0 and from 2, as in 0, 7, 14,
            // 21, 28, 4. With 31 cases that reaches each one once, but a list whose length is a
            // multiple of 7 would leave some out.
            std::size_t i = round == 1 ? cases.size() - 1 - k : (k * 7 + static_cast<std::size_t>(round)) % cases.size();
            EXPECT_TRUE(calling(cases[i]) == first[i]) << cases[i].name << ", round " << round;
        }
}

TEST_F(decodeapi, eightthreadsatonce)
{
    std::vector<Apicase> cases = apicases();
    std::vector<Seen> first;
    for (const Apicase &c : cases)
        first.push_back(calling(c));
    constexpr int nthreads = 8;
    // One counter for each thread, written by that thread alone, so no lock is needed.
    std::vector<int> wrong(nthreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < nthreads; t++)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; round++)
                for (std::size_t k = 0; k < cases.size(); k++) {
                    // Starts each thread 5 cases further on, so that different cases, failures
                    // among them, overlap. Thread 7 starts at 35 % 31 = 4.
                    std::size_t i = (k + static_cast<std::size_t>(t) * 5) % cases.size();
                    vellory::Result r = vellory::decode(cases[i].input, cases[i].args);
                    if (!(Seen{r.out, r.err, r.status} == first[i]))
                        wrong[static_cast<std::size_t>(t)]++;
                }
        });
    // The counters may be read only after the threads have been joined.
    for (std::thread &th : threads)
        th.join();
    for (int t = 0; t < nthreads; t++)
        EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

} // namespace
