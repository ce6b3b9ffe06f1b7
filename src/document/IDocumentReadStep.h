#pragma once

class IDornelDoc;

// A step the libraries above the document run on every document read
// (made by run-time class name, so that the document needs none of them).
class IDocumentReadStep
{
public:
    virtual ~IDocumentReadStep() = default;
    virtual void Run(IDornelDoc* document) = 0;
};
