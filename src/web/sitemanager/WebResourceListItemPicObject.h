#pragma once

#include "web/sitemanager/WebResourceListItem.h"

class PictureObject;

// A row of a picture object's own resource. The kinds below differ only in
// the object class they stand for and whether they can be resampled.
class WebResourceListItemPicObject : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemPicObject)

public:
    static constexpr UINT IdsUsage = 6051;

    WebResourceListItemPicObject(DornelDoc* document, PictureObject* object);

    PictureObject* GetObject() const { return m_pObject; }

    VorelGDI::DocResource* GetResource() const override;
    // The base test and the same object.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    // The object's bounding box.
    bool GetPlacedSize(int& width, int& height) const override;
    // A ReplacePicResourceCmd on the object, then a fresh row of the kind.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override;

protected:
    // A new row of the same kind for the same object.
    virtual WebResourceListItem* MakeFresh() const = 0;

private:
    PictureObject* m_pObject;
};
