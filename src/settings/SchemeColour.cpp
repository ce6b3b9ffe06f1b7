/*
 * Implements a colour kept as an index and a counted pointer to a shared scheme, looked up afresh
 * on each GetSchemeColour call, so a change in the scheme shows without touching this object. One
 * attribute table serves both stored forms: Serialize for the archive and ExchangeProperties for
 * named properties. Its two rows leave the details to SchemeIndex, which keeps the index in range,
 * and SchemeReference, which decides where a loaded scheme comes from and how it is shared.
 */
#include "settings/SchemeColour.h"

#include <memory>

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(SchemeColour, VorelGDI::CRefColour, 1)

namespace {

constexpr int kSchema = 0;

bool IsValidIndex(int index)
{
    return index >= 0 && index < int(ColourScheme::kColourCount);
}

} // namespace

SchemeColour::SchemeColour() = default;

// An index outside the scheme becomes 0 instead of failing: with eleven colours, both -1 and 11
// give 0.
SchemeColour::SchemeColour(int index, ColourScheme* scheme) : m_nIndex(IsValidIndex(index) ? index : 0)
{
    m_pScheme.Reset(scheme);
}

SchemeColour::SchemeColour(const VorelGDI::CRefColour& other)
    : VorelGDI::CRefColour(other.GetName(), other.GetTint(), other.GetAlpha())
{
    // The base takes only name, tint and alpha, so the cast finds out whether there is an index
    // and a scheme to take as well. Any other referring colour leaves index 0 and no scheme.
    if (const auto* scheme = dynamic_cast<const SchemeColour*>(&other)) {
        m_nIndex = scheme->m_nIndex;
        m_pScheme = scheme->m_pScheme;
    }
}

SchemeColour::SchemeColour(const SchemeColour& other) = default;
SchemeColour& SchemeColour::operator=(const SchemeColour& other) = default;
SchemeColour::~SchemeColour() = default;

VorelGDI::CColour* SchemeColour::GetSchemeColour() const
{
    // The cast to UINT counts on an index that is not negative; the constructor and the archive
    // read let no other through.
    return m_pScheme ? m_pScheme->GetColour(UINT(m_nIndex)) : nullptr;
}

ColourScheme* SchemeColour::GetScheme() const
{
    return m_pScheme.get();
}

void SchemeColour::SetScheme(ColourScheme* scheme)
{
    m_pScheme.Reset(scheme);
}

CString SchemeColour::GetDisplayName()
{
    UINT id = 0;
    switch (m_nIndex) {
    case ColourScheme::Hyperlink:
        id = 3345;
        break;
    case ColourScheme::FollowedHyperlink:
        id = 2540;
        break;
    case ColourScheme::Background:
        id = 1305;
        break;
    case ColourScheme::HoverColour:
        id = 1074;
        break;
    case ColourScheme::RolloverHyperlink:
        id = 5113;
        break;
    case ColourScheme::PageBackground:
        id = 4353;
        break;
    default:
        break;
    }
    CString name;
    // An id of 0 marks an index without a name of its own. Its number is shown counting from one,
    // so index 3 reads as 4.
    if (id)
        name = LoadResString(id);
    else
        name.Format(LoadResString(5346), m_nIndex + 1);
    SetName(name);
    return name;
}

bool SchemeColour::IsEqual(const VorelGDI::CColour& other) const
{
    // Only a SchemeColour may be passed, as the cast does not check. Schemes are compared by
    // address here, unlike in SchemeReference::Equal, which also accepts equal contents.
    const auto& scheme = static_cast<const SchemeColour&>(other);
    return m_nIndex == scheme.m_nIndex && m_pScheme.get() == scheme.m_pScheme.get();
}

namespace {

// Holds one count on a scheme for as long as the archive owns the keeper.
class KeptScheme : public CArchiveKeeper
{
public:
    explicit KeptScheme(Kernel::CPtr<ColourScheme> scheme) : m_scheme(std::move(scheme)) {}

private:
    Kernel::CPtr<ColourScheme> m_scheme;
};

// The index of the scheme's colour: an int property, a word in the
// archive; an index past the scheme's colours is refused.
struct SchemeIndex : VorelGDI::PaintRows::Ranged<int, 0, int(ColourScheme::kColourCount) - 1>
{
    void Serialize(CArchive& ar, int& value) const
    {
        int index = value;
        VCFF::SerializeAsWord(ar, index);
        // Checked before the value is assigned, so a refused index leaves the field as it was.
        if (ar.IsLoading() && !IsValidIndex(index))
            throw CArchiveException(CArchiveException::genericException);
        value = index;
    }
    // Stays in range and differs from def unless seed + 1 is a multiple of the colour count: with
    // eleven colours and seed 0, def 0 gives 1 and def 10 wraps to 0.
    int Other(const int& def, int seed) const { return (def + 1 + seed) % int(ColourScheme::kColourCount); }
};

// The scheme referred to, shared. The property form holds it as a child
// object; a read in a site document takes that document's scheme instead,
// and a read elsewhere without one leaves none. The archive holds it by
// class, once for every colour of a file that names it.
struct SchemeReference
{
    using Value = Kernel::CPtr<ColourScheme>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsLoading()) {
            VCClassPropertySession* session = ex.GetNode()->GetSession();
            // Without a session, or with a document of another kind, the load goes on to the
            // stored child object below.
            if (auto* document = session ? dynamic_cast<IDornelDoc*>(session->GetDocument()) : nullptr) {
                value.Reset(document->GetColourScheme());
                return true;
            }
        }
        std::unique_ptr<ColourScheme> stored;
        if (!VorelGDI::Props::ExchangeObject(ex, CString(key), value.get(), stored,
                                             []() -> ColourScheme* { return nullptr; }))
            return false;
        // The counted pointer takes over the object read; if none was read, this clears the scheme
        // held before.
        if (ex.IsLoading())
            value.Reset(stored.release());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        Value scheme(static_cast<ColourScheme*>(ar.ReadObject(RUNTIME_CLASS(ColourScheme))));
        // Later references in the archive point back at it, even after this
        // colour lets it go.
        if (scheme)
            ar.Keep(std::make_unique<KeptScheme>(scheme));
        value = scheme;
    }
    // The same scheme, or an equal one: what a stored form carries.
    bool Equal(const Value& a, const Value& b) const
    {
        // Null equals only null, and this must be settled before the dereference below.
        if (!a || !b)
            return !a && !b;
        return a.get() == b.get() || a->IsEqual(*b);
    }
    // Copies the pointer, not the scheme, so both colours go on following the same one.
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        // The seed goes into the name to tell the schemes apart: seed 2 gives "other2".
        Value scheme(new ColourScheme);
        scheme->SetName(CString(u"other") + CString(QString::number(seed)));
        return scheme;
    }
};

} // namespace

const AttributeTable<SchemeColour>& SchemeColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = SchemeColour;
    // Built once, on the first call. The rows stand in the order of the archive, index and then
    // scheme, so swapping them would break the reading of stored files.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(SchemeColour), &VorelGDI::CColour::GetAttributeTable(),
        Field(&Self::m_nIndex, u"index", SchemeIndex{}, 0, Stored),
        Field(&Self::m_pScheme, u"scheme", SchemeReference{}, Kernel::CPtr<ColourScheme>(), Stored));
    return table;
}

void SchemeColour::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    // The colour part itself: a referring colour stores nothing more.
    VorelGDI::CColour::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

bool SchemeColour::ExchangeProperties(PropertyExchange& ex)
{
    // The level above is CColour, as in the table's parent and in Serialize, so CRefColour's own
    // exchange is not called.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this,
                                     [&] { return VorelGDI::CColour::ExchangeProperties(ex); });
}
