/*
 * Holds one list of line styles that can be used before a bar shows it. GetLineStyles makes the
 * list without a parent and keeps it in m_pUnshown; CreateWidget later hands that same list to the
 * bar, so a selection made earlier is still there.
 */
#include "platform/ui/commandbars/CXTPLineStylesComboBox.h"

#include "platform/ui/swatches/CLineStylesCombo.h"

CXTPLineStylesComboBox::CXTPLineStylesComboBox(UINT id, CXTPCommandBar* parent, unsigned mask)
    : CXTPControl(id, parent), m_nMask(mask)
{
}

CXTPLineStylesComboBox::~CXTPLineStylesComboBox() = default;

VorelUiGdi::CLineStylesCombo* CXTPLineStylesComboBox::Make(QWidget* parent)
{
    auto* list = new VorelUiGdi::CLineStylesCombo(m_nMask, parent);
    list->setObjectName(QStringLiteral("combo-%1").arg(GetID()));
    list->Fill(m_nMask);
    // Qt emits activated for the user's choice only, so a target that sets the selection itself is
    // not notified.
    QObject::connect(list, qOverload<int>(&QComboBox::activated), list, [this] {
        if (!Notify(kNotifyChosen))
            Execute();
    });
    return list;
}

QWidget* CXTPLineStylesComboBox::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    // The release ends this control's ownership; from here the parent widget deletes the list.
    VorelUiGdi::CLineStylesCombo* list = m_pUnshown ? m_pUnshown.release() : Make(parent);
    list->setParent(parent);
    if (GetRect().Width() > 0)
        list->setFixedWidth(GetRect().Width());
    SetWidget(list);
    return list;
}

VorelUiGdi::CLineStylesCombo& CXTPLineStylesComboBox::GetLineStyles()
{
    if (auto* shown = qobject_cast<VorelUiGdi::CLineStylesCombo*>(GetWidget()))
        return *shown;
    if (!m_pUnshown)
        m_pUnshown.reset(Make(nullptr));
    return *m_pUnshown;
}

bool CXTPLineStylesComboBox::HasFocus() const
{
    const QWidget* shown = GetWidget();
    return shown && shown->hasFocus();
}
