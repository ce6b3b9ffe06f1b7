#pragma once

#include <utility>
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CArchive;
class DNDocPrintInfo;
class VCRegistry;
template <typename Owner> class AttributeTable;

// Everything one PDF publishing run is made with: the file's version,
// colours, fonts and pictures, what it carries (links, bookmarks, notes),
// how it opens, its security and, for a slide show, its default slide and
// scripts. Stored under its name in the user registry and in profile files;
// never with its passwords, which serve only the file being written.
class PublishPDFSettings : public CObject
{
public:
    enum Compatibility
    {
        Pdf13,
        Pdf14,
        Pdf15,
        PdfX1,
        PdfX1a,
    };
    // Colour modes 1 and 3 write CMYK, the others RGB.
    enum ColourMode
    {
        RGB,
        CMYK,
        RGBManaged,
        CMYKManaged,
    };
    // Transparency mode 3 gives every page a transparency group; it needs
    // a version that holds transparency, mode 2 stands for it otherwise.
    enum TransparencyMode
    {
        TransparencyNone,
        TransparencyRaster,
        TransparencyFlatten,
        TransparencyAlpha,
    };
    enum OpenMode
    {
        OpenDefault,
        OpenNone,
        OpenBookmarks,
        OpenThumbnails,
        OpenFullScreen,
    };
    static constexpr int kFirstTransition = 1;
    static constexpr int kLastTransition = 11;
    // The file profiles' extension, without its dot.
    static const char16_t* const kProfileExtension;

    explicit PublishPDFSettings(const CString& name = CString());
    PublishPDFSettings(const PublishPDFSettings& other);
    PublishPDFSettings& operator=(const PublishPDFSettings& other);
    ~PublishPDFSettings() override;
    bool operator==(const PublishPDFSettings& other) const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    virtual bool IsPDFX() const { return m_nCompatibility == PdfX1 || m_nCompatibility == PdfX1a; }
    // The viewer major version the file needs: media need more than 5.
    virtual int GetTargetViewerVersion() const;
    virtual bool IsAlphaTransparencyAllowed() const;
    bool IsCMYK() const { return IsPDFX() || m_nColourMode == CMYK || m_nColourMode == CMYKManaged; }
    // The highest raster resolution a page is drawn at.
    int GetMinResolution() const { return m_nMinResolution; }

    // PDF keywords: "1.3", "1.4", "1.5" or the PDF/X level.
    CString GetCompatibilityAsString() const;
    // "" for the viewer's default, else "none", "bookmarks", "thumbnails",
    // "fullscreen".
    CString GetOpenModeAsString() const;
    // A transition's keyword, empty for one the version does not hold or
    // out of range; its name for people.
    CString GetTransitionAsString(int transition) const;
    static CString GetTransitionAsUserString(int transition);
    // The default transition's keyword.
    CString GetTransitionAsString() const { return GetTransitionAsString(m_nDefaultTransition); }
    // Slide show scripts run as the file opens and before it closes.
    CString GetSlideshowOpenJS() const;
    CString GetSlideshowCloseJS() const;

    // Gives the print settings the bleed and marks of the output.
    void PreparePrintInfo(DNDocPrintInfo& info) const;

    // Under the settings' name in the registry; false when none are stored
    // or they do not read (the values are then left).
    bool LoadSettings(VCRegistry& registry);
    bool SaveSettings(VCRegistry& registry) const;
    // A profile file; the error says why one failed.
    bool LoadSettings(const CString& path, CString* error = nullptr);
    bool SaveSettings(const CString& path, CString* error = nullptr) const;
    // A profile file's bytes.
    QByteArray WriteProfile() const;
    bool ReadProfile(const QByteArray& bytes);

    void Serialize(CArchive& ar) override;
    static const AttributeTable<PublishPDFSettings>& GetAttributeTable();

    // Stored values.
    int m_nCompatibility = Pdf14;
    int m_nColourMode = RGB;
    int m_nTransparencyMode = TransparencyFlatten;
    bool m_bSubsetFonts = true;
    int m_nSubsetLimit = 100;
    int m_nRasterResolution = 150;
    int m_nMinResolution = 300;
    bool m_bHyperlinks = true;
    bool m_bBookmarks = true;
    bool m_bNotes = false;
    bool m_bFastWebView = false;
    bool m_bOpenAfterPublishing = true;
    bool m_bShowReport = true;
    bool m_bFullPagination = false;
    bool m_bFitPage = false;
    bool m_bFitWidth = false;
    int m_nOpenMode = OpenDefault;
    int m_nDefaultTransition = 1;
    float m_fDefaultSlideTime = 5.0f;
    bool m_bLoop = false;
    bool m_bLeaveFullScreen = false;
    bool m_bUserPasswordOn = false;
    bool m_bMasterPasswordOn = false;
    bool m_bNoPrint = false;
    bool m_bNoModify = false;
    bool m_bNoCopy = false;
    bool m_bNoAnnotations = false;
    bool m_bBleedOn = false;
    int m_nBleed = 9000;
    int m_nCropMarks = 0;
    bool m_bRegMarks = false;
    bool m_bColourBar = false;
    bool m_bJobInformation = false;
    bool m_bImagesOnly = false;
    int m_nOutputResolution = 300;

    // For this run only, never stored.
    bool m_bSlideshow = false;
    bool m_bPrintService = false;
    std::vector<int> m_PageList;
    int m_nPageOffset = 0;
    // A book's output: the ranges of its chosen chapters (first and last
    // output page), the output's page count with blank pages, and whether
    // only those ranges are written.
    std::vector<std::pair<int, int>> m_PageRanges;
    int m_nTotalPageCount = 0;
    bool m_bPageRangesOnly = false;
    CString m_strUserPassword;
    CString m_strMasterPassword;

private:
    CString m_strName;
};
