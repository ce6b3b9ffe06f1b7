#pragma once

#include "app/IToolChoiceOption.h"
#include "tools/PlacementTool.h"

// Places a QuickShape of the shape its command chose, by a click (default
// size) or a dragged rectangle.
class QShapeTool : public PlacementTool, public IToolChoiceOption
{
    DECLARE_DYNCREATE(QShapeTool)

public:
    static constexpr UINT kDefaultCommand = 35206;
    static constexpr int kCursor = 17028;

    QShapeTool();
    ~QShapeTool() override;

    int SetShapeCommand(UINT commandId);
    UINT GetShapeCommand() const { return m_nShapeCommand; }
    // Each shape command chooses this tool with its shape.
    void SetChoiceOption(UINT commandId) override { SetShapeCommand(commandId); }
    bool IsChoiceOption(UINT commandId) const override { return commandId == m_nShapeCommand; }

    void Activate() override;
    bool KeepsTemporaryOverride() override { return true; }
    bool GetCursor(QCursor& cursor) override;
    void BuildContextToolbar() override;

private:
    UINT m_nShapeCommand = kDefaultCommand;
};
