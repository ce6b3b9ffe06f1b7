#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class IDornelDoc;
class PropertyExchange;
class WebOutputFile;
class WebPictureOptions;
class WebSiteDirectory;

// The user's per-object choices for publishing an object as a web page
// element: alternative and title text, picture format and file, JPEG
// compression, resampling, PNG transparency, how a group or a text object
// is exported, and which site-check warnings are switched off.
class WebExportInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebExportInfo)

public:
    static const AttributeTable<WebExportInfo>& GetAttributeTable();
    enum ErrorActionType
    {
        ConvertToGraphic = 0,
        Ignore = 1
    };
    enum WebPicTypeValue
    {
        PicAuto = 0,
        PicGif = 1,
        PicJpg = 2,
        PicPng = 3
    };
    enum TreeOutputTypeValue
    {
        TreeObjects = 0,
        TreeOptimise = 1,
        TreeSingleGraphic = 2,
        TreeDefault = 3
    };
    enum WebPictureOptionValue
    {
        PictureDefault = 0,
        PictureUserFormat = 1,
        PictureUserName = 2
    };
    enum PictureResampleOptionValue
    {
        ResampleDefault = 0,
        ResampleAlways = 1,
        ResampleNever = 2
    };
    enum TextExportOptionValue
    {
        TextOptimise = 0,
        TextPicture = 1
    };
    // The three-valued options: no, yes, or the site's setting.
    enum TriState
    {
        TriNo = 0,
        TriYes = 1,
        TriSiteDefault = 2
    };

    // JPEG compression of a new record, on the 1..100 scale.
    static constexpr int kDefaultJpegCompression = 5;
    // The best-quality filter (ResampleFilterType.h).
    static constexpr int kDefaultResampleFilterType = 6;

    WebExportInfo();
    WebExportInfo(const WebExportInfo& other);
    ~WebExportInfo() override;

    // Schema 10. The transparency and resampler
    // settings are not part of this form; a record read keeps their defaults.
    void Serialize(CArchive& ar) override;
    // Copies every field; the output file by value into this record's own.
    virtual WebExportInfo& operator=(const WebExportInfo& other);
    // Compares what takes effect: the alternative text only when it is
    // used, the JPEG compression and filter only when they override.
    virtual bool IsEqual(const WebExportInfo& other) const;

    bool ExchangeProperties(PropertyExchange& ex) override;

    // A new record assigned from this one.
    WebExportInfo* Clone() const;

    // False while the record is error free; else the action.
    bool GetErrorAction(int& action) const;
    // Records an action: the record is no longer error free.
    void SetErrorAction(int action);
    int GetErrorActionValue() const { return m_nErrorAction; }
    bool GetErrorFree() const { return m_bErrorFree; }
    void SetErrorFree(bool errorFree) { m_bErrorFree = errorFree; }
    int GetWebPicType() const { return m_nWebPicType; }
    void SetWebPicType(int type) { m_nWebPicType = type; }
    bool GetUseDefaultAltText() const { return m_bUseDefaultAltText; }
    void SetUseDefaultAltText(bool use) { m_bUseDefaultAltText = use; }
    const CString& GetAltText() const { return m_strAltText; }
    void SetAltText(const CString& text) { m_strAltText = text; }
    int GetTreeOutputType() const { return m_nTreeOutputType; }
    void SetTreeOutputType(int type) { m_nTreeOutputType = type; }
    const CString& GetTitleText() const { return m_strTitleText; }
    void SetTitleText(const CString& text) { m_strTitleText = text; }
    int GetWebPictureOption() const { return m_nWebPictureOption; }
    void SetWebPictureOption(int option) { m_nWebPictureOption = option; }
    // Never null.
    const WebOutputFile& GetUserOutputFile() const { return *m_pUserOutputFile; }
    WebOutputFile& GetUserOutputFile() { return *m_pUserOutputFile; }
    bool GetOverrideJpegCompression() const { return m_bOverrideJpegCompression; }
    void SetOverrideJpegCompression(bool on) { m_bOverrideJpegCompression = on; }
    int GetOwnJpegCompression() const { return m_nJpegCompression; }
    void SetOwnJpegCompression(int compression) { m_nJpegCompression = compression; }
    int GetPictureResampleOption() const { return m_nPictureResampleOption; }
    void SetPictureResampleOption(int option) { m_nPictureResampleOption = option; }
    int GetTextExportOption() const { return m_nTextExportOption; }
    void SetTextExportOption(int option) { m_nTextExportOption = option; }
    bool GetExcludeFromOptimisation() const { return m_bExcludeFromOptimisation; }
    void SetExcludeFromOptimisation(bool exclude) { m_bExcludeFromOptimisation = exclude; }
    int GetExportTransparentPNG() const { return m_nExportTransparentPNG; }
    void SetExportTransparentPNG(int value) { m_nExportTransparentPNG = value; }
    int GetUseTransparentPNGHack() const { return m_nUseTransparentPNGHack; }
    void SetUseTransparentPNGHack(int value) { m_nUseTransparentPNGHack = value; }
    bool GetOverrideResampler() const { return m_bOverrideResampler; }
    int GetResampleFilterType() const { return m_nResampleFilterType; }
    // This object's compression when it overrides, else the site's (the
    // document's picture options; a new record's default without them).
    int GetJpegCompression(const IDornelDoc* document) const;
    // The record's group export choice unless it is TreeDefault (or there is
    // no record): then the document's "WebSiteOptimise", 1 when missing.
    static int EffectiveTreeOutputType(IDornelDoc* document, const WebExportInfo* info);
    // With a user-chosen file, the folder is looked up in the site's folder
    // tree and its path stored again (the root when it is gone), after
    // folders were renamed or moved.
    void FixOutputFolder(const WebSiteDirectory* root);
    // The filter is taken only when the override is set.
    void SetOverrideResampler(bool overrideResampler, int filterType);
    DWORD GetWebErrorAction() const { return m_dwWebErrorAction; }
    void SetWebErrorAction(DWORD bits) { m_dwWebErrorAction = bits; }

    // A value of the older 2..255 JPEG scale on the 0..100 scale, and back
    // (the archives keep the older scale).
    static int ConvertOldJpegCompression(long long value);
    static int ToOldJpegScale(int compression);

private:
    int m_nErrorAction = Ignore;
    bool m_bErrorFree = true;
    int m_nWebPicType = PicAuto;
    bool m_bUseDefaultAltText = true;
    CString m_strAltText;
    int m_nTreeOutputType = TreeDefault;
    CString m_strTitleText;
    int m_nWebPictureOption = PictureDefault;
    std::unique_ptr<WebOutputFile> m_pUserOutputFile;
    bool m_bOverrideJpegCompression = false;
    int m_nJpegCompression = kDefaultJpegCompression;
    int m_nPictureResampleOption = ResampleDefault;
    int m_nTextExportOption = TextOptimise;
    bool m_bExcludeFromOptimisation = false;
    int m_nExportTransparentPNG = TriSiteDefault;
    int m_nUseTransparentPNGHack = TriSiteDefault;
    bool m_bOverrideResampler = false;
    int m_nResampleFilterType = kDefaultResampleFilterType;
    DWORD m_dwWebErrorAction = 0;
};
