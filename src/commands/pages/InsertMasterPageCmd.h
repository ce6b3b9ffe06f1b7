#pragma once

#include "commands/pages/PageCmd.h"

// Adds master spreads, each optionally a copy of an existing master: its
// first page's size and its layers always, its objects and guides and its
// HTML code items when asked. The copies go in through a nested
// transaction, as steps of this one.
class InsertMasterPageCmd : public PageCmd
{
public:
    InsertMasterPageCmd(DornelDoc* document, const CString& name, bool doubleMaster, int first, int sourceMaster,
                        bool copyObjects, int count, bool copyHtml);
    ~InsertMasterPageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    CString m_strName;
    bool m_bDoubleMaster;
    int m_nSourceMaster;
    bool m_bCopyObjects;
    bool m_bCopyHtml;
    bool m_bMastersHeld = false;
};
