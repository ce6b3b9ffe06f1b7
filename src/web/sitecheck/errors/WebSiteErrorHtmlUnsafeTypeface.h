#pragma once

#include <map>
#include <vector>

#include "web/sitecheck/errors/WebSiteTextObjectError.h"

// HTML text set in fonts other computers may not have. The font replacement
// is shared with the creative-text kind.
class WebSiteErrorHtmlUnsafeTypeface : public WebSiteTextObjectError
{
public:
    WebSiteErrorHtmlUnsafeTypeface(DornelDoc* document, bool active, Spread* spread, DrawObject* object, const std::vector<CString>& fonts);

    int GetKind() const override { return 17; }
    int GetGroup() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
    const std::vector<CString>& GetUnsafeFonts() const { return m_UnsafeFonts; }
    // Every run of the object's stories set in a font of the map gets the
    // mapped face; empty faces and faces not installed are left alone.
    void ReplaceFonts(CmdTransaction& transaction, const std::map<CString, CString>& replacements);
    // The Replace Fonts dialog for this problem's fonts; true on OK.
    bool RunFontReplacement(CmdTransaction& transaction);
protected:
    int Retest() override;


protected:
    std::vector<CString> m_UnsafeFonts;
};
