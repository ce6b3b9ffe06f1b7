#pragma once

#include "app/IToolChoiceOption.h"
#include "tools/PlacementTool.h"

class ShapedFramePreviewObject;

// Places a shaped text frame of the shape its command chose: a click makes
// a 2-inch square frame, a drag the dragged one (square with Shift). Shift
// at the release continues the selected plain text frame's story.
class QSFrameTool : public PlacementTool, public IToolChoiceOption
{
    DECLARE_DYNCREATE(QSFrameTool)

public:
    static constexpr UINT kDefaultCommand = 35189;
    static constexpr int kCursor = 17028;
    // The frame a click makes: 2 inches square.
    static constexpr int kClickSide = 144000;

    QSFrameTool();
    ~QSFrameTool() override;

    int SetShapeCommand(UINT commandId);
    UINT GetShapeCommand() const { return m_nShapeCommand; }
    // Each shape command chooses this tool with its shape.
    void SetChoiceOption(UINT commandId) override { SetShapeCommand(commandId); }
    bool IsChoiceOption(UINT commandId) const override { return commandId == m_nShapeCommand; }
    ShapedFramePreviewObject* GetPreview() const { return m_pPreview; }

    void Activate() override;
    void Deactivate() override;
    bool KeepsTemporaryOverride() override { return true; }
    bool GetCursor(QCursor& cursor) override;
    void SnapPoint(CPoint& paper) override;
    void SnapMovePoint(CPoint& paper) override;
    void OnDragEnd(UINT flags) override;

private:
    void CreateFrame(UINT flags);

    UINT m_nShapeCommand = kDefaultCommand;
    // Owned by the placement tool as its placement object.
    ShapedFramePreviewObject* m_pPreview = nullptr;
};
