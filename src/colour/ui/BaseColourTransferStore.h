#pragma once

#include <QCursor>
#include <QPoint>

#include <optional>

#include "platform/mfc/Types.h"

// The colour a designer's panels drag between each other: whoever starts
// a drag gives the colour and its kind, moves show the colour as the
// cursor, and the designer decides what a drop does.
class BaseColourTransferStore
{
public:
    static constexpr int kCursorSize = 24;

    virtual ~BaseColourTransferStore() = default;

    // A panel of this store is being set to the colour.
    virtual void OnColourChanged(DWORD rgb) = 0;
    // The drag ends without a drop.
    virtual void CancelColourDrag() = 0;
    // The button was let go at the screen point.
    virtual void DropColour(const QPoint& screen) = 0;

    void BeginColourDrag(DWORD rgb, int kind);
    // While dragging, the drag cursor made anew for the colour; otherwise
    // the arrow. Called on every move of a window that holds the mouse.
    void UpdateDragCursor();

    DWORD GetDraggedColour() const { return m_dwDraggedColour; }
    int GetDragKind() const { return m_nDragKind; }
    bool IsDragging() const { return m_bDragging; }
    // The cursor last set by UpdateDragCursor (none before the first).
    const std::optional<QCursor>& GetCurrentCursor() const { return m_cursor; }

    // The colour square with a black edge, its hot spot in the middle.
    static QCursor MakeDragCursor(DWORD rgb);

protected:
    void EndColourDrag() { m_bDragging = false; }

private:
    DWORD m_dwDraggedColour = 0;
    int m_nDragKind = 0;
    bool m_bDragging = false;
    std::optional<QCursor> m_cursor;
};
