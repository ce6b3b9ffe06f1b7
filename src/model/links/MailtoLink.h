#pragma once

#include "platform/mfc/CString.h"

// The text of an e-mail link: the address, then for each non-empty field,
// in the order Cc, Bcc, Subject, Body, "?" (first) or "&", the key and the
// field. Fields are stored percent-encoded as UTF-8, so a "#", "%", "&" or
// line break typed into them reaches the mail program unchanged (line
// breaks travel as %0D%0A). Links written before fields were encoded only
// had "&" and "?" escaped; they read back the same way.
struct MailtoLink
{
    CString m_strAddress;
    // Stored (encoded) forms.
    CString m_strCc;
    CString m_strBcc;
    CString m_strSubject;
    CString m_strBody;

    // The whole link text; empty when the address is empty. The address and
    // the fields are trimmed.
    CString Compose() const;
    // Only the parameter part ("?cc=..&body=.."), empty when every field is.
    CString ComposeParameters() const;
    // Splits a link text at its first "?"; pieces with unknown keys are
    // ignored, the fields keep their stored form.
    static MailtoLink Parse(const CString& text);
    // Reads "cc=", "bcc=", "subject=" and "body=" pieces of a parameter part
    // (leading "?" characters skipped) into the fields.
    void ParseParameters(const CString& parameters);

    // The text of a link to one of the user's details: the detail's number,
    // then for an e-mail detail the parameter part. Reading gives the
    // number (fallback when the text starts with none) and fills the fields.
    static CString ComposeUserDataText(int detail, bool email, const MailtoLink& fields);
    static int ParseUserDataText(const CString& text, int fallback, MailtoLink& fields);

    // A typed field to its stored form and back; decoding leaves a "%" that
    // starts no escape as it is.
    static CString EncodeField(const CString& typed);
    static CString DecodeField(const CString& stored);
};

// Plausible as an address: an at sign, no parenthesis, angle bracket, at
// sign, comma, semicolon, colon, backslash, double quote or square bracket
// before the first one, and a full stop after it.
bool IsValidEmailAddress(const CString& address);
