#pragma once

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CArchive;
class IClassProperty;
class PropertyExchange;

// A named sheet size: its unit (the unit the user gave it in, with a scale),
// its name, its width and height in document units and a flag word.
class PageSize : public VCObject
{
    DECLARE_SERIAL(PageSize)

public:
    // Document units at scale 1.
    static constexpr int DefaultUnit = 5;

    // Paper number 1 (Letter).
    PageSize();
    // The printer's paper of that number; an unknown number gives Letter.
    explicit PageSize(int paperNumber);
    PageSize(const CString& name, LONG width, LONG height);
    PageSize(const PageSize& other);
    PageSize& operator=(const PageSize& other);
    ~PageSize() override = default;

    // Name ignoring case, size and unit; the flag is not compared.
    bool operator==(const PageSize& other) const;
    bool operator!=(const PageSize& other) const { return !(*this == other); }

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    LONG GetWidth() const { return m_nWidth; }
    LONG GetHeight() const { return m_nHeight; }
    void SetSize(LONG width, LONG height);
    int GetUnit() const { return m_nUnit; }
    double GetUnitScale() const { return m_dUnitScale; }
    void SetUnit(int unit, double scale);
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD flags) { m_dwFlags = flags; }

    // Schema 0, unit (type and scale), flag, size, name.
    void Serialize(CArchive& ar) override;
    // "Unit", "UnitScale", "Flags", "Width", "Height", "Name".
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    bool ExchangeProperties(PropertyExchange& ex);

    int m_nUnit = DefaultUnit;
    double m_dUnitScale = 1.0;
    CString m_strName;
    LONG m_nWidth = 0;
    LONG m_nHeight = 0;
    DWORD m_dwFlags = 0;
};
