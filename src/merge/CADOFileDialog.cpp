/*
 * Lets the user pick an external data source and turns the choice into a connection string. The
 * constructor builds a list of source types and adds one filter for each in the same order, so the
 * selected filter's index finds the type again. DoModal settles whether a choice counts;
 * GetConnectionString and GetDatabaseFileName then read the results it left. A type's key decides
 * the form of the string: empty for a data-source name, one of two text keys, or a driver's name.
 */
#include "merge/CADOFileDialog.h"

#include <memory>

#include <QFileInfo>

#include "commands/DialogByName.h"
#include "merge/IOdbcSourceChooser.h"
#include "platform/common/ResourceStrings.h"
#include "platform/data/OdbcSources.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

namespace {
constexpr UINT IDS_DATASOURCE_LOCATION = 5021;
constexpr UINT IDS_OWN_DATABASES = 24052;
constexpr UINT IDS_ODBC_SOURCES = 24055;
// This key and the next differ only in the case of one letter, so comparisons must respect case to
// tell them apart.
const CString kOwnKey(u"text");
// Delimited and fixed-width text, read through the schema the wizard makes.
const CString kTextKey(u"Text");
const CString kTextFiles(u"Text Files (*.txt;*.csv;*.tab;*.asc)");

CString Folder(const CString& path)
{
    // Keeps the slash: /data/list.txt gives /data/, and a path without one comes back whole.
    const int slash = path.ReverseFind(u'/');
    return slash >= 0 ? path.Left(slash + 1) : path;
}
} // namespace

const std::vector<CADOFileDialog::DriverFileType>& CADOFileDialog::GetDriverFileTypes()
{
    // The driver name serves as the type's key and as the Driver value of the connection string;
    // the last entry names the attribute that takes the path.
    static const std::vector<DriverFileType> types = {
        {u"SQLite3", u"SQLite 3 Databases (*.db;*.sqlite;*.sqlite3)", u"Database"},
        {u"MDBTools", u"Microsoft Access (*.mdb)", u"DBQ"},
    };
    return types;
}

CADOFileDialog::CADOFileDialog(DWORD flags) : CADOFileDialog(flags, OdbcSources::GetDrivers()) {}

CADOFileDialog::CADOFileDialog(DWORD flags, const std::vector<QString>& drivers) : VCFileDialog(true, CString(), CString(), flags)
{
    BuildTypes(drivers);
    for (const CFileType& type : m_types)
        AddFilter(type.description, PatternOf(type.description));
    CString location;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(LoadResString(IDS_DATASOURCE_LOCATION), location);
    if (!location.IsEmpty())
        SetInitialDir(Folder(location));
}

void CADOFileDialog::BuildTypes(const std::vector<QString>& drivers)
{
    m_types.push_back({LoadResString(IDS_OWN_DATABASES), kOwnKey, 1});
    m_types.push_back({kTextFiles, kTextKey, 1});
    for (const DriverFileType& type : GetDriverFileTypes()) {
        const QString driver = QString::fromUtf16(type.driver);
        bool installed = false;
        for (const QString& name : drivers)
            installed = installed || name.compare(driver, Qt::CaseInsensitive) == 0;
        if (installed)
            m_types.push_back({CString(type.description), CString(type.driver), 0});
    }
    // The empty key is what sends GetConnectionString to the data-source chooser.
    m_types.push_back({LoadResString(IDS_ODBC_SOURCES), CString(), 0});
}

CString CADOFileDialog::PatternOf(const CString& description)
{
    // For the text type this gives *.txt;*.csv;*.tab;*.asc. Without a filled pair of brackets it
    // gives one space, which DoModal trims away to recognise a source that has no file.
    const int open = description.Find(u'(');
    const int close = open >= 0 ? description.Find(u')', open) : -1;
    if (open < 0 || close < 0)
        return CString(u" ");
    const CString pattern = description.Mid(open + 1, close - open - 1);
    return pattern.IsEmpty() ? CString(u" ") : pattern;
}

int CADOFileDialog::DoModal()
{
    // Results of an earlier run must not survive when no runner is set.
    SetResults({});
    IRunner* runner = GetRunner();
    int result = runner ? runner->Run(*this) : IDCANCEL;
    // A source that is no file (the data-source names) has no path.
    const CFileType* type = SelectedType();
    const bool noFile = type && PatternOf(type->description).ToQString().trimmed().isEmpty();
    // OK without a path counts as a cancel, unless the type needs no file.
    if (result != IDOK || (GetPathName().IsEmpty() && !noFile)) {
        SetResults({});
        result = IDCANCEL;
    }
    // The whole path is stored; the constructor cuts it down to its folder.
    if (result == IDOK)
        if (AppAttributesMgr* settings = GetAppAttributes())
            settings->Set(LoadResString(IDS_DATASOURCE_LOCATION), GetPathName());
    return result;
}

const CADOFileDialog::CFileType* CADOFileDialog::SelectedType() const
{
    const int index = GetSelectedFilterIndex();
    return index >= 0 && index < int(m_types.size()) ? &m_types[size_t(index)] : nullptr;
}

CString CADOFileDialog::GetConnectionString() const
{
    const CFileType* type = SelectedType();
    if (!type)
        return CString();
    const QString path = GetPathName().ToQString();
    if (type->key.IsEmpty()) {
        // A data-source name, chosen from unixODBC's list.
        std::unique_ptr<IOdbcSourceChooser> chooser(CreateDialogByName<IOdbcSourceChooser>("OdbcSourceRequest"));
        CString source;
        // Each call opens the chooser again, and cancelling it gives an empty string, as the other
        // failures here do.
        if (!chooser || !chooser->Run(source) || source.IsEmpty())
            return CString();
        return CString(OdbcSources::Attribute(QStringLiteral("DSN"), source.ToQString()));
    }
    if (path.isEmpty())
        return CString();
    if (type->key == kOwnKey || type->key == kTextKey) {
        // The own database form: the folder is the database and the file
        // its table, as a text source.
        const QString folder = type->oneTablePerFile ? Folder(GetPathName()).ToQString() : path;
        // For /data/list.txt the source is /data/, and the file name is left to
        // GetDatabaseFileName.
        const QString source = OdbcSources::Attribute(QStringLiteral("Data Source"), folder);
        return source.isEmpty() ? CString() : CString(source + QStringLiteral("Extended Properties=") + type->key.ToQString() + u';');
    }
    for (const DriverFileType& known : GetDriverFileTypes()) {
        if (CString(known.driver) != type->key)
            continue;
        // The driver's name is our own constant; a path that could add
        // attributes of its own forms no connection.
        const QString database = OdbcSources::Attribute(QString::fromUtf16(known.databaseKey), path);
        if (database.isEmpty())
            return CString();
        return CString(QStringLiteral("Driver={%1};").arg(QString::fromUtf16(known.driver)) + database);
    }
    return CString();
}

CString CADOFileDialog::GetDatabaseFileName() const
{
    const CFileType* type = SelectedType();
    // Driver types put the file's path into the connection string itself, so they have no table
    // file to report.
    if (!type || !type->oneTablePerFile)
        return CString();
    return CString(QFileInfo(GetPathName().ToQString()).fileName());
}
