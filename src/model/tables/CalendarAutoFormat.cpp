/*
 * Holds a fill, a transparency fill, text and paragraph values and a vertical alignment with a
 * validity flag, and moves them through archive, properties and copies. One attribute table
 * describes the fields; the copy constructor, Serialize and ExchangeProperties hand it to the
 * shared Attributes functions, so a field's rules live in its row. The handler types above the
 * table supply the work for each kind of value, and the pointer setters store copies that the
 * object owns.
 */
#include "model/tables/CalendarAutoFormat.h"

#include "model/PropertyFunctions.h"
#include "model/ArchivedObjectRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsFlat.h"

IMPLEMENT_SERIAL(CalendarAutoFormat, VCObject, 0)

namespace {

struct TransparencyTraits : Attr::FillTraits
{
    static VorelGDI::CFill* Other(int seed) { return new VorelGDI::CTransparencyFlat(BYTE(40 + seed)); }
};

// Text or paragraph values as a whole; another has one more value set.
template <typename Flat> struct FlatTraits
{
    static bool Equal(const Flat& a, const Flat& b) { return a == b; }
    static Flat* Clone(const Flat& flat) { return new Flat(flat); }
    static Flat* Other(int seed)
    {
        auto* other = new Flat;
        // Italic is set to true for even seeds and false for odd ones; the paragraph form takes
        // alignments 1 to 3, seed 4 giving 1 + 4 % 3 = 2.
        if constexpr (std::is_same_v<Flat, Story::CGlyphAttsFlat>)
            other->Set(Story::GlyphBool::Italic, seed % 2 == 0);
        else
            other->Set(Story::ParaInt::Alignment, 1 + seed % 3);
        return other;
    }
};

// The alignment by name; read, a missing or unknown name is the centre.
// The archive holds its number as a double word.
struct Alignment : Attr::PlainValue<Story::VAlign::Type>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Story::VAlign::Type& value,
                  const Story::VAlign::Type& def) const
    {
        // A load starts from the default rather than the value held, so the old alignment does not
        // carry over.
        int align = ex.IsLoading() ? int(def) : int(value);
        ExchangeEnumOrDefault(ex, key, align, def, Kernel::EnumTraits<Story::VAlign::Type>::c_names);
        value = Story::VAlign::Type(align);
        return true;
    }
    void Serialize(CArchive& ar, Story::VAlign::Type& value) const
    {
        int align = int(value);
        VCFF::SerializeAsDWord(ar, align);
        value = Story::VAlign::Type(align);
    }
    Story::VAlign::Type Other(const Story::VAlign::Type& def, int seed) const
    {
        // For seeds from 0 up the step is 1 to 3 modulo 4, so the result differs from the default:
        // from 1, seed 0 gives 2 and seed 2 gives 0.
        return Story::VAlign::Type((int(def) + 1 + seed % 3) % 4);
    }
};

struct ValidFlag : Attr::PlainValue<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        Kernel::Props::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, bool& value) const { VCFF::SerializeAsBool(ar, value); }
    bool Other(const bool& def, int) const { return !def; }
};

template <typename T> std::unique_ptr<T> CloneOf(const T* object)
{
    // A type with its own Clone decides how it is copied; one without is copy-constructed. Null
    // gives null either way.
    if constexpr (requires { object->Clone(); })
        return std::unique_ptr<T>(object ? object->Clone() : nullptr);
    else
        return object ? std::make_unique<T>(*object) : nullptr;
}

} // namespace

const AttributeTable<CalendarAutoFormat>& CalendarAutoFormat::GetAttributeTable()
{
    using namespace Attr;
    using Self = CalendarAutoFormat;
    
    constexpr unsigned kRow = Property | Archive | Copied;
    // The table is built on the first call and shared by all objects. ArchivedAt sets the archive
    // place apart from the row order: VAlignValid is listed before VAlign yet has place 5 to its
    // 4. Changing a place changes the archive layout.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CalendarAutoFormat), nullptr, ArchiveByPlace{},
        Field(&Self::m_fill, u"Fill", ArchivedObject<VorelGDI::CFill, Attr::FillTraits>{}, nullptr, kRow)
            .ArchivedAt(0),
        Field(&Self::m_trans, u"Trans", ArchivedObject<VorelGDI::CFill, TransparencyTraits>{}, nullptr, kRow)
            .ArchivedAt(1),
        Field(&Self::m_glyphAtts, u"GlyphAtts",
              ArchivedObject<Story::CGlyphAttsFlat, FlatTraits<Story::CGlyphAttsFlat>>{}, nullptr, kRow)
            .ArchivedAt(2),
        Field(&Self::m_paraAtts, u"ParaAtts",
              ArchivedObject<Story::CParaAttsFlat, FlatTraits<Story::CParaAttsFlat>>{}, nullptr, kRow)
            .ArchivedAt(3),
        Field(&Self::m_bVAlignValid, u"VAlignValid", ValidFlag{}, false, kRow).ArchivedAt(5),
        Field(&Self::m_vAlign, u"VAlign", Alignment{}, Story::VAlign::Center, kRow).ArchivedAt(4));
    return table;
}

CalendarAutoFormat::CalendarAutoFormat() = default;

CalendarAutoFormat::CalendarAutoFormat(const CalendarAutoFormat& other) : VCObject()
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

CalendarAutoFormat::~CalendarAutoFormat() = default;

void CalendarAutoFormat::SetFill(const VorelGDI::CFill* fill)
{
    // The clone is made before the old fill is released, so the object's own GetFill() may be
    // passed in.
    m_fill = CloneOf(fill);
}

void CalendarAutoFormat::SetTrans(const VorelGDI::CFill* trans)
{
    m_trans = CloneOf(trans);
}

void CalendarAutoFormat::SetGlyphAtts(const Story::CGlyphAttsFlat* atts)
{
    m_glyphAtts = CloneOf(atts);
}

void CalendarAutoFormat::SetParaAtts(const Story::CParaAttsFlat* atts)
{
    m_paraAtts = CloneOf(atts);
}

void CalendarAutoFormat::SetStoredVAlign(const int* value)
{
    m_vAlign = Story::VAlign::Type(value ? *value : 1);
    // The flag tells a stored 1 from the 1 put in for null.
    m_bVAlignValid = value != nullptr;
}

void CalendarAutoFormat::Serialize(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    // Storing passes schema 0, so the test concerns loads only; another number is refused before a
    // field is read.
    if (ar.IsLoading() && schema != 0)
        throw CArchiveException(CArchiveException::badSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool CalendarAutoFormat::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
