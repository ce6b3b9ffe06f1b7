#pragma once

#include "ui/previews/ObStyleAttPreviewWnd.h"

// Base of the text previews: a text sample made afresh in each picture's
// document, the style applied to it, drawn at its real size on the screen
// (72,000 units an inch at 96 pixels) and centred.
class ObStyleAttPreview_Text : public ObStyleAttPreviewWnd
{
    Q_OBJECT

public:
    // Document units to a pixel.
    static constexpr double kUnitsPerPixel = 750.0;

    explicit ObStyleAttPreview_Text(QWidget* parent = nullptr);
    ~ObStyleAttPreview_Text() override;

    // The sample on the document's sample layer; null when none could be
    // made.
    virtual DrawObject* MakeSample(DornelDoc& document) = 0;
    // The style onto the sample.
    virtual void ApplyStyle(DornelDoc& document, DrawObject& sample) = 0;

    // The bounds at the real size, centred in the window less the margin.
    static V2DLtGeneral RealSizeTransform(const CRect& bounds, const CRect& area);

    void Draw() override;
    // The last drawn sample's bounds, in document units (empty before).
    const CRect& GetSampleBounds() const { return m_rcSample; }

private:
    CRect m_rcSample{0, 0, 0, 0};
};
