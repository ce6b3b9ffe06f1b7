#include "platform/story/atts/CNoteAtts.h"

#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CNoteAtts, CAtt, 0)

namespace {

bool IsNoteType(int type)
{
    return type == Note::Footnote || type == Note::Endnote;
}

bool IsFormat(int format)
{
    return format >= 0 && format <= NumberFormat::Format8;
}

} // namespace

CNoteAtts::CNoteAtts(int type)
{
    if (!IsNoteType(type))
        throw std::out_of_range("note type out of range");
    m_nType = type;
}

void CNoteAtts::SetInitialLine(const CLineAtt* line)
{
    m_initialLine = line ? Kernel::CPtr<const CLineAtt>(line->Clone()) : Kernel::CPtr<const CLineAtt>();
}

void CNoteAtts::SetNumberFormat(int format)
{
    if (!IsFormat(format))
        throw std::out_of_range("number format out of range");
    m_nNumberFormat = format;
}

size_t CNoteAtts::GetHash() const
{
    size_t h = HashCombine(0x207E, size_t(m_nType));
    h = HashCombine(h, AttHash(m_initialLine.get()));
    h = HashCombine(h, size_t(m_nNumberFormat));
    return HashCombine(h, size_t(unsigned(m_nStart)));
}

bool CNoteAtts::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CNoteAtts&>(other);
    return m_nType == o.m_nType && AttEquals(m_initialLine.get(), o.m_initialLine.get()) &&
           m_nNumberFormat == o.m_nNumberFormat && m_nStart == o.m_nStart;
}

// Schema 0: type (BYTE), the separator rule as an archive object (or the
// null tag), number format (BYTE), start number (LONG).
void CNoteAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << BYTE(m_nType);
        ar.WriteObject(m_initialLine.get());
        ar << BYTE(m_nNumberFormat) << LONG(m_nStart);
        return;
    }
    BYTE type = 0, format = 0;
    LONG start = 0;
    ar >> type;
    Kernel::CPtr<const CLineAtt> line(static_cast<CLineAtt*>(ar.ReadObject(RUNTIME_CLASS(CLineAtt))));
    ar >> format >> start;
    if (!IsNoteType(type) || !IsFormat(format))
        throw CArchiveException(CArchiveException::badIndex);
    m_nType = type;
    m_initialLine = line;
    m_nNumberFormat = format;
    m_nStart = start;
}

// A missing type, format or start keeps the value when the pass does not
// fill defaults; a missing rule is always none.
bool CNoteAtts::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CNoteAtts::ExchangeValues);
}

bool CNoteAtts::ExchangeValues(PropertyExchange& ex)
{
    using namespace VorelGDI::Props;
    std::unique_ptr<CLineAtt> line;
    if (!Exchange(ex, CString(u"Type"), m_nType, Note::Footnote) ||
        (ex.IsLoading() && !IsNoteType(m_nType)) ||
        !ExchangeObject(ex, CString(u"InitialLine"), const_cast<CLineAtt*>(m_initialLine.get()), line,
                        [] { return nullptr; }) ||
        !Exchange(ex, CString(u"NumberFormat"), m_nNumberFormat, NumberFormat::Decimal) ||
        (ex.IsLoading() && !IsFormat(m_nNumberFormat)) || !Exchange(ex, CString(u"Start"), m_nStart, 1))
        return false;
    if (ex.IsLoading())
        m_initialLine = Kernel::CPtr<const CLineAtt>(line.release());
    return true;
}

} // namespace Story
