#pragma once

#include "platform/automation/IAutomationObject.h"

// The program's automation class: another program reads a site file's
// metadata through it while the program shows no window.
class CDornelAutomationSvr : public IAutomationObject
{
public:
    Metadata GetMetadata(const QString& path) override;
    void ExtractPreviewBitmap() override;
    void Close() override;
};
