#pragma once

#include <memory>

#include "platform/mfc/CString.h"

namespace Story {
class CRoot;
class CStyleSheet;
} // namespace Story

// The user's default text styles, kept outside any document in the user
// file "Program\TextStyles.zip": Save Defaults copies a document's styles
// there, and a document takes them from it when it is set up.
class TextStyleDefaults
{
public:
    TextStyleDefaults();
    ~TextStyleDefaults();

    // "TextStyles" of "Directories" in the user's registry, else
    // "Program\TextStyles.zip" in the user's folder.
    static CString GetConfigFile();
    // The styles installed with the program, "Program\TextStyles.zip" in
    // the installation's folder: what a document takes while the user's
    // file does not exist. Empty without an installation's registry.
    static CString GetInstalledFile();

    // Copies every style of the root's sheet, with its default styles, and
    // writes them to the file (its folder made first); false when the file
    // could not be written (an old file then stays as it was).
    bool SaveFromDocument(const Story::CRoot& root);
    bool SaveFromDocument(const Story::CRoot& root, const CString& path);

    // Reads the file into the sheet: with merge, each style whose name the
    // sheet lacks is added and the sheet's own stay; without, the sheet
    // takes exactly the file's styles and defaults. A missing or unreadable
    // file changes nothing. The object is empty again afterwards. Without
    // a path: the user's file, or the installed one while the user's does
    // not exist.
    bool ApplyToDocument(Story::CStyleSheet& sheet, bool merge);
    bool ApplyToDocument(Story::CStyleSheet& sheet, bool merge, const CString& path);

    // The styles the last save copied, until the next operation; null
    // after an apply.
    const Story::CStyleSheet* GetStyles() const { return m_pStyles.get(); }

private:
    std::unique_ptr<Story::CStyleSheet> m_pStyles;
};

// The single instance, made on first use.
TextStyleDefaults& GetTextStyleDefaults();
