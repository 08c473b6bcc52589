#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Random.h"

class MyOverlayWindowMBS;
class MyOverlay;
class CGContextMBS;

// The shared state of a run. Handlers read and assign the fields directly;
// the member initialisers are the start values (tests reset with Module1 = {}).
struct Module1Record {
    // Display objects and screen, set once at start-up.
    int UserScreenWidth = 0;
    int UserScreenHeight = 0;
    int Scale = 0;
    MyOverlayWindowMBS* w = nullptr;     // the text overlay
    MyOverlay* myEasyOverlay = nullptr;  // the picture canvas
    std::shared_ptr<CGContextMBS> CT;    // the canvas context, fetched before each picture
    Random R;

    // Settings.
    QString PictureTextMode;
    QString RandomSeqMode;
    QString AutoManualMode;
    int OnscreenTime = 0;
    int PeriodBetweenFlashes = 0;
    QColor myColor = QColor(0, 0, 0);
    QString TextScale;

    // Card sources.
    QStringList Pictures{QString()};
    int NumPictures = 0;
    QStringList FL;
    int NoWords = 0;

    // Position in the current list.
    QString TablePointer;
    QString PictureTablePointer;
    int MyIndex = 0;
    int LastN = 0;
    int N = 0;

    // The current card.
    QString TheText;
    QString TheAnswer;
    QString S;
    QImage P;
    QImage P1;
    double MyScale = 0;
    int MyLeft = 0;
    double Z = 0;

    // Run flags and score.
    bool StartFlag = false;
    bool FirstQFlag = false;
    int MyRight = 0;
    int MyWrong = 0;
    int MyScore = 0;
};

extern Module1Record Module1;

// Mode words and switches are compared without regard to letter case.
inline bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
