#include "platform/story/atts/CNoteAtts.h"

#include <stdexcept>

#include "platform/common/VCFF.h"
#include "platform/gdi/PropertyValues.h"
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

bool CNoteAtts::GetProperties(IClassProperty* node)
{
    using namespace VorelGDI::Props;
    if (!CAtt::GetProperties(node))
        return false;
    WriteInt(node, CString(u"Type"), m_nType, Note::Footnote);
    if (m_initialLine)
        WriteObject(node, CString(u"InitialLine"), const_cast<CLineAtt*>(m_initialLine.get()));
    WriteInt(node, CString(u"NumberFormat"), m_nNumberFormat, NumberFormat::Decimal);
    WriteInt(node, CString(u"Start"), m_nStart, 1);
    return true;
}

bool CNoteAtts::SetProperties(IClassProperty* node)
{
    using namespace VorelGDI::Props;
    if (!CAtt::SetProperties(node))
        return false;
    int type = m_nType, format = m_nNumberFormat, start = m_nStart;
    if (!ReadInt(node, CString(u"Type"), type, Note::Footnote) || !IsNoteType(type) ||
        !ReadInt(node, CString(u"NumberFormat"), format, NumberFormat::Decimal) || !IsFormat(format) ||
        !ReadInt(node, CString(u"Start"), start, 1))
        return false;
    bool found = false;
    IPropHandler* handler = ReadObject(node, CString(u"InitialLine"), RUNTIME_CLASS(CLineAtt), found);
    Kernel::CPtr<const CLineAtt> line;
    if (found) {
        auto* read = dynamic_cast<CLineAtt*>(handler);
        if (!read)
            return false;
        line = Kernel::CPtr<const CLineAtt>(read);
    }
    m_nType = type;
    m_initialLine = line;
    m_nNumberFormat = format;
    m_nStart = start;
    return true;
}

} // namespace Story
