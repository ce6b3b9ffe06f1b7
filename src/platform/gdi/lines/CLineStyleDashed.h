#pragma once

#include <vector>

#include "platform/gdi/lines/CLineStyle.h"
#include "platform/mfc/CString.h"

namespace VorelGDI {

// A line broken into dashes: the segments give dash and gap lengths in
// turn, in hundredths of the line's width, so a pattern keeps its look as
// the line grows.
class CLineStyleDashed : public CLineStyle
{
    DECLARE_SERIAL(CLineStyleDashed)

public:
    static const AttributeTable<CLineStyleDashed>& GetAttributeTable();
    static constexpr int DefaultWidth = 3000;
    // A pattern longer than this is refused when read.
    static constexpr int kMaxSegments = 64;

    explicit CLineStyleDashed(int width = DefaultWidth) : CLineStyle(width) {}
    CLineStyleDashed(const CLineStyleDashed&) = default;
    CLineStyleDashed& operator=(const CLineStyleDashed&) = default;
    CLineStyleDashed* Clone() const override { return new CLineStyleDashed(*this); }

    const std::vector<int>& GetSegmentSpacing() const { return m_Segments; }
    // Negative lengths count as none; more than kMaxSegments are cut.
    void SetSegmentSpacing(const std::vector<int>& segments);

    void GetLinePaint(LinePaint& paint) const override;
    // The base's form, then the count and the segments.
    void Serialize(CArchive& ar) override;

    // The segments as text ("100 100 200 100") and back; false when the text
    // holds anything but whole non-negative numbers.
    static CString FormatSegments(const std::vector<int>& segments);
    static bool ParseSegments(const CString& text, std::vector<int>& segments);

protected:
    int GetDefaultWidth() const override { return DefaultWidth; }
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CLineStyle& other) const override;

private:
    std::vector<int> m_Segments;
};

} // namespace VorelGDI
