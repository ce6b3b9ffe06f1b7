/*
 * Supplies an object's link to the hyperlink row, so that a rename or move acts on the output file
 * of that link. It differs from the plain linked file row in restricting the extensions to those
 * for pictures.
 */
#include "web/publish/WebFileTreeItemHyperlinkedImage.h"

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "web/publish/WebFileTreeItemExportInfo.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemHyperlinkedImage, WebFileTreeItemHyperlink)

WebFileTreeItemHyperlinkedImage::WebFileTreeItemHyperlinkedImage(DornelDoc* document, DrawObject* object)
    : WebFileTreeItemHyperlink(document), m_pObject(object)
{
    SetEditAction(new WebEditCommandHyperlink(object));
}

Hyperlink* WebFileTreeItemHyperlinkedImage::GetHyperlink() const
{
    return m_pObject ? m_pObject->GetHyperlink() : nullptr;
}

CString WebFileTreeItemHyperlinkedImage::GetDescription() const
{
    return DescriptionOf(IdsDescription, m_pObject ? m_pObject->GetDescription() : CString());
}

void WebFileTreeItemHyperlinkedImage::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    // Uses the export row's static helper, so a change to the picture extensions there changes
    // what this row accepts too.
    WebFileTreeItemExportInfo::GetPictureExtensions(GetDocument(), list, defaultExtension);
}
