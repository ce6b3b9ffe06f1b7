/*
 * Shows a buffer's document in a plain text editor, colours it line by line and draws special mark
 * characters itself. The highlighter asks the view's ParseLine for blocks and GetColor for their
 * colours, and carries the parse cookie from line to line in Qt's block state. It also makes mark
 * characters transparent, and after the normal paint the view clears their cells and draws the
 * marks there. Searching works on a plain copy of the text, whose positions match those of the
 * document.
 */
#include "platform/ui/story/CCrystalTextView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/ui/story/CCrystalTextBuffer.h"

namespace {

// Asks the view for each line's blocks; the cookie travels in the block
// state (-1, the first line's, stands for the view's start state).
class CrystalHighlighter : public QSyntaxHighlighter
{
public:
    // Not the document's child: buffer and view come and go apart.
    CrystalHighlighter(QTextDocument* document, const CCrystalTextView& view)
        : QSyntaxHighlighter(static_cast<QObject*>(nullptr)), m_view(view)
    {
        setDocument(document);
    }

protected:
    // Qt runs this for a changed line and goes on to the next one while the stored state differs
    // from before, so a ParseLine that returns a new cookie recolours the lines below.
    void highlightBlock(const QString& text) override
    {
        const int previous = previousBlockState();
        const DWORD cookie = previous == -1 ? m_view.GetParseCookie(-1) : DWORD(previous);
        std::vector<CCrystalTextView::TEXTBLOCK> blocks;
        const DWORD next = m_view.ParseLine(cookie, text, blocks);
        for (size_t i = 0; i < blocks.size(); ++i) {
            const int start = std::clamp(blocks[i].m_nCharPos, 0, int(text.size()));
            // A block ends where the next begins: starts 0 and 4 in a line of 10 characters colour
            // 0 to 4 and 4 to 10. Clamping keeps block positions beyond the line out of setFormat,
            // and blocks that come out empty are skipped.
            const int end = i + 1 < blocks.size() ? std::clamp(blocks[i + 1].m_nCharPos, start, int(text.size()))
                                                  : int(text.size());
            if (end > start)
                setFormat(start, end - start, m_view.GetColor(blocks[i].m_nColorIndex));
        }
        // A mark character's glyph (the font's box for a missing one) is
        // not shown: the view draws the mark over its cell.
        for (int i = 0; i < text.size(); ++i) {
            if (!m_view.IsMarkChar(text.at(i)))
                continue;
            // Only the foreground changes, so this has to follow the colouring, which would
            // overwrite it.
            QTextCharFormat hidden = format(i);
            hidden.setForeground(Qt::transparent);
            setFormat(i, 1, hidden);
        }
        // The top bit is dropped so that no cookie is stored as a negative state and read back as
        // -1, the mark of the first line. Cookies therefore have 31 usable bits.
        setCurrentBlockState(int(next & 0x7fffffff));
    }

private:
    const CCrystalTextView& m_view;
};

} // namespace

CCrystalTextView::CCrystalTextView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    setFont(font);
}

CCrystalTextView::~CCrystalTextView()
{
    // The highlighter has no parent and refers to this view, so the view must delete it.
    delete m_pHighlighter;
}

void CCrystalTextView::AttachToBuffer(CCrystalTextBuffer* buffer)
{
    // The old highlighter goes before the document changes, as it is tied to the old one. A null
    // buffer ends the colouring but leaves the widget's document in place.
    delete m_pHighlighter;
    m_pHighlighter = nullptr;
    m_pBuffer = buffer;
    if (!buffer)
        return;
    setDocument(buffer->GetDocument());
    m_pHighlighter = new CrystalHighlighter(buffer->GetDocument(), *this);
}

QColor CCrystalTextView::GetColor(int) const
{
    return QColor(Qt::black);
}

// With no blocks the line keeps the editor's own text colour, and the cookie passes on unchanged.
DWORD CCrystalTextView::ParseLine(DWORD cookie, const QString&, std::vector<TEXTBLOCK>& blocks) const
{
    blocks.clear();
    return cookie;
}

void CCrystalTextView::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    PaintMarkChars(painter, event->rect());
}

void CCrystalTextView::PaintMarkChars(QPainter& painter, const QRect& area) const
{
    int selectionStart = 0, selectionEnd = 0;
    GetSelection(selectionStart, selectionEnd);
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF bounds = blockBoundingGeometry(block).translated(offset);
        // Blocks run from top to bottom, so the first one below the painted area ends the loop.
        if (bounds.top() > area.bottom())
            break;
        if (!block.isVisible() || bounds.bottom() < area.top())
            continue;
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < text.size(); ++i) {
            if (!IsMarkChar(text.at(i)))
                continue;
            const QTextLine line = layout->lineForTextPosition(i);
            if (!line.isValid())
                continue;
            const qreal left = line.cursorToX(i);
            const qreal right = line.cursorToX(i + 1);
            const QRectF cell(bounds.left() + left, bounds.top() + line.y(), right - left, line.height());
            // What the text layout drew of the mark is covered, but for a
            // caret just before it.
            const int position = block.position() + i;
            // The selection is half open: 3 to 5 covers the marks at 3 and 4.
            const bool selected = position >= selectionStart && position < selectionEnd;
            // With the caret at the mark, the cover starts one pixel further right and leaves the
            // caret visible.
            const QRect covered = cell.toAlignedRect().adjusted(GetCursorPos() == position ? 1 : 0, 0, 0, 0);
            // The right edge is cut down to a whole pixel, where the aligned rectangle would round
            // up into the next character: a cell from 12.4 to 20.8 is covered from 12 to 20.
            painter.fillRect(QRect(covered.left(), covered.top(), int(bounds.left() + right) - covered.left(),
                                   covered.height()),
                             palette().brush(selected ? QPalette::Highlight : QPalette::Base));
            DrawMarkChar(painter, cell, block, i);
        }
    }
}

void CCrystalTextView::UpdateView()
{
    // Recolouring is not enough alone: the marks are drawn by the view, so the viewport is
    // repainted as well.
    if (m_pHighlighter)
        m_pHighlighter->rehighlight();
    viewport()->update();
}

bool CCrystalTextView::FindText(const QString& what, int from, DWORD flags, int scopeStart, int scopeEnd,
                                int& foundStart, int& foundEnd) const
{
    if (what.isEmpty() || !m_pBuffer)
        return false;
    const QString text = document()->toPlainText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const int first = scopeStart < 0 ? 0 : std::min(scopeStart, int(text.size()));
    const int last = scopeEnd < 0 ? int(text.size()) : std::clamp(scopeEnd, first, int(text.size()));
    // Escaping makes the search literal, and CR LF becomes the single break that the document text
    // has.
    QString pattern = QRegularExpression::escape(QString(what).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (flags & FIND_WHOLE_WORD)
        pattern = QStringLiteral("\\b") + pattern + QStringLiteral("\\b");
    QRegularExpression expression(pattern, (flags & FIND_MATCH_CASE) ? QRegularExpression::NoPatternOption
                                                                     : QRegularExpression::CaseInsensitiveOption);
    const QString scope = text.mid(first, last - first);
    // Positions from here on count from the scope's start: with scope 10 to 50 and from 20 this is
    // 10, and a match found at 12 is reported as 22.
    const int at = std::clamp(from, first, last) - first;
    QRegularExpressionMatch match;
    if (flags & FIND_DIRECTION_UP) {
        // The last match that ends at or before the position.
        int best = -1, bestLength = 0;
        // Matches are listed from the scope's start and the last one that fits is kept: with
        // matches at 1 to 2 and 3 to 4, searching up from 3 finds the first. Passing the start of
        // the current match finds the one before it.
        auto it = expression.globalMatch(scope);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedEnd() > at)
                break;
            best = int(m.capturedStart());
            bestLength = int(m.capturedLength());
        }
        if (best < 0)
            return false;
        foundStart = first + best;
        foundEnd = foundStart + bestLength;
        return true;
    }
    match = expression.match(scope, at);
    if (!match.hasMatch())
        return false;
    foundStart = first + int(match.capturedStart());
    foundEnd = first + int(match.capturedEnd());
    return true;
}

void CCrystalTextView::GetSelection(int& start, int& end) const
{
    const QTextCursor cursor = textCursor();
    start = cursor.selectionStart();
    end = cursor.selectionEnd();
}

// The caret lands on end, so an end before start selects backwards; GetSelection still returns the
// smaller position first.
void CCrystalTextView::SetSelection(int start, int end)
{
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int CCrystalTextView::GetCursorPos() const
{
    return textCursor().position();
}
