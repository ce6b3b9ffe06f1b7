#pragma once

class DornelDoc;
class IDornelDoc;

// The model's interface of a site document, for code that holds the
// document by name only: the conversion needs the whole class, which a
// widely included header should not pull in. Null stays null.
IDornelDoc* ModelContext(DornelDoc* document);
