// The kept stored forms of a list of colour schemes and of the user's
// library of them: the schemes in order, each under its class.

#include <gtest/gtest.h>

#include "model/ColourScheme.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "settings/AppColourSchemeTable.h"
#include "settings/ColourSchemeTable.h"
#include "support/KeptForms.h"

namespace {

// A list read from an empty node is loaded and holds nothing; the schemes
// are added after.
template <typename Table> void Fill(Table& table)
{
    VCClassPropertySession empty(nullptr, false, false);
    ASSERT_TRUE(table.SetProperties(empty.GetRoot()));
    for (const char16_t* name : {u"Harbour", u"Dune"}) {
        ColourScheme scheme;
        scheme.SetName(CString(name));
        const VorelGDI::CRGBColour main(BYTE(name[0]), 40, 90);
        scheme.SetColour(ColourScheme::Main, &main);
        scheme.SetTransparentBackground(name[0] == u'D');
        table.Append(scheme, false);
    }
}

} // namespace

TEST(KeptStoredForms, ColourSchemeTables)
{
    ColourSchemeTable none;
    VCClassPropertySession empty(nullptr, false, false);
    ASSERT_TRUE(none.SetProperties(empty.GetRoot()));
    ExpectKeptForms("colour-scheme-table-default", none);
    ColourSchemeTable table;
    Fill(table);
    ExpectKeptForms("colour-scheme-table", table);
    AppColourSchemeTable library;
    Fill(library);
    ExpectKeptForms("app-colour-scheme-table", library);
}
