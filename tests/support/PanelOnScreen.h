#pragma once
// The real program's Control Panel and cards on an X screen, for the
// end-to-end tests: controls by their place in the panel's content, text
// cards by their yellow pixels.
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// The Control Panel's content, as designed.
inline constexpr int PanelWidth = 331;
inline constexpr int PanelHeight = 311;

// The content of the Control Panel window `panel` on the screen: below the
// menu bar, centred when the bar makes the window wider.
QRect panelContent(const QString& panel);
// The control at `controlRect` (in the content's coordinates) as it looks now.
QImage grabControl(const QString& panel, const QRect& controlRect);
// Moves the pointer to the control and clicks it.
void clickControl(const QString& panel, const QRect& controlRect);

// Writes a text file of `lines`, making its folder.
bool writeLines(const QString& path, const QStringList& lines);

// Pixels of the yellow text colour the tests give their cards.
int yellowPixels(const QImage& screen);
// The band of the screen where text cards show.
QImage cardBand();
bool cardShown();
bool noCard();
