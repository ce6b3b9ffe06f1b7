/*
 * Holds the settings of one property pass, counts its steps and supplies its root node.
 */
#include "platform/common/VCClassPropertySession.h"

#include "platform/common/VCClassProperty.h"
#include "platform/kernel/IDocument.h"

VCClassPropertySession::VCClassPropertySession(IDocument* document, bool writesAllValues, bool fillsDefaults)
    : m_document(document), m_writesAllValues(writesAllValues), m_fillsDefaults(fillsDefaults)
{
}

VCClassPropertySession::~VCClassPropertySession() = default;

void VCClassPropertySession::StepProgress()
{
    // Counted even when there is no document to notify.
    ++m_progressSteps;
    if (m_document)
        m_document->StepProgress();
}

VCClassProperty* VCClassPropertySession::GetRoot()
{
    // Built on first request; later calls return the same node, which the session owns.
    if (!m_root)
        m_root = std::make_unique<VCClassProperty>(this);
    return m_root.get();
}
