// When the banner gets a browser: only after the window's first paint, only
// once the banner address has answered, and only when the browser module is
// there; otherwise the picture stays. The recording platform stands in for the
// address's answer and for the module.

#include <QWindow>

#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// A click that the window itself routes to whatever widget lies under the point.
void ClickWindowAt(TForm1& form, QWidget* over) {
  const QPoint point = over->mapTo(&form, over->rect().center());
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

QUrl WebsiteOf(const QUrl& bannerAddress) { return bannerAddress.resolved(QUrl("/")); }

// The browser, once the banner has made one.
QWidget* WebBrowser1(const TForm1& form) { return form.findChild<QWidget*>(QStringLiteral("WebBrowser1")); }
QWidget* Panel3(const TForm1& form) { return Find<QWidget>(form, "Panel3"); }
QWidget* Panel7(const TForm1& form) { return Find<QWidget>(form, "Panel7"); }

bool BrowserCoversTheStrip(const TForm1& form) {
  QWidget* top = Panel3(form)->childAt(Panel3(form)->rect().center());
  QWidget* browser = WebBrowser1(form);
  return browser != nullptr && (top == browser || browser->isAncestorOf(top));
}

}  // namespace

class BannerBrowserTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void checkWaitsForTheFirstPaint();
  void bannerCases_data();
  void bannerCases();
  void windowWorksWhileTheCheckIsOutstanding();
  void answerAfterTheWindowHasGoneChangesNothing();
};

void BannerBrowserTest::checkWaitsForTheFirstPaint() {
  ProgramUnderTest program;
  RecordingPlatform& platform = program.platform;
  program.Create();
  QCoreApplication::processEvents();
  QCOMPARE(platform.bannerChecks, 0);

  program.Form1().show();
  QVERIFY(QTest::qWaitForWindowExposed(&program.Form1()));
  QTRY_COMPARE(platform.bannerChecks, 1);
  const QUrl banner = platform.checkedBannerAddress;
  QCOMPARE(banner.scheme(), QStringLiteral("http"));
  QCOMPARE(banner.path(), QStringLiteral("/gg.htm"));
  QTRY_VERIFY(WebBrowser1(program.Form1()) != nullptr);
  QCOMPARE(platform.bannerAddress, banner);
}

void BannerBrowserTest::bannerCases_data() {
  QTest::addColumn<bool>("pageAnswers");
  QTest::addColumn<bool>("moduleInstalled");
  QTest::addColumn<int>("browsersRequested");
  QTest::addColumn<bool>("browserShown");
  QTest::newRow("unreachable: the picture, no browser asked for") << false << true << 0 << false;
  QTest::newRow("reachable: the page in the browser") << true << true << 1 << true;
  QTest::newRow("module missing: the picture") << true << false << 1 << false;
}

void BannerBrowserTest::bannerCases() {
  QFETCH(bool, pageAnswers);
  QFETCH(bool, moduleInstalled);
  QFETCH(int, browsersRequested);
  QFETCH(bool, browserShown);
  ProgramUnderTest program;
  program.platform.bannerPageAnswers = pageAnswers;
  program.platform.browserModuleInstalled = moduleInstalled;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QUrl banner = program.platform.checkedBannerAddress;
  QCOMPARE(banner.path(), QStringLiteral("/gg.htm"));
  QCOMPARE(program.platform.bannerBrowsersRequested, browsersRequested);

  if (browserShown) {
    QCOMPARE(program.platform.bannerAddress, banner);
    QCOMPARE(WebBrowser1(form)->objectName(), QStringLiteral("WebBrowser1"));
    QCOMPARE(WebBrowser1(form)->parentWidget(), Panel7(form));
    QVERIFY(Panel7(form)->isVisible());
    QTRY_VERIFY(BrowserCoversTheStrip(form));
    ClickWindowAt(form, Panel3(form));  // the browser's click
    QVERIFY(program.platform.addresses.empty());
  } else {
    QVERIFY(WebBrowser1(form) == nullptr);
    QVERIFY(Panel7(form)->isHidden());
    QCOMPARE(Panel3(form)->childAt(Panel3(form)->rect().center()), Find<QWidget>(form, "Image3"));
    ClickWindowAt(form, Panel3(form));
    QCOMPARE(program.platform.addresses, (std::vector<QUrl>{WebsiteOf(banner)}));
  }

  // The address is asked once per run: not again when the window is shown anew.
  form.hide();
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCoreApplication::processEvents();
  QCOMPARE(program.platform.bannerChecks, 1);
  QCOMPARE(program.platform.bannerBrowsersRequested, browsersRequested);
  QCOMPARE(Panel7(form)->isVisible(), browserShown);
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void BannerBrowserTest::windowWorksWhileTheCheckIsOutstanding() {
  ProgramUnderTest program;
  program.platform.holdBannerCheck = true;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(program.platform.bannerChecks, 1);

  // The window computes, and the picture, not yet covered, opens the website.
  TypeKeys(Find<QLineEdit>(form, "edtBd"), QStringLiteral("150000"));
  QCOMPARE(Find<QToolButton>(form, "SpeedButton3")->text(), QStringLiteral("3300.00"));
  ClickWindowAt(form, Panel3(form));
  QCOMPARE(program.platform.addresses.size(), std::size_t{1});
  QCOMPARE(program.platform.bannerBrowsersRequested, 0);

  // The page answers: from now on the strip is the browser's.
  program.platform.AnswerBannerCheck(true);
  QTRY_VERIFY(BrowserCoversTheStrip(form));
  ClickWindowAt(form, Panel3(form));
  QCOMPARE(program.platform.addresses.size(), std::size_t{1});

  // And a failed navigation brings the picture back, as ever, also once the
  // browser has gone.
  program.platform.FailBannerNavigation();
  QVERIFY(Panel7(form)->isHidden());
  QTRY_VERIFY(WebBrowser1(form) == nullptr);
  ClickWindowAt(form, Panel3(form));
  QCOMPARE(program.platform.addresses.size(), std::size_t{2});
  QVERIFY(program.platform.errors.isEmpty());
}

void BannerBrowserTest::answerAfterTheWindowHasGoneChangesNothing() {
  QTemporaryDir folder;
  RecordingPlatform platform;
  platform.holdBannerCheck = true;
  {
    ProgramWindows windows = CreateProgramWindows(
        platform, folder.filePath(QStringLiteral("registry.sqlite3")).toStdString(), LoadHolidays({}));
    windows.Form1->show();
    QTRY_COMPARE(platform.bannerChecks, 1);
  }
  platform.AnswerBannerCheck(true);
  QCOMPARE(platform.bannerBrowsersRequested, 0);
  QVERIFY(!platform.bannerCheckAnswered);
}

ZORVALIN_UI_TEST_MAIN(BannerBrowserTest)
#include "BannerBrowserTest.moc"
