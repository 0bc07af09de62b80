#include "ui/BannerProbe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "ui/SameOrigin.h"

namespace zorvalin {
namespace {

// The status of a final answer; 0 while none has come, or for a redirect.
int FinalStatus(const QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return status >= 300 && status < 400 ? 0 : status;
}

}  // namespace

BannerProbe::BannerProbe(QUrl address, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), address_(std::move(address)) {
  timer_.setSingleShot(true);
  timer_.setInterval(timeout);
  connect(&timer_, &QTimer::timeout, this, [this] { Finish(false); });
}

// The request still under way goes with the network access it belongs to.
BannerProbe::~BannerProbe() {
  if (reply_ != nullptr) reply_->disconnect(this);
}

void BannerProbe::Start() {
  network_ = new QNetworkAccessManager(this);
  QNetworkRequest request(address_);
  // A redirect is followed only to the banner address's own scheme, host and
  // port, as the browser would follow it.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // A GET, as the browser will send it; the answer is settled by the status
  // line, so the page itself is not waited for.
  reply_ = network_->get(request);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &BannerProbe::HeadersArrived);
  connect(reply_, &QNetworkReply::redirected, this, &BannerProbe::Redirected);
  connect(reply_, &QNetworkReply::finished, this,
          [this] { Finish(reply_->error() == QNetworkReply::NoError && FinalStatus(*reply_) / 100 == 2); });
  timer_.start();
}

void BannerProbe::HeadersArrived() {
  const int status = FinalStatus(*reply_);
  if (status != 0) Finish(status / 100 == 2);
}

void BannerProbe::Redirected(const QUrl& target) {
  if (!SameOrigin(address_, target)) {
    Finish(false);
    return;
  }
  Q_EMIT reply_->redirectAllowed();
}

void BannerProbe::Finish(bool answered) {
  if (done_) return;
  done_ = true;
  timer_.stop();
  if (reply_ != nullptr) {
    // Deleting a request under way cancels it, once this signal is through.
    reply_->disconnect(this);
    reply_->deleteLater();
    reply_ = nullptr;
  }
  Q_EMIT finished(answered);
}

}  // namespace zorvalin
