#pragma once

#include "web/publish/WebFileTreeItemFixed.h"

class Hyperlink;

// The files a database field names, one set for each link to the field in
// a repeating data-merge area: which files they are is known only when the
// site is published, so the row stands for all of them and moves them as
// one.
class WebFileTreeItemDatabaseFiles : public WebFileTreeItemFixed
{
    DECLARE_DYNAMIC(WebFileTreeItemDatabaseFiles)

public:
    static constexpr UINT IdsName = 6269;
    static constexpr UINT IdsDescription = 6270;

    explicit WebFileTreeItemDatabaseFiles(DornelDoc* document);

    // The link that names the field; null once it is gone.
    virtual Hyperlink* GetDatabaseLink() const = 0;

    // "Files in {field} field of database".
    CString GetDescription() const override;
    // Moves the link's output file into the folder, as one step.
    bool MoveTo(WebSiteDirectory* folder, const Warn& warn) override;
};
