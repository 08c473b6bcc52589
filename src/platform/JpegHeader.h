#pragma once
#include <QtGlobal>
#include <vector>

class QIODevice;

// What a JPEG file's frame header says, read without decoding anything.
struct JpegHeader {
    bool valid = false;  // a frame header was found and made sense
    bool progressive = false;
    int width = 0;
    int height = 0;
    struct Component {
        int horizontal;  // sampling factors
        int vertical;
    };
    std::vector<Component> components;

    // Memory a decoder must hold for a progressive image: every DCT
    // coefficient of every component, 2 bytes each, whatever the output size.
    qint64 coefficientBytes() const;
};

// Reads the markers up to the first frame header; leaves the device's
// position where it found it.
JpegHeader readJpegHeader(QIODevice& device);
