#pragma once
// Names as in docs/GLOSSARY.md.
#include <QImage>
#include <QString>

#include "overlay/EasyOverlayWindow.h"

// The picture canvas: on each Refresh it chooses the next picture, loads
// it, scales it to the screen height, draws it centred and starts the timer
// that hides it again.
class MyOverlay : public EasyOverlayWindow {
public:
    // Between cards the canvas may move to another screen (CardScreen.h).
    void Show() override;
    void Hide() override;
    void Event_Paint(EasyOverlayWindow& window) override;

    // Decodes the JPEG at `path` at the size it is drawn on a screen
    // `screenHeight` pixels high (times `devicePixelRatio`), turned upright
    // as its EXIF orientation says. `natural` receives its upright size as
    // the file gives it. Null for a file that cannot be decoded, or whose
    // header claims a size no picture has.
    static QImage loadPicture(const QString& path, int screenHeight, double devicePixelRatio, QSize* natural);

private:
    // Chooses, loads and draws the next picture card. False when the card
    // could not be composed (a row beyond its list, no canvas, no memory).
    bool paintNextPicture(EasyOverlayWindow& window);
    void showLastComposedPicture(EasyOverlayWindow& window);
};
