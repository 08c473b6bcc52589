#pragma once
// Rows and columns that lay a window out as designed: spacing and margins
// are given in pixels, a control keeps its designed size at the desktop's
// default font and grows when its text needs more room, so the window
// grows instead of clipping.
#include <QBoxLayout>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <vector>

// At least `width` × `height`; wider or taller when its text asks for it.
template <class Control>
Control* atLeast(Control* control, int width, int height) {
    control->setMinimumSize(width, height);
    return control;
}

// Exactly `width` wide (fields for numbers, sliders, swatches), at least
// `height` high.
template <class Control>
Control* fixedWidth(Control* control, int width, int height) {
    control->setMinimumSize(width, height);
    control->setMaximumWidth(width);
    return control;
}

// A box layout built in one expression: add(), gap(), stretch().
class Box {
public:
    explicit Box(QBoxLayout::Direction direction) : layout_(new QBoxLayout(direction)) {
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
    }
    Box& add(QWidget* widget, Qt::Alignment alignment = {}) {
        layout_->addWidget(widget, 0, alignment);
        return *this;
    }
    Box& add(QLayout* layout) {
        layout_->addLayout(layout);
        return *this;
    }
    Box& add(Box& box) { return add(box.layout()); }
    Box& add(Box&& box) { return add(box.layout()); }
    // Takes the room left over.
    Box& grow(QWidget* widget) {
        layout_->addWidget(widget, 1);
        return *this;
    }
    Box& grow(Box& box) {
        layout_->addLayout(box.layout(), 1);
        return *this;
    }
    Box& grow(Box&& box) { return grow(box); }
    Box& gap(int pixels) {
        layout_->addSpacing(pixels);
        return *this;
    }
    Box& stretch() {
        layout_->addStretch(1);
        return *this;
    }
    QBoxLayout* layout() const { return layout_; }
    operator QLayout*() const { return layout_; }

private:
    QBoxLayout* layout_;
};

inline Box row() { return Box(QBoxLayout::LeftToRight); }
inline Box column() { return Box(QBoxLayout::TopToBottom); }

// Tab goes from each control to the next, in this order.
inline void tabChain(std::initializer_list<QWidget*> controls) {
    for (auto it = controls.begin(); it != controls.end() && it + 1 != controls.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
}

// Lays `layout` out on `parent` with no margins of its own.
inline void setLayoutOf(QWidget* parent, QLayout* layout) {
    layout->setContentsMargins(0, 0, 0, 0);
    parent->setLayout(layout);
}

// The labels of a slider's scale, each centred at its place along the
// slider (0 to 1); the first and last stay inside the ends. Never narrower
// than the labels side by side, so none covers another.
class ScaleLayout : public QLayout {
public:
    explicit ScaleLayout(QWidget* parent = nullptr) : QLayout(parent) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(6);
    }
    ~ScaleLayout() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void addLabel(QWidget* label, double place) {
        addWidget(label);
        places_.push_back(place);
    }
    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < count() ? items_[size_t(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count())
            return nullptr;
        QLayoutItem* item = items_[size_t(index)];
        items_.erase(items_.begin() + index);
        if (size_t(index) < places_.size())
            places_.erase(places_.begin() + index);
        return item;
    }
    QSize sizeHint() const override {
        int width = 0;
        int height = 0;
        for (QLayoutItem* item : items_) {
            width += item->sizeHint().width();
            height = std::max(height, item->sizeHint().height());
        }
        return {width + spacing() * std::max(0, count() - 1), height};
    }
    QSize minimumSize() const override { return sizeHint(); }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        for (int i = 0; i < count(); ++i) {
            const QSize hint = items_[size_t(i)]->sizeHint();
            int left = rect.left() + int(places_[size_t(i)] * rect.width()) - hint.width() / 2;
            left = std::clamp(left, rect.left(), rect.right() + 1 - hint.width());
            items_[size_t(i)]->setGeometry(QRect(left, rect.top(), hint.width(), rect.height()));
        }
    }

private:
    std::vector<QLayoutItem*> items_;
    std::vector<double> places_;
};
