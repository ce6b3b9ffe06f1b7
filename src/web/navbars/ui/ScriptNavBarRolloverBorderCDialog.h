/*
 * Declares the dialog around two owned border copies, two flags and the widgets that edit them.
 * The state is set at construction, shown by OnInitDialog and read by the caller through the
 * getters. The widget getters return null until OnInitDialog has created the controls.
 */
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

// "Rollover Border": a normal and a rollover border sharing style and
// width, each with its own side colours. After OK the rollover copy has
// the normal one's style and width on all sides.
class ScriptNavBarRolloverBorderCDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20783,
        IDC_SET = 25680,
        IDC_STYLE = 25685,
        IDC_WIDTH = 25688,
        IDC_CHANGE_COLOURS = 25681,
    };
    // Control ids by side: top, right, bottom, left. The numbers do not ascend, so look them up by
    // index, as 27907 at index 1 is the right side.
    static constexpr std::array<UINT, 4> kNormalButtons = {27900, 27907, 27903, 27905};
    static constexpr std::array<UINT, 4> kRolloverButtons = {27909, 27915, 27911, 27913};

    ScriptNavBarRolloverBorderCDialog(DornelDoc* document, const ScriptNavBarBorder* normal,
                                      const ScriptNavBarBorder* rollover, const CString* caption,
                                      QWidget* parent = nullptr);
    // Defined in the source file because deleting the borders needs the complete
    // ScriptNavBarBorder type.
    ~ScriptNavBarRolloverBorderCDialog() override;

    bool IsSet() const { return m_bSet; }
    const ScriptNavBarBorder* GetNormalBorder() const { return m_pNormal.get(); }
    // Only while the rollover changes the colours.
    const ScriptNavBarBorder* GetRolloverBorder() const;

    void OnColour(bool rollover, int side);
    QCheckBox* GetSetCheck() const { return m_pSet; }
    QCheckBox* GetChangeCheck() const { return m_pChange; }
    QComboBox* GetStyleBox() const { return m_pStyle; }
    QSpinBox* GetWidthEdit() const { return m_pWidth; }
    VUIColourButton* GetButton(bool rollover, int side) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateEnabling();

    DornelDoc* m_pDocument;
    // Not owned: the string must live until OnInitDialog has read it. Null gives the default
    // title.
    const CString* m_pCaption;
    std::unique_ptr<ScriptNavBarBorder> m_pNormal;
    std::unique_ptr<ScriptNavBarBorder> m_pRollover;
    bool m_bSet;
    bool m_bChange;
    bool m_bInitialising = false;
    QCheckBox* m_pSet = nullptr;
    QCheckBox* m_pChange = nullptr;
    QComboBox* m_pStyle = nullptr;
    QSpinBox* m_pWidth = nullptr;
    std::array<VUIColourButton*, 4> m_Normal{};
    std::array<VUIColourButton*, 4> m_Rollover{};
};
