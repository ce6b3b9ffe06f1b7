#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/mfc/CDocument.h"
#include "platform/mfc/CMultiDocTemplate.h"
#include "web/export/publish/SendMailDoc.h"
#include "web/export/publish/SendMailTemplateFactory.h"

// The template is made once, on first use, makes send-mail documents and is
// named by the send-mail string; the factory's close at exit closes its
// documents and leaves the template.
TEST(SendMailTemplateFactory, OneTemplateMadeOnFirstUseWhoseDocumentsCloseAtExit)
{
    SendMailTemplateFactory factory;
    EXPECT_FALSE(factory.HasTemplate());
    factory.CloseAllDocuments();
    EXPECT_FALSE(factory.HasTemplate());

    CMultiDocTemplate* made = factory.GetTemplate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(factory.GetTemplate(), made);
    EXPECT_EQ(made->GetResourceId(), 1035u);
    EXPECT_EQ(made->GetDocumentClass(), RUNTIME_CLASS(SendMailDoc));
    EXPECT_STREQ(SendMailTemplateFactory::GetFrameClass()->m_lpszClassName, "SendMailFrame");
    EXPECT_STREQ(SendMailTemplateFactory::GetViewClass()->m_lpszClassName, "SendMailView");

    CDocument* first = made->OpenDocumentFile(nullptr, false);
    CDocument* second = made->OpenDocumentFile(nullptr, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(dynamic_cast<SendMailDoc*>(first), nullptr);
    EXPECT_EQ(made->GetDocuments().size(), 2u);
    factory.CloseAllDocuments();
    EXPECT_TRUE(made->GetDocuments().empty());
    EXPECT_EQ(factory.GetTemplate(), made);
}
