#pragma once

#include "model/text/fields/VisitorFieldGlyph.h"
#include "platform/mfc/CString.h"

class GlyphFieldWizardString;
class IDornelDoc;

namespace Story {
class CStory;
}

// Finds the wizard fields of one name (ignoring case) in a document's
// stories.
class VisitorWizardFieldGlyph : public VisitorFieldGlyph
{
public:
    VisitorWizardFieldGlyph() = default;

    // The first field of that name in the document, or null.
    GlyphFieldWizardString* FindFirst(IDornelDoc& document, const CString& name);
    // The same in one story.
    GlyphFieldWizardString* FindInStory(Story::CStory& story, const CString& name);

protected:
    void OnField(Story::CGlyphField& field) override;
    // Each field of the name, after the first is recorded.
    virtual void OnWizardField(GlyphFieldWizardString& field);
    void Walk(IDornelDoc& document);
    void SetName(const CString& name) { m_strName = name; }
    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool busy) { m_bBusy = busy; }

private:
    CString m_strName;
    GlyphFieldWizardString* m_pFirst = nullptr;
    bool m_bBusy = false;
};
