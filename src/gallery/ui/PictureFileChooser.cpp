#include "gallery/ui/PictureFileChooser.h"

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"

namespace {
constexpr UINT IDS_IMPORT_PICTURE = 3417;
}

std::vector<CString> PictureFileChooser::Choose()
{
    VCFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.AddFilter(CString(u"Pictures"), CString(u"*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.tif;*.tiff;*.webp"));
    if (dialog.DoModal() != 1)
        return {};
    return dialog.GetResults();
}
