/*
 * Builds an editor for a tree's name and links on top of any dialog or page base. The derived
 * class supplies the tree through GetNavTree; OnInitDialog loads it into the name field and the
 * link view, and the buttons act on the view. Notifications from the view lead to UpdateControls,
 * which works out again which buttons apply. The results go back through Validate, which writes
 * the name and links into the tree its caller passes. The document pointer has to be set before
 * opening, because the view and the asset search take it then.
 */
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "commands/DialogByName.h"
#include "commands/web/IWebExportOptionsDlg.h"
#include "document/web/DocAssetManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/MessageBoxService.h"
#include "ui/controls/LinkImageTreeView.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/ui/NavTreeChooseDlg.h"

class DornelDoc;

// A navigation tree's name above its links, edited in the link tree view:
// over a dialog the "Navigation Tree Manager", over a property page the
// base of the bar sheet's navigation page. The dialog layout holds the
// name, the view and its buttons; derived dialogs add theirs below.
template <class Base> class NavTreeEditDlg : public Base
{
public:
    enum : UINT
    {
        IDC_NAME_LABEL = 25650,
        IDC_NAME = 25647,
        IDC_TREE = 24592,
        IDC_ADD = 24027,
        IDC_DELETE = 24632,
        IDC_EDIT = 24803,
        IDC_UP = 25638,
        IDC_DOWN = 25636,
        IDC_CHILD = 25484,
        IDC_PARENT = 25485,
        IDC_COPY = 24568,
        IDC_RESET = 26392,
        IDC_EXPORT_OPTIONS = 24905,
        IDS_ENTER_NAME = 3947,
        IDS_CHOOSE_SCRIPT_FILE = 3904,
    };

    // The document stays here and the remaining arguments go on to Base unchanged, so one template
    // serves bases with different constructors.
    template <class... Args>
    explicit NavTreeEditDlg(DornelDoc* document, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pDocument(document)
    {
    }

    // The tree edited, or none.
    virtual NavTree* GetNavTree() const = 0;

    // Needs the controls made by OnInitDialog, as none of the pointers is checked. The view is set
    // first because the Edit button below reads its enabled state.
    void EnableControls(bool enable)
    {
        m_pView->setEnabled(enable);
        m_pAdd->setEnabled(enable);
        m_pReset->setEnabled(enable);
        m_pExportOptions->setEnabled(enable);
        m_pName->setEnabled(enable);
        m_pNameLabel->setEnabled(enable);
        // Copying also needs a navigation tree asset in the document, which OnInitDialog looked
        // for once.
        m_pCopy->setEnabled(enable && m_bHasTrees);
        m_pView->UpdateButtons(nullptr, m_pDelete, m_pUp, m_pDown, m_pChild, m_pParent);
        // isEnabled is also false when a parent widget is disabled, so the button follows the
        // view's real state and needs a selected link as well.
        m_pEdit->setEnabled(m_pView->isEnabled() && m_pView->GetSelectedLink());
    }
    // The view's notifications end up here, so an override decides after each of them whether
    // editing is allowed.
    virtual void UpdateControls() { EnableControls(true); }

    // The name must not be empty; the tree takes the name and the view's
    // links.
    virtual bool Validate(NavTree& tree)
    {
        const CString name(m_pName->text().trimmed());
        // The text is trimmed first, so a name of spaces alone is refused, and the tree is left
        // untouched.
        if (name.IsEmpty()) {
            MessageBoxService::Show(IDS_ENTER_NAME, MB_OK | MB_ICONWARNING, this);
            m_pName->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // The target is the caller's argument, which need not be the tree from GetNavTree.
        tree.SetName(name);
        tree.SetTree(m_pView->GetTree());
        return true;
    }

    // "Copy...": the links of another tree of the document.
    // Where the tree's script file is published: the site folder chooser
    // on the tree's output setting, with the tree's own file name.
    void OnExportOptions()
    {
        NavTree* tree = GetNavTree();
        if (!tree)
            return;
        // Made by name, so this header needs only the interface; if no dialog comes back, the
        // button does nothing.
        std::unique_ptr<IWebExportOptionsDlg> dialog(
            CreateDialogByName<IWebExportOptionsDlg>("WebExportOptionsRequest"));
        if (!dialog)
            return;
        dialog->ChooseOutputFile(m_pDocument, tree->GetOutputFile(), tree->GetScriptFileName(), CString(),
                                 CString(this->windowTitle()), LoadResString(IDS_CHOOSE_SCRIPT_FILE), this);
    }

    // Replaces the links in the view with those of the chosen tree; the name field keeps its text.
    // Cancelling leaves the view as it was.
    void OnCopy()
    {
        NavTreeChooseDlg dialog(m_pDocument, this);
        if (dialog.DoModal() != IDOK || !dialog.GetChosen())
            return;
        const NavTree* chosen = dialog.GetChosen()->GetNavTree();
        m_pView->SetTree(chosen ? chosen->GetTree() : nullptr);
        m_pView->SelectRow(0);
        // Called directly, so the buttons match the new links whether or not the view has sent a
        // notification.
        UpdateControls();
    }

    DornelDoc* GetDocument() const { return m_pDocument; }
    // Before the dialog opens (its controls take the document then).
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    LinkImageTreeView* GetView() const { return m_pView; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    // Finds a button by the object name that OnInitDialog gives it, the id in decimal: IDC_ADD is
    // found as "24027". Null before the dialog is initialised or for an id no button has. The
    // template keyword is required because the base depends on Base.
    QPushButton* GetButton(UINT id) const { return this->template findChild<QPushButton*>(QString::number(id)); }
    QVBoxLayout* GetMainLayout() const { return m_pMainLayout; }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL answer = Base::OnInitDialog();
        // Installed as the layout of the whole window, so derived classes must add to
        // GetMainLayout after this method has run and not set a layout of their own.
        m_pMainLayout = new QVBoxLayout(this);
        auto* nameRow = new QHBoxLayout;
        m_pNameLabel = new QLabel(QStringLiteral("Name:"), this);
        m_pNameLabel->setObjectName(QString::number(IDC_NAME_LABEL));
        m_pName = new QLineEdit(this);
        m_pName->setObjectName(QString::number(IDC_NAME));
        // GetNavTree is already called here, so a derived class must have its tree ready before
        // the dialog opens.
        if (NavTree* tree = GetNavTree())
            m_pName->setText(tree->GetName().ToQString());
        nameRow->addWidget(m_pNameLabel);
        nameRow->addWidget(m_pName, 1);
        m_pMainLayout->addLayout(nameRow);
        m_pView = new LinkImageTreeView(m_pDocument, true, this);
        m_pView->setObjectName(QString::number(IDC_TREE));
        m_pView->setMinimumSize(240, 200);
        auto* body = new QHBoxLayout;
        body->addWidget(m_pView, 1);
        auto* buttons = new QVBoxLayout;
        // Makes a button, names it by its id, connects it and adds it to the column, so the order
        // of the calls below is the order on screen.
        const auto button = [&](UINT id, const QString& text, auto handler) {
            auto* pressed = new QPushButton(text, this);
            pressed->setObjectName(QString::number(id));
            // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the
            // name field could then press one of these.
            pressed->setAutoDefault(false);
            QObject::connect(pressed, &QPushButton::clicked, this, handler);
            buttons->addWidget(pressed);
            return pressed;
        };
        m_pAdd = button(IDC_ADD, QStringLiteral("Add Link"), [this] { m_pView->AddLink(); });
        m_pDelete = button(IDC_DELETE, QStringLiteral("Delete Link"), [this] { m_pView->DeleteLink(); });
        m_pEdit = button(IDC_EDIT, QStringLiteral("Edit Link"), [this] { m_pView->EditLink(); });
        m_pUp = button(IDC_UP, QStringLiteral("Move Up"), [this] { m_pView->MoveUp(); });
        m_pDown = button(IDC_DOWN, QStringLiteral("Move Down"), [this] { m_pView->MoveDown(); });
        m_pChild = button(IDC_CHILD, QStringLiteral("Make Child"), [this] { m_pView->MoveIn(); });
        m_pParent = button(IDC_PARENT, QStringLiteral("Make Parent"), [this] { m_pView->MoveOut(); });
        m_pCopy = button(IDC_COPY, QStringLiteral("Copy..."), [this] { OnCopy(); });
        m_pReset = button(IDC_RESET, QStringLiteral("Reset"), [this] { m_pView->Reset(); });
        m_pExportOptions = button(IDC_EXPORT_OPTIONS, QStringLiteral("Export Options..."), [this] { OnExportOptions(); });
        buttons->addStretch(1);
        body->addLayout(buttons);
        m_pMainLayout->addLayout(body, 1);
        // Decides whether Copy can be enabled. The search is not repeated while the dialog is
        // open.
        m_bHasTrees = false;
        if (DocAssetManager* manager = DocAssetManager::Of(m_pDocument))
            for (const auto& asset : manager->GetAssets())
                if (dynamic_cast<const NavTreeDocAsset*>(asset.get()))
                    m_bHasTrees = true;
        // With no tree to edit, the view starts from the site's own tree instead of staying empty.
        if (NavTree* tree = GetNavTree())
            m_pView->SetTree(tree->GetTree());
        else
            m_pView->ResetToSiteTree();
        m_pView->SelectRow(0);
        // Connected after the view is loaded, so filling it does not run UpdateControls; the call
        // below sets the first state once every button exists.
        QObject::connect(m_pView, &LinkImageTreeView::Notify, this, [this](int) { UpdateControls(); });
        UpdateControls();
        return answer;
    }

private:
    // Held as a plain pointer and not owned.
    DornelDoc* m_pDocument;
    bool m_bHasTrees = false;
    QVBoxLayout* m_pMainLayout = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pName = nullptr;
    LinkImageTreeView* m_pView = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
    QPushButton* m_pChild = nullptr;
    QPushButton* m_pParent = nullptr;
    QPushButton* m_pCopy = nullptr;
    QPushButton* m_pReset = nullptr;
    QPushButton* m_pExportOptions = nullptr;
};
