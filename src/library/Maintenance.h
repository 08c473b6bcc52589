#pragma once
// PLACEHOLDER until the card library lands: the table and the copy into
// the flash list, which start-up and the run logic use.
#include "platform/ListBox.h"
#include "platform/RecalloWindow.h"

class Maintenance : public RecalloWindow {
    Q_OBJECT
public:
    Maintenance();

    ListBox* Wordwell;
    ListBox* Wordwell2;

    void CopyToListBox();
};
