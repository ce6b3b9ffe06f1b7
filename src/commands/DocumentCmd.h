#pragma once

#include "platform/story/cmds/CCmd.h"

// Base of the commands that change the document as a whole (pages, layers,
// site tree, resources ...). The subclass keeps the document it was given.
class DocumentCmd : public Story::CCmd
{
public:
    DocumentCmd() = default;
    ~DocumentCmd() override;

    CString GetDescription(int maxLength) const override;
    bool IsEdit() const override;
    bool IsSelectOnly() const override;
    bool CanUndo() const override;
    bool CanRepeat(CObject* target) const override;
    bool CanClone() const override;
    void Undo() override = 0;
    void Redo() override = 0;
    void Merge(VCCmd* other) override;
    Story::CCmd* BaseClone() const override;
    using Story::CCmd::Do;
    void Do(Story::CSelection* selection) override;

    virtual void Do() = 0;
};
