#pragma once

#include <memory>

class CMultiDocTemplate;
struct CRuntimeClass;

// Holds the document template of the program's send-mail window, made on
// first use; the application owns one for the whole run and closes the
// template's documents when it exits. Destroying the factory deletes the
// template when it was made.
class SendMailTemplateFactory
{
public:
    // The send-mail document string.
    static constexpr unsigned kResourceId = 1035;

    SendMailTemplateFactory();
    virtual ~SendMailTemplateFactory();
    SendMailTemplateFactory(const SendMailTemplateFactory&) = delete;
    SendMailTemplateFactory& operator=(const SendMailTemplateFactory&) = delete;

    // The template of SendMailDoc documents; the same one every time.
    CMultiDocTemplate* GetTemplate();
    // Whether GetTemplate has made the template.
    bool HasTemplate() const { return m_pTemplate != nullptr; }
    // The classes the template's windows are made of.
    static const CRuntimeClass* GetFrameClass();
    static const CRuntimeClass* GetViewClass();

    // Closes every document of the template without asking (at exit);
    // nothing when the template was never made.
    void CloseAllDocuments();

private:
    std::unique_ptr<CMultiDocTemplate> m_pTemplate;
};
