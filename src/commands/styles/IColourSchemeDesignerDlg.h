#pragma once

class DornelDoc;
class QWidget;

// The colour scheme designer ("ColourSchemeDesignerRequest") for a
// document, on its spread page or its list of schemes. What it applies is
// on the document's undo stack when it closes.
class IColourSchemeDesignerDlg
{
public:
    virtual ~IColourSchemeDesignerDlg() = default;

    virtual void SetUp(DornelDoc* document, bool startOnSchemeList) = 0;
    // True for OK.
    virtual bool Run(QWidget* parent) = 0;
};
