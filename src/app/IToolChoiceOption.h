#pragma once

#include "platform/mfc/Types.h"

// A tool that one of several commands chooses, each with its own flavour
// (plain or HTML frames, the shape of a picture frame). The tool command
// target hands it the command before making it current.
class IToolChoiceOption
{
public:
    virtual ~IToolChoiceOption() = default;
    virtual void SetChoiceOption(UINT commandId) = 0;
    // Whether the tool is set up as that command sets it.
    virtual bool IsChoiceOption(UINT commandId) const = 0;
};
