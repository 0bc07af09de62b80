/*
 * Blocks each intercepted request whose URL is outside the address's origin.
 */
#include "SameOriginRequests.h"

#include "ui/SameOrigin.h"

namespace zorvalin {

void SameOriginRequests::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (!SameOrigin(address_, info.requestUrl())) info.block(true);
}

}  // namespace zorvalin
