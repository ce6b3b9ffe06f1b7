/*
 * Builds a row for a file linked from a run of text, passing the text object and the start and end
 * of the run to the edit action. A null text object is allowed and selects a different
 * description.
 */
#include "web/publish/WebFileTreeItemHyperlinkedTextFile.h"

#include "model/text/TextObject.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemHyperlinkedTextFile, WebFileTreeItemNamedResource)

WebFileTreeItemHyperlinkedTextFile::WebFileTreeItemHyperlinkedTextFile(
    DornelDoc* document, WebOutputFile* file, VorelGDI::DocResource* resource, TextObject* text,
    const Story::CLogPos& start, const Story::CLogPos& end)
    : WebFileTreeItemNamedResource(document, file, resource), m_pHeld(resource), m_pText(text)
{
    // The action works on a text object, so a row without one gets no edit action here.
    if (text)
        SetEditAction(new WebEditCommandStoryHyperlink(text, start, end));
}

// Defined where DocResource is a complete type, because destroying m_pHeld releases the resource.
WebFileTreeItemHyperlinkedTextFile::~WebFileTreeItemHyperlinkedTextFile() = default;

CString WebFileTreeItemHyperlinkedTextFile::GetDescription() const
{
    if (!m_pText)
        return LoadResString(IdsOverflowed);
    CString text;
    text.Format(LoadResString(IdsDescription), m_pText->GetDescription());
    return text;
}
