/*
 * Declares the option for a margin or padding, which keeps a property selector beside four plain
 * pixel lengths. The lengths are set together through SetLengths or the long constructor, and the
 * overrides turn them into display text and export text.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// A margin or a padding with four side lengths in pixels.
class ScriptNavBarOptionMarginPadding : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionMarginPadding)

public:
    static const AttributeTable<ScriptNavBarOptionMarginPadding>& GetAttributeTable();

    // The selector is held as a plain int and these numbers also key the name table used for
    // storing, so renumbering them would change which name goes with which property.
    enum Property
    {
        Margin = 0,
        Padding = 1
    };

    ScriptNavBarOptionMarginPadding() = default;
    ScriptNavBarOptionMarginPadding(const CString& name, const CString& description, bool hidden,
                                    bool exported, ScriptNavBarExportMethod method, int exportProperty,
                                    int top, int right, int bottom, int left);
    ScriptNavBarOptionMarginPadding(const ScriptNavBarOptionMarginPadding& other) = default;

    void Assign(const ScriptNavBarOptionMarginPadding& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    // The copy is a new object that the caller must own, for instance by passing it to a list's
    // Append.
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionMarginPadding(*this); }
    // "margin" or "padding".
    CString GetTypeName() const override;
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;

    int GetExportProperty() const { return m_nExportProperty; }
    int GetTop() const { return m_nTop; }
    int GetRight() const { return m_nRight; }
    int GetBottom() const { return m_nBottom; }
    int GetLeft() const { return m_nLeft; }
    // Takes the sides clockwise from the top, as CSS does; four adjacent ints make a swapped pair
    // easy to miss. No range is enforced here.
    void SetLengths(int top, int right, int bottom, int left);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_nExportProperty = Margin;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
    int m_nLeft = 0;
};
