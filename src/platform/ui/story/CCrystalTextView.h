#pragma once

#include <QPlainTextEdit>

#include <vector>

#include "platform/mfc/Types.h"

class CCrystalTextBuffer;
class QPainter;
class QSyntaxHighlighter;
class QTextBlock;

// A view of a code buffer that colours each line: a derived view says how
// a line is cut into coloured blocks, from the state the previous line
// left (the cookie). Read-only; the edit view adds editing.
class CCrystalTextView : public QPlainTextEdit
{
    Q_OBJECT

public:
    // One coloured block: from this character of the line to the next
    // block, in a colour class.
    struct TEXTBLOCK
    {
        int m_nCharPos;
        int m_nColorIndex;
    };

    enum : DWORD
    {
        FIND_MATCH_CASE = 0x0001,
        FIND_WHOLE_WORD = 0x0002,
        FIND_DIRECTION_UP = 0x0010,
    };

    explicit CCrystalTextView(QWidget* parent = nullptr);
    ~CCrystalTextView() override;

    // The view shows the buffer's text (not owned).
    void AttachToBuffer(CCrystalTextBuffer* buffer);
    CCrystalTextBuffer* GetTextBuffer() const { return m_pBuffer; }

    // The colour of a colour class.
    virtual QColor GetColor(int colorIndex) const;

    // The next match of the text from the position within [scopeStart,
    // scopeEnd) (the whole text for -1), searching up or down; false for
    // none.
    bool FindText(const QString& what, int from, DWORD flags, int scopeStart, int scopeEnd, int& foundStart,
                  int& foundEnd) const;

    // Selection and caret in text positions.
    void GetSelection(int& start, int& end) const;
    void SetSelection(int start, int end);
    int GetCursorPos() const;

    // Colours every line again.
    void UpdateView();

    // The colouring, line by line; used by the view's highlighter.
    virtual DWORD GetParseCookie(int /*lineIndex*/) const { return 0; }
    virtual DWORD ParseLine(DWORD cookie, const QString& line, std::vector<TEXTBLOCK>& blocks) const;

    // Characters the view draws itself, over their cell, because no font
    // has a glyph for them (a derived view's markers); none here.
    virtual bool IsMarkChar(QChar /*c*/) const { return false; }
    // Draws the mark character at the position of the block into its cell,
    // which has been cleared to the background.
    virtual void DrawMarkChar(QPainter& /*painter*/, const QRectF& /*cell*/, const QTextBlock& /*block*/,
                              int /*position*/) const
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The cells of the mark characters of the visible lines, redrawn.
    void PaintMarkChars(QPainter& painter, const QRect& area) const;

    CCrystalTextBuffer* m_pBuffer = nullptr;
    QSyntaxHighlighter* m_pHighlighter = nullptr;
};
