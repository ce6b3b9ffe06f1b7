// The kept stored forms of the graphics text carries: its colour as a
// fill, a fill, an outline, a transparency and a paragraph rule.

#include <gtest/gtest.h>

#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/FillAtt.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "support/KeptForms.h"

// Each kind of attribute goes to ExpectKeptForms twice: first as its default constructor leaves
// it, under a name ending in "-default", then built from chosen values. No local object passes
// from one pair to the next, so a kind can be added without touching the others.
TEST(KeptStoredForms, TextGraphics)
{
    ColourAtt black;
    ExpectKeptForms("text-colour-att-default", black);
    ColourAtt colour(VorelGDI::CFillSolid(0x3366CC));
    ExpectKeptForms("text-colour-att", colour);

    FillAtt plainFill;
    ExpectKeptForms("text-fill-att-default", plainFill);
    FillAtt fill(VorelGDI::CFillSolid(0x00AA55));
    ExpectKeptForms("text-fill-att", fill);

    LineStyleAtt noOutline;
    ExpectKeptForms("text-line-style-att-default", noOutline);
    LineStyleAtt outline(VorelGDI::CLineStyleSolid(150));
    ExpectKeptForms("text-line-style-att", outline);

    TransparencyAtt opaque;
    ExpectKeptForms("text-transparency-att-default", opaque);
    TransparencyAtt seeThrough(VorelGDI::CTransparencyFlat(96));
    ExpectKeptForms("text-transparency-att", seeThrough);
}

TEST(KeptStoredForms, ParagraphRule)
{
    LineAtt plain;
    ExpectKeptForms("paragraph-rule-default", plain);
    // Declared ahead of the rule that takes their addresses, so both outlive it: locals are
    // destroyed in reverse order.
    const VorelGDI::CLineStyleSolid style(300);
    const VorelGDI::CFillSolid ink(0x802040);
    // The four numbers differ and one is negative, so exchanging two of them or losing the sign
    // describes a different rule.
    LineAtt rule(&style, &ink, 720, -360, LineAtt::Text, 120, 240);
    rule.SetLength(5000);
    rule.SetEnabled(false);
    ExpectKeptForms("paragraph-rule", rule);
}
