#pragma once

#include "platform/ui/commandbars/CXTPControlComboBox.h"

// A box of the story editor's Story bar that takes a choice or a typed
// entry: a choice from the list notifies the target as a selection change,
// Enter on what was typed as the control's execution, and the list's
// opening and closing as they are. What is typed is never listed.
class DNXTPStoryBarCombo : public CXTPControlComboBox
{
public:
    static constexpr int kNotifySelectionChanged = 1;
    static constexpr int kNotifyExecute = 100;

    DNXTPStoryBarCombo(UINT id, CXTPCommandBar* parent, int width);

    QWidget* CreateWidget(QWidget* parent) override;

protected:
    void OnChosen() override;

private:
    int m_nWidth;
};
