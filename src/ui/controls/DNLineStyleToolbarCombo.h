#pragma once

#include <QPointer>

#include "platform/ui/commandbars/CXTPControl.h"

namespace VorelGDI {
class CLineStyle;
}
namespace VorelUiGdi {
class CLineStylesCombo;
}

// The list of line styles made a button of a bar: each entry drawn as its
// stroke, in the interface font. The bar hears 515 when the user picks an
// entry and 514 when the list closes.
class DNLineStyleToolbarCombo : public CXTPControl
{
public:
    static constexpr int kNotifyCloseUp = 514;
    static constexpr int kNotifySelChange = 515;

    using CXTPControl::CXTPControl;
    ~DNLineStyleToolbarCombo() override;

    QWidget* CreateWidget(QWidget* parent) override;
    // The entry's line style (borrowed); null before the list is made or
    // out of range.
    const VorelGDI::CLineStyle* GetLineStyle(int row) const;
    VorelUiGdi::CLineStylesCombo* GetCombo() const { return m_pCombo.data(); }

private:
    QPointer<VorelUiGdi::CLineStylesCombo> m_pCombo;
};
