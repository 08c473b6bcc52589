#pragma once
// Names as in docs/GLOSSARY.md.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/Modes.h"
#include "core/RunState.h"
#include "platform/Random.h"

class MyOverlayWindowMBS;
class MyOverlay;
class CGContextMBS;

// The shared state of the program. Handlers read and assign the fields
// directly; the position in the lists, the card on screen and the score are
// the run's (RunState), which alone moves them. The member initialisers are
// the start values (tests reset with Module1 = {}).
struct Module1Record : RunState {
    // Display objects and the available area of the screen the cards use
    // (see CardScreen.h): set at start-up, and again when that screen changes.
    int UserScreenLeft = 0;
    int UserScreenTop = 0;
    int UserScreenWidth = 0;
    int UserScreenHeight = 0;
    int Scale = 0;
    MyOverlayWindowMBS* w = nullptr;     // the text overlay
    MyOverlay* myEasyOverlay = nullptr;  // the picture canvas
    std::shared_ptr<CGContextMBS> CT;    // the canvas context, fetched before each picture
    Random R;

    // Settings.
    CardKind PictureTextMode = CardKind::None;
    CardOrder RandomSeqMode = CardOrder::None;
    FlashMode AutoManualMode = FlashMode::None;
    int OnscreenTime = 0;
    int PeriodBetweenFlashes = 0;
    QColor myColor = QColor(0, 0, 0);
    FontStep TextScale = FontStep::None;

    // Card sources.
    QStringList Pictures{QString()};
    int NumPictures = 0;

    // The picture on screen.
    QString S;
    QImage P;
    QImage P1;
    double MyScale = 0;
    int MyLeft = 0;
};

extern Module1Record Module1;
