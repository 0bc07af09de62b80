#pragma once
// Exceptions never unwind through Qt. Every signal reaches its handler through
// RunGuarded, which shows what the handler throws on the error display and
// lets the program go on.

#include <exception>
#include <utility>

#include <QWidget>

#include "text/Text.h"
#include "ui/Platform.h"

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

}  // namespace zorvalin
