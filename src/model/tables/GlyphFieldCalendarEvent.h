/*
 * Declares the field that holds an event's text and whether it is a user event. There are no
 * setters: both values come from the constructor, an archive or a property exchange.
 */
#pragma once

#include "platform/story/glyphs/CGlyphField.h"

template <typename Owner> class AttributeTable;

// One public holiday or personal event shown in a calendar cell; line
// breaks are held as "\n".
class GlyphFieldCalendarEvent : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldCalendarEvent)
public:
    // Creation by runtime class needs this constructor; Serialize then fills the empty field.
    GlyphFieldCalendarEvent() = default;
    GlyphFieldCalendarEvent(bool userEvent, const CString& text) : m_strText(text), m_bUserEvent(userEvent) {}
    GlyphFieldCalendarEvent(const GlyphFieldCalendarEvent&) = default;

    const CString& GetEventText() const { return m_strText; }
    bool IsUserEvent() const { return m_bUserEvent; }

    CString GetDescription() const override;
    // Leaves out the user-event flag, which is compared in IsEqual.
    size_t GetHash() const override;
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    // Schema 0.
    void Serialize(CArchive& ar) override;

    static const AttributeTable<GlyphFieldCalendarEvent>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const Story::CGlyph& other) const override;

private:
    // Both the text shown and the source of the hash.
    CString m_strText;
    bool m_bUserEvent = false;
};
