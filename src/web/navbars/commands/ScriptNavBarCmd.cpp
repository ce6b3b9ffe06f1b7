#include "web/navbars/commands/ScriptNavBarCmd.h"

#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/ScriptNavBarObject.h"

IMPLEMENT_DYNAMIC(ScriptNavBarCmd, SelectionCmd)

namespace {
constexpr UINT kDescription = 1585;
constexpr LONG kBeforeChange = 6;
constexpr LONG kAfterChange = 7;
} // namespace

ScriptNavBarCmd::ScriptNavBarCmd() = default;

ScriptNavBarCmd::~ScriptNavBarCmd() = default;

void ScriptNavBarCmd::SetNavTree(int kind, NavTreeDocAsset* tree)
{
    m_nParts |= NavigationPart;
    m_nKind = kind;
    m_pNavTree = tree;
}

void ScriptNavBarCmd::SetStyle(NavBarStyleDocAsset* style)
{
    m_nParts |= StylePart;
    m_pStyle = style;
}

CString ScriptNavBarCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void ScriptNavBarCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void ScriptNavBarCmd::Undo()
{
    Redo();
}

void ScriptNavBarCmd::Redo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    UpdateViews(kBeforeChange);
    for (int i = 0; i < selection->GetCount(); ++i) {
        auto* bar = dynamic_cast<ScriptNavBarObject*>(selection->GetAt(i));
        if (!bar)
            continue;
        // Through the bar's setters, so that its registration with the
        // assets follows.
        if (m_nParts & NavigationPart) {
            const int kind = bar->GetFactoryType();
            bar->SetFactoryType(m_nKind);
            m_nKind = kind;
            Kernel::CPtr<NavTreeDocAsset> tree(bar->GetNavTreeDocAsset());
            bar->SetNavTreeDocAsset(m_pNavTree.get());
            m_pNavTree = tree;
        }
        if (m_nParts & StylePart) {
            Kernel::CPtr<NavBarStyleDocAsset> style(bar->GetNavBarStyleDocAsset());
            bar->SetNavBarStyleDocAsset(m_pStyle.get());
            m_pStyle = style;
        }
        bar->Invalidate();
        bar->InvalidateBounds(250);
    }
    UpdateViews(kAfterChange);
}
