/*
 * Stores, compares and hashes index entry marks. One attribute table lists the stored values, and
 * the archive form, the property form and equality all go through it. The hash is written by hand
 * over the same five values, so a change to the table's rows has to be matched there.
 */
#include "platform/story/glyphs/CGlyphIndex.h"

#include <QHash>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphIndex, CGlyphMutable, 0)

namespace {

// A flag the property form stores as the number 0 or 1 (another number is
// refused) and the archive as a bool.
struct NumberedFlag : Attr::PlainValue<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        // The flag travels as an int: true goes out as 1, and a read of 2 returns false before
        // value is touched.
        int number = value;
        if (!VorelGDI::Props::Exchange(ex, CString(key), number, int(def)) || (number != 0 && number != 1))
            return false;
        value = number != 0;
        return true;
    }
    void Serialize(CArchive& ar, bool& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    // The seed plays no part, since a bool has just one other value.
    bool Other(const bool& def, int) const { return !def; }
};

} // namespace

const AttributeTable<CGlyphIndex>& CGlyphIndex::GetAttributeTable()
{
    using namespace Attr;
    using Self = CGlyphIndex;
    // The rows stand in the order that schema 0 lists, so moving one would make existing archives
    // read wrongly.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CGlyphIndex), nullptr,
                                            Field(&Self::m_strMain, u"Main", CheckedText{}, CString(), Stored),
                                            Field(&Self::m_strSub, u"Sub", CheckedText{}, CString(), Stored),
                                            Field(&Self::m_strReference, u"Reference", CheckedText{}, CString(), Stored),
                                            Field(&Self::m_bBold, u"Bold", NumberedFlag{}, false, Stored),
                                            Field(&Self::m_bItalic, u"Italic", NumberedFlag{}, false, Stored));
    return table;
}

size_t CGlyphIndex::GetHash() const
{
    size_t h = HashCombine(qHash(m_strMain.ToQString()), qHash(m_strSub.ToQString()));
    h = HashCombine(h, qHash(m_strReference.ToQString()));
    // Bold takes bit 0 and italic bit 1: bold alone gives 1, italic alone 2, both 3.
    return HashCombine(h, size_t(m_bBold) | size_t(m_bItalic) << 1);
}

bool CGlyphIndex::IsEqual(const CGlyph& other) const
{
    // The cast is unchecked, so the caller must already know that other is a CGlyphIndex.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CGlyphIndex&>(other));
}

// Schema 0: main, sub, reference text, bold, italic; a read cut short
// leaves the entry as it was.
void CGlyphIndex::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

// Taken only when the whole node reads.
bool CGlyphIndex::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CGlyphIndex::ExchangeRows);
}

// The bare row pass, kept as a member of its own because ExchangeWhole takes it as a member
// pointer.
bool CGlyphIndex::ExchangeRows(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
