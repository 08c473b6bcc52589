/*
 * Scans a JPEG stream's markers from the device's current position up to the first start-of-frame
 * segment, skipping every other segment by its length, and fills a JpegHeader from that frame.
 * coefficientBytes then sizes the decoder's coefficient buffers from the frame's dimensions and
 * sampling factors. Every exit of readJpegHeader seeks back to where it started, so the device can
 * be handed on unchanged.
 */
#include "platform/JpegHeader.h"

#include <QIODevice>
#include <algorithm>

namespace {

bool isFrameMarker(uchar marker) {
    // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

qint64 JpegHeader::coefficientBytes() const {
    if (!valid || components.empty())
        return 0;
    int hMax = 1, vMax = 1;
    for (const Component& c : components) {
        hMax = std::max(hMax, c.horizontal);
        vMax = std::max(vMax, c.vertical);
    }
    qint64 total = 0;
    for (const Component& c : components) {
        // Each component covers the image scaled by its factor over the largest factor, rounded up
        // to whole 8-pixel blocks. A 100×75 image sampled 2×2 for luma and 1×1 for chroma gives
        // luma (200+15)/16=13 by (150+15)/16=10 blocks, and chroma (100+15)/16=7 by (75+15)/16=5
        // blocks.
        const qint64 blocksAcross = (qint64(width) * c.horizontal + 8 * hMax - 1) / (8 * hMax);
        const qint64 blocksDown = (qint64(height) * c.vertical + 8 * vMax - 1) / (8 * vMax);
        total += blocksAcross * blocksDown * 64 * 2;
    }
    return total;
}

JpegHeader readJpegHeader(QIODevice& device) {
    JpegHeader header;
    const qint64 start = device.pos();
    auto finish = [&] {
        device.seek(start);
        return header;
    };
    auto byte = [&](uchar& value) {
        char c;
        if (!device.getChar(&c))
            return false;
        value = uchar(c);
        return true;
    };
    uchar a = 0, b = 0;
    if (!byte(a) || !byte(b) || a != 0xFF || b != 0xD8)
        return finish();
    for (;;) {
        uchar marker = 0;
        if (!byte(a) || a != 0xFF)
            return finish();
        // Any number of 0xFF fill bytes may come before the marker code.
        do {  // fill bytes
            if (!byte(marker))
                return finish();
        } while (marker == 0xFF);
        // SOI, TEM and the restart markers RST0 to RST7 stand alone, with no length field after
        // them.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // no length
        if (marker == 0xD9 || marker == 0xDA)
            return finish();  // image or scan data before any frame header
        uchar hi = 0, lo = 0;
        if (!byte(hi) || !byte(lo))
            return finish();
        // The length is big-endian and counts its own two bytes. That is why 2 is subtracted
        // below, and why any length under 2 is refused.
        const int length = (hi << 8) | lo;
        if (length < 2)
            return finish();
        if (!isFrameMarker(marker)) {
            // A segment whose length reaches past the device's end stops the scan with valid still
            // false.
            const qint64 next = device.pos() + length - 2;
            if (next > device.size() || !device.seek(next))
                return finish();
            continue;
        }
        const QByteArray frame = device.read(length - 2);
        if (frame.size() < 6)
            return finish();
        const auto u = [&](int i) { return int(uchar(frame[i])); };
        header.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        // The frame payload is a precision byte, then height and width as big-endian 16-bit
        // values, then the component count. Each component then takes 3 bytes: its id, its
        // sampling byte and its table, so component i's sampling byte is at 6 + 3i + 1.
        header.height = (u(1) << 8) | u(2);
        header.width = (u(3) << 8) | u(4);
        const int count = u(5);
        if (frame.size() < 6 + 3 * count || count == 0)
            return finish();
        for (int i = 0; i < count; ++i) {
            const int sampling = u(6 + 3 * i + 1);
            // The high nibble is the horizontal factor and the low nibble the vertical one. A
            // factor of zero is counted as 1, so no component comes out as zero blocks.
            header.components.push_back({std::max(1, sampling >> 4), std::max(1, sampling & 0xF)});
        }
        // A zero width or height leaves valid false, even though progressive and components are
        // already filled in.
        header.valid = header.width > 0 && header.height > 0;
        return finish();
    }
}
