#pragma once

#include "ui/previews/ObStyleAttPreviewWnd.h"

// The style on an object: a copy of the first selected object (its content
// when it has one), or the grey rounded square when nothing usable is
// selected (text objects and inner spreads are not).
class ObStyleAttPreview_Object : public ObStyleAttPreviewWnd
{
    Q_OBJECT

public:
    // The sample shape's side.
    static constexpr LONG kSampleSide = 100000;

    explicit ObStyleAttPreview_Object(const std::vector<DrawObject*>& objects = {}, QWidget* parent = nullptr);
    ~ObStyleAttPreview_Object() override;

    void SetSourceObjects(const std::vector<DrawObject*>& objects) override;
    // What the style is drawn on (a copy each time).
    const DrawObject* GetSample() const { return GetCachedObject(); }
    // The grey rounded square; the caller owns it.
    static DrawObject* MakeSampleShape();

    void Draw() override;
};
