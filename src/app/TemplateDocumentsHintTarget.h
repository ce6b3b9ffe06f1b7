#pragma once

#include "settings/UpdateHint.h"

class CDocTemplate;

// Carries the program-wide update hints (a gallery table that changed, the
// settings) to every site document the template has open.
class TemplateDocumentsHintTarget : public IUpdateHintTarget
{
public:
    explicit TemplateDocumentsHintTarget(CDocTemplate* documents) : m_pDocuments(documents) {}
    ~TemplateDocumentsHintTarget() override;

    bool OnCmdMsg(UINT id, int code, void* extra) override;

private:
    CDocTemplate* m_pDocuments;
};
