/*
 * Edits a document's e-commerce settings by trading values with them. The Set methods store new
 * values and mark their part; Do then swaps the marked parts with the configuration, leaving the
 * old values in the command. Since a second run reverses the first, Undo and Redo have to
 * alternate.
 */
#include "commands/ECommEditConfigCmd.h"

#include <utility>

#include "document/DornelDoc.h"
#include "model/links/ECommConfigInfo.h"

ECommEditConfigCmd::ECommEditConfigCmd(DornelDoc* document) : m_pDocument(document) {}

ECommEditConfigCmd::~ECommEditConfigCmd() = default;

ECommEditConfigCmd* ECommEditConfigCmd::LeavePaypalSandbox(DornelDoc* document)
{
    const ECommConfigInfo* config = document ? document->GetECommConfig() : nullptr;
    if (!config)
        return nullptr;
    auto* command = new ECommEditConfigCmd(document);
    // Passes the current values back unchanged except for the sandbox flag, which is the false
    // argument.
    command->SetPaypal(config->m_strPaypalEmail, config->m_dPaypalCartHandling, false, config->m_bNamedWindow);
    return command;
}

void ECommEditConfigCmd::SetProvider(int provider)
{
    // Parts add up: SetProvider followed by SetMals gives 1 | 8 = 9, and Do exchanges both.
    m_nParts |= ProviderPart;
    m_nProvider = provider;
}

void ECommEditConfigCmd::SetPaypal(const CString& email, double cartHandling, bool sandbox, bool namedWindow)
{
    m_nParts |= PaypalPart;
    m_strPaypalEmail = email;
    m_dPaypalCartHandling = cartHandling;
    m_bSandbox = sandbox;
    // The three carts share this one field, so the last cart set decides it.
    m_bNamedWindow = namedWindow;
}

void ECommEditConfigCmd::SetRomanCart(int storeId, const CString& currency, bool namedWindow, bool advancedTax)
{
    m_nParts |= RomanPart;
    m_nRomanStoreId = storeId;
    m_strRomanCurrency = currency;
    m_bRomanAdvancedTax = advancedTax;
    m_bNamedWindow = namedWindow;
}

void ECommEditConfigCmd::SetMals(const CString& userId, const CString& server, bool namedWindow)
{
    m_nParts |= MalsPart;
    m_strMalStoreId = userId;
    m_strMalsDomain = server;
    m_bNamedWindow = namedWindow;
}

CString ECommEditConfigCmd::GetDescription(int) const
{
    return u"Edit E-Commerce Configuration";
}

void ECommEditConfigCmd::Do()
{
    ECommConfigInfo* config = m_pDocument ? m_pDocument->GetECommConfig() : nullptr;
    if (!config)
        return;
    if (m_nParts & ProviderPart)
        std::swap(m_nProvider, config->m_nProvider);
    // Swapped once for all carts together. Inside each cart's block, a command with two carts set
    // would swap it twice and so leave the configuration unchanged.
    if (m_nParts & (PaypalPart | RomanPart | MalsPart))
        std::swap(m_bNamedWindow, config->m_bNamedWindow);
    if (m_nParts & PaypalPart) {
        std::swap(m_strPaypalEmail, config->m_strPaypalEmail);
        std::swap(m_dPaypalCartHandling, config->m_dPaypalCartHandling);
        std::swap(m_bSandbox, config->m_bSandbox);
    }
    if (m_nParts & RomanPart) {
        std::swap(m_nRomanStoreId, config->m_nRomanStoreId);
        std::swap(m_strRomanCurrency, config->m_strRomanCurrency);
        std::swap(m_bRomanAdvancedTax, config->m_bRomanAdvancedTax);
    }
    if (m_nParts & MalsPart) {
        std::swap(m_strMalStoreId, config->m_strMalStoreId);
        std::swap(m_strMalsDomain, config->m_strMalsDomain);
    }
}
