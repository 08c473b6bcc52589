// Names as in docs/GLOSSARY.md.
#include "overlay/MyOverlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <limits>
#include <optional>

#include "core/Module1.h"
#include "core/RunWindows.h"
#include "library/PictureFolder.h"
#include "overlay/CardScreen.h"
#include "platform/JpegHeader.h"
#include "platform/Platform.h"
#include "platform/TextFiles.h"

namespace {

// Larger than any camera makes; such a header is a damaged or hostile file.
constexpr qint64 maxPicturePixels = qint64(1) << 28;

// The upright size of the picture held in Module1.P, which is kept at its
// drawn size: placement is computed from the size the file gives.
struct {
    qint64 cacheKey = 0;
    QSize natural;
} loadedPicture;

// The file name of a chosen card; nothing for a row beyond its list.
std::optional<QString> pictureFileOf(CardRef card) {
    RunPanel& panel = runPanel();
    if (card.list == CardList::MissedPhrases) {
        if (card.row < 0 || card.row >= panel.cardCounts().missed)
            return std::nullopt;
        // The file that was shown, though the answer stored beside it may be cut.
        return panel.missedPictureFile(card.row);
    }
    if (card.row < 0 || card.row >= Module1.Pictures.size())
        return std::nullopt;
    return Module1.Pictures.at(card.row);
}

}  // namespace

void MyOverlay::Show() {
    cardScreenBetweenCards();
    EasyOverlayWindow::Show();
}

void MyOverlay::Hide() {
    EasyOverlayWindow::Hide();
    cardScreenBetweenCards();
}

QImage MyOverlay::loadPicture(const QString& path, int screenHeight, double devicePixelRatio,
                              QSize* natural) {
    // Only a regular file: a pipe named like a picture would block, a
    // device would never end.
    QFile file(path);
    if (!openRegularFile(file, std::numeric_limits<qint64>::max()))
        return {};
    // A progressive JPEG holds all its coefficients in memory while it is
    // decoded, at whatever output size: a header claiming a huge frame would
    // cost gigabytes before the first pixel. The budget is four times the
    // reader's own image limit (512 MB by default), room for any real photo.
    const JpegHeader jpeg = readJpegHeader(file);
    const qint64 budget = 4 * qint64(QImageReader::allocationLimit()) * 1024 * 1024;  // 0: no limit
    if (jpeg.valid && jpeg.progressive && budget > 0 && jpeg.coefficientBytes() > budget)
        return {};
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty() ||
        qint64(stored.width()) * stored.height() > maxPicturePixels || screenHeight <= 0)
        return {};
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = turned ? stored.transposed() : stored;
    // Decoded straight at the drawn size: a 48-megapixel photo costs what
    // its screen-sized copy does. The scaled size is in the file's own
    // orientation; the turn comes after.
    // The same truncated width the card is composed with, in device pixels:
    // the picture then goes onto the card pixel for pixel.
    const int width = std::max(1, int(upright.width() * (double(screenHeight) / upright.height())));
    const QSize drawn(std::max(1, qRound(width * devicePixelRatio)),
                      std::max(1, qRound(screenHeight * devicePixelRatio)));
    reader.setScaledSize(turned ? drawn.transposed() : drawn);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(devicePixelRatio);
    if (natural)
        *natural = upright;
    return image;
}

void MyOverlay::Event_Paint(EasyOverlayWindow& window) {
    if (Module1.NumPictures < 1)
        return;  // nothing to show, and no window to make for it
    if (!paintNextPicture(window))
        showLastComposedPicture(window);
}

// Whatever went wrong, the card on screen is the last composed one and it
// goes away after the on-screen time.
void MyOverlay::showLastComposedPicture(EasyOverlayWindow& window) {
    window.Transparency(255);
    window.DrawPicture(Module1.P1, 0, 0);
    flashScheduler().hidePictureAfterOnscreenTime();
}

bool MyOverlay::paintNextPicture(EasyOverlayWindow& window) {
    const std::optional<CardRef> card =
        Module1.nextPicture(Module1.RandomSeqMode, runPanel().cardCounts(), Module1.R);
    if (!card)
        return true;
    const std::optional<QString> chosen = pictureFileOf(*card);
    if (!chosen)
        return false;
    Module1.S = *chosen;
    Module1.TheAnswer = pictureAnswer(Module1.S);
    Module1.StartFlag = false;

    const int W = Module1.UserScreenWidth;
    const int H = Module1.UserScreenHeight;
    const double ratio = window.devicePixelRatio();
    const QString file = QDir(picturesFolderPath()).filePath(Module1.S);
    // Whatever is there under the name is opened: a folder, a pipe or
    // anything else that is no regular file is no picture, and damaged.
    if (QFileInfo::exists(file)) {
        QSize natural;
        Module1.P = loadPicture(file, H, ratio, &natural);
        loadedPicture = {Module1.P.cacheKey(), natural};
    } else {
        platform().dialogs->msgBox(QCoreApplication::translate("MyOverlay", "This jpg does not exist!"));
        // The box took the run's cards off the screen while it was open.
        Module1.cardNotShown();
        window.Show();
    }

    if (Module1.P.isNull()) {
        platform().dialogs->msgBox(
            QCoreApplication::translate("MyOverlay", "JPG titled %1 is damaged! I will skip this file.")
                .arg(Module1.S));
        Module1.cardNotShown();
        return true;
    }
    const QSize natural = Module1.P.cacheKey() == loadedPicture.cacheKey
                              ? loadedPicture.natural
                              : Module1.P.deviceIndependentSize().toSize();
    Module1.MyScale = double(H) / natural.height();
    if (!Module1.CT)
        return false;
    Module1.CT->ClearRect(CGMakeRectMBS(0, 0, W, H));
    // The composed picture is opaque: the whole screen shows the card,
    // black beside a picture narrower than the screen.
    QImage composed(QSize(W, H) * ratio, QImage::Format_RGB32);
    if (composed.isNull())
        return false;
    Module1.P1 = std::move(composed);
    Module1.P1.setDevicePixelRatio(ratio);
    Module1.P1.fill(Qt::black);
    Module1.MyLeft = int((W - natural.width() * Module1.MyScale) / 2);
    {
        QPainter painter(&Module1.P1);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(Module1.MyLeft, 0, int(natural.width() * Module1.MyScale), H), Module1.P);
    }
    window.DrawPicture(Module1.P1, 0, 0);
    Module1.CT->Flush();
    flashScheduler().hidePictureAfterOnscreenTime();
    return true;
}
