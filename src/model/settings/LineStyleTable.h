#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/ClonePtr.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {
class CLineStyle;
} // namespace VorelGDI

// An ordered list of line styles that the table owns. Stored in an archive
// (schema 0, a count, each style with its class) or as named properties
// (an "_item" per style under "Styles", left out when empty).
class LineStyleTable : public VCObject
{
    DECLARE_SERIAL(LineStyleTable)

public:
    using Styles = std::vector<Kernel::ClonePtr<VorelGDI::CLineStyle>>;

    LineStyleTable();
    LineStyleTable(const LineStyleTable& other);
    LineStyleTable& operator=(const LineStyleTable& other);
    ~LineStyleTable() override;

    int GetCount() const { return int(m_styles.size()); }
    // Style i, kept by the table; CInvalidArgException for a bad index.
    VorelGDI::CLineStyle* GetAt(int i) const;
    void RemoveAt(int i);
    void RemoveAll();
    // Takes ownership.
    void Add(VorelGDI::CLineStyle* style);
    // Copies of the other's styles in place of this table's.
    void CopyFrom(const LineStyleTable& other);
    bool operator==(const LineStyleTable& other) const;

    // Reading empties the table first; a count the archive cannot hold, or
    // an object that is no line style, fails the read (CArchiveException).
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    // A missing "Styles" key leaves the table as it is; an item that holds
    // no line style is left out and the answer is false.
    bool SetProperties(IClassProperty* node) override;

    static const AttributeTable<LineStyleTable>& GetAttributeTable();

private:
    Styles m_styles;
};
