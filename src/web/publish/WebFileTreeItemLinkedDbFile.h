#pragma once

#include "web/publish/WebFileTreeItemDatabaseFiles.h"

class DrawObject;

// The files an object's database link names.
class WebFileTreeItemLinkedDbFile : public WebFileTreeItemDatabaseFiles
{
    DECLARE_DYNAMIC(WebFileTreeItemLinkedDbFile)

public:
    WebFileTreeItemLinkedDbFile(DornelDoc* document, DrawObject* object);

    Hyperlink* GetDatabaseLink() const override;
    // The same kind and object.
    bool IsSame(const WebFileTreeItem& other) const override;

private:
    DrawObject* m_pObject;
};
