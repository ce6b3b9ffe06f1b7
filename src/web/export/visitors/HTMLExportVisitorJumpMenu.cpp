// The jump menu: a combo-box navigation bar published as a select element
// of page links with the script that opens the chosen page.
#include "web/export/visitors/HTMLExportVisitor.h"

#include <memory>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/links/ScriptText.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/visitors/Visitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/objects/ComboboxNavBarObject.h"

namespace {

// Publishes a combo-box navigation bar as a select element with a script function that opens the
// chosen page. VisitComboboxNavBarObject first gathers the entries into JumpMenuLinks, calling
// CollectJumpMenuLinks for the levels below, and writes markup only when there is at least one.
// Labels, addresses and targets are parallel lists, and their common index is also the option's
// index in the browser. The script goes to the page target and the select element to the body
// target, tied together by one name.
enum : UINT
{
    kHeaderCode = 6830,
    kPreamble = 6831,
    kPostamble = 6832,
    kSelectAttributes = 6838,
    kGoLabel = 6286,
};

// Texts of the page stand in script strings and attributes escaped for
// them: a quote or "</script>" in a page name ends nothing.
CString ScriptString(const CString& text, UINT codePage)
{
    return EscapeForContext(text, EscapeContext::ScriptString, codePage);
}

// Compares each target with the first, ignoring case, so "_blank" and "_BLANK" count as equal. If
// the result is false, the first target can stand for all; lists of no or one entry give false.
bool TargetsDiffer(const std::vector<CString>& targets)
{
    for (size_t i = 1; i < targets.size(); ++i)
        if (QString::localeAwareCompare(targets[i].ToQString().toCaseFolded(),
                                        targets[0].ToQString().toCaseFolded()) != 0)
            return true;
    return false;
}

} // namespace

// Walks the siblings from node on and goes down into each one's children before the next sibling,
// so that a child stands right below its parent. An entry that is not in the navigation is skipped
// together with its children.
void HTMLExportVisitor::CollectJumpMenuLinks(ComboboxNavBarObject* bar, HyperlinkTree* node, HyperlinkTree* current,
                                             JumpMenuLinks& links)
{
    for (; node; node = node->GetNextItem()) {
        if (!node->IsInNavigation())
            continue;
        // The count before the entry is added is its index in the lists. Every entry must add to
        // all three of them, or addresses and targets slip against the labels.
        const int index = static_cast<int>(links.labels.size());
        CString href;
        CString target;
        CString attributes;
        WebEditCommandDrawObject edit(bar);
        m_pExporter->ResolveHyperlink(&node->GetHyperlink(), href, target, attributes, &edit, false, false);
        links.hrefs.push_back(href);
        links.targets.push_back(target);
        CString label = m_pExporter->EscapeText(node->GetTitle(), false);
        // The indent is put in front after escaping, because its "&nbsp;" must reach the browser
        // as an entity. A depth of 2 gives four of them.
        if (bar->GetIndentChildren()) {
            CString indent;
            for (int level = ComboboxNavBarObject::Depth(node); level > 0; --level)
                indent += u"&nbsp;&nbsp;";
            label = indent + label;
        }
        links.labels.push_back(label);
        if (node == current)
            links.selected = index;
        CollectJumpMenuLinks(bar, node->GetFirstItem(), current, links);
    }
}

// Every way out calls EndObject and skips the children. The links are gathered before the script
// is begun, so that a bar without entries leaves no empty menu behind.
int HTMLExportVisitor::VisitComboboxNavBarObject(ComboboxNavBarObject* bar)
{
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(bar);
    WriteObjectComment(codeItems);
    PrepareObjectCode(bar);
    CRect pixels;
    if (!GetObjectRect(bar, pixels)) {
        EndObject();
        return Visitor::SkipChildren;
    }
    bar->UpdateGenerated();
    HTMLExport& exporter = *m_pExporter;
    const UINT codePage = exporter.GetCodePage();
    // The id names script functions: one that is no identifier gives the
    // default name, made unique on the page like any other.
    const CString objectId = bar->GetObjectID();
    const CString name = MakeScriptName(IsValidScriptIdentifier(objectId) ? objectId : CString());

    JumpMenuLinks links;
    // Without a document there is no iterator, the loop doesn't run, and the bar ends as an empty
    // one below.
    auto* document = dynamic_cast<DornelDoc*>(bar->GetDocument());
    std::unique_ptr<HyperlinkTreeIterator> it(
        document ? bar->BuildLinkTree(document, bar->GetCurrentSitePage(), true) : nullptr);
    HyperlinkTree* current = it ? it->GetCurrentEntry() : nullptr;
    for (; it && it->Current(); it->Next()) {
        HyperlinkTree* node = it->Current();
        if (!node->IsInNavigation())
            continue;
        const int index = static_cast<int>(links.labels.size());
        const CString label = exporter.EscapeText(it->GetLabel(), false);
        CString href;
        CString target;
        // An entry without a link or target stays in the list with an empty address, is shown as
        // disabled later and can't become the selected one. Its children are still collected.
        if (node->GetHyperlink().GetType() != Hyperlink::NoLink && it->HasTarget()) {
            CString attributes;
            WebEditCommandDrawObject edit(bar);
            exporter.ResolveHyperlink(&node->GetHyperlink(), href, target, attributes, &edit, false, false);
            if (node == current)
                links.selected = index;
        }
        links.hrefs.push_back(href);
        links.targets.push_back(target);
        links.labels.push_back(label);
        if (bar->GetIncludeChildren())
            CollectJumpMenuLinks(bar, node->GetFirstItem(), current, links);
    }
    it.reset();
    // This also guarantees that the first target exists when it is used for the script below.
    if (links.labels.empty()) {
        EndObject();
        return Visitor::SkipChildren;
    }

    HTMLExportTarget* head = exporter.GetPageTarget();
    HTMLExportTarget* body = exporter.GetBodyTarget();
    const bool differ = TargetsDiffer(links.targets);
    head->Write(CString(u"<script type=\"text/javascript\">\r\n<!--\r\n"));
    // The array is needed only when targets differ. Its order is that of the options, so
    // selectedIndex picks the matching target in the browser.
    if (differ) {
        head->WriteFormat(u"var %s_target=new Array(", name);
        for (size_t i = 0; i < links.targets.size(); ++i) {
            if (i > 0)
                head->Write(CString(u","));
            head->WriteFormat(u"'%s'", ScriptString(links.targets[i], codePage));
        }
        head->Write(CString(u");\r\n"));
    }
    // The button calls the function without an argument, so the script must look up the select
    // element by its id. Without a button, the onchange handler passes the element itself.
    if (bar->GetIncludeButton()) {
        head->WriteFormat(u"function %s_Go()\r\n{\r\n", name);
        head->WriteFormat(u"    var combo = document.getElementById('%s_combo');\r\n", name);
        head->Write(CString(u"    if(combo && combo.value!='')"));
    } else {
        head->WriteFormat(u"function %s_Go(combo)\r\n{\r\n", name);
        head->Write(CString(u"    if(combo.value!='')"));
    }
    // Finishes the line of the "if" written above, which was left without a line break. The empty
    // value of a disabled entry opens nothing.
    if (differ)
        head->WriteFormat(u" window.open(combo.value,%s_target[combo.selectedIndex]);\r\n", name);
    else
        head->WriteFormat(u" window.open(combo.value,'%s');\r\n", ScriptString(links.targets[0], codePage));
    head->Write(CString(u"}\r\n--></script>\r\n"));

    CObject* context = GetCodeItemOwner(bar);
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
    exporter.BeginObjectDiv(pixels, codeItems, nullptr, HTMLExport::DivAutoSize, CString(), CString());
    body->WriteFormat(u"<select id=\"%s_combo\" size=\"1\"", name);
    if (!bar->GetIncludeButton())
        body->WriteFormat(u" onchange=\"%s_Go(this);\"", name);
    body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kSelectAttributes, context, CString());
    body->Write(CString(u">\r\n"));
    // The labels were escaped while being collected; doing it again would show entities as text.
    // The addresses are still raw and are escaped here.
    for (size_t i = 0; i < links.labels.size(); ++i)
        body->WriteFormat(u"<option%s%s value=\"%s\">%s</option>\r\n",
                          CString(links.hrefs[i].IsEmpty() ? u" DISABLED" : u""),
                          CString(static_cast<int>(i) == links.selected ? u" SELECTED" : u""),
                          EscapeForContext(links.hrefs[i], EscapeContext::Url, codePage, exporter.GetWarnings()),
                          links.labels[i]);
    body->Write(CString(u"</select>\r\n"));
    if (bar->GetIncludeButton())
        body->WriteFormat(u"<input id=\"%s_btn\" type=\"button\" value=\"%s\" onClick=\"%s_Go();\">\r\n", name,
                          EscapeForContext(LoadResString(kGoLabel), EscapeContext::Attribute, codePage), name);
    exporter.EndObjectDiv(codeItems, 0);
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    EndObject();
    // The list and button the bar keeps as children are not published.
    return Visitor::SkipChildren;
}
