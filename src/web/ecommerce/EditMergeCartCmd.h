#pragma once

#include "commands/DocumentCmd.h"
#include "model/merge/MergeObject.h"

// The cart settings of a repeating object's merge part (basket, currency,
// continue-shopping page, language); its data source stays. Do, Undo and
// Redo are one exchange with the part.
class EditMergeCartCmd : public DocumentCmd
{
public:
    // The settings are copied from the given part.
    EditMergeCartCmd(MergeObject& merge, const MergeObject& settings);

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

    // The part's settings become those of wanted: directly without a
    // transaction, otherwise as a command of it when they differ.
    static void Apply(MergeObject& merge, const MergeObject& wanted, class CmdTransaction* transaction);

private:
    MergeObject& m_Merge;
    MergeObject m_Settings;
};
