#pragma once

#include "platform/story/glyphs/CGlyphField.h"

template <typename Owner> class AttributeTable;

// The day number of a calendar cell, optionally with its English ordinal
// suffix; a field so that the calendar can find and resize it as a unit.
class GlyphFieldCalendarDate : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldCalendarDate)
public:
    GlyphFieldCalendarDate() = default;
    // The day of the month less one.
    GlyphFieldCalendarDate(int date, bool ordinal) : m_nDate(date), m_bOrdinal(ordinal) {}
    GlyphFieldCalendarDate(const GlyphFieldCalendarDate&) = default;

    int GetDate() const { return m_nDate; }
    bool IsOrdinal() const { return m_bOrdinal; }
    // The number shown, with a suffix only for a date from 0 to 30.
    CString GetDateText() const;

    CString GetDescription() const override;
    size_t GetHash() const override { return size_t(m_nDate); }
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    // Schema 0.
    void Serialize(CArchive& ar) override;

    static const AttributeTable<GlyphFieldCalendarDate>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const Story::CGlyph& other) const override;

private:
    int m_nDate = 0;
    bool m_bOrdinal = false;
};
