#pragma once

#include "platform/mfc/CString.h"

// One FTP account as the program keeps it: where the site is uploaded and
// how. The password lives here for the session only: no stored form of the
// account (document package, compound document, settings) writes it, and a
// password the user asks to keep belongs to the desktop keyring.
class CFTPInfo
{
public:
    enum TransferType
    {
        Auto = 0,
        Binary = 1,
        Ascii = 2
    };
    // FTPS is explicit TLS, required: never plain FTP after a refusal.
    enum Protocol
    {
        Ftp = 0,
        Ftps = 1,
        Sftp = 2
    };

    CFTPInfo() = default;
    bool operator==(const CFTPInfo& other) const = default;

    // Every field back to a new account's value.
    void Blank() { *this = CFTPInfo(); }

    const CString& GetFriendlyName() const { return m_strFriendlyName; }
    void SetFriendlyName(const CString& name) { m_strFriendlyName = name; }
    const CString& GetServer() const { return m_strServer; }
    void SetServer(const CString& server) { m_strServer = server; }
    const CString& GetSubFolder() const { return m_strSubFolder; }
    void SetSubFolder(const CString& folder) { m_strSubFolder = folder; }
    const CString& GetUserName() const { return m_strUserName; }
    void SetUserName(const CString& name) { m_strUserName = name; }
    // -1 for the protocol's standard port.
    int GetPort() const { return m_nPort; }
    void SetPort(int port) { m_nPort = port; }
    TransferType GetTransferType() const { return m_nTransferType; }
    void SetTransferType(TransferType type) { m_nTransferType = type; }
    // "Auto", "Binary" or "ASCII".
    CString GetTranferTypeAsString() const;
    // An unknown text gives Auto.
    void SetTranferTypeFromString(const CString& text);
    const CString& GetHttpUrl() const { return m_strHttpUrl; }
    void SetHttpUrl(const CString& url) { m_strHttpUrl = url; }
    Protocol GetProtocol() const { return m_nProtocol; }
    void SetProtocol(Protocol protocol) { m_nProtocol = protocol; }
    // "FTP", "FTPS" or "SFTP"; an empty or unknown text gives FTP.
    CString GetProtocolAsString() const;
    void SetProtocolFromString(const CString& text);
    // The address scheme: "ftp", "ftps" or "sftp".
    CString GetProtocolScheme() const;
    int GetPassiveMode() const { return m_nPassive; }
    void SetPassiveMode(int passive) { m_nPassive = passive; }
    bool IsStoredInDocument() const { return m_bStoreInDocument; }
    void SetStoredInDocument(bool stored) { m_bStoreInDocument = stored; }
    bool IsStoredInRegistry() const { return m_bStoreInRegistry; }
    void SetStoredInRegistry(bool stored) { m_bStoreInRegistry = stored; }
    // In memory only; see the class comment.
    const CString& GetPassword() const { return m_strPassword; }
    void SetPassword(const CString& password) { m_strPassword = password; }
    // Whether the user asked to keep the password (in the keyring).
    bool IsSavePassword() const { return m_bSavePassword; }
    void SetSavePassword(bool save) { m_bSavePassword = save; }

private:
    CString m_strFriendlyName;
    CString m_strServer;
    CString m_strSubFolder;
    CString m_strUserName;
    int m_nPort = -1;
    TransferType m_nTransferType = Auto;
    CString m_strHttpUrl;
    Protocol m_nProtocol = Ftp;
    int m_nPassive = 0;
    bool m_bStoreInDocument = false;
    bool m_bStoreInRegistry = false;
    CString m_strPassword;
    bool m_bSavePassword = false;
};
