// TICQClient: the direct-connection manager's place in the session. It is
// created at each login (unless DisableDirectConnections) and announced in
// the status sent at the end of the login; until the manager exists, the
// status announces no direct connections (address, port and cookie 0).

#include "icq/client/ICQClient.h"

namespace icq {

void TICQClient::StartDirectControl() {}
void TICQClient::StopDirectControl() {}
bool TICQClient::DirectControlActive() const { return false; }
uint16_t TICQClient::DirectControlPort() const { return 0; }
// Hands a contact's direct-connection data to the manager; nothing to do
// until the manager exists.
void TICQClient::RegisterDirectPeer(uint32_t, uint32_t, uint16_t, uint32_t, uint32_t) {}

}  // namespace icq
