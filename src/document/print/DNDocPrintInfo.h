#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// The document's print settings: the page range and copies, how pages go
// onto paper (layout mode and its numbers), printer marks, bleed,
// separations and trapping, how transparency and pictures are sent and
// the merge records to print.
//
// The program remembers the last used print settings: the setters of the
// remembered subset write their value to the application settings ("Print
// ..." keys), and every new or reinitialised object starts from them. The
// other setters change this object only.
class DNDocPrintInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(DNDocPrintInfo)

public:
    // Print modes (GetPrintOverMode).
    enum PrintMode
    {
        ModeFull = 0,       // one page per sheet, scaled and centred
        ModeTiled = 1,      // a large page over several sheets
        ModeLabels = 2,     // several per sheet with the set margins and gaps
        ModeMultiple = 3,   // several per sheet, automatic or explicit margins
        ModeOverride = 4,   // laid out as the override says
    };
    // Overrides of mode 4 (GetPrintOverride).
    enum PrintOverride
    {
        OverrideFit = 1,
        OverrideThumbnails = 2,
        OverrideTiled = 3,
        OverrideGrid = 4,
    };
    // Several-per-sheet styles (GetPrintMulti).
    enum MultiStyle
    {
        MultiRepeat = 0,    // each page repeated Get_MM_Copies times
        MultiFillAll = 1,   // every cell of every sheet, pages repeating
        MultiFillSheet = 2, // each page fills a whole sheet
    };
    // Crop mark styles.
    enum CropStyle
    {
        CropNone = 0,
        CropAll = 1,  // around every cell
        CropEdge = 2, // on the outer edges of the grid only
    };
    // Output image modes (GetOutputImage).
    enum OutputImage
    {
        ImageNormal = 1,
        ImageStripped = 2,
        ImageMasked = 3,
    };

    // The base values, then the remembered settings.
    explicit DNDocPrintInfo(int version = 1);
    // A copy reads nothing from the settings.
    DNDocPrintInfo(const DNDocPrintInfo& other);
    DNDocPrintInfo& operator=(const DNDocPrintInfo& other);
    ~DNDocPrintInfo() override;

    std::unique_ptr<DNDocPrintInfo> Clone() const { return std::make_unique<DNDocPrintInfo>(*this); }
    bool operator==(const DNDocPrintInfo& other) const;

    int GetVersion() const { return m_nVersion; }

    // The base values for that many pages (the whole document once), then
    // the remembered settings again.
    void Reinit(int pageCount);
    void ReInit() { Reinit(m_nToPage); }
    int GetFromPage() const { return m_nFromPage; }
    int GetToPage() const { return m_nToPage; }
    int GetCopies() const { return m_nCopies; }
    // False, with nothing changed, for a range that starts before page 1 or
    // ends before it starts, or a copy count outside 1 to kMaxCopies.
    bool Set(int fromPage, int toPage, int copies);

    // The document's print record. Storing writes schema 2 and the whole
    // object. Loading also reads the older records: a zero long (the
    // whole document once, the remembered settings) and schema 1 (version,
    // first and last page, copies), whose range Set would refuse throws
    // CArchiveException badIndex; another schema badSchema; nothing
    // changed either way. The whole object's range is brought into bounds
    // instead: the rest of its settings are kept.
    void SerializeRecord(CArchive& ar, int pageCount);
    // The object's own archive form: its schema, then every stored row.
    void Serialize(CArchive& ar) override;
    // A temporary object with the remembered settings reads the archive;
    // the print-relevant values (layout, marks, output, merge) are taken
    // from it.
    void LoadForPrinting(CArchive& ar);

    bool ExchangeProperties(PropertyExchange& ex) override;
    static const AttributeTable<DNDocPrintInfo>& GetAttributeTable();

    // Layout.
    int GetPrintOverMode() const { return m_nPrintMode; }
    void SetPrintMode(int mode) { m_nPrintMode = mode; }
    int GetPrintMode() const { return m_nPrintMode; }
    int GetPrintOverride() const { return m_nPrintOverride; }
    void SetPrintOverride(int value) { m_nPrintOverride = value; }
    int GetPrintMulti() const { return m_nPrintMulti; }
    void SetPrintMulti(int style);
    double GetScale() const { return m_dScale; }
    void SetScale(double scale);
    bool GetFillPage() const { return m_bFillPage; }
    void SetFillPage(bool fill) { m_bFillPage = fill; }
    bool GetWorkAndTurn() const { return m_bWorkAndTurn; }
    void SetWorkAndTurn(bool on) { m_bWorkAndTurn = on; }
    // Whether the user was asked about matching the sheet orientation, and
    // the answer.
    bool GetAskedBestFit() const { return m_bAskedBestFit; }
    void SetAskedBestFit(bool asked) { m_bAskedBestFit = asked; }
    bool GetBestFit() const { return m_bBestFit; }
    void SetBestFit(bool bestFit) { m_bBestFit = bestFit; }
    // Automatic margins, or the four given (document units). Only the flag
    // is remembered.
    void SetMargins(bool automatic, int left, int top, int right, int bottom);
    bool GetAutoMargin() const { return m_bAutoMargin; }
    bool HasAutomaticMargins() const { return m_bAutoMargin; }
    int GetMarginLeft() const { return m_nMarginLeft; }
    int GetMarginTop() const { return m_nMarginTop; }
    int GetMarginRight() const { return m_nMarginRight; }
    int GetMarginBottom() const { return m_nMarginBottom; }
    int GetLeftMargin() const { return m_nMarginLeft; }
    int GetTopMargin() const { return m_nMarginTop; }
    int GetRightMargin() const { return m_nMarginRight; }
    int GetBottomMargin() const { return m_nMarginBottom; }
    // Between pages on one sheet.
    void SetGaps(int horizontal, int vertical);
    int GetGapX() const { return m_nGapX; }
    int GetGapY() const { return m_nGapY; }
    int GetHorizontalGap() const { return m_nGapX; }
    int GetVerticalGap() const { return m_nGapY; }
    void SetTileOverlap(int overlap);
    int GetTileOverlap() const { return m_nTileOverlap; }
    void SetTileToPrintableOnly(bool only) { m_bTileToPrintableOnly = only; }
    bool GetTileToPrintableOnly() const { return m_bTileToPrintableOnly; }
    void SetNumThumbnails(int count);
    int GetNumThumbnails() const { return m_nNumThumbnails; }
    void Set_nUpPrint(int across, int down);
    int Get_nUp_NumX() const { return m_nUpNumX; }
    int Get_nUp_NumY() const { return m_nUpNumY; }
    void Set_InsertedBlanks(int count);
    int Get_InsertedBlanks() const { return m_nInsertedBlanks; }
    void Set_MM_Copies(int count);
    int Get_MM_Copies() const { return m_nMMCopies; }

    // Bleed.
    void SetBleed(int distance);
    int GetBleed() const { return m_nBleed; }
    int GetBleedDistance() const { return m_nBleed; }
    void SetBleedOn(bool on);
    bool GetBleedOn() const { return m_bBleedOn; }
    // What each placed page grows by: the bleed when it is on.
    int GetCurrentBleed() const { return m_bBleedOn ? m_nBleed : 0; }

    // Printer marks.
    void SetCrop(int style);
    int GetCrop() const { return m_nCropStyle; }
    bool CropOnAll() const { return m_nCropStyle == CropAll; }
    bool CropOnEdge() const { return m_nCropStyle == CropEdge; }
    void SetCropSize(int size);
    int GetCropSize() const { return m_nCropSize; }
    void SetCropGap(int gap);
    int GetCropGap() const { return m_nCropGap; }
    // How far a crop mark reaches beyond the trimmed page.
    int GetCropExtra() const { return m_nCropGap + m_nCropSize; }
    // Room the marks need around the printed cells (left, top, right,
    // bottom); empty with no mark on.
    CRect GetMargin() const;
    bool HasPageMarks() const;
    void SetJobInformation(bool on);
    bool GetJobInformation() const { return m_bJobInformation; }
    void SetColourBar(bool on);
    bool GetColourBar() const { return m_bColourBar; }
    void SetShadeBar(bool on);
    bool GetShadeBar() const { return m_bShadeBar; }
    void SetRegMarks(bool on);
    bool GetRegMarks() const { return m_bRegMarks; }
    void SetRegMarksNeg(bool on);
    bool GetRegMarksNeg() const { return m_bRegMarksNeg; }
    void SetRegMarkStyle(int style);
    int GetRegMarkStyle() const { return m_nRegMarkStyle; }

    // Output.
    void SetOPIImages(bool on);
    bool GetOPIImages() const { return m_bOPIImages; }
    void SetSuppressImages(bool on);
    bool GetSuppressImages() const { return m_bSuppressImages; }
    void SetAllAsBitmap(bool on);
    bool GetAllAsBitmap() const { return m_bAllAsBitmap; }
    void SetTransparentRes(int dpi);
    int GetTransparentRes() const { return m_nTransparentRes; }
    void SetPolyClipTrans(bool on);
    bool GetPolyClipTrans() const { return m_bPolyClipTrans; }
    void SetNormalImage();
    void SetStripImage();
    void SetMaskImage();
    void SetOutputImage(int mode) { m_nOutputImage = mode; }
    int GetOutputImage() const { return m_nOutputImage; }
    bool GetStripImage() const { return m_nOutputImage == ImageStripped; }
    bool GetMaskImage() const { return m_nOutputImage == ImageMasked; }
    void SetAutoRasterise(bool on) { m_bAutoRasterise = on; }
    bool GetAutoRasterise() const { return m_bAutoRasterise; }

    // Separations and trapping.
    void SetEnableSeps(bool on) { m_bEnableSeps = on; }
    bool GetEnableSeps() const { return m_bEnableSeps; }
    void SetConvertPantone(bool on) { m_bConvertPantone = on; }
    bool GetConvertPantone() const { return m_bConvertPantone; }
    void SetColourSeparationType(int type) { m_nColourSeparationType = type; }
    int GetColourSeparationType() const { return m_nColourSeparationType; }
    void SetPaperType(const CString& paper);
    const CString& GetPaperType() const { return m_strPaperType; }
    void SetTrappingOn(bool on);
    bool GetTrappingOn() const { return m_bTrappingOn; }
    void SetGraphicTrapMax(int value);
    int GetGraphicTrapMax() const { return m_nGraphicTrapMax; }
    void SetTextTrapValue(int value);
    int GetTextTrapValue() const { return m_nTextTrapValue; }
    void SetTextThreshold(int value);
    int GetTextThreshold() const { return m_nTextThreshold; }
    // Kept as a whole number.
    void SetGraphicTrapPercentage(double percentage);
    double GetGraphicTrapPercentage() const { return m_nGraphicTrapPercentage; }

    // Merge records: none set prints one pass without a record.
    void SetDbaseEntries(std::vector<int> records) { m_DbEntries = std::move(records); }
    int GetDbNumEntriesToPrint() const { return m_DbEntries.empty() ? 1 : int(m_DbEntries.size()); }
    // -1 past the list (and without records).
    int GetDbRecordID(int index) const;

    // The job's title and author, for the job information mark.
    void InitForPrint(const CString& title, const CString& author);
    const CString& GetJobTitle() const { return m_strJobTitle; }
    const CString& GetJobAuthor() const { return m_strJobAuthor; }

    static constexpr int kMaxCopies = 9999;
    // What a stored or remembered value is brought into: lengths (margins,
    // gaps, overlap, bleed, crop marks) 0 to 1000 inches, the scale 1 % to
    // 10,000 %, counts of thumbnails and copies 1 to 1000, of pages across
    // and down 1 to 100, blank labels 0 to 10,000.
    static constexpr int kMaxLength = 72000 * 1000;
    static constexpr double kMinScale = 0.01;
    static constexpr double kMaxScale = 100.0;
    static constexpr int kMaxCount = 1000;
    static constexpr int kMaxGrid = 100;
    static constexpr int kMaxBlanks = 10000;
    // Those bounds: every setter and every read goes through them, so what
    // is set comes back the same after a save.
    static int BoundLength(int length);
    static double BoundScale(double scale);
    static int BoundCount(int count);
    static int BoundGrid(int count);
    static int BoundBlanks(int count);

private:
    // The base values; the page range covers that many pages.
    void Init(int pageCount);
    void ReadRemembered();
    // First page at least 1, last page at least one before it, copies 1
    // to kMaxCopies; the other numbers within their limits.
    void NormaliseRange();
    void Remember(const char16_t* key, bool value) const;
    void Remember(const char16_t* key, int value) const;
    void Remember(const char16_t* key, const CString& value) const;

    int m_nVersion = 1;
    int m_nFromPage = 1;
    int m_nToPage = 0;
    int m_nCopies = 1;

    int m_nPrintMode = ModeFull;
    int m_nPrintOverride = OverrideFit;
    int m_nPrintMulti = MultiRepeat;
    double m_dScale = 1.0;
    bool m_bFillPage = false;
    bool m_bWorkAndTurn = false;
    bool m_bBestFit = true;
    bool m_bAskedBestFit = false;
    bool m_bAutoMargin = true;
    int m_nMarginLeft = 0;
    int m_nMarginTop = 0;
    int m_nMarginRight = 0;
    int m_nMarginBottom = 0;
    int m_nGapX = 0;
    int m_nGapY = 0;
    int m_nTileOverlap = 0;
    bool m_bTileToPrintableOnly = true;
    int m_nNumThumbnails = 4;
    int m_nUpNumX = 2;
    int m_nUpNumY = 2;
    int m_nInsertedBlanks = 0;
    int m_nMMCopies = 1;

    int m_nBleed = 0;
    bool m_bBleedOn = false;

    int m_nCropStyle = CropNone;
    int m_nCropSize = 18000;
    int m_nCropGap = 4500;
    bool m_bJobInformation = false;
    bool m_bColourBar = false;
    bool m_bShadeBar = false;
    bool m_bRegMarks = false;
    bool m_bRegMarksNeg = false;
    int m_nRegMarkStyle = 0;

    bool m_bOPIImages = false;
    bool m_bSuppressImages = false;
    bool m_bAllAsBitmap = false;
    int m_nTransparentRes = 300;
    bool m_bPolyClipTrans = false;
    int m_nOutputImage = ImageNormal;
    bool m_bAutoRasterise = false;

    bool m_bEnableSeps = false;
    bool m_bConvertPantone = false;
    int m_nColourSeparationType = 0;
    CString m_strPaperType;
    bool m_bTrappingOn = false;
    int m_nGraphicTrapMax = 0;
    int m_nTextTrapValue = 0;
    int m_nTextThreshold = 0;
    int m_nGraphicTrapPercentage = 0;

    std::vector<int> m_DbEntries;
    CString m_strJobTitle;
    CString m_strJobAuthor;
};
