// Text written into a string, as printf would write it into a stream: the
// writers of images, cards and lists fill strings, and their callers decide
// where the bytes go.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

[[gnu::format(printf, 2, 0)]] inline void vappendf(std::string &s, const char *fmt, va_list ap)
{
    char small[256];
    va_list again;
    va_copy(again, ap);
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small)
        s.append(small, static_cast<std::size_t>(n));
    else if (n >= 0) {
        std::size_t at = s.size();
        s.resize(at + static_cast<std::size_t>(n));
        std::vsnprintf(s.data() + at, static_cast<std::size_t>(n) + 1, fmt, again);
    }
    va_end(again);
}

[[gnu::format(printf, 2, 3)]] inline void appendf(std::string &s, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vappendf(s, fmt, ap);
    va_end(ap);
}
