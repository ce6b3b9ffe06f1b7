#pragma once

#include <QImage>
#include <QRegion>

#include <memory>
#include <string>
#include <vector>

#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "support/document/DocumentFixture.h"

// What the test tools and targets saw, in order, across all of them.
std::vector<std::string>& ViewLog();

// A tool that writes every call the view makes into the log; its status
// text and cursor answers are set by the test.
class RecordingTool : public Tool
{
    DECLARE_DYNCREATE(RecordingTool)

public:
    RecordingTool();
    bool GetStatusText(CString& text) override;
    bool GetCursor(QCursor& cursor) override;
    void OnLButtonDown(UINT flags, const CPoint& point) override;
    void OnLButtonUp(UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(UINT flags, const CPoint& point) override;
    void OnMButtonDown(UINT flags, const CPoint& point) override;
    void OnMButtonUp(UINT flags, const CPoint& point) override;
    void OnRButtonDown(UINT flags, const CPoint& point) override;
    void OnRButtonUp(UINT flags, const CPoint& point) override;
    void OnMouseMove(UINT flags, const CPoint& point) override;
    void OnMouseWheel(UINT flags, int x, int y, float amount) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnSysChar(UINT character, UINT repeat, UINT flags) override;
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnSysKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    void Cancel() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    void Activate() override;
    void Deactivate() override;
    void ShowFeedback() override;
    void HideFeedback() override;
    void RefreshFeedback() override;
    void BuildContextToolbar() override;
    void Draw(VorelGDI::CRenderContextStack& context) override;

    static CString s_status;
    static bool s_cursor;
    // Where Draw puts its feedback (client pixels), none when empty.
    static CRect s_feedback;
};

// A site of three one-page spreads in a view of its own, ready and shown.
class ViewFixture
{
public:
    explicit ViewFixture(bool ready = true, bool initialUpdate = true);
    ~ViewFixture();

    DornelDoc& Document() { return m_site.GetDocument(); }
    DornelView& View() { return *m_pView; }
    DocumentFixture& Site() { return m_site; }
    void Activate();
    // Paints the region (the whole client area without one) into an image
    // of the client's size, which starts out transparent.
    QImage Paint(const QRegion& region = QRegion());
    const std::vector<CRect>& Rendered() const { return m_pView->GetViewRenderer().GetRenderedAreas(); }

private:
    DocumentFixture m_site;
    std::unique_ptr<DornelView> m_pView;
};
