// The yardstick of scripts/bench-start: a bare Qt Widgets window of the main
// window's size and place, holding one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("Zorvalin"));
  window.setWindowTitle(QStringLiteral("bare-window"));
  window.move(256, 154);
  window.resize(487, 409);
  window.show();
  return application.exec();
}
