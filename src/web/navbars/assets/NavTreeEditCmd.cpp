#include "web/navbars/assets/NavTreeEditCmd.h"

#include "platform/common/ResourceStrings.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"

namespace {
constexpr UINT kDescription = 1666;
}

NavTreeEditCmd::NavTreeEditCmd(NavTreeDocAsset* asset, NavTree* replacement)
    : m_pAsset(asset), m_pTree(replacement)
{
}

NavTreeEditCmd::~NavTreeEditCmd() = default;

CString NavTreeEditCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void NavTreeEditCmd::Swap()
{
    if (!m_pAsset)
        return;
    NavTree* incoming = m_pTree.release();
    m_pTree.reset(m_pAsset->SetNavTree(incoming, false));
}

void NavTreeEditCmd::Do()
{
    Swap();
}

void NavTreeEditCmd::Undo()
{
    Swap();
}

void NavTreeEditCmd::Redo()
{
    Swap();
}
