/*
 * Declares an integer option whose value and range are set independently of each other. No setter
 * checks one against the other, so a caller that needs the value inside the range has to see to
 * it. The members are plain integers, so defaulted copying is enough.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// An integer within bounds, published as the number.
class ScriptNavBarOptionInt : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionInt)

public:
    static const AttributeTable<ScriptNavBarOptionInt>& GetAttributeTable();

    // Leaves the value and both bounds at 0; SetRange must follow if the bounds are to mean
    // anything.
    ScriptNavBarOptionInt() = default;
    // The value comes before the bounds, and all three are int, so swapped arguments compile
    // without complaint.
    ScriptNavBarOptionInt(const CString& name, const CString& description, bool hidden, bool exported,
                          ScriptNavBarExportMethod method, int value, int minimum, int maximum);
    ScriptNavBarOptionInt(const ScriptNavBarOptionInt& other) = default;

    void Assign(const ScriptNavBarOptionInt& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionInt(*this); }
    CString GetTypeName() const override;
    CString GetValueText() const override;
    // The number; quoted for FlashVars.
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;

    int GetValue() const { return m_nValue; }
    void SetValue(int value) { m_nValue = value; }
    int GetMinimum() const { return m_nMin; }
    int GetMaximum() const { return m_nMax; }
    // Replaces both bounds and leaves the value alone: with a value of 50, SetRange(0, 10) keeps
    // 50.
    void SetRange(int minimum, int maximum)
    {
        m_nMin = minimum;
        m_nMax = maximum;
    }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_nValue = 0;
    int m_nMin = 0;
    int m_nMax = 0;
};
