#pragma once

#include <array>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIDlgUtils.h"

class QCheckBox;

// The options of the batch processing of documents: what to log, what to
// normalise, replace or translate, and the palette and style files to use.
class AppUtils : public VCResourceDialog, public VUIDlgUtils
{
    Q_OBJECT

public:
    static constexpr UINT kTemplate = 20013;
    enum : UINT
    {
        ID_BROWSE_PALETTE = 24192,
        ID_BROWSE_STYLES = 24193,
        ID_CLEAR_LOG_FILES = 24447,
    };
    // The options, in the order of their check boxes.
    enum Option
    {
        LogFonts,
        LogImages,
        NormalisePaths,
        NormaliseTimeStamps,
        RemoveGuides,
        ReplacePalette,
        ReplaceTextStyles,
        ProcessOneDocument,
        LogByDocument,
        ReplaceNormalStyle,
        TranslationExport,
        Translate,
        kOptionCount
    };
    // Each option's control.
    static constexpr std::array<int, kOptionCount> kControls = {25460, 25461, 25828, 25829, 26320, 26330,
                                                                26332, 26687, 25459, 26333, 27130, 27129};

    explicit AppUtils(QWidget* parent = nullptr);

    BYTE GetOption(Option option) const { return m_options[size_t(option)]; }
    void SetOption(Option option, BYTE value) { m_options[size_t(option)] = value; }
    const CString& GetPalettePath() const { return m_strPalettePath; }
    const CString& GetStylesPath() const { return m_strStylesPath; }
    QCheckBox* GetCheckBox(Option option) const { return m_boxes[size_t(option)]; }

    // The log files the processing writes, in the user's cache folder.
    static CString GetLogFile(const char16_t* name);
    void OnBrowsePalette();
    void OnBrowseStyles();
    // Deletes the log files.
    void OnClearLogFiles();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The check boxes to the options (save) or back.
    void DoDataExchange(bool save);

private:
    CString m_strPalettePath;
    CString m_strStylesPath;
    std::array<BYTE, kOptionCount> m_options{};
    std::array<QCheckBox*, kOptionCount> m_boxes{};
};
