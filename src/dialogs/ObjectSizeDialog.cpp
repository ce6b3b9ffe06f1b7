/*
 * Builds a dialog with two check boxes and a hint, and copies the state of the boxes into members
 * when OK is pressed.
 */
#include "dialogs/ObjectSizeDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIHintCtrl.h"

ObjectSizeDialog::ObjectSizeDialog(QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pSameWidth(new QCheckBox(QStringLiteral("Same horizontal size"), this)),
      m_pSameHeight(new QCheckBox(QStringLiteral("Same vertical size"), this))
{
    setWindowTitle(QStringLiteral("Size Objects"));
    auto* layout = new QVBoxLayout(this);
    auto* size = new QGroupBox(QStringLiteral("Size"), this);
    auto* boxes = new QVBoxLayout(size);
    boxes->addWidget(m_pSameWidth);
    boxes->addWidget(m_pSameHeight);
    layout->addWidget(size);
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(QStringLiteral("Hint\nAllows you to make all objects the same size as the last selected object."));
    layout->addWidget(hint);
    layout->addWidget(MakeOkCancelButtons(*this));
}

void ObjectSizeDialog::OnOK()
{
    // The getters return these members and not the live state of the boxes, so a caller sees new
    // values only after OK; if the dialog is cancelled, both stay false.
    m_bSameWidth = m_pSameWidth->isChecked();
    m_bSameHeight = m_pSameHeight->isChecked();
    EndDialog(IDOK);
}
