/*
 * Plays a small HTTP server for tests, with answers prepared by path. Bytes from a connection
 * gather in a buffer of its own until a blank line ends the request head; the request line is then
 * recorded and its path looked up. A known path is answered at once, while an unknown one leaves
 * the socket waiting until Answer supplies the response. Listen has to succeed before Url gives a
 * usable address.
 */
#include "tests/ui/HttpResponder.h"

#include <QTcpSocket>

namespace zorvalin::test {
namespace {

// A request line begins with its method, in capitals; a TLS hello, say, does not.
bool BeginsLikeHttp(const QByteArray& bytes) {
  return !bytes.isEmpty() && bytes[0] >= 'A' && bytes[0] <= 'Z';
}

}  // namespace

HttpResponder::HttpResponder() {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      ++connections;
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
      connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        // Both entries go before the socket does, or Answer could write to a deleted one.
        buffers_.erase(socket);
        waiting_.erase(socket);
        socket->deleteLater();
      });
    }
  });
}

bool HttpResponder::Listen(const QHostAddress& address, quint16 port) {
  return server_.listen(address, port);
}

QString HttpResponder::Url(const QString& path) const {
  return QStringLiteral("http://%1:%2%3").arg(server_.serverAddress().toString()).arg(Port()).arg(path);
}

void HttpResponder::Answer(const QByteArray& path, const QByteArray& response) {
  responses[path] = response;
  for (auto socket = waiting_.begin(); socket != waiting_.end();) {
    if (socket->second != path) {
      ++socket;
      continue;
    }
    socket->first->write(response);
    socket->first->flush();
    // erase returns the next entry, so the loop does not advance again here.
    socket = waiting_.erase(socket);
  }
}

void HttpResponder::Read(QTcpSocket* socket) {
  const auto known = buffers_.find(socket);
  // Has to be settled before buffers_[socket] below creates the entry.
  const bool first = known == buffers_.end();
  QByteArray& buffer = buffers_[socket];
  buffer += socket->readAll();
  if (first && !BeginsLikeHttp(buffer)) ++notHttp;
  // One read may bring half a request or several: the rest stays buffered for the next read.
  for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
    const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
    buffer.remove(0, end + 4);
    requestLines.append(requestLine);
    // "GET /a HTTP/1.1" gives "/a"; a line without a space gives an empty path.
    const QByteArray path = requestLine.split(' ').value(1);
    const auto response = responses.find(path);
    if (response == responses.end()) {
      waiting_[socket] = path;
      continue;
    }
    socket->write(response->second);
    socket->flush();
  }
}

// Each header passed in must end with its own "\r\n", as Content-Length follows directly.
QByteArray Response(const QByteArray& statusLine, const QByteArray& headers, const QByteArray& body) {
  return "HTTP/1.1 " + statusLine + "\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) +
         "\r\n\r\n" + body;
}

QByteArray Redirect(const QByteArray& location) {
  return Response("302 Found", "Location: " + location + "\r\n");
}

QByteArray Page(const QByteArray& html) {
  return Response("200 OK", "Content-Type: text/html\r\n",
                  "<!DOCTYPE html><html><body>" + html + "</body></html>");
}

}  // namespace zorvalin::test
