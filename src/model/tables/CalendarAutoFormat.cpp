#include "model/tables/CalendarAutoFormat.h"

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsFlat.h"

IMPLEMENT_SERIAL(CalendarAutoFormat, VCObject, 0)

namespace {

template <typename T> std::unique_ptr<T> CloneOf(const T* object)
{
    if constexpr (requires { object->Clone(); })
        return std::unique_ptr<T>(object ? object->Clone() : nullptr);
    else
        return object ? std::make_unique<T>(*object) : nullptr;
}

// An owned object of the archive; what was held before is let go.
template <typename T> void SerializeOwned(CArchive& ar, std::unique_ptr<T>& object)
{
    if (ar.IsStoring()) {
        ar.WriteObject(object.get());
        return;
    }
    CObject* read = ar.ReadNewObject(RUNTIME_CLASS(T));
    object.reset(static_cast<T*>(read));
}

} // namespace

CalendarAutoFormat::CalendarAutoFormat() = default;

CalendarAutoFormat::CalendarAutoFormat(const CalendarAutoFormat& other)
    : VCObject(), m_fill(CloneOf(other.m_fill.get())), m_trans(CloneOf(other.m_trans.get())),
      m_glyphAtts(CloneOf(other.m_glyphAtts.get())), m_paraAtts(CloneOf(other.m_paraAtts.get())),
      m_vAlign(other.m_vAlign), m_bVAlignValid(other.m_bVAlignValid)
{
}

CalendarAutoFormat::~CalendarAutoFormat() = default;

void CalendarAutoFormat::SetFill(const VorelGDI::CFill* fill)
{
    m_fill = CloneOf(fill);
}

void CalendarAutoFormat::SetTrans(const VorelGDI::CFill* trans)
{
    m_trans = CloneOf(trans);
}

void CalendarAutoFormat::SetGlyphAtts(const Story::CGlyphAttsFlat* atts)
{
    m_glyphAtts = CloneOf(atts);
}

void CalendarAutoFormat::SetParaAtts(const Story::CParaAttsFlat* atts)
{
    m_paraAtts = CloneOf(atts);
}

void CalendarAutoFormat::SetStoredVAlign(const int* value)
{
    m_vAlign = Story::VAlign::Type(value ? *value : 1);
    m_bVAlignValid = value != nullptr;
}

void CalendarAutoFormat::Serialize(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && schema != 0)
        throw CArchiveException(CArchiveException::badSchema);
    SerializeOwned(ar, m_fill);
    SerializeOwned(ar, m_trans);
    SerializeOwned(ar, m_glyphAtts);
    SerializeOwned(ar, m_paraAtts);
    int align = int(m_vAlign);
    VCFF::SerializeAsDWord(ar, align);
    VCFF::SerializeAsBool(ar, m_bVAlignValid);
    m_vAlign = Story::VAlign::Type(align);
}

bool CalendarAutoFormat::ExchangeProperties(PropertyExchange& ex)
{
    ExchangeObject(ex, u"Fill", m_fill);
    ExchangeObject(ex, u"Trans", m_trans);
    ExchangeObject(ex, u"GlyphAtts", m_glyphAtts);
    ExchangeObject(ex, u"ParaAtts", m_paraAtts);
    Kernel::Props::Exchange(ex, u"VAlignValid", m_bVAlignValid, false);
    // Read, a missing or unknown name is the centre.
    int align = ex.IsLoading() ? int(Story::VAlign::Center) : int(m_vAlign);
    ExchangeEnumOrDefault(ex, u"VAlign", align, Story::VAlign::Center,
                          Kernel::EnumTraits<Story::VAlign::Type>::c_names);
    m_vAlign = Story::VAlign::Type(align);
    return true;
}
