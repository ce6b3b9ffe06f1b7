#pragma once

#include <array>
#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QSpinBox;
class ScriptNavBarBorder;
class VUIColourButton;

// "Border": a border's four sides in the columns Top, Bottom, Left and
// Right, or all alike; or no border. The opener reads IsSet and takes a
// copy of GetBorder.
class ScriptNavBarBorderCDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20607,
        IDC_SET = 25680,
        IDC_SAME = 25678,
        IDC_STYLE_FIRST = 31361,
        IDC_COLOUR_FIRST = 31365,
        IDC_WIDTH_FIRST = 31369,
    };
    static constexpr int kColumns = 4;
    // The side each column edits: top, bottom, left, right.
    static constexpr std::array<int, kColumns> kSides = {0, 2, 3, 1};

    ScriptNavBarBorderCDialog(DornelDoc* document, const ScriptNavBarBorder* border, const CString* caption,
                              QWidget* parent = nullptr);
    ~ScriptNavBarBorderCDialog() override;

    bool IsSet() const { return m_bSet; }
    const ScriptNavBarBorder* GetBorder() const { return m_pBorder.get(); }

    void OnColour(int column);
    QCheckBox* GetSetCheck() const { return m_pSet; }
    QCheckBox* GetSameCheck() const { return m_pSame; }
    QComboBox* GetStyleBox(int column) const { return m_Styles[size_t(column)]; }
    QSpinBox* GetWidthEdit(int column) const { return m_Widths[size_t(column)]; }
    VUIColourButton* GetColourButton(int column) const { return m_Colours[size_t(column)]; }

protected:
    BOOL OnInitDialog() override;

private:
    // The sides a column's change goes to: its own, or all when alike.
    int TargetSide(int column) const;
    // With all edges alike, the other columns take the first one's values.
    void SyncColumns();
    void UpdateEnabling();

    DornelDoc* m_pDocument;
    const CString* m_pCaption;
    std::unique_ptr<ScriptNavBarBorder> m_pBorder;
    bool m_bSet;
    bool m_bSame;
    bool m_bInitialising = false;
    QCheckBox* m_pSet = nullptr;
    QCheckBox* m_pSame = nullptr;
    std::array<QComboBox*, kColumns> m_Styles{};
    std::array<VUIColourButton*, kColumns> m_Colours{};
    std::array<QSpinBox*, kColumns> m_Widths{};
};
