#pragma once

class TextCmdHelper;

// What the studio panels ask of the current tool when it edits text: the
// helper that applies their changes to its text selection.
class ITextTool
{
public:
    virtual ~ITextTool() = default;
    virtual TextCmdHelper* GetTextCmdHelper() const = 0;
};
