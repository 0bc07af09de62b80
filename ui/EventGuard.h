#pragma once
// How events reach the handlers. Exceptions never unwind through Qt: every
// signal reaches its handler through RunGuarded, which shows what the handler
// throws on the error display and lets the program go on. A text that the
// program itself sets runs the change handler directly, as a nested run.

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include <QObject>
#include <QWidget>

#include "text/Text.h"
#include "ui/Platform.h"

class QLineEdit;

namespace zorvalin {

// The message followed by a full stop when its last byte sorts after ".".
Text ErrorDisplayText(const Text& message);

void ShowException(Platform& platform, QWidget* parent, const std::exception_ptr& error);

template <class Handler>
void RunGuarded(Platform& platform, QWidget* parent, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ShowException(platform, parent, std::current_exception());
  }
}

// Connects the sender's signal to the receiver's handler (a member function)
// through RunGuarded; the error display belongs to the receiver's window. The
// handler takes the signal's arguments only where it uses them (a key).
template <class Sender, class Signal, class Receiver, class Handler>
void On(Platform& platform, Sender* sender, Signal signal, Receiver* receiver, Handler handler) {
  QObject::connect(sender, signal, receiver, [&platform, receiver, handler](auto&&... args) {
    RunGuarded(platform, receiver->window(), [&] {
      if constexpr (std::is_invocable_v<Handler, Receiver*, decltype(args)...>) {
        std::invoke(handler, receiver, args...);
      } else {
        std::invoke(handler, receiver);
      }
    });
  });
}

// The program's own change of an edit's text: runs the change handler at
// once, unguarded, as a nested run (what it throws reaches the running
// handler); a text equal to the current one runs nothing.
void SetEditText(QLineEdit* edit, const Text& text, const std::function<void()>& changeHandler);

// Enter in an edit empties it (running its change handler) and keeps the
// focus there; the key itself goes on to the edit as usual.
void EmptyOnEnter(QChar key, QLineEdit* edit, const std::function<void()>& changeHandler);

}  // namespace zorvalin
