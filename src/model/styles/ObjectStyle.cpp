/*
 * Describes the fields of an object style once, in an attribute table, and lets the copy,
 * comparison, archive and property methods all run over it. None of those methods names a field,
 * so a new field needs a row in the table to be copied, compared and stored. The small row types
 * here cover the fields that need special storage: the set fields and the picture.
 */
#include "model/styles/ObjectStyle.h"

#include <QImage>

#include "model/AttributeRows.h"
#include "model/Border.h"
#include "model/styles/StyleAttributeRows.h"
#include "platform/common/files/VCFF.h"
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

using namespace StyleRows;

namespace {

// Schema 2 added the category, schema 3 the bitmap.
constexpr int kOldestSchema = 1;
// Serialize writes this number, so it has to keep up with the highest Stored(n) in the table, now
// 3 for the bitmap.
constexpr int kSchema = 3;

// The set fields, archived as a 16-bit word.
struct Word : Attr::Int
{
    // The value is an int in memory but has 16 bits in the archive, so only 0 to 65535 fits.
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
    // Gives a value that differs from the default and still fits the word: 0 with seed 1 gives 8,
    // and 65535 with seed 0 wraps to 6.
    int Other(const int& def, int seed) const { return (def + 7 + seed) & 0xFFFF; }
};

// The style's picture, shared with whoever else holds it.
struct SharedBitmap : Attr::SharedObject<VorelGDI::CLtBitmap>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // A null picture writes no entry at all.
            if (value)
                Kernel::Props::WriteObject(node, key, value.get());
            return true;
        }
        bool found = false;
        IPropHandler* read = Kernel::Props::ReadObject(node, key, RUNTIME_CLASS(VorelGDI::CLtBitmap), found);
        // A value of another class is discarded and the picture kept.
        if (auto* bitmap = dynamic_cast<VorelGDI::CLtBitmap*>(read))
            value = bitmap;
        // An absent or unusable picture is not an error: the value stays as it was and the other
        // fields still load.
        return true;
    }
    Value Other(const Value&, int seed) const
    {
        // The seed changes both the width and the green part, so different seeds give different
        // pictures: seed 1 gives 3 by 3 pixels with green 81.
        QImage image(2 + seed, 3, QImage::Format_ARGB32);
        image.fill(qRgb(40, 80 + seed, 120));
        return Value(new VorelGDI::CLtBitmap(image));
    }
};

} // namespace

const AttributeTable<ObjectStyle>& ObjectStyle::GetAttributeTable()
{
    using namespace Attr;
    using Self = ObjectStyle;
    // Built on the first call and shared from then on. Rows without a number belong to every
    // schema, so a schema 1 archive ends at Typeface, and a schema 2 archive adds Category but no
    // Bitmap.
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
    // The base classes are copied by the initialisers and the fields by the table, so a member
    // without a row would keep its default value here.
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
    // On loading this yields the schema found in the archive, which decides whether the Category
    // and Bitmap rows are read.
    const int schema = VCFF::SerializeSchema(ar, kOldestSchema, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool ObjectStyle::ExchangeProperties(PropertyExchange& ex)
{
    // No schema is passed: in this form the fields are told apart by their keys, so renaming a key
    // cuts off values stored under the old one.
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
