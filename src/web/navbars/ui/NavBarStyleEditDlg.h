/*
 * Adds a name field to an option-tree dialog or page and ties both to one style, which the derived
 * class supplies through GetStyle. Opening builds the name row, runs the base set-up and then
 * places the row in the layout. Filling copies the style's name into the field, and Validate
 * writes the trimmed name back to that same style. Without a style the field is disabled and
 * validation asks only the base.
 */
#pragma once

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/mfc/CString.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeDlg.h"

// A navigation-bar style's name above its option tree: over a dialog the
// style dialog, over a property page the sheet's style page.
template <class Base> class NavBarStyleEditDlg : public ScriptNavBarOptionTreeDlg<Base>
{
    using TreeDlg = ScriptNavBarOptionTreeDlg<Base>;

public:
    enum : UINT
    {
        IDC_NAME_LABEL = 25650,
        IDC_NAME = 25647,
        IDS_ENTER_NAME = 3942,
    };

    using TreeDlg::TreeDlg;

    // The style edited, or none.
    virtual NavBarStyle* GetStyle() const = 0;

    ScriptNavBarOptionTree* GetOptionTree() const override
    {
        NavBarStyle* style = GetStyle();
        return style ? style->GetOptionTree() : nullptr;
    }

    void FillControls() override
    {
        TreeDlg::FillControls();
        if (NavBarStyle* style = GetStyle(); style && m_pName)
            m_pName->setText(style->GetName().ToQString());
    }

    void UpdateControls() override
    {
        TreeDlg::UpdateControls();
        // m_pName is null until OnInitDialog has made the row, so an earlier call stops after the
        // base's part.
        if (!m_pName)
            return;
        const bool enable = GetStyle() != nullptr;
        m_pName->setEnabled(enable);
        m_pNameLabel->setEnabled(enable);
    }

    bool Validate() override
    {
        // The base check comes first, so a refused tree leaves the style's name as it was.
        if (!TreeDlg::Validate())
            return false;
        NavBarStyle* style = GetStyle();
        if (!style)
            return true;
        const CString name = CString(m_pName->text().trimmed());
        // The text is already trimmed, so a name of three spaces counts as empty.
        if (name.IsEmpty()) {
            MessageBoxService::Show(IDS_ENTER_NAME, MB_OK | MB_ICONWARNING, this);
            m_pName->setFocus(Qt::OtherFocusReason);
            return false;
        }
        style->SetName(name);
        return true;
    }

    QLineEdit* GetNameEdit() const { return m_pName; }

protected:
    BOOL OnInitDialog() override
    {
        // The name row goes above the tree, so it exists before the first fill.
        m_pNameLabel = new QLabel(QStringLiteral("Name:"), this);
        m_pNameLabel->setObjectName(QString::number(IDC_NAME_LABEL));
        m_pName = new QLineEdit(this);
        m_pName->setObjectName(QString::number(IDC_NAME));
        const BOOL answer = TreeDlg::OnInitDialog();
        auto* form = new QFormLayout;
        form->addRow(m_pNameLabel, m_pName);
        // The base depends on the template argument, so GetMainLayout is found only through
        // this->.
        this->GetMainLayout()->insertLayout(0, form);
        return answer;
    }

private:
    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pName = nullptr;
};
