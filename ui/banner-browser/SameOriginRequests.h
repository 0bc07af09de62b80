#pragma once
// Every request the banner's browser makes, not only its navigations: an
// image, a script, a stylesheet, a font, a media file, a prefetch, fetch and
// XHR, a beacon, a WebSocket, an event stream, a worker's own requests and a
// frame's. Each is sent only to the banner address's scheme, host and port
// (ui/SameOrigin.h); any other is blocked before it leaves the machine.

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace zorvalin {

class SameOriginRequests : public QWebEngineUrlRequestInterceptor {
 public:
  SameOriginRequests(QUrl address, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent), address_(std::move(address)) {}

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  QUrl address_;
};

}  // namespace zorvalin
