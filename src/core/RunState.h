#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/Modes.h"

class Random;

// A card of a run: the list it comes from and its row there.
struct CardRef {
    CardList list = CardList::Phrases;
    int row = 0;
    bool operator==(const CardRef&) const = default;
};

// How many cards each list holds when the next card is chosen.
struct CardCounts {
    int phrases = 0;   // rows of the flash list
    int missed = 0;    // rows of the missed list
    int pictures = 0;  // entries of the picture list (NumPictures)
};

// Columns of the flash list and the missed list.
inline constexpr int PhraseColumn = 0;
inline constexpr int AnswerColumn = 1;
inline constexpr int RandomKeyColumn = 2;
// The missed list only: the full file name of a missed picture card.
inline constexpr int PictureFileColumn = 3;

// How much of a card is shown: a phrase is cut to its first 50 characters
// before it is laid out, an answer to 36 when it is shown. The phrase table
// takes no longer entries.
inline constexpr int PhraseLengthLimit = 50;
inline constexpr int AnswerLengthLimit = 36;

// The range of the random keys that put the flash list and the missed list
// into a random order.
inline constexpr int RandomKeyMin = 0;
inline constexpr int RandomKeyMax = 100000;

// The run: where it stands in its lists, the card on screen and the score.
// It chooses every next card and keeps the score for the Control Panel's
// handlers and the flash timers; it knows nothing of widgets, so the windows
// read the chosen rows and show the counts. Module1 holds the one instance;
// its member initialisers are the start values.
struct RunState {
    // Position in the current list.
    CardList TablePointer = CardList::Phrases;          // text cards: the flash list, else the missed list
    CardList PictureTablePointer = CardList::Pictures;  // picture cards: the picture list or the missed list
    int MyIndex = 0;  // step-through position in the current list; -1 before the first card
    int LastN = 0;    // last valid position of the current list
    int N = 0;        // the row drawn at random for the current card

    // The card on screen; for a picture card TheAnswer is its name without ".jpg".
    QString TheText;
    QString TheAnswer;

    // Run flags and score, reset by Start.
    bool StartFlag = false;   // the next card is the first of a run
    bool FirstQFlag = false;  // no card shown yet, so none to count
    int MyRight = 0;
    int MyWrong = 0;
    int MyScore = 0;  // percentage correct, truncated

    // Weak cards first: the rows of a list (the flash list or the picture
    // list), weakest first, ties in random order. Set by the Control Panel;
    // without it that order draws at random.
    std::function<std::vector<int>(CardList, Random&)> RankWeakCards;
    // The ranking of the turn under way, taken afresh at each turn's start.
    std::vector<int> WeakOrder;

    // Start: the first card of `kind` comes next, from the first row of its
    // list; the score and the list switches start again.
    void startRun(CardKind kind, const CardCounts& counts);
    // Manual mode chosen: the next card is the first row of a list whose
    // last row is `lastRow`.
    void restartAtFirstRow(int lastRow);
    // The picture list was scanned with `rows` entries.
    void listRefilled(int rows);
    // The flash list was rebuilt with `rows` rows.
    void flashListRefilled(int rows);
    // Picture cards were chosen in the Setup window.
    void pictureCardsChosen();

    // The next text card of an automatic run. Every order steps through the
    // turns (flash list, then missed list when it has rows); a random order
    // draws the card at random from the turn's list.
    CardRef nextAutomaticTextCard(CardOrder order, const CardCounts& counts, Random& random);
    // "Next" with text cards: step-through order as an automatic run; random
    // order draws from the flash list alone and leaves the position alone.
    // Nothing for an order the program does not know.
    std::optional<CardRef> nextManualTextCard(CardOrder order, const CardCounts& counts, Random& random);
    // "Next" with picture cards: the painter chooses; a new run begins at the
    // first picture.
    void nextManualPictureCard();
    // Continue after a pause: the row of the phrase table (of `tableRows`
    // rows) shown at once. No list is switched.
    std::optional<int> continueTextRow(CardOrder order, int tableRows, Random& random);
    // The picture the painter shows: step-through order walks the picture
    // list, then the missed list when it has rows; random order draws from
    // the picture list. Nothing without pictures. The caller clears
    // StartFlag once the file is known.
    std::optional<CardRef> nextPicture(CardOrder order, const CardCounts& counts, Random& random);

    // The card on screen gives way to the next one: it is counted correct
    // when scoring is on, it is not the first of the run's cards and it was
    // not marked incorrect. True when it was counted.
    bool countCardOnScreen(bool keepScore, bool markedIncorrect);
    // The card on screen was marked incorrect.
    void countIncorrect();
    // The last `cards` cards counted correct were seen by nobody after all.
    void uncountCorrect(int cards);
    // The card on screen could not be shown (its picture is missing or
    // damaged): the next card does not count it correct.
    void cardNotShown() { FirstQFlag = true; }

private:
    // The one place an order picks the row of a turn of `list` whose last
    // row is `lastRow`: step-through takes `position`, random draws, weak
    // cards first takes the turn's ranking at `position`.
    std::optional<int> pickRow(CardOrder order, CardList list, int position, int lastRow, Random& random);
    // Text cards: the next position; past the end of a list the flash list
    // hands over to the missed list (when it has rows) and back.
    void stepToNextTextRow(const CardCounts& counts);
    CardList textList() const;
    void updateScore();
};
