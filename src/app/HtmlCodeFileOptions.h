#pragma once

// Gives the code editor its "Export Options" window: the site folder and
// name a file attached to HTML code is published as.
class HtmlCodeFileOptions
{
public:
    static void Install();
    static void Uninstall();
};
