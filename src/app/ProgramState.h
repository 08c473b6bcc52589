#pragma once
// The program's state that outlives a call, back to its start values. Each
// piece lives beside its code with its own reset; these two call them all,
// so tests start every case from the program as it starts.

// The shared records (Module1, prefModule), the quit under way, the study
// log, the kept phrase table and the update server address.
void resetProgramState();

// Deletes every window the program may have made and the two overlays, then
// what they shared: the kept phrase table, the menu items, a screen move
// waiting for a card.
void discardProgramWindows();
