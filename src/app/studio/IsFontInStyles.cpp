#include "app/studio/IsFontInStyles.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"

bool IsFontInStyles::operator()(const VCFont& font)
{
    if (m_bStale)
        Collect();
    return std::find(m_names.begin(), m_names.end(), font.GetFaceName()) != m_names.end();
}

void IsFontInStyles::SetDocument(DornelDoc* document)
{
    m_pDocument = document;
    m_bStale = true;
}

void IsFontInStyles::Collect()
{
    m_names.clear();
    const Story::CRoot* root = m_pDocument ? m_pDocument->GetStoryRoot() : nullptr;
    const Story::CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    if (sheet) {
        for (const Story::CStyle* style : sheet->GetStyles()) {
            const Kernel::CPtr<const Story::CGlyphAtts> atts =
                style->IsPara() ? sheet->ResolveGlyphAtts(style->GetName(), CString())
                                : sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), style->GetName());
            if (!atts)
                continue;
            const CString face = atts->Get(Story::GlyphString::FontName);
            if (!face.IsEmpty() && std::find(m_names.begin(), m_names.end(), face) == m_names.end())
                m_names.push_back(face);
        }
    }
    m_bStale = false;
}
