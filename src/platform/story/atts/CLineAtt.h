#pragma once

#include "platform/mfc/Types.h"
#include "platform/story/atts/CAtt.h"

template <typename Owner> class AttributeTable;

namespace Story {

// A paragraph rule (paragraph attributes 3 above and 4 below, and note
// separators): a line of a width and colour, with a gap to the text. The
// program substitutes its own rule class with line styles and fills; the
// engine asks any rule only for its height and whether it is shown.
class CLineAtt : public CAtt
{
    DECLARE_SERIAL(CLineAtt)
public:
    static const AttributeTable<CLineAtt>& GetAttributeTable();

    CLineAtt() = default;
    CLineAtt(int width, DWORD rgb, int gap = 0) : m_nWidth(width), m_rgb(rgb & 0xFFFFFF), m_nGap(gap) {}
    CLineAtt(const CLineAtt&) = default;
    CLineAtt& operator=(const CLineAtt&) = default;

    // The space the rule takes: when shown, its width and gap; else 0.
    virtual int GetRuleHeight() const;
    // Switched on and of a width above 0.
    virtual bool IsShown() const;

    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width) { m_nWidth = width; }
    DWORD GetRGB() const { return m_rgb; }
    void SetRGB(DWORD rgb) { m_rgb = rgb & 0xFFFFFF; }
    int GetGap() const { return m_nGap; }
    void SetGap(int gap) { m_nGap = gap; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool on) { m_bEnabled = on; }

    size_t GetHash() const override;
    bool IsScalable(double sx, double sy) const override;
    Kernel::CPtr<CAtt> MakeScaled(double sx, double sy) const override;
    CLineAtt* Clone() const override { return new CLineAtt(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    int m_nWidth = 0;
    DWORD m_rgb = 0;
    int m_nGap = 0;
    bool m_bEnabled = true;
};

} // namespace Story
