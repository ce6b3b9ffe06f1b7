// The site search of a published site: every searchable page's words,
// title, address and preview compiled into one script that fills a results
// frame from the terms in its page's address. The terms and every page text
// reach the results only as text nodes, never as markup or code.

#include "web/export/HTMLExport.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/export/HTMLExportFile.h"
#include "web/export/HtmlEscape.h"

namespace {

constexpr const char16_t* kScriptName = u"jsSiteSearch.js";

// Builds a script array literal: the items a and b give new Array("a","b"), and an empty list
// gives new Array(). Since the items are quoted, a lone "5" is one element and not an array
// length.
QString ScriptArray(const std::vector<CString>& items)
{
    QString text = QStringLiteral("new Array(");
    for (size_t i = 0; i < items.size(); ++i) {
        if (i)
            text += u',';
        text += u'"';
        // Escaped item by item, inside the quotes added here. Joined raw, a quote in a page title
        // would end its literal and break the whole script.
        text += EscapeForContext(items[i], EscapeContext::ScriptString, 65001).ToQString();
        text += u'"';
    }
    text += u')';
    return text;
}

// The function; %1 to %4 are the word, title, link and preview arrays.
constexpr const char* kScript =
    "function GetSiteSearchResults(newWindow,frameObject,frameObjectName,fontFace,fontSize,fontColour,"
    "linkFace,linkSize,linkColour,resultsText)\r\n"
    "{\r\n"
    "var wordMap = %1;\r\n"
    "var pageMap = %2;\r\n"
    "var linkMap = %3;\r\n"
    "var preMap = %4;\r\n"
    "var sTerms = \"\";\r\n"
    "var iDepth = 0;\r\n"
    "var sURL = new String(document.location);\r\n"
    "var iQuery = sURL.indexOf(\"?\");\r\n"
    "if (iQuery > 0)\r\n"
    "{\r\n"
    "var sQuery = sURL.substring(iQuery + 1);\r\n"
    "var iHash = sQuery.indexOf(\"#\");\r\n"
    "if (iHash >= 0) sQuery = sQuery.substring(0, iHash);\r\n"
    "var arrURLParams = sQuery.split(\"&\");\r\n"
    "for (var i=0;i<arrURLParams.length;i++)\r\n"
    "{\r\n"
    "var sParam = arrURLParams[i].split(\"=\");\r\n"
    "var sRaw = sParam.length > 1 ? sParam[1].replace(/\\+/g, \" \") : \"\";\r\n"
    "var sValue;\r\n"
    "try { sValue = decodeURIComponent(sRaw); } catch (e) { sValue = unescape(sRaw); }\r\n"
    "if (sParam[0] == frameObjectName)\r\n"
    "\tsTerms = sValue;\r\n"
    "if (sParam[0] == \"depth\")\r\n"
    "\tiDepth = parseInt(sValue, 10) || 0;\r\n"
    "}\r\n"
    "}\r\n"
    "var d = frameObject.document;\r\n"
    "d.open();\r\n"
    "d.write(\"<!DOCTYPE HTML PUBLIC \\\"-//W3C//DTD HTML 4.01 Transitional//EN\\\">\");\r\n"
    "d.write(\"<html lang=\\\"en\\\"><head><meta http-equiv=\\\"Content-Type\\\" content=\\\"text/html; "
    "charset=UTF-8\\\"><title></title></head>\");\r\n"
    "d.write(\"<body style=\\\"margin: 0px 0px 0px 0px; background: transparent;\\\">"
    "<div id=\\\"tzSearchResults\\\"></div></body></html>\");\r\n"
    "d.close();\r\n"
    "sTerms = sTerms.replace(/\"/g, \"\");\r\n"
    "var terms = new Array();\r\n"
    "var arrTerms = sTerms.split(\" \");\r\n"
    "for (var t=0;t<arrTerms.length;t++) if (arrTerms[t] != \"\") terms.push(arrTerms[t].toLowerCase());\r\n"
    "if (terms.length == 0) return;\r\n"
    "var sBack = \"\";\r\n"
    "for (var k=0;k<iDepth && k<64;k++) sBack += \"../\";\r\n"
    "d.body.style.fontFamily = fontFace;\r\n"
    "d.body.style.fontSize = fontSize;\r\n"
    "d.body.style.color = fontColour;\r\n"
    "var list = d.createElement(\"div\");\r\n"
    "var resultscount = 0;\r\n"
    "for (var i=0; i<wordMap.length; i++)\r\n"
    "{\r\n"
    "\tvar found = true;\r\n"
    "\tfor (var j=0; j<terms.length; j++)\r\n"
    "\t\tif (wordMap[i].indexOf(terms[j]) == -1) found = false;\r\n"
    "\tif (!found) continue;\r\n"
    "\tvar link = d.createElement(\"a\");\r\n"
    "\tlink.href = sBack + linkMap[i];\r\n"
    "\tlink.target = newWindow ? \"_blank\" : \"_parent\";\r\n"
    "\tlink.style.cursor = \"pointer\";\r\n"
    "\tlink.style.fontFamily = linkFace;\r\n"
    "\tlink.style.fontSize = linkSize;\r\n"
    "\tlink.style.color = linkColour;\r\n"
    "\tvar title = d.createElement(\"u\");\r\n"
    "\ttitle.appendChild(d.createTextNode(pageMap[i]));\r\n"
    "\tlink.appendChild(title);\r\n"
    "\tlist.appendChild(link);\r\n"
    "\tlist.appendChild(d.createElement(\"br\"));\r\n"
    "\tlist.appendChild(d.createTextNode(preMap[i] + \"...\"));\r\n"
    "\tlist.appendChild(d.createElement(\"br\"));\r\n"
    "\tlist.appendChild(d.createElement(\"br\"));\r\n"
    "\tresultscount++;\r\n"
    "}\r\n"
    "var box = d.getElementById(\"tzSearchResults\");\r\n"
    "box.appendChild(d.createTextNode(resultscount + \" \" + resultsText + \" \" + sTerms));\r\n"
    "box.appendChild(d.createElement(\"br\"));\r\n"
    "box.appendChild(d.createElement(\"br\"));\r\n"
    "box.appendChild(list);\r\n"
    "}";

} // namespace

// The four lists run in parallel: index i is the same page in each. The script takes its terms
// from the address parameter named like the frame, lower-cases them and lists a page when its word
// string contains every term as a substring, so the words must come in lower case. For example,
// "?box=Red+car&depth=1" with the frame name box looks for red and car, and puts one "../" before
// each link found. Without terms it stops after clearing the frame.
CString HTMLExport::BuildSiteSearchScript(const std::vector<CString>& words, const std::vector<CString>& titles,
                                          const std::vector<CString>& links, const std::vector<CString>& previews)
{
    // The four-argument arg fills all places in one pass. Chained calls would search the inserted
    // page text too, so a title holding "%3" would be replaced by a later array. The template
    // itself may hold no other per cent sign followed by a digit.
    return CString(QString::fromLatin1(kScript).arg(ScriptArray(words), ScriptArray(titles), ScriptArray(links),
                                                    ScriptArray(previews)));
}

// Collects the page data by spread index, writes the script file, then links it. Each early return
// comes before WriteScriptLink, so no link is written by this method for a script it could not
// open.
void HTMLExport::WriteSiteSearchScript()
{
    if (!m_pDocument)
        return;
    const CString webPath = GetScriptsWebPath() + CString(kScriptName);
    CString path;
    if (!GetOutputPath(webPath, path))
        return;
    const std::vector<CString> keywords = m_pDocument->GetPageKeywords(false);
    const std::vector<CString> summaries = m_pDocument->GetPageSummaries(false);
    std::vector<CString> words, titles, links, previews;
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i) {
        Spread* spread = m_pDocument->GetSpread(i);
        const WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
        // A spread without page properties, or past the end of either list, adds to none of the
        // four vectors, which keeps them aligned. After a skip the slots no longer equal spread
        // indexes: with spread 1 left out, spread 2 takes slot 1.
        if (!properties || i >= int(keywords.size()) || i >= int(summaries.size()))
            continue;
        // A page with an empty word string keeps its slot but is never found, since the script
        // drops empty terms before it compares.
        words.push_back(keywords[size_t(i)]);
        titles.push_back(properties->GetTitle());
        CString link = GetPageFileName(i);
        // Links are addresses, not disk paths: the script puts "../" in front of them, so
        // separators must be forward slashes.
        link.Replace(u'\\', u'/');
        links.push_back(link);
        previews.push_back(summaries[size_t(i)]);
    }
    // Creates the folder with any missing parents before the file is opened. The result needs no
    // check here, because a folder that could not be made shows up as a file that is not open.
    QDir().mkpath(QFileInfo(path.ToQString()).path());
    int error = 0;
    HTMLExportFile file(nullptr, this, path, GetCodePage(), true, 0, error);
    if (!file.IsOpen())
        return;
    file.Write(BuildSiteSearchScript(words, titles, links, previews));
    file.Close();
    // Comes after Close, so the script has been handed over in full before the page refers to it.
    WriteScriptLink(webPath);
}
