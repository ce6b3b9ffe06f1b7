#pragma once

#include "model/text/fields/VisitorFieldGlyph.h"

class GlyphFieldUserDetails;
class IDornelDoc;

// Finds the user-details fields of a document's stories.
class VisitorUserDetailsFieldGlyph : public VisitorFieldGlyph
{
public:
    VisitorUserDetailsFieldGlyph() = default;

    // Walks every story of the document's story root.
    void WalkDocument(IDornelDoc& document);
    // The last user-details field of the document, or null.
    GlyphFieldUserDetails* FindAny(IDornelDoc& document);

protected:
    void OnField(Story::CGlyphField& field) override;
    // Each user-details field met, after it is recorded.
    virtual void OnUserDetailsField(GlyphFieldUserDetails& field);

private:
    GlyphFieldUserDetails* m_pLastField = nullptr;
};
