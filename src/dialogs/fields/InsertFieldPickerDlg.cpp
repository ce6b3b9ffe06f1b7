#include "dialogs/fields/InsertFieldPickerDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/CView.h"

InsertFieldPickerDlg::InsertFieldPickerDlg(UINT templateId, const QString& title, Extras extras, bool updateByDefault)
    : VCResourceDialog(templateId), m_pList(new QListWidget(this)), m_bField(updateByDefault)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Select an entry to insert:"), this);
    label->setBuddy(m_pList);
    layout->addWidget(label);
    layout->addWidget(m_pList, 1);
    if (extras == Extras::UpdateBox) {
        m_pUpdate = new QCheckBox(QStringLiteral("&Update automatically"), this);
        layout->addWidget(m_pUpdate);
    } else {
        m_pPrefix = new QLineEdit(this);
        m_pPostfix = new QLineEdit(this);
        auto* texts = new QFormLayout;
        texts->addRow(QStringLiteral("Prefix:"), m_pPrefix);
        texts->addRow(QStringLiteral("Postfix:"), m_pPostfix);
        layout->addLayout(texts);
    }
    auto* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
    // A double click picks the entry, as OK does.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

bool InsertFieldPickerDlg::Run(CView* parent)
{
    if (parent && parent->GetWidget())
        setParent(parent->GetWidget(), windowFlags() | Qt::Dialog);
    return DoModal() == IDOK;
}

BOOL InsertFieldPickerDlg::OnInitDialog()
{
    m_pList->clear();
    for (const auto& [text, value] : MakeRows()) {
        auto* item = new QListWidgetItem(text, m_pList);
        item->setData(Qt::UserRole, value);
    }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    if (m_pUpdate)
        m_pUpdate->setChecked(m_bField);
    if (m_pPrefix) {
        m_pPrefix->setText(m_strPrefix.ToQString());
        m_pPostfix->setText(m_strPostfix.ToQString());
    }
    m_pList->setFocus();
    return TRUE;
}

void InsertFieldPickerDlg::OnOK()
{
    const QListWidgetItem* item = m_pList->currentItem();
    // Without a chosen entry there is nothing to insert: the dialog stays.
    if (!item || !item->isSelected())
        return;
    m_nChoice = item->data(Qt::UserRole).toInt();
    if (m_pUpdate)
        m_bField = m_pUpdate->isChecked();
    if (m_pPrefix) {
        m_strPrefix = CString(m_pPrefix->text());
        m_strPostfix = CString(m_pPostfix->text());
    }
    EndDialog(IDOK);
}
