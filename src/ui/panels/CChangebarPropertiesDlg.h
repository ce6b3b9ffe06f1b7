#pragma once

#include <QRect>
#include <QString>

#include <array>

#include "platform/common/VCUnit.h"
#include "ui/panels/DNDockDialogBase.h"

class ComboBoxWithReturn;
class IDornelView;
class VUIUnitSlidingSpinningEdit;

namespace Story {
class CSelection;
}

// The Character tab: the point size, leading, letter spacing and language
// of the page view's text selection, each change one undo step. Mixed
// values leave their edit blank.
class CChangebarPropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CChangebarPropertiesDlg)

public:
    static constexpr UINT IDD = 20042;
    static constexpr UINT kCommandId = 38002;
    static constexpr int kPaneValue = 99;
    static constexpr UINT kDragDelay = 300;
    enum : UINT
    {
        IDC_POINT_SIZE = 31189,
        IDC_LEADING = 31187,
        IDC_LEADING_PERCENT = 31188,
        IDC_SPACING = 31191,
        IDC_SPACING_PERCENT = 31192,
        IDC_LANGUAGE = 24518,
    };
    enum Field : int
    {
        FieldPointSize = 0,
        FieldLeading = 1,
        FieldLeadingPercent = 2,
        FieldSpacing = 3,
        FieldSpacingPercent = 4,
    };
    // The leading mode shown when it is mixed or unknown.
    static constexpr int kNoLeadingMode = 4;

    CChangebarPropertiesDlg();
    ~CChangebarPropertiesDlg() override;

    void RepositionControls() override;
    void OnPaneShown() override;
    UINT GetCommandId() const override { return kCommandId; }
    int GetPaneValue() const { return kPaneValue; }
    void UpdateFromSelection(Selection* selection) override;
    void OnHint(int hint, CObject* object) override;
    // Another document's languages and units come with its view.
    void OnViewActivate(CView* view) override;

    // The field's edit, and the language list.
    VUIUnitSlidingSpinningEdit* GetEdit(int field) const { return m_edits[size_t(field)]; }
    ComboBoxWithReturn* GetLanguageList() const { return m_pLanguage; }
    int GetLeadingModeShown() const { return m_nLeadingMode; }
    bool IsSpacingInPercent() const { return m_bSpacingPercent; }
    bool IsDragging() const { return m_nDragTimer != 0; }
    // The tooltip for a point of the panel; empty away from the icons.
    QString GetToolTipAt(const QPoint& point) const;
    QRect GetIconRect(int field) const;

    // Applies the field's value, or the language typed or chosen.
    void ApplyField(int field);
    void ApplyLanguage();

protected:
    BOOL OnInitDialog() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Story::CSelection* GetTextSelection() const;
    IDornelView* GetPageView() const;
    double GetTextScale() const;
    bool IsAutoFitted() const;
    void SetTextUnit();
    void FillLanguages();
    void EnableControls(bool enable);
    void ShowValue(int field, double value);
    void StartDrag();
    void EndDrag();

    VCUnit m_textUnit{1, VCUnit::Points};
    bool m_bDragBracket = false;
    int m_nEnabled = 1;
    std::array<VUIUnitSlidingSpinningEdit*, 5> m_edits{};
    ComboBoxWithReturn* m_pLanguage = nullptr;
    int m_nLeadingMode = kNoLeadingMode;
    bool m_bSpacingPercent = false;
    bool m_bUpdating = false;
    bool m_bApplying = false;
    int m_nDragTimer = 0;
};
