#include "core/RunState.h"

#include <algorithm>

#include "platform/Random.h"

void RunState::startRun(CardKind kind, const CardCounts& counts) {
    MyIndex = -1;
    StartFlag = true;
    FirstQFlag = true;
    MyRight = 0;
    MyWrong = 0;
    TablePointer = CardList::Phrases;
    PictureTablePointer = CardList::Pictures;
    // Whatever mode switches came before, the run reads only rows of its own list.
    switch (kind) {
        case CardKind::Text:
            LastN = counts.phrases - 1;
            break;
        case CardKind::Picture:
            LastN = counts.pictures - 1;
            break;
        case CardKind::None:
            break;
    }
}

void RunState::restartAtFirstRow(int lastRow) {
    LastN = lastRow;
    MyIndex = -1;
}

void RunState::listRefilled(int rows) { LastN = rows - 1; }

void RunState::flashListRefilled(int rows) {
    // While the missed list is played LastN is its last row; the new flash
    // list takes over at the next wrap.
    if (TablePointer == CardList::Phrases)
        LastN = rows - 1;
}

// Text cards then read the missed list until Start points them at the flash list.
void RunState::pictureCardsChosen() { TablePointer = CardList::Pictures; }

std::optional<int> RunState::pickRow(CardOrder order, CardList list, int position, int lastRow,
                                     Random& random) {
    switch (order) {
        case CardOrder::StepThrough:
            return position;
        case CardOrder::WeakFirst:
            // A new turn (or a list that changed size) is ranked again, so
            // the cards missed in this run come early in the next turn.
            if (position == 0 || WeakOrder.size() != size_t(lastRow + 1))
                WeakOrder = RankWeakCards ? RankWeakCards(list, random) : std::vector<int>{};
            if (position >= 0 && size_t(position) < WeakOrder.size() &&
                WeakOrder.size() == size_t(lastRow + 1)) {
                N = WeakOrder[size_t(position)];
                return N;
            }
            [[fallthrough]];
        case CardOrder::Random:
            N = random.InRange(0, lastRow);
            return N;
        case CardOrder::None:
            break;
    }
    return std::nullopt;
}

CardList RunState::textList() const {
    // Any pointer but the flash list's reads the missed list (the Setup
    // window leaves "Pictures" here when picture cards are chosen).
    return TablePointer == CardList::Phrases ? CardList::Phrases : CardList::MissedPhrases;
}

void RunState::stepToNextTextRow(const CardCounts& counts) {
    MyIndex = MyIndex + 1;
    if (MyIndex <= LastN)
        return;
    MyIndex = 0;
    if (TablePointer == CardList::Phrases && counts.missed > 0) {
        TablePointer = CardList::MissedPhrases;
        LastN = counts.missed - 1;
    } else {
        TablePointer = CardList::Phrases;
        LastN = counts.phrases - 1;
    }
}

CardRef RunState::nextAutomaticTextCard(CardOrder order, const CardCounts& counts, Random& random) {
    stepToNextTextRow(counts);
    // Any order but step-through draws at random; weak cards first ranks
    // the flash list, and draws from the missed list like random order.
    const CardList list = textList();
    CardOrder picking = CardOrder::Random;
    if (order == CardOrder::StepThrough || (order == CardOrder::WeakFirst && list == CardList::Phrases))
        picking = order;
    return {list, *pickRow(picking, list, MyIndex, LastN, random)};
}

std::optional<CardRef> RunState::nextManualTextCard(CardOrder order, const CardCounts& counts,
                                                    Random& random) {
    if (StartFlag)
        TablePointer = CardList::Phrases;
    if (order == CardOrder::StepThrough) {
        stepToNextTextRow(counts);
        StartFlag = false;
        return CardRef{textList(), MyIndex};
    }
    // Weak cards first walks its ranking of the flash list.
    if (order == CardOrder::WeakFirst) {
        TablePointer = CardList::Phrases;
        MyIndex = MyIndex + 1 > LastN ? 0 : MyIndex + 1;
    }
    // The missed list is not replayed in random order.
    if (const std::optional<int> row = pickRow(order, CardList::Phrases, MyIndex, LastN, random))
        return CardRef{CardList::Phrases, *row};
    return std::nullopt;
}

void RunState::nextManualPictureCard() {
    if (!StartFlag)
        return;
    TablePointer = CardList::Phrases;
    MyIndex = -1;
}

std::optional<int> RunState::continueTextRow(CardOrder order, int tableRows, Random& random) {
    if (order == CardOrder::StepThrough) {
        MyIndex = MyIndex + 1;
        if (MyIndex > LastN)
            MyIndex = 0;
    }
    // While the missed list is replayed the position may lie beyond the
    // table: count on from its first row.
    const int position = tableRows > 0 ? MyIndex % tableRows : 0;
    // The phrase table is in another order than the ranked flash list.
    const CardOrder picking = order == CardOrder::WeakFirst ? CardOrder::Random : order;
    return pickRow(picking, CardList::Phrases, position, tableRows - 1, random);
}

std::optional<CardRef> RunState::nextPicture(CardOrder order, const CardCounts& counts, Random& random) {
    if (counts.pictures < 1)
        return std::nullopt;
    if (StartFlag)
        MyIndex = -1;
    MyIndex = MyIndex + 1;
    if (PictureTablePointer == CardList::Pictures && MyIndex > LastN) {
        MyIndex = 0;
        if (counts.missed > 0)
            PictureTablePointer = CardList::MissedPhrases;
    } else if (PictureTablePointer == CardList::MissedPhrases && MyIndex > counts.missed - 1) {
        MyIndex = 0;
        PictureTablePointer = CardList::Pictures;
        LastN = counts.pictures - 1;
    }
    if (order == CardOrder::StepThrough)
        return CardRef{PictureTablePointer, MyIndex};
    // Any other order draws from the picture list; missed pictures are not
    // replayed. Weak cards first ranks the picture list's turn.
    const CardOrder picking = order == CardOrder::WeakFirst && PictureTablePointer == CardList::Pictures
                                  ? order
                                  : CardOrder::Random;
    return CardRef{CardList::Pictures,
                   *pickRow(picking, CardList::Pictures, MyIndex, counts.pictures - 1, random)};
}

void RunState::updateScore() { MyScore = int(100.0 * MyRight / (MyRight + MyWrong)); }

bool RunState::countCardOnScreen(bool keepScore, bool markedIncorrect) {
    const bool counted = !FirstQFlag && keepScore && !markedIncorrect;
    if (counted) {
        MyRight = MyRight + 1;
        updateScore();
    }
    FirstQFlag = false;
    return counted;
}

void RunState::countIncorrect() {
    MyWrong = MyWrong + 1;
    updateScore();
}

void RunState::uncountCorrect(int cards) {
    MyRight = std::max(0, MyRight - cards);
    if (MyRight + MyWrong > 0)
        updateScore();
    else
        MyScore = 0;
}
