/*
 * Carries an item's picture and descriptions between a form, a product record and the wizard page.
 * LoadFromItem reads them from the form's objects, while the two name-value methods read and write
 * the record's columns. The export settings are owned and copied in depth; the picture resource is
 * only pointed to, so it must outlive its use here.
 */
#include "web/ecommerce/ECommItemDescInfo.h"

#include "merge/ProductColumnIds.h"
#include "model/DrawObject.h"
#include "model/forms/NameValueList.h"
#include "model/pictures/PictureObject.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "web/ecommerce/ECommVisitorItem.h"

// The settings object is made at once because GetExportInfo dereferences the pointer without a
// test.
ECommItemDescInfo::ECommItemDescInfo() : m_pExportInfo(std::make_unique<WebExportInfo>())
{
}

ECommItemDescInfo::ECommItemDescInfo(const ECommItemDescInfo& other)
    : m_bHasImage(other.m_bHasImage), m_strImageFile(other.m_strImageFile), m_pResource(other.m_pResource),
      m_bEmbed(other.m_bEmbed), m_bHasShort(other.m_bHasShort), m_strShortText(other.m_strShortText),
      m_bHasLong(other.m_bHasLong), m_strLongText(other.m_strLongText),
      m_pExportInfo(std::make_unique<WebExportInfo>(*other.m_pExportInfo))
{
}

ECommItemDescInfo& ECommItemDescInfo::operator=(const ECommItemDescInfo& other)
{
    if (this != &other) {
        // The copy is made before any member changes, so a failed allocation leaves this object as
        // it was. After the swaps it takes the old values with it.
        ECommItemDescInfo copy(other);
        std::swap(m_bHasImage, copy.m_bHasImage);
        std::swap(m_strImageFile, copy.m_strImageFile);
        m_pResource = copy.m_pResource;
        m_bEmbed = copy.m_bEmbed;
        m_bHasShort = copy.m_bHasShort;
        std::swap(m_strShortText, copy.m_strShortText);
        m_bHasLong = copy.m_bHasLong;
        std::swap(m_strLongText, copy.m_strLongText);
        std::swap(m_pExportInfo, copy.m_pExportInfo);
    }
    return *this;
}

ECommItemDescInfo::~ECommItemDescInfo() = default;

bool ECommItemDescInfo::IsExistingEmbeddedPicture() const
{
    return IsExistingEmbeddedPicture(m_strImageFile);
}

bool ECommItemDescInfo::IsExistingEmbeddedPicture(const CString& file) const
{
    // The file name is compared without regard to case, so "Logo.PNG" matches an embedded
    // "logo.png". Without a resource the answer is false.
    return m_bEmbed && m_pResource && m_pResource->IsEmbedded() && m_pResource->GetFileName().CompareNoCase(file) == 0;
}

void ECommItemDescInfo::LoadFromNameValueList(const NameValueList& record)
{
    CString image;
    // An empty column counts as no image. m_strImageFile then keeps its earlier value, so ask
    // m_bHasImage before using it.
    m_bHasImage = record.GetValue(LoadResString(ProductColumnIds::ItemImage), image) && !image.IsEmpty();
    if (m_bHasImage)
        m_strImageFile = image;
    record.GetValue(LoadResString(ProductColumnIds::ShortDesc), m_strShortText);
    record.GetValue(LoadResString(ProductColumnIds::LongDesc), m_strLongText);
}

void ECommItemDescInfo::SaveToNameValueList(NameValueList& record) const
{
    const CString image = LoadResString(ProductColumnIds::ItemImage);
    // Removing the column, rather than leaving an old value, makes a later load find no image.
    if (m_bHasImage)
        record.SetValue(image, m_strImageFile);
    else
        record.RemoveValue(image);
    record.SetValue(LoadResString(ProductColumnIds::ShortDesc), m_strShortText);
    record.SetValue(LoadResString(ProductColumnIds::LongDesc), m_strLongText);
}

void ECommItemDescInfo::LoadFromItem(const ECommVisitorItem& item, bool& shortEditable, bool& longEditable)
{
    m_bHasImage = item.m_Picture.IsValid();
    // Cleared first, so that a resource from an earlier load does not stay when this item has no
    // picture.
    m_pResource = nullptr;
    if (DrawObject* object = item.m_Picture.GetDrawObject())
        if (auto* picture = dynamic_cast<PictureObject*>(object))
            m_pResource = picture->GetResource();
    if (m_pResource) {
        m_bHasImage = true;
        m_strImageFile = m_pResource->GetFileName();
        m_bEmbed = m_pResource->IsEmbedded();
        DrawObject* object = item.m_Picture.GetDrawObject();
        // A picture without export settings leaves the present ones unchanged.
        if (const WebExportInfo* settings = object->GetWebExportInfo(false))
            *m_pExportInfo = *settings;
    }
    m_bHasShort = item.m_pShortDesc != nullptr;
    if (m_bHasShort)
        m_strShortText = item.m_pShortDesc->GetText();
    m_bHasLong = item.m_pLongDesc != nullptr;
    if (m_bHasLong)
        m_strLongText = item.m_pLongDesc->GetText();
    // A description already in the form is closed to editing, which fits ECommItemDescBuilder: it
    // keeps the text of an existing frame.
    shortEditable = !m_bHasShort;
    longEditable = !m_bHasLong;
}
