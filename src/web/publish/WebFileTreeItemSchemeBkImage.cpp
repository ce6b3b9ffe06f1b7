/*
 * Row for the background picture of the document's colour scheme. The export settings and the
 * picture are looked up in the scheme once, in the constructor.
 */
#include "web/publish/WebFileTreeItemSchemeBkImage.h"

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSchemeManager.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemSchemeBkImage, WebFileTreeItemExportInfo)

namespace {

// Null without a document. The constructor tests the result before each use, so a missing document
// or scheme passes two nulls to the base class.
ColourScheme* SchemeOf(DornelDoc* document)
{
    return document ? document->GetColourScheme() : nullptr;
}

} // namespace

WebFileTreeItemSchemeBkImage::WebFileTreeItemSchemeBkImage(DornelDoc* document)
    : WebFileTreeItemExportInfo(
          document,
          SchemeOf(document) ? &SchemeOf(document)->GetPictureBackgroundInfo().GetExportInfo() : nullptr,
          SchemeOf(document) ? SchemeOf(document)->GetPictureBackground() : nullptr)
{
    SetEditAction(new WebEditCommandSchemeManager(document));
}

CString WebFileTreeItemSchemeBkImage::GetDescription() const
{
    return LoadResString(IdsDescription);
}
