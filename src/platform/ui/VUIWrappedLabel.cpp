/*
 * Answers a label's size questions from a small cache and, for simple rich text, from a private
 * text document. Each question first compares the label's present shape with the one the cache was
 * filled for and empties the cache when they differ. Changes of font, style or direction empty it
 * through changeEvent instead. The cached values are mutable because the const size queries fill
 * them.
 */
#include "platform/ui/VUIWrappedLabel.h"

#include <QEvent>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextOption>
#include <QtMath>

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
    // The wrap flag shares the alignment's integer, as its bit overlaps no alignment bit. The
    // pixmap's cache key spares comparing pixels.
    return {text(), int(textFormat()), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), margin(), indent(),
            minimumWidth(), contentsMargins(), pixmap().cacheKey()};
}

void VUIWrappedLabel::Forget() const
{
    // The width and height arrays need no clearing, since only the first m_nRemembered entries are
    // read.
    m_nRemembered = 0;
    m_nNext = 0;
    m_pDocument.reset();
    m_Hint = QSize();
    m_Minimum = QSize();
}

bool VUIWrappedLabel::LaysOutRichTextItself(int width) const
{
    // The same test QLabel makes for AutoText. A negative indent counts as none here, because
    // without a frame QLabel works it out as 0.
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    return rich && width >= 0 && margin() == 0 && indent() <= 0 && frameWidth() == 0 &&
           contentsMargins().isNull() && minimumWidth() == 0 && minimumHeight() == 0 && pixmap().isNull();
}

QTextDocument& VUIWrappedLabel::RichText() const
{
    // Built once and kept until Forget drops it, so a changed text or font needs a Forget before
    // it shows in the measurements.
    if (!m_pDocument) {
        // Set up as the base class sets up the document it shows.
        m_pDocument = std::make_unique<QTextDocument>();
        m_pDocument->setUndoRedoEnabled(false);
        m_pDocument->setDefaultFont(font());
        m_pDocument->setHtml(text());
        QTextOption option = m_pDocument->defaultTextOption();
        option.setAlignment(alignment());
        option.setWrapMode(QTextOption::WordWrap);
        m_pDocument->setDefaultTextOption(option);
        QTextFrameFormat frame = m_pDocument->rootFrame()->frameFormat();
        frame.setMargin(0);
        m_pDocument->rootFrame()->setFrameFormat(frame);
    }
    return *m_pDocument;
}

int VUIWrappedLabel::RichTextHeight(int width) const
{
    QTextDocument& document = RichText();
    // The document is shared with MeasureRichText, which leaves another width behind, so the width
    // is set before every reading. Heights round up: 40.2 becomes 41, and the last line is not
    // cut.
    document.setTextWidth(width);
    return qCeil(document.size().height());
}

void VUIWrappedLabel::MeasureRichText() const
{
    QTextDocument& document = RichText();
    const auto laidOut = [&document] {
        const QSizeF size = document.size();
        return QSize(qCeil(size.width()), qCeil(size.height()));
    };
    // The hint at the width the text wraps to best; the minimum one line
    // high and as wide as the widest word.
    document.adjustSize();
    m_Hint = laidOut();
    document.setTextWidth(QWIDGETSIZE_MAX);
    const int lineHeight = laidOut().height();
    // At width 0 the text breaks wherever it may, so the document's width becomes that of its
    // widest unbreakable piece.
    document.setTextWidth(0);
    m_Minimum = QSize(laidOut().width(), std::min(lineHeight, m_Hint.height()));
}

QSize VUIWrappedLabel::sizeHint() const
{
    // Called for its side effect: it refreshes m_Hint, or makes it invalid when the base class has
    // to answer.
    minimumSizeHint();
    return m_Hint.isValid() ? m_Hint : QLabel::sizeHint();
}

QSize VUIWrappedLabel::minimumSizeHint() const
{
    ensurePolished();
    Shape shape = CurrentShape();
    if (!(shape == m_Shape)) {
        m_Shape = std::move(shape);
        Forget();
    }
    // The 0 merely passes the width check; the other conditions decide. Clearing the hint sends
    // sizeHint to the base class too.
    if (!wordWrap() || !LaysOutRichTextItself(0)) {
        m_Hint = QSize();
        return QLabel::minimumSizeHint();
    }
    if (!m_Minimum.isValid())
        MeasureRichText();
    return m_Minimum;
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
    const int height =
        wordWrap() && LaysOutRichTextItself(width) ? RichTextHeight(width) : QLabel::heightForWidth(width);
    // The arrays form a ring: the ninth new width overwrites slot 0, the oldest, while the count
    // stays at 8.
    m_Widths[size_t(m_nNext)] = width;
    m_Heights[size_t(m_nNext)] = height;
    m_nNext = (m_nNext + 1) % kRemembered;
    m_nRemembered = std::min(m_nRemembered + 1, kRemembered);
    return height;
}

void VUIWrappedLabel::changeEvent(QEvent* event)
{
    // The font, style and direction reach the text's layout here.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        // Emptied before the base class handles the event, so a size asked for meanwhile is not a
        // stale one.
        Forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}
