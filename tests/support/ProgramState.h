#pragma once
// Each test starts from the program's start values: fakes installed, the
// shared state reset, and no window left from the test before.
#include "app/ProgramState.h"
#include "support/Fakes.h"

struct FreshProgram : FakePlatform {
    FreshProgram();
    ~FreshProgram();
};

// Runs the test function `testFunction` of this test program again in a child
// process at a device pixel ratio of 2. True in that child, where the caller
// goes on with the test; in the parent it checks the child passed and returns false.
bool runsAtDevicePixelRatio2(const char* testFunction);
