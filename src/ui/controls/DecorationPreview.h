#pragma once

#include "platform/mfc/CRect.h"
#include "platform/ui/CPreviewWnd.h"

class DecorationObject;

// Border art drawn round a sample rectangle, as the border art page edits
// it; zoomed in, the window shows less of the sample round its corner.
class DecorationPreview : public VorelUiGdi::CPreviewWnd
{
public:
    static constexpr int kMargin = 10;

    explicit DecorationPreview(QWidget* parent = nullptr);

    // The sample rectangle, in document units.
    void Init(const CRect& rect);
    using CPreviewWnd::Init;
    // The page's decoration (not owned; null shows none).
    void SetDecoration(DecorationObject* decoration);
    DecorationObject* GetDecoration() const { return m_pDecoration; }
    // 0 shows the whole sample; each step shows 14 % less of it.
    void SetZoom(int level);
    int GetZoom() const { return m_nZoom; }
    const CRect& GetSampleRect() const { return m_sample; }

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

private:
    // The part of the sample the window shows at the zoom.
    CRect ShownRect() const;

    CRect m_sample{0, 0, 144000, 144000};
    DecorationObject* m_pDecoration = nullptr;
    int m_nZoom = 0;
};
