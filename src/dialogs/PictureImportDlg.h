#pragma once

#include "platform/common/VCFileDialog.h"

// The file dialog through which the user picks pictures: the program's
// picture filters, the last filter, folder and embed choice remembered in
// the application settings, and the embed-or-link choice shown as the
// dialog's check box.
class PictureImportDlg : public VCFileDialog
{
public:
    // Option bits: hide the embed choice, the resolution choice, the
    // raster choice.
    enum : DWORD
    {
        HideEmbed = 1,
        HideResolution = 2,
        HideRaster = 4,
    };

    // filterKey names the setting that keeps the chosen filter's index.
    PictureImportDlg(bool open, const CString& defaultExtension, const CString& fileName, DWORD flags,
                     bool addImportFilters, DWORD options, const CString& filterKey);

    // IDOK stores the choices in the settings.
    int DoModal() override;

    bool GetEmbed() const { return IsChecked(); }
    void SetEmbed(bool embed) { SetChecked(embed); }
    void ShowEmbedOption(bool show, bool enable);
    bool IsEmbedOptionShown() const { return m_bShowEmbed; }
    bool IsEmbedOptionEnabled() const { return m_bEnableEmbed; }
    bool HasMultipleFiles() const { return GetResults().size() > 1; }

private:
    CString m_strFilterKey;
    bool m_bShowEmbed = true;
    bool m_bEnableEmbed = true;
};
