/*
 * Lists the document's schemes and the application's scheme table, and moves schemes between that
 * table and the designer's shared store. New, Save, Save As and Delete change the table; Load
 * passes the selected scheme to the store. Document schemes act as templates that these commands
 * refuse to overwrite or delete. Schemes are matched by name, and m_strCurrentName tells
 * FillSchemeList which one to select after a rebuild. The store's modified flag is cleared by
 * saving and makes Load ask first.
 */
#include "colour/ui/ColourSchemeDesignerDlgSchemeTab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "colour/ui/ColourSchemeGridCategoryCtrl.h"
#include "colour/ui/ColourSchemeNameDlg.h"
#include "colour/ui/ColourSchemeStore.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppColourSchemeTable.h"
#include "ui/previews/ColourSchemeCell.h"

namespace {

constexpr UINT kNewSchemeName = 1791;

CString Formatted(const char16_t* format, const CString& name)
{
    // The name goes in with a single arg call, so a name that itself contains "%1" is shown as it
    // is.
    return CString(QString::fromUtf16(format).arg(name.ToQString()));
}

int Ask(const CString& text, UINT type)
{
    return MessageBoxService::ShowText(0, text, type);
}

} // namespace

ColourSchemeDesignerDlgSchemeTab::ColourSchemeDesignerDlgSchemeTab(DornelDoc* document, ColourSchemeStore* store)
    : CPropertyPage(IDD), m_pDocument(document), m_pStore(store)
{
    setObjectName(QStringLiteral("ColourSchemeDesignerDlgSchemeTab"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Color Schemes");
}

BOOL ColourSchemeDesignerDlgSchemeTab::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The name has to be known before FillSchemeList runs at the end, which uses it to select the
    // document's current scheme.
    if (m_pDocument)
        if (const ColourScheme* current = m_pDocument->GetColourScheme())
            m_strCurrentName = current->GetName();

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Scheme Manager"), this);
    auto* groupLayout = new QHBoxLayout(group);
    m_pList = new ColourSchemeGridCategoryCtrl(group);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->SetTab(this);
    groupLayout->addWidget(m_pList, 1);
    auto* buttons = new QVBoxLayout;
    const struct
    {
        UINT id;
        const char* text;
        // The handlers take no argument; Qt drops the bool that clicked carries.
        void (ColourSchemeDesignerDlgSchemeTab::*handler)();
    } rows[] = {
        {IDC_NEW, "New", &ColourSchemeDesignerDlgSchemeTab::OnNew},
        {IDC_LOAD, "Load", &ColourSchemeDesignerDlgSchemeTab::OnLoad},
        {IDC_SAVE, "Save", &ColourSchemeDesignerDlgSchemeTab::OnSave},
        {IDC_SAVE_AS, "Save As", &ColourSchemeDesignerDlgSchemeTab::OnSaveAs},
        {IDC_DELETE, "Delete", &ColourSchemeDesignerDlgSchemeTab::OnDelete},
    };
    for (const auto& row : rows) {
        auto* button = new QPushButton(QString::fromLatin1(row.text), group);
        button->setObjectName(QString::number(row.id));
        connect(button, &QPushButton::clicked, this, row.handler);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    groupLayout->addLayout(buttons);
    layout->addWidget(group);
    FillSchemeList();
    return TRUE;
}

// Rebuilds the whole list, so it must follow each change to the table: the entries are made from
// plain pointers to schemes that the document and the table hold. When no cell matches
// m_strCurrentName, this method selects nothing.
void ColourSchemeDesignerDlgSchemeTab::FillSchemeList()
{
    if (!m_pList)
        return;
    m_pList->RemoveAll();
    const int documentSchemes = m_pList->AddCategory(QStringLiteral("Document"));
    const int applicationSchemes = m_pList->AddCategory(QStringLiteral("Application"));
    if (m_pDocument)
        for (const Kernel::CPtr<ColourScheme>& scheme : m_pDocument->GetSchemes())
            if (scheme)
                m_pList->AddScheme(documentSchemes, scheme.get());
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    for (int i = 0; i < table.GetCount(); ++i)
        if (ColourScheme* scheme = table.GetAt(i))
            m_pList->AddScheme(applicationSchemes, scheme);
    if (const ColourSchemeCell* current = FindSchemeCell(*m_pList, m_strCurrentName))
        m_pList->SelectSchemeCell(current);
}

// The document is searched first, so its scheme wins when the table has one of the same name. The
// comparison is case-sensitive: "Blue" and "blue" are two names.
ColourScheme* ColourSchemeDesignerDlgSchemeTab::FindScheme(const CString& name)
{
    if (m_pDocument)
        for (const Kernel::CPtr<ColourScheme>& scheme : m_pDocument->GetSchemes())
            if (scheme && scheme->GetName().ToQString() == name.ToQString())
                return scheme.get();
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    for (int i = 0; i < table.GetCount(); ++i)
        if (ColourScheme* scheme = table.GetAt(i); scheme && scheme->GetName().ToQString() == name.ToQString())
            return scheme;
    return nullptr;
}

ColourScheme* ColourSchemeDesignerDlgSchemeTab::GetSelectedScheme() const
{
    return m_pList ? m_pList->GetSelectedScheme() : nullptr;
}

CString ColourSchemeDesignerDlgSchemeTab::GetUniqueDefaultName()
{
    const CString base = LoadResString(kNewSchemeName);
    CString name = base;
    // With the base name and "base 1" both taken, the loop tries the base, then "base 1", and
    // returns "base 2". Nothing is reserved, so the name is free just until another scheme takes
    // it.
    for (int n = 1; FindScheme(name); ++n)
        name = CString(QStringLiteral("%1 %2").arg(base.ToQString()).arg(n));
    return name;
}

// Decides by name and not by object: a scheme in the application table that shares a document
// scheme's name is treated as a template too.
bool ColourSchemeDesignerDlgSchemeTab::IsDocumentSchemeName(const CString& name) const
{
    if (!m_pDocument)
        return false;
    for (const Kernel::CPtr<ColourScheme>& scheme : m_pDocument->GetSchemes())
        if (scheme && scheme->GetName().ToQString() == name.ToQString())
            return true;
    return false;
}

bool ColourSchemeDesignerDlgSchemeTab::AskTemplateQuestion(const CString& name)
{
    return Ask(Formatted(u"Cannot save changes to %1 as it is a Template Scheme. Would you like to create a new "
                         u"scheme and save changes into the new scheme instead?",
                         name),
               MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void ColourSchemeDesignerDlgSchemeTab::OnNew()
{
    ColourSchemeNameDlg dialog(this);
    dialog.SetName(GetUniqueDefaultName());
    // A name already in use in the document or the table reopens the dialog; the loop ends with a
    // free name or a cancel.
    do {
        if (dialog.DoModal() != IDOK)
            return;
    } while (FindScheme(dialog.GetName()));
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
    if (Ask(CString(u"Would you like to copy the colors from current color scheme into new one?"),
            MB_YESNO | MB_ICONQUESTION) == IDYES)
        if (ColourScheme* edited = m_pStore->GetScheme())
            *scheme = *edited;
    // Must come after the copy above, which may bring the edited scheme's name along with its
    // colours.
    scheme->SetName(dialog.GetName());
    GetAppColourSchemeTable().Append(*scheme, false);
    // Selects the new entry in the list. The store is not touched, so the designer goes on with
    // the scheme it had until the user presses Load.
    m_strCurrentName = dialog.GetName();
    FillSchemeList();
}

// Saves the store's scheme under the given name, replacing the table entry of that name or adding
// one. Callers must first rule out document scheme names, as this method does not check them.
void ColourSchemeDesignerDlgSchemeTab::StoreEditedScheme(const CString& name, bool askBeforeOverwrite)
{
    ColourScheme* edited = m_pStore->GetScheme();
    if (!edited)
        return;
    // The edited scheme keeps the name even when the user then declines.
    edited->SetName(name);
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    const int index = table.FindByName(name);
    if (index < 0) {
        table.Append(*edited, false);
    } else {
        // Declining leaves the table and the modified flag as they were, so Load will still ask
        // about the unsaved changes.
        if (askBeforeOverwrite &&
            Ask(Formatted(u"Are you sure you wish to overwrite %1?", name), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        table.Replace(index, *edited);
    }
    m_pStore->SetModified(false);
    m_strCurrentName = name;
    FillSchemeList();
}

// The target is the scheme selected in the list, whatever the edited scheme is called. With no
// selection a fresh default name is used, which is not in the table and so is added without a
// question.
void ColourSchemeDesignerDlgSchemeTab::OnSave()
{
    CString name;
    if (const ColourScheme* selected = GetSelectedScheme()) {
        name = selected->GetName();
        if (IsDocumentSchemeName(name)) {
            if (AskTemplateQuestion(name))
                OnNew();
            return;
        }
    } else {
        name = GetUniqueDefaultName();
    }
    StoreEditedScheme(name, true);
}

// Despite the method's name, a taken name is also accepted once the user agrees to overwrite it; a
// refusal shows the dialog again. The parameter is written only when the result is true.
bool ColourSchemeDesignerDlgSchemeTab::AskForFreeName(CString& name)
{
    ColourSchemeNameDlg dialog(this);
    dialog.SetName(GetUniqueDefaultName());
    for (;;) {
        if (dialog.DoModal() != IDOK)
            return false;
        if (!FindScheme(dialog.GetName()) ||
            Ask(Formatted(u"Are you sure you wish to overwrite %1?", dialog.GetName()), MB_YESNO | MB_ICONQUESTION) ==
                IDYES)
            break;
    }
    name = dialog.GetName();
    return true;
}

void ColourSchemeDesignerDlgSchemeTab::OnSaveAs()
{
    CString name;
    if (!AskForFreeName(name))
        return;
    // A document scheme's name can get this far, because the overwrite question covers both lists,
    // so it is caught here before anything is stored.
    if (IsDocumentSchemeName(name)) {
        if (AskTemplateQuestion(name))
            OnNew();
        return;
    }
    // The overwrite question has already been answered in AskForFreeName; passing true would ask
    // it twice.
    StoreEditedScheme(name, false);
}

void ColourSchemeDesignerDlgSchemeTab::OnDelete()
{
    const ColourScheme* selected = GetSelectedScheme();
    if (!selected)
        return;
    const CString name = selected->GetName();
    if (IsDocumentSchemeName(name)) {
        Ask(Formatted(u"The %1 scheme is a template and cannot be deleted.", name), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (Ask(Formatted(u"Are you sure you want to delete %1?", name), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    // FindByName gives a negative index when the table has no such scheme, and that must not reach
    // Remove.
    if (const int index = table.FindByName(name); index >= 0)
        table.Remove(index);
    // Cleared before the refill, since it may still name the scheme just deleted.
    m_strCurrentName = CString();
    FillSchemeList();
}

void ColourSchemeDesignerDlgSchemeTab::OnLoad()
{
    // Yes runs OnSaveAs, which clears the flag once the scheme is stored. If the user backs out of
    // that dialog the flag stays set and the question comes back, so edits are dropped only after
    // a clear No.
    while (m_pStore->IsModified()) {
        const int answer = Ask(CString(u"You have made changes to the current Color Scheme. Do you wish to save "
                                       u"changes before proceeding?"),
                               MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return;
        if (answer == IDNO)
            break;
        OnSaveAs();
    }
    // Read after the loop because OnSaveAs may have rebuilt the list and replaced a table entry,
    // so a pointer taken earlier could be out of date.
    if (ColourScheme* selected = GetSelectedScheme())
        m_pStore->SetScheme(selected);
    m_pStore->SetModified(false);
}
