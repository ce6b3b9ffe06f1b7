#pragma once

#include "document/IDocumentDialogs.h"

class DornelApp;

// The document's dialogs in the running program: the package options and
// the missing fonts, shown over the main window.
class AppDocumentDialogs : public IDocumentDialogs
{
public:
    explicit AppDocumentDialogs(DornelApp& app) : m_App(app) {}

    bool AskPackageOptions(int& saveMode, bool linkedEnabled) override;
    int ShowMissingFonts(const std::vector<TypefaceVisitor::UsedTypeface>& missing, bool& changed) override;
    // No window shows spread previews yet, so the idle step makes none.

private:
    DornelApp& m_App;
};
