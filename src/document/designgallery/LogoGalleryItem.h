#pragma once

#include "document/designgallery/GalleryItem.h"

// A gallery design that is a logo: a design with the identifier of its
// logo in the logo catalogue.
class LogoGalleryItem : public GalleryItem
{
    DECLARE_SERIAL(LogoGalleryItem)

public:
    LogoGalleryItem();
    LogoGalleryItem(const CString& name, const CString& guid);
    ~LogoGalleryItem() override;

    const CString& GetGUID() const { return m_strGUID; }
    // The design shows that logo (of that document) as its preview; the
    // logo itself is not kept.
    void SetLogo(DornelDoc* document, DrawObject* logo);

    // The identifier, after the design's rows.
    static const AttributeTable<LogoGalleryItem>& GetAttributeTable();

    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CString m_strGUID;
};
