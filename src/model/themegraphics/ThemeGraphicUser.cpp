/*
 * Counts the uses of a definition and moves it out of the store when the last use ends, and back
 * when this user takes it up again. ReleaseThemeGraphic and AddRefThemeGraphic work as a pair
 * through m_pReleased, m_bReleased and m_pReleasedDocument.
 */
#include "model/themegraphics/ThemeGraphicUser.h"

#include <algorithm>

#include "model/IDornelDoc.h"
#include "model/commands/TreeConnection.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"

ThemeGraphicUser::ThemeGraphicUser() = default;

ThemeGraphicUser::~ThemeGraphicUser()
{
    // Reached with a connection only if the definition was not taken back, since
    // AddRefThemeGraphic empties m_pReleased.
    if (m_pReleased)
        m_pReleased->DeleteNode();
}

void ThemeGraphicUser::EnsureUpToDate()
{
    if (!IsUpToDate())
        Regenerate();
}

std::vector<ThemeGraphicParam> ThemeGraphicUser::GetUserParamDeclarations() const
{
    std::vector<ThemeGraphicParam> params;
    if (ThemeGraphic* definition = GetThemeGraphic())
        definition->GetRules().CollectParams(params, definition, false);
    // unique drops adjacent equals only, hence the sort: b, a, b becomes a, b, b and then a, b.
    std::sort(params.begin(), params.end());
    params.erase(std::unique(params.begin(), params.end()), params.end());
    return params;
}

bool ThemeGraphicUser::HasUserParams() const
{
    return !GetUserParamDeclarations().empty();
}

void ThemeGraphicUser::AddRefThemeGraphic()
{
    ThemeGraphic* definition = GetThemeGraphic();
    if (!definition)
        return;
    definition->AddUse();
    if (m_bReleased) {
        // The store puts the definition back while the document has one; otherwise the connection
        // rejoins its old place itself.
        ThemeGraphicMgr* store = m_pReleasedDocument ? m_pReleasedDocument->GetThemeGraphicMgr() : nullptr;
        if (store && m_pReleased)
            store->RestoreGraphic(*m_pReleased);
        else if (m_pReleased)
            m_pReleased->Reconnect();
        m_pReleased.reset();
        m_bReleased = false;
        m_pReleasedDocument = nullptr;
    }
}

void ThemeGraphicUser::ReleaseThemeGraphic()
{
    ThemeGraphic* definition = GetThemeGraphic();
    if (!definition || m_bReleased)
        return;
    // Other users still count on the definition, so it stays in the store.
    if (definition->ReleaseUse() > 0)
        return;
    // Kept for undo: a deleted object may come back with its definition.
    m_pReleasedDocument = definition->GetDocument();
    ThemeGraphicMgr* store = m_pReleasedDocument ? m_pReleasedDocument->GetThemeGraphicMgr() : nullptr;
    if (!store || !definition->GetParent())
        return;
    m_pReleased = store->RemoveGraphic(definition);
    m_bReleased = true;
}
