#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "options.h"

Optionwords readoptionwords(const std::vector<std::string> &words, const char *optstring)
{
    Optionwords read;
    const std::string program = words.empty() ? std::string() : words[0];
    bool inorder = std::getenv("POSIXLY_CORRECT") != nullptr;
    std::size_t i = 1;
    for (; i < words.size(); i++) {
        const std::string &word = words[i];
        if (word == "--") {
            i++;
            break;
        }
        if (word.size() < 2 || word[0] != '-') {
            if (inorder)
                break;
            read.operands.push_back(word);
            continue;
        }
        for (std::size_t k = 1; k < word.size(); k++) {
            auto c = static_cast<unsigned char>(word[k]);
            const char *entry = c == ':' || c == '\0' ? nullptr : std::strchr(optstring, c);
            if (entry == nullptr) {
                read.options.push_back({'?', "", program + ": invalid option -- '" + static_cast<char>(c) + "'\n"});
                continue;
            }
            if (entry[1] != ':') {
                read.options.push_back({c, "", ""});
                continue;
            }
            // The rest of the word is the argument, or else the next word,
            // whatever it holds.
            if (k + 1 < word.size())
                read.options.push_back({c, word.substr(k + 1), ""});
            else if (i + 1 < words.size())
                read.options.push_back({c, words[++i], ""});
            else
                read.options.push_back(
                    {'?', "", program + ": option requires an argument -- '" + static_cast<char>(c) + "'\n"});
            break;
        }
    }
    for (; i < words.size(); i++)
        read.operands.push_back(words[i]);
    return read;
}

namespace {

// The long option a word names: the whole name, or a beginning of it that
// no other name shares.
longoption longnamed(const char *word)
{
    constexpr struct {
        const char *name;
        longoption option;
    } names[] = {{"help", LONGHELP}, {"version", LONGVERSION}};
    const char *name = word + 2;
    std::size_t n = std::strlen(name);
    longoption found = LONGUNKNOWN;
    int matches = 0;
    for (const auto &e : names) {
        if (std::strcmp(name, e.name) == 0)
            return e.option;
        if (std::strncmp(name, e.name, n) == 0) {
            found = e.option;
            matches++;
        }
    }
    return matches == 1 ? found : LONGUNKNOWN;
}

} // namespace

std::string unknowntext(const char *program, const char *word)
{
    return std::string(program) + ": unrecognized option '" + word + "'\n" + program + " --help lists the options\n";
}

void reportunknown(const char *program, const char *word)
{
    std::fputs(unknowntext(program, word).c_str(), stderr);
}

longoption findlongoption(const std::vector<std::string> &words, const char *optstring, std::string *unknown)
{
    // Reading stops at the first operand where the option parser's does.
    bool inorder = std::getenv("POSIXLY_CORRECT") != nullptr;
    for (std::size_t i = 1; i < words.size(); i++) {
        const char *word = words[i].c_str();
        if (std::strcmp(word, "--") == 0)
            break;
        if (word[0] == '-' && word[1] == '-') {
            longoption named = longnamed(word);
            if (named == LONGUNKNOWN)
                *unknown = words[i];
            return named;
        }
        if (word[0] != '-' || word[1] == '\0') {
            if (inorder)
                break;
            continue;
        }
        for (const char *p = word + 1; *p != '\0'; p++) {
            const char *entry = *p == ':' ? nullptr : std::strchr(optstring, *p);
            if (entry != nullptr && entry[1] == ':') {
                // The rest of the word is the argument, or else the next word.
                if (p[1] == '\0')
                    i++;
                break;
            }
        }
    }
    return LONGNONE;
}

longoption findlongoption(int argc, char *const *argv, const char *optstring, const char **unknown)
{
    std::vector<std::string> words(argv, argv + argc);
    std::string word;
    longoption found = findlongoption(words, optstring, &word);
    if (found == LONGUNKNOWN) {
        // The caller's own word, which outlives this call.
        for (int i = 1; i < argc; i++)
            if (word == argv[i])
                *unknown = argv[i];
    }
    return found;
}
