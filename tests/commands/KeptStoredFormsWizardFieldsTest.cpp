// The kept stored forms of the text fields a wizard fills: one of the
// user's details and a named text, each with the texts around its value.

#include <gtest/gtest.h>

#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, WizardFields)
{
    GlyphFieldUserDetails plainDetail;
    ExpectKeptForms("glyph-field-user-details-default", plainDetail);
    GlyphFieldUserDetails detail;
    detail.SetValue(CString(u"Ada Byron"));
    detail.SetPrefix(CString(u"By "));
    detail.SetPostfix(CString(u"."));
    ExpectKeptForms("glyph-field-user-details", detail);

    GlyphFieldWizardString plainText;
    ExpectKeptForms("glyph-field-wizard-string-default", plainText);
    GlyphFieldWizardString text(CString(u"[e]Contact"), CString(u"ada@example.com"));
    text.SetPrefix(CString(u"<"));
    text.SetPostfix(CString(u">"));
    ExpectKeptForms("glyph-field-wizard-string", text);
}
