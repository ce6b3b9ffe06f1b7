// The kept stored forms of the gradients fills blend through: stops with
// midpoints, two lists of pairs, and pairs over another gradient.

#include <gtest/gtest.h>

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/gdi/fills/CGradientFillWithTransparency.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/kernel/CGradientSolid.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, Gradients)
{
    Kernel::CGradientSolid plain;
    ExpectKeptForms("gradient-solid-default", plain);
    Kernel::CGradientSolid stops;
    // This gradient is used twice: kept here as it stands, and cloned further down for the mixed
    // one. Changing a stop alters both forms.
    stops.SetPercentage(35);
    stops.AddColourStop(0.0, 0x102030);
    stops.AddColourStop(0.25, 0xA0B0C0, 0.75);
    stops.AddColourStop(1.0, 0xFFEEDD);
    // A single alpha stop, in the middle and with none at either end, beside three colour stops:
    // the two lists need not match in length or position.
    stops.AddAlphaStop(0.5, 128, 0.125);
    ExpectKeptForms("gradient-solid", stops);

    VorelGDI::CGradientFillWithTransparency blackToWhite;
    ExpectKeptForms("gradient-pairs-default", blackToWhite);
    VorelGDI::ColourIntPairs colours;
    colours.Add(0, VorelGDI::CRGBColour(0xFF0000));
    // Positions here run from 0 to 10000 rather than 0.0 to 1.0, so 4000 lies four tenths of the
    // way along. This colour also carries a name.
    colours.Add(4000, VorelGDI::CRGBColour(0x00FF00, u"Leaf", 20));
    colours.Add(10000, VorelGDI::CRGBColour(0x0000FF));
    VorelGDI::ColourIntPairs levels;
    levels.Add(0, VorelGDI::CMonoColour(255));
    levels.Add(10000, VorelGDI::CMonoColour(40));
    VorelGDI::CGradientFillWithTransparency pairs(colours, levels);
    ExpectKeptForms("gradient-pairs", pairs);

    VorelGDI::CGradientFillWithTransparencyMixed mixedPlain;
    ExpectKeptForms("gradient-mixed-default", mixedPlain);
    // Passing a clone leaves the local gradient out of the new object's hands. The levels are the
    // same list the pairs above use.
    VorelGDI::CGradientFillWithTransparencyMixed mixed(stops.Clone(), levels,
                                                       VorelGDI::CGradientFillWithTransparencyMixed::TransparencySide);
    ExpectKeptForms("gradient-mixed", mixed);
}
