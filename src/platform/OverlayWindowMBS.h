#pragma once
// PLACEHOLDER until the overlay kit lands: the operations the start-up and
// the run logic call, with no window behind them.
#include <memory>

class CGContextMBS {};

class OverlayWindowMBS {
public:
    virtual ~OverlayWindowMBS() = default;
    int Create(int left, int top, int width, int height) {
        left_ = left, top_ = top, width_ = width, height_ = height;
        return 0;
    }
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }
    void Flush() {}
    bool Visible() const { return visible_; }
    std::shared_ptr<CGContextMBS> Context() { return std::make_shared<CGContextMBS>(); }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void IgnoreClicks(bool) {}

private:
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = false;
};
