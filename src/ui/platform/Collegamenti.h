#pragma once
// Internet and link services: the connection state, and web and mail addresses handed
// to the user's own programs through the desktop service.
#include <string>

namespace OnOffLine {
// Puts the program's internet state on line (false) or off line (true). The desktop
// keeps no program-wide forced state, so there is nothing that can fail: the next
// download simply tries the network.
void SetOffline(bool Offline);
} // namespace OnOffLine

namespace VerifyConnection {
// The machine has a network connection (unknown counts as connected).
bool IsConnected();
} // namespace VerifyConnection

namespace ApriBrowser {
// Opens a web address in the user's browser; "http://" goes in front of an address that
// does not begin with "http". An address that is not a valid http or https address is
// not handed over: the message "Url non valida" and false.
bool OpenBrowser(const std::string& Url);
} // namespace ApriBrowser

namespace Email {
// Opens a new message to the address in the user's e-mail program ("mailto:" + address).
bool SendMail(const std::string& Address);
} // namespace Email
