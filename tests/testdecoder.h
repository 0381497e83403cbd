// A decoder's context for a unit test: the run's messages kept as standard
// error would show them, and no output.
#pragma once

#include <memory>
#include <string>

#include "vellorydecode.h"

struct Testdecoder {
    std::string err;
    Diagnostics messages{[this](const Diagnostic &m) { err += messageline(m); }};
    Decodeio io;
    std::unique_ptr<Decoder> held = std::make_unique<Decoder>();
    Decoder &d = *held;

    Testdecoder()
    {
        io.out = [](std::string_view) {};
        io.messages = &messages;
        d.io = &io;
    }
    Testdecoder(const Testdecoder &) = delete;
    Testdecoder &operator=(const Testdecoder &) = delete;
};
