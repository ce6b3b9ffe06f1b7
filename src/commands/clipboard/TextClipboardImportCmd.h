#pragma once

#include "commands/text/TextImportCmd.h"

// "Text Paste": clipboard text imported as a text file is.
class TextClipboardImportCmd : public TextImportCmd
{
public:
    using TextImportCmd::TextImportCmd;
    ~TextClipboardImportCmd() override;

    CString GetDescription(int maxLength) const override;
};
