// The banner's browser module, loaded through its seam, against HTTP
// responders on the loopback: it shows only pages of the banner address's own
// scheme, host and port. A redirect, link, form, frame or script that leads
// anywhere else is refused before anything is sent there, and the error
// callback brings the picture back; after an error the browser and its
// processes end.
//
// Each case runs in a test process of its own: once a browser has failed, Qt
// WebEngine's processes are ended for the rest of that process's run.

#include <QDir>
#include <QPointer>
#include <QProcess>
#include <optional>
#include <set>

#include <unistd.h>

#include "tests/ui/HttpResponder.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/BrowserModuleLoader.h"
#include "ui/banner-browser/ChildProcesses.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

constexpr char kCaseProcess[] = "ZORVALIN_BANNER_CASE_PROCESS";

// Runs the current test function on its current row in a new test process;
// what failed there, if anything did.
std::optional<QString> FailureInCaseProcess() {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kCaseProcess), QStringLiteral("1"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  QString selection = QString::fromLatin1(QTest::currentTestFunction());
  if (QTest::currentDataTag() != nullptr) selection += u':' + QString::fromUtf8(QTest::currentDataTag());
  child.start(QCoreApplication::applicationFilePath(), {selection});
  const bool finished = child.waitForFinished(120'000);
  if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return std::nullopt;
  // Its failures with their details; or all it said, when it got no further.
  const QString output = QString::fromUtf8(child.readAll());
  QStringList failures;
  for (const QString& line : output.split(u'\n')) {
    if (line.startsWith(QLatin1String("FAIL!")) || line.startsWith(QLatin1String("   ")))
      failures.append(line);
  }
  return failures.isEmpty() ? output : failures.join(u'\n');
}

// In the test program's own run: runs the current case in a process of its
// own, records what failed there, and returns true, as the case is done.
// In that case process, false.
bool RanInACaseProcess() {
  if (qEnvironmentVariableIsSet(kCaseProcess)) return false;
  if (const std::optional<QString> failure = FailureInCaseProcess()) {
    QTest::qFail(qPrintable(*failure), __FILE__, __LINE__);
  }
  return true;
}

// Every process below this one, alive or not yet reaped.
QList<int> DescendantProcesses() {
  const std::set<int> below = ProcessesBelow();
  return QList<int>(below.begin(), below.end());
}

// The banner's browser made through the module, inside a shown strip.
class BannerUnderTest {
 public:
  BannerUnderTest() {
    strip.resize(480, 81);
    strip.show();
  }

  bool Create(const QString& address) {
    module = LoadBrowserModule(BrowserModuleFolders(QStringLiteral(ZORVALIN_PROGRAM_DIR)));
    if (module == nullptr) return false;
    browser = module->CreateBannerBrowser(&strip, QUrl(address), [this] { ++errors; });
    return browser != nullptr;
  }

  QWidget strip;
  BannerBrowserFactory* module = nullptr;
  QPointer<QWidget> browser;
  int errors = 0;  // calls of the error callback
};

// The banner's server, and elsewhere on the loopback: another port, and
// another host at the banner's own port. Every server has a page at
// /elsewhere, so that a navigation that went there would succeed.
class Servers {
 public:
  bool Listen() {
    if (!banner.Listen() || !otherPort.Listen()) return false;
    if (!otherHost.Listen(QHostAddress(QStringLiteral("127.0.0.2")), banner.Port())) return false;
    for (HttpResponder* server : {&banner, &otherPort, &otherHost}) {
      server->responses["/elsewhere"] = Page("elsewhere");
      server->responses["/favicon.ico"] = Response("404 Not Found");
    }
    return true;
  }

  // The text with {port} and {otherPort} filled in.
  QByteArray Fill(QByteArray text) const {
    return text.replace("{port}", QByteArray::number(banner.Port()))
        .replace("{otherPort}", QByteArray::number(otherPort.Port()));
  }

  // Whether the banner's server was asked for nothing but these paths, and
  // only ever in plain HTTP.
  bool BannerAskedOnlyFor(const QList<QByteArray>& paths) const {
    for (const QByteArray& line : banner.requestLines) {
      if (!paths.contains(line.split(' ').value(1))) return false;
    }
    return banner.notHttp == 0;
  }

  HttpResponder banner;
  HttpResponder otherPort;
  HttpResponder otherHost;
};

// The page a navigation that is let through ends on: it fetches /shown.png
// once it is there.
const QByteArray kShownPage = Page("<img src='/shown.png'>");

}  // namespace

class BannerNavigationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void refusedNavigations_data();
  void refusedNavigations();
  void navigationsOnTheBannersOrigin_data();
  void navigationsOnTheBannersOrigin();
  void requestsStayOnTheBannersOrigin_data();
  void requestsStayOnTheBannersOrigin();
  void processesEndAfterAnError();
};

void BannerNavigationTest::initTestCase() {
  // Chromium cannot sandbox a process that runs as root. The test, never the
  // program, may do without the sandbox: it shows only its own loopback pages.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void BannerNavigationTest::refusedNavigations_data() {
  QTest::addColumn<QByteArray>("bannerAnswer");
  QTest::newRow("302 to https on the banner's own port") << Redirect("https://127.0.0.1:{port}/elsewhere");
  QTest::newRow("302 to another port") << Redirect("http://127.0.0.1:{otherPort}/elsewhere");
  QTest::newRow("302 to another host") << Redirect("http://127.0.0.2:{port}/elsewhere");
  QTest::newRow("302 to the same server by another name") << Redirect("http://localhost:{port}/elsewhere");
  QTest::newRow("script sets the location to another port")
      << Page("<script>location.href = 'http://127.0.0.1:{otherPort}/elsewhere';</script>");
  QTest::newRow("link to another host followed") << Page(
      "<a id='away' href='http://127.0.0.2:{port}/elsewhere'>away</a>"
      "<script>document.getElementById('away').click();</script>");
  QTest::newRow("form sent to another port") << Page(
      "<form id='away' method='post' action='http://127.0.0.1:{otherPort}/elsewhere'></form>"
      "<script>document.getElementById('away').submit();</script>");
  QTest::newRow("frame from another port")
      << Page("<iframe src='http://127.0.0.1:{otherPort}/elsewhere'></iframe>");
}

void BannerNavigationTest::refusedNavigations() {
  if (RanInACaseProcess()) return;
  QFETCH(QByteArray, bannerAnswer);
  Servers servers;
  QVERIFY(servers.Listen());
  servers.banner.responses["/gg.htm"] = servers.Fill(bannerAnswer);
  BannerUnderTest banner;
  QVERIFY(banner.Create(servers.banner.Url(QStringLiteral("/gg.htm"))));

  QTRY_COMPARE_WITH_TIMEOUT(banner.errors, 1, 10'000);
  QTest::qWait(500);  // for anything the refused navigation might still send
  QCOMPARE(banner.errors, 1);
  QCOMPARE(servers.otherPort.connections, 0);
  QCOMPARE(servers.otherHost.connections, 0);
  QVERIFY2(servers.BannerAskedOnlyFor({"/gg.htm", "/favicon.ico"}),
           servers.banner.requestLines.join('\n').constData());
}

void BannerNavigationTest::navigationsOnTheBannersOrigin_data() {
  QTest::addColumn<QByteArray>("bannerAnswer");
  QTest::newRow("the page itself") << kShownPage;
  QTest::newRow("302 to another page") << Redirect("/page");
  QTest::newRow("302 to another page, the origin written out") << Redirect("http://127.0.0.1:{port}/page");
  QTest::newRow("script sets the location to another page")
      << Page("<script>location.href = '/page';</script>");
}

void BannerNavigationTest::navigationsOnTheBannersOrigin() {
  if (RanInACaseProcess()) return;
  QFETCH(QByteArray, bannerAnswer);
  Servers servers;
  QVERIFY(servers.Listen());
  servers.banner.responses["/gg.htm"] = servers.Fill(bannerAnswer);
  servers.banner.responses["/page"] = kShownPage;
  servers.banner.responses["/shown.png"] = Response("204 No Content");
  BannerUnderTest banner;
  QVERIFY(banner.Create(servers.banner.Url(QStringLiteral("/gg.htm"))));

  QTRY_VERIFY_WITH_TIMEOUT(servers.banner.requestLines.contains("GET /shown.png HTTP/1.1"), 10'000);
  QTest::qWait(500);  // for an error that might follow
  QCOMPARE(banner.errors, 0);
  QVERIFY(!banner.browser.isNull());
  QVERIFY2(servers.BannerAskedOnlyFor({"/gg.htm", "/page", "/shown.png", "/favicon.ico"}),
           servers.banner.requestLines.join('\n').constData());
}

void BannerNavigationTest::requestsStayOnTheBannersOrigin_data() {
  QTest::addColumn<QByteArray>("request");
  QTest::addColumn<QByteArray>("doneMark");  // the banner's path asked for once the request was made
  const QByteArray away = "http://127.0.0.1:{otherPort}/elsewhere";
  const QByteArray shown = "/shown.png";
  QTest::newRow("image") << "<img src='" + away + "'>" << shown;
  QTest::newRow("script") << "<script src='" + away + "'></script>" << shown;
  QTest::newRow("stylesheet on another host")
      << QByteArray("<link rel='stylesheet' href='http://127.0.0.2:{port}/elsewhere'>") << shown;
  QTest::newRow("font") << "<script>new FontFace('f', 'url(" + away +
                               ")').load().catch(() => {}).finally(() => fetch('/done'));</script>"
                        << QByteArray("/done");
  QTest::newRow("media") << "<video src='" + away + "' autoplay muted></video>" << shown;
  QTest::newRow("prefetch") << "<link rel='prefetch' href='" + away + "'>" << shown;
  QTest::newRow("fetch") << "<script>fetch('" + away + "', {mode: 'no-cors'}).catch(() => {});</script>"
                         << shown;
  QTest::newRow("XHR") << "<script>const x = new XMLHttpRequest(); x.open('GET', '" + away +
                              "'); x.send();</script>"
                       << shown;
  QTest::newRow("beacon") << "<script>navigator.sendBeacon('" + away + "', 'data');</script>" << shown;
  QTest::newRow("WebSocket")
      << QByteArray(
             "<script>try { new WebSocket('ws://127.0.0.1:{otherPort}/elsewhere'); } catch (e) {}</script>")
      << shown;
  QTest::newRow("event stream") << "<script>new EventSource('" + away + "');</script>" << shown;
  QTest::newRow("image in a srcdoc frame")
      << "<iframe srcdoc=\"<img src='" + away + "'>\"></iframe>" << shown;
}

// A page of the banner's own origin that asks for something elsewhere: the
// request is blocked, whatever made it, and nothing reaches the other server.
// (A dedicated worker fetches its script here but never runs it under the
// offscreen platform, so its own requests have no row; the block sits on the
// profile, which sees them.)
void BannerNavigationTest::requestsStayOnTheBannersOrigin() {
  if (RanInACaseProcess()) return;
  QFETCH(QByteArray, request);
  QFETCH(QByteArray, doneMark);
  Servers servers;
  QVERIFY(servers.Listen());
  // The page then asks for /shown.png, so that its requests have been made.
  servers.banner.responses["/gg.htm"] = servers.Fill(Page(request + "<img src='/shown.png'>"));
  servers.banner.responses["/shown.png"] = Response("204 No Content");
  servers.banner.responses["/done"] = Response("200 OK", "Content-Type: text/javascript\r\n", "// done");
  BannerUnderTest banner;
  QVERIFY(banner.Create(servers.banner.Url(QStringLiteral("/gg.htm"))));

  QTRY_VERIFY2_WITH_TIMEOUT(servers.banner.requestLines.contains("GET " + doneMark + " HTTP/1.1"),
                            servers.banner.requestLines.join('\n').constData(), 10'000);
  QTest::qWait(1000);  // for anything still on its way
  QCOMPARE(servers.otherPort.connections, 0);
  QCOMPARE(servers.otherHost.connections, 0);
}

void BannerNavigationTest::processesEndAfterAnError() {
  if (RanInACaseProcess()) return;
  // The banner page is held back until the browser's processes have been
  // counted, and then it is not there.
  Servers servers;
  QVERIFY(servers.Listen());
  BannerUnderTest banner;
  QVERIFY(banner.Create(servers.banner.Url(QStringLiteral("/gg.htm"))));
  QTRY_VERIFY_WITH_TIMEOUT(servers.banner.requestLines.contains("GET /gg.htm HTTP/1.1"), 10'000);
  QVERIFY(!DescendantProcesses().isEmpty());
  servers.banner.Answer("/gg.htm", Response("404 Not Found", "Content-Type: text/html\r\n", "gone"));

  QTRY_COMPARE_WITH_TIMEOUT(banner.errors, 1, 10'000);
  QTRY_VERIFY(banner.browser.isNull());
  QTRY_COMPARE_WITH_TIMEOUT(DescendantProcesses(), QList<int>{}, 10'000);
  QCOMPARE(banner.errors, 1);
  // Nothing is started again in this run.
  QCOMPARE(banner.module->CreateBannerBrowser(&banner.strip,
                                              QUrl(servers.banner.Url(QStringLiteral("/gg.htm"))), [] {}),
           nullptr);
}

ZORVALIN_UI_TEST_MAIN(BannerNavigationTest)
#include "BannerNavigationTest.moc"
