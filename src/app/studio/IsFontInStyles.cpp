/*
 * Supplies the base filter with the distinct, non-empty face names that the document's text styles
 * resolve to; setting a document just marks them stale, so the style sheet is walked at the next
 * font test.
 */
#include "app/studio/IsFontInStyles.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"

void IsFontInStyles::SetDocument(DornelDoc* document)
{
    SetFilteredDocument(document);
    SetStale(true);
}

std::vector<CString> IsFontInStyles::CollectFaces() const
{
    std::vector<CString> names;
    const Story::CRoot* root = GetDocument() ? GetDocument()->GetStoryRoot() : nullptr;
    const Story::CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    if (!sheet)
        return names;
    for (const Story::CStyle* style : sheet->GetStyles()) {
        // A character style is resolved on top of the default paragraph style, a paragraph style
        // without any character style.
        const Kernel::CPtr<const Story::CGlyphAtts> atts =
            style->IsPara() ? sheet->ResolveGlyphAtts(style->GetName(), CString())
                            : sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), style->GetName());
        if (!atts)
            continue;
        const CString face = atts->Get(Story::GlyphString::FontName);
        if (!face.IsEmpty() && std::find(names.begin(), names.end(), face) == names.end())
            names.push_back(face);
    }
    return names;
}
