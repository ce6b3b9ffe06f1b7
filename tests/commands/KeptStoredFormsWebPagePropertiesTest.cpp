// The kept stored forms of a page's web settings: a new page's, and one
// with every setting away from its default, the background, the sound, the
// protection and the timed redirect included.

#include <gtest/gtest.h>

#include "model/Hyperlink.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/KeptForms.h"

// An untouched object and a filled one are checked under two separate names, so a changed default
// and a changed setter show up apart.
TEST(KeptStoredForms, WebPageProperties)
{
    WebPageProperties none;
    ExpectKeptForms("web-page-properties-default", none);

    WebPageProperties page;
    page.SetPageName(CString(u"Home"));
    page.SetFileName(CString(u"index.html"));
    page.SetCentre(WebPageProperties::CentreLeft);
    page.SetSoundLoop(true);
    page.SetSearchWords(CString(u"garden, roses"));
    page.SetDescription(CString(u"Our garden"));
    page.GetBackgroundInfo()->SetInUse(true);
    // The two colours differ, 0x123456 here and 0x654321 for the page, and so do the two flags
    // below. A form that swapped either pair would no longer match.
    page.GetBackgroundInfo()->SetColour(0x123456);
    page.GetBackgroundInfo()->SetOnPageColour(0x654321);
    page.GetBackgroundInfo()->SetUsePageColour(true);
    page.GetBackgroundInfo()->SetUseColour(false);
    page.GetBackgroundInfo()->GetExportInfo().SetAltText(CString(u"paper"));
    page.SetUseTitle(true);
    page.SetTitleText(CString(u"Welcome to %sitetitle%"));
    page.GetDirectoryConnection().SetSavedPath(CString(u"sub/deeper"));
    page.SetTarget(HyperlinkTarget(HyperlinkTarget::Named, u"main", 3, u"frame1"));
    page.SetActiveFrameRedirect(true);
    // The file name goes into the pair before SetSound receives it, so the page is given a filled
    // pair.
    ResourceOutputPair sound;
    sound.GetOutputFile().SetName(CString(u"tune.mp3"));
    page.SetSound(sound);
    page.SetWebLanguage(CString(u"fr-be"));
    page.SetIncludeSiteKeywords(false);
    page.SetSearchEngineFlags(0x33);
    page.SetSitemapFrequencyOptions(6);
    page.SetSitemapPriorityOptions(9);
    page.SetSecurityAttributes(SpreadSecurityAttributes(true, CString(u"Members"), CString(u"ab12"), "k3y"));
    // The link gets its URL before the page takes the pointer, and the test does not delete it
    // afterwards.
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/next.html"));
    page.SetRedirect(link, 7, true);
    // Entry and exit take different numbers, 33 with 2500 against 12 with 0, so mixing them up
    // would show, and a zero last value is covered too.
    page.SetEntryTransition(true, 33, 2500);
    page.SetExitTransition(true, 12, 0);
    ExpectKeptForms("web-page-properties", page);
}
