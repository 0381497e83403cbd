// The exit statuses of both programs. A file that cannot be opened, read or
// written, standard output among them, ends a run with the system error
// number instead.
#pragma once

enum exitstatus {
    EXITOK = 0,
    EXITINPUT = 2,      // the generator's scanner could not read its input
    EXITBAD = 14,       // a bad command line, or an input the program refuses
};
