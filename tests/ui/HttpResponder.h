#pragma once
// A small HTTP server on a loopback address for the banner's tests: it
// answers each request with the raw response given for its path, and records
// what it was asked and whether anything but HTTP reached it.

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <map>

class QTcpSocket;

namespace zorvalin::test {

class HttpResponder : public QObject {
 public:
  HttpResponder();

  // Listens on the address; port 0 takes any free port.
  bool Listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
  quint16 Port() const { return server_.serverPort(); }
  // http://<address>:<port><path>
  QString Url(const QString& path) const;

  // Answers a path from now on, also a request for it that is waiting. A path
  // without an answer gets none: its connection stays open, silent.
  void Answer(const QByteArray& path, const QByteArray& response);

  std::map<QByteArray, QByteArray> responses;  // path -> raw response
  QList<QByteArray> requestLines;              // in order of arrival
  int connections = 0;                         // every connection made, HTTP or not
  int notHttp = 0;                             // connections that began with anything but a request line

 private:
  void Read(QTcpSocket* socket);

  std::map<QTcpSocket*, QByteArray> buffers_;
  std::map<QTcpSocket*, QByteArray> waiting_;  // socket -> the path it waits for
  // Last, so that it goes first: its connections report their end as they go.
  QTcpServer server_;
};

QByteArray Response(const QByteArray& statusLine, const QByteArray& headers = {},
                    const QByteArray& body = {});
QByteArray Redirect(const QByteArray& location);
// A 200 answer with an HTML page.
QByteArray Page(const QByteArray& html);

}  // namespace zorvalin::test
