#pragma once

#include <array>

#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class SpellChecker;

// The six kinds of words the spelling checker may pass over; OK hands them
// to the checker, which saves them and applies them to its open sessions.
class SpellCheckerOptionsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20481,
        IDC_NUMBERS = 25182,
        IDC_INITIAL_CAPITALS = 25181,
        IDC_ALL_CAPITALS = 25180,
        IDC_MIXED_CAPITALS = 25179,
        IDC_DOMAIN_NAMES = 25177,
        IDC_LINKS = 25178,
        IDC_HINT = 25132,
    };
    // In the order numbers, initial capitals, all capitals, mixed
    // capitals, domain names, hyperlinked words.
    static constexpr int kOptions = 6;

    explicit SpellCheckerOptionsDlg(SpellChecker* checker, QWidget* parent = nullptr);

    QCheckBox* GetCheck(int option) const { return m_checks[size_t(option)]; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    SpellChecker* m_pChecker;
    std::array<bool, kOptions> m_values{};
    std::array<QCheckBox*, kOptions> m_checks{};
};
