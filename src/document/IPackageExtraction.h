#pragma once

#include "platform/mfc/CString.h"

// The questions an open asks before it writes a package's linked files out:
// the extraction dialog and the folder browser live above the document.
// With none installed the offer is declined.
class IPackageExtraction
{
public:
    virtual ~IPackageExtraction() = default;

    // The extraction dialog; true for its Yes.
    virtual bool OfferExtraction(const CString& packagePath) = 0;
    // The folder browser with that title, starting in the folder; empty
    // when none was chosen.
    virtual CString ChooseFolder(const CString& title, const CString& startFolder) = 0;

    static IPackageExtraction* Get();
    // Not owned; null removes it.
    static void Set(IPackageExtraction* extraction);
};
