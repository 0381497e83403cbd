// Helpers the generator's unit tests share: reading back what a stream got,
// starting a scan of a text, and collecting standard error.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "vellorygen.h"

extern FILE *yyin;
int yylex_destroy();

// Everything written to f so far, from its start.
inline std::string readall(FILE *f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    return s;
}

// Starts a scan of text from its first byte, in the normal state; the
// caller closes the stream.
inline FILE *startscan(const std::string &text)
{
    FILE *f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    yylex_destroy();
    yyin = f;
    glineno = 1;
    return f;
}

// Standard error of a stretch of the test, as a string.
struct Errcapture {
    FILE *f = std::tmpfile();
    int saved = dup(2);
    Errcapture()
    {
        std::fflush(stderr);
        dup2(fileno(f), 2);
    }
    ~Errcapture()
    {
        restore();
        std::fclose(f);
    }
    Errcapture(const Errcapture &) = delete;
    Errcapture &operator=(const Errcapture &) = delete;
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        saved = -1;
    }
    std::string text()
    {
        restore();
        return readall(f);
    }
};
