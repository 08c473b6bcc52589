#pragma once
// The screen the cards are shown on: the one that holds the Control Panel.
// The overlays follow it when the panel moves to another screen, a screen
// comes or goes, or its size changes. A card on screen at that moment
// finishes where it is; the next one uses the new screen.
#include <QRect>

class QWidget;

// The available area of the screen the cards use, in desktop coordinates.
QRect cardScreen();

// The text overlay's bounds on a screen area: from 10 pixels in to the
// right edge, starting at 40 % of the height, half the height high.
QRect textOverlayBounds(const QRect& screen);

// Module1's screen values (origin, size, Scale) for `screen`, and the
// overlays, when made, placed on it.
void useCardScreen(const QRect& screen);

// From now on the overlays follow `panel` and the screens. Checks once at once.
void followCardScreen(QWidget* panel);

// Looks again which screen the cards use; moves the overlays there unless a
// card is on screen, in which case the move waits for the card to go.
void cardScreenMayHaveChanged();

// The overlays call this when a card comes or goes: a move that waited is
// made now, when no card is left on screen.
void cardScreenBetweenCards();

// A move that waits for the card on screen is dropped (the program starts over).
void forgetCardScreenWait();
