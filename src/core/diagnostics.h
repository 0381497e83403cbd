// The messages of a run as it reports them: each with its severity and,
// where it has one, the line of the input, the mode and the column it is
// about. The programs print each as it comes, one line on standard error;
// a caller of the library collects them. Both programs report through it.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>

#include "textout.h"

enum class Severity {
    error,      // the run fails
    warning,    // the run goes on: a value replaced, a word skipped, a hint
    trace,      // a piece of the parser's trace (-y), as it comes
};

struct Diagnostic {
    Severity severity;
    long long line;     // of the input; 0: none
    int mode;           // 0: none
    int column;         // 0: none
    std::string text;   // the message as printed, without its line end
};

// Where the messages go, in the order they are reported.
struct Diagnostics {
    std::function<void(const Diagnostic &)> put;
};

// A diagnostic as standard error shows it: a message and its line end, a
// piece of the trace as it is.
inline std::string messageline(const Diagnostic &d)
{
    return d.severity == Severity::trace ? d.text : d.text + '\n';
}

// A diagnostic on a stream, as standard error shows it: a message may hold
// any byte, a zero among them.
inline void printmessage(const Diagnostic &d, std::FILE *f)
{
    std::string line = messageline(d);
    std::fwrite(line.data(), 1, line.size(), f);
}

inline void report(Diagnostics *to, Diagnostic d)
{
    if (to != nullptr && to->put)
        to->put(d);
}

[[gnu::format(printf, 6, 0)]] inline void vreportf(Diagnostics *to, Severity severity, long long line, int mode,
                                                   int column, const char *fmt, va_list ap)
{
    if (to == nullptr || !to->put)
        return;
    std::string text;
    vappendf(text, fmt, ap);
    to->put(Diagnostic{severity, line, mode, column, std::move(text)});
}

[[gnu::format(printf, 6, 7)]] inline void reportf(Diagnostics *to, Severity severity, long long line, int mode,
                                                  int column, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vreportf(to, severity, line, mode, column, fmt, ap);
    va_end(ap);
}
