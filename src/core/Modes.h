#pragma once

// The settings of a run, typed. The preferences file stores them as words
// ("Text", "StepThrough", ...); prefs/ModeWords converts at that boundary.
// None is the start value and stands for a word the program does not know:
// a run with it flashes nothing.

// Which kind of card is flashed (PictureTextMode).
enum class CardKind { None, Text, Picture };

// In which order cards are chosen (RandomSeqMode). WeakFirst brings the
// cards most often missed and least recently seen first, and otherwise
// behaves like Random.
enum class CardOrder { None, Random, StepThrough, WeakFirst };

// Whether cards follow one another by themselves or on "Next" (AutoManualMode).
enum class FlashMode { None, Auto, Manual };

// The font size step of text cards (TextScale); None for a typed size that
// is no item of the box, which draws at size 0.
enum class FontStep { None, Normal, UpOne, DownOne };

// Which list the cards come from (TablePointer, PictureTablePointer).
enum class CardList { Phrases, MissedPhrases, Pictures };
