// The kept stored forms of a colour that names a colour of a scheme: the
// colour part, the index and the scheme it refers to.

#include <gtest/gtest.h>

#include "model/ColourScheme.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "settings/SchemeColour.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, SchemeColour)
{
    SchemeColour none;
    ExpectKeptForms("scheme-colour-default", none);
    auto* scheme = new ColourScheme;
    scheme->SetName(CString(u"Lagoon"));
    const VorelGDI::CRGBColour link(0x3366CC);
    scheme->SetColour(ColourScheme::Hyperlink, &link);
    SchemeColour colour(ColourScheme::Hyperlink, scheme);
    colour.SetName(CString(u"Link blue"));
    colour.SetTint(-20);
    colour.SetAlpha(200);
    ExpectKeptForms("scheme-colour", colour);
}
