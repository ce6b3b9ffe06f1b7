#pragma once

#include "ui/previews/ObStyleAttPreview_Text.h"

// The style on the artistic text "Sample Text", all of it selected.
class ObStyleAttPreview_ArtText : public ObStyleAttPreview_Text
{
    Q_OBJECT

public:
    // Mode: how the style reaches the text: 1 as it reaches the whole
    // object, 0 as it reaches selected text.
    explicit ObStyleAttPreview_ArtText(int mode = 1, QWidget* parent = nullptr);
    ~ObStyleAttPreview_ArtText() override;

    int GetMode() const { return m_nMode; }

    DrawObject* MakeSample(DornelDoc& document) override;
    void ApplyStyle(DornelDoc& document, DrawObject& sample) override;

private:
    int m_nMode;
};
