// The yardstick of scripts/bench-start: a bare Qt Widgets window of the main
// window's size and place, holding one label. It sets the program's start-up
// marks, so that the two are timed alike.

#include <QApplication>
#include <QLabel>

#include "ui/StartupTrace.h"

namespace {

class BareWindow : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!painted_) zorvalin::MarkStartup("painted");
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
  BareWindow window(QStringLiteral("Zorvalin"));
  window.setWindowTitle(QStringLiteral("bare-window"));
  window.move(256, 154);
  window.resize(487, 409);
  window.show();
  zorvalin::MarkStartup("shown");
  return application.exec();
}
