// The kept stored forms of the gallery's designs and their categories: a
// design's name, flags and tags, a logo design's identifier, and a category
// with the designs it lists.

#include <gtest/gtest.h>

#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/LogoGalleryItem.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, GalleryDesigns)
{
    GalleryItem plain;
    ExpectKeptForms("gallery-item-default", plain);
    GalleryItem design(CString(u"Spring \"sale\" & more"));
    design.SetHasRefColour(true);
    design.GetTags().push_back(CString(u"season"));
    design.GetTags().push_back(CString(u"shop"));
    ExpectKeptForms("gallery-item", design);
    LogoGalleryItem logo(CString(u"Harbour logo"), CString(u"{0A1B2C3D-0000-4000-8000-00000000ABCD}"));
    ExpectKeptForms("logo-gallery-item", logo);
}

TEST(KeptStoredForms, GalleryCategory)
{
    GalleryCategory plain;
    ExpectKeptForms("gallery-category-default", plain);
    GalleryCategory category(CString(u"Banners"));
    auto* design = new GalleryItem(CString(u"Wide"));
    design->GetTags().push_back(CString(u"top"));
    category.AddItem(design);
    category.AddItem(new LogoGalleryItem(CString(u"Mark"), CString(u"{11111111-2222-4333-8444-555555555555}")));
    ExpectKeptForms("gallery-category", category);
}
