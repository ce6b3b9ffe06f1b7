#pragma once

#include <QWidget>

class FontListItem;
class SymbolCtrlBase;

// What a symbol control tells the dialog it sits in.
class SymbolCtrlParent
{
public:
    enum : int
    {
        kInsertSymbol = 1900,
        kSelectionChanged = 1901
    };
    virtual ~SymbolCtrlParent() = default;
    // Notification 1900 (insert this symbol) or 1901 (the selection changed).
    virtual void OnSymbolNotify(SymbolCtrlBase* control, int code, char16_t character, const FontListItem* font) = 0;
    // The control took the focus.
    virtual void OnSymbolCtrlFocus(SymbolCtrlBase* control) = 0;
    // Whether the dialog treats the control as the active one, the one whose
    // selection is drawn highlighted.
    virtual bool IsActiveSymbolCtrl(const SymbolCtrlBase* control) const = 0;
};

// A grid of character cells drawn by the control itself: the mouse selects
// (dragging too), a double click inserts, and the parent is told.
class SymbolCtrlBase : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultCellSize = 36;

    SymbolCtrlBase(QWidget* parent, SymbolCtrlParent* notify);

    int GetCellWidth() const { return m_nCellWidth; }
    int GetCellHeight() const { return m_nCellHeight; }
    virtual void SetCellSize(int width, int height);

    // Notification 1900 for the selected symbol, when there is one.
    virtual void InsertSelected();
    virtual void SetCurSel(int index) = 0;
    virtual int GetCurSel() const = 0;
    virtual QRect GetCellRect(int index) const = 0;
    // The index of the cell at the point, or -1.
    virtual int HitTest(int x, int y) const = 0;
    // False when nothing is selected.
    virtual bool GetSelectedSymbol(char16_t& character, const FontListItem*& font) const = 0;

    // Whether the selection is drawn as the active one.
    bool IsActive() const;
    void Notify(int code, char16_t character, const FontListItem* font);
    void RedrawCell(int index);

protected:
    virtual void DrawItem(QPainter& painter, const QRect& area) = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    int m_nCellWidth = kDefaultCellSize;
    int m_nCellHeight = kDefaultCellSize;

private:
    void SelectAt(const QPoint& point);

    SymbolCtrlParent* m_pNotify;
};
