/*
 * Draws text lines on a grid of equal character cells and turns clicks into field breaks. Row 0
 * and column 0 of the grid hold the rulers, so text starts one cell in, and both painting and hit
 * testing allow for that cell. Scroll bar values count characters and lines, not pixels. Owners
 * clear and refill the rows and breaks, then call UpdateScrollBars; a click changes the breaks
 * first and emits Clicked afterwards, so a listener reads the new list.
 */
#include "merge/ui/MergeTextPreviewWnd.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

MergeTextPreviewWnd::MergeTextPreviewWnd(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QString::number(IDC_PREVIEW));
    m_font = QFont(QStringLiteral("Courier"));
    m_font.setStyleHint(QFont::TypeWriter);
    // Break lines, ruler ticks and clicks are all computed as a multiple of one cell width, which
    // fits the text only if the characters are equally wide.
    m_font.setFixedPitch(true);
    m_font.setPixelSize(12);
    viewport()->setCursor(Qt::ArrowCursor);
    // The whole client area is painted from an off-screen picture.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    UpdateScrollBars();
}

MergeTextPreviewWnd::~MergeTextPreviewWnd() = default;

BOOL MergeTextPreviewWnd::ClearLines()
{
    m_lines.clear();
    return TRUE;
}

BOOL MergeTextPreviewWnd::AddLine(const QString& line)
{
    m_lines.append(line);
    return TRUE;
}

BOOL MergeTextPreviewWnd::InsertFirstLine(const QString& line)
{
    m_lines.prepend(line);
    return TRUE;
}

BOOL MergeTextPreviewWnd::ClearBreaks()
{
    m_breaks.clear();
    return TRUE;
}

void MergeTextPreviewWnd::AddBreak(unsigned position)
{
    if (std::find(m_breaks.begin(), m_breaks.end(), position) == m_breaks.end())
        m_breaks.push_back(position);
}

void MergeTextPreviewWnd::ToggleBreak(unsigned position)
{
    const auto found = std::find(m_breaks.begin(), m_breaks.end(), position);
    if (found != m_breaks.end()) {
        m_breaks.erase(found);
        return;
    }
    // The first larger break marks the place: toggling 12 in 0, 8, 20 gives 0, 8, 12, 20. With no
    // larger one, or an empty list, the break goes to the end. The sheet subtracts neighbouring
    // breaks to get widths, so the order matters.
    const auto greater = std::find_if(m_breaks.begin(), m_breaks.end(), [position](unsigned b) { return b > position; });
    m_breaks.insert(greater, position);
}

QSize MergeTextPreviewWnd::GetCellSize() const
{
    const QFontMetrics metrics(m_font);
    // At least 1 each way, because the sizes are used as divisors.
    return {std::max(1, metrics.horizontalAdvance(QStringLiteral("0"))), std::max(1, metrics.height())};
}

// Space for both bars is taken off whether or not they show. UpdateScrollBars decides from this
// size which bars to show, and showing one resizes the viewport; a size that ignores the bars'
// state keeps that decision from flipping.
QSize MergeTextPreviewWnd::GetClientSize() const
{
    const QRect inside = contentsRect();
    return {std::max(0, inside.width() - verticalScrollBar()->sizeHint().width()),
            std::max(0, inside.height() - horizontalScrollBar()->sizeHint().height())};
}

int MergeTextPreviewWnd::GetVisibleColumns() const
{
    return GetClientSize().width() / GetCellSize().width();
}

int MergeTextPreviewWnd::GetVisibleRows() const
{
    return GetClientSize().height() / GetCellSize().height();
}

int MergeTextPreviewWnd::GetLongestLine() const
{
    qsizetype longest = 0;
    for (const QString& line : m_lines)
        longest = std::max(longest, line.size());
    return int(longest);
}

void MergeTextPreviewWnd::UpdateScrollBars()
{
    const int columns = GetVisibleColumns();
    const int rows = GetVisibleRows();
    const int longest = GetLongestLine();
    const int count = int(m_lines.size());
    setHorizontalScrollBarPolicy(columns < longest ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(rows < count ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The range ends at the full length rather than at the length less the visible columns, so the
    // text can be scrolled right out of view.
    horizontalScrollBar()->setRange(0, longest);
    horizontalScrollBar()->setPageStep(std::max(1, columns));
    verticalScrollBar()->setRange(0, count);
    verticalScrollBar()->setPageStep(std::max(1, rows));
}

void MergeTextPreviewWnd::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void MergeTextPreviewWnd::scrollContentsBy(int, int)
{
    // The rulers stay in place while their ticks and the header shading depend on the scroll
    // position, so the whole area is redrawn rather than shifted.
    viewport()->update();
}

void MergeTextPreviewWnd::paintEvent(QPaintEvent*)
{
    const QSize client = viewport()->size();
    if (client.isEmpty())
        return;
    QPixmap picture(client);
    QPainter painter(&picture);
    painter.setFont(m_font);
    const QSize cell = GetCellSize();
    const int w = cell.width();
    const int h = cell.height();
    const int columns = client.width() / w;
    const int rows = client.height() / h;
    const int left = horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    const QColor face = palette().color(QPalette::Button);
    const QColor ink = palette().color(QPalette::WindowText);

    painter.fillRect(QRect(0, 0, client.width(), client.height()), face);
    painter.fillRect(QRect(w, h, client.width() - w, client.height() - h), Qt::white);
    painter.setPen(ink);
    // The character ruler, a long tick every ten characters.
    painter.fillRect(QRect(0, 0, w * (columns + 1), h), face);
    // The outline of drawRect reaches one pixel beyond the given width and height, hence the -1.
    painter.drawRect(QRect(0, 0, w * (columns + 1) - 1, h - 1));
    for (int k = 0; k <= columns; ++k) {
        const int x = k * w - 1;
        const int from = (k + left) % 10 == 0 ? h - h / 2 : h - h / 4;
        painter.drawLine(x, from, x, h - 1);
    }
    // The line ruler.
    painter.fillRect(QRect(0, 0, w, h * (rows + 1)), face);
    painter.drawRect(QRect(0, 0, w - 1, h * (rows + 1) - 1));
    for (int k = 0; k <= rows; ++k) {
        const int y = k * h - 1;
        const int from = (k + top) % 10 == 0 ? w - w / 2 : w - w / 4;
        painter.drawLine(from, y, w - 1, y);
    }
    // The corner box.
    painter.fillRect(QRect(0, 0, w, h), face);
    painter.drawRect(QRect(0, 0, w - 1, h - 1));
    // The names are in row 0, which is in view only when scrolled to the top; further down the
    // first visible row is ordinary data.
    if (m_bHeaderRow && top == verticalScrollBar()->minimum())
        painter.fillRect(QRect(w, h, w * columns, h), face);
    const QFontMetrics metrics(m_font);
    for (int i = top; i < top + rows && i < m_lines.size(); ++i)
        painter.drawText(w, h + (i - top) * h + metrics.ascent(), m_lines.at(i).mid(left));
    for (unsigned b : m_breaks) {
        // The cast to int keeps a break left of the view negative instead of wrapping round. With
        // 7-pixel cells and no scrolling, break 5 is drawn at x = 41, just before the sixth
        // character at 42; scrolled by 8 it falls at -15, off the picture.
        const int x = (int(b) - left + 1) * w - 1;
        painter.drawLine(x, 0, x, client.height() - 1);
    }
    painter.end();
    QPainter screen(viewport());
    screen.drawPixmap(0, 0, picture);
}

void MergeTextPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    if (m_bEditableBreaks && event->button() == Qt::LeftButton) {
        const int w = GetCellSize().width();
        // With 7-pixel cells and no scrolling, a click at x = 40 gives (40 + 3) / 7 - 1 = 5, the
        // break drawn at 41. A click at x = 2 gives -1 and is ignored.
        const int x = int(event->position().x());
        // The character boundary nearest to the click.
        const int position = (x + w / 2) / w + horizontalScrollBar()->value() - 1;
        // Left of the first character there is no boundary to break at.
        if (position >= 0) {
            ToggleBreak(unsigned(position));
            viewport()->update();
            emit Clicked();
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}
