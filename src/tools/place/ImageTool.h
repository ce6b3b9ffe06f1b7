#pragma once

#include "app/IToolChoiceOption.h"
#include "tools/PlacementTool.h"

// Places an empty picture frame of one of the picture-frame shapes; the
// picture is dropped or imported into it later.
class ImageTool : public PlacementTool, public IToolChoiceOption
{
    DECLARE_DYNCREATE(ImageTool)

public:
    static constexpr UINT kRectangularFrame = 35166;
    static constexpr UINT kRoundedRectangularFrame = 35167;

    ImageTool() = default;

    void SetShapeCommand(UINT commandId) { m_nShapeCommand = commandId; }
    UINT GetShapeCommand() const { return m_nShapeCommand; }
    // The quick-shape index a shape command gives its frame's crop.
    static int GetShapeType(UINT commandId);

    void SetChoiceOption(UINT commandId) override { SetShapeCommand(commandId); }
    bool IsChoiceOption(UINT commandId) const override { return commandId == m_nShapeCommand; }

    void Activate() override;
    bool KeepsTemporaryOverride() override { return true; }
    void BuildContextToolbar() override;

private:
    UINT m_nShapeCommand = kRectangularFrame;
};
