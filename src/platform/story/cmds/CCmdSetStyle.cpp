/*
 * Builds a style out of what the selection has in common and writes it to the sheet. The shared
 * values are laid over the default attributes, compared with what the base style resolves to, and
 * only the difference is kept. The base class runs ChangeSheet between its two snapshots.
 */
#include "platform/story/cmds/CCmdSetStyle.h"

#include <stdexcept>

#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdSetStyle, CCmdStyleSheetChange)

CCmdSetStyle::CCmdSetStyle(const CString& name, bool paragraph, CRoot* root)
    : CCmdStyleSheetChange(root), m_strName(name), m_bPara(paragraph)
{
}

void CCmdSetStyle::ChangeSheet(CStyleSheet& sheet, CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        throw std::invalid_argument("no selection to take the style from");
    const CStyle* existing = sheet.Get(m_strName);
    // For a name already in the sheet, the stored style decides between paragraph and character;
    // m_bPara counts only for a new one.
    CStyle style = existing ? *existing : CStyle(m_strName, m_bPara);
    const bool para = style.IsPara();
    const CString& base = style.GetBasedOn();

    const Kernel::CPtr<CGlyphAttsRange> glyphs = selection->GetGlyphAttsRange();
    CAttsValues shared = CGlyphAtts::GetDefault()->GetValues();
    glyphs->GetDelta()->ApplyTo(shared);
    // The base must be resolved as the same kind of style, paragraph or character, or the
    // difference would be taken against the wrong values.
    const Kernel::CPtr<const CGlyphAtts> glyphBase =
        para ? sheet.ResolveGlyphAtts(base, CString()) : sheet.ResolveGlyphAtts(CString(), base);
    CGlyphAttsDelta glyphDelta;
    glyphDelta.SetToDifference(shared, glyphBase->GetValues());
    // Where the selection disagrees there is no shared value, so the style leaves that attribute
    // to its base.
    for (const CAttKey& key : glyphs->GetMixed())
        glyphDelta.Remove(key);
    glyphDelta.Remove(CAttKey(GlyphString::CharStyleName));
    style.SetGlyphAttsDelta(&glyphDelta);

    if (para) {
        const Kernel::CPtr<CParaAttsRange> paras = selection->GetParaAttsRange();
        CAttsValues sharedPara = CParaAtts::GetDefault()->GetValues();
        paras->GetDelta()->ApplyTo(sharedPara);
        CParaAttsDelta paraDelta;
        paraDelta.SetToDifference(sharedPara, sheet.ResolveParaAtts(base)->GetValues());
        for (const CAttKey& key : paras->GetMixed())
            paraDelta.Remove(key);
        paraDelta.Remove(CAttKey(ParaString::StyleName));
        style.SetParaAttsDelta(&paraDelta);
    }
    // Reached only after both deltas are built.
    if (existing)
        sheet.Modify(m_strName, style);
    else
        sheet.Add(style);
}

} // namespace Story
