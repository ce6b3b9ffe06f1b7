/*
 * Adds the name exchange to the page size command through its AfterSize hook; on a spread that is
 * not a master the hook does nothing.
 */
#include "commands/pages/ChangePagePropsCmd.h"

#include "model/Spread.h"

ChangePagePropsCmd::ChangePagePropsCmd(DornelDoc* document, Spread* spread, int width, int height,
                                       const CString& name)
    : ChangePageSizeCmd(document, spread, width, height), m_strName(name)
{
}

ChangePagePropsCmd::~ChangePagePropsCmd() = default;

void ChangePagePropsCmd::AfterSize()
{
    if (!m_pSpread->IsMasterSpread())
        return;
    const CString former = m_pSpread->GetMasterSpreadName();
    m_pSpread->SetMasterSpreadName(m_strName);
    m_strName = former;
}
