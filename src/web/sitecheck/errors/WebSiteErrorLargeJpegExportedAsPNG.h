/*
 * Declares a problem about one picture object, with a fix, an editor and a retest; it adds no
 * fields, since the document and object in the base class are enough.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// A large JPEG picture set to be published as PNG.
class WebSiteErrorLargeJpegExportedAsPNG : public WebSiteDrawObjectError
{
public:
    WebSiteErrorLargeJpegExportedAsPNG(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 13; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    int Retest() override;
};
