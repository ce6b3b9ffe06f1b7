/*
 * Shows the names of a style sheet's styles as a checklist and, on OK, keeps the ticked ones in
 * m_chosen for the caller, which does the importing itself.
 */
#include "dialogs/text/TextStyleImport.h"

#include "dialogs/text/StyleChoiceLayout.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/ui/grids/CCheckListBox.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

using namespace Story;

// The sheet is only pointed to, so it must live until OnInitDialog has listed it; a null one gives
// an empty list.
TextStyleImport::TextStyleImport(const CStyleSheet* source, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pSource(source)
{
    setObjectName(QString::number(IDD));
}

BOOL TextStyleImport::OnInitDialog()
{
    auto* all = new QPushButton(QStringLiteral("&Select All"), this);
    all->setObjectName(QString::number(IDC_SELECT_ALL));
    m_pList = LayOutStyleChoice(*this, IDD, IDC_LIST, QStringLiteral("&Import"), {all});
    // Every style but the base character style, which each site has.
    if (m_pSource)
        for (const CStyle* style : m_pSource->GetStyles())
            if (!m_pSource->IsBase(style->GetName()) || style->IsPara())
                m_pList->AddString(style->GetName());
    connect(all, &QPushButton::clicked, this, [this] { SelectAll(); });
    return TRUE;
}

void TextStyleImport::SelectAll()
{
    m_pList->SelectAndCheckAll();
}

void TextStyleImport::OnOK()
{
    // The ticks are read out before the dialog ends; leaving by any way other than OnOK keeps
    // m_chosen empty.
    m_chosen = m_pList->GetCheckedTexts();
    EndDialog(IDOK);
}
