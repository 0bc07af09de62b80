// The yardsticks of scripts/bench-start: a bare Qt Widgets window of the main
// window's size and place, holding one label; with --chinese, the label shows
// Chinese text in the program's Song face. It sets the program's start-up
// marks, so that the two are timed alike.

#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "ui/StartupTrace.h"

namespace {

class BareWindow : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    // Marked once the paint has been put on the screen, as the program marks it.
    if (!painted_) QTimer::singleShot(0, this, [] { zorvalin::MarkStartup("painted"); });
    painted_ = true;
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  zorvalin::MarkStartup("main");
  QApplication application(argc, argv);
  zorvalin::MarkStartup("application");
  const bool chinese = argc > 1 && std::strcmp(argv[1], "--chinese") == 0;
  BareWindow window(chinese ? QStringLiteral("诉讼费用计算") : QStringLiteral("Zorvalin"));
  if (chinese) {
    QFont song(QStringLiteral("Noto Serif CJK SC"));
    song.setPixelSize(12);
    window.setFont(song);
  }
  window.setWindowTitle(QStringLiteral("bare-window"));
  window.move(256, 154);
  window.resize(487, 409);
  window.show();
  zorvalin::MarkStartup("shown");
  return application.exec();
}
