// The first step of both programs' runs.
#pragma once

#include "options.h"

// Each of descriptors 0, 1 and 2 that the run was started without is opened
// on the null device, so that no file the run opens takes its number (the
// messages would be written into the reference card). It is opened for the
// other direction, so that every use of it fails as it did while closed.
// Returns the descriptors that were closed, one bit each.
int guardstdfds();

