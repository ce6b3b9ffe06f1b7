#pragma once

#include <vector>

class DornelDoc;
class QWidget;
namespace Story {
class CStory;
} // namespace Story

// The Text page's find and replace over the stories of its ticked rows;
// the dialog is made by its class name, "WebTextManagerSearchReplaceDlg".
class ITextManagerSearchReplaceDlg
{
public:
    static constexpr const char* kClassName = "WebTextManagerSearchReplaceDlg";

    virtual ~ITextManagerSearchReplaceDlg() = default;
    virtual void Run(DornelDoc* document, const std::vector<Story::CStory*>& stories, QWidget* parent) = 0;
};
