/*
 * Runs a save dialog for text export and carries its folder and format from one export to the next
 * through the application settings. Setup must come before Run, since it adds the formats, the
 * check box and the stored choices; DoModal writes the choices back after OK.
 */
#include "dialogs/TextExportDlg.h"

#include <QFileInfo>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

IMPLEMENT_DYNCREATE(TextExportDlg, CObject)

namespace {

const char16_t* const kLocationKey = u"Text Export Location";
const char16_t* const kFilterKey = u"Text Export Filter";

} // namespace

TextExportDlg::TextExportDlg() : VCFileDialog(false, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT) {}

void TextExportDlg::Setup(const CString& filter, const CString& defaultName, bool selectionOnlyEnabled)
{
    AddFormattedFilterString(filter);
    SetFileName(defaultName);
    // A name typed without an extension takes the first format's, as the
    // file would be read back by it.
    if (!GetFilters().empty()) {
        // Only the first pattern counts, and only if it is a plain extension: "*.txt;*.text" gives
        // "txt", while "*.*" has a second star and sets no default.
        const QString pattern = GetFilters().front().patterns.ToQString().section(u';', 0, 0);
        if (pattern.startsWith(QLatin1String("*.")) && pattern.indexOf(u'*', 1) < 0)
            SetDefaultExtension(CString(pattern.mid(2)));
    }
    m_bSelectionAllowed = selectionOnlyEnabled;
    const bool allowed = selectionOnlyEnabled;
    // The index returned is what IsSelectionOnly later asks about. The flag is captured by value
    // because the callback outlives this call.
    m_nSelectionBox = AddCheckBox(
        LoadResString(IDS_SELECTED_TEXT_ONLY), false, [allowed](const CString&, int) { return allowed; },
        WhileDisabled::Unchecked);
    int stored = 0;
    CString folder;
    // Without settings, stored stays 0 and the folder empty, so the first format is selected and
    // no initial folder is set.
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Get(CString(kFilterKey), stored);
        settings->Get(CString(kLocationKey), folder);
    }
    // Stored counted from 1; none stored, or one past the formats there
    // are now, picks the first.
    const int count = int(GetFilters().size());
    // With two formats, a stored 2 selects index 1, and a stored 3 falls back to index 0.
    SetSelectedFilter(stored >= 1 && stored <= count ? stored - 1 : 0);
    if (!folder.IsEmpty())
        SetInitialDir(folder);
}

bool TextExportDlg::Run(CView*)
{
    return DoModal() == IDOK;
}

int TextExportDlg::DoModal()
{
    const int result = VCFileDialog::DoModal();
    if (result != IDOK)
        return result;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        const CString path = VCFileDialog::GetPathName();
        // An empty path leaves the remembered folder alone.
        if (!path.IsEmpty())
            settings->Set(CString(kLocationKey), CString(QFileInfo(path.ToQString()).absolutePath()));
        // Counting from 1 leaves 0 free to mean that nothing is stored.
        settings->Set(CString(kFilterKey), GetSelectedFilterIndex() + 1);
    }
    return result;
}
