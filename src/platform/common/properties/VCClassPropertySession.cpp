/*
 * Counts the steps of a property pass, handing each on to the document when there is one, and
 * makes the pass's root node on first request.
 */
#include "platform/common/properties/VCClassPropertySession.h"

#include "platform/common/threads/OrderedParallelBuild.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/kernel/IDocument.h"

VCClassPropertySession::VCClassPropertySession(IDocument* document, bool writesAllValues, bool fillsDefaults)
    : m_document(document), m_writesAllValues(writesAllValues), m_fillsDefaults(fillsDefaults)
{
}

// Defined here, where VCClassProperty is complete: the header only forward-declares it, and the
// unique_ptr to the root could not delete it there.
VCClassPropertySession::~VCClassPropertySession() = default;

void VCClassPropertySession::StepProgress()
{
    // Objects built on other threads step the pass as their list is taken.
    if (OrderedParallelBuild::IsBuildingApart()) {
        OrderedParallelBuild::DoInOrder([this] { StepProgress(); });
        return;
    }
    ++m_progressSteps;
    if (m_document)
        m_document->StepProgress();
}

VCClassProperty* VCClassPropertySession::GetRoot()
{
    if (!m_root)
        m_root = std::make_unique<VCClassProperty>(this);
    return m_root.get();
}
