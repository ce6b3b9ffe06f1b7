#pragma once

#include "app/IShapeCommandTool.h"
#include "tools/PlacementTool.h"

// Places a QuickShape of the shape its command chose, by a click (default
// size) or a dragged rectangle.
class QShapeTool : public PlacementTool, public IShapeCommandTool
{
    DECLARE_DYNCREATE(QShapeTool)

public:
    static constexpr UINT kDefaultCommand = 35206;
    static constexpr int kCursor = 17028;

    QShapeTool();
    ~QShapeTool() override;

    int SetShapeCommand(UINT commandId) override;
    UINT GetShapeCommand() const override { return m_nShapeCommand; }

    void Activate() override;
    bool KeepsTemporaryOverride() override { return true; }
    bool GetCursor(QCursor& cursor) override;
    void BuildContextToolbar() override;

private:
    UINT m_nShapeCommand = kDefaultCommand;
};
