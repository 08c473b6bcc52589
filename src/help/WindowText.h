#pragma once
#include <QLabel>

#include "platform/Fonts.h"

// A label in the given font (mapped to this desktop's fonts), for the small
// windows of the help menus.
inline QLabel* fontLabel(const QString& text, QWidget* parent, const QString& family, int points, bool bold,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(desktopFont(family, points, bold));
    label->setAlignment(alignment);
    return label;
}
