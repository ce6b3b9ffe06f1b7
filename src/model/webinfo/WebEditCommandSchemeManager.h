#pragma once

#include "model/webinfo/WebEditCommand.h"

class DornelDoc;

// Leads to the colour schemes: the scheme designer.
class WebEditCommandSchemeManager : public WebEditCommand
{
public:
    explicit WebEditCommandSchemeManager(DornelDoc* document);

    WebEditCommandSchemeManager* Clone() const override;
    bool CanDisplay() const override;
    bool CanEdit() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromWarnings() const override;
    bool CanEditFromFileTree() const override;
    bool CanEditResource() const override;

    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    WebEditCommandSchemeManager(const WebEditCommandSchemeManager&) = default;

private:
    DornelDoc* m_pDocument;
};
