/*
 * Carries single attribute values and their keys between memory, the archive and property nodes. A
 * CAttValue keeps its value in a variant whose index is also its kind, and the family of a key
 * decides which kind belongs there. The archive reader gets the expected kind and class from its
 * caller and throws on a mismatch, while the property reader answers false. The tables for
 * defaults, object classes and edit classes are chosen by key, and the delta code relies on them
 * to recognise cleared attributes and to refuse wrong objects.
 */
#include "platform/story/atts/CAttValue.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/CTabStopsDelta.h"

namespace Story {

namespace {

// Indexed by the number of the AttFamily, so the order must follow that enum. WriteAttKey stores
// these names, so a renamed family could no longer be read from nodes written before.
const char16_t* const kFamilyNames[kAttFamilyCount] = {
    u"GlyphInt", u"GlyphFloat", u"GlyphBool", u"GlyphString", u"GlyphAtt",
    u"ParaInt",  u"ParaFloat",  u"ParaBool",  u"ParaString",  u"ParaAtt"};

} // namespace

// Keeps Packed reversible. Number 1024 in GlyphInt would pack to 0 * 1024 + 1024, which FromPacked
// turns into GlyphFloat number 0. Only the range is tested, so a number that no attribute uses
// still passes.
void CAttKey::Check() const
{
    const int f = static_cast<int>(family);
    if (f < 0 || f >= kAttFamilyCount)
        throw std::out_of_range("text attribute family out of range");
    if (id < 0 || id > kMaxId)
        throw std::out_of_range("text attribute number out of range");
}

// A family outside the enum gives an empty name here, where Check would throw.
CString GetAttFamilyName(AttFamily family)
{
    const int f = static_cast<int>(family);
    if (f < 0 || f >= kAttFamilyCount)
        return CString();
    return CString(kFamilyNames[f]);
}

// Leaves out untouched when no name matches.
bool AttFamilyFromName(const CString& name, AttFamily& out)
{
    for (int f = 0; f < kAttFamilyCount; ++f) {
        if (name == CString(kFamilyNames[f])) {
            out = static_cast<AttFamily>(f);
            return true;
        }
    }
    return false;
}

void WriteAttKey(IClassProperty* node, CAttKey key)
{
    node->SetValue(CString(u"Family"), CVariant(GetAttFamilyName(key.family)));
    node->SetValue(CString(u"Id"), CVariant(key.id));
}

// On failure the outputs may be half filled: family is already set when only the number is
// missing, so callers must not use either after false.
bool ReadAttKey(IClassProperty* node, AttFamily& family, int& id)
{
    CVariant v;
    CString name;
    if (!node->GetValue(CString(u"Family"), v) || !v.ToString(name) || !AttFamilyFromName(name, family))
        return false;
    return node->GetValue(CString(u"Id"), v) && v.ToInt(id);
}

CAttValue::CAttValue(double v) : m_value(v)
{
    if (std::isnan(v))
        throw std::invalid_argument("a text attribute cannot hold NaN");
    if (v == 0.0)
        m_value = 0.0; // one zero, so that -0.0 and 0.0 share a set
}

CAttValue::CAttValue(Kernel::CPtr<const CAtt> v) : m_value(std::move(v))
{
}

CAttValue::CAttValue(const CAtt* v) : m_value(Kernel::CPtr<const CAtt>(v))
{
}

int CAttValue::GetInt() const
{
    // std::get_if gives null for another alternative, where std::get would throw; the getters
    // below rest on this for their fallback values.
    const int* v = std::get_if<int>(&m_value);
    return v ? *v : 0;
}

double CAttValue::GetFloat() const
{
    const double* v = std::get_if<double>(&m_value);
    return v ? *v : 0.0;
}

bool CAttValue::GetBool() const
{
    const bool* v = std::get_if<bool>(&m_value);
    return v ? *v : false;
}

CString CAttValue::GetString() const
{
    const CString* v = std::get_if<CString>(&m_value);
    return v ? *v : CString();
}

const CAtt* CAttValue::GetAtt() const
{
    return GetAttPtr().get();
}

const Kernel::CPtr<const CAtt>& CAttValue::GetAttPtr() const
{
    // The result is a reference, so the fallback has to outlive the call. In the other case the
    // reference points into this value and lasts only until it changes or is destroyed.
    static const Kernel::CPtr<const CAtt> none;
    const auto* v = std::get_if<Kernel::CPtr<const CAtt>>(&m_value);
    return v ? *v : none;
}

bool CAttValue::operator==(const CAttValue& other) const
{
    // Kinds never convert into each other: int 0, float 0.0 and false are three unequal values.
    if (m_value.index() != other.m_value.index())
        return false;
    // Objects compare by content, so two separately made but equal attributes count as the same
    // value. GetHash follows the same rule through AttHash.
    if (GetKind() == Kind::Att)
        return AttEquals(GetAtt(), other.GetAtt());
    return m_value == other.m_value;
}

size_t CAttValue::GetHash() const
{
    size_t h = m_value.index();
    switch (GetKind()) {
    case Kind::Int:
        return HashCombine(h, std::hash<int>()(GetInt()));
    case Kind::Float:
        return HashCombine(h, std::hash<double>()(GetFloat()));
    case Kind::Bool:
        return HashCombine(h, GetBool() ? 1 : 0);
    case Kind::String:
        return HashCombine(h, qHash(GetString()));
    case Kind::Att:
        return HashCombine(h, AttHash(GetAtt()));
    }
    return h;
}

// Works because both sides list their five families in the order of Kind: ParaString is 8, and 8 %
// 5 is 3, Kind::String. The families, Kind and the alternatives of m_value have to keep the same
// order.
CAttValue::Kind CAttValue::KindOf(AttFamily family)
{
    return static_cast<Kind>(static_cast<int>(family) % 5);
}

// The value returned must be of the kind KindOf gives for the family. A default of 1 instead of
// 1.0 for a float would be an int value and unequal to a stored 1.0, so the delta code would no
// longer see that attribute as being at its default.
CAttValue CAttValue::GetDefault(CAttKey key)
{
    switch (key.family) {
    case AttFamily::GlyphInt:
        switch (key.id) {
        case GlyphInt::Size:
            return 12000;
        case GlyphInt::Weight:
            return 400;
        case GlyphInt::Language:
            return 1033; // US English
        default:
            return 0;
        }
    case AttFamily::GlyphFloat:
        return key.id == GlyphFloat::WidthFraction ? 1.0 : 0.0;
    case AttFamily::GlyphBool:
        return false;
    case AttFamily::GlyphString:
        return key.id == GlyphString::FontName ? CString(u"Times New Roman") : CString();
    case AttFamily::GlyphAtt:
        if (key.id == GlyphAtt::Colour) {
            // Made on first use and then shared by later calls, which is possible because
            // attributes do not change once handed out.
            static const Kernel::CPtr<const CAtt> black(new CColorRGBAtt(0));
            return black;
        }
        return Kernel::CPtr<const CAtt>();
    case AttFamily::ParaInt:
        return 0;
    case AttFamily::ParaFloat:
        return key.id == ParaFloat::LineSpacing ? 1.0 : 0.0;
    case AttFamily::ParaBool:
        return false;
    case AttFamily::ParaString:
        return CString();
    case AttFamily::ParaAtt:
        return Kernel::CPtr<const CAtt>();
    }
    return 0;
}

// The delta reader passes this class to Serialize, so that a wrong object is refused while
// reading. Keys without an entry, those of non-object families included, fall through to CAtt.
const CRuntimeClass* CAttValue::ClassOf(CAttKey key)
{
    if (key.family == AttFamily::GlyphAtt) {
        switch (key.id) {
        case GlyphAtt::HyperLink:
            return RUNTIME_CLASS(CHyperLinkAtt);
        case GlyphAtt::Colour:
        case GlyphAtt::Highlight:
        case GlyphAtt::LineColour:
            return RUNTIME_CLASS(CColorAtt);
        default:
            break;
        }
    } else if (key.family == AttFamily::ParaAtt) {
        switch (key.id) {
        case ParaAtt::List:
            return RUNTIME_CLASS(CListAtts);
        case ParaAtt::DropCap:
            return RUNTIME_CLASS(CDropCapAtts);
        case ParaAtt::TabStops:
            return RUNTIME_CLASS(CTabStops);
        case ParaAtt::RuleAbove:
        case ParaAtt::RuleBelow:
            return RUNTIME_CLASS(CLineAtt);
        default:
            break;
        }
    }
    return RUNTIME_CLASS(CAtt);
}

const CRuntimeClass* CAttValue::EditClassOf(CAttKey key)
{
    // Null is the sign by which CAttsDeltaBase::CheckEntry refuses an edit on other keys.
    return key == CAttKey(ParaAtt::TabStops) ? RUNTIME_CLASS(CTabStopsDelta) : nullptr;
}

// Storing writes whatever kind the value has and ignores expected and attClass; these two guide
// reading only.
void CAttValue::Serialize(CArchive& ar, Kind expected, const CRuntimeClass* attClass)
{
    if (ar.IsStoring()) {
        ar << BYTE(GetKind());
        switch (GetKind()) {
        case Kind::Int:
            ar << LONG(GetInt());
            break;
        case Kind::Float:
            ar << GetFloat();
            break;
        case Kind::Bool:
            ar << GetBool();
            break;
        case Kind::String:
            ar << GetString();
            break;
        case Kind::Att:
            ar.WriteObject(GetAtt());
            break;
        }
        return;
    }
    BYTE kind = 0;
    ar >> kind;
    // Tested before the value is read, because the kind decides how many bytes follow. With Float
    // expected, a stored 0 (Int) ends here.
    if (kind != BYTE(expected))
        throw CArchiveException(CArchiveException::badIndex);
    switch (expected) {
    case Kind::Int: {
        LONG v = 0;
        ar >> v;
        m_value = int(v);
        break;
    }
    case Kind::Float: {
        double v = 0;
        ar >> v;
        // Tested ahead of the constructor, which would throw std::invalid_argument where readers
        // of an archive expect a CArchiveException. The constructor is still used afterwards, to
        // turn -0.0 into 0.0.
        if (std::isnan(v))
            throw CArchiveException(CArchiveException::badIndex);
        *this = CAttValue(v);
        break;
    }
    case Kind::Bool: {
        bool v = false;
        ar >> v;
        m_value = v;
        break;
    }
    case Kind::String: {
        CString v;
        ar >> v;
        m_value = v;
        break;
    }
    case Kind::Att: {
        // Shared: an attribute read earlier may come back, but not one still
        // being read (the archive refuses that), which would hold itself.
        CObject* object = ar.ReadObject(attClass ? attClass : RUNTIME_CLASS(CAtt));
        // The static cast relies on ReadObject having held the object to the class passed in. A
        // null object is accepted and means that the attribute holds none.
        m_value = Kernel::CPtr<const CAtt>(static_cast<CAtt*>(object));
        // A set read here may be dropped for an equal shared one, taking
        // this object with it; later back references in the archive still
        // point at it.
        if (object) {
            struct Keeper : CArchiveKeeper
            {
                Kernel::CPtr<const CAtt> att;
            };
            auto keeper = std::make_unique<Keeper>();
            keeper->att = std::get<Kernel::CPtr<const CAtt>>(m_value);
            ar.Keep(std::move(keeper));
        }
        break;
    }
    }
}

void CAttValue::WriteProperty(IClassProperty* node, const CString& key) const
{
    switch (GetKind()) {
    case Kind::Int:
        node->SetValue(key, CVariant(GetInt()));
        break;
    case Kind::Float:
        node->SetValue(key, CVariant(GetFloat()));
        break;
    case Kind::Bool:
        node->SetValue(key, CVariant(GetBool()));
        break;
    case Kind::String:
        node->SetValue(key, CVariant(GetString()));
        break;
    case Kind::Att:
        // An attribute that holds no object leaves no child on the node, and ReadProperty takes
        // the missing child as null.
        if (const CAtt* att = GetAtt())
            VorelGDI::Props::WriteObject(node, key, const_cast<CAtt*>(att));
        break;
    }
}

// A failed read leaves the value as it was, since m_value is assigned only after the conversion
// has succeeded.
bool CAttValue::ReadProperty(IClassProperty* node, const CString& key, Kind kind)
{
    if (kind == Kind::Att) {
        bool found = false;
        // Asks only for some CAtt; whether the class suits the key is for the caller to check, as
        // this function does not know the key.
        IPropHandler* handler = VorelGDI::Props::ReadObject(node, key, RUNTIME_CLASS(CAtt), found);
        if (!found) {
            m_value = Kernel::CPtr<const CAtt>();
            return true; // no object written: the attribute holds none
        }
        CAtt* att = dynamic_cast<CAtt*>(handler);
        if (!att)
            return false;
        m_value = Kernel::CPtr<const CAtt>(att);
        return true;
    }
    CVariant v;
    if (!node->GetValue(key, v))
        return false;
    switch (kind) {
    case Kind::Int: {
        int i = 0;
        if (!v.ToInt(i))
            return false;
        m_value = i;
        return true;
    }
    case Kind::Float: {
        double d = 0;
        // NaN has to be caught here, as the constructor would throw instead of answering false.
        if (!v.ToDouble(d) || std::isnan(d))
            return false;
        *this = CAttValue(d);
        return true;
    }
    case Kind::Bool: {
        bool b = false;
        if (!v.ToBool(b))
            return false;
        m_value = b;
        return true;
    }
    case Kind::String: {
        CString s;
        if (!v.ToString(s))
            return false;
        m_value = s;
        return true;
    }
    // Handled before the switch; listed so that the switch names each kind.
    case Kind::Att:
        break;
    }
    return false;
}

} // namespace Story
