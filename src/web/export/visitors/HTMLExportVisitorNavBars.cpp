// Script navigation bars on a published page: the positioned container,
// the library and tree scripts, the style's CSS, the options literal, the
// tree the bar's kind picks and the call of the template's constructor.
#include "web/export/visitors/HTMLExportVisitor.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/links/ScriptText.h"
#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"
#include "model/site/WebTree.h"
#include "model/visitors/Visitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/FormatScriptObject.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "web/export/navbars/NavBarExportServices.h"
#include "web/export/navbars/NavTreeScriptWriter.h"
#include "web/navbars/NavBarExceptionSwitch.h"
#include "web/navbars/NavBarPreviewQueue.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleNaming.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

#include <QFileInfo>

#include <algorithm>

#include "model/resources/ResourceHelpers.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "web/export/ExportUnits.h"
#include "web/export/PictureDecisions.h"

namespace {

// Annotation codes handed to WriteAnnotation. The first is written to the head target; the other
// two bracket the bar in the body, one before the container opens and one after it closes, so
// neither lands inside the positioned element.
enum : int
{
    kHeaderCode = 6830,
    kPreamble = 6831,
    kPostamble = 6832,
};
// This number and kNavBarErrorText report each way a bar can fail here: static markup that does
// not render, an entry point that is no identifier, and noscript markup that does not render. None
// of them stops the export.
constexpr int kNavBarWarning = 11;
constexpr UINT kNavBarErrorText = 6729;
// Unlike kNavBarErrorText, this text and kGenerationError are not export warnings. They are quoted
// into the page's script and show up only when the bar fails in the visitor's browser.
constexpr UINT kTreeUnreadable = 7078;
constexpr UINT kGenerationError = 7079;
constexpr UINT kBackText = 3876;
constexpr int kSurfaceWarning = 8;
constexpr UINT kSurfaceFailed = 6718;
// Scale from pixels to the units DrawResource takes its rectangle in: a picture 100 pixels wide is
// drawn 75000 units wide.
constexpr int kUnitsPerPixel = 750;

// Names the TzNavBar member that builds the tree for kinds whose call takes just the shared tree
// and the navigation parameters. Back, PreviousAndNext, Previous and Next have other argument
// lists and are handled by the caller's switch before it gets here. A kind not listed falls back
// to the home tree.
const char16_t* TreeFunction(int kind)
{
    switch (kind) {
    case NavBarObject::TopLevel:
        return u"getNavTreeTopLevel";
    case NavBarObject::ParentLevel:
        return u"getNavTreeParentLevel";
    case NavBarObject::SameLevel:
        return u"getNavTreeSameLevel";
    case NavBarObject::ChildLevel:
        return u"getNavTreeChildLevel";
    case NavBarObject::Up:
        return u"getNavTreeUp";
    case NavBarObject::Custom:
        return u"getNavTreeCustom";
    case NavBarObject::Breadcrumb:
        return u"getNavTreeBreadcrumb";
    case NavBarObject::Anchor:
        return u"getNavTreeAnchor";
    case NavBarObject::MultiLevel:
        return u"getNavTreeMultiLevel";
    default:
        return u"getNavTreeHome";
    }
}

// The text carries no quotes, so it lands in the script as a boolean. A quoted "false" would be a
// non-empty string, which script treats as true.
CString Flag(bool on)
{
    return CString(on ? u"true" : u"false");
}

// The addresses a custom tree's navigation elements lead to from the page
// being written: its parent, first child, previous and next sibling.
void AddNavElementParams(HTMLExport& exporter, NameValueList& navigation)
{
    // With no current page all four addresses are written as quoted empty strings, so the
    // parameters are present either way. A neighbour that does not exist, or is no WebTree,
    // reaches GetTreeNodeUrl as null through the cast.
    WebTree* page = exporter.GetCurrentSiteNode();
    const auto url = [&](Tree* node) { return exporter.GetTreeNodeUrl(dynamic_cast<WebTree*>(node)); };
    navigation.AppendValue(CString(u"m_bHasNavElements"), CString(u"true"));
    navigation.AppendValue(CString(u"m_sUpUrl"), JsQuote(page ? url(page->GetParent()) : CString()));
    navigation.AppendValue(CString(u"m_sDownUrl"), JsQuote(page ? url(page->GetFirstChild()) : CString()));
    navigation.AppendValue(CString(u"m_sLeftUrl"), JsQuote(page ? url(page->GetPreviousSibling()) : CString()));
    navigation.AppendValue(CString(u"m_sRightUrl"), JsQuote(page ? url(page->GetNextSibling()) : CString()));
}

} // namespace

// Works in two stages. First the scripts, the CSS and the three literals (style, options,
// navigation) are prepared; then the container, the script that uses those literals and the
// optional noscript block go to the body in page order. Both exits call EndObject and return
// SkipChildren, so the traversal does not descend into the bar.
int HTMLExportVisitor::VisitScriptNavBarObject(ScriptNavBarObject* bar)
{
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(bar);
    WriteObjectComment(codeItems);
    PrepareObjectCode(bar);
    CRect pixels;
    // A bar without a pixel rectangle cannot be placed, so it leaves before any annotation, script
    // or container is written. The object was already started above, hence EndObject here too.
    if (!GetObjectRect(bar, pixels)) {
        EndObject();
        return Visitor::SkipChildren;
    }
    HTMLExport& exporter = *m_pExporter;
    const int mode = exporter.GetMode();
    const bool preview = mode == HTMLExport::ModeObjectPreview;
    // These two modes run the bar's no-script script and entry point in place of the normal pair;
    // the options literal tells the template which of the two modes it is in.
    const bool noScript = mode == HTMLExport::ModeObjectPreview2 || mode == HTMLExport::ModeObjectPreview3;
    const ScriptNavBarOptionTreeRoot* options = bar->GetOptionTree();
    // In the preview and no-script modes the option is overridden and the live script is written,
    // because those pages exist to run it.
    const bool exportStatic = GetTreeBoolOption(options, CString(u"ExportStatic"), false) && !preview && !noScript;
    const bool deferScript = GetTreeBoolOption(options, CString(u"_DeferScript"), false);
    const bool noDiv = GetTreeBoolOption(options, CString(u"_DoNotWriteDiv"), false);
    const bool supportsChildren = GetTreeBoolOption(options, CString(u"_SupportsChildren"), true);
    const bool supportsNamed = GetTreeBoolOption(options, CString(u"_SupportsNamed"), true);
    const bool callsMakePreview = GetTreeBoolOption(options, CString(u"m_bCallsMakePreview"), false);
    // The id names a script variable: an id that is no identifier gives
    // the default name, made unique on the page like any other.
    const CString objectId = bar->GetObjectID();
    const CString barId = MakeScriptName(IsValidScriptIdentifier(objectId) ? objectId : CString());
    // Both names derive from barId, so they are as unique on the page as it is: a bar called nav1
    // gets nav1_script and navtree_nav1.
    const CString scriptId = barId + u"_script";
    const CString treeVariable = u"navtree_" + barId;
    // Lives on the stack until this method returns. The options writers borrow its address for the
    // length of a call, while warnings, which outlast the method, are given a clone.
    WebEditCommandDrawObject edit(bar);
    NavBarExportServices services(exporter, *this);

    HTMLExportTarget* head = exporter.GetPageTarget();
    HTMLExportTarget* body = exporter.GetBodyTarget();
    CObject* context = GetCodeItemOwner(bar);
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));

    const int kind = bar->GetFactoryType();
    // Static export puts finished markup in the page, so none of the libraries are needed for it.
    if (!exportStatic) {
        exporter.UseNavBarFunctions();
        // The shared site tree is needed only by kinds whose call names global_navtree. Back
        // passes just its text and Custom passes a tree of its own. This condition has to stay in
        // step with the switch that writes the tree call.
        if (kind != NavBarObject::Back && kind != NavBarObject::Custom) {
            exporter.WriteNavTreeScript();
            exporter.UseNavTreeScript();
        }
        VorelGDI::DocResource* script = noScript ? bar->GetNoScriptScript() : bar->GetScript();
        if (script) {
            RefreshNavBarResource(script);
            exporter.IncludeScriptResource(script);
        }
    }

    // The style's values as their own object, its CSS under its class.
    CString styleScript(u"null");
    CString styleClass;
    NavBarStyle* style = bar->GetNavBarStyle();
    if (style) {
        CString css;
        NameValueList flashVars;
        style->WriteOptionsScript(styleScript, css, flashVars, &services, false, &edit);
        if (!css.IsEmpty()) {
            // A class that is not a valid name could break the rule or the
            // attribute it lands in: the style gets a fresh id.
            if (style->GetId().IsEmpty() || !IsValidHtmlName(style->GetId()))
                MakeUniqueStyleIdInDocument(exporter.GetDocument(), style->GetType(), bar->GetNavBarStyleDocAsset());
            // The id is read again because the call above may have just changed it. If it is still
            // unusable, a fixed class name keeps the rule and the attribute well formed. A style
            // that yields no CSS never gets here and leaves the class empty.
            styleClass = IsValidHtmlName(style->GetId()) && !style->GetId().IsEmpty() ? style->GetId()
                                                                                       : CString(u"idnotset");
            // The style's CSS is written against a placeholder. With the id blue, "%selector% a"
            // becomes ".blue a", the class the container carries. This must happen before the
            // block is written.
            css.Replace(u"%selector%", u"." + styleClass);
            const auto* root = dynamic_cast<const ScriptNavBarOptionTreeRoot*>(style->GetOptionTree());
            exporter.WriteCssBlock(styleClass, css, root && root->IsInlineCss());
        }
    }

    // The params the template reads, merged into the options literal.
    NameValueList params;
    if (bar->GetOtherResources().GetSize() > 0)
        params.AppendValue(CString(u"m_sResourceRelDir"), JsQuote(exporter.GetRelativeUrl(exporter.GetScriptsWebPath())));
    if (preview)
        params.AppendValue(CString(u"m_bIsPreview"), CString(u"true"));
    if (preview && callsMakePreview)
        params.AppendValue(CString(u"m_bMakePreview"), CString(u"true"));
    // Without a container nothing in the page holds the position, ids or class, so the template
    // receives them as parameters and places itself. Width and height are passed in either case.
    if (noDiv) {
        params.AppendValue(CString(u"m_sId"), JsQuote(objectId));
        params.AppendValue(CString(u"m_sScriptId"), JsQuote(scriptId));
        params.AppendValue(CString(u"m_iLeft"), FormatNavBarText(u"%d", static_cast<int>(pixels.left)));
        params.AppendValue(CString(u"m_iTop"), FormatNavBarText(u"%d", static_cast<int>(pixels.top)));
        if (!styleClass.IsEmpty())
            params.AppendValue(CString(u"m_sCssClass"), JsQuote(styleClass));
    }
    params.AppendValue(CString(u"m_iWidth"), FormatNavBarText(u"%d", static_cast<int>(pixels.Width())));
    params.AppendValue(CString(u"m_iHeight"), FormatNavBarText(u"%d", static_cast<int>(pixels.Height())));
    if (mode == HTMLExport::ModeObjectPreview2)
        params.AppendValue(CString(u"m_bNoScript"), CString(u"true"));
    if (mode == HTMLExport::ModeObjectPreview3)
        params.AppendValue(CString(u"m_bStaticScript"), CString(u"true"));
    CString optionsScript;
    CString optionsCss;
    NameValueList optionFlashVars;
    if (options)
        options->WriteExport(optionsScript, optionsCss, optionFlashVars, &services, bar->IsFlash(), false, &edit,
                             &params);
    // Covers a bar with no option tree as well as a tree that writes nothing. The constructor call
    // needs an expression here: an empty string would leave two commas side by side, a syntax
    // error that stops the whole script block.
    if (optionsScript.IsEmpty())
        optionsScript = u"{" + FormatScriptObject(params, false, false) + u"}";
    if (!optionsCss.IsEmpty())
        exporter.WriteCssBlock(barId, optionsCss, false);

    // The navigation parameters the library picks the entries by.
    NameValueList navigation;
    // Back takes no navigation parameters, so its list stays empty and its tree call does not use
    // the literal made from it.
    if (kind != NavBarObject::Back) {
        navigation.AppendValue(CString(u"m_sThisPageUrl"), JsQuote(exporter.GetNavTreePageUrl()));
        if (exporter.AbsoluteLinksApply())
            navigation.AppendValue(CString(u"m_bAbsoluteLinks"), CString(u"true"));
        const CString target = bar->GetTarget().GetTargetString();
        if (!target.IsEmpty())
            navigation.AppendValue(CString(u"m_sNavBarTarget"), JsQuote(target));
        // The settings the kind takes, as its iterator in the program reads them.
        const std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(
            CreateHyperlinkTreeIteratorFactory(kind));
        if (factory->SupportsIncludeHome())
            navigation.AppendValue(CString(u"m_bIncludeHome"), Flag(bar->GetIncludeHome()));
        if (factory->SupportsIncludeParent())
            navigation.AppendValue(CString(u"m_bIncludeParent"), Flag(bar->GetIncludeParent()));
        if (factory->SupportsIncludeAnchors())
            navigation.AppendValue(CString(u"m_bIncludeAnchors"), Flag(bar->GetIncludeAnchors()));
        navigation.AppendValue(CString(u"m_bFlash"), Flag(bar->IsFlash()));
        if (factory->SupportsSubLevels() && supportsChildren)
            navigation.AppendValue(CString(u"m_bIncludeChildren"), Flag(bar->GetIncludeChildren()));
        if (factory->SupportsHideCurrent())
            navigation.AppendValue(CString(u"m_bHideCurrent"), Flag(bar->GetHideCurrent()));
        // Named needs the kind, the template and the bar to agree. The flag is sent whenever kind
        // and template support it, even when false, so the library is not left to its own default.
        const bool named = factory->SupportsNamed() && supportsNamed && bar->GetNamed();
        if (factory->SupportsNamed() && supportsNamed)
            navigation.AppendValue(CString(u"m_bNamed"), Flag(named));
        // The fixed texts are sent only when entries are not named. A PreviousAndNext bar that
        // includes the parent sends m_sUpName, m_sPrevName and m_sNextName; a plain Next bar sends
        // m_sNextName alone, plus m_sHomeName if its kind supports a home entry and the bar
        // includes one.
        if (!named) {
            const bool previousAndNext = kind == NavBarObject::PreviousAndNext;
            if (kind == NavBarObject::Home || (factory->SupportsIncludeHome() && bar->GetIncludeHome()))
                navigation.AppendValue(CString(u"m_sHomeName"), JsQuote(bar->GetHomeText()));
            if (kind == NavBarObject::Up || (previousAndNext && bar->GetIncludeParent()))
                navigation.AppendValue(CString(u"m_sUpName"), JsQuote(bar->GetUpText()));
            if (previousAndNext || kind == NavBarObject::Previous)
                navigation.AppendValue(CString(u"m_sPrevName"), JsQuote(bar->GetPrevText()));
            if (previousAndNext || kind == NavBarObject::Next)
                navigation.AppendValue(CString(u"m_sNextName"), JsQuote(bar->GetNextText()));
        }
        if (kind == NavBarObject::Custom) {
            navigation.AppendValue(CString(u"m_bIsCustom"), CString(u"true"));
            const NavTreeDocAsset* asset = bar->GetNavTreeDocAsset();
            // The asset or its tree may be absent; the bar then goes without the neighbour
            // addresses. The same asset is written out further down, when the tree call is made.
            const NavTree* custom = asset ? asset->GetNavTree() : nullptr;
            if (custom && NavTreeScriptWriter::HasNavElements(custom->GetTree()))
                AddNavElementParams(exporter, navigation);
        }
    }
    const CString navigationScript = FormatScriptObject(navigation, true, false);

    // The template finds its container by the id it is given.
    if (!noDiv)
        exporter.BeginObjectDiv(pixels, codeItems, bar, HTMLExport::DivWriteId, CString(), styleClass, barId);
    if (exportStatic) {
        // The markup the bar's no-script script writes in the hidden browser.
        CString markup;
        // A failed render leaves the container empty and adds a warning; the rest of the page is
        // still exported.
        if (NavBarPreviewQueue::Get().RenderStatic(exporter.GetDocument(), bar, exporter.GetCurrentPage(), markup,
                                                   false))
            body->Write(markup);
        else
            exporter.GetWarnings().AddWarning(kNavBarWarning, LoadResString(kNavBarErrorText), edit.Clone());
    } else {
        // The template authors' switch, which only wizard mode turns on.
        const bool letThrough = NavBarExceptionSwitch::IsOn();
        // A template that announces its own completion gets a function to call when it is ready;
        // for other templates the onload handler below does the same. Either way the host is
        // signalled twice, once before the background turns black and once after.
        if (preview && callsMakePreview)
            body->Write(CString(u"<script type=\"text/javascript\">\r\nfunction MakePreview() { "
                                u"external.NavPreviewComplete(false);document.body.style.backgroundColor='#000000';"
                                u"external.NavPreviewComplete(true); }\r\n\r\n</script>\r\n"));
        // HTML 4.01 gives the script element no id: a template that places
        // itself finds its script by the id the running script gives its own
        // element (an inline script runs as it is parsed, so it is the last
        // script element so far).
        body->WriteFormat(u"<script type=\"text/javascript\"%s><!--\r\n",
                          CString(deferScript ? u" defer=\"defer\"" : u""));
        // Has to run before the constructor, which may look the script up by this id. With three
        // script elements parsed so far, the index is 2, the element now running.
        if (noDiv)
            body->WriteFormat(u"(function(s){ s[s.length-1].id = %s; })(document.getElementsByTagName(\"script\"));\r\n",
                              JsQuote(scriptId));
        if (!letThrough)
            body->Write(CString(u"try {\r\n"));
        CString treeLine;
        switch (kind) {
        case NavBarObject::Back:
            treeLine = FormatNavBarText(u"var %s = TzNavBar.getNavTreeBack( %s );\r\n", treeVariable,
                                        JsQuote(bar->GetNamed() ? LoadResString(kBackText) : bar->GetBackText()));
            break;
        case NavBarObject::PreviousAndNext:
        case NavBarObject::Previous:
        case NavBarObject::Next:
            // The two flags say whether the previous and the next entry are wanted:
            // PreviousAndNext gives true, true; Previous gives true, false; Next gives false,
            // true.
            treeLine = FormatNavBarText(u"var %s = TzNavBar.getNavTreePrevNext( %s, %s, %s, %s );\r\n", treeVariable,
                                        CString(u"global_navtree"), navigationScript,
                                        Flag(kind != NavBarObject::Next), Flag(kind != NavBarObject::Previous));
            break;
        case NavBarObject::Custom: {
            CString custom;
            // If the tree cannot be written, the call is still made with null, so the script stays
            // valid and the failure is left to the check on the tree variable.
            if (!exporter.WriteNavBarTreeFile(bar->GetNavTreeDocAsset(), custom, &edit))
                custom = u"null";
            treeLine = FormatNavBarText(u"var %s = TzNavBar.getNavTreeCustom( %s, %s );\r\n", treeVariable, custom,
                                        navigationScript);
            break;
        }
        default:
            treeLine = FormatNavBarText(u"var %s = TzNavBar.%s( %s, %s );\r\n", treeVariable,
                                        CString(TreeFunction(kind)), CString(u"global_navtree"), navigationScript);
            break;
        }
        body->Write(treeLine);
        const CString entryPoint = noScript ? bar->GetNoScriptEntryPoint() : bar->GetEntryPoint();
        if (IsValidScriptIdentifier(entryPoint)) {
            // Tests the tree before the template sees it. The throw lands in the catch written
            // below, unless the switch has left that out.
            body->WriteFormat(u"if( !%s ) throw TzNavBar.getErrorObj( %s );\r\n", treeVariable,
                              JsQuote(LoadResString(kTreeUnreadable)));
            // For a bar nav1 with entry point Menu and no style this gives: var nav1 = new
            // Menu("nav1", navtree_nav1, {...}, null). The variable and the first argument share
            // the name, which is also the container's id.
            body->WriteFormat(u"var %s = new %s(\"%s\", %s, %s, %s);\r\n", barId, entryPoint, barId, treeVariable,
                              optionsScript, styleScript);
        } else {
            // An entry point that is no identifier would run as script of
            // its own: no call is written.
            exporter.GetWarnings().AddWarning(kNavBarWarning, LoadResString(kNavBarErrorText), edit.Clone());
        }
        if (!letThrough) {
            const CString message = JsQuote(LoadResString(kGenerationError) + u":");
            body->Write(CString(u"} catch(e){\r\n"));
            // The message goes in as text: it may hold markup.
            if (noDiv)
                body->WriteFormat(u"document.write( '<div style=\"position:absolute;left:%d;top:%d;width:%d;"
                                  u"height:%d\">' + %s + '<br>' + String(e.message).replace(/[<&]/g, '') + "
                                  u"'<\\/div>' );\r\n",
                                  static_cast<int>(pixels.left), static_cast<int>(pixels.top),
                                  static_cast<int>(pixels.Width()), static_cast<int>(pixels.Height()), message);
            else
                body->WriteFormat(u"document.write( %s + '<br>' + String(e.message).replace(/[<&]/g, '') );\r\n",
                                  message);
            body->Write(CString(u"}\r\n"));
        }
        // attachEvent is Internet Explorer's way of adding a handler, which suits a page meant
        // only for the preview host.
        if (preview && !callsMakePreview)
            body->Write(CString(u"window.attachEvent('onload', function(event){external.NavPreviewComplete(false);"
                                u"document.body.style.backgroundColor='#000000';external.NavPreviewComplete(true);});"
                                u"\r\n"));
        body->Write(CString(u"--></script>\r\n"));
    }
    // Preview pages get no noscript block. ModeNavBarPreview is added here although the tests
    // above do not treat it as a preview.
    const bool previewPage = preview || noScript || mode == HTMLExport::ModeNavBarPreview;
    if (!previewPage && GetTreeBoolOption(options, CString(u"ExportNoScript"), false)) {
        CString markup;
        if (NavBarPreviewQueue::Get().RenderStatic(exporter.GetDocument(), bar, exporter.GetCurrentPage(), markup,
                                                   true))
            body->Write(u"<noscript>\r\n" + markup + u"</noscript>\r\n");
        else
            exporter.GetWarnings().AddWarning(kNavBarWarning, LoadResString(kNavBarErrorText), edit.Clone());
    }
    // Must use the same test as the opening call, or the page's elements would no longer balance.
    if (!noDiv)
        exporter.EndObjectDiv(codeItems, 0);
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    EndObject();
    return Visitor::SkipChildren;
}

// Writes an option's picture and returns its path, through one of two routes: at natural size the
// resource itself is exported, at another size a redrawn copy is. An empty path means there was no
// resource, no readable size or no drawing surface; only the last adds a warning.
CString HTMLExportVisitor::ExportOptionImage(VorelGDI::DocResource* resource, const WebExportInfo& info,
                                             const CSize* wanted, const WebEditCommand* action, bool& renamed)
{
    renamed = false;
    CSize units;
    if (!resource || !GetResourceSize(resource, false, units))
        return CString();
    // At least one pixel each way, so a tiny picture that rounds to nothing still has a size to
    // draw and compare.
    const CSize natural(std::max(1, UnitsToPixels(units.cx)), std::max(1, UnitsToPixels(units.cy)));
    // A wanted size counts only if both sides are positive: 0 by 20 falls back to the natural size
    // rather than scaling one side.
    const CSize size = wanted && wanted->cx > 0 && wanted->cy > 0 ? *wanted : natural;
    const PictureOptions::Site site{m_pDocument ? m_pDocument->GetWebRootDir() : nullptr,
                                    HTMLExport::GetNamingOptions(m_pDocument)};
    const PictureOptions options = PictureOptions::Resolve(m_pDocument, &info, resource, false, false, false, &site);
    CString path;
    // Both sides must match exactly. A 200 by 100 picture wanted at 100 by 50 takes the other
    // branch and is redrawn.
    if (size == natural) {
        // The picture's own file serves when it already is the format asked for.
        const bool copy = CanUseOriginalForFormat(
            options.format, resource, m_pDocument->GetWebPictureOptions()->GetDontResampleIfSimilarSize());
        ExportResourceImage(path, resource, copy, options, renamed, action, false);
    } else {
        const CRect pixels(0, 0, size.cx, size.cy);
        auto surface = CreateSurface(pixels, UseAlphaSurface(options.format, false, options.transparent),
                                     options.resampleFilter);
        if (!surface) {
            m_pExporter->GetWarnings().Add(kSurfaceWarning, LoadResString(kSurfaceFailed),
                                           action ? action->Clone() : nullptr);
            return CString();
        }
        // A GIF keeps the site's transparent colour where the picture shows none.
        if (options.format == VorelGDI::CLtBitmap::GifContainerFormat)
            FillTransparentColour(*surface, pixels);
        // The surface was made in pixels but drawing takes units, so 100 by 50 pixels becomes
        // 75000 by 37500.
        DrawResource(*surface, resource, CRect(0, 0, size.cx * kUnitsPerPixel, size.cy * kUnitsPerPixel));
        if (auto* alpha = dynamic_cast<VorelGDI::CAlphaBitmapRC*>(surface.get()))
            alpha->SetBitmapAlpha();
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = surface->DetachBitmap();
        bitmap->SetResolution(96, 96);
        // The resized picture is a resource of its own, written as any is.
        Kernel::CPtr<VorelGDI::BitmapResource> resized(new VorelGDI::BitmapResource(resource->GetManager()));
        resized->Attach(Kernel::CPtr<VorelGDI::CBitmap>(bitmap.get()), false);
        // The new resource starts without the original's name, so it is copied over for the
        // export. The copy argument below is false because the original file does not hold these
        // resized pixels.
        resized->SetFileName(resource->GetFileName());
        ExportResourceImage(path, resized.get(), false, options, renamed, action, false);
    }
    // Serves both routes: the warning pairs the name that was resolved with the path actually
    // used. The action is optional, so it is cloned only when there is one.
    if (renamed)
        m_pExporter->GetWarnings().AddRenamed(options.fileName, path, action ? action->Clone() : nullptr);
    return path;
}
