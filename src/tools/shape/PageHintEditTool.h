#pragma once

#include <memory>

#include "app/IPageHintTool.h"
#include "platform/mfc/CRect.h"
#include "tools/SelectTool.h"

class CPageHint;
class PageHintGesture;

// The pointer tool while the pointer is over a page hint: a click on the
// icon opens or closes the hint, a drag moves the icon or, by its caption,
// the open window, and the window's edges resize it. Each move or resize
// is one "Move Page Hint".
class PageHintEditTool : public SelectTool, public IPageHintTool
{
    DECLARE_DYNCREATE(PageHintEditTool)
    friend class PageHintGesture;

public:
    enum : int
    {
        StateCaption = 31,
        StateBody = 32,
        StateDragIcon = 33,
        StateDragWindow = 34,
        StateResizeWindow = 35,
    };
    // A window is never made smaller than this, in pixels.
    static constexpr int kMinimumWindow = 75;
    // A release this close to the press (paper units) is a click.
    static constexpr int kClickSlack = 2;

    PageHintEditTool();
    ~PageHintEditTool() override;

    CPageHint* GetCurrentHint() const override { return m_pCurrentHint; }
    CPageHint* GetHintUnderPointer() const { return m_pHintUnderPointer; }
    int GetResizeHandle() const { return m_nResizeHandle; }
    bool IsOutOfBounds() const { return m_bOutOfBounds; }
    // Ends a context-menu command: the tool stays while the hint's text is
    // being edited; otherwise the pointer tool chooses the tool again.
    void EndHintCommand() override;
    // The hint's icon and, when open, window, in its spread's coordinates.
    CRect GetHintArea(const CPageHint& hint) const;
    void RedrawHint(const CPageHint& hint) override;
    // Whether the rectangle (the hint's spread's coordinates) may stand
    // there: inside the spread's pages in the side-by-side views, anywhere
    // in the others. Records the answer while it matters.
    bool AcceptsPlace(const CPageHint& hint, const CRect& rect);
    int PixelSize() const;

    // Tool.
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    QMenu* GetContextMenu(CPoint& client) override;
    void Cancel() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    void BeginPress(UINT flags, const CPoint& point) override;

    // MouseTool.
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack&) override {}

    // SelectTool.
    bool HitPageHint(const CPoint& paper, int& kind) override;
    int HitTestAt(const CPoint& client, UINT flags) override;

private:
    void CloseCurrentHint();
    void ChooseToolForSelection();

    CPageHint* m_pCurrentHint = nullptr;
    CPageHint* m_pHintUnderPointer = nullptr;
    int m_nResizeHandle = -1;
    bool m_bOutOfBounds = false;
    std::unique_ptr<PageHintGesture> m_pHintGesture;
};
