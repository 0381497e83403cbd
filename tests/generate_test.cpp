// vellory::generate against the program: for every case the same standard
// output, standard error, status and named files, call after call, after
// failures, and from eight threads at once.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "runprogram.h"
#include "vellory.h"

namespace {

using namespace std::string_literals;

// Runs the built program and vellory::generate on the same descriptions and arguments and expects
// equal results. A case goes first through program, which runs the executable in a scratch
// directory and gathers its output, status and files into a vellory::Result; that is the expected
// value, so no output is written down here. One test then calls generate twice in a row for each
// case, the other from eight threads, and both compare through expectsame.
struct Gencase {
    std::string name;
    std::string description;
    std::vector<std::string> args;
};

std::string readtext(const std::filesystem::path &p)
{
    // Binary mode keeps line ends as they are in the file. A file that does not open gives an
    // empty string, not an error.
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<Gencase> cases()
{
    const std::string twomodes = "nmodes 2;\nmode 1\n{\n\tlabel \"Calling\";\n\ttxfreq 146.52;\n\trxfreq 146.52;\n"
                                 "\ttxpl 100.0;\n\ttimeout 180;\n};\nmode 2\n{\n\ttxfreq 146.34;\n\trxfreq 146.94;\n"
                                 "\trxdpl 23;\n\tscantype nonpri;\n\tnpscanlist 1 2;\n};\n";
    // The name also becomes part of a directory name in program, so it has to be fit for a path.
    // The "strays" description needs its s suffix: it holds a zero byte, at which a plain literal
    // would end when made into a string.
    std::vector<Gencase> v = {
        {"plain", twomodes, {}},
        {"everyoutput", twomodes, {"-s", "-p", "2716", "-d", "-o", "image", "-r", "card", "-c", "list.csv"}},
        {"twoimages", twomodes, {"-o", "first", "-b", "-o", "second", "-c", "a.csv", "-c", "b.csv"}},
        {"intel", twomodes, {"-i", "-w"}},
        {"binary", twomodes, {"-b", "-p", "4096"}},
        {"trace", "nmodes 1;\nmode 1 { txfreq 146.52; };\n", {"-y", "-b"}},
        {"tracedfailure", "mode 1 { txfreq 146; };\n", {"-y", "-w"}},
        {"syntaxerror", "mode 1\n{\n\ttxfreq 146;\n};\n", {"-w", "-d"}},
        {"fatal", "mode 1 { timeout 20; };\n", {"-o", "image"}},
        {"unknownword", "mode 1 { scantype nonpriority; txfreq 146.52; };\n", {"-w"}},
        {"lint", "txvcosplit 100.0;\nmode 1 { txfreq 146520.0; rxfreq 146.52; txdpl 028; };\nmode 1 { };\n", {"-w"}},
        {"strays", "mode 1 { txfreq -0.6; }\x01\xff;\r\n\0.. \"open"s, {"-w"}},
        {"nomode", "# nothing\n", {"-w", "-r", "card"}},
        {"chiptoosmall", "nmodes 200;\n", {"-p", "2716"}},
        {"badchip", twomodes, {"-o", "image", "-p", "27C512"}},
        {"usage", twomodes, {"-q"}},
        {"noargument", twomodes, {"-o"}},
        {"version", twomodes, {"-v"}},
        {"help", twomodes, {"--help"}},
        {"longversion", twomodes, {"--vers"}},
        {"unknownlong", twomodes, {"--file", "x"}},
        {"bigmodes", "nmodes 300;\n", {}},
        {"oneoutput", twomodes, {"-b", "-o", "same", "-d", "-r", "same"}},
        {"onelist", twomodes, {"-c", "same", "-w", "-r", "same"}},
        {"oneoutputaftertheversion", twomodes, {"-v", "-o", "same", "-r", "same"}},
    };
    for (const char *example : {"lowband", "highband", "uhf", "800band", "mixedbands"})
        v.push_back({example, readtext(std::filesystem::path(EXAMPLES_DIR) / (std::string(example) + ".vg")),
                     {"-w", "-d", "-c", "list.csv", "-r", "card"}});
    return v;
}

// What the program gives for a case, its named files read back.
vellory::Result program(const Gencase &c)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("generate_test." + std::to_string(getpid()) + "." + c.name);
    // Clears what an earlier process with the same number may have left; an old "image" would
    // otherwise be taken below for a file of this run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::string> argv{"vellorygen"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    Runoptions o;
    o.dir = dir;
    o.in = c.description;
    Runresult r = runprogram(VELLORYGEN_PATH, argv, o);
    // The loop below stops one short of the last argument, so the lone "-o" of "noargument" is
    // never followed past the end. A file counts only if it exists, which leaves failed runs with
    // the files they really made. For "twoimages" the order is first, second, a.csv, b.csv.
    vellory::Result want{r.out, r.err, r.status, {}};
    // The files the program made, in the order the options name them.
    for (std::size_t i = 0; i + 1 < c.args.size(); i++)
        if ((c.args[i] == "-o" || c.args[i] == "-r" || c.args[i] == "-c") && std::filesystem::exists(dir / c.args[i + 1]))
            want.files.push_back({c.args[i + 1], readfile(dir / c.args[i + 1])});
    // Only after the files have been read into want.
    std::filesystem::remove_all(dir);
    return want;
}

void expectsame(const vellory::Result &got, const vellory::Result &want, const std::string &name)
{
    EXPECT_EQ(got.out, want.out) << name;
    EXPECT_EQ(got.err, want.err) << name;
    EXPECT_EQ(got.status, want.status) << name;
    // Fatal, unlike the checks above: the loop indexes both lists by got's size. It leaves this
    // function only, so the caller goes on to its next case.
    ASSERT_EQ(got.files.size(), want.files.size()) << name;
    for (std::size_t i = 0; i < got.files.size(); i++) {
        EXPECT_EQ(got.files[i].name, want.files[i].name) << name;
        EXPECT_EQ(got.files[i].bytes, want.files[i].bytes) << name << ": " << got.files[i].name;
    }
}

TEST(generate, asTheProgramCallAfterCall)
{
    std::vector<Gencase> all = cases();
    for (const Gencase &c : all) {
        vellory::Result want = program(c);
        // Twice in a row, the second after whatever the first left.
        expectsame(vellory::generate(c.description, c.args), want, c.name);
        expectsame(vellory::generate(c.description, c.args), want, c.name + ", again");
    }
}

TEST(generate, eightThreadsAtOnce)
{
    std::vector<Gencase> all = cases();
    std::vector<vellory::Result> want;
    for (const Gencase &c : all)
        want.push_back(program(c));
    constexpr int nthreads = 8;
    constexpr int rounds = 3;
    // Each thread's results, compared once every thread is done.
    std::vector<std::vector<vellory::Result>> got(nthreads);
    // got already has its eight inner lists, and a thread appends only to its own, so no lock is
    // needed. The cases are only read.
    std::vector<std::thread> threads;
    // t is captured by value, since the loop goes on changing it while the threads run.
    for (int t = 0; t < nthreads; t++)
        threads.emplace_back([&, t] {
            for (int r = 0; r < rounds; r++)
                for (std::size_t k = 0; k < all.size(); k++) {
                    // Each thread walks the cases from its own start.
                    const Gencase &c = all[(k + static_cast<std::size_t>(t) * 3) % all.size()];
                    got[static_cast<std::size_t>(t)].push_back(vellory::generate(c.description, c.args));
                }
        });
    // Has to come before got is read, and before the locals the threads refer to go away.
    for (std::thread &th : threads)
        th.join();
    for (int t = 0; t < nthreads; t++) {
        // Runs on through all rounds, as the results were appended: with 30 cases, round 1 begins
        // at 30.
        std::size_t i = 0;
        for (int r = 0; r < rounds; r++)
            for (std::size_t k = 0; k < all.size(); k++) {
                // Must be the same walk as in the thread. With 30 cases thread 1 starts at case 3,
                // and its k of 27 wraps round to case 0.
                std::size_t n = (k + static_cast<std::size_t>(t) * 3) % all.size();
                expectsame(got[static_cast<std::size_t>(t)][i++], want[n],
                           all[n].name + ", thread " + std::to_string(t));
            }
    }
}

} // namespace
