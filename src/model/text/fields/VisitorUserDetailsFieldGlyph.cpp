/*
 * Walks the stories under the document's root, picks the user-details fields out by their type and
 * passes them to a hook that derived classes override.
 */
#include "model/text/fields/VisitorUserDetailsFieldGlyph.h"

#include "model/IDornelDoc.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/story/text/CRoot.h"

void VisitorUserDetailsFieldGlyph::WalkDocument(IDornelDoc& document)
{
    if (Story::CRoot* root = document.GetStoryRoot())
        VisitRoot(*root);
}

GlyphFieldUserDetails* VisitorUserDetailsFieldGlyph::FindAny(IDornelDoc& document)
{
    // Cleared so that a field from an earlier walk is not returned.
    m_pLastField = nullptr;
    WalkDocument(document);
    return m_pLastField;
}

void VisitorUserDetailsFieldGlyph::OnField(Story::CGlyphField& field)
{
    auto* details = dynamic_cast<GlyphFieldUserDetails*>(&field);
    if (!details)
        return;
    // Each match overwrites the one before, so the last remains.
    m_pLastField = details;
    OnUserDetailsField(*details);
}

void VisitorUserDetailsFieldGlyph::OnUserDetailsField(GlyphFieldUserDetails&)
{
}
