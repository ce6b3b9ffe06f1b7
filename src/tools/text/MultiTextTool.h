#pragma once

#include "tools/text/BaseTextTool.h"

// The text tool of a selection of several objects of which at least one
// holds text: it offers the text formatting commands over all of them and
// otherwise acts as the pointer tool, hiding the handles while the text
// under them is laid out again.
class MultiTextTool : public BaseTextTool
{
    DECLARE_DYNCREATE(MultiTextTool)

public:
    MultiTextTool();
    ~MultiTextTool() override;

    void OnLayoutUncomposed(Story::CLayout* layout);
    // Text of the selection changed: laid out again like a layout thrown away.
    void OnChangeStory(Story::CStory* story, Story::CSelection* selection) override;
    void SetHandlesShown(bool shown);
    bool AreHandlesShown() const { return m_bHandlesShown; }

    Story::CLayout* GetTextLayout() override;
    void Activate() override;
    void Deactivate() override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void BuildContextToolbar() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;

private:
    bool m_bHandlesShown = true;
};
