#pragma once

#include "platform/mfc/CRect.h"
#include "platform/ui/CPreviewWnd.h"

class Border;

// The border page's picture: the border drawn around a sample square,
// always with all four sides, the square mapped into the window less a
// margin of 10 pixels.
class BorderPreview : public VorelUiGdi::CPreviewWnd
{
public:
    static constexpr int kMargin = 10;

    explicit BorderPreview(QWidget* parent = nullptr);

    // The sample rectangle, in document units.
    virtual void Init(const CRect& rect);
    using CPreviewWnd::Init;
    // The page's border (not owned; null shows none). Its hidden sides are
    // switched on.
    void SetBorder(Border* border);
    Border* GetBorder() const { return m_pBorder; }
    const CRect& GetSampleRect() const { return m_sample; }
    // The part of the window the sample is drawn in.
    CRect GetDrawRect() const;

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

private:
    CRect m_sample{0, 0, 288000, 288000};
    Border* m_pBorder = nullptr;
};
