#pragma once

#include "model/visitors/Visitor.h"

class CmdTransaction;
class DornelDoc;

// Turns every frame it visits into artistic text, each through its own
// command in the visitor's transaction.
class ConvertToArtTextVisitor : public Visitor
{
public:
    ConvertToArtTextVisitor(DornelDoc& document, CmdTransaction& transaction);
    ~ConvertToArtTextVisitor() override;

    int VisitFrame(Frame* frame) override;

private:
    DornelDoc& m_document;
    CmdTransaction& m_transaction;
};
