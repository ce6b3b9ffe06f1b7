#include "platform/ui/AlbumContentHelper.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace VorelUiGdi::Album {

namespace {
constexpr int kPlaceholderWidth = 75;
constexpr int kPlaceholderHeight = 100;
constexpr int kFold = 18;
} // namespace

AlbumContentHelper::AlbumContentHelper(bool persistent, int number)
    : m_bPersistent(persistent), m_nNumber(number), m_labels(LabelCount)
{
    const QPalette palette = QApplication::palette();
    m_background = palette.color(QPalette::Base);
    m_text = palette.color(QPalette::Text);
    m_selection = palette.color(QPalette::Highlight);
}

AlbumContentHelper::~AlbumContentHelper() = default;

// Returns a reference, so an index out of range needs a static empty string that outlives the
// call.
const QString& AlbumContentHelper::GetLabel(int label) const
{
    static const QString none;
    return label >= 0 && label < m_labels.size() ? m_labels[label] : none;
}

void AlbumContentHelper::SetLabel(int label, const QString& text)
{
    if (label >= 0 && label < m_labels.size())
        m_labels[label] = text;
}

const QImage& AlbumContentHelper::GetPlaceholderImage() const
{
    if (!m_placeholder.isNull())
        return m_placeholder;
    // The picture is a cache filled from a const method, and a null image means it has not been
    // drawn yet.
    m_placeholder = QImage(kPlaceholderWidth, kPlaceholderHeight, QImage::Format_ARGB32_Premultiplied);
    m_placeholder.fill(Qt::transparent);
    QPainter painter(&m_placeholder);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    // The half-pixel offsets put the one-pixel pen on pixel centres, which keeps the antialiased
    // straight edges sharp.
    page.moveTo(0.5, 0.5);
    page.lineTo(kPlaceholderWidth - kFold, 0.5);
    page.lineTo(kPlaceholderWidth - 0.5, kFold);
    page.lineTo(kPlaceholderWidth - 0.5, kPlaceholderHeight - 0.5);
    page.lineTo(0.5, kPlaceholderHeight - 0.5);
    page.closeSubpath();
    painter.fillPath(page, Qt::white);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawPath(page);
    QPainterPath fold;
    fold.moveTo(kPlaceholderWidth - kFold, 0.5);
    fold.lineTo(kPlaceholderWidth - kFold, kFold);
    fold.lineTo(kPlaceholderWidth - 0.5, kFold);
    painter.fillPath(fold, QColor(224, 224, 224));
    painter.drawPath(fold);
    return m_placeholder;
}

QRect AlbumContentHelper::FitInto(const QSize& size, const QRect& box)
{
    // An empty size or box gives an empty rectangle at the box's corner. Otherwise 75 by 100 in a
    // box of 132 by 132 becomes 99 by 132.
    if (size.isEmpty() || box.isEmpty())
        return QRect(box.topLeft(), QSize(0, 0));
    const QSize scaled = size.scaled(box.size(), Qt::KeepAspectRatio);
    QRect fitted(QPoint(0, 0), scaled);
    fitted.moveCenter(box.center());
    return fitted;
}

void AlbumContentHelper::RenderShadow(QPainter& painter, const QRect& frame)
{
    for (int step = 0; step < kShadowDepth; ++step) {
        // The four steps have alpha 64, 50, 36 and 22. A shadow depth above 5 would take the alpha
        // below zero.
        const QColor shade(0, 0, 0, 64 - step * 14);
        painter.fillRect(QRect(frame.right() + 1 + step, frame.top() + kShadowDepth, 1, frame.height()), shade);
        painter.fillRect(QRect(frame.left() + kShadowDepth, frame.bottom() + 1 + step, frame.width(), 1), shade);
    }
}

} // namespace VorelUiGdi::Album
