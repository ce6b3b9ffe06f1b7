#pragma once

#include "platform/mfc/Types.h"

// A tool that makes one of several shapes, chosen by the command that
// picked the tool; the choice takes effect at the tool's next activation.
class IShapeCommandTool
{
public:
    virtual ~IShapeCommandTool() = default;
    virtual int SetShapeCommand(UINT commandId) = 0;
    virtual UINT GetShapeCommand() const = 0;
};
