#pragma once

#include <memory>

#include "platform/ui/commandbars/CXTPControl.h"

namespace VorelUiGdi {
class CLineStylesCombo;
}

// A list of line styles (or of line ends) on a bar, each entry drawn as a
// stroke. Choosing an entry notifies the bar's target with code
// kNotifyChosen; the target reads the chosen style from the list. The list
// exists before the bar shows it, so that the target can show the
// selection's style in it at any time.
class CXTPLineStylesComboBox : public CXTPControl
{
public:
    static constexpr int kNotifyChosen = 100;

    // The mask of CLineStylesCombo: all styles, start or finish line ends.
    CXTPLineStylesComboBox(UINT id, CXTPCommandBar* parent, unsigned mask);
    ~CXTPLineStylesComboBox() override;

    QWidget* CreateWidget(QWidget* parent) override;
    // The list, shown on the bar or not yet.
    VorelUiGdi::CLineStylesCombo& GetLineStyles();
    bool HasFocus() const;

private:
    VorelUiGdi::CLineStylesCombo* Make(QWidget* parent);

    unsigned m_nMask;
    // The list before a bar takes it; the bar's widget owns it after.
    std::unique_ptr<VorelUiGdi::CLineStylesCombo> m_pUnshown;
};
