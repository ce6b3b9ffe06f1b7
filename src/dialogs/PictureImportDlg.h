#pragma once

#include <vector>

#include <QImage>

#include "platform/common/VCFileDialog.h"

// The file dialog through which the user picks pictures: the program's
// picture filters, the last filter and folder remembered in the
// application settings, and three choices under the file list: embed the
// picture or link it, place it at 96 dpi or at its own, place a picture
// drawn from shapes as a bitmap. Only OK stores anything.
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

    // A picture of the file fitting a square of the side; null for a file
    // that is no picture.
    static QImage MakePreview(const CString& path, int side);

    // IDOK stores the choices in the settings.
    int DoModal() override;
    // While the size-based suggestion is on, the file pointed at ticks
    // Embed when it is small enough and unticks it otherwise, so that the
    // box shows what will be done; a click on the box is the user's choice
    // and ends the suggestion for the run.
    void OnSelectionChange(const CString& path) override;
    void OnCheckBoxClicked(bool checked) override;

    bool GetEmbed() const { return IsChecked(); }
    void SetEmbed(bool embed) { SetChecked(embed); }
    void ShowEmbedOption(bool show, bool enable);
    void GetEmbedOptionState(bool& shown, bool& enabled) const
    {
        shown = m_bShowEmbed;
        enabled = m_bEnableEmbed;
    }
    bool IsEmbedOptionShown() const { return m_bShowEmbed; }
    bool IsEmbedOptionEnabled() const { return m_bEnableEmbed; }
    // True for "Place at 96 dpi", false for the picture's own resolution.
    bool GetUseResolution() const { return IsExtraChecked(m_nResolutionBox); }
    void SetUseResolution(bool use) { SetExtraChecked(m_nResolutionBox, use); }
    bool GetPlaceAsRaster() const { return IsExtraChecked(m_nRasterBox); }
    void SetPlaceAsRaster(bool raster) { SetExtraChecked(m_nRasterBox, raster); }
    // The size in kilobytes up to which a picture is suggested for
    // embedding; -1 once the user chose embed or link by hand, 0 or less
    // while the suggestion is off.
    int GetSuggestEmbedSize() const { return m_nSuggestEmbedSize; }
    bool HasMultipleFiles() const { return GetResults().size() > 1; }
    // Appends every chosen path in the order chosen.
    void GetPathNames(std::vector<CString>& paths) const;

    // Whether the typed file name (one, or several in double quotes) or,
    // with none typed, the filter's patterns ("*.wmf;*.emf") name a
    // picture drawn from shapes, which can be placed as a bitmap.
    static bool CanBeRaster(const CString& fileName, const CString& filterPatterns);
    bool CanBeRaster(const CString& fileName, int filter) const;

private:
    CString m_strFilterKey;
    bool m_bShowEmbed = true;
    bool m_bEnableEmbed = true;
    int m_nSuggestEmbedSize = 256;
    int m_nResolutionBox = -1;
    int m_nRasterBox = -1;
};
