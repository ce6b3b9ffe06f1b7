#pragma once

#include <array>
#include <memory>

#include "model/HyperlinkTarget.h"
#include "platform/kernel/CPtr.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class HyperlinkTargetControls;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class SiteMapNavBarObject;
class SiteMapPreviewWnd;
class Spread;
class VUIUnitEdit;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
}

// "Site Map": a site map's columns, target, anchors and the text style of
// each of its three levels. The command that opened it builds the new
// object from the fields after OK.
class SiteMapNavBarDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr int kLevels = 3;
    static constexpr int kMinColumns = 1;
    static constexpr int kMaxColumns = 10;
    static constexpr int kMaxLength = 750000;
    static constexpr int kDefaultLength = 7500;
    enum : UINT
    {
        IDD = 20636,
        IDS_TITLE = 5462,
        IDC_INCLUDE_ANCHORS = 25244,
        IDC_TARGET_TYPE = 25659,
        IDC_TARGET_NAME = 25658,
        IDC_COLUMNS = 24509,
        IDC_KEEP_TOGETHER = 25327,
        IDC_MARGIN = 25543,
        IDC_INDENT = 25257,
        IDC_MODIFY_FIRST = 26954,
        IDC_SCHEME_FIRST = 24401,
        IDC_UNDERLINE_FIRST = 24405,
        IDC_PREVIEW = 26147,
    };

    SiteMapNavBarDlg(DornelDoc* document, Spread* spread, int mode, QWidget* parent = nullptr,
                     const SiteMapNavBarObject* map = nullptr);
    ~SiteMapNavBarDlg() override;

    // "Modify" of a level: the text style dialog on that level's deltas.
    void OnModify(int level);
    // The margin and keep-together controls only with several columns.
    void UpdateColumnEnabling();

    // The fields, after OK.
    bool GetIncludeAnchors() const { return m_bIncludeAnchors; }
    const HyperlinkTarget& GetTarget() const { return m_Target; }
    int GetNumColumns() const { return m_nColumns; }
    bool GetKeepTogether() const { return m_bKeepTogether; }
    int GetColumnMargin() const { return m_nColumnMargin; }
    int GetIndent() const { return m_nIndent; }
    const Story::CGlyphAttsDelta* GetGlyphDelta(int level) const { return m_GlyphDeltas[size_t(level)].get(); }
    const Story::CParaAttsDelta* GetParaDelta(int level) const { return m_ParaDeltas[size_t(level)].get(); }
    bool GetUseSchemeColours(int level) const { return m_bSchemeColours[size_t(level)]; }
    bool GetUnderlined(int level) const { return m_bUnderlined[size_t(level)]; }
    // A new object made of the fields.
    SiteMapNavBarObject* CreateObject() const;

    QSpinBox* GetColumnsEdit() const { return m_pColumns; }
    QCheckBox* GetKeepTogetherCheck() const { return m_pKeepTogether; }
    VUIUnitEdit* GetMarginEdit() const { return m_pMargin; }
    VUIUnitEdit* GetIndentEdit() const { return m_pIndent; }
    QCheckBox* GetSchemeCheck(int level) const { return m_pScheme[size_t(level)]; }
    QCheckBox* GetUnderlineCheck(int level) const { return m_pUnderline[size_t(level)]; }
    QPushButton* GetModifyButton(int level) const { return m_pModify[size_t(level)]; }
    SiteMapPreviewWnd* GetPreview() const { return m_pPreview; }
    // The sample in the level styles and check boxes as they stand; the
    // fields change only with OK.
    void UpdatePreview();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ReadControls();
    void SetDefaultStyles();

    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    bool m_bIncludeAnchors = false;
    HyperlinkTarget m_Target;
    int m_nColumns = 1;
    bool m_bKeepTogether = false;
    int m_nColumnMargin = kDefaultLength;
    int m_nIndent = kDefaultLength;
    std::array<Kernel::CPtr<const Story::CGlyphAttsDelta>, kLevels> m_GlyphDeltas;
    std::array<Kernel::CPtr<const Story::CParaAttsDelta>, kLevels> m_ParaDeltas;
    std::array<bool, kLevels> m_bSchemeColours{};
    std::array<bool, kLevels> m_bUnderlined{};

    QCheckBox* m_pAnchors = nullptr;
    QComboBox* m_pTargetType = nullptr;
    QComboBox* m_pTargetName = nullptr;
    std::unique_ptr<HyperlinkTargetControls> m_pTargetControls;
    QSpinBox* m_pColumns = nullptr;
    QCheckBox* m_pKeepTogether = nullptr;
    VUIUnitEdit* m_pMargin = nullptr;
    VUIUnitEdit* m_pIndent = nullptr;
    std::array<QPushButton*, kLevels> m_pModify{};
    std::array<QCheckBox*, kLevels> m_pScheme{};
    std::array<QCheckBox*, kLevels> m_pUnderline{};
    SiteMapPreviewWnd* m_pPreview = nullptr;
};
