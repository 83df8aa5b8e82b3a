// TICQClient: user details, directory searches and account settings held by
// the ICQ meta service.

#include "icq/client/ICQClient.h"

namespace icq {

// Not handled yet: the requests and the decoding of their replies.
void TICQClient::RequestInfo(uint32_t) {}
void TICQClient::SearchByMail(const std::string&) {}
void TICQClient::SearchByUIN(uint32_t) {}
void TICQClient::SearchByName(const std::string&, const std::string&, const std::string&,
                              const std::string&) {}
void TICQClient::SearchRandom(uint8_t) {}
void TICQClient::SearchWhitePages(const TWhitePagesQuery&) {}
void TICQClient::SetAuthorization(bool, bool) {}
void TICQClient::ChangePassword(const std::string&) {}
void TICQClient::UnregisterUIN(const std::string&) {}

void TICQClient::HandleInfoChangeDone(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleAuthDone(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleUnregisterReply(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaGeneral(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaWork(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaMore(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaAbout(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaMoreEmail(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaInterest(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaBackground(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaShortInfo(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleMetaFound(TPacketBuffer&, const TMetaReply&) {}

}  // namespace icq
