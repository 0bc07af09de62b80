#pragma once
// The widget boundary: the logic's code page 936 texts become QStrings when a
// caption is set, and typed QStrings become code page 936 when they are read.

#include <QString>

#include "text/Text.h"

namespace zorvalin {

QString ToQString(const Text& cp936);

// Characters that code page 936 lacks become '?', so they never pass for digits.
Text FromQString(const QString& text);

// A constant text of the program, written in UTF-8 in the source.
inline QString Ui(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace zorvalin
