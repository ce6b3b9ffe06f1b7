#pragma once

#include <cstddef>
#include <variant>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAtt.h"

class CArchive;
class IClassProperty;

namespace Story {

class CAtt;

// The ten attribute families; the first five are glyph (character)
// families, the others paragraph families. The numbers are stored.
enum class AttFamily : int
{
    GlyphInt = 0,
    GlyphFloat = 1,
    GlyphBool = 2,
    GlyphString = 3,
    GlyphAtt = 4,
    ParaInt = 5,
    ParaFloat = 6,
    ParaBool = 7,
    ParaString = 8,
    ParaAtt = 9
};

constexpr int kAttFamilyCount = 10;

// One attribute: its family and its number within the family.
struct CAttKey
{
    // Numbers above this are refused, so that a stored number cannot make a
    // table grow without bound.
    static constexpr int kMaxId = 1023;

    AttFamily family = AttFamily::GlyphInt;
    int id = 0;

    constexpr CAttKey() = default;
    constexpr CAttKey(AttFamily f, int i) : family(f), id(i) {}
    constexpr CAttKey(GlyphInt::Type t) : family(AttFamily::GlyphInt), id(t) {}
    constexpr CAttKey(GlyphFloat::Type t) : family(AttFamily::GlyphFloat), id(t) {}
    constexpr CAttKey(GlyphBool::Type t) : family(AttFamily::GlyphBool), id(t) {}
    constexpr CAttKey(GlyphString::Type t) : family(AttFamily::GlyphString), id(t) {}
    constexpr CAttKey(GlyphAtt::Type t) : family(AttFamily::GlyphAtt), id(t) {}
    constexpr CAttKey(ParaInt::Type t) : family(AttFamily::ParaInt), id(t) {}
    constexpr CAttKey(ParaFloat::Type t) : family(AttFamily::ParaFloat), id(t) {}
    constexpr CAttKey(ParaBool::Type t) : family(AttFamily::ParaBool), id(t) {}
    constexpr CAttKey(ParaString::Type t) : family(AttFamily::ParaString), id(t) {}
    constexpr CAttKey(ParaAtt::Type t) : family(AttFamily::ParaAtt), id(t) {}

    constexpr bool IsGlyph() const { return static_cast<int>(family) < 5; }
    constexpr int Packed() const { return static_cast<int>(family) * (kMaxId + 1) + id; }
    static constexpr CAttKey FromPacked(int packed)
    {
        return CAttKey(static_cast<AttFamily>(packed / (kMaxId + 1)), packed % (kMaxId + 1));
    }
    // Glyph bool 201 and 202 are views of glyph int 10 and 11.
    constexpr bool IsView() const
    {
        return family == AttFamily::GlyphBool && (id == GlyphBool::Bold || id == GlyphBool::Underline);
    }
    // The stored attribute behind a key: the integer behind a view, else
    // the key itself.
    constexpr CAttKey Stored() const
    {
        if (!IsView())
            return *this;
        return id == GlyphBool::Bold ? CAttKey(GlyphInt::Weight) : CAttKey(GlyphInt::Underline);
    }
    // Throws std::out_of_range for a family or number that does not exist.
    void Check() const;

    friend constexpr bool operator==(const CAttKey& a, const CAttKey& b)
    {
        return a.family == b.family && a.id == b.id;
    }
};

// The stable name of a family ("GlyphInt", ...), used by the property form;
// false for a name that is none.
CString GetAttFamilyName(AttFamily family);
bool AttFamilyFromName(const CString& name, AttFamily& out);
// The property form of a key: its family name and number on the node. The
// reader leaves the number unchecked; false when either is missing.
void WriteAttKey(IClassProperty* node, CAttKey key);
bool ReadAttKey(IClassProperty* node, AttFamily& family, int& id);

// The value of one attribute: an integer, a float, a flag, a string or an
// attribute object (possibly none).
class CAttValue
{
public:
    enum class Kind : int
    {
        Int = 0,
        Float = 1,
        Bool = 2,
        String = 3,
        Att = 4
    };

    CAttValue() : m_value(0) {}
    CAttValue(int v) : m_value(v) {}
    // Throws std::invalid_argument for a value that is not a number (NaN):
    // it would never compare equal to itself.
    CAttValue(double v);
    CAttValue(bool v) : m_value(v) {}
    CAttValue(const CString& v) : m_value(v) {}
    CAttValue(Kernel::CPtr<const CAtt> v);
    CAttValue(const CAtt* v);

    Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    // The value; the wrong kind answers zero, false, empty or null.
    int GetInt() const;
    double GetFloat() const;
    bool GetBool() const;
    CString GetString() const;
    const CAtt* GetAtt() const;
    const Kernel::CPtr<const CAtt>& GetAttPtr() const;

    bool operator==(const CAttValue& other) const;
    bool operator!=(const CAttValue& other) const { return !(*this == other); }
    size_t GetHash() const;

    // The kind every attribute of the family holds.
    static Kind KindOf(AttFamily family);
    // The value an attribute holds when nothing sets it.
    static CAttValue GetDefault(CAttKey key);

    // The class an attribute object of the key must be of (CAtt where the
    // number does not fix one), and of an edit applied to it (null where
    // the attribute takes no edits).
    static const CRuntimeClass* ClassOf(CAttKey key);
    static const CRuntimeClass* EditClassOf(CAttKey key);

    // Archive form: the kind as a BYTE, then the value (LONG, double, bool,
    // string, or the attribute as an archive object). Reading refuses a
    // kind other than `expected` with CArchiveException::badIndex, and an
    // attribute object not of attClass (CAtt when null) with badClass before
    // it is made.
    void Serialize(CArchive& ar, Kind expected, const CRuntimeClass* attClass = nullptr);
    // Property form: the value under key, or the attribute object as a
    // child of that name.
    void WriteProperty(IClassProperty* node, const CString& key) const;
    // False when the key is missing or does not hold a value of the kind.
    bool ReadProperty(IClassProperty* node, const CString& key, Kind kind);

private:
    std::variant<int, double, bool, CString, Kernel::CPtr<const CAtt>> m_value;
};

} // namespace Story
