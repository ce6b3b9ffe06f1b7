#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

class Ruler;
class RulerMan;
class QWidget;
class XorOverlay;

// What a window with rulers hears from them: the mouse on the corner box
// and on each ruler. The defaults move the ruler origin, drag the rulers
// about, drag a paragraph's indents and ask for guides; a window mixes
// this in and overrides what it does differently.
class RulerOwner
{
public:
    // Commands a ruler sends to the window that hosts it.
    static constexpr UINT kAddHorizontalGuide = 34985;
    static constexpr UINT kAddVerticalGuide = 34986;
    static constexpr UINT kParagraphFirstIndent = 34987;
    static constexpr UINT kParagraphLeftIndent = 34988;
    static constexpr UINT kParagraphRightIndent = 34989;
    static constexpr UINT kTabStop = 34990;

    // Corner drags: none, move the origin, move the rulers.
    enum CornerDrag
    {
        NoCornerDrag = 0,
        MoveOrigin = 1,
        MoveRulers = 2,
    };

    RulerOwner() = default;
    virtual ~RulerOwner() = default;
    RulerOwner(const RulerOwner&) = delete;
    RulerOwner& operator=(const RulerOwner&) = delete;

    virtual void OnRulerManMouseMove(RulerMan* corner, UINT flags, int x, int y);
    virtual void OnRulerMouseMove(Ruler* ruler, UINT flags, int x, int y);
    virtual void OnRulerManLButtonDown(RulerMan* corner, UINT flags, int x, int y);
    virtual void OnRulerLButtonDown(Ruler* ruler, UINT flags, int x, int y);
    virtual void OnRulerManLButtonUp(RulerMan* corner, UINT flags, int x, int y);
    virtual void OnRulerLButtonUp(Ruler* ruler, UINT flags, int x, int y);
    virtual void OnRulerManDblClk(RulerMan* corner, UINT flags, int x, int y);
    virtual void OnRulerDblClk(Ruler* ruler, UINT flags, int x, int y);
    // Ends an indent drag as if the button came up where the cursor is.
    virtual void OnRulerCancel(Ruler* ruler);
    // The owner keeps the rulers' settings when they are replaced.
    virtual bool SavesRulerSettings() { return true; }

    // The feedback layer of the window the rulers lie on (drag and
    // cross-hair lines), null when it has none.
    virtual XorOverlay* GetRulerOverlay(const QWidget* rulerWindow) const;

    Ruler* GetLastClickedRuler() const { return m_pLastRuler; }
    int GetCornerDragMode() const { return m_nCornerDragMode; }
    const CPoint& GetCornerDragStart() const { return m_cornerDragStart; }

protected:
    // Hands the command to the window the ruler's window lies on.
    virtual void SendRulerCommand(Ruler* ruler, UINT id);
    // Whether the pages are shown cut to their edge, when rulers add no
    // guides.
    virtual bool IsCropPreviewOn() const;

private:
    Ruler* m_pLastRuler = nullptr;
    CPoint m_cornerDragStart;
    int m_nCornerDragMode = NoCornerDrag;
};
