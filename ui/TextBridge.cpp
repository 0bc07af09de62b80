/*
 * Converts between code page 936 and QString by way of UTF-8.
 */
#include "ui/TextBridge.h"

#include "text/Cp936.h"

namespace zorvalin {

QString ToQString(const Text& cp936) {
  try {
    return QString::fromStdString(Utf8FromCp936(cp936));
  } catch (const TextConversionError&) {
    // Bytes that fail to convert still show, one Latin-1 character each.
    return QString::fromLatin1(cp936.Bytes().data(), static_cast<qsizetype>(cp936.size()));
  }
}

Text FromQString(const QString& text) { return Cp936FromUtf8Lossy(text.toStdString()); }

}  // namespace zorvalin
