#pragma once

class DornelDoc;
class QWidget;
class WebTree;

// Exports one page of the site (a page node or an HTML page node) into a
// folder of its own and shows how long its files take to download. False
// for any other node, or when the export fails.
bool EstimateDownloadTime(DornelDoc* document, WebTree* node, QWidget* parent = nullptr);
