#include "web/ecommerce/ui/ECommAdvancedDlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"

ECommAdvancedDlg::ECommAdvancedDlg(QWidget* parent)
    : NameValueListDlg<VCResourceDialog>(IDD, &m_strCaption), m_strCaption(LoadResString(IDS_CAPTION))
{
    setParent(parent, windowFlags());
    setObjectName(QStringLiteral("ECommAdvancedDlg"));
    SetItemCaption(LoadResString(IDS_ITEM_CAPTION));
}

BOOL ECommAdvancedDlg::OnInitDialog()
{
    const BOOL answer = NameValueListDlg<VCResourceDialog>::OnInitDialog();
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) {
        auto* text =
            new QLabel(QStringLiteral("These values will be added to the data submitted to the shopping "
                                      "cart provider. They should only be modified by advanced users who "
                                      "understand the protocol of the shopping cart provider."),
                       this);
        text->setWordWrap(true);
        layout->insertWidget(0, text);
        layout->addWidget(MakeOkCancelButtons(*this));
    }
    return answer;
}

bool ECommAdvancedDlg::EditAdvancedOptions(NameValueList& list, QWidget* parent)
{
    ECommAdvancedDlg dialog(parent);
    dialog.GetList().Assign(list);
    if (dialog.DoModal() != IDOK)
        return false;
    list.Assign(dialog.GetList());
    return true;
}
