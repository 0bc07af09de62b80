#include "ui/EventGuard.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>

#include "settings/RegistryAccessor.h"
#include "settings/StoreTrouble.h"
#include "ui/TextBridge.h"

namespace zorvalin {

Text ErrorDisplayText(const Text& message) {
  if (!message.empty() && static_cast<unsigned char>(message.Bytes().back()) > '.')
    return message + Text(".");
  return message;
}

void ShowException(Platform& platform, QWidget* parent, const std::exception_ptr& error) {
  Text message;
  std::string storePath;
  std::string trouble;
  try {
    std::rethrow_exception(error);
  } catch (const RegistryError& e) {
    message = Text(e.what());
    storePath = e.StorePath();
    trouble = StoreTroubleLines(e.Trouble(), e.SharedStore());
  } catch (const std::exception& e) {
    // The messages thrown in the program are ASCII, the same bytes in code page 936.
    message = Text(e.what());
  } catch (...) {
    message = Text("Unknown error");
  }
  QString text = ToQString(ErrorDisplayText(message));
  // The store's file, whole, on a line of its own: the user's way to find it.
  if (!storePath.empty()) text += u'\n' + QFile::decodeName(QByteArray::fromStdString(storePath));
  // Why the store cannot be used, and the way out.
  if (!trouble.empty()) text += u'\n' + QString::fromStdString(trouble);
  platform.ShowError(parent, text);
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
  SetEditText(edit, Text(), changeHandler);
  edit->setFocus();
}

}  // namespace zorvalin
