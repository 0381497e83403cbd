// The encoder's warnings of what it substitutes, to the diagnostics its
// caller names; a caller that checks records instead of writing them passes
// none.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "diagnostics.h"
#include "textout.h"

// fmt ends in the line end of the message as standard error shows it.
[[gnu::format(printf, 2, 3)]] inline void encoderwarn(Diagnostics *warnings, const char *fmt, ...)
{
    if (warnings == nullptr)
        return;
    std::string line;
    va_list ap;
    va_start(ap, fmt);
    vappendf(line, fmt, ap);
    va_end(ap);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    report(warnings, Diagnostic{Severity::warning, 0, 0, 0, std::move(line)});
}
