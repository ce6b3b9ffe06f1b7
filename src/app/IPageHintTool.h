#pragma once

class CPageHint;

// The tool that edits page hints on the page. It lives with the tools
// above the application; the page-hint context commands reach its hint
// through this.
class IPageHintTool
{
public:
    virtual ~IPageHintTool() = default;
    // The hint the tool works on; null for none.
    virtual CPageHint* GetCurrentHint() const = 0;
    // Draws the hint's icon and window again where they are.
    virtual void RedrawHint(const CPageHint& hint) = 0;
    // After a context command: the tool stays while the hint is being
    // edited, else the pointer tool chooses again.
    virtual void EndHintCommand() = 0;
};
