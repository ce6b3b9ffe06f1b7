/*
 * Paints a horizontal gradient with a title and a description over it. SetTexts stores the strings
 * and asks for a repaint, and paintEvent colours the band column by column through ColumnColour.
 */
#include "dialogs/text/TextStyleTitleBand.h"

#include <QPainter>

#include <algorithm>

TextStyleTitleBand::TextStyleTitleBand(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("25915"));
    setMinimumHeight(fontMetrics().height() + 6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TextStyleTitleBand::SetTexts(const QString& title, const QString& description)
{
    m_title = title;
    m_description = description;
    update();
}

// Fixed point with 8 fraction bits. From 100 to 200 over width 10 the step is 2560, so column 5
// gives 25600 + 12800 = 38400, and 38400 / 256 = 150.
QColor TextStyleTitleBand::ColumnColour(const QColor& shadow, const QColor& face, int column, int width)
{
    auto channel = [column, width](int from, int to) {
        // A width of zero would divide by zero, so the start colour is returned.
        if (width <= 0)
            return from;
        const long step = (long(to - from) * 256) / width;
        long value = long(from) * 256 + step * column;
        // Never past the face value, whichever way the channel runs.
        if (to >= from)
            value = std::min(value, long(to) * 256);
        else
            value = std::max(value, long(to) * 256);
        return int(value / 256);
    };
    return QColor(channel(shadow.red(), face.red()), channel(shadow.green(), face.green()),
                  channel(shadow.blue(), face.blue()));
}

void TextStyleTitleBand::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor face = palette().color(QPalette::Button);
    const int w = width();
    for (int x = 0; x < w; ++x)
        painter.fillRect(x, 0, 1, height(), ColumnColour(shadow, face, x, w));
    if (m_title.isEmpty() && m_description.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect text = rect().adjusted(5, 0, -5, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_description);
}
