/*
 * Exchanges the cart settings between its own MergeObject and the part by way of a temporary, so
 * running it twice restores the part.
 */
#include "web/ecommerce/EditMergeCartCmd.h"

#include "commands/CmdTransaction.h"

EditMergeCartCmd::EditMergeCartCmd(MergeObject& merge, const MergeObject& settings) : m_Merge(merge)
{
    m_Settings.CopyCartSettings(settings);
}

CString EditMergeCartCmd::GetDescription(int) const
{
    return u"Edit Form Properties";
}

void EditMergeCartCmd::Do()
{
    MergeObject previous;
    previous.CopyCartSettings(m_Merge);
    m_Merge.CopyCartSettings(m_Settings);
    m_Settings.CopyCartSettings(previous);
}

// Equal settings make no command, so the transaction gets no step that changes nothing.
void EditMergeCartCmd::Apply(MergeObject& merge, const MergeObject& wanted, CmdTransaction* transaction)
{
    if (!transaction)
        merge.CopyCartSettings(wanted);
    else if (!merge.CartSettingsEqual(wanted))
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditMergeCartCmd(merge, wanted)));
}
