#pragma once

#include "platform/ui/swatches/VUISwatchWnd.h"

// The program's swatch window: creation with the program's defaults (cells
// of 22 by 22 pixels unless given), a broadcast flag that its grids read
// when they route swatch codes, and a drag picture that hangs one cell to
// the right of the pointer.
class DNSwatchWnd : public VUISwatchWnd
{
    Q_OBJECT

public:
    static constexpr int kDefaultCellSize = 22;

    explicit DNSwatchWnd(QWidget* parent = nullptr);
    ~DNSwatchWnd() override;

    // Each answers 0 at once when the window exists already; otherwise it
    // keeps the broadcast flag and answers the base's creation.
    virtual int Create(QWidget* parent, const QPoint& position, int count, int secondCount, int scrollLook,
                       UINT id, int broadcast);
    // At the position, the size rectangle's width and height.
    virtual int Create(QWidget* parent, const QPoint& position, const QRect& size, int count, int scrollLook,
                       UINT id, int broadcast);
    // At the rectangle (the position is not used), with the cell size.
    virtual int Create(QWidget* parent, const QPoint& position, const QRect& rect, int count, int scrollLook,
                       UINT id, const QSize& cellSize, int broadcast);

    int GetBroadcast() const { return m_nBroadcast; }
    void SetBroadcast(int broadcast) { m_nBroadcast = broadcast; }

protected:
    void InitDragImage(const QPoint& client) override;
    void MoveDrag(const QPoint& client) override;

private:
    static tagCreateAppearance Appearance(int positions, int scrollLook, const QSize& cellSize);

    int m_nBroadcast = 0;
    int m_nCreated = 0;
};
