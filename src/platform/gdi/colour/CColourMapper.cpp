#include "platform/gdi/colour/CColourMapper.h"

#include <QVector>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CColourMapper, VCObject, 1)

namespace {
constexpr BYTE kMapperVersion = 1;
// A source word and the smallest inline colour.
constexpr UINT kMinEntryBytes = 8;
const CString kEntryKey(u"_item");
} // namespace

CColourMapper::CColourMapper(const CColourMapper& other) = default;
CColourMapper& CColourMapper::operator=(const CColourMapper& other) = default;
CColourMapper::~CColourMapper() = default;

void CColourMapper::SetMapping(DWORD source, const CColour& replacement)
{
    m_map[source & 0xFFFFFF] = Kernel::ClonePtr<CColour>(replacement.Clone());
}

void CColourMapper::RemoveMapping(DWORD source)
{
    m_map.erase(source & 0xFFFFFF);
}

void CColourMapper::RemoveAll()
{
    m_map.clear();
}

const CColour* CColourMapper::GetMapping(DWORD source) const
{
    const auto found = m_map.find(source & 0xFFFFFF);
    return found == m_map.end() ? nullptr : found->second.get();
}

DWORD CColourMapper::MapRGB(DWORD word) const
{
    const CColour* replacement = GetMapping(word);
    return (replacement ? replacement->GetTintedRGB() : word) & 0xFFFFFF;
}

bool CColourMapper::operator==(const CColourMapper& other) const
{
    if (m_map.size() != other.m_map.size())
        return false;
    for (auto a = m_map.begin(), b = other.m_map.begin(); a != m_map.end(); ++a, ++b)
        if (a->first != b->first || *a->second != *b->second)
            return false;
    return true;
}

void CColourMapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kMapperVersion;
        ar.WriteCount(m_map.size());
        for (const auto& [source, colour] : m_map) {
            ar << ULONG(source);
            CColour::WriteInline(ar, *colour);
        }
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kMapperVersion)
        throw CArchiveException(CArchiveException::badSchema);
    const ULONGLONG count = ar.ReadCount(kMinEntryBytes);
    std::map<DWORD, Kernel::ClonePtr<CColour>> read;
    for (ULONGLONG i = 0; i < count; ++i) {
        ULONG source = 0;
        ar >> source;
        if (source > 0xFFFFFF || (!read.empty() && source <= read.rbegin()->first))
            throw CArchiveException(CArchiveException::genericException);
        read.emplace_hint(read.end(), DWORD(source), Kernel::ClonePtr<CColour>(CColour::ReadInline(ar)));
    }
    m_map = std::move(read);
}

bool CColourMapper::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        for (const auto& [source, colour] : m_map) {
            IClassProperty* child = node->AddChild(kEntryKey);
            PropertyExchange entry = ex.Child(child);
            DWORD word = source;
            Props::ExchangeRequired(entry, u"Source", word);
            Props::WriteObject(child, u"Colour", colour.get());
        }
        return true;
    }
    QVector<IClassProperty*> children;
    node->GetChildren(kEntryKey, children);
    std::map<DWORD, Kernel::ClonePtr<CColour>> read;
    for (IClassProperty* child : children) {
        PropertyExchange entry = ex.Child(child);
        DWORD source = 0xFFFFFFFF;
        if (!Props::ExchangeRequired(entry, u"Source", source) || source > 0xFFFFFF || read.count(source))
            return false;
        bool found = false;
        std::unique_ptr<CColour> colour = Props::ReadOwnedObject<CColour>(child, u"Colour", found);
        if (!colour)
            return false;
        read.emplace(source, Kernel::ClonePtr<CColour>(colour.release()));
    }
    m_map = std::move(read);
    return true;
}

CArchive& operator>>(CArchive& ar, CColourMapper*& mapper)
{
    mapper = static_cast<CColourMapper*>(ar.ReadNewObject(RUNTIME_CLASS(CColourMapper)));
    return ar;
}

} // namespace VorelGDI
