#pragma once

#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "web/navbars/options/ScriptNavBarOption.h"

class WebExportInfo;

// A picture of the document published as an image file of the site, its
// address written alone or inside a background or list-style declaration.
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionImage : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionImage)

public:
    static const AttributeTable<ScriptNavBarOptionImage>& GetAttributeTable();

    enum Property
    {
        Background = 0,
        BackgroundImage = 1,
        ListStyle = 2,
        ListStyleImage = 3
    };

    ScriptNavBarOptionImage();
    ScriptNavBarOptionImage(const ScriptNavBarOptionImage& other);
    ~ScriptNavBarOptionImage() override;

    ScriptNavBarOptionImage& operator=(const ScriptNavBarOptionImage& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionImage& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionImage(*this); }
    CString GetTypeName() const override;
    // The picture file's title.
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    Kernel::CPtr<VorelGDI::DocResource> GetImage() const { return m_pImage; }
    void SetImageResource(VorelGDI::DocResource* image) { m_pImage = image; }
    // The picture, a copy of the info (a default one for none) and, only
    // when the original size is not used, the export size.
    void SetImage(VorelGDI::DocResource* image, const WebExportInfo* info, bool useOriginalSize, int width,
                  int height);
    const WebExportInfo& GetExportInfo() const { return *m_pExportInfo; }
    int GetExportProperty() const { return m_nExportProperty; }
    void SetExportProperty(int property) { m_nExportProperty = property; }
    bool IsSizeEditable() const { return m_bSizeEditable; }
    void SetSizeEditable(bool editable) { m_bSizeEditable = editable; }
    bool UsesOriginalSize() const { return m_bUseOriginalSize; }
    void SetUseOriginalSize(bool use) { m_bUseOriginalSize = use; }
    void SetExportSize(int width, int height)
    {
        m_nExportWidth = width;
        m_nExportHeight = height;
    }
    int GetExportWidth() const { return m_nExportWidth; }
    int GetExportHeight() const { return m_nExportHeight; }
    const CString& GetAdditionalCss() const { return m_strAdditionalCss; }
    void SetAdditionalCss(const CString& css) { m_strAdditionalCss = css; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_nExportProperty = BackgroundImage;
    Kernel::CPtr<VorelGDI::DocResource> m_pImage;
    std::unique_ptr<WebExportInfo> m_pExportInfo;
    bool m_bSizeEditable = true;
    bool m_bUseOriginalSize = true;
    int m_nExportWidth = 16;
    int m_nExportHeight = 16;
    CString m_strAdditionalCss{u"no-repeat scroll right center"};
};

// The title of the resource's file; empty without one.
CString GetResourceTitle(const VorelGDI::DocResource* resource);
// Both null, or both set and equal.
bool SameResource(const VorelGDI::DocResource* a, const VorelGDI::DocResource* b);
