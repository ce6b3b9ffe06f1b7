#include "model/styles/ObjectStyle.h"

#include <QImage>

#include "model/AttributeRows.h"
#include "model/Border.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CLayerEffects.h"

IMPLEMENT_SERIAL(ObjectStyle, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Schema 2 added the category, schema 3 the bitmap.
constexpr int kOldestSchema = 1;
constexpr int kSchema = 3;

// The set fields, archived as a 16-bit word.
struct Word : Attr::Int
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
    int Other(const int& def, int seed) const { return (def + 7 + seed) & 0xFFFF; }
};

// An owned object of the archive by its class; a read first deletes the
// object held, and the archive hands over only new objects of that class.
template <typename T, typename Traits> struct ArchivedObject : Attr::Owned<std::unique_ptr<T>, Traits>
{
    void Serialize(CArchive& ar, std::unique_ptr<T>& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        value.reset();
        value.reset(static_cast<T*>(ar.ReadNewObject(RUNTIME_CLASS(T))));
    }
};

struct FillTraits
{
    static bool Equal(const VorelGDI::CFill& a, const VorelGDI::CFill& b) { return a == b; }
    static VorelGDI::CFill* Clone(const VorelGDI::CFill& fill) { return fill.Clone(); }
    static VorelGDI::CFill* Other(int seed)
    {
        return new VorelGDI::CFillSolid(VorelGDI::MakeColourWord(10 + seed, 20, 30), CString(), 255);
    }
};

struct LineTraits
{
    static bool Equal(const VorelGDI::CLineStyle& a, const VorelGDI::CLineStyle& b) { return a == b; }
    static VorelGDI::CLineStyle* Clone(const VorelGDI::CLineStyle& line) { return line.Clone(); }
    static VorelGDI::CLineStyle* Other(int seed) { return new VorelGDI::CLineStyleSolid(1000 * (2 + seed)); }
};

struct BorderTraits
{
    static bool Equal(const Border& a, const Border& b) { return a.IsEqual(b); }
    static Border* Clone(const Border& border) { return border.Clone(); }
    static Border* Other(int seed)
    {
        auto* border = new Border;
        border->SetWidth(border->GetWidth() + 100 * (1 + seed));
        return border;
    }
};

struct EffectsTraits
{
    static bool Equal(const CLayerEffects& a, const CLayerEffects& b) { return a == b; }
    static CLayerEffects* Clone(const CLayerEffects& effects) { return new CLayerEffects(effects); }
    static CLayerEffects* Other(int)
    {
        auto* effects = new CLayerEffects;
        effects->SetScaleWithObject(!effects->IsScaleWithObject());
        return effects;
    }
};

// The style's picture, shared with whoever else holds it.
struct SharedBitmap
{
    using Value = Kernel::CPtr<VorelGDI::CLtBitmap>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value)
                Kernel::Props::WriteObject(node, key, value.get());
            return true;
        }
        bool found = false;
        IPropHandler* read = Kernel::Props::ReadObject(node, key, RUNTIME_CLASS(VorelGDI::CLtBitmap), found);
        // A value of another class is discarded and the picture kept.
        if (auto* bitmap = dynamic_cast<VorelGDI::CLtBitmap*>(read))
            value = bitmap;
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring())
            ar.WriteObject(value.get());
        else
            ar >> value;
    }
    bool Equal(const Value& a, const Value& b) const
    {
        if (!a || !b)
            return !a && !b;
        return *a == *b;
    }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        QImage image(2 + seed, 3, QImage::Format_ARGB32);
        image.fill(qRgb(40, 80 + seed, 120));
        return Value(new VorelGDI::CLtBitmap(image));
    }
};

using Fill = ArchivedObject<VorelGDI::CFill, FillTraits>;

} // namespace

const AttributeTable<ObjectStyle>& ObjectStyle::GetAttributeTable()
{
    using namespace Attr;
    using Self = ObjectStyle;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObjectStyle), nullptr, Field(&Self::m_strName, u"Name", String{}, CString(), Stored),
        Field(&Self::m_strBaseName, u"BaseName", String{}, CString(), Stored),
        Field(&Self::m_nSetFields, u"SetFields", Word{}, 0, Stored),
        Field(&Self::m_pBrushFill, u"BrushFill", Fill{}, nullptr, Stored),
        Field(&Self::m_pBrushTransparency, u"BrushTransparency", Fill{}, nullptr, Stored),
        Field(&Self::m_pPenFill, u"PenFill", Fill{}, nullptr, Stored),
        Field(&Self::m_pPenTransparency, u"PenTransparency", Fill{}, nullptr, Stored),
        Field(&Self::m_pLineStyle, u"LineStyle", ArchivedObject<VorelGDI::CLineStyle, LineTraits>{}, nullptr, Stored),
        Field(&Self::m_pBorder, u"Border", ArchivedObject<Border, BorderTraits>{}, nullptr, Stored),
        Field(&Self::m_pLayerEffects, u"LayerEffects", ArchivedObject<CLayerEffects, EffectsTraits>{}, nullptr,
              Stored),
        Field(&Self::m_strTypeface, u"Typeface", String{}, CString(), Stored),
        Field(&Self::m_strCategory, u"Category", String{}, CString(), Stored).Stored(2),
        Field(&Self::m_pBitmap, u"Bitmap", SharedBitmap{}, nullptr, Stored).Stored(3));
    return table;
}

ObjectStyle::ObjectStyle() = default;

ObjectStyle::ObjectStyle(const ObjectStyle& other) : VCObject(other), PropertyExchangeHandler(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

ObjectStyle& ObjectStyle::operator=(const ObjectStyle& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

ObjectStyle::~ObjectStyle() = default;

bool ObjectStyle::IsEqual(const ObjectStyle& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void ObjectStyle::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kOldestSchema, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool ObjectStyle::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
