#pragma once

#include <array>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class NavBarObject;
class QCheckBox;
class QLineEdit;

// "Customize Navigation Bar Page Names": the words of the single links
// (home, previous, next, up, back) that apply to the bar's kind. The five
// results, in that order, go to the bar's custom texts; empty keeps the
// bar's default word. Texts checked on OK are remembered for the run.
class ScriptNavBarNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20603,
    };
    static constexpr int kEntryCount = 5;

    ScriptNavBarNameDlg(const NavBarObject* bar, QWidget* parent = nullptr);
    ~ScriptNavBarNameDlg() override;

    // After IDOK: home, previous, next, up, back.
    const CString& GetText(int entry) const { return m_Texts[static_cast<size_t>(entry)]; }
    // Copies the results into the bar's five custom texts.
    void ApplyTo(NavBarObject& bar) const;

    // Whether the entry applies to a bar of that navigation kind.
    static bool Applies(int entry, int kind);
    // The program-wide remembered texts.
    static std::array<CString, kEntryCount>& RememberedTexts();

    QCheckBox* GetCheck(int entry) const { return m_pChecks[static_cast<size_t>(entry)]; }
    QLineEdit* GetEdit(int entry) const { return m_pEdits[static_cast<size_t>(entry)]; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateEnabled();

    const NavBarObject* m_pBar;
    std::array<CString, kEntryCount> m_Texts;
    std::array<QCheckBox*, kEntryCount> m_pChecks{};
    std::array<QLineEdit*, kEntryCount> m_pEdits{};
};
