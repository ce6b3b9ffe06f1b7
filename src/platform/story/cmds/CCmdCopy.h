#pragma once

#include "platform/story/cmds/CCmd.h"

namespace Story {

class CExporter;

// Puts the selected text on the clipboard in every form the exporter
// offers. Changes nothing, so it makes no undo step.
class CCmdCopy : public CCmd
{
    DECLARE_DYNAMIC(CCmdCopy)
public:
    // The exporter is not owned and must outlive Do.
    explicit CCmdCopy(const CExporter* exporter) : m_pExporter(exporter) {}

    bool IsEdit() const override { return false; }
    bool IsSelectOnly() const override { return true; }
    void Do(CSelection* selection) override;
    void Undo() override {}
    void Redo() override {}

    // Whether the last Do put data on the clipboard.
    bool HasCopied() const { return m_bCopied; }

private:
    const CExporter* m_pExporter;
    bool m_bCopied = false;
};

} // namespace Story
