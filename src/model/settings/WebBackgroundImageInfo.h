#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/common/VCUnit.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

class IClassProperty;
class PropertyExchange;
class ResourceManager;
class WebExportInfo;

namespace VorelGDI {
class DocResource;
}

// The picture of a web page's background: the picture resource, how it
// repeats, scrolls and where it sits, with the export settings of the
// picture. Stored only as named properties.
class WebBackgroundImageInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebBackgroundImageInfo)

public:
    // How the picture repeats, scrolls and is placed, the picture and how
    // it is published; the archive holds nothing.
    static const AttributeTable<WebBackgroundImageInfo>& GetAttributeTable();

    enum Repeat
    {
        RepeatNone = 0,
        RepeatX = 1,
        RepeatY = 2,
        RepeatXY = 3
    };
    enum Attachment
    {
        AttachmentScroll = 0,
        AttachmentFixed = 1
    };
    enum Position
    {
        TopLeft = 0,
        TopCentre = 1,
        TopRight = 2,
        CentreLeft = 3,
        CentreCentre = 4,
        CentreRight = 5,
        BottomLeft = 6,
        BottomCentre = 7,
        BottomRight = 8,
        Custom = 9
    };

    // Embedded, tiled, scrolling, top centre, no picture, offsets 0.
    WebBackgroundImageInfo();
    // The export settings are copied, the picture is shared.
    WebBackgroundImageInfo(const WebBackgroundImageInfo& other);
    WebBackgroundImageInfo& operator=(const WebBackgroundImageInfo& other);
    ~WebBackgroundImageInfo() override;

    // Nothing: the record travels only in the named-property form.
    void Serialize(CArchive& ar) override;

    // Every member of the other record; the export settings are copied into
    // this record's own, the picture is shared.
    virtual void CopyImageSettings(const WebBackgroundImageInfo& other);
    // Export settings, pictures (both none or equal), embedding, repeat,
    // attachment, position and both offsets.
    virtual bool EqualImageSettings(const WebBackgroundImageInfo& other) const;
    virtual bool DiffersFrom(const WebBackgroundImageInfo& other) const;

    // The CSS declaration of the setting; empty for a value out of range.
    CString GetRepeatCss() const;
    CString GetAttachmentCss() const;
    CString GetPositionCss() const;
    // The names the user sees; empty for a value out of range.
    static CString GetRepeatName(int repeat);
    static CString GetAttachmentName(int attachment);
    static CString GetPositionName(int position);

    // Imports the file as a picture resource of the document's store,
    // embedded or linked as the embed flag says, and makes it the picture.
    // A missing file, or one no filter reads, changes nothing (false).
    bool SetImageFile(const CString& path, ResourceManager* resources);
    // A new counted reference to the picture (null for none).
    Kernel::CPtr<VorelGDI::DocResource> GetImage() const;
    void SetImage(Kernel::CPtr<VorelGDI::DocResource> image);
    void ClearImage();

    // Never null.
    WebExportInfo& GetExportInfo() const { return *m_pExportInfo; }
    // Takes ownership; the old record is deleted. A null record is refused
    // (the record always has export settings).
    void SetExportInfo(WebExportInfo* exportInfo);

    bool GetEmbed() const { return m_bEmbed; }
    void SetEmbed(bool embed) { m_bEmbed = embed; }
    int GetRepeat() const { return m_nRepeat; }
    void SetRepeat(int repeat) { m_nRepeat = repeat; }
    int GetAttachment() const { return m_nAttachment; }
    void SetAttachment(int attachment) { m_nAttachment = attachment; }
    int GetPosition() const { return m_nPosition; }
    void SetPosition(int position) { m_nPosition = position; }
    // The offsets used by the custom position.
    const VCUnit& GetPositionX() const { return m_PositionX; }
    void SetPositionX(const VCUnit& x) { m_PositionX = x; }
    const VCUnit& GetPositionY() const { return m_PositionY; }
    void SetPositionY(const VCUnit& y) { m_PositionY = y; }

    // Each named property of the record once, for writing and reading.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:

private:
    // An embedded picture without its bytes is loaded before it is written.
    void LoadImageForWriting();

    bool m_bEmbed = true;
    int m_nRepeat = RepeatXY;
    int m_nAttachment = AttachmentScroll;
    int m_nPosition = TopCentre;
    std::unique_ptr<WebExportInfo> m_pExportInfo;
    Kernel::CPtr<VorelGDI::DocResource> m_pImage;
    VCUnit m_PositionX{0, VCUnit::DocumentUnits};
    VCUnit m_PositionY{0, VCUnit::DocumentUnits};
};

// A document resource as a named property: written as an object under the
// key; reading drops the reference first, then takes the resource object
// stored under the key. A pass whose document keeps a resource registry
// takes the registry's equal resource instead, or registers the one read.
// False when the key is missing or holds no resource, or one that is not of
// the expected class (refused before the registry sees it).
void WriteResourceProperty(IClassProperty* node, const char16_t* key, VorelGDI::DocResource* resource);
bool ReadResourceProperty(IClassProperty* node, const char16_t* key,
                          Kernel::CPtr<VorelGDI::DocResource>& resource, const CRuntimeClass* expected = nullptr);
// The same in two steps, for readers that may run apart from their list
// (OrderedParallelBuild): the resource as read, and then, on the list's
// thread, the registry's equal resource in its place or the read one
// registered.
bool ReadUnsharedResourceProperty(IClassProperty* node, const char16_t* key,
                                  Kernel::CPtr<VorelGDI::DocResource>& resource,
                                  const CRuntimeClass* expected = nullptr);
void ShareReadResource(IClassProperty* node, Kernel::CPtr<VorelGDI::DocResource>& resource);
