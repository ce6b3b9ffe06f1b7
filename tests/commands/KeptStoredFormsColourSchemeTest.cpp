// The kept stored forms of a colour scheme: its name, its colours (some
// left unset), its picture background settings, web flags and the two
// transparencies.

#include <gtest/gtest.h>

#include "model/ColourScheme.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, ColourScheme)
{
    ColourScheme none;
    ExpectKeptForms("colour-scheme-default", none);
    ColourScheme scheme;
    scheme.SetName(CString(u"Harbour"));
    for (UINT index = 0; index < ColourScheme::kColourCount; ++index) {
        if (index == ColourScheme::Accent3)
            continue;
        const VorelGDI::CRGBColour colour(BYTE(20 * index), BYTE(255 - 9 * index), BYTE(7 + index));
        scheme.SetColour(index, &colour);
    }
    scheme.SetWebFlags(0xFF, 0x205);
    scheme.SetTransparentPageBackground(false);
    scheme.SetTransparentBackground(true);
    scheme.GetPictureBackgroundInfo().SetRepeat(2);
    scheme.GetPictureBackgroundInfo().SetEmbed(true);
    ExpectKeptForms("colour-scheme", scheme);
}
