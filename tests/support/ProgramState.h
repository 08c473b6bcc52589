#pragma once
// Each test starts from the program's start values: fakes installed, the
// shared state reset, and no window left from the test before.
#include <QAbstractButton>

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

// A button's caption as the user reads it, without the mark of its mnemonic.
inline QString caption(const QAbstractButton* button) {
    QString shown;
    const QString text = button->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}
