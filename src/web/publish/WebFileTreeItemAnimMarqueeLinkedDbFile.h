#pragma once

#include "web/publish/WebFileTreeItemDatabaseFiles.h"

class AnimatedMarqueeObject;

// The files the database link of one marquee line names.
class WebFileTreeItemAnimMarqueeLinkedDbFile : public WebFileTreeItemDatabaseFiles
{
    DECLARE_DYNAMIC(WebFileTreeItemAnimMarqueeLinkedDbFile)

public:
    WebFileTreeItemAnimMarqueeLinkedDbFile(DornelDoc* document, AnimatedMarqueeObject* marquee, int line);

    Hyperlink* GetDatabaseLink() const override;
    // The same kind, marquee and line.
    bool IsSame(const WebFileTreeItem& other) const override;

private:
    AnimatedMarqueeObject* m_pMarquee;
    int m_nLine;
};
