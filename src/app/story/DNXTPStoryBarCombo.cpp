/*
 * Turns what happens in an editable combo box into notifications: drop-down, close-up, a list
 * choice and Enter.
 */
#include "app/story/DNXTPStoryBarCombo.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/commandbars/CXTPComboBoxWindow.h"

DNXTPStoryBarCombo::DNXTPStoryBarCombo(UINT id, CXTPCommandBar* parent, int width)
    : CXTPControlComboBox(id, parent), m_nWidth(width)
{
    SetEditable(true);
}

QWidget* DNXTPStoryBarCombo::CreateWidget(QWidget* parent)
{
    // A widget already made is returned as it is, so the handler and the Enter connection are set
    // up just once.
    if (GetWidget())
        return GetWidget();
    SetNotifyHandler([this](CXTPControlComboBox&, int code) {
        if (code == CXTPComboBoxWindow::kNotifyDropDown || code == CXTPComboBoxWindow::kNotifyCloseUp)
            Notify(code);
    });
    QWidget* widget = CXTPControlComboBox::CreateWidget(parent);
    if (QComboBox* box = GetComboBox()) {
        box->setFixedWidth(m_nWidth);
        // By default Qt adds the typed text to an editable box's list on Enter.
        box->setInsertPolicy(QComboBox::NoInsert);
        // With the line edit as the context object, the connection ends when the edit is
        // destroyed.
        if (QLineEdit* edit = box->lineEdit())
            QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { Notify(kNotifyExecute); });
    }
    return widget;
}

void DNXTPStoryBarCombo::OnChosen()
{
    Notify(kNotifySelectionChanged);
}
