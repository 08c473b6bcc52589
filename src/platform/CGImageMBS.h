#pragma once
// Names as in docs/GLOSSARY.md.
#include <QImage>
#include <memory>

// An image ready to draw: premultiplied ARGB.
class CGImageMBS {
public:
    explicit CGImageMBS(QImage image) : image_(std::move(image)) {}
    const QImage& image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

private:
    QImage image_;
};

// Makes an image of `picture` whose alpha comes from `mask`: black opaque,
// white transparent, greys in between. Without a mask the picture's own
// alpha serves. Null when the picture is null.
std::shared_ptr<CGImageMBS> CGCreateImageMBS(const QImage& picture, const QImage& mask = QImage());
