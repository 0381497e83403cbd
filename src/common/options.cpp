/*
 * Looks for a long option in one pass over the words, and separately hands out single letters one
 * call at a time. findlongoption leaves argv as it is and returns at the first word with two
 * dashes; to get there it skips the arguments that optstring assigns to letters. nextoption keeps
 * its place in the caller's Optreader between calls and gathers operands in a block that exchange
 * moves back past each run of options. When it returns -1, optind stands at the first operand, or
 * at argc if there is none.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "options.h"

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
        // The comparison covers the whole typed length, so "--vers" matches "version" while
        // "--helpx" and "--help=x" match nothing.
        if (std::strncmp(name, e.name, n) == 0) {
            found = e.option;
            matches++;
        }
    }
    return matches == 1 ? found : LONGUNKNOWN;
}

bool isoperand(const char *word)
{
    return word[0] != '-' || word[1] == '\0';
}

// Moves the operands passed over behind the options read since.
void exchange(Optreader &r, char **argv)
{
    // With firstnonopt 1, lastnonopt 2 and optind 4, the words "f -o x" become "-o x f"; the
    // operand block is then 3 to 4.
    std::rotate(argv + r.firstnonopt, argv + r.lastnonopt, argv + r.optind);
    r.firstnonopt += r.optind - r.lastnonopt;
    r.lastnonopt = r.optind;
}

} // namespace

void unknownoption(Diagnostics *messages, const char *program, const char *word)
{
    reportf(messages, Severity::error, 0, 0, 0, "%s: unrecognized option '%s'", program, word);
    reportf(messages, Severity::error, 0, 0, 0, "%s --help lists the options", program);
}

longoption findlongoption(int argc, char *const *argv, const char *optstring, const char **unknown)
{
    // Reading stops at the first operand where the option parser's does.
    bool inorder = std::getenv("POSIXLY_CORRECT") != nullptr;
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        if (std::strcmp(word, "--") == 0)
            break;
        if (word[0] == '-' && word[1] == '-') {
            longoption named = longnamed(word);
            if (named == LONGUNKNOWN)
                *unknown = word;
            return named;
        }
        if (word[0] != '-' || word[1] == '\0') {
            if (inorder)
                break;
            continue;
        }
        for (const char *p = word + 1; *p != '\0'; p++) {
            // A colon is ruled out first because strchr would find the argument marks in
            // optstring.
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

int nextoption(Optreader &r, int argc, char **argv, const char *optstring, Diagnostics *messages)
{
    bool inorder = optstring[0] == '+' || std::getenv("POSIXLY_CORRECT") != nullptr;
    if (optstring[0] == '+')
        optstring++;
    bool colon = optstring[0] == ':';
    r.optarg = nullptr;
    if (r.optind == 0) {
        r.optind = 1;
        r.firstnonopt = r.lastnonopt = 1;
        r.nextchar = nullptr;
    }

    if (r.nextchar == nullptr || *r.nextchar == '\0') {
        // The caller may have set optind back since the last call; the operand block must not
        // reach past it.
        r.lastnonopt = std::min(r.lastnonopt, r.optind);
        r.firstnonopt = std::min(r.firstnonopt, r.optind);
        if (!inorder) {
            if (r.firstnonopt != r.lastnonopt && r.lastnonopt != r.optind)
                exchange(r, argv);
            else if (r.lastnonopt != r.optind)
                r.firstnonopt = r.optind;
            while (r.optind < argc && isoperand(argv[r.optind]))
                r.optind++;
            r.lastnonopt = r.optind;
        }
        // "--" ends the options; what follows are operands.
        if (r.optind != argc && std::strcmp(argv[r.optind], "--") == 0) {
            r.optind++;
            if (r.firstnonopt != r.lastnonopt && r.lastnonopt != r.optind)
                exchange(r, argv);
            else if (r.firstnonopt == r.lastnonopt)
                r.firstnonopt = r.optind;
            // All the words left join the operand block. For "a -- b" the exchange gives "-- a b",
            // the block becomes 2 to 4, and optind goes back to 2, the "a".
            r.lastnonopt = argc;
            r.optind = argc;
        }
        if (r.optind == argc) {
            if (r.firstnonopt != r.lastnonopt)
                r.optind = r.firstnonopt;
            return -1;
        }
        if (isoperand(argv[r.optind]))
            return -1;
        r.nextchar = argv[r.optind] + 1;
    }

    int c = static_cast<unsigned char>(*r.nextchar++);
    const char *entry = c == ':' ? nullptr : std::strchr(optstring, c);
    // At the end of a word optind moves on before the argument is looked for, so argv[optind] is
    // already the next word. An argument within the same word has to step optind itself.
    if (*r.nextchar == '\0')
        r.optind++;
    if (entry == nullptr) {
        if (!colon)
            reportf(messages, Severity::error, 0, 0, 0, "%s: invalid option -- '%c'", argv[0], c);
        r.optopt = c;
        return '?';
    }
    if (entry[1] == ':') {
        if (*r.nextchar != '\0') {
            r.optarg = r.nextchar;
            r.optind++;
        } else if (r.optind == argc) {
            if (!colon)
                reportf(messages, Severity::error, 0, 0, 0, "%s: option requires an argument -- '%c'", argv[0], c);
            r.optopt = c;
            c = colon ? ':' : '?';
        } else
            r.optarg = argv[r.optind++];
        // Without this the next call would read the argument's characters as option letters.
        r.nextchar = nullptr;
    }
    return c;
}
