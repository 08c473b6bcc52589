// Picture files: the JPEG header reader and the card's decoding at the
// drawn size. Whatever the bytes, no crash, no huge allocation, and a
// decoded picture always has the card's height.
#include <QBuffer>
#include <QGuiApplication>
#include <cstdint>

#include "FuzzFile.h"
#include "overlay/MyOverlay.h"
#include "platform/JpegHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_picture";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const JpegHeader header = readJpegHeader(device);
    if (device.pos() != 0)
        __builtin_trap();  // the reader leaves the position as it found it
    if (header.valid && (header.width <= 0 || header.height <= 0 || header.components.empty()))
        __builtin_trap();

    QSize natural;
    const QImage picture = MyOverlay::loadPicture(writeFuzzInput(data, size), 80, 1.0, &natural);
    if (!picture.isNull() && (picture.height() != 80 || natural.isEmpty()))
        __builtin_trap();
    return 0;
}
