/*
 * Gives a drawable its starting fills, transparencies and line styles, and copies or transforms
 * them as a group. One static table pairs each field with a value kind and flags, and CopyFrom and
 * Transform both work through it before they turn to the two decorations, which have no rows.
 * Fills and lines sit behind copy-on-write pointers, so drawables can share one object until one
 * of them writes to it.
 */
#include "model/DrawAttributes.h"

#include "model/AttributeRows.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/DrawObjectInternal.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"

namespace {

using FillPtr = Kernel::CowPtr<VorelGDI::CFill>;
using LinePtr = Kernel::CowPtr<VorelGDI::CLineStyle>;

// The values every new drawable starts with, one object each for all of
// them; nothing writes to them (writing clones first).
const FillPtr& NoFill()
{
    // Built on first call, so a drawable constructed during static initialisation still finds its
    // default.
    static const FillPtr value(new VorelGDI::CFillNone);
    return value;
}

const FillPtr& NoTransparency()
{
    static const FillPtr value(new VorelGDI::CTransparencyNone);
    return value;
}

const FillPtr& BlackPen()
{
    static const FillPtr value(new VorelGDI::CFillSolid(0, CString(), 255));
    return value;
}

const LinePtr& DefaultLine()
{
    static const LinePtr value(new VorelGDI::CLineStyleSolid(DrawObjectInternal::kDefaultLineWidth));
    return value;
}

// A value shared until written: a copy shares what its source shares and
// clones what its source owns alone; transforming writes (cloning first).
template <typename T> struct Shared
{
    using Value = Kernel::CowPtr<T>;
    bool Equal(const Value& a, const Value& b) const
    {
        // Two empty pointers are equal and one empty pointer differs from any object; otherwise
        // the contents decide, so separate objects with the same settings are equal.
        if (!a || !b)
            return !a && !b;
        return *a == *b;
    }
    Value Clone(const Value& value) const { return value; }
    void Assign(Value& to, const Value& from) const { to.ShareOrCopy(from); }
    void Transform(Value& value, const V2DLtGeneral& transform) const
    {
        // Write() gives this holder its own object before the change, so the defaults and other
        // drawables sharing the value keep theirs.
        if (value)
            value.Write()->Transform(transform);
    }
    Value Other(const Value&, int seed) const
    {
        // The seed shifts the value away from the default: seed 0 gives twice the default line
        // width and seed 1 three times, while for a fill the first colour component becomes 10 or
        // 11.
        if constexpr (std::is_same_v<T, VorelGDI::CLineStyle>)
            return Value(new VorelGDI::CLineStyleSolid(DrawObjectInternal::kDefaultLineWidth * (2 + seed)));
        else
            return Value(new VorelGDI::CFillSolid(VorelGDI::MakeColourWord(10 + seed, 20, 30), CString(), 255));
    }
};

struct BorderTraits
{
    static bool Equal(const Border& a, const Border& b) { return a.IsEqual(b); }
    static Border* Clone(const Border& border) { return border.Clone(); }
    // The row's default is null, so a plain new border already differs from it and the seed plays
    // no part.
    static Border* Other(int) { return new Border; }
};

// A border follows a transform by its width alone.
struct BorderValue : Attr::Owned<Kernel::ClonePtr<Border>, BorderTraits>
{
    void Transform(Kernel::ClonePtr<Border>& border, const V2DLtGeneral& transform) const
    {
        if (border)
            border->ScaleWidth(transform);
    }
};

// The decorations are copied and transformed by hand: copying them needs
// the document whose property form carries them.
const AttributeTable<DrawAttributes>& Table()
{
    using namespace Attr;
    using Self = DrawAttributes;
    using Fill = Shared<VorelGDI::CFill>;
    using Line = Shared<VorelGDI::CLineStyle>;
    // Rows with this mask take part in both CopyFrom and Transform. The saved pen fill and saved
    // line style are marked Copied alone, so a transform leaves them as they were saved.
    constexpr unsigned Followed = Copied | Transformed;
    // The extra fill and transparency are working values of the drawing.
    static const AttributeTable<Self> table(
        nullptr, nullptr, Field(&Self::m_pBrushFill, u"BrushFill", Fill{}, NoFill(), Followed),
        Field(&Self::m_pBrushTransparency, u"BrushTransparency", Fill{}, NoTransparency(), Followed),
        Field(&Self::m_pPenFill, u"PenFill", Fill{}, NoFill(), Followed),
        Field(&Self::m_pSavedPenFill, u"SavedPenFill", Fill{}, BlackPen(), Copied),
        Field(&Self::m_pPenTransparency, u"PenTransparency", Fill{}, NoTransparency(), Followed),
        Field(&Self::m_pExtraFill, u"ExtraFill", Fill{}, NoFill(), 0),
        Field(&Self::m_pExtraTransparency, u"ExtraTransparency", Fill{}, NoTransparency(), 0),
        Field(&Self::m_pLineStyle, u"LineStyle", Line{}, DefaultLine(), Followed),
        Field(&Self::m_pSavedLineStyle, u"SavedLineStyle", Line{}, DefaultLine(), Copied),
        Field(&Self::m_pBorder, u"Border", BorderValue{}, nullptr, Followed));
    return table;
}

} // namespace

// These initialisers repeat the defaults named in the table's rows, so a change to one belongs in
// both.
DrawAttributes::DrawAttributes()
    : m_pBrushFill(NoFill()), m_pBrushTransparency(NoTransparency()), m_pPenFill(NoFill()),
      m_pSavedPenFill(BlackPen()), m_pPenTransparency(NoTransparency()), m_pExtraFill(NoFill()),
      m_pExtraTransparency(NoTransparency()), m_pLineStyle(DefaultLine()), m_pSavedLineStyle(DefaultLine())
{
}

DrawAttributes::~DrawAttributes() = default;

void DrawAttributes::CopyFrom(const DrawAttributes& other, IDornelDoc* document)
{
    // Without this check a self-copy would needlessly replace both decorations with copies of
    // themselves.
    if (&other == this)
        return;
    Attributes::Copy(Table(), *this, other);
    // The copy is made first; reset then takes ownership of it and drops the old decoration.
    m_pFrontDecoration.reset(DrawObject::CopyDecoration(document, other.m_pFrontDecoration.get()));
    m_pBackDecoration.reset(DrawObject::CopyDecoration(document, other.m_pBackDecoration.get()));
}

void DrawAttributes::Transform(const V2DLtGeneral& transform)
{
    Attributes::Transform(Table(), *this, transform);
    // Either decoration may be absent, so each is tested on its own.
    if (m_pFrontDecoration)
        m_pFrontDecoration->ApplyTransform(transform, 0);
    if (m_pBackDecoration)
        m_pBackDecoration->ApplyTransform(transform, 0);
}
