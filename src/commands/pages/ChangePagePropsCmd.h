#pragma once

#include "commands/pages/ChangePageSizeCmd.h"
#include "platform/mfc/CString.h"

// The page size of a master with its name: each run exchanges both, so
// Undo gives the master its former name back too.
class ChangePagePropsCmd : public ChangePageSizeCmd
{
public:
    ChangePagePropsCmd(DornelDoc* document, Spread* spread, int width, int height, const CString& name);
    ~ChangePagePropsCmd() override;

protected:
    void AfterSize() override;

private:
    CString m_strName;
};
