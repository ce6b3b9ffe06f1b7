/*
 * Declares the cursor option, which stores only a number from 0 to 3. The same number selects the
 * keyword written on export and the text shown to the user. With no owned pointer among its own
 * fields, it can use the generated copy constructor, which Clone relies on.
 */
#pragma once

#include "platform/mfc/CStringArray.h"
#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// A CSS mouse cursor: auto, default, crosshair or pointer.
class ScriptNavBarOptionCursor : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionCursor)

public:
    static const AttributeTable<ScriptNavBarOptionCursor>& GetAttributeTable();

    ScriptNavBarOptionCursor() = default;
    ScriptNavBarOptionCursor(const CString& name, const CString& description, bool hidden, bool exported,
                             ScriptNavBarExportMethod method, int cursorType);
    ScriptNavBarOptionCursor(const ScriptNavBarOptionCursor& other) = default;

    void Assign(const ScriptNavBarOptionCursor& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    // The caller owns the returned option.
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionCursor(*this); }
    CString GetTypeName() const override { return CString(u"Cursor"); }
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;

    int GetCursorType() const { return m_nCursorType; }
    // Stored without a range check; the methods that read the number deal with values outside the
    // list.
    void SetCursorType(int type) { m_nCursorType = type; }
    // The texts shown for the four cursors, in order.
    static void GetCursorTexts(CStringArray& texts);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // 0 is auto, also the default in the attribute table.
    int m_nCursorType = 0;
};
