#include "ui/EventGuard.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/TextBridge.h"

namespace zorvalin {

Text ErrorDisplayText(const Text& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void ShowException(Platform& platform, QWidget* parent, const std::exception_ptr& error) {
  Text message;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Unknown error";
  }
  platform.ShowError(parent, ToQString(ErrorDisplayText(message)));
}

void SetEditText(QLineEdit* edit, const Text& text, const std::function<void()>& changeHandler) {
  const QString value = ToQString(text);
  if (edit->text() == value) return;
  {
    const QSignalBlocker blocker(edit);
    edit->setText(value);
  }
  changeHandler();
}

void EmptyOnEnter(QChar key, QLineEdit* edit, const std::function<void()>& changeHandler) {
  if (key != u'\r') return;
  SetEditText(edit, "", changeHandler);
  edit->setFocus();
}

}  // namespace zorvalin
