#pragma once
#include <QLabel>

// A label in the given font, for the small windows of the help menus.
inline QLabel* fontLabel(const QString& text, QWidget* parent, const QString& family, int points, bool bold,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    if (!family.isEmpty())
        font.setFamily(family);
    if (points > 0)
        font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}
