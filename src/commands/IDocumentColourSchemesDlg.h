#pragma once

class DornelDoc;
class QWidget;

// The authoring dialog of a design template's colour schemes
// ("DocumentColourSchemeRequest"); it writes the list back itself.
class IDocumentColourSchemesDlg
{
public:
    virtual ~IDocumentColourSchemesDlg() = default;

    virtual void SetUp(DornelDoc* document) = 0;
    // True for Close, false for Cancel.
    virtual bool Run(QWidget* parent) = 0;
};
