#include "dialogs/PictureImportDlg.h"

#include <QFileInfo>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/gdi/FilterManager.h"
#include "settings/AppAttributesMgr.h"

namespace {
constexpr UINT kEmbedPicture = 2318;
const char16_t* const kEmbedKey = u"Picture Import Embed";
const char16_t* const kLocationKey = u"Picture Import Location";
} // namespace

PictureImportDlg::PictureImportDlg(bool open, const CString& defaultExtension, const CString& fileName,
                                   DWORD flags, bool addImportFilters, DWORD options, const CString& filterKey)
    : VCFileDialog(open, defaultExtension, fileName, flags), m_strFilterKey(filterKey)
{
    if (addImportFilters)
        if (const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance())
            AddFormattedFilterString(filters->GetImportFilter(CString()));
    bool embed = false;
    int filter = -1;
    CString folder;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Get(CString(kEmbedKey), embed);
        if (!m_strFilterKey.IsEmpty())
            settings->Get(m_strFilterKey, filter);
        settings->Get(CString(kLocationKey), folder);
    }
    // Stored counted from 1; none stored picks the filter before the last
    // (all pictures, before all files).
    const int count = int(GetFilters().size());
    if (filter <= 0 || filter > count)
        filter = count - 1;
    SetSelectedFilter(filter > 0 ? filter - 1 : 0);
    if (!folder.IsEmpty())
        SetInitialDir(folder);
    const bool showEmbed = (options & HideEmbed) == 0;
    SetCheckBox(showEmbed ? LoadResString(kEmbedPicture) : CString(), embed);
    ShowEmbedOption(showEmbed, showEmbed);
}

void PictureImportDlg::ShowEmbedOption(bool show, bool enable)
{
    m_bShowEmbed = show;
    m_bEnableEmbed = enable;
    const bool embed = GetEmbed();
    SetCheckBox(show ? LoadResString(kEmbedPicture) : CString(), embed);
}

int PictureImportDlg::DoModal()
{
    const bool embed = GetEmbed();
    const int result = VCFileDialog::DoModal();
    // A choice the user could not change is not theirs to remember.
    if (!m_bEnableEmbed)
        SetEmbed(embed);
    if (result != IDOK)
        return result;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        if (m_bShowEmbed && m_bEnableEmbed)
            settings->Set(CString(kEmbedKey), GetEmbed());
        if (!m_strFilterKey.IsEmpty())
            settings->Set(m_strFilterKey, GetSelectedFilterIndex() + 1);
        settings->Set(CString(kLocationKey), CString(QFileInfo(GetPathName().ToQString()).absolutePath()));
    }
    return result;
}
