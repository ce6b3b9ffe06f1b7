/*
 * Keeps a list paragraph's level and marker, and guards the level's range wherever it enters: in
 * the constructor, the property form and the archive. The attribute table ties each value to its
 * row kind, and both stored forms and equality run over that table. Refusal differs by path: the
 * constructor and the archive throw, while the property form returns false.
 */
#include "platform/story/glyphs/CGlyphListNum.h"

#include <QHash>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/PaintRows.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphListNum, CGlyphMutable, 0)

namespace {

// Both ends count: 0 and 8 pass, -1 and 9 fail.
bool IsLevel(int level)
{
    return level >= 0 && level <= CGlyphListNum::MaxLevel;
}

// The list level: an int property and a byte in the archive, refused in
// both beyond the deepest level.
struct ListLevel : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        int level = value;
        // The range is tested only on loading; a level of 9 read here returns false and value
        // stays unchanged.
        if (!VorelGDI::Props::Exchange(ex, CString(key), level, def) || (ex.IsLoading() && !IsLevel(level)))
            return false;
        value = level;
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            // A level is at most 8, so narrowing it to a byte loses nothing.
            ar << BYTE(value);
            return;
        }
        BYTE level = 0;
        ar >> level;
        // The byte is unsigned, so only the upper bound can fail: 9 to 255 throw.
        if (!IsLevel(level))
            throw CArchiveException(CArchiveException::badIndex);
        value = level;
    }
    // Wraps round within 0 to 8: def 0 with seed 0 gives 1, def 8 with seed 0 gives 0.
    int Other(const int& def, int seed) const { return (def + 1 + seed) % (CGlyphListNum::MaxLevel + 1); }
};

} // namespace

const AttributeTable<CGlyphListNum>& CGlyphListNum::GetAttributeTable()
{
    using namespace Attr;
    static const AttributeTable<CGlyphListNum> table(
        RUNTIME_CLASS(CGlyphListNum), nullptr, Field(&CGlyphListNum::m_nLevel, u"Level", ListLevel{}, 0, Stored),
        Field(&CGlyphListNum::m_strMarker, u"Marker", CheckedText{}, CString(), Stored));
    return table;
}

CGlyphListNum::CGlyphListNum(int level, const CString& marker) : m_strMarker(marker)
{
    if (!IsLevel(level))
        throw std::out_of_range("list level out of range");
    m_nLevel = level;
}

// SetMarker changes this value, so a glyph must not be altered while it is a key in a hashed
// container.
size_t CGlyphListNum::GetHash() const
{
    return HashCombine(size_t(m_nLevel), qHash(m_strMarker.ToQString()));
}

bool CGlyphListNum::IsEqual(const CGlyph& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CGlyphListNum&>(other));
}

// Schema 0: level (BYTE), marker text; a read cut short leaves the glyph as it was.
void CGlyphListNum::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

// Taken only when the whole node reads.
bool CGlyphListNum::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CGlyphListNum::ExchangeRows);
}

bool CGlyphListNum::ExchangeRows(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
