#pragma once

class DornelDoc;
class QWidget;

// A dialog that works on one document and changes it itself, asked for by
// name: the template schemes ("DocumentColourSchemeRequest"), the palette
// manager ("PaletteManagerRequest").
class IDocumentDlg
{
public:
    virtual ~IDocumentDlg() = default;

    virtual void SetUp(DornelDoc* document) = 0;
    // True for OK (or Close), false for Cancel.
    virtual bool Run(QWidget* parent) = 0;
};
