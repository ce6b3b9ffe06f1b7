#pragma once

#include <memory>
#include <vector>

class COleDataObject;

namespace Table {

class CImportFormat;

// Picks the way of reading clipboard or dropped data into cells, from a
// list of formats tried in order.
class CImporter
{
public:
    // The program's formats when it has installed them, else the program's
    // own cells, comma-separated text and tab-separated text.
    CImporter();
    CImporter(const CImporter& other);
    CImporter& operator=(const CImporter& other);
    ~CImporter();

    // Takes the format, to be tried after those already held.
    void AddFormat(CImportFormat* format);
    void RemoveAllFormats();
    int GetFormatCount() const { return int(m_formats.size()); }
    const CImportFormat* GetFormat(int index) const;

    // A format that has read the data, or null when none reads it. With
    // keepFormatting the first that keeps formatting, else the first that
    // reads it; without, the first that keeps no formatting. The caller
    // owns it.
    CImportFormat* NewOleFormat(const COleDataObject& data, bool keepFormatting, bool formatOption) const;
    // Every way of reading the data, in order, each having read it: what
    // Paste Special offers.
    std::vector<std::unique_ptr<CImportFormat>> NewOleFormats(const COleDataObject& data) const;

    // The formats every importer made afterwards starts with; the program
    // installs its own at start.
    static void InstallProgramFormats(const CImporter& importer);

private:
    std::vector<std::unique_ptr<CImportFormat>> m_formats;
};

} // namespace Table
