/*
 * Puts a line style list on a bar and turns its events into notifications. The list subclass
 * reports its closing through a callback, and Qt's activated signal reports a pick. The control
 * holds the list in a QPointer, which becomes null if the list is destroyed first.
 */
#include "ui/controls/DNLineStyleToolbarCombo.h"

#include <QApplication>

#include <functional>

#include "platform/ui/swatches/CLineStylesCombo.h"

namespace {

// The list that tells when it closes.
class ToolbarLineStyles : public VorelUiGdi::CLineStylesCombo
{
public:
    ToolbarLineStyles(QWidget* parent, std::function<void()> closed)
        : CLineStylesCombo(AllStyles, parent), m_closed(std::move(closed))
    {
    }
    void hidePopup() override
    {
        // The base closes the list first, so the callback runs after that.
        CLineStylesCombo::hidePopup();
        if (m_closed)
            m_closed();
    }

private:
    std::function<void()> m_closed;
};

} // namespace

DNLineStyleToolbarCombo::~DNLineStyleToolbarCombo()
{
    // Emptied first, while the window is still there.
    if (m_pCombo)
        m_pCombo->clear();
}

QWidget* DNLineStyleToolbarCombo::CreateWidget(QWidget* parent)
{
    // The list is made once; while it exists, later calls return it whatever parent they pass.
    if (m_pCombo)
        return m_pCombo;
    auto* combo = new ToolbarLineStyles(parent, [this] { Notify(kNotifyCloseUp); });
    combo->setObjectName(QStringLiteral("combo-%1").arg(GetID()));
    combo->setFont(QApplication::font());
    combo->Fill(VorelUiGdi::CLineStylesCombo::AllStyles);
    // Qt emits activated only for the user's picks, so changes of selection made by code send no
    // notification.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo,
                     [this](int) { Notify(kNotifySelChange); });
    m_pCombo = combo;
    SetWidget(combo);
    return combo;
}

const VorelGDI::CLineStyle* DNLineStyleToolbarCombo::GetLineStyle(int row) const
{
    return m_pCombo ? m_pCombo->GetStyle(row) : nullptr;
}
