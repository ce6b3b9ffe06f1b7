/*
 * Exchanges the parameter values held by the command with those at a target that the subclass
 * names, then regenerates the users the subclass lists. The views get a hint before and after,
 * with the users' draw objects as the affected selection.
 */
#include "themegraphics/ReplaceThemeGraphicParamsBaseCmd.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/themegraphics/ThemeGraphicUser.h"

namespace {
constexpr LONG kBeforeChangeHint = 6;
constexpr LONG kAfterChangeHint = 7;
} // namespace

ReplaceThemeGraphicParamsBaseCmd::ReplaceThemeGraphicParamsBaseCmd(DornelDoc* document,
                                                                   const ThemeGraphicParams& params)
    : m_pDocument(document), m_params(params)
{
    // The values go in without the chain of the level they came from.
    m_params.ClearFallback();
}

ReplaceThemeGraphicParamsBaseCmd::~ReplaceThemeGraphicParamsBaseCmd() = default;

void ReplaceThemeGraphicParamsBaseCmd::Do()
{
    // Gathered once, before the swap, so both hints and the regeneration cover the same users.
    std::vector<ThemeGraphicUser*> users;
    GetAffectedUsers(users);
    Selection affected(m_pDocument);
    for (ThemeGraphicUser* user : users)
        affected.AddObject(user->GetDrawObject());
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kBeforeChangeHint, &affected);
    ThemeGraphicParams& target = GetTargetParams();
    // The target keeps its own chain; the held values keep none.
    m_params.CopyFallback(target);
    // With A in the target and B held, Do leaves B in the target and A held.
    target.Swap(m_params);
    m_params.ClearFallback();
    for (ThemeGraphicUser* user : users)
        user->Regenerate();
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kAfterChangeHint, &affected);
}

void ReplaceThemeGraphicParamsBaseCmd::Undo()
{
    // A second swap puts A back and holds B again, ready for Redo.
    Do();
}

void ReplaceThemeGraphicParamsBaseCmd::Redo()
{
    Do();
}
