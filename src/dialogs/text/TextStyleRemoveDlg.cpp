/*
 * Lets the user tick styles to remove and then removes them from a document, moving text and
 * defaults to a replacement style. SetContext comes first: it stores the document and gathers the
 * names in use. Run shows the list and OnOK keeps the ticked names in m_chosen. RemoveChosen then
 * turns those names into commands on the caller's transaction and returns each removed name with
 * its replacement. The names in use are a snapshot from SetContext, and both "Select Unused" and
 * the choice of command rely on it.
 */
#include "dialogs/text/TextStyleRemoveDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "commands/styles/CmdRenameTextDefaultStyles.h"
#include "commands/CmdTransaction.h"
#include "dialogs/text/StyleChoiceLayout.h"
#include "dialogs/text/UsedStylesVisitor.h"
#include "document/DornelDoc.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdDeleteStyle.h"
#include "platform/story/cmds/CCmdReplaceStyle.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/grids/CCheckListBox.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "settings/AppAttributesMgr.h"

using namespace Story;

// Creation by run-time class uses the default constructor, which sets no document, so SetContext
// has to follow before the dialog is of use.
IMPLEMENT_DYNCREATE(TextStyleRemoveDlg, CObject)

TextStyleRemoveDlg::TextStyleRemoveDlg() : VCResourceDialog(IDD, nullptr)
{
    setObjectName(QString::number(IDD));
}

TextStyleRemoveDlg::TextStyleRemoveDlg(DornelDoc* document, QWidget* parent, const CString& preselected)
    : VCResourceDialog(IDD, parent)
{
    setObjectName(QString::number(IDD));
    SetContext(document, preselected);
}

TextStyleRemoveDlg::~TextStyleRemoveDlg() = default;

// The fields are set before CollectUsedNames, which reads the document. Call this before Run,
// because the list is filled and ticked from these values.
void TextStyleRemoveDlg::SetContext(DornelDoc* document, const CString& preselected)
{
    m_pDocument = document;
    m_strPreselected = preselected;
    CollectUsedNames();
}

CStyleSheet* TextStyleRemoveDlg::GetStyleSheet() const
{
    CRoot* root = m_pDocument ? m_pDocument->GetStoryRoot() : nullptr;
    return root ? root->GetStyleSheet() : nullptr;
}

void TextStyleRemoveDlg::CollectUsedNames()
{
    CStyleSheet* sheet = GetStyleSheet();
    // Created even when there is no root or sheet, so that GetUsedNames has an object to ask after
    // SetContext.
    m_pUsed = std::make_unique<UsedStylesVisitor>(sheet);
    CRoot* root = m_pDocument ? m_pDocument->GetStoryRoot() : nullptr;
    if (!root || !sheet)
        return;
    m_pUsed->VisitRoot(*root);
    // What new text of each kind would take counts as used too.
    m_pUsed->AddName(sheet->GetDefaultCharStyleName());
    m_pUsed->AddName(sheet->GetDefaultParaStyleName());
    // A default paragraph or glyph format can name a style that no text carries yet. Such a style
    // must not be offered as unused, so the names in the stored defaults are added too. Keys
    // without stored defaults are skipped.
    for (const char16_t* key : CmdRenameTextDefaultStyles::DefaultKeys()) {
        Kernel::CPtr<CParaAttsDelta> para;
        Kernel::CPtr<CGlyphAttsDelta> glyph;
        if (!AppAttributesMgr::GetStoryDefaults(m_pDocument->GetAttributes(), CString(key), para, glyph))
            continue;
        CAttValue value;
        if (para && para->Get(CAttKey(ParaString::StyleName), value))
            m_pUsed->AddName(value.GetString());
        if (glyph && glyph->Get(CAttKey(GlyphString::CharStyleName), value))
            m_pUsed->AddName(value.GetString());
    }
}

// Requires an earlier SetContext, which creates m_pUsed.
const std::vector<CString>& TextStyleRemoveDlg::GetUsedNames() const
{
    return m_pUsed->GetNames();
}

bool TextStyleRemoveDlg::IsUsed(const CString& name) const
{
    return m_pUsed && m_pUsed->IsUsed(name);
}

bool TextStyleRemoveDlg::Run(QWidget* parent)
{
    // QWidget::setParent with flags replaces the window flags. Passing the old ones with
    // Qt::Dialog keeps this a separate window rather than a child drawn inside the parent.
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    // OK with nothing ticked counts as no choice, so the caller has no removal to do.
    return DoModal() == IDOK && !m_chosen.empty();
}

BOOL TextStyleRemoveDlg::OnInitDialog()
{
    auto* all = new QPushButton(QStringLiteral("Select &All"), this);
    all->setObjectName(QString::number(IDC_SELECT_ALL));
    auto* unused = new QPushButton(QStringLiteral("Select &Unused"), this);
    unused->setObjectName(QString::number(IDC_SELECT_UNUSED));
    m_pList = LayOutStyleChoice(*this, IDD, IDC_LIST, QStringLiteral("&Remove"), {all, unused});

    if (CStyleSheet* sheet = GetStyleSheet()) {
        for (const CStyle* style : sheet->GetStyles()) {
            const CString& name = style->GetName();
            // Styles the sheet will not give up are left out of the list, so neither "Select All"
            // nor a tick can reach them.
            if (!sheet->CanRemove(name))
                continue;
            m_pList->AddString(name);
        }
        // The list sorts itself: mark the rows by name afterwards.
        for (int i = 0; i < m_pList->GetCount(); ++i) {
            const CString name = m_pList->GetText(i);
            // An empty preselected name ticks nothing. Otherwise, with B based on A, preselecting
            // A ticks A and B.
            const bool chosen = !m_strPreselected.IsEmpty() &&
                                (name == m_strPreselected || sheet->IsBasedOn(name, m_strPreselected));
            m_pList->SetCheck(i, chosen ? 1 : 0);
            m_pList->item(i)->setSelected(chosen);
        }
    }
    connect(all, &QPushButton::clicked, this, [this] { SelectAll(); });
    connect(unused, &QPushButton::clicked, this, [this] { SelectUnused(); });
    return TRUE;
}

void TextStyleRemoveDlg::SelectAll()
{
    m_pList->SelectAndCheckAll();
}

// Sets each row's tick and highlight from its use, so earlier ticks on used styles are taken away.
void TextStyleRemoveDlg::SelectUnused()
{
    m_pList->clearSelection();
    for (int i = 0; i < m_pList->GetCount(); ++i) {
        const bool used = IsUsed(m_pList->GetText(i));
        m_pList->SetCheck(i, used ? 0 : 1);
        m_pList->item(i)->setSelected(!used);
    }
}

void TextStyleRemoveDlg::OnOK()
{
    m_chosen = m_pList->GetCheckedTexts();
    EndDialog(IDOK);
}

// Runs up to two commands for a name: one that takes the style out of the sheet, and one that
// renames it in the document's text defaults. Without a sheet it returns an empty list and touches
// nothing.
std::vector<std::pair<CString, CString>> TextStyleRemoveDlg::RemoveChosen(CmdTransaction& transaction,
                                                                          CSelection* target)
{
    std::vector<std::pair<CString, CString>> removed;
    CStyleSheet* sheet = GetStyleSheet();
    if (!sheet || !m_pDocument)
        return removed;
    CRoot* root = m_pDocument->GetStoryRoot();
    auto chosen = [this](const CString& name) {
        return std::find(m_chosen.begin(), m_chosen.end(), name) != m_chosen.end();
    };
    for (const CString& name : m_chosen) {
        // A chosen name the sheet does not hold is skipped and does not appear in the result.
        const CStyle* removing = sheet->Get(name);
        if (!removing)
            continue;
        // The nearest ancestor that stays; with none, the default style of
        // the kind, which the sheet gives text whose style goes.
        const CString fallback = removing->IsPara() ? sheet->GetDefaultParaStyleName() : sheet->GetDefaultCharStyleName();
        // The walk starts at the style itself, which is chosen, so it moves to the parent at once.
        // With C based on B and B on A, and B and C chosen, C goes to B and then stops at A.
        CString replacement = name;
        while (!replacement.IsEmpty() && chosen(replacement)) {
            const CStyle* style = sheet->Get(replacement);
            // A style based on itself would keep the walk going forever, so it ends here and the
            // fallback applies.
            if (!style || style->GetBasedOn() == replacement) {
                replacement = CString();
                break;
            }
            replacement = style->GetBasedOn();
        }
        // Reached with an empty name when the chain ran out, or with a parent name the sheet does
        // not hold.
        if (replacement.IsEmpty() || !sheet->Get(replacement))
            replacement = fallback;
        // The sheet's replace both removes the style and moves its text, so
        // text in use takes the replacement in one step.
        if (IsUsed(name) && replacement != fallback)
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdReplaceStyle(name, replacement, root)), target);
        else
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdDeleteStyle(name, root)), target);
        // Defaults that name the removed style are moved to the same replacement as its text, so
        // new text does not ask for a style that is gone.
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new CmdRenameTextDefaultStyles(*m_pDocument, name, replacement)),
                          target);
        removed.emplace_back(name, replacement);
    }
    transaction.FastUpdate();
    return removed;
}
