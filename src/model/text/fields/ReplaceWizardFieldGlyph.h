#pragma once

#include "model/text/fields/VisitorWizardFieldGlyph.h"
#include "platform/story/text/CLogPos.h"

// Gives every wizard field of one name in a document's stories a value.
class ReplaceWizardFieldGlyph : public VisitorWizardFieldGlyph
{
public:
    ReplaceWizardFieldGlyph() = default;

    // Each field of the name gets the value, and its story lays out again.
    // An empty value changes nothing: the walk stays on the first match,
    // which GetMatchStart and GetMatchEnd then give.
    void ReplaceAll(IDornelDoc& document, const CString& name, const CString& value);

    // Each field of the name becomes a user-details field of the kind (its
    // value as the user's details hold it), with the wizard field's prefix
    // and postfix; with breakAfter a postfix that is only a line feed
    // becomes a line break after the field. False, with the fields not yet
    // turned left as they are, when a field's story is not laid out.
    bool ReplaceWithUserDetails(IDornelDoc& document, const CString& name, int kind, bool breakAfter);

    const Story::CLogPos& GetMatchStart() const { return m_Start; }
    const Story::CLogPos& GetMatchEnd() const { return m_End; }

protected:
    void OnWizardField(GlyphFieldWizardString& field) override;

private:
    CString m_strValue;
    Story::CLogPos m_Start;
    Story::CLogPos m_End;
};
