#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CArchive;
class IClassProperty;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// The settings shared by the layers of one name across spreads: layers hold
// it through a counted pointer.
class LayerInfo : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount
{
    DECLARE_SERIAL(LayerInfo)

public:
    static constexpr DWORD DefaultColour = 0xA0A0A0;

    // Name "Layer 1", visible, printable, unlocked, primary, masters shown.
    LayerInfo();
    // A new object with the same values and a reference count of its own.
    LayerInfo(const LayerInfo& other);
    LayerInfo& operator=(const LayerInfo& other);
    ~LayerInfo() override = default;

    // Compares every setting but IsPrimaryLayer; the name exactly.
    bool operator==(const LayerInfo& other) const;
    bool operator!=(const LayerInfo& other) const { return !(*this == other); }

    CString GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    void SetVisible(bool visible) { m_Visible = visible; }
    void SetPrintable(bool printable) { m_Printable = printable; }
    void SetLocked(bool locked) { m_Locked = locked; }
    bool IsPrimaryLayer() const { return m_IsPrimaryLayer; }
    void SetPrimaryLayer(bool primary) { m_IsPrimaryLayer = primary; }
    void SetColour(DWORD colour) { m_Colour = colour; }
    void SetMasterpageVisible(bool visible) { m_MasterpageVisible = visible; }

    // With ignoreVisibility, true when not locked; without it, true when
    // visible and not locked.
    bool CanEdit(bool ignoreVisibility) const;

    // Schema 3; Colour from schema 2, MasterpageVisible from schema 3.
    // IsPrimaryLayer is not archived.
    void Serialize(CArchive& ar) override;

    // "Name", "Visible", "Printable", "Locked", "IsPrimaryLayer", "Colour",
    // "MasterpageVisible"; values equal to the defaults are left out.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<LayerInfo>& GetAttributeTable();

    // The flags are read directly.
    CString m_Name;
    bool m_Visible = true;
    bool m_Printable = true;
    bool m_Locked = false;
    bool m_IsPrimaryLayer = true;
    DWORD m_Colour = DefaultColour;
    bool m_MasterpageVisible = true;
};
