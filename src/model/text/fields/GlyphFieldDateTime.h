#pragma once

#include <QDateTime>
#include <optional>

#include "platform/story/glyphs/CGlyphField.h"

template <typename Owner> class AttributeTable;

// The date or time of composition, in one of the format codes (0 to 4
// times, 100 to 109 dates; Story::FieldDateTime).
class GlyphFieldDateTime : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldDateTime)
public:
    static constexpr int kDefaultFormat = 100;

    GlyphFieldDateTime() = default;
    explicit GlyphFieldDateTime(int format) : m_nFormat(format) {}
    GlyphFieldDateTime(const GlyphFieldDateTime&) = default;

    int GetFormat() const { return m_nFormat; }
    void SetFormat(int format) { m_nFormat = format; }

    // The text of a format code for the time (none: the current local
    // time) in the user's locale; empty for a code outside both ranges.
    static CString FormatDateTime(int code, const std::optional<QDateTime>& time = std::nullopt);
    static bool IsTimeFormat(int code) { return code < 5; }
    static bool IsDateFormat(int code) { return code >= 100 && code <= 109; }
    // This field's text now.
    CString GetText() const override;

    CString GetDescription() const override;
    size_t GetHash() const override { return static_cast<size_t>(m_nFormat); }
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    void Serialize(CArchive& ar) override;

    static const AttributeTable<GlyphFieldDateTime>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const Story::CGlyph& other) const override;

private:
    int m_nFormat = kDefaultFormat;
};
