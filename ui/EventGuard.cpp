#include "ui/EventGuard.h"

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

}  // namespace zorvalin
