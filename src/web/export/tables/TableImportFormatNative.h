#pragma once

#include "platform/table/CImportFormatIClassProperty.h"

// The program's own cells pasted into a table, described for the HTML
// editing the options allow.
class TableImportFormatNative : public Table::CImportFormatIClassProperty
{
public:
    // The kinds the table importer offers, in its order.
    static constexpr int kKinds[] = {1, 3, 9, 255, 8};

    explicit TableImportFormatNative(int kind) : CImportFormatIClassProperty(kind) {}
    TableImportFormatNative(const TableImportFormatNative& other) = default;
    ~TableImportFormatNative() override;

    int GetKind() const { return GetOptions(); }
    CString GetDescription() const override;
    Table::CImportFormat* Clone() const override { return new TableImportFormatNative(*this); }
};
