#pragma once

#include "document/text/TextEngineNotify.h"
#include "tools/SelectTool.h"

namespace Story {
class CLayout;
class CLogPos;
} // namespace Story

// The base of every tool that edits text on the page. It listens to the
// text engine while it is the active tool, adds the text tools' items to
// the colour menu, and is where the text tools' commands are offered first
// while the view has a text selection.
class BaseTextTool : public SelectTool, public TextEngineNotify
{
    DECLARE_DYNAMIC(BaseTextTool)

public:
    BaseTextTool();
    ~BaseTextTool() override;

    virtual bool IsTextTool() const { return true; }
    // The layout being edited; null when none.
    virtual Story::CLayout* GetTextLayout() = 0;

    // The text owner's side: the view's text selection (null without one),
    // the framework's object mode and deletion, and the caret placed at a
    // position of a layout.
    Story::CSelection* GetTextSelectionOfView() const;
    bool HasObjectSelection();
    void DeleteObjectSelection();
    virtual void SetCaret(Story::CLayout* layout, const Story::CLogPos* position);
    virtual void SetUpdatingAttributes(bool) {}
    virtual void SetSelectingAll(bool) {}

    void Activate() override;
    void Deactivate() override;
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;
};
