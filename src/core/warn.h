// The encoder's warnings of what it substitutes, on the stream its caller
// names; a caller that checks records instead of writing them passes none.
#pragma once

#include <cstdarg>
#include <cstdio>

[[gnu::format(printf, 2, 3)]] inline void encoderwarn(FILE *warnings, const char *fmt, ...)
{
    if (warnings == nullptr)
        return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(warnings, fmt, ap);
    va_end(ap);
}
