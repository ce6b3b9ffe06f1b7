#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/story/layout/VAlignTypes.h"

template <typename Owner> class AttributeTable;

class PropertyExchange;
namespace VorelGDI {
class CFill;
}
namespace Story {
class CGlyphAttsFlat;
class CParaAttsFlat;
} // namespace Story

// The look one group of a calendar's cells had before calendars took it
// from the table format: carried, stored and read back, not used to build.
class CalendarAutoFormat : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CalendarAutoFormat)
public:
    // The fill, see-through, text and paragraph values and the alignment.
    static const AttributeTable<CalendarAutoFormat>& GetAttributeTable();

    CalendarAutoFormat();
    CalendarAutoFormat(const CalendarAutoFormat& other);
    CalendarAutoFormat& operator=(const CalendarAutoFormat&) = delete;
    ~CalendarAutoFormat() override;

    const VorelGDI::CFill* GetFill() const { return m_fill.get(); }
    const VorelGDI::CFill* GetTrans() const { return m_trans.get(); }
    const Story::CGlyphAttsFlat* GetGlyphAtts() const { return m_glyphAtts.get(); }
    const Story::CParaAttsFlat* GetParaAtts() const { return m_paraAtts.get(); }
    Story::VAlign::Type GetVAlign() const { return m_vAlign; }
    bool IsVAlignValid() const { return m_bVAlignValid; }

    // Each keeps a clone or copy of the argument, or nothing for null.
    void SetFill(const VorelGDI::CFill* fill);
    void SetTrans(const VorelGDI::CFill* trans);
    void SetGlyphAtts(const Story::CGlyphAttsFlat* atts);
    void SetParaAtts(const Story::CParaAttsFlat* atts);
    // An older archive's alignment: with one it is valid, without it the
    // centre and not valid.
    void SetStoredVAlign(const int* value);

    // Schema 0.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::unique_ptr<VorelGDI::CFill> m_fill;
    std::unique_ptr<VorelGDI::CFill> m_trans;
    std::unique_ptr<Story::CGlyphAttsFlat> m_glyphAtts;
    std::unique_ptr<Story::CParaAttsFlat> m_paraAtts;
    Story::VAlign::Type m_vAlign = Story::VAlign::Type(1);
    bool m_bVAlignValid = false;
};
