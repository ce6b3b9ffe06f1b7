#pragma once

#include "commands/SelectionCmd.h"
#include "model/styles/ObStyle.h"

// "Apply Object Style" from the styles panel, the styles dialog and the
// style-sheet commands. Do runs the commands that give each selected
// object the style's attributes and the style itself, which carry the
// undo; Undo and Redo of this command do nothing.
class ObjectStyleApplyCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ObjectStyleApplyCmd)

public:
    // The context is the caller's and only kept; the mode goes to the
    // selection attributes that apply the style.
    ObjectStyleApplyCmd(ObStyle* style, void* context, BYTE attributeMode);
    ~ObjectStyleApplyCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    // Nothing at all without a style.
    void Do(Selection* selection) override;

    ObStyle* GetStyle() const { return m_pStyle.get(); }
    void* GetContext() const { return m_pContext; }

private:
    ObStylePtr m_pStyle;
    void* m_pContext;
    BYTE m_nAttributeMode;
};
