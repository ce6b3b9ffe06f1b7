/*
 * Turns each repair into commands run through the caller's CmdTransaction, so the model is changed
 * by commands and not directly. Object commands work on a Selection built for the call, text
 * commands on a story range, and the rest on the document. Where a repair needs a new value, it is
 * worked out from the current model before the command runs, so repairs made one after another see
 * each other's results. Missing objects or settings mostly end a function early, with no command
 * issued.
 */
#include "web/export/checks/PublishProblemFixes.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/web/EditHtmlAttributesCmd.h"
#include "commands/web/HyperlinkCmd.h"
#include "commands/web/InternalHyperlinkCmd.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/HTMLExport.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/forms/EditWebFormBaseObjectCmd.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/objects/AnimatedMarqueeObject.h"

namespace {
constexpr UINT IdsFormElem = 6763;

bool IsMarquee(const DrawObject* object)
{
    return dynamic_cast<const AnimatedMarqueeObject*>(object) != nullptr;
}
} // namespace

// Sets the link of the object (or of its message) through the transaction.
void ApplyObjectLink(CmdTransaction& transaction, DrawObject* object, int messageIndex, Hyperlink* link)
{
    Selection selection(object->GetDocument(), object);
    // A negative index means the object's own link. An index given for an object that is no
    // marquee is ignored, and the object's own link is set.
    if (messageIndex >= 0 && IsMarquee(object))
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(messageIndex, link)), &selection);
    else
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(link)), &selection);
}

void ApplyTextLink(CmdTransaction& transaction, const Story::CLogPos& start, const Story::CLogPos& end,
                   HyperLinkAttProxy* link)
{
    // The delta holds the link attribute alone, so font and other attributes of the range stay as
    // they are. The pointer made here takes hold of the link, so the caller must not delete it.
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
    Story::CSelection selection(start, end);
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), &selection);
}

CString IndexFileName(DornelDoc* document)
{
    return document ? MakeHomePageFileName(document) : CString();
}

void GiveHomePageIndexFileName(CmdTransaction& transaction, DornelDoc* document)
{
    if (!document)
        return;
    const int home = document->GetHomePageIndex();
    // The index can lie outside the pages when there is no home page, and the command must not be
    // built for such a page.
    if (home < 0 || home >= document->GetPageCount())
        return;
    Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(*document, home));
    command->SetFileNameAndFolder(IndexFileName(document), document->GetWebRootDir());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
}

void RemoveLink(CmdTransaction& transaction, DrawObject* object, int messageIndex, const Story::CLogPos& start,
                const Story::CLogPos& end)
{
    // The object decides which kind of link goes: with one, start and end are not read. An
    // object's link is cleared with null, a text link by applying a default HyperLinkAttProxy over
    // the range.
    if (object)
        ApplyObjectLink(transaction, object, messageIndex, nullptr);
    else
        ApplyTextLink(transaction, start, end, new HyperLinkAttProxy());
}

void GiveUniqueHtmlId(CmdTransaction& transaction, DornelDoc* document, DrawObject* object)
{
    if (!document || !object || !document->GetHtmlIds())
        return;
    Kernel::CPtr<EditHtmlAttributesCmd> command(new EditHtmlAttributesCmd);
    // The id is made here, before the command runs, and is then only carried by it.
    command->SetObjectId(object, document->GetHtmlIds()->MakeId(object));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
}

void ChangeExportInfo(CmdTransaction& transaction, DrawObject& object,
                      const std::function<void(WebExportInfo&)>& change)
{
    // Passing true matters: the result is dereferenced at once, so settings must exist. The change
    // is made on a copy, which leaves the current settings untouched until the command swaps in
    // the replacement.
    WebExportInfo* current = object.GetWebExportInfo(true);
    auto* replacement = new WebExportInfo(*current);
    change(*replacement);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(*current, replacement)));
}

void RenameRepeatedControl(CmdTransaction& transaction, DrawObject* control, WebFormObject* form, int firstNumber)
{
    auto* base = dynamic_cast<WebFormBaseObject*>(control);
    if (!base)
        return;
    // The names of all controls in the form are gathered, that of the control itself included, so
    // it cannot be given the name it already has.
    std::vector<CString> names;
    for (DrawObject* other : ListFormControls(form))
        if (const CString name = ControlName(other); !name.IsEmpty())
            names.push_back(name);
    // A negative firstNumber starts at 0. With FormElem_1 and FormElem_2 taken and a start of 1,
    // the third turn finds FormElem_3 free, issues one command and returns. When the loop runs
    // out, the control keeps its name.
    for (int i = std::max(0, firstNumber); i <= 999; ++i)
    {
        CString candidate;
        candidate.Format(LoadResString(IdsFormElem), i);
        if (std::find(names.begin(), names.end(), candidate) != names.end())
            continue;
        Kernel::CPtr<EditWebFormBaseObjectCmd> command(new EditWebFormBaseObjectCmd(*base));
        command->SetName(candidate);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        return;
    }
}

void ReplaceFontsInObject(CmdTransaction& transaction, DrawObject& object,
                          const std::map<CString, CString>& replacements)
{
    auto* text = dynamic_cast<TextObject*>(&object);
    if (!text)
        return;
    // GetStory returns null past the last story, which ends the loop.
    for (int i = 0; Story::CStory* story = text->GetStory(i); ++i)
        ReplaceFontsInStory(transaction, *story, replacements);
}

void ApplyFontToRange(CmdTransaction& transaction, Story::CSelection& range, const CString& face)
{
    // A face that is not installed leaves the text in its old font, without an error or a command.
    if (face.IsEmpty() || !VCInstalledFonts::HasFont(face))
        return;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, face);
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), &range);
}

void ReplaceFontsInStory(CmdTransaction& transaction, Story::CStory& story,
                         const std::map<CString, CString>& replacements)
{
    for (int p = 0; p < story.GetParagraphCount(); ++p)
    {
        Story::CParagraph* paragraph = story.GetParagraph(p);
        const int count = static_cast<int>(paragraph->size());
        int first = 0;
        while (first < count)
        {
            const Story::CGlyphAtts* atts = (*paragraph)[first].GetAtts();
            // A run is a stretch of glyphs that share one attribute object. Neighbours with the
            // same font but separate attribute objects form separate runs, and each is looked up
            // on its own.
            int last = first + 1;
            while (last < count && (*paragraph)[last].GetAtts() == atts)
                ++last;
            // Read before the command runs, since applying a new face can give these glyphs other
            // attributes.
            const CString font = atts ? atts->Get(Story::GlyphString::FontName) : CString();
            const auto found = replacements.find(font);
            // A run that ends the paragraph stops before its break glyph.
            const int end = last >= count ? count - 1 : last;
            // In a paragraph of 6 glyphs, a last run from 4 gives last 6 and end 5, so only glyph
            // 4 changes. A run holding just the break glyph has first and end both 5 and is
            // skipped, as is a font mapped to itself.
            if (found != replacements.end() && found->second != font && end > first)
            {
                Story::CSelection range(Story::CLogPos(&story, p, first), Story::CLogPos(&story, p, end));
                ApplyFontToRange(transaction, range, found->second);
            }
            // Goes on from last, not end, so the break glyph left out of the range is still passed
            // and the loop finishes.
            first = last;
        }
    }
}
