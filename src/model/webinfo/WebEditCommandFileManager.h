#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to the site's files: the Site Manager at its files page. The path
// names the file the row is about.
class WebEditCommandFileManager : public WebEditCommand
{
public:
    explicit WebEditCommandFileManager(const CString& path);

    WebEditCommandFileManager* Clone() const override;
    void Edit(StoryNavigator* navigator) override;
    // The Site Manager page that lists the site's files.
    static constexpr int kSiteManagerPage = 21;

    const CString& GetPath() const { return m_strPath; }

protected:
    WebEditCommandFileManager(const WebEditCommandFileManager&) = default;

private:
    CString m_strPath;
};
