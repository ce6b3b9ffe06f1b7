/*
 * Finds out what a code editing request refers to, runs the HTML code dialog on it and applies the
 * result. The two entry points differ only in how they fill the dialog's Owner: one from a
 * drawable or table cell, the other from a glyph in a paragraph. Both then go through Run, which
 * opens no transaction unless OK was pressed and something changed.
 */
#include "web/export/ui/EditOwnerHtmlCode.h"

#include "commands/CmdTransaction.h"
#include "commands/pages/EditObjectResourcesCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "web/export/commands/EditHtmlFragmentCmd.h"
#include "web/export/commands/EditObjectAnnotationsCmd.h"
#include "web/export/ui/HtmlObjectEditDlg.h"

namespace {

// Has the same value as IDCANCEL, so a caller that only tests for IDOK treats a refused owner like
// a cancelled dialog.
constexpr int kNoOwner = 2;

DornelDoc* DocumentOf(DrawObject* object)
{
    return object ? dynamic_cast<DornelDoc*>(object->GetDocument()) : nullptr;
}

// Code and files are tested separately: either may have changed alone, and both go into the one
// transaction. The dialog must outlive the commands' construction, since they are built from its
// results.
int Run(DornelDoc* document, const HtmlObjectEditDlg::Owner& owner, bool& changed, QWidget* parent)
{
    changed = false;
    HtmlObjectEditDlg dialog(document, owner, parent);
    const int result = int(dialog.DoModal());
    if (result != IDOK || (!dialog.IsCodeChanged() && !dialog.AreFilesChanged()))
        return result;
    changed = true;
    CmdTransaction transaction(document, CString());
    if (dialog.IsCodeChanged()) {
        // When the dialog worked on an HTML fragment, its command also takes the new raw insert
        // setting; other owners only get the edited annotation list.
        DocumentCmd* command = nullptr;
        if (HTMLFragmentObject* fragment = dialog.GetFragment())
            command = new EditHtmlFragmentCmd(dialog.GetResultList(), fragment, dialog.GetNewInsertRaw());
        else
            command = new EditObjectAnnotationsCmd(dialog.GetResultList());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    }
    if (dialog.AreFilesChanged() && dialog.GetOwner())
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new EditObjectResourcesCmd(*dialog.GetOwner(), dialog.GetResources())));
    return result;
}

} // namespace

int EditOwnerHtmlCode(CObject* owner, bool& changed, QWidget* parent)
{
    changed = false;
    HtmlObjectEditDlg::Owner target;
    // A cell is edited through its table, so the table also becomes the object whose document is
    // looked up. An owner of neither kind leaves no object, hence no document, and is refused
    // below.
    if (auto* cell = dynamic_cast<TableCellProxy*>(owner)) {
        target.cell = cell;
        target.table = cell->GetTableObject();
        target.object = target.table;
    } else if (auto* object = dynamic_cast<DrawObject*>(owner)) {
        target.object = object;
    }
    DornelDoc* document = DocumentOf(target.object);
    if (!document || (target.cell && !target.table))
        return kNoOwner;
    return Run(document, target, changed, parent);
}

int EditInlineObjectHtmlCode(DrawObject* textObject, const Story::CLogPos& position, bool& changed, QWidget* parent)
{
    changed = false;
    // The glyph index is checked against the paragraph size before it is used: in a paragraph of 5
    // glyphs, index 4 is the last one accepted.
    const Story::CParagraph* paragraph = position.HasPosition() ? position.GetParagraph() : nullptr;
    if (!textObject || !paragraph || position.GetIGlyph() >= paragraph->size())
        return kNoOwner;
    auto* glyph = dynamic_cast<GlyphObject*>(const_cast<Story::CGlyph*>((*paragraph)[position.GetIGlyph()].GetGlyph()));
    // The document is that of the surrounding text object, not one asked of the placed object.
    DornelDoc* document = DocumentOf(textObject);
    if (!glyph || !glyph->GetDrawObject() || !document)
        return kNoOwner;
    HtmlObjectEditDlg::Owner target;
    target.textObject = textObject;
    target.placeholder = glyph;
    return Run(document, target, changed, parent);
}
