#pragma once

#include "model/pictures/PictureObject.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// A picture the site does not hold: the published page shows it from its
// address on the web. On the page it shows the program's placeholder with
// the address written across it.
//
// Stored forms: docs/formats.md "Remote pictures".
class RemotePictureObject : public PictureObject
{
    DECLARE_SERIAL(RemotePictureObject)

public:
    static const AttributeTable<RemotePictureObject>& GetAttributeTable();
    static constexpr int kSchema = 0;

    RemotePictureObject();
    explicit RemotePictureObject(const CString& url);
    RemotePictureObject(const RemotePictureObject& other);
    ~RemotePictureObject() override;

    const CString& GetUrl() const { return m_strUrl; }
    void SetUrl(const CString& url);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strUrl;
};
