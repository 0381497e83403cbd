// Helpers the generator's unit tests share: a run's context over a text,
// with its messages collected as standard error would show them, and the
// scanner over a text, token by token.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vellorygen.h"
#include "grammar.hpp"

// Everything written to f so far, from its start.
inline std::string readall(FILE *f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    return s;
}

// A context whose messages are collected in err.
struct Genrun {
    std::string text;
    std::string err;
    Diagnostics messages{[this](const Diagnostic &d) { err += messageline(d); }};
    std::unique_ptr<Gen> run;
    explicit Genrun(std::string description = "", bool lint = false)
        : text(std::move(description)), run(newgen(&messages, lint))
    {
        run->input.text = text;
    }
    Genrun(const Genrun &) = delete;
    Genrun &operator=(const Genrun &) = delete;
    Gen &g() { return *run; }
};

// A scan of text from its first byte (or of the descriptor fd), in the
// normal state.
struct Scan : Genrun {
    YYSTYPE lval{};
    YYLTYPE lloc{1};
    explicit Scan(const std::string &description, int fd = -1) : Genrun(description)
    {
        run->input.fd = fd;
        EXPECT_TRUE(startscanner(*run));
    }
    ~Scan() { endscanner(*run); }
    int next() { return yylex(&lval, &lloc, *run); }
    // The line the scanner stands on.
    long long line() const { return lloc.line; }
    std::string errors() const { return err; }
};
