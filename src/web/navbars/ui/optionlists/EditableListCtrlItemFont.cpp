#include "web/navbars/ui/optionlists/EditableListCtrlItemFont.h"

#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"

void EditableListCtrlItemFont::FillList(QListWidget& list)
{
    for (const VCFont& font : VCInstalledFonts::GetAll())
        if (font.GetWebExportStrategy() == VCFont::WebSafe)
            AddEntry(list, font.GetFaceName());
}
