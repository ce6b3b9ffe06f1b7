#pragma once

#include "ui/previews/ObStyleAttPreview_Text.h"

// The style on a text frame filling the window less the margin, holding
// placeholder text.
class ObStyleAttPreview_FrameText : public ObStyleAttPreview_Text
{
    Q_OBJECT

public:
    explicit ObStyleAttPreview_FrameText(QWidget* parent = nullptr);
    ~ObStyleAttPreview_FrameText() override;

    // The frame's text: from the start of the placeholder text, five
    // sentences on, the rest of that line and the line after the next.
    static CString SampleText();

    DrawObject* MakeSample(DornelDoc& document) override;
    void ApplyStyle(DornelDoc& document, DrawObject& sample) override;
};
