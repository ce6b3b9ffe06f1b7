/*
 * Builds the 37 problem detectors, gives them one shared problem list to fill, and acts on that
 * list by kind: hiding, ignoring or fixing. A kind number is also the detector's position in the
 * vector, so creation order, the typed getters and the kind tests in the fix code must agree.
 * CreateDetectors has to run before a typed getter is used. Fixes go problem by problem inside one
 * transaction, except for two font cases, which first gather font names from all the problems
 * concerned, ask once for replacements and then apply the answer to each problem.
 */
#include "web/sitecheck/WebSiteChecker.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "web/sitecheck/FontReplacements.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/errors/WebSiteErrorHtmlUnsafeTypeface.h"
#include "web/sitecheck/detectors/WebDetectorInvalidExternalLink.h"
#include "web/sitecheck/detectors/WebDetectorNoIndexFileInRoot.h"
#include "web/sitecheck/detectors/WebDetectorIndexFileIsNotHomepage.h"
#include "web/sitecheck/detectors/WebDetectorUnreachablePage.h"
#include "web/sitecheck/detectors/WebDetectorDuplicatedHtmlId.h"
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentAnchor.h"
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentIFrame.h"
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentRssFeed.h"
#include "web/sitecheck/detectors/WebDetectorIconForNonExistentRssFeed.h"
#include "web/sitecheck/detectors/WebDetectorBadlyOptimisedGroup.h"
#include "web/sitecheck/detectors/WebDetectorOverlappedDrawObject.h"
#include "web/sitecheck/detectors/WebDetectorResourceNeedsUpdating.h"
#include "web/sitecheck/detectors/WebDetectorPNGHackFailsW3C.h"
#include "web/sitecheck/detectors/WebDetectorLargeJpegExportedAsPNG.h"
#include "web/sitecheck/detectors/WebDetectorDirtyVorelWebResource.h"
#include "web/sitecheck/detectors/WebDetectorDrawObjectOverlapsPageBoundary.h"
#include "web/sitecheck/detectors/WebDetectorLargePageSize.h"
#include "web/sitecheck/detectors/WebDetectorHtmlUnsafeTypeface.h"
#include "web/sitecheck/detectors/WebDetectorCreativeUnsafeTypeface.h"
#include "web/sitecheck/detectors/WebDetectorRotatedText.h"
#include "web/sitecheck/detectors/WebDetectorCroppedText.h"
#include "web/sitecheck/detectors/WebDetectorArtTextEffects.h"
#include "web/sitecheck/detectors/WebDetectorUnusedText.h"
#include "web/sitecheck/detectors/WebDetectorOverlappedText.h"
#include "web/sitecheck/detectors/WebDetectorHyphenHackFailsW3C.h"
#include "web/sitecheck/detectors/WebDetectorNonPrintingHyperlink.h"
#include "web/sitecheck/detectors/WebDetectorFormWithNoAction.h"
#include "web/sitecheck/detectors/WebDetectorUsingPaypalSandBox.h"
#include "web/sitecheck/detectors/WebDetectorNoSubmitButton.h"
#include "web/sitecheck/detectors/WebDetectorFormRepeatedName.h"
#include "web/sitecheck/detectors/WebDetectorFormButtonWithoutForm.h"
#include "web/sitecheck/detectors/WebDetectorCaptchaWithoutResources.h"
#include "web/sitecheck/detectors/WebDetectorWebResourcesWithoutEmail.h"
#include "web/sitecheck/detectors/WebDetectorUsingBothTypesOfCaptcha.h"
#include "web/sitecheck/detectors/WebDetectorImageButtonWithHyperlink.h"
#include "web/sitecheck/detectors/WebDetectorWebFormLabelAndImageButton.h"
#include "web/sitecheck/detectors/WebDetectorMultipleConfTargetEmails.h"
namespace {
// These are string resource numbers: the first titles the transaction in FixAll, the other three
// are the group names that GetGroupName returns.
constexpr UINT IdsFixErrorsOfThisType = 6184;
constexpr UINT IdsFormAndECommerce = 6360;
constexpr UINT IdsSiteNavigation = 6361;
constexpr UINT IdsTextFormatting = 6362;

// The export bit that the primary fix of a text kind sets; 0 for others.
DWORD ErrorActionBitOf(int kind)
{
    // Each value is a separate bit, so clearing one leaves the others set: kind 20 gives 4, kind
    // 21 gives 8. Kinds 17 and 18 share bit 1, so clearing it for either kind clears it for an
    // object that is listed under both.
    switch (kind)
    {
    case 17:
    case 18:
        return 1;
    case 19:
        return 2;
    case 20:
        return 4;
    case 21:
        return 8;
    default:
        return 0;
    }
}
} // namespace

// Only stores the two settings; the detector vector stays empty, and GetDetector returns null for
// every index, until CreateDetectors runs.
WebSiteChecker::WebSiteChecker(DornelDoc* document, bool fullScan) : m_pDocument(document), m_bFullScan(fullScan) {}

WebSiteChecker::~WebSiteChecker()
{
    // The list is emptied without deleting, because the problems belong to the page's rows. The
    // detectors were created here with new and are owned, so they are deleted one by one. They
    // hold the address of m_Problems, which as a member still exists while this body runs.
    m_Problems.clear();
    for (WebSiteErrorDetector* detector : m_Detectors)
        delete detector;
    m_Detectors.clear();
    m_UnsafeFontNames.clear();
}

void WebSiteChecker::CreateDetectors()
{
    // A repeated call must add nothing: a second round would double the vector to 74 entries and
    // create detectors beyond the kind range.
    if (!m_Detectors.empty())
        return;
    // The push order defines the kind numbers, starting at 0. Inserting or moving a line shifts
    // each later detector, and the typed getters would then cast to the wrong class without any
    // compile error. Each detector receives the address of m_Problems, which ties it to this
    // checker object; copying the checker is disabled for that reason to hold.
    m_Detectors.push_back(new WebDetectorInvalidExternalLink(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorNoIndexFileInRoot(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorIndexFileIsNotHomepage(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorUnreachablePage(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorDuplicatedHtmlId(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorLinkToNonExistentAnchor(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorLinkToNonExistentIFrame(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorLinkToNonExistentRssFeed(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorIconForNonExistentRssFeed(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorBadlyOptimisedGroup(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorOverlappedDrawObject(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorResourceNeedsUpdating(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorPNGHackFailsW3C(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorLargeJpegExportedAsPNG(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorDirtyVorelWebResource(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorDrawObjectOverlapsPageBoundary(m_pDocument, &m_Problems));
    // This is the seventeenth push and lands at index 16, the same number its GetErrorId returns.
    m_Detectors.push_back(new WebDetectorLargePageSize(m_pDocument, &m_Problems));
    // Indexes 17 to 21 start here and end with the art text detector; they are the kinds for which
    // ErrorActionBitOf gives a bit.
    m_Detectors.push_back(new WebDetectorHtmlUnsafeTypeface(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorCreativeUnsafeTypeface(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorRotatedText(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorCroppedText(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorArtTextEffects(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorUnusedText(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorOverlappedText(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorHyphenHackFailsW3C(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorNonPrintingHyperlink(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorFormWithNoAction(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorUsingPaypalSandBox(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorNoSubmitButton(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorFormRepeatedName(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorFormButtonWithoutForm(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorCaptchaWithoutResources(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorWebResourcesWithoutEmail(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorUsingBothTypesOfCaptcha(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorImageButtonWithHyperlink(m_pDocument, &m_Problems));
    m_Detectors.push_back(new WebDetectorWebFormLabelAndImageButton(m_pDocument, &m_Problems));
    // The last push lands at index 36 and brings the vector to KindCount, 37. A new kind belongs
    // after it, with KindCount raised and a getter added.
    m_Detectors.push_back(new WebDetectorMultipleConfTargetEmails(m_pDocument, &m_Problems));}

WebSiteErrorDetector* WebSiteChecker::GetDetector(int index) const
{
    // An index outside the vector gives null: with all detectors created, 0 to 36 are valid, while
    // -1 and 37 return null.
    return index >= 0 && index < GetDetectorCount() ? m_Detectors[index] : nullptr;
}

WebSiteError* WebSiteChecker::GetProblem(int index) const
{
    // Same range rule as GetDetector. The pointer stays owned by the page's rows, so it must not
    // be deleted by the caller.
    return index >= 0 && index < GetProblemCount() ? m_Problems[index] : nullptr;
}

void WebSiteChecker::SetKindActive(int kind, bool active)
{
    // Changes only the flag on problems already in the list; it does not stop the kind from being
    // looked for, which is the job of the detector switch in IgnoreKind.
    for (WebSiteError* problem : m_Problems)
        if (problem->GetKind() == kind)
            problem->SetActive(active);
}

void WebSiteChecker::ClearWebErrorActions(int kind)
{
    // A kind without a bit ends here, so calling this for any kind is harmless; IgnoreKind relies
    // on that and does not test the kind first.
    const DWORD bit = ErrorActionBitOf(kind);
    if (!bit)
        return;
    // Problems that have no object are passed over, since the bit is kept on the object and the
    // pointer is dereferenced below.
    for (WebSiteError* problem : m_Problems)
        if (problem->GetKind() == kind && problem->GetObject())
            ClearObjectWebErrorAction(*problem->GetObject(), bit);
}

bool WebSiteChecker::IgnoreKind(int kind)
{
    // Tested first so that the inactive count rises once per kind: ignoring an already disabled
    // kind changes nothing and returns false.
    if (!WebSiteErrorDetector::IsKindEnabled(kind))
        return false;
    ClearWebErrorActions(kind);
    SetKindActive(kind, false);
    // The switch is a static of the detector class and not state of this checker, so it outlives
    // this object.
    WebSiteErrorDetector::SetKindEnabled(kind, false);
    SetInactiveCount(GetInactiveCount() + 1);
    return true;
}

void WebSiteChecker::FixAllOfKind(int kind)
{
    FixAll(kind, false);
}

void WebSiteChecker::FixAllOfKindSecondary(int kind)
{
    FixAll(kind, true);
}

// Shared body of the two public fix calls; the flag selects which of a problem's two fixes is run.
void WebSiteChecker::FixAll(int kind, bool secondary)
{
    // Every fix below receives this same transaction, which is what makes the whole run a single
    // undo step.
    CmdTransaction transaction(m_pDocument, LoadResString(IdsFixErrorsOfThisType));
    // Replacing fonts is the primary fix of kind 17 but the secondary fix of kind 18. Both need an
    // answer from the user, so they take the path with one dialog for all problems. The opposite
    // pairs, 17 with secondary and 18 with primary, go through the loop below like the other
    // kinds.
    if ((kind == 17 && !secondary) || (kind == 18 && secondary))
    {
        ReplaceUnsafeFonts(&transaction, kind);
        return;
    }
    for (WebSiteError* problem : m_Problems)
    {
        // Fixed problems stay in the list, so they are skipped here to keep a second run from
        // applying their fix again.
        if (problem->GetKind() != kind || problem->IsFixed())
            continue;
        // A fix that returns false leaves the problem unmarked, so a later run tries it again.
        const bool fixed = secondary ? problem->SecondaryFix(transaction, true) : problem->PrimaryFix(transaction, true);
        if (fixed)
            problem->SetFixed(true);
    }
}

void WebSiteChecker::ReplaceUnsafeFonts(CmdTransaction* transaction, int kind)
{
    // Names left from an earlier run would otherwise appear in the new dialog.
    ClearUnsafeFontNames();
    std::vector<WebSiteError*> chosen;
    // Kind 18 problems count only if they offer a secondary fix, because replacing fonts is that
    // fix for them; for other kinds the extra test does not apply.
    for (WebSiteError* problem : m_Problems)
        if (problem->GetKind() == kind && (kind != 18 || problem->HasSecondaryFix()))
            chosen.push_back(problem);
    // All names are gathered before the dialog opens, so a font used by several problems is asked
    // about once.
    for (WebSiteError* problem : chosen)
        CollectUnsafeFontNames(problem);
    // On cancel, or with no host installed, no font is replaced and no problem is marked as fixed.
    if (!RunReplaceFontsDialog())
        return;
    for (WebSiteError* problem : chosen)
    {
        ApplyFontReplacement(problem, transaction);
        problem->SetFixed(true);
    }
}

void WebSiteChecker::CollectUnsafeFontNames(WebSiteError* problem)
{
    // The cast gives null for another error class and for a null pointer, and both are ignored.
    const auto* typeface = dynamic_cast<WebSiteErrorHtmlUnsafeTypeface*>(problem);
    if (!typeface)
        return;
    // Adds each name once and keeps the order of first appearance: a problem with fonts A and B
    // followed by one with B and C gives A, B, C. The list grows over successive calls until
    // ClearUnsafeFontNames empties it.
    for (const CString& name : typeface->GetUnsafeFonts())
        if (std::find(m_UnsafeFontNames.begin(), m_UnsafeFontNames.end(), name) == m_UnsafeFontNames.end())
            m_UnsafeFontNames.push_back(name);
}

bool WebSiteChecker::RunReplaceFontsDialog()
{
    // AskFontReplacements copies the whole map into the remembered table after OK, so choices from
    // an earlier dialog must be gone before it is called.
    m_Replacements.clear();
    return AskFontReplacements(m_UnsafeFontNames, m_Replacements);
}

void WebSiteChecker::ApplyFontReplacement(WebSiteError* problem, CmdTransaction* transaction)
{
    // Uses the choices of the last RunReplaceFontsDialog, which therefore has to come first. A
    // problem of another class or a null transaction makes this do nothing.
    auto* typeface = dynamic_cast<WebSiteErrorHtmlUnsafeTypeface*>(problem);
    if (typeface && transaction)
        typeface->ReplaceFonts(*transaction, m_Replacements);
}

void WebSiteChecker::GetGroupName(int group, CString& name, int& groupOut)
{
    // The order must follow the group numbers, which start at 1 while the array starts at 0: group
    // 2 reads names[1], the text formatting string.
    static const UINT names[] = {IdsSiteNavigation, IdsTextFormatting, IdsFormAndECommerce};
    if (group < 1 || group > 3)
        return;
    // Reached only for 1 to 3, so a caller can preset groupOut and see from it whether the group
    // was known.
    name = LoadResString(names[group - 1]);
    groupOut = group;
}

// This and the getters after it read a fixed index with no range test and cast without a runtime
// check. They need CreateDetectors to have run, and each index must equal the position of its
// class in that function.
WebDetectorInvalidExternalLink* WebSiteChecker::GetInvalidExternalLinkDetector() const
{
    return static_cast<WebDetectorInvalidExternalLink*>(m_Detectors[0]);
}

WebDetectorNoIndexFileInRoot* WebSiteChecker::GetNoIndexFileInRootDetector() const
{
    return static_cast<WebDetectorNoIndexFileInRoot*>(m_Detectors[1]);
}

WebDetectorIndexFileIsNotHomepage* WebSiteChecker::GetIndexFileIsNotHomepageDetector() const
{
    return static_cast<WebDetectorIndexFileIsNotHomepage*>(m_Detectors[2]);
}

WebDetectorUnreachablePage* WebSiteChecker::GetUnreachablePageDetector() const
{
    return static_cast<WebDetectorUnreachablePage*>(m_Detectors[3]);
}

WebDetectorDuplicatedHtmlId* WebSiteChecker::GetDuplicatedHtmlIdDetector() const
{
    return static_cast<WebDetectorDuplicatedHtmlId*>(m_Detectors[4]);
}

WebDetectorLinkToNonExistentAnchor* WebSiteChecker::GetLinkToNonExistentAnchorDetector() const
{
    return static_cast<WebDetectorLinkToNonExistentAnchor*>(m_Detectors[5]);
}

WebDetectorLinkToNonExistentIFrame* WebSiteChecker::GetLinkToNonExistentIFrameDetector() const
{
    return static_cast<WebDetectorLinkToNonExistentIFrame*>(m_Detectors[6]);
}

WebDetectorLinkToNonExistentRssFeed* WebSiteChecker::GetLinkToNonExistentRssFeedDetector() const
{
    return static_cast<WebDetectorLinkToNonExistentRssFeed*>(m_Detectors[7]);
}

WebDetectorIconForNonExistentRssFeed* WebSiteChecker::GetIconForNonExistentRssFeedDetector() const
{
    return static_cast<WebDetectorIconForNonExistentRssFeed*>(m_Detectors[8]);
}

WebDetectorBadlyOptimisedGroup* WebSiteChecker::GetBadlyOptimisedGroupDetector() const
{
    return static_cast<WebDetectorBadlyOptimisedGroup*>(m_Detectors[9]);
}

// Index 10 is the detector for overlapped draw objects; the one for overlapped text is a separate
// kind at 23.
WebDetectorOverlappedDrawObject* WebSiteChecker::GetOverlappedDrawObjectDetector() const
{
    return static_cast<WebDetectorOverlappedDrawObject*>(m_Detectors[10]);
}

WebDetectorResourceNeedsUpdating* WebSiteChecker::GetResourceNeedsUpdatingDetector() const
{
    return static_cast<WebDetectorResourceNeedsUpdating*>(m_Detectors[11]);
}

WebDetectorPNGHackFailsW3C* WebSiteChecker::GetPNGHackFailsW3CDetector() const
{
    return static_cast<WebDetectorPNGHackFailsW3C*>(m_Detectors[12]);
}

WebDetectorLargeJpegExportedAsPNG* WebSiteChecker::GetLargeJpegExportedAsPNGDetector() const
{
    return static_cast<WebDetectorLargeJpegExportedAsPNG*>(m_Detectors[13]);
}

WebDetectorDirtyVorelWebResource* WebSiteChecker::GetDirtyVorelWebResourceDetector() const
{
    return static_cast<WebDetectorDirtyVorelWebResource*>(m_Detectors[14]);
}

WebDetectorDrawObjectOverlapsPageBoundary* WebSiteChecker::GetDrawObjectOverlapsPageBoundaryDetector() const
{
    return static_cast<WebDetectorDrawObjectOverlapsPageBoundary*>(m_Detectors[15]);
}

// Index 16 agrees with the GetErrorId of this class, which makes it a handy check on the
// numbering.
WebDetectorLargePageSize* WebSiteChecker::GetLargePageSizeDetector() const
{
    return static_cast<WebDetectorLargePageSize*>(m_Detectors[16]);
}

// Index 17 is the kind whose primary fix FixAll sends to the font dialog.
WebDetectorHtmlUnsafeTypeface* WebSiteChecker::GetHtmlUnsafeTypefaceDetector() const
{
    return static_cast<WebDetectorHtmlUnsafeTypeface*>(m_Detectors[17]);
}

// Index 18 is the kind whose secondary fix goes to the font dialog.
WebDetectorCreativeUnsafeTypeface* WebSiteChecker::GetCreativeUnsafeTypefaceDetector() const
{
    return static_cast<WebDetectorCreativeUnsafeTypeface*>(m_Detectors[18]);
}

// Kinds 19, 20 and 21, read here and in the next two getters, have an export bit each: 2, 4 and 8.
WebDetectorRotatedText* WebSiteChecker::GetRotatedTextDetector() const
{
    return static_cast<WebDetectorRotatedText*>(m_Detectors[19]);
}

WebDetectorCroppedText* WebSiteChecker::GetCroppedTextDetector() const
{
    return static_cast<WebDetectorCroppedText*>(m_Detectors[20]);
}

WebDetectorArtTextEffects* WebSiteChecker::GetArtTextEffectsDetector() const
{
    return static_cast<WebDetectorArtTextEffects*>(m_Detectors[21]);
}

// From index 22 on, ErrorActionBitOf returns 0, so ignoring one of these kinds clears no bit on
// any object.
WebDetectorUnusedText* WebSiteChecker::GetUnusedTextDetector() const
{
    return static_cast<WebDetectorUnusedText*>(m_Detectors[22]);
}

WebDetectorOverlappedText* WebSiteChecker::GetOverlappedTextDetector() const
{
    return static_cast<WebDetectorOverlappedText*>(m_Detectors[23]);
}

WebDetectorHyphenHackFailsW3C* WebSiteChecker::GetHyphenHackFailsW3CDetector() const
{
    return static_cast<WebDetectorHyphenHackFailsW3C*>(m_Detectors[24]);
}

WebDetectorNonPrintingHyperlink* WebSiteChecker::GetNonPrintingHyperlinkDetector() const
{
    return static_cast<WebDetectorNonPrintingHyperlink*>(m_Detectors[25]);
}

WebDetectorFormWithNoAction* WebSiteChecker::GetFormWithNoActionDetector() const
{
    return static_cast<WebDetectorFormWithNoAction*>(m_Detectors[26]);
}

WebDetectorUsingPaypalSandBox* WebSiteChecker::GetUsingPaypalSandBoxDetector() const
{
    return static_cast<WebDetectorUsingPaypalSandBox*>(m_Detectors[27]);
}

WebDetectorNoSubmitButton* WebSiteChecker::GetNoSubmitButtonDetector() const
{
    return static_cast<WebDetectorNoSubmitButton*>(m_Detectors[28]);
}

WebDetectorFormRepeatedName* WebSiteChecker::GetFormRepeatedNameDetector() const
{
    return static_cast<WebDetectorFormRepeatedName*>(m_Detectors[29]);
}

WebDetectorFormButtonWithoutForm* WebSiteChecker::GetFormButtonWithoutFormDetector() const
{
    return static_cast<WebDetectorFormButtonWithoutForm*>(m_Detectors[30]);
}

WebDetectorCaptchaWithoutResources* WebSiteChecker::GetCaptchaWithoutResourcesDetector() const
{
    return static_cast<WebDetectorCaptchaWithoutResources*>(m_Detectors[31]);
}

// Index 32 sits between the two captcha detectors at 31 and 33, so those are not neighbours.
WebDetectorWebResourcesWithoutEmail* WebSiteChecker::GetWebResourcesWithoutEmailDetector() const
{
    return static_cast<WebDetectorWebResourcesWithoutEmail*>(m_Detectors[32]);
}

WebDetectorUsingBothTypesOfCaptcha* WebSiteChecker::GetUsingBothTypesOfCaptchaDetector() const
{
    return static_cast<WebDetectorUsingBothTypesOfCaptcha*>(m_Detectors[33]);
}

WebDetectorImageButtonWithHyperlink* WebSiteChecker::GetImageButtonWithHyperlinkDetector() const
{
    return static_cast<WebDetectorImageButtonWithHyperlink*>(m_Detectors[34]);
}

WebDetectorWebFormLabelAndImageButton* WebSiteChecker::GetWebFormLabelAndImageButtonDetector() const
{
    return static_cast<WebDetectorWebFormLabelAndImageButton*>(m_Detectors[35]);
}

// Index 36 is KindCount minus 1, the last valid one.
WebDetectorMultipleConfTargetEmails* WebSiteChecker::GetMultipleConfTargetEmailsDetector() const
{
    return static_cast<WebDetectorMultipleConfTargetEmails*>(m_Detectors[36]);
}
