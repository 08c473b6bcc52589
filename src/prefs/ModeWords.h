#pragma once
// The words that stand for the settings in the preferences file and in the
// Setup window's font size box, and the typed values they give. Reading
// ignores letter case; an unknown word gives None (false for a switch).
#include <QString>

#include "core/Modes.h"

CardKind cardKindFromWord(const QString& word);    // "Text", "Picture"
CardOrder cardOrderFromWord(const QString& word);  // "Random", "StepThrough", "WeakCardsFirst"
FlashMode flashModeFromWord(const QString& word);  // "Auto", "Manual"
bool switchFromWord(const QString& word);          // "True"; anything else is off

// The word written for a value; empty for None.
QString wordOf(CardKind kind);
QString wordOf(CardOrder order);
QString wordOf(FlashMode mode);
QString switchWord(bool on);  // "True" or "False"

// Font size steps as the preferences store them ("Normal", "UpOne",
// "DownOne") and as the box shows them ("Normal", "Up One", "Down One").
FontStep fontStepFromStoredWord(const QString& word);
FontStep fontStepFromShownText(const QString& text);
QString storedWord(FontStep step);
QString shownText(FontStep step);
