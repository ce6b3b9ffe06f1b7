// The kept stored forms of the look a calendar table gives a kind of day.

#include <gtest/gtest.h>

#include "model/tables/CalendarAutoFormat.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/layout/VAlignTypes.h"
#include "support/KeptForms.h"

// The look a calendar gives a kind of day: fill, see-through, text and
// paragraph values and the vertical alignment.
TEST(KeptStoredForms, CalendarAutoFormat)
{
    CalendarAutoFormat plain;
    ExpectKeptForms("calendar-auto-format-default", plain);
    CalendarAutoFormat format;
    const VorelGDI::CFillSolid fill(0x336699);
    format.SetFill(&fill);
    const VorelGDI::CTransparencyFlat trans(128);
    format.SetTrans(&trans);
    Story::CGlyphAttsFlat glyph;
    glyph.Set(Story::GlyphBool::Bold, true);
    format.SetGlyphAtts(&glyph);
    Story::CParaAttsFlat para;
    para.Set(Story::ParaInt::Alignment, 2);
    format.SetParaAtts(&para);
    const int bottom = Story::VAlign::Bottom;
    format.SetStoredVAlign(&bottom);
    ExpectKeptForms("calendar-auto-format", format);
}
