#include "settings/SchemeColour.h"

#include <memory>

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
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

SchemeColour::SchemeColour(int index, ColourScheme* scheme) : m_nIndex(IsValidIndex(index) ? index : 0)
{
    m_pScheme.Reset(scheme);
}

SchemeColour::SchemeColour(const VorelGDI::CRefColour& other)
    : VorelGDI::CRefColour(other.GetName(), other.GetTint(), other.GetAlpha())
{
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
    if (id)
        name = LoadResString(id);
    else
        name.Format(LoadResString(5346), m_nIndex + 1);
    SetName(name);
    return name;
}

bool SchemeColour::IsEqual(const VorelGDI::CColour& other) const
{
    const auto& scheme = static_cast<const SchemeColour&>(other);
    return m_nIndex == scheme.m_nIndex && m_pScheme.get() == scheme.m_pScheme.get();
}

namespace {
class KeptScheme : public CArchiveKeeper
{
public:
    explicit KeptScheme(Kernel::CPtr<ColourScheme> scheme) : m_scheme(std::move(scheme)) {}

private:
    Kernel::CPtr<ColourScheme> m_scheme;
};
} // namespace

void SchemeColour::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    // The colour part itself: a referring colour stores nothing more.
    VorelGDI::CColour::Serialize(ar);
    int index = m_nIndex;
    VCFF::SerializeAsWord(ar, index);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pScheme.get());
        return;
    }
    if (!IsValidIndex(index))
        throw CArchiveException(CArchiveException::genericException);
    // Shared: several colours of one file name the same scheme.
    Kernel::CPtr<ColourScheme> scheme(static_cast<ColourScheme*>(ar.ReadObject(RUNTIME_CLASS(ColourScheme))));
    // Later references in the archive point back at it, even after this
    // colour lets it go.
    if (scheme)
        ar.Keep(std::make_unique<KeptScheme>(scheme));
    m_nIndex = index;
    m_pScheme = scheme;
}

bool SchemeColour::ExchangeProperties(PropertyExchange& ex)
{
    int index = m_nIndex;
    std::unique_ptr<ColourScheme> stored;
    IDornelDoc* document = nullptr;
    if (ex.IsLoading())
        if (VCClassPropertySession* session = ex.GetNode()->GetSession())
            document = dynamic_cast<IDornelDoc*>(session->GetDocument());
    if (!Kernel::Props::ExchangeLevel(
            ex, [&] { return VorelGDI::CColour::ExchangeProperties(ex); },
            [&] {
                if (!VorelGDI::Props::Exchange(ex, u"index", index, 0) || !IsValidIndex(index))
                    return false;
                // In a document the stored scheme is not read: the colour
                // follows the document's.
                if (document)
                    return true;
                return VorelGDI::Props::ExchangeObject(ex, u"scheme", m_pScheme.get(), stored,
                                                       []() -> ColourScheme* { return nullptr; });
            }))
        return false;
    if (ex.IsLoading()) {
        m_nIndex = index;
        if (document)
            m_pScheme.Reset(document->GetColourScheme());
        else
            m_pScheme.Reset(stored.release());
    }
    return true;
}
