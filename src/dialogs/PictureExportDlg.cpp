/*
 * Builds a save dialog whose filters, starting folder and two extra boxes come from the filter
 * manager and the application settings, and writes the outcome back after OK. The constructor does
 * the reading; DoModal does the writing, first to the settings and then to the filter manager, and
 * returns early on any other result, so that a cancelled dialog leaves both untouched. Filter
 * numbers count from 1 in the settings and from 0 in the base dialog, so one is added or
 * subtracted at each crossing.
 */
#include "dialogs/PictureExportDlg.h"

#include <QFileInfo>

#include "model/IDornelView.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr UINT IDS_SELECTED_OBJECTS = 26627;
constexpr UINT IDS_SHOW_FILTER_OPTIONS = 26671;

const char16_t* const kSelectedKey = u"Picture Export Selected Objects";
const char16_t* const kOptionsKey = u"Picture Export Filter Options";
const char16_t* const kTypeKey = u"Picture Export Type";
const char16_t* const kLocationKey = u"Picture Export Location";

} // namespace

PictureExportDlg::PictureExportDlg(IDornelView* view, const CString& defaultExtension, const CString& fileName,
                                   DWORD flags, bool addExportFilters)
    : VCFileDialog(false, defaultExtension, fileName, flags)
{
    CString filters;
    if (addExportFilters)
        if (const VorelGDI::FilterManager* manager = VorelGDI::FilterManager::GetInstance())
            filters = manager->GetExportFilterString();
    bool selectedOnly = false;
    bool showOptions = true;
    int type = 1;
    CString folder;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Get(CString(kSelectedKey), selectedOnly);
        settings->Get(CString(kOptionsKey), showOptions);
        settings->Get(CString(kTypeKey), type);
        settings->Get(CString(kLocationKey), folder);
    }
    if (!filters.IsEmpty())
        AddFormattedFilterString(filters);
    // A default extension beats the remembered type. Both numbers count from 1, and one outside
    // the list falls back to the first filter: with five filters a 3 selects index 2, a 9 selects
    // index 0.
    const int filter = defaultExtension.IsEmpty() ? type : FilterOfExtension(filters, defaultExtension);
    const int count = int(GetFilters().size());
    SetSelectedFilter(filter >= 1 && filter <= count ? filter - 1 : 0);
    if (!folder.IsEmpty())
        SetInitialDir(folder);

    Selection* selection = view ? view->GetSelection() : nullptr;
    m_bSelectable = selection && selection->GetCount() > 0 && !selection->SpansSpreads();
    // Without a selection to export the box shows unticked and cannot be
    // used; OK then stores it off.
    const bool selectable = m_bSelectable;
    m_nSelectedBox = AddCheckBox(LoadResString(IDS_SELECTED_OBJECTS), selectable && selectedOnly,
                                 [selectable](const CString&, int) { return selectable; },
                                 WhileDisabled::Unchecked);
    m_nOptionsBox = AddCheckBox(LoadResString(IDS_SHOW_FILTER_OPTIONS), showOptions);
}

int PictureExportDlg::FilterOfExtension(const CString& filterString, const CString& extension)
{
    const QString wanted = QStringLiteral("*.") + extension.ToQString().toLower();
    const QStringList parts = filterString.ToQString().split(QLatin1Char('|'));
    // For "PNG|*.png|JPEG|*.jpg;*.jpeg||" and the extension jpeg the match is at pair 2, so the
    // answer is 2 / 2 + 1 = 2. The empty parts left by the closing bars end the search.
    for (int pair = 0; pair + 1 < parts.size(); pair += 2) {
        if (parts[pair].isEmpty() || parts[pair + 1].isEmpty())
            break;
        for (const QString& pattern : parts[pair + 1].toLower().split(QLatin1Char(';')))
            if (pattern.trimmed() == wanted)
                return pair / 2 + 1;
    }
    return 1;
}

int PictureExportDlg::DoModal()
{
    const int result = VCFileDialog::DoModal();
    if (result != IDOK)
        return result;
    // SetSelectedOnly may have ticked the box from outside; clearing it before the reads below
    // gives the settings and the filter manager the same answer.
    if (!m_bSelectable)
        SetSelectedOnly(false);
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Set(CString(kSelectedKey), GetSelectedOnly());
        settings->Set(CString(kOptionsKey), GetShowOptions());
        settings->Set(CString(kTypeKey), GetSelectedFilterIndex() + 1);
        settings->Set(CString(kLocationKey), CString(QFileInfo(GetPathName().ToQString()).absolutePath()));
    }
    if (IFilterManager* manager = ModelServices::GetFilterManager()) {
        manager->SetExportSelectedOnly(GetSelectedOnly());
        manager->SetSaveOptionsPrompt(GetShowOptions());
    }
    return IDOK;
}
