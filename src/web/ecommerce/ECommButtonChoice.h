#pragma once

#include "platform/mfc/CString.h"

namespace VorelGDI {
class DocResource;
}

// The clickable button a cart form or link gets from the wizard's button
// image page: a text push button, a standard picture of the catalogue, or
// a picture file.
struct ECommButtonChoice
{
    enum Kind
    {
        None = 0,
        Text = 1,
        StandardPicture = 2,
        LoadedPicture = 3,
    };

    int m_nKind = StandardPicture;
    CString m_strText;
    // The catalogue picture and its "over" picture (empty for a single one).
    CString m_strPictureName;
    CString m_strRolloverName;
    // A loaded picture's file (UNC form) and whether it goes into the site.
    CString m_strFileName;
    bool m_bEmbed = true;
    // The embedded picture of the button being edited, when it has one;
    // its file may be gone.
    VorelGDI::DocResource* m_pExistingResource = nullptr;

    // A loaded picture that is the edited button's embedded picture again.
    bool IsExistingEmbeddedPicture() const;
};
