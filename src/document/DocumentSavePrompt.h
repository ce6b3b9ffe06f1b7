#pragma once

class CDocument;

// The question a modified document asks before it closes.
class DocumentSavePrompt
{
public:
    // 61699 with the file's name (or the title): Yes saves, No lets the
    // changes go, Cancel (false) keeps the document open.
    static bool AskToSaveModified(CDocument& document);
};
