#pragma once

#include "platform/common/VCObject.h"
#include "platform/common/VCUnit.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

class CArchive;
class IClassProperty;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// A built-in page size as the program's resources give it: the string
// number of its name and its size in document units.
struct PageSizeResource
{
    UINT nameId;
    LONG width;
    LONG height;
};

// A named page size with the unit it is shown in.
//
// Stored forms: docs/formats.md "Page size".
class PageSize : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(PageSize)

public:
    static const AttributeTable<PageSize>& GetAttributeTable();
    static constexpr int kSchema = 0;
    // The string whose entry takes the custom paper's name.
    static constexpr UINT kCustomNameId = 4387;

    PageSize() = default;
    PageSize(const PageSize& other);
    PageSize& operator=(const PageSize& other);
    PageSize(const CString& name, LONG width, LONG height);
    // Name, size and unit of the printer paper of that code.
    explicit PageSize(int paperCode);
    explicit PageSize(const PageSizeResource& entry);
    ~PageSize() override = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    LONG GetWidth() const { return m_nWidth; }
    LONG GetHeight() const { return m_nHeight; }
    CSize GetSize() const { return CSize(m_nWidth, m_nHeight); }
    void SetSize(LONG width, LONG height);
    const VCUnit& GetUnit() const { return m_Unit; }
    int GetUnitType() const { return m_Unit.GetUnitType(); }
    bool GetFlag() const { return m_bFlag; }

    // A portrait size matches one that is not landscape; any other size
    // matches a landscape one.
    bool HasSameOrientation(const PageSize& other) const;
    // Names equal ignoring case, the same size, flag and unit.
    bool IsEqual(const PageSize& other) const;

    // Schema 0: the unit kind, the flag, the size and the name.
    void Serialize(CArchive& ar) override;
    // "UnitType" (by name), "size" and "name".
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void SetUnitType(int type);
    void SetStoredSize(CSize size);

    VCUnit m_Unit{0.0, VCUnit::DocumentUnits, 1.0};
    CString m_strName;
    LONG m_nWidth = 0;
    LONG m_nHeight = 0;
    // Only archives set it; compared and kept, nothing else.
    bool m_bFlag = false;
};
