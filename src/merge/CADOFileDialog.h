#pragma once

#include <vector>

#include "platform/common/VCFileDialog.h"

// The open dialog with which the user picks a data source for merging and
// for database tables: the program's own database files, the file formats
// of the installed ODBC drivers, and the data sources unixODBC knows.
// Afterwards it gives the ODBC connection string of the choice, the path
// and, for a type whose file is the table, the table hint.
class CADOFileDialog : public VCFileDialog
{
public:
    // One data-source type, in filter order.
    struct CFileType
    {
        CString description;
        // "text" for the own databases, the ODBC driver of a file type,
        // empty for data-source names.
        CString key;
        int oneTablePerFile = 0;
    };

    // The file types a driver reads, for the drivers that are installed.
    struct DriverFileType
    {
        const char16_t* driver;
        const char16_t* description;
        const char16_t* databaseKey;
    };
    static const std::vector<DriverFileType>& GetDriverFileTypes();

    explicit CADOFileDialog(DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    // As above, with the list of installed drivers given.
    CADOFileDialog(DWORD flags, const std::vector<QString>& drivers);

    // On OK the chosen path is stored as "DataSource Location".
    int DoModal() override;
    // Empty when no source was formed (the source list cancelled).
    CString GetConnectionString() const;
    // The chosen file's name when its type has one table per file.
    CString GetDatabaseFileName() const;

    const std::vector<CFileType>& GetTypes() const { return m_types; }
    // The text between the first "(" and the ")" after it; " " when none.
    static CString PatternOf(const CString& description);

private:
    void BuildTypes(const std::vector<QString>& drivers);
    const CFileType* SelectedType() const;

    std::vector<CFileType> m_types;
};
