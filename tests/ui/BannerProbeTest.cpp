// The banner probe against a small HTTP responder on the loopback: which
// answers count as "the page is there" (redirects only to the banner's own
// scheme, host and port), that the answer never comes inside Start(), and
// that a silent server is given up on. Then the program's own platform: as
// root it neither probes nor loads the browser module.

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <chrono>

#include <unistd.h>

#include "tests/ui/HttpResponder.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/BannerProbe.h"
#include "ui/QtPlatform.h"

using namespace zorvalin;
using namespace zorvalin::test;
using namespace std::chrono_literals;

namespace {

// The one answer of a probe started on the address; fails the test when the
// answer comes inside Start(), never comes, or comes twice.
std::optional<bool> ProbeAnswer(const QString& address, std::chrono::milliseconds timeout) {
  BannerProbe probe(QUrl(address), timeout, nullptr);
  QSignalSpy spy(&probe, &BannerProbe::finished);
  probe.Start();
  if (spy.count() != 0) return std::nullopt;
  if (!spy.wait(static_cast<int>(timeout.count()) + 5000)) return std::nullopt;
  QTest::qWait(50);
  if (spy.count() != 1) return std::nullopt;
  return spy.at(0).at(0).toBool();
}

bool ModuleLoadedInThisProcess() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  const QByteArray all = maps.readAll();
  return all.contains("zorvalin-banner-browser") || all.contains("WebEngine");
}

}  // namespace

class BannerProbeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void answers_data();
  void answers();
  void asksWithOneGetOfThePage();
  void doesNotWaitForThePageItself();
  void silentServerIsGivenUp();
  void refusedConnection();
  void unknownHost();
  void platformAsRootNeitherProbesNorLoadsTheBrowser();
};

void BannerProbeTest::answers_data() {
  QTest::addColumn<QByteArray>("response");
  QTest::addColumn<bool>("answered");
  QTest::newRow("200 with the page") << Response("200 OK", "", "<html></html>") << true;
  QTest::newRow("204 without a body") << Response("204 No Content") << true;
  QTest::newRow("404") << Response("404 Not Found", "", "gone") << false;
  QTest::newRow("500") << Response("500 Internal Server Error") << false;
  QTest::newRow("redirect on the same scheme to a page") << Redirect("/page") << true;
  QTest::newRow("redirect on the same scheme to a 404") << Redirect("/missing") << false;
  QTest::newRow("redirect to https") << Redirect("https://127.0.0.1:1/gg.htm") << false;
  QTest::newRow("redirect to https on the same port")
      << Redirect("https://127.0.0.1:{port}/elsewhere") << false;
  QTest::newRow("redirect to another port") << Redirect("http://127.0.0.1:{otherPort}/elsewhere") << false;
  QTest::newRow("redirect to another host") << Redirect("http://127.0.0.2:{port}/elsewhere") << false;
  QTest::newRow("redirect to the same server by another name")
      << Redirect("http://localhost:{port}/elsewhere") << false;
  QTest::newRow("redirect to the same origin written in full")
      << Redirect("http://127.0.0.1:{port}/page") << true;
  QTest::newRow("redirect to ftp") << Redirect("ftp://127.0.0.1/gg.htm") << false;
  QTest::newRow("redirect to a file") << Redirect("file:///etc/hostname") << false;
  QTest::newRow("redirect loop") << Redirect("/gg.htm") << false;
  QTest::newRow("not HTTP at all") << QByteArray("hello\r\n\r\n") << false;
}

void BannerProbeTest::answers() {
  QFETCH(QByteArray, response);
  QFETCH(bool, answered);
  HttpResponder responder;
  QVERIFY(responder.Listen());
  // Elsewhere, on another port and on another host at the same port, the
  // page is there: a probe that went there would say so.
  HttpResponder otherPort;
  QVERIFY(otherPort.Listen());
  HttpResponder otherHost;
  QVERIFY(otherHost.Listen(QHostAddress(QStringLiteral("127.0.0.2")), responder.Port()));
  const QByteArray page = Response("200 OK", "", "<html></html>");
  otherPort.responses["/elsewhere"] = page;
  otherHost.responses["/elsewhere"] = page;
  responder.responses["/elsewhere"] = page;
  responder.responses["/gg.htm"] = response.replace("{port}", QByteArray::number(responder.Port()))
                                       .replace("{otherPort}", QByteArray::number(otherPort.Port()));
  responder.responses["/page"] = page;
  responder.responses["/missing"] = Response("404 Not Found");
  QCOMPARE(ProbeAnswer(responder.Url("/gg.htm"), 5s), std::optional<bool>(answered));
  // Only the banner page and the targets of redirects to its own origin are
  // asked for, and nothing but HTTP is sent.
  for (const QByteArray& line : responder.requestLines) {
    QVERIFY2(
        line == "GET /gg.htm HTTP/1.1" || line == "GET /page HTTP/1.1" || line == "GET /missing HTTP/1.1",
        line.constData());
  }
  QCOMPARE(responder.notHttp, 0);
  QCOMPARE(otherPort.connections, 0);
  QCOMPARE(otherHost.connections, 0);
}

void BannerProbeTest::asksWithOneGetOfThePage() {
  HttpResponder responder;
  QVERIFY(responder.Listen());
  responder.responses["/gg.htm"] = Response("200 OK", "", "<html></html>");
  QCOMPARE(ProbeAnswer(responder.Url("/gg.htm"), 5s), std::optional<bool>(true));
  QCOMPARE(responder.requestLines, QList<QByteArray>{"GET /gg.htm HTTP/1.1"});
}

void BannerProbeTest::doesNotWaitForThePageItself() {
  // The status line and headers come, the promised page never does: the
  // status settles the answer long before the timeout.
  HttpResponder responder;
  QVERIFY(responder.Listen());
  responder.responses["/gg.htm"] = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<html>";
  QElapsedTimer elapsed;
  elapsed.start();
  QCOMPARE(ProbeAnswer(responder.Url("/gg.htm"), 10s), std::optional<bool>(true));
  QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
}

void BannerProbeTest::silentServerIsGivenUp() {
  HttpResponder responder;
  QVERIFY(responder.Listen());
  QElapsedTimer elapsed;
  elapsed.start();
  QCOMPARE(ProbeAnswer(responder.Url("/gg.htm"), 300ms), std::optional<bool>(false));
  QVERIFY(elapsed.elapsed() >= 300);
  QCOMPARE(responder.requestLines.size(), 1);
}

void BannerProbeTest::refusedConnection() {
  quint16 port = 0;
  {
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    port = closed.serverPort();
  }
  QCOMPARE(ProbeAnswer(QStringLiteral("http://127.0.0.1:%1/gg.htm").arg(port), 5s),
           std::optional<bool>(false));
}

void BannerProbeTest::unknownHost() {
  // Whether the resolver says so at once or keeps the probe waiting, the
  // answer is no.
  QCOMPARE(ProbeAnswer(QStringLiteral("http://www.zorvalin.invalid/gg.htm"), 2s), std::optional<bool>(false));
}

void BannerProbeTest::platformAsRootNeitherProbesNorLoadsTheBrowser() {
  if (geteuid() != 0) QSKIP("only as root");
  HttpResponder responder;
  QVERIFY(responder.Listen());
  responder.responses["/gg.htm"] = Response("200 OK", "", "<html></html>");
  QtPlatform platform;
  QObject context;
  std::optional<bool> answer;
  platform.CheckBannerPage(&context, QUrl(responder.Url("/gg.htm")),
                           [&answer](bool answered) { answer = answered; });
  QVERIFY(!answer.has_value());
  QTRY_VERIFY(answer.has_value());
  QCOMPARE(*answer, false);
  QTest::qWait(200);
  QVERIFY(responder.requestLines.isEmpty());

  QWidget strip;
  QCOMPARE(platform.CreateBannerBrowser(&strip, QUrl(responder.Url("/gg.htm")), [] {}), nullptr);
  QVERIFY(!ModuleLoadedInThisProcess());
}

ZORVALIN_UI_TEST_MAIN(BannerProbeTest)
#include "BannerProbeTest.moc"
