#pragma once

#include "tools/SelectTool.h"

class DrawObject;

// The pointer tool while one object drawn from a theme graphic is
// selected: the select tool with an edit button just below the object,
// which opens the object's settings.
class ThemeGraphicTool : public SelectTool
{
    DECLARE_DYNCREATE(ThemeGraphicTool)

public:
    // Over the edit button.
    static constexpr int StateEditButton = 31;
    // "Edit theme graphic".
    static constexpr UINT kEditThemeGraphic = 34302;

    ThemeGraphicTool();
    ~ThemeGraphicTool() override;

    // The one selected object when it has values to set, else null.
    DrawObject* GetTarget() const;
    // The edit button in the target's coordinates: 25 by 10 pixels, 8
    // pixels below its box, centred on the box's right half; empty without
    // a target.
    CRect GetEditButtonRect() const;

    int HitTestAt(const CPoint& client, UINT flags) override;
    bool GetStatusText(CString& text) override;
    bool GetCursor(QCursor& cursor) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void GetObjectHint(CString& text) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
};
