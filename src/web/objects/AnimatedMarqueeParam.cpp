/*
 * Moves one marquee message between its archive form, its property form and copies, all through a
 * single attribute table. Serialize handles the schema number first and passes it to the table,
 * whose steps turn the two old fields of schema 0 into today's members. ExchangeProperties walks
 * the same rows by name. The link and the colour are owned and stay non-null, since the link's row
 * and the colour's getter dereference them.
 */
#include "web/objects/AnimatedMarqueeParam.h"

#include "model/AttributeRows.h"
#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(AnimatedMarqueeParam, VCObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr Kernel::EnumName kPositionNames[] = {
    {AnimatedMarqueeParam::Top, u"Top"},
    {AnimatedMarqueeParam::Middle, u"Middle"},
    {AnimatedMarqueeParam::Bottom, u"Bottom"},
};
constexpr Kernel::EnumName kDirectionNames[] = {
    {AnimatedMarqueeParam::LeftToRight, u"LeftToRight"},
    {AnimatedMarqueeParam::RightToLeft, u"RightToLeft"},
};

// The face of a message stored by number in the oldest records.
CString OldFontFace(int number)
{
    // Numbers past 1, and negative ones, fall to Courier New, so an unexpected number still gives
    // a face: 1 reads as Arial, 7 as Courier New.
    switch (number) {
    case 0:
        return CString(u"Times New Roman");
    case 1:
        return CString(u"Arial");
    default:
        return CString(u"Courier New");
    }
}

// The message's link: its own properties in a child of the key, its own
// archive form. A read starts from an empty link.
struct Link
{
    using Value = std::unique_ptr<Hyperlink>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring()) {
            WriteEmbeddedProperties(ex.GetNode(), value.get(), key);
            return true;
        }
        // The former value is dropped before the key is looked for, so a missing key counts as
        // success with an empty link; only a child that is there and cannot be read makes this
        // false.
        value = std::make_unique<Hyperlink>();
        return !ex.GetNode()->FindChild(key) || ReadEmbeddedProperties(ex.GetNode(), value.get(), key);
    }
    void Serialize(CArchive& ar, Value& value) const { value->Serialize(ar); }
    // Compares what the links hold, not the pointers; neither side may be null.
    bool Equal(const Value& a, const Value& b) const { return a->IsEqual(*b); }
    Value Clone(const Value& value) const { return Value(value->Clone()); }
    Value Other(const Value&, int seed) const
    {
        auto link = std::make_unique<Hyperlink>();
        link->SetURL(CString(QStringLiteral("http://example.com/other%1").arg(seed)));
        return link;
    }
};

// Schema 0 held the link as an address and the face by number; from
// schema 1 the size is in points.
void OldLink(CArchive& ar, AnimatedMarqueeParam& message, int)
{
    CString url;
    VCFF::Serialize(ar, url);
    auto* link = new Hyperlink;
    link->SetURL(url);
    message.SetHyperlink(link);
}
void OldFont(CArchive& ar, AnimatedMarqueeParam& message, int)
{
    int number = 0;
    VCFF::SerializeAsWord(ar, number);
    message.SetFont(OldFontFace(number));
}
void SizeInPoints(CArchive&, AnimatedMarqueeParam& message, int)
{
    // Takes nothing from the archive: it only clears the flag, which starts out true and so stays
    // true for a schema 0 record.
    message.SetLegacyPercentSize(false);
}
} // namespace

AnimatedMarqueeParam::AnimatedMarqueeParam()
    : m_strFont(u"Arial"), m_pHyperlink(std::make_unique<Hyperlink>()),
      m_pColour(std::make_unique<VorelGDI::CRGBColour>(255, 255, 255))
{
}

AnimatedMarqueeParam::AnimatedMarqueeParam(const AnimatedMarqueeParam& other) : AnimatedMarqueeParam()
{
    // The delegated constructor gives this message a link and a colour before the rows are copied
    // over them.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

const AttributeTable<AnimatedMarqueeParam>& AnimatedMarqueeParam::GetAttributeTable()
{
    using namespace Attr;
    using Self = AnimatedMarqueeParam;
    // In the table below, ArchivedAt gives the place in the archive, whatever the order of the
    // rows. Place 1 is an address string in schema 0 and a whole link from schema 1; place 4 is a
    // face number or a face name in the same way. The legacy flag is copied between messages but
    // not stored.
    Enum position;
    position.names = kPositionNames;
    position.missingIsDefault = true;
    position.form = Enum::AsWord;
    Enum direction = position;
    direction.names = kDirectionNames;
    // In the order of the property form; the archive has the speed before
    // the face.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(AnimatedMarqueeParam), nullptr, ArchiveByPlace{},
        Field(&Self::m_strText, u"Text", String{}, CString(), Stored).ArchivedAt(0),
        Step<Self>(u"OldLink", 0, 1, &OldLink).ArchivedAt(1),
        Field(&Self::m_pHyperlink, u"Hyperlink", Link{}, std::make_unique<Hyperlink>(), Stored).Stored(1).ArchivedAt(1),
        Step<Self>(u"SizeInPoints", 1, &SizeInPoints).ArchivedAt(1),
        Field(&Self::m_pColour, u"Colour", WebObjectRows::InlineColour{}, std::make_unique<VorelGDI::CRGBColour>(255, 255, 255), Stored)
            .ArchivedAt(2),
        // The face has no default in the property form.
        Field(&Self::m_strFont, u"Font", String{}, CString(), Stored).Stored(1).ArchivedAt(4),
        Step<Self>(u"OldFont", 0, 1, &OldFont).ArchivedAt(4),
        Field(&Self::m_nSpeed, u"Speed", WebObjectRows::WordInt{}, 4, Stored).ArchivedAt(3),
        Field(&Self::m_nSize, u"Size", WebObjectRows::WordInt{}, 25, Stored).ArchivedAt(5),
        Field(&Self::m_nStyle, u"Style", WebObjectRows::WordInt{}, 0, Stored).ArchivedAt(6),
        Field(&Self::m_nPosition, u"Position", position, int(Middle), Stored).ArchivedAt(7),
        Field(&Self::m_nDirection, u"Direction", direction, int(RightToLeft), Stored).ArchivedAt(8),
        Field(&Self::m_bLegacyPercentSize, u"LegacyPercentSize", Kept<bool>{}, true, Copied));
    return table;
}

AnimatedMarqueeParam::~AnimatedMarqueeParam() = default;

void AnimatedMarqueeParam::SetHyperlink(Hyperlink* link, bool deleteFormer)
{
    // Letting go without deleting leaves the former link to its other owner; the reset below then
    // has nothing to delete.
    if (!deleteFormer)
        (void)m_pHyperlink.release();
    m_pHyperlink.reset(link ? link : new Hyperlink);
}

void AnimatedMarqueeParam::SetColour(VorelGDI::CColour* colour)
{
    // A null colour changes nothing, since GetColour dereferences the member.
    if (colour)
        m_pColour.reset(colour);
}

void AnimatedMarqueeParam::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool AnimatedMarqueeParam::ExchangeProperties(PropertyExchange& ex)
{
    if (!Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    // The flag is not in the property form, whose sizes are in points, so a load clears it here; a
    // store leaves it alone.
    if (ex.IsLoading())
        m_bLegacyPercentSize = false;
    return true;
}
