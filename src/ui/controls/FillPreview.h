#pragma once

#include <memory>

#include "platform/mfc/CRect.h"
#include "platform/ui/CPreviewWnd.h"

namespace VorelGDI {
class CFill;
} // namespace VorelGDI

// Shows a fill at a transparency over a grey and white checkerboard, so
// that what is transparent shows as such. The fill rectangle (the box
// fills are designed in) is mapped onto the window.
class FillPreview : public VorelUiGdi::CPreviewWnd
{
public:
    static constexpr int kSquare = 8;

    explicit FillPreview(QWidget* parent = nullptr);
    ~FillPreview() override;

    // Keep a copy and show it.
    void SetFill(const VorelGDI::CFill& fill);
    void SetTransparency(const VorelGDI::CFill& transparency);
    const VorelGDI::CFill& GetFill() const { return *m_pFill; }
    const VorelGDI::CFill& GetTransparency() const { return *m_pTransparency; }
    void SetFillRect(const CRect& rect) { m_fillRect = rect; }
    const CRect& GetFillRect() const { return m_fillRect; }
    void Init(const CRect& rect);
    using CPreviewWnd::Init;

    V2DLtGeneral GetTransform() const override;
    void DrawBackground(COLORREF colour) override;
    void Draw() override;

private:
    void Show();

    std::unique_ptr<VorelGDI::CFill> m_pFill;
    std::unique_ptr<VorelGDI::CFill> m_pTransparency;
    CRect m_fillRect{0, 0, 1000, 1000};
};
