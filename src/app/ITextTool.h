#pragma once

class TextCmdHelper;
namespace Story {
class CLayout;
} // namespace Story

// What the studio panels ask of the current tool when it edits text: the
// helper that applies their changes to its text selection, and the layout
// it works on (where Find and Replace starts).
class ITextTool
{
public:
    virtual ~ITextTool() = default;
    virtual TextCmdHelper* GetTextCmdHelper() const = 0;
    virtual Story::CLayout* GetTextScope() = 0;
};
