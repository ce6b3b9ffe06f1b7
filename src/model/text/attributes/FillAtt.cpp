/*
 * Supplies the archive key, schema and reader that turn the generic one-value attribute into one
 * holding a fill, and builds its starting value from nothing, a colour or another fill.
 */
#include "model/text/attributes/FillAtt.h"

#include "model/text/attributes/OneValueAttImpl.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"

IMPLEMENT_SERIAL(FillAtt, Story::CAtt, 0)

// Schema 0: the fill object, under "fill".
struct FillAttTraits : PaintingFillTraits
{
    static constexpr const char16_t* Key = u"fill";
    static constexpr int Schema = 0;
    static std::unique_ptr<VorelGDI::CFill> Read(CArchive& ar) { return TextAttGraphics::ReadFill(ar); }
};

// Instantiated here because the traits are complete only in this source file.
template class OneValueAtt<FillAtt, VorelGDI::CFill, FillAttTraits>;

FillAtt::FillAtt() : OneValueAtt(new VorelGDI::CFillSolid(0))
{
}

FillAtt::FillAtt(const VorelGDI::CColour& colour) : OneValueAtt(new VorelGDI::CFillSolid(colour))
{
}

FillAtt::FillAtt(const VorelGDI::CFill& fill) : OneValueAtt(fill.Clone())
{
}

FillAtt::~FillAtt() = default;
