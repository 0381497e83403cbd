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
//   --- stdin                    sections; their lines are taken verbatim
//   --- stdout
//   --- stderr
//   --- input NAME               a file created in the run's directory first
//   --- file NAME                a file whose contents are checked afterwards
// A section header may end in modifiers: "hex" (the section holds bytes as
// hex pairs, blanks and line ends between them ignored), "noeol" (drop the
// last newline), "any" (not checked). An absent stdout or stderr section
// means the stream must be empty; an absent stdin section means empty input.
//
// The same cases run the Windows programs under wine: CLI_LAUNCHER names the
// command that starts each program (wine), CLI_VELLORYGEN and
// CLI_VELLORYDECODE the programs, and CLI_SYSTEM=windows makes a case's
//   status-windows: 13           expected exit status there
//   --- stdout-windows           expected standard output there
//   --- stderr-windows           expected standard error there
// take the place of status:, --- stdout and --- stderr, where Windows
// reports an operating-system error otherwise or reads text otherwise.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
};

struct Case {
    std::vector<std::string> argv;
    int status = 0;
    std::optional<std::regex> mask;
    std::string maskre;
    std::optional<Section> in, out, err;
    std::vector<std::pair<std::string, Section>> inputs, files;
};

std::string readfile(const fs::path &p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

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

Section finish(std::string data, const std::vector<std::string> &mods)
{
    Section s;
    for (const std::string &m : mods) {
        if (m == "hex")
            data = unhex(data);
        else if (m == "noeol" && !data.empty() && data.back() == '\n')
            data.pop_back();
        else if (m == "any")
            s.any = true;
    }
    s.data = data;
    return s;
}

Case parsecase(const fs::path &path)
{
    Case c;
    std::istringstream text(readfile(path));
    std::string line;
    std::vector<std::string> header;
    std::string body;
    bool insection = false;
    int status = 0;
    std::optional<int> windowsstatus;
    auto close = [&]() {
        if (!insection)
            return;
        std::vector<std::string> mods(header.begin() + 1, header.end());
        const std::string &kind = header[0];
        if (kind == "stdin")
            c.in = finish(body, mods);
        else if (kind == "stdout" || kind == "stderr") {
            std::optional<Section> &s = kind == "stdout" ? c.out : c.err;
            if (!s || !onwindows())
                s = finish(body, mods);
        } else if (kind == "stdout-windows" || kind == "stderr-windows") {
            if (onwindows())
                (kind == "stdout-windows" ? c.out : c.err) = finish(body, mods);
        } else if ((kind == "input" || kind == "file") && mods.size() >= 1) {
            std::string name = mods[0];
            mods.erase(mods.begin());
            (kind == "input" ? c.inputs : c.files).emplace_back(name, finish(body, mods));
        } else
            ADD_FAILURE() << path << ": unknown section " << kind;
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
            status = std::stoi(line.substr(7));
        else if (line.rfind("status-windows:", 0) == 0)
            windowsstatus = std::stoi(line.substr(15));
        else if (line.rfind("mask:", 0) == 0) {
            c.maskre = line.substr(line.find_first_not_of(' ', 5));
            c.mask = std::regex(c.maskre);
        }
    }
    close();
    c.status = onwindows() && windowsstatus ? *windowsstatus : status;
    return c;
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

void runcase(const fs::path &path)
{
    Case c = parsecase(path);
    ASSERT_FALSE(c.argv.empty()) << path << ": no run: line";

    char tmpl[] = "/tmp/clicase.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    fs::path dir = tmpl;
    for (auto &[name, s] : c.inputs) {
        std::ofstream f(dir / name, std::ios::binary);
        f << s.data;
    }
    {
        std::ofstream f(dir / ".stdin", std::ios::binary);
        if (c.in)
            f << c.in->data;
    }

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        int in = open(".stdin", O_RDONLY);
        int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::string prog = programpath(c.argv[0]);
        std::vector<char *> args;
        const char *launcher = std::getenv("CLI_LAUNCHER");
        if (launcher != nullptr) {
            args.push_back(const_cast<char *>(launcher));
            args.push_back(prog.data());
        } else
            args.push_back(c.argv[0].data());
        for (size_t i = 1; i < c.argv.size(); i++)
            args.push_back(c.argv[i].data());
        args.push_back(nullptr);
        execv(launcher != nullptr ? launcher : prog.c_str(), args.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    ASSERT_TRUE(WIFEXITED(wstatus)) << path << ": the program did not exit normally (signal "
                                    << (WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0) << ")";
    EXPECT_EQ(WEXITSTATUS(wstatus), c.status) << "exit status";

    std::string out = readfile(dir / ".stdout");
    std::string err = readfile(dir / ".stderr");
    if (c.mask)
        out = maskout(out, *c.mask);
    if (!c.out || !c.out->any)
        EXPECT_EQ(out, c.out ? c.out->data : "") << "standard output";
    if (!c.err || !c.err->any)
        EXPECT_EQ(err, c.err ? c.err->data : "") << "standard error";
    for (auto &[name, s] : c.files) {
        EXPECT_TRUE(fs::exists(dir / name)) << "file " << name << " was not created";
        if (!s.any)
            EXPECT_EQ(readfile(dir / name), s.data) << "file " << name;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

class CliCase : public testing::Test {
public:
    explicit CliCase(fs::path p) : path(std::move(p)) {}
    void TestBody() override { runcase(path); }

private:
    fs::path path;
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
    for (const fs::path &p : cases) {
        std::string suite = p.parent_path().filename().string();
        std::string name = p.stem().string();
        testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [p]() -> testing::Test * { return new CliCase(p); });
    }
    return RUN_ALL_TESTS();
}
