#pragma once
// Asks the banner address, with one plain request, whether the banner page is
// there, before anything as heavy as a browser is started for it. Never waits:
// the answer comes as a signal on the thread that made the probe.

#include <chrono>

#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace zorvalin {

class BannerProbe : public QObject {
  Q_OBJECT
 public:
  // Long enough for a slow court network, short enough that a banner page
  // which turns up later than this is not worth showing.
  static constexpr std::chrono::milliseconds kTimeout{3000};

  BannerProbe(QUrl address, std::chrono::milliseconds timeout, QObject* parent);
  ~BannerProbe() override;

  // Sends the request and returns at once.
  void Start();

 Q_SIGNALS:
  // Emitted once: answered is true when the page came with a success status,
  // within the timeout, through redirects that kept the address's scheme,
  // host and port.
  void finished(bool answered);

 private:
  void HeadersArrived();
  void Redirected(const QUrl& target);
  void Finish(bool answered);

  QUrl address_;
  QTimer timer_;
  QNetworkAccessManager* network_ = nullptr;
  QNetworkReply* reply_ = nullptr;
  bool done_ = false;
};

}  // namespace zorvalin
