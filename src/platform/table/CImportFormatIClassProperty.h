#pragma once

#include "platform/table/CImportFormatNative.h"

namespace Table {

// The program's own cells taken as its option flags say: bit 0 the cells'
// words (plain text and formulas), bit 1 their formatting, bit 3 the text
// as it was edited, with its runs and paragraph formats.
class CImportFormatIClassProperty : public CImportFormatNative
{
public:
    enum Option : int
    {
        TakesText = 1,
        TakesFormatting = 2,
        TakesEditedText = 8,
    };

    explicit CImportFormatIClassProperty(int options) : m_nOptions(options) {}
    CImportFormatIClassProperty(const CImportFormatIClassProperty& other) = default;
    ~CImportFormatIClassProperty() override = default;

    int GetOptions() const { return m_nOptions; }
    CString GetDescription() const override;
    CImportFormat* Clone() const override { return new CImportFormatIClassProperty(*this); }
    bool KeepsFormatting() const override { return (m_nOptions & (TakesFormatting | TakesEditedText)) != 0; }

protected:
    void PasteCell(CCell& target, const CCell& source) const override;

private:
    int m_nOptions;
};

} // namespace Table
