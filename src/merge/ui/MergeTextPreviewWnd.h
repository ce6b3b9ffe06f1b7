#pragma once

#include <vector>

#include <QAbstractScrollArea>
#include <QFont>
#include <QStringList>

#include "platform/mfc/Types.h"

// The first lines of a text data file in a fixed-pitch font, with a
// character ruler along the top, a line ruler down the left, a line at
// each field break and, when asked, the first row shaded as field names.
// With editable breaks a click adds or removes the break at the nearest
// character boundary and tells the page (Clicked). Nothing repaints by
// itself but a click and a scroll: the page calls UpdateScrollBars and
// update() after changing rows or breaks.
class MergeTextPreviewWnd : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_PREVIEW = 24580,
    };

    explicit MergeTextPreviewWnd(QWidget* parent = nullptr);
    ~MergeTextPreviewWnd() override;

    BOOL ClearLines();
    BOOL AddLine(const QString& line);
    BOOL InsertFirstLine(const QString& line);
    BOOL ClearBreaks();
    // Appended unless present; the order is that of the calls.
    void AddBreak(unsigned position);
    // Removed when present, else put where an ascending list stays so.
    void ToggleBreak(unsigned position);
    void UpdateScrollBars();

    const QStringList& GetLines() const { return m_lines; }
    const std::vector<unsigned>& GetBreaks() const { return m_breaks; }
    void SetHeaderRow(bool on) { m_bHeaderRow = on; }
    bool HasHeaderRow() const { return m_bHeaderRow; }
    void SetEditableBreaks(bool on) { m_bEditableBreaks = on; }
    bool HasEditableBreaks() const { return m_bEditableBreaks; }

    // The cell of one character: the extent of "0" in the font.
    QSize GetCellSize() const;
    // Whole cells of the client area.
    int GetVisibleColumns() const;
    int GetVisibleRows() const;

signals:
    // A click changed the breaks.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int GetLongestLine() const;
    // The client area with both scroll bars shown.
    QSize GetClientSize() const;

    QStringList m_lines;
    std::vector<unsigned> m_breaks;
    QFont m_font;
    bool m_bHeaderRow = false;
    bool m_bEditableBreaks = false;
};
