/*
 * Converts the frames met on a walk one at a time, giving each a selection of its own and a new
 * ConvertToArtTextCmd run through the caller's transaction.
 */
#include "commands/text/ConvertToArtTextVisitor.h"

#include "commands/CmdTransaction.h"
#include "commands/text/ConvertToArtTextCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/text/frames/Frame.h"

// Both are held by reference and must outlive the visitor.
ConvertToArtTextVisitor::ConvertToArtTextVisitor(DornelDoc& document, CmdTransaction& transaction)
    : m_document(document), m_transaction(transaction)
{
}

ConvertToArtTextVisitor::~ConvertToArtTextVisitor() = default;

int ConvertToArtTextVisitor::VisitFrame(Frame* frame)
{
    // The walk has taken the next node already, so the frame may leave.
    Selection only(&m_document, frame);
    m_transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ConvertToArtTextCmd), &only);
    return Continue;
}
