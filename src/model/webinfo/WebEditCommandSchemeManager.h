/*
 * Declares a command that stands for the document's schemes as a whole, so it keeps only a
 * document pointer.
 */
#pragma once

#include "model/webinfo/WebEditCommand.h"

class DornelDoc;

// Leads to the colour schemes: the scheme designer.
class WebEditCommandSchemeManager : public WebEditCommand
{
public:
    explicit WebEditCommandSchemeManager(DornelDoc* document);

    WebEditCommandSchemeManager* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Edit(StoryNavigator* navigator) override;

    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    // Protected, so outside code copies a command through Clone.
    WebEditCommandSchemeManager(const WebEditCommandSchemeManager&) = default;

private:
    DornelDoc* m_pDocument;
};
