/*
 * Gives a hyperlink test its own registry files in a temporary folder and a site document to work
 * on, and puts the default files back at the end. The registry is one object for the whole
 * process, so the order in constructor and destructor matters.
 */
#include "dialogs/hyperlink/HyperlinkDialogFixture.h"

#include <QFile>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/document/DocumentFixture.h"

HyperlinkDialogFixture::HyperlinkDialogFixture(bool ecommerce)
{
    VCRegistry install(0);
    install.Set(CString(u"Misc"), CString(u"EcommEnableType"), ecommerce ? 1 : 0);
    install.Set(CString(u"Misc"), CString(u"VwrUri"), CString(u"resources.example"));
    QFile file(m_dir.File(QStringLiteral("install.txt")));
    if (file.open(QIODevice::WriteOnly))
        file.write(install.WriteText());
    file.close();
    // The files are in place before the document is made, so whatever it reads from the registry
    // comes from them.
    VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), file.fileName());
    m_pSite = std::make_unique<DocumentFixture>();
}

HyperlinkDialogFixture::~HyperlinkDialogFixture()
{
    // The document goes first, while the test's own registry files are still set.
    m_pSite.reset();
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

DornelDoc& HyperlinkDialogFixture::GetDocument()
{
    return m_pSite->GetDocument();
}

QString HyperlinkDialogFixture::MakeFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = m_dir.File(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}
