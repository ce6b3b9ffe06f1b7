/*
 * Declares an option made of plain values only: a second variable name, two paddings and two
 * offsets. That is why the copy constructor can be defaulted and Clone can simply use it. The
 * constructor or SetValues fills the numbers, and CollectExport turns them into text when the
 * option is published.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// A padding under the option's name and, under the rollover name, the same
// box with its content moved by the offset.
class ScriptNavBarOptionRolloverPadding : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionRolloverPadding)

public:
    static const AttributeTable<ScriptNavBarOptionRolloverPadding>& GetAttributeTable();

    // Serialization creates the object through this constructor before reading its properties, so
    // the number members need the initialisers below.
    ScriptNavBarOptionRolloverPadding() = default;
    ScriptNavBarOptionRolloverPadding(const CString& name, const CString& rolloverName,
                                      const CString& description, bool hidden, bool exported,
                                      ScriptNavBarExportMethod method, int xPadding, int yPadding,
                                      int xOffset, int yOffset);
    ScriptNavBarOptionRolloverPadding(const ScriptNavBarOptionRolloverPadding& other) = default;

    void Assign(const ScriptNavBarOptionRolloverPadding& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionRolloverPadding(*this); }
    CString GetTypeName() const override { return CString(u"Rollover Padding"); }
    CString GetValueText() const override;
    // Both variables, for CSS and CSS File only.
    void CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter, bool flash,
                       bool quoteMode, const WebEditCommand* command) const override;

    const CString& GetRolloverName() const { return m_strRolloverName; }
    // Replaces all four numbers at once and takes them as given, without a range check.
    void SetValues(int xPadding, int yPadding, int xOffset, int yOffset);
    int GetXPadding() const { return m_nXPadding; }
    int GetYPadding() const { return m_nYPadding; }
    int GetXOffset() const { return m_nXOffset; }
    int GetYOffset() const { return m_nYOffset; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strRolloverName;
    int m_nXPadding = 0;
    int m_nYPadding = 0;
    // A positive horizontal offset moves the rollover content right, a positive vertical one moves
    // it down. With both at zero the rollover padding equals the normal one.
    int m_nXOffset = 0;
    int m_nYOffset = 0;
};
