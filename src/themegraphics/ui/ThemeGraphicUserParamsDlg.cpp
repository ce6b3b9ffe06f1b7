/*
 * Builds a property sheet from the parameters the user object declares and turns the pages' values
 * into commands. The constructor copies the values of the three levels as a reference, DoModal
 * makes the pages, and MakeCommands lets the pages write into fresh copies and compares these with
 * the reference. Preview runs the resulting commands directly and keeps them in m_previews, while
 * Commit makes them anew and runs them in a transaction. Both take back the last preview first, so
 * commands are made with no preview in force.
 */
#include "themegraphics/ui/ThemeGraphicUserParamsDlg.h"

#include <QPushButton>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/themegraphics/ThemeGraphicUser.h"
#include "platform/common/ResourceStrings.h"
#include "themegraphics/ReplaceThemeGraphicParamsCmd.h"
#include "themegraphics/ReplaceThemeGraphicSetParamsCmd.h"
#include "themegraphics/ReplaceThemeGraphicUserParamsCmd.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageColour.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageFill.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageFont.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageText.h"

namespace {
// The document's idle work (regenerating what the values reach) has an end.
constexpr int kMaxIdleSteps = 10000;
} // namespace

ThemeGraphicUserParamsDlg::ThemeGraphicUserParamsDlg(QWidget* parent, ThemeGraphicUser* user)
    : CPropertySheet(IDS_CAPTION, parent), m_pUser(user)
{
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    m_reference[0] = user->GetParams();
    // Without a definition, or with a definition outside a set, the levels above keep
    // default-constructed values, and MakeCommands makes no command for them.
    if (ThemeGraphic* definition = user->GetThemeGraphic()) {
        m_reference[1] = definition->GetParams();
        if (ThemeGraphicSet* set = definition->GetSet())
            m_reference[2] = set->GetParams();
    }
}

ThemeGraphicUserParamsDlg::~ThemeGraphicUserParamsDlg()
{
    // Takes back a preview still in force when the sheet goes away. The pages are then detached
    // while they still exist, since m_pages destroys them only after this body.
    UndoPreviews();
    for (const auto& page : m_pages)
        RemovePage(page.get());
}

DornelDoc* ThemeGraphicUserParamsDlg::GetDocument() const
{
    DrawObject* object = m_pUser->GetDrawObject();
    return object ? dynamic_cast<DornelDoc*>(object->GetDocument()) : nullptr;
}

INT_PTR ThemeGraphicUserParamsDlg::DoModal()
{
    // One page per declaration, in declaration order. Types without a case leave the pointer null
    // and get no page.
    for (const ThemeGraphicParam& declaration : m_pUser->GetUserParamDeclarations()) {
        std::unique_ptr<ThemeGraphicUserParamsPage> page;
        switch (declaration.GetType()) {
        case ThemeGraphicParamText:
            page = std::make_unique<ThemeGraphicUserParamsPageText>(this, declaration.GetName());
            break;
        case ThemeGraphicParamColour:
            page = std::make_unique<ThemeGraphicUserParamsPageColour>(this, declaration.GetName());
            break;
        case ThemeGraphicParamFill:
            page = std::make_unique<ThemeGraphicUserParamsPageFill>(this, declaration.GetName());
            break;
        case ThemeGraphicParamGlyphAtts:
            page = std::make_unique<ThemeGraphicUserParamsPageFont>(this, declaration.GetName());
            break;
        default:
            break;
        }
        if (page) {
            AddPage(page.get());
            // The sheet gets a raw pointer and m_pages keeps the page alive, so it outlasts the
            // modal loop and its values can still be read on closing.
            m_pages.push_back(std::move(page));
        }
    }
    return CPropertySheet::DoModal();
}

BOOL ThemeGraphicUserParamsDlg::OnInitDialog()
{
    const BOOL answer = CPropertySheet::OnInitDialog();
    // The Apply button serves as Preview: it gets another label and applies the values without
    // closing the sheet.
    if (QPushButton* apply = GetButton(ID_APPLY_NOW)) {
        apply->setText(LoadResString(IDS_PREVIEW).ToQString());
        connect(apply, &QPushButton::clicked, this, [this] { Preview(); });
    }
    return answer;
}

void ThemeGraphicUserParamsDlg::UndoPreviews()
{
    for (const auto& command : m_previews)
        command->Undo();
    // Emptying the list makes a second call harmless, which matters because closing and
    // destruction both come through here.
    m_previews.clear();
}

std::vector<Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd>> ThemeGraphicUserParamsDlg::MakeCommands()
{
    // The pages write into copies, so the reference stays as it was and every call compares with
    // the starting values, not with the last preview. If only the set's colour was changed, for
    // example, the first two comparisons find equality and a single set command results.
    ThemeGraphicParams object(m_reference[0]), definition(m_reference[1]), set(m_reference[2]);
    for (const auto& page : m_pages)
        page->ApplyToParams(object, definition, set);
    std::vector<Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd>> commands;
    DornelDoc* document = GetDocument();
    ThemeGraphic* graphic = m_pUser->GetThemeGraphic();
    if (!(object == m_reference[0]))
        commands.emplace_back(new ReplaceThemeGraphicUserParamsCmd(document, object, m_pUser));
    if (graphic && !(definition == m_reference[1]))
        commands.emplace_back(new ReplaceThemeGraphicParamsCmd(document, definition, graphic));
    if (graphic && graphic->GetSet() && !(set == m_reference[2]))
        commands.emplace_back(new ReplaceThemeGraphicSetParamsCmd(document, set, graphic->GetSet()));
    return commands;
}

void ThemeGraphicUserParamsDlg::Preview()
{
    // Previews replace each other rather than pile up: the previous one is undone before the new
    // commands are made and run.
    UndoPreviews();
    m_previews = MakeCommands();
    for (const auto& page : m_pages)
        page->SetModified(FALSE);
    for (const auto& command : m_previews)
        command->Do();
    // Runs the idle work at once so that the preview shows, until IdleStep reports nothing left or
    // the step limit is reached.
    if (DornelDoc* document = GetDocument())
        for (int step = 0; step < kMaxIdleSteps && document->IdleStep(); ++step) {
        }
}

void ThemeGraphicUserParamsDlg::Commit()
{
    // The recorded commands must start from the values before any preview, or undoing them later
    // would bring back previewed values. This also happens when there is no document to record in.
    UndoPreviews();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    CmdTransaction transaction(document, CString());
    for (const auto& command : MakeCommands())
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
}

void ThemeGraphicUserParamsDlg::OnSheetClosing(int result)
{
    if (result == IDOK)
        Commit();
    else
        UndoPreviews();
}
