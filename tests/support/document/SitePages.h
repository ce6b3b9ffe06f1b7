#pragma once

class DornelDoc;

// Every page spread of the document becomes a page of its site, in a row:
// "P0" (the home page), "P1", ..., each spread's file named after its page.
void MakeSitePages(DornelDoc& document);
