#pragma once

#include <map>
#include <vector>

#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class WebSiteError;
class WebSiteErrorDetector;
class WebDetectorInvalidExternalLink;
class WebDetectorNoIndexFileInRoot;
class WebDetectorIndexFileIsNotHomepage;
class WebDetectorUnreachablePage;
class WebDetectorDuplicatedHtmlId;
class WebDetectorLinkToNonExistentAnchor;
class WebDetectorLinkToNonExistentIFrame;
class WebDetectorLinkToNonExistentRssFeed;
class WebDetectorIconForNonExistentRssFeed;
class WebDetectorBadlyOptimisedGroup;
class WebDetectorOverlappedDrawObject;
class WebDetectorResourceNeedsUpdating;
class WebDetectorPNGHackFailsW3C;
class WebDetectorLargeJpegExportedAsPNG;
class WebDetectorDirtyVorelWebResource;
class WebDetectorDrawObjectOverlapsPageBoundary;
class WebDetectorLargePageSize;
class WebDetectorHtmlUnsafeTypeface;
class WebDetectorCreativeUnsafeTypeface;
class WebDetectorRotatedText;
class WebDetectorCroppedText;
class WebDetectorArtTextEffects;
class WebDetectorUnusedText;
class WebDetectorOverlappedText;
class WebDetectorHyphenHackFailsW3C;
class WebDetectorNonPrintingHyperlink;
class WebDetectorFormWithNoAction;
class WebDetectorUsingPaypalSandBox;
class WebDetectorNoSubmitButton;
class WebDetectorFormRepeatedName;
class WebDetectorFormButtonWithoutForm;
class WebDetectorCaptchaWithoutResources;
class WebDetectorWebResourcesWithoutEmail;
class WebDetectorUsingBothTypesOfCaptcha;
class WebDetectorImageButtonWithHyperlink;
class WebDetectorWebFormLabelAndImageButton;
class WebDetectorMultipleConfTargetEmails;
// The site checker behind the Site Checker page: one detector per kind of
// problem, the problems of the last check, and what acts on a whole kind.
// The rows of the page own the problems; the engine's list only points at
// them, so whoever frees the rows empties the list with them.
class WebSiteChecker
{
public:
    static constexpr int KindCount = 37;

    WebSiteChecker(DornelDoc* document, bool fullScan);
    ~WebSiteChecker();
    WebSiteChecker(const WebSiteChecker&) = delete;
    WebSiteChecker& operator=(const WebSiteChecker&) = delete;

    // The 37 detectors, the one of kind k at index k. Called once.
    void CreateDetectors();
    int GetDetectorCount() const { return static_cast<int>(m_Detectors.size()); }
    WebSiteErrorDetector* GetDetector(int index) const;

    int GetProblemCount() const { return static_cast<int>(m_Problems.size()); }
    WebSiteError* GetProblem(int index) const;
    // Empties the list; the problems are not freed.
    void ClearProblems() { m_Problems.clear(); }
    std::vector<WebSiteError*>& GetProblems() { return m_Problems; }

    bool IsFullScan() const { return m_bFullScan; }
    void SetFullScan(bool full) { m_bFullScan = full; }
    DornelDoc* GetDocument() const { return m_pDocument; }

    // Shows or hides every listed problem of the kind.
    void SetKindActive(int kind, bool active);
    // Clears, on the objects of the kind's problems, the export bit that the
    // kind's fix sets (text kinds only).
    void ClearWebErrorActions(int kind);
    // Switches the kind off; false when it already was.
    bool IgnoreKind(int kind);
    // Every unfixed problem of the kind fixed, as one undo step.
    void FixAllOfKind(int kind);
    void FixAllOfKindSecondary(int kind);
    void ReplaceUnsafeFonts(CmdTransaction* transaction, int kind);
    void ClearUnsafeFontNames() { m_UnsafeFontNames.clear(); }
    void CollectUnsafeFontNames(WebSiteError* problem);
    const std::vector<CString>& GetUnsafeFontNames() const { return m_UnsafeFontNames; }
    // One dialog for every gathered name; true on OK.
    bool RunReplaceFontsDialog();
    void ApplyFontReplacement(WebSiteError* problem, CmdTransaction* transaction);
    // The group's name (1 to 3); a group outside leaves both untouched.
    static void GetGroupName(int group, CString& name, int& groupOut);

    WebDetectorInvalidExternalLink* GetInvalidExternalLinkDetector() const;
    WebDetectorNoIndexFileInRoot* GetNoIndexFileInRootDetector() const;
    WebDetectorIndexFileIsNotHomepage* GetIndexFileIsNotHomepageDetector() const;
    WebDetectorUnreachablePage* GetUnreachablePageDetector() const;
    WebDetectorDuplicatedHtmlId* GetDuplicatedHtmlIdDetector() const;
    WebDetectorLinkToNonExistentAnchor* GetLinkToNonExistentAnchorDetector() const;
    WebDetectorLinkToNonExistentIFrame* GetLinkToNonExistentIFrameDetector() const;
    WebDetectorLinkToNonExistentRssFeed* GetLinkToNonExistentRssFeedDetector() const;
    WebDetectorIconForNonExistentRssFeed* GetIconForNonExistentRssFeedDetector() const;
    WebDetectorBadlyOptimisedGroup* GetBadlyOptimisedGroupDetector() const;
    WebDetectorOverlappedDrawObject* GetOverlappedDrawObjectDetector() const;
    WebDetectorResourceNeedsUpdating* GetResourceNeedsUpdatingDetector() const;
    WebDetectorPNGHackFailsW3C* GetPNGHackFailsW3CDetector() const;
    WebDetectorLargeJpegExportedAsPNG* GetLargeJpegExportedAsPNGDetector() const;
    WebDetectorDirtyVorelWebResource* GetDirtyVorelWebResourceDetector() const;
    WebDetectorDrawObjectOverlapsPageBoundary* GetDrawObjectOverlapsPageBoundaryDetector() const;
    WebDetectorLargePageSize* GetLargePageSizeDetector() const;
    WebDetectorHtmlUnsafeTypeface* GetHtmlUnsafeTypefaceDetector() const;
    WebDetectorCreativeUnsafeTypeface* GetCreativeUnsafeTypefaceDetector() const;
    WebDetectorRotatedText* GetRotatedTextDetector() const;
    WebDetectorCroppedText* GetCroppedTextDetector() const;
    WebDetectorArtTextEffects* GetArtTextEffectsDetector() const;
    WebDetectorUnusedText* GetUnusedTextDetector() const;
    WebDetectorOverlappedText* GetOverlappedTextDetector() const;
    WebDetectorHyphenHackFailsW3C* GetHyphenHackFailsW3CDetector() const;
    WebDetectorNonPrintingHyperlink* GetNonPrintingHyperlinkDetector() const;
    WebDetectorFormWithNoAction* GetFormWithNoActionDetector() const;
    WebDetectorUsingPaypalSandBox* GetUsingPaypalSandBoxDetector() const;
    WebDetectorNoSubmitButton* GetNoSubmitButtonDetector() const;
    WebDetectorFormRepeatedName* GetFormRepeatedNameDetector() const;
    WebDetectorFormButtonWithoutForm* GetFormButtonWithoutFormDetector() const;
    WebDetectorCaptchaWithoutResources* GetCaptchaWithoutResourcesDetector() const;
    WebDetectorWebResourcesWithoutEmail* GetWebResourcesWithoutEmailDetector() const;
    WebDetectorUsingBothTypesOfCaptcha* GetUsingBothTypesOfCaptchaDetector() const;
    WebDetectorImageButtonWithHyperlink* GetImageButtonWithHyperlinkDetector() const;
    WebDetectorWebFormLabelAndImageButton* GetWebFormLabelAndImageButtonDetector() const;
    WebDetectorMultipleConfTargetEmails* GetMultipleConfTargetEmailsDetector() const;
private:
    void FixAll(int kind, bool secondary);

    DornelDoc* m_pDocument;
    bool m_bFullScan;
    std::vector<CString> m_UnsafeFontNames;
    std::map<CString, CString> m_Replacements;
    std::vector<WebSiteErrorDetector*> m_Detectors;
    std::vector<WebSiteError*> m_Problems;
};
