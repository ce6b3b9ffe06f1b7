// The kept stored forms of a picture's colour replacements: each colour
// word it maps and the colour that takes its place.

#include <gtest/gtest.h>

#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, ColourMapper)
{
    VorelGDI::CColourMapper none;
    ExpectKeptForms("colour-mapper-default", none);
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(0xFF0000, VorelGDI::CRGBColour(0x00FF00, u"Leaf", 15));
    mapper.SetMapping(0x000010, VorelGDI::CMonoColour(200));
    ExpectKeptForms("colour-mapper", mapper);
}
