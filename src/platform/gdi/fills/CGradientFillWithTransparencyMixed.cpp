/*
 * Evaluates a gradient whose colour and opacity come from different sources: a stop list for one
 * side and an owned kernel gradient for the other. The type decides which side the list serves,
 * and each getter either reads the list or forwards t to the kernel gradient. Since the getters
 * dereference that gradient unchecked, the constructors and the loading code below keep it
 * non-null. The Side and OtherSide helpers tell the attribute table how to store, check and
 * compare the type and the gradient.
 */
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"

#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CGradientFillWithTransparencyMixed, Kernel::CGradient, 1)

namespace {
constexpr BYTE kMixedGradientVersion = 1;
}

CGradientFillWithTransparencyMixed::CGradientFillWithTransparencyMixed()
    : m_pGradient(new Kernel::CGradientSolid())
{
    m_Pairs.Add(0, CRGBColour(0x000000));
    m_Pairs.Add(ColourIntPairs::MaxPosition, CRGBColour(0xFFFFFF));
}

CGradientFillWithTransparencyMixed::CGradientFillWithTransparencyMixed(Kernel::CGradient* gradient,
                                                                       const ColourIntPairs& pairs, int type)
    : m_pGradient(gradient ? gradient : new Kernel::CGradientSolid()), m_Pairs(pairs), m_nType(type)
{
    // The check runs after the members are initialised, so the gradient passed in already belongs
    // to m_pGradient and is deleted when this throws. The caller must not delete it again.
    if (type != ColourSide && type != TransparencySide)
        throw CInvalidArgException(u"gradient type other than 0 or 1");
}

DWORD CGradientFillWithTransparencyMixed::GetRGBValue(double t) const
{
    // With type 0 and t = 0.5 the colour comes from the list at position 5000, while GetAlphaValue
    // asks the kernel gradient at 0.5; type 1 swaps the two.
    if (m_nType == ColourSide)
        return m_Pairs.GetRGBAt(t * ColourIntPairs::MaxPosition);
    // The kernel gradient takes t itself, without the scaling that the stop list needs.
    return m_pGradient->GetRGBValue(t);
}

BYTE CGradientFillWithTransparencyMixed::GetAlphaValue(double t) const
{
    if (m_nType == TransparencySide)
        return m_Pairs.GetLevelAt(t * ColourIntPairs::MaxPosition);
    return m_pGradient->GetAlphaValue(t);
}

bool CGradientFillWithTransparencyMixed::IsEqual(const Kernel::CGradient& other) const
{
    const auto& o = static_cast<const CGradientFillWithTransparencyMixed&>(other);
    // The kernel gradients are compared by value, and last, after the type and the stops have
    // matched.
    return m_nType == o.m_nType && m_Pairs == o.m_Pairs && *m_pGradient == *o.m_pGradient;
}

namespace {

using Mixed = CGradientFillWithTransparencyMixed;

// Which side the pairs give: an int property and a long in the archive,
// both refusing a type other than the two.
struct Side : Attr::PlainValue<int>
{
    static bool IsSide(int type) { return type == Mixed::ColourSide || type == Mixed::TransparencySide; }
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        // Works on a copy so that a failed exchange or a refused type leaves value untouched. The
        // type is checked only when loading.
        int type = value;
        if (!Props::Exchange(ex, key, type, def) || (ex.IsLoading() && !IsSide(type)))
            return false;
        value = type;
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            // Written as a LONG to match the LONG that the reading branch takes.
            ar << LONG(value);
            return;
        }
        LONG type = 0;
        ar >> type;
        // Checked before the assignment, so a bad type in the archive never reaches value.
        if (!IsSide(int(type)))
            throw CArchiveException(CArchiveException::genericException);
        value = int(type);
    }
    // Gives a valid type that differs from def; with two types there is only one choice, so the
    // second argument is not needed.
    int Other(const int& def, int) const { return def == Mixed::ColourSide ? Mixed::TransparencySide : Mixed::ColourSide; }
};

// The gradient of the other side, never null: a child of the key (an
// empty solid gradient when its class is none), inline with its class name
// in the archive.
struct OtherSide
{
    using Value = Kernel::ClonePtr<Kernel::CGradient>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        // Receives the gradient separately, so value keeps its present one if the exchange fails.
        std::unique_ptr<Kernel::CGradient> loaded;
        if (!Props::ExchangeObject(ex, key, value.get(), loaded, [] { return new Kernel::CGradientSolid(); }))
            return false;
        // An empty result is no error here: value then keeps the gradient it had. Otherwise
        // ownership passes from loaded to value.
        if (loaded)
            value.reset(loaded.release());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            Kernel::CGradient::WriteInline(ar, value.get());
            return;
        }
        std::unique_ptr<Kernel::CGradient> gradient(Kernel::CGradient::ReadInline(ar));
        // A null gradient is refused rather than stored, because GetRGBValue and GetAlphaValue
        // would dereference it.
        if (!gradient)
            throw CArchiveException(CArchiveException::genericException);
        value.reset(gradient.release());
    }
    // When either pointer is null, comparing the raw pointers gives true only if both are null.
    bool Equal(const Value& a, const Value& b) const { return a && b ? *a == *b : a.get() == b.get(); }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        auto* other = new Kernel::CGradientSolid();
        // The seed varies the colour of the stop, so different seeds give different gradients:
        // seed 1 gives 0x405061.
        other->AddColourStop(0.5, DWORD(0x405060 + seed));
        return Value(other);
    }
};

} // namespace

// Schema 1: the version byte, the type, the pairs, the other side's
// gradient by class.
const AttributeTable<CGradientFillWithTransparencyMixed>& CGradientFillWithTransparencyMixed::GetAttributeTable()
{
    using namespace Attr;
    using Self = CGradientFillWithTransparencyMixed;
    // The order of the fields is the archive order, so moving one changes the stored layout.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CGradientFillWithTransparencyMixed), nullptr,
        Step<Self>(u"MixedGradientVersion", 0, &VersionByte<Self, kMixedGradientVersion>),
        Field(&Self::m_nType, u"GradientType", Side{}, int(ColourSide), Stored),
        Field(&Self::m_Pairs, u"Pair", PaintRows::Stops{}, ColourIntPairs(), Stored),
        Field(&Self::m_pGradient, u"Gradient", OtherSide{}, Kernel::ClonePtr<Kernel::CGradient>(new Kernel::CGradientSolid()),
              Stored));
    return table;
}

void CGradientFillWithTransparencyMixed::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CGradientFillWithTransparencyMixed::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

} // namespace VorelGDI
