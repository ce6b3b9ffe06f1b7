#pragma once

#include <vector>

#include "web/sitemanager/ui/WebSiteManagerSearchReplaceDlg.h"

namespace Story {
class CStory;
}

// Replaces text in the stories handed in: each Replace is one undo step
// "Replace Text"; a story without the text is left untouched.
class WebTextManagerSearchReplaceDlg : public WebSiteManagerSearchReplaceDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20685,
        HintTextReplaced = 73,
    };

    WebTextManagerSearchReplaceDlg(DornelDoc* document, QWidget* parent = nullptr);

    // Not owned.
    void AddStory(Story::CStory* story) { m_Stories.push_back(story); }
    void OnReplace() override;
    // The occurrences replaced in all stories, in one transaction.
    int ReplaceInStories(const CString& find, const CString& replace);

private:
    std::vector<Story::CStory*> m_Stories;
};
