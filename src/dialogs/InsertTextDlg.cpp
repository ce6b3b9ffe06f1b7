/*
 * Lets the user choose a text file and turns the choice into an import command. The constructor
 * builds the filters from the importer's formats and presets two options from the registry;
 * DoModal saves the options and settles on a format, or on an error ID if there is none.
 * AskForImport ties it together: it runs the dialog, reports errors and returns a command only if
 * that has text.
 */
#include "dialogs/InsertTextDlg.h"

#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

#include "document/DornelDoc.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/cmds/CCmdImportFile.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/transfer/CImportFormat.h"
#include "platform/story/transfer/CImportFormatPlainText.h"
#include "platform/story/transfer/CImporter.h"

namespace {

// Registry value names, read by the constructor and written by DoModal; changing one loses the
// users' stored setting.
const char16_t* const kRetainFormat = u"Retain Format";
const char16_t* const kIgnoreReturns = u"Ignore Returns";
constexpr UINT kAllFiles = 61442;

CString Section()
{
    return LoadResString(InsertTextDlg::IDS_TEXT_FILTERS_SECTION);
}

} // namespace

InsertTextDlg::InsertTextDlg(DornelDoc* document, DWORD flags) : VCFileDialog(true, CString(), CString(), flags)
{
    // Without a document there is no importer, so only the two general filters are added and
    // DoModal finds no format.
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    if (root)
        m_pImporter = std::shared_ptr<Story::CImporter>(GetTextStoryFactory()->NewImporter(root));
    // The engine's file formats, then all of them together, then all files.
    QStringList patterns;
    if (m_pImporter) {
        for (Story::CImportFormat* format : m_pImporter->GetFileFormats()) {
            const QString pattern = format->GetFilePattern().ToQString();
            // The index is taken before the filter is added: with two filters present, the plain
            // text one becomes number 2. Only the first plain text format counts.
            if (m_nPlainFilter < 0 && dynamic_cast<const Story::CImportFormatPlainText*>(format))
                m_nPlainFilter = int(GetFilters().size());
            // Only the first line of the description serves as the filter's label.
            AddFilter(CString(format->GetDescription().ToQString().section(u'\n', 0, 0)), CString(pattern));
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    AddFilter(LoadResString(IDS_ALL_TEXT_FILES), CString(patterns.join(u';')));
    // This has to stand between the two AddFilter calls, so that the combined filter is
    // preselected: after three formats it is number 3.
    SetSelectedFilter(int(GetFilters().size()) - 1);
    AddFilter(LoadResString(kAllFiles), CString(u"*.*"));
    const VCRegistry* registry = VCAppRegistry::User();
    // Without a registry, formatting is retained and line ends are not ignored.
    const bool retain = registry ? registry->GetBool(Section(), CString(kRetainFormat), true) : true;
    const bool ignore = registry ? registry->GetBool(Section(), CString(kIgnoreReturns), false) : false;
    if (registry)
        SetInitialDir(registry->GetString(Section(), LoadResString(IDS_IMPORT_DIR_VALUE)));
    SetCheckBox(LoadResString(IDS_RETAIN_FORMAT), retain);
    CheckBoxRule plainOnly;
    if (m_pImporter)
        plainOnly = [importer = m_pImporter, filters = GetFilters()](const CString& name, int filter) {
            return IsPlainText(*importer, filters, name, filter);
        };
    m_nIgnoreBox = AddCheckBox(LoadResString(IDS_IGNORE_LINE_WRAPPING), ignore, std::move(plainOnly));
}

InsertTextDlg::~InsertTextDlg() = default;

Kernel::CPtr<Story::CCmdImportFile> InsertTextDlg::AskForImport(DornelDoc* document, QWidget* parent)
{
    InsertTextDlg dialog(document, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    const Story::CImportFormat* format = dialog.GetImportFormat();
    // OK can still leave no format; DoModal then left the ID of the message to show.
    if (!format) {
        if (dialog.GetErrorId() != 0)
            MessageBoxService::Show(dialog.GetErrorId(), MB_OK | MB_ICONWARNING, parent);
        return nullptr;
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The command is built under the wait cursor, and HasText below tells whether the file yielded
    // anything.
    Kernel::CPtr<Story::CCmdImportFile> import(new Story::CCmdImportFile(dialog.GetImportPath(), *format));
    QGuiApplication::restoreOverrideCursor();
    if (!import->HasText()) {
        MessageBoxService::Show(IDS_FAILED_TO_OPEN, MB_OK | MB_ICONWARNING, parent);
        return nullptr;
    }
    return import;
}

bool InsertTextDlg::IsPlainText(const Story::CImporter& importer, const std::vector<Filter>& filters,
                                const CString& fileName, int filter)
{
    // A name with a suffix is judged by itself. For a bare name such as "notes" with the filter
    // "*.txt;*.text", the first pattern gives ".txt" and the probe is "file.txt".
    CString probe = fileName;
    if (QFileInfo(fileName.ToQString()).suffix().isEmpty() && filter >= 0 && filter < int(filters.size())) {
        // The filter's first pattern stands for the name.
        const QString pattern = filters[size_t(filter)].patterns.ToQString().section(u';', 0, 0).trimmed();
        probe = CString(QStringLiteral("file") + pattern.mid(pattern.indexOf(u'.')));
    }
    // An unknown type gives a null pointer, which the cast passes on, so the answer is false.
    return dynamic_cast<const Story::CImportFormatPlainText*>(importer.FindFileFormat(probe)) != nullptr;
}

int InsertTextDlg::DoModal()
{
    const int result = VCFileDialog::DoModal();
    // A cancelled dialog changes neither the registry nor the earlier result.
    if (result != IDOK)
        return result;
    const CString path = GetPathName();
    if (VCRegistry* registry = VCAppRegistry::User()) {
        // Stored before the format is looked up, so folder and options are remembered even if the
        // file's type turns out to be unknown.
        registry->Set(Section(), LoadResString(IDS_IMPORT_DIR_VALUE),
                      CString(QDir::toNativeSeparators(QFileInfo(path.ToQString()).absolutePath())));
        registry->Set(Section(), CString(kRetainFormat), IsRetainFormat() ? 1 : 0);
        registry->Set(Section(), CString(kIgnoreReturns), IsIgnoreReturns() ? 1 : 0);
    }
    // The result starts as a failure and is cleared only at the end, so nothing from an earlier
    // run survives.
    m_nErrorId = IDS_CONVERSION_FAILED;
    m_pFormat = nullptr;
    m_strImportPath = path;
    Story::CImportFormat* found = m_pImporter ? m_pImporter->FindFileFormat(path) : nullptr;
    if (found) {
        // A clone, because the options set below must not alter the importer's own format.
        m_pFormat = Kernel::CPtr<Story::CImportFormat>(found->Clone());
    } else if (GetSelectedFilterIndex() == m_nPlainFilter && m_pImporter && m_pImporter->FindPlainFormat()) {
        // Plain text asked for: any file is read as such.
        m_pFormat = Kernel::CPtr<Story::CImportFormat>(new Story::CImportFormatPlainText(0));
    } else {
        // No text filter could convert it.
        m_nErrorId = IDS_UNKNOWN_TYPE_NO_FILTERS;
        // Still returns IDOK; callers have to check GetImportFormat as well.
        return result;
    }
    // Applies to a plain text format from either branch; other formats take no notice of the two
    // options.
    if (auto* plain = dynamic_cast<Story::CImportFormatPlainText*>(m_pFormat.get())) {
        plain->SetRetainFormatting(IsRetainFormat());
        plain->SetSkipSoftLineBreaks(IsIgnoreReturns());
    }
    m_nErrorId = 0;
    return result;
}
