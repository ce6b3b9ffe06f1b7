#pragma once

#include "document/IPackageExtraction.h"

// The program's answers to an opening package: the "Opening Package"
// question and the folder browser.
class PackageExtraction : public IPackageExtraction
{
public:
    bool OfferExtraction(const CString& packagePath) override;
    CString ChooseFolder(const CString& title, const CString& startFolder) override;

    // Installs the program's one instance when none is installed; Remove
    // takes it away again when it is the installed one.
    static void Install();
    static void Remove();
};
