#pragma once

#include <functional>

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DornelDoc;
class DrawObject;
class Selection;

// The commands of the Tools menu: object conversions, cropping to a shape,
// decorations, fitting text to a curve and the text-fitting modes.
class ToolsCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ToolsCmdTarget)

public:
    // Opens the modeless resource list of every use.
    static constexpr UINT kResourceListCommand = 35310;
    ToolsCmdTarget();

    // The object to crop and the shape that crops it: the first two
    // selected objects on the selection's first spread in document order;
    // false without both.
    static bool FindCropPair(Selection& selection, DrawObject*& cropped, DrawObject*& shape);

    // Whether some selected object is not a plain curve (connectors and
    // arcs count as not).
    static bool CanConvertToCurves(const Selection* selection);

    // The Save Defaults choices, as last saved in this run: the document
    // defaults and text styles at first.
    struct SaveDefaultsChoices
    {
        bool documentDefaults = true;
        bool textStyles = true;
        bool objectStyles = false;
        bool tableFormats = false;
    };
    static SaveDefaultsChoices& GetSaveDefaultsChoices();

    // The document's page setup, author and scheme, fills and object
    // defaults become those of new documents.
    void SaveDocumentDefaults();

private:
    void OnSaveDefaults();
    // The Options dialog at the page (0: the one shown last); after OK with
    // its box ticked the site's settings become those of new sites.
    void OnOptions(UINT initialPage, bool disableOtherWindows);

    DornelDoc* GetDornelDocument() const;

    void OnConvertToCurves();
    void OnConvertToFrame();
    void OnConvertToPictureFrame();
    // Enabled as the frame information walk answers; a picture frame also
    // needs the objects on exactly one spread.
    void OnUpdateConvertToFrame(CCmdUI* ui, bool pictureFrame);
    // Runs the conversion on a copy of the selection and selects what it
    // made.
    void SelectConverted(const std::function<Selection(DornelDoc&, Selection&)>& convert);

    void OnConvertToPicture();
    // Reads the submenu's palette file into the document.
    void OnPaletteFile(UINT id);
    // The Layout Checker window on the view's page.
    void OnLayoutChecker();
    // The Site Manager opened on the page type.
    void OnSiteManager(int pageType);
    void OnResourceList();
    void OnUpdateSiteManager(CCmdUI* ui);
    void OnUpdateConvertToPicture(CCmdUI* ui);
    void OnCropToShape();
    // The selected hot spot takes the other selected object's outline.
    void OnFitHotSpotToShape();
    void OnUpdateCropToShape(CCmdUI* ui);
    void OnDecoration(int kind);
    void OnUpdateAttachDecoration(CCmdUI* ui);
    void OnUpdateRemoveDecoration(CCmdUI* ui);
    // Whether the single selected object, or one of two, is path text.
    bool IsPathTextInvolved() const;
    void OnFitTextToCurve();
    void OnUpdateFitTextToCurve(CCmdUI* ui);

    void OnAutoFitMode(int mode);
    void OnUpdateAutoFitMode(CCmdUI* ui, int mode);
    void OnUpdateAutoFitOptions(CCmdUI* ui);
    bool CanFitText() const;
    void OnFitText();
    void OnScaleText(double factor);
    void OnUpdateScaleText(CCmdUI* ui);
};
