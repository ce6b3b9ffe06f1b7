#pragma once

#include "platform/kernel/ClonePtr.h"
#include "platform/story/atts/CLineAtt.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {
class CFill;
class CLineStyle;
} // namespace VorelGDI

// A paragraph rule with any line style and fill, also the separator above
// notes. The engine asks only for its height and whether it is shown.
class LineAtt : public Story::CLineAtt
{
    DECLARE_SERIAL(LineAtt)
public:
    // Where the rule's indents are measured from.
    enum IndentType
    {
        Column = 0,
        Indent = 1,
        Text = 2
    };

    // No line (internal ends), no fill, indents from the paragraph indents.
    LineAtt();
    LineAtt(const VorelGDI::CLineStyle* style, const VorelGDI::CFill* fill, int leftIndent, int rightIndent,
            int indentType, int gap, int gapToNext);
    LineAtt(const LineAtt& other);
    LineAtt& operator=(const LineAtt&) = delete;
    ~LineAtt() override;

    const VorelGDI::CLineStyle* GetLineStyle() const { return m_pLineStyle.get(); }
    void SetLineStyle(const VorelGDI::CLineStyle* style);
    const VorelGDI::CFill* GetLineFill() const { return m_pLineFill.get(); }
    void SetLineFill(const VorelGDI::CFill* fill);
    int GetLeftIndent() const { return m_nLeftIndent; }
    void SetLeftIndent(int value) { m_nLeftIndent = value; }
    int GetRightIndent() const { return m_nRightIndent; }
    void SetRightIndent(int value) { m_nRightIndent = value; }
    int GetLength() const { return m_nLength; }
    void SetLength(int value) { m_nLength = value; }
    int GetGap() const { return m_nGap; }
    void SetGap(int value) { m_nGap = value; }
    int GetGapToNext() const { return m_nGapToNext; }
    void SetGapToNext(int value) { m_nGapToNext = value; }
    int GetIndentType() const { return m_nIndentType; }
    void SetIndentType(int value) { m_nIndentType = value; }
    bool IsEnabled() const { return m_bEnabled; }
    // Switching on a rule without a line gives it a tenth-of-a-point solid
    // line, so that the switch shows.
    void SetEnabled(bool enabled);

    // The line's width, truncated, and both gaps while shown; else 0.
    int GetRuleHeight() const override;
    bool IsShown() const override;

    size_t GetHash() const override;
    // Rules do not scale with text; the copy keeps every field (the
    // engine's own scaling would make a plain engine rule of it).
    Kernel::CPtr<Story::CAtt> MakeScaled(double sx, double sy) const override;
    LineAtt* Clone() const override { return new LineAtt(*this); }

    // The line style and fill, the indents, gaps, length, switch and
    // indent type, after the engine rule's rows.
    static const AttributeTable<LineAtt>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const Story::CAtt& other) const override;

private:
    Kernel::ClonePtr<VorelGDI::CLineStyle> m_pLineStyle;
    Kernel::ClonePtr<VorelGDI::CFill> m_pLineFill;
    int m_nLeftIndent = 0;
    int m_nRightIndent = 0;
    int m_nLength = 0;
    int m_nGap = 0;
    int m_nGapToNext = 0;
    int m_nIndentType = Indent;
    bool m_bEnabled = true;
};
