#include "platform/ui/VUIWrappedLabel.h"

#include <QEvent>
#include <QPixmap>

#include <algorithm>

VUIWrappedLabel::VUIWrappedLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

VUIWrappedLabel::VUIWrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

VUIWrappedLabel::~VUIWrappedLabel() = default;

VUIWrappedLabel::Shape VUIWrappedLabel::CurrentShape() const
{
    return {text(), int(textFormat()), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), margin(), indent(),
            minimumWidth(), contentsMargins(), pixmap().cacheKey()};
}

void VUIWrappedLabel::Forget() const
{
    m_nRemembered = 0;
    m_nNext = 0;
}

int VUIWrappedLabel::heightForWidth(int width) const
{
    Shape shape = CurrentShape();
    if (!(shape == m_Shape)) {
        m_Shape = std::move(shape);
        Forget();
    }
    for (int i = 0; i < m_nRemembered; ++i)
        if (m_Widths[size_t(i)] == width)
            return m_Heights[size_t(i)];
    const int height = QLabel::heightForWidth(width);
    m_Widths[size_t(m_nNext)] = width;
    m_Heights[size_t(m_nNext)] = height;
    m_nNext = (m_nNext + 1) % kRemembered;
    m_nRemembered = std::min(m_nRemembered + 1, kRemembered);
    return height;
}

void VUIWrappedLabel::changeEvent(QEvent* event)
{
    // Font, style, direction and the rest reach the text's layout here.
    Forget();
    QLabel::changeEvent(event);
}
