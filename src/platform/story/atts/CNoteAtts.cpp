#include "platform/story/atts/CNoteAtts.h"

#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

#include <QHash>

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

bool IsRestart(int restart)
{
    return restart == NoteRestart::Story || restart == NoteRestart::Column || restart == NoteRestart::Page ||
           restart == NoteRestart::Frame;
}

bool IsPosition(int position)
{
    return position == NotePosition::BottomOfColumn || position == NotePosition::EndOfStory;
}

void CheckStyleIndex(int index)
{
    if (index < 0 || index > 1)
        throw std::out_of_range("note style index out of range");
}

} // namespace

int ToRestart(int breakType)
{
    constexpr int kAboveBreaks = NoteRestart::Column - 1;
    return kAboveBreaks + breakType;
}

CNoteAtts::CNoteAtts(int type)
{
    if (!IsNoteType(type))
        throw std::out_of_range("note type out of range");
    m_nType = type;
}

CString CNoteAtts::GetDefaultStyleName(int type, int index)
{
    CheckStyleIndex(index);
    static const char16_t* const names[2][2] = {{u"Footnote Reference", u"Footnote Text"},
                                                {u"Endnote Reference", u"Endnote Text"}};
    return CString(names[type == Note::Endnote ? 1 : 0][index]);
}


void CNoteAtts::SetRestart(int restart)
{
    if (!IsRestart(restart))
        throw std::out_of_range("note restart out of range");
    m_nRestart = restart;
}

void CNoteAtts::SetPosition(int position)
{
    if (!IsPosition(position))
        throw std::out_of_range("note position out of range");
    m_nPosition = position;
}

CString CNoteAtts::GetStyleName(int index) const
{
    CheckStyleIndex(index);
    return m_strStyleNames[index].IsEmpty() ? GetDefaultStyleName(m_nType, index) : m_strStyleNames[index];
}

void CNoteAtts::SetStyleName(int index, const CString& name)
{
    CheckStyleIndex(index);
    m_strStyleNames[index] = name;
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
    h = HashCombine(h, size_t(unsigned(m_nStart)));
    h = HashCombine(h, qHash(m_strCustomFormat.ToQString()));
    h = HashCombine(h, size_t(m_nRestart) * 31 + size_t(m_nPosition));
    h = HashCombine(h, size_t(unsigned(m_nInitialGap)) * 31 + size_t(unsigned(m_nInterNoteGap)));
    for (const CString& name : m_strStyleNames)
        h = HashCombine(h, qHash(name.ToQString()));
    return h;
}

bool CNoteAtts::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CNoteAtts&>(other);
    return m_nType == o.m_nType && AttEquals(m_initialLine.get(), o.m_initialLine.get()) &&
           m_nNumberFormat == o.m_nNumberFormat && m_nStart == o.m_nStart && m_strCustomFormat == o.m_strCustomFormat &&
           m_nRestart == o.m_nRestart && m_nPosition == o.m_nPosition && m_nInitialGap == o.m_nInitialGap &&
           m_nInterNoteGap == o.m_nInterNoteGap && m_strStyleNames[0] == o.m_strStyleNames[0] &&
           m_strStyleNames[1] == o.m_strStyleNames[1];
}

// Schema 0: type (BYTE), the separator rule as an archive object (or the
// null tag), number format (BYTE), start number (LONG). Schema 1 adds the
// custom format, restart (LONG), position (BYTE), the two gaps (LONG) and
// the two style names.
void CNoteAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    const int schema = VCFF::SerializeSchema(ar, 0, 1);
    if (ar.IsStoring()) {
        ar << BYTE(m_nType);
        ar.WriteObject(m_initialLine.get());
        ar << BYTE(m_nNumberFormat) << LONG(m_nStart);
        ar << m_strCustomFormat << LONG(m_nRestart) << BYTE(m_nPosition) << LONG(m_nInitialGap)
           << LONG(m_nInterNoteGap) << m_strStyleNames[0] << m_strStyleNames[1];
        return;
    }
    BYTE type = 0, format = 0;
    LONG start = 0;
    ar >> type;
    Kernel::CPtr<const CLineAtt> line(static_cast<CLineAtt*>(ar.ReadObject(RUNTIME_CLASS(CLineAtt))));
    ar >> format >> start;
    CString custom, names[2];
    LONG restart = NoteRestart::Story, initialGap = 0, interNoteGap = 0;
    BYTE position = NotePosition::BottomOfColumn;
    if (schema >= 1)
        ar >> custom >> restart >> position >> initialGap >> interNoteGap >> names[0] >> names[1];
    if (!IsNoteType(type) || !IsFormat(format) || !IsRestart(restart) || !IsPosition(position))
        throw CArchiveException(CArchiveException::badIndex);
    m_nType = type;
    m_initialLine = line;
    m_nNumberFormat = format;
    m_nStart = start;
    m_strCustomFormat = custom;
    m_nRestart = restart;
    m_nPosition = position;
    m_nInitialGap = initialGap;
    m_nInterNoteGap = interNoteGap;
    m_strStyleNames[0] = names[0];
    m_strStyleNames[1] = names[1];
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
        (ex.IsLoading() && !IsFormat(m_nNumberFormat)) || !Exchange(ex, CString(u"Start"), m_nStart, 1) ||
        !Exchange(ex, CString(u"CustomFormat"), m_strCustomFormat) ||
        !Exchange(ex, CString(u"Restart"), m_nRestart, int(NoteRestart::Story)) ||
        (ex.IsLoading() && !IsRestart(m_nRestart)) ||
        !Exchange(ex, CString(u"Position"), m_nPosition, int(NotePosition::BottomOfColumn)) ||
        (ex.IsLoading() && !IsPosition(m_nPosition)) || !Exchange(ex, CString(u"InitialGap"), m_nInitialGap, 0) ||
        !Exchange(ex, CString(u"InterNoteGap"), m_nInterNoteGap, 0) ||
        !Exchange(ex, CString(u"Style0"), m_strStyleNames[0]) ||
        !Exchange(ex, CString(u"Style1"), m_strStyleNames[1]))
        return false;
    if (ex.IsLoading()) {
        m_initialLine = Kernel::CPtr<const CLineAtt>(line.release());
    }
    return true;
}

} // namespace Story
