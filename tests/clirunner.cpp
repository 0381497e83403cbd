// Runs the command-line cases: each file under the case directory is one run
// of a built program, with its standard input, arguments, input files and the
// expected standard output, standard error, files and exit status.
//
// Case file format:
//   # comment lines (only before the first section)
//   run: vellorygen -b -s        program and arguments; words split on blanks,
//                                 '...' or "..." keep blanks inside a word
//   status: 14                   expected exit status (default 0)
//   mask: REGEX                  lines of standard output that match REGEX
//                                 whole are compared as "<masked>"
//   stdin from: /dev/zero        standard input opened on a path instead
//   env: NAME=VALUE              an environment variable set for the run;
//                                 quoted as a word of run: is
//   also without: -w             the case runs again without the word -w:
//                                 the same status, standard output and
//                                 files, and standard error without the
//                                 lines that begin "warning: "
//   same without: -w             the same, and standard error the same too
//   --- stdin                    sections; their lines are taken verbatim
//   --- stdout
//   --- stderr
//   --- input NAME               a file created in the run's directory first
//   --- file NAME                a file whose contents are checked afterwards
// A section header may end in modifiers: "hex" (the section holds bytes as
// hex pairs, blanks and line ends between them ignored), "noeol" (drop the
// last newline), "any" (not checked), "absent" (for a file: it must not
// exist), "repeat N" (the lines N times, {n} in them numbered from 1, or from
// K with "from K"). A second section of the same kind adds to the first. An
// absent stdout or stderr section means the stream must be empty; an absent
// stdin section means empty input.
//
// A file may hold a table of cases: a line "=== NAME" begins each, and the
// lines before the first are a preamble every case starts from. A case's
// section replaces the preamble's section of that kind; "set: WORD VALUE"
// replaces {WORD} in the run line and the sections, and so does the
// text of a section "--- define WORD", so that cases can share lines; a
// value may name other words. "include: NAME" reads the lines of the file
// NAME (a path from the case file's folder) in its place (not a case unless
// it ends in .t), so that case files share their defines.
//
// The program runs in a fresh directory that holds the input files; its
// standard input, output and error are the files .stdin, .stdout and .stderr
// there, which a case may name.
//
// Every run is bounded: it is killed after a time limit, and by a file size
// limit on every file it writes, so that a fault that loops fails its case.
//
// The same cases run the Windows programs under wine: CLI_LAUNCHER names the
// command that starts each program (wine), CLI_VELLORYGEN and
// CLI_VELLORYDECODE the programs, and CLI_SYSTEM=windows makes a case's
//   status-windows: 13           expected exit status there
//   --- stdout-windows           expected standard output there
//   --- stderr-windows           expected standard error there
// take the place of status:, --- stdout and --- stderr, where Windows
// reports an operating-system error otherwise or reads text otherwise.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runprogram.h"

namespace fs = std::filesystem;

namespace {

bool onwindows()
{
    const char *system = std::getenv("CLI_SYSTEM");
    return system != nullptr && std::strcmp(system, "windows") == 0;
}

struct Section {
    std::string data;
    bool any = false;
    bool absent = false;
};

struct Case {
    std::vector<std::string> argv;
    int status = 0;
    std::optional<int> windowsstatus;
    std::optional<std::regex> mask;
    std::string maskre;
    std::optional<Section> in, out, err;
    std::vector<std::pair<std::string, Section>> inputs, files;
    std::optional<fs::path> stdinpath;
    std::string alsowithout;
    bool samewithout = false;   // standard error too
    std::vector<std::pair<std::string, std::string>> env;
};

// Where a case comes from: its file, its name within the file (empty for a
// file of one case), the file's preamble and the case's own lines.
struct CaseRef {
    fs::path path;
    std::string name;
    std::string preamble;
    std::string text;
};

std::vector<std::string> splitwords(const std::string &line)
{
    std::vector<std::string> words;
    std::string w;
    bool inword = false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (c == '\'' || c == '"') {
            size_t j = line.find(c, i + 1);
            if (j == std::string::npos)
                j = line.size();
            w += line.substr(i + 1, j - i - 1);
            inword = true;
            i = j;
        } else if (c == ' ' || c == '\t') {
            if (inword)
                words.push_back(w);
            w.clear();
            inword = false;
        } else {
            w += c;
            inword = true;
        }
    }
    if (inword)
        words.push_back(w);
    return words;
}

std::string unhex(const std::string &text)
{
    std::string out;
    std::string digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}

// A value may itself name other words; it is replaced again until nothing
// changes, a few rounds at most, so that a word that names itself ends.
std::string substitute(std::string s, const std::map<std::string, std::string> &vars)
{
    for (int round = 0; round < 8; round++) {
        std::string before = s;
        for (const auto &[name, value] : vars) {
            std::string key = "{" + name + "}";
            for (size_t pos = 0; (pos = s.find(key, pos)) != std::string::npos; pos += value.size())
                s.replace(pos, key.size(), value);
        }
        if (s == before)
            break;
    }
    return s;
}

// "repeat N" writes the body N times, each with {n} replaced by its number,
// counted from 1 or from K after "from K"; it applies before the other
// modifiers, so a repeated hex body becomes bytes.
std::string repeated(const std::string &body, const std::vector<std::string> &mods)
{
    long count = 1, first = 1;
    for (size_t i = 0; i + 1 < mods.size(); i++) {
        if (mods[i] == "repeat")
            count = std::stol(mods[i + 1]);
        else if (mods[i] == "from")
            first = std::stol(mods[i + 1]);
    }
    if (std::find(mods.begin(), mods.end(), "repeat") == mods.end())
        return body;
    std::string out;
    for (long n = first; n < first + count; n++)
        out += substitute(body, {{"n", std::to_string(n)}});
    return out;
}

Section finish(std::string data, const std::vector<std::string> &mods)
{
    Section s;
    data = repeated(data, mods);
    for (const std::string &m : mods) {
        if (m == "hex")
            data = unhex(data);
        else if (m == "noeol" && !data.empty() && data.back() == '\n')
            data.pop_back();
        else if (m == "any")
            s.any = true;
        else if (m == "absent")
            s.absent = true;
    }
    s.data = data;
    return s;
}

// Reads the lines of one case, or of the preamble shared by the cases of a
// file, into c. A section replaces one of the same kind that an earlier text
// (the preamble) gave, and adds to one that this text gave before it, so that
// a repeated section can follow the lines it continues.
void parsetext(const std::string &where, const fs::path &base, const std::string &textin, Case &c,
               std::map<std::string, std::string> &vars)
{
    std::istringstream text(textin);
    std::string line;
    std::vector<std::string> header;
    std::string body;
    bool insection = false;
    std::vector<std::string> seen;
    auto put = [&](std::optional<Section> &slot, const std::string &key, Section s) {
        bool again = std::find(seen.begin(), seen.end(), key) != seen.end();
        if (again && slot)
            slot->data += s.data;
        else
            slot = s;
        seen.push_back(key);
    };
    auto close = [&]() {
        if (!insection)
            return;
        std::vector<std::string> mods(header.begin() + 1, header.end());
        std::string kind = header[0];
        // On Windows a -windows section holds the expectation, whichever
        // comes first; elsewhere it is passed over.
        bool windows = kind == "stdout-windows" || kind == "stderr-windows";
        if (windows)
            kind.resize(6);
        bool windowsbefore = std::find(seen.begin(), seen.end(), kind + "-windows") != seen.end();
        if (windows ? !onwindows() : onwindows() && windowsbefore) {
            body.clear();
            return;
        }
        std::optional<std::string> name;
        if ((kind == "input" || kind == "file" || kind == "define") && !mods.empty()) {
            name = mods[0];
            mods.erase(mods.begin());
        }
        Section s = finish(body, mods);
        std::string key = windows ? kind + "-windows" : kind;
        if (kind == "stdin")
            put(c.in, kind, s);
        else if (kind == "stdout")
            put(c.out, key, s);
        else if (kind == "stderr")
            put(c.err, key, s);
        else if (kind == "define" && name)
            vars[*name] = s.data;
        else if (name) {
            auto &list = kind == "input" ? c.inputs : c.files;
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](const auto &e) { return e.first == *name; });
            std::optional<Section> slot;
            if (it != list.end())
                slot = it->second;
            put(slot, kind + " " + *name, s);
            if (it != list.end())
                it->second = *slot;
            else
                list.emplace_back(*name, *slot);
        } else
            ADD_FAILURE() << where << ": unknown section " << kind;
        body.clear();
    };
    while (std::getline(text, line)) {
        bool eol = !text.eof();
        if (line.rfind("--- ", 0) == 0) {
            close();
            header = splitwords(line.substr(4));
            insection = !header.empty();
            continue;
        }
        if (insection) {
            body += line;
            if (eol)
                body += '\n';
        } else if (line.rfind("run:", 0) == 0)
            c.argv = splitwords(line.substr(4));
        else if (line.rfind("status:", 0) == 0)
            c.status = std::stoi(line.substr(7));
        else if (line.rfind("status-windows:", 0) == 0)
            c.windowsstatus = std::stoi(line.substr(15));
        else if (line.rfind("mask:", 0) == 0) {
            c.maskre = line.substr(line.find_first_not_of(' ', 5));
            c.mask = std::regex(c.maskre);
        } else if (line.rfind("include:", 0) == 0) {
            std::vector<std::string> w = splitwords(line.substr(8));
            if (w.size() == 1 && fs::is_regular_file(base / w[0]))
                parsetext(where + " in " + w[0], base, readfile(base / w[0]), c, vars);
            else
                ADD_FAILURE() << where << ": include: takes the name of a file beside the case file";
        } else if (line.rfind("stdin from:", 0) == 0) {
            std::vector<std::string> w = splitwords(line.substr(11));
            if (w.size() == 1)
                c.stdinpath = w[0];
            else
                ADD_FAILURE() << where << ": stdin from: takes a path";
        } else if (line.rfind("env:", 0) == 0) {
            std::vector<std::string> w = splitwords(line.substr(4));
            size_t eq = w.size() == 1 ? w[0].find('=') : std::string::npos;
            if (eq != std::string::npos && eq > 0)
                c.env.emplace_back(w[0].substr(0, eq), w[0].substr(eq + 1));
            else
                ADD_FAILURE() << where << ": env: takes NAME=VALUE";
        } else if (line.rfind("also without:", 0) == 0 || line.rfind("same without:", 0) == 0) {
            std::vector<std::string> w = splitwords(line.substr(13));
            c.samewithout = line[0] == 's';
            if (w.size() == 1)
                c.alsowithout = w[0];
            else
                ADD_FAILURE() << where << ": " << line.substr(0, 13) << " takes an argument";
        } else if (line.rfind("set:", 0) == 0) {
            std::vector<std::string> w = splitwords(line.substr(4));
            if (w.size() == 2)
                vars[w[0]] = w[1];
            else
                ADD_FAILURE() << where << ": set: takes a name and a value";
        }
    }
    close();
}

// One case: the preamble of its file (all of it for a file of one case) and
// its own lines, with the preamble's {NAME} words replaced by the case's
// set: values.
Case parsecase(const CaseRef &ref)
{
    Case c;
    std::map<std::string, std::string> vars;
    std::string where = ref.path.string() + (ref.name.empty() ? "" : " case " + ref.name);
    parsetext(where, ref.path.parent_path(), ref.preamble, c, vars);
    if (!ref.name.empty())
        parsetext(where, ref.path.parent_path(), ref.text, c, vars);
    if (onwindows() && c.windowsstatus)
        c.status = *c.windowsstatus;
    if (!vars.empty()) {
        for (std::string &a : c.argv)
            a = substitute(a, vars);
        for (std::optional<Section> *s : {&c.in, &c.out, &c.err})
            if (*s)
                (*s)->data = substitute((*s)->data, vars);
        for (auto *list : {&c.inputs, &c.files})
            for (auto &[name, s] : *list) {
                name = substitute(name, vars);
                s.data = substitute(s.data, vars);
            }
    }
    return c;
}

// Splits a case file into its cases: a line "=== NAME" begins a case, and the
// lines before the first one are the preamble that every case of the file
// starts from. A file without such a line is a single case.
std::vector<CaseRef> splitcases(const fs::path &path)
{
    std::string all = readfile(path);
    std::vector<CaseRef> refs;
    std::string preamble;
    size_t pos = 0;
    while (pos < all.size()) {
        size_t nl = all.find('\n', pos);
        size_t end = nl == std::string::npos ? all.size() : nl + 1;
        std::string line = all.substr(pos, end - pos);
        if (line.rfind("=== ", 0) == 0) {
            std::vector<std::string> w = splitwords(line.substr(4, line.find_last_not_of("\r\n") - 3));
            refs.push_back({path, w.empty() ? "" : w[0], preamble, ""});
        } else if (refs.empty())
            preamble += line;
        else
            refs.back().text += line;
        pos = end;
    }
    if (refs.empty())
        refs.push_back({path, "", preamble, ""});
    return refs;
}

std::string maskout(const std::string &out, const std::regex &re)
{
    std::string result;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t nl = out.find('\n', pos);
        size_t end = nl == std::string::npos ? out.size() : nl;
        std::string line = out.substr(pos, end - pos);
        result += std::regex_match(line, re) ? "<masked>" : line;
        if (nl != std::string::npos)
            result += '\n';
        pos = end + 1;
    }
    return result;
}

std::string programpath(const std::string &name)
{
    const char *path = nullptr;
    if (name == "vellorygen")
        path = std::getenv("CLI_VELLORYGEN");
    else if (name == "vellorydecode")
        path = std::getenv("CLI_VELLORYDECODE");
    if (path != nullptr)
        return path;
    if (name == "vellorygen")
        return VELLORYGEN_PATH;
    if (name == "vellorydecode")
        return VELLORYDECODE_PATH;
    return name;
}

// Standard error without the lines of -w, which all begin "warning: ".
std::string withoutwarnings(const std::string &err)
{
    std::string result;
    std::istringstream in(err);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("warning: ", 0) != 0)
            result += line + (in.eof() ? "" : "\n");
    return result;
}

// One run of the case's program with argv, in a fresh directory, against
// the case's expectations and the standard error err.
void runonce(const fs::path &path, const Case &c, const std::vector<std::string> &argv,
             const std::optional<Section> &experr)
{
    char tmpl[] = "/tmp/clicase.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    fs::path dir = tmpl;
    for (auto &[name, s] : c.inputs) {
        std::ofstream f(dir / name, std::ios::binary);
        f << s.data;
    }
    std::vector<Runfd> fds;
    if (c.stdinpath)
        fds.push_back({0, *c.stdinpath});
    Runresult r = runprogram(programpath(argv[0]), argv, {dir, dir, c.in ? c.in->data : "", fds, c.env});
    ASSERT_EQ(r.signal, 0) << path << ": the program was ended by signal " << r.signal;
    EXPECT_EQ(r.status, c.status) << "exit status";

    std::string out = r.out;
    const std::string &err = r.err;
    if (c.mask)
        out = maskout(out, *c.mask);
    if (!c.out || !c.out->any)
        EXPECT_EQ(out, c.out ? c.out->data : "") << "standard output";
    if (!experr || !experr->any)
        EXPECT_EQ(err, experr ? experr->data : "") << "standard error";
    for (auto &[name, s] : c.files) {
        if (s.absent) {
            EXPECT_FALSE(fs::exists(dir / name)) << "file " << name << " was created";
            continue;
        }
        EXPECT_TRUE(fs::exists(dir / name)) << "file " << name << " was not created";
        if (!s.any)
            EXPECT_EQ(readfile(dir / name), s.data) << "file " << name;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void runcase(const CaseRef &ref)
{
    const fs::path &path = ref.path;
    Case c = parsecase(ref);
    ASSERT_FALSE(c.argv.empty()) << path << ": no run: line";
    {
        SCOPED_TRACE(c.alsowithout.empty() ? "the run" : "the run with " + c.alsowithout);
        runonce(path, c, c.argv, c.err);
    }
    if (c.alsowithout.empty())
        return;
    SCOPED_TRACE("the run without " + c.alsowithout);
    std::vector<std::string> argv;
    for (const std::string &a : c.argv)
        if (a != c.alsowithout)
            argv.push_back(a);
    std::optional<Section> err = c.err;
    if (err && !c.samewithout)
        err->data = withoutwarnings(err->data);
    runonce(path, c, argv, err);
}

class CliCase : public testing::Test {
public:
    explicit CliCase(CaseRef r) : ref(std::move(r)) {}
    void TestBody() override { runcase(ref); }

private:
    CaseRef ref;
};

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::vector<fs::path> cases;
    for (const auto &e : fs::recursive_directory_iterator(CLICASES_DIR))
        if (e.is_regular_file() && e.path().extension() == ".t")
            cases.push_back(e.path());
    std::sort(cases.begin(), cases.end());
    for (const fs::path &p : cases)
        for (const CaseRef &r : splitcases(p)) {
            std::string suite = p.parent_path().filename().string();
            std::string name = p.stem().string() + (r.name.empty() ? "" : "_" + r.name);
            testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                  [r]() -> testing::Test * { return new CliCase(r); });
        }
    return RUN_ALL_TESTS();
}
