#pragma once
// A sheet written as a one-page PDF, with its fonts embedded, whole or not at
// all (ui/WholeFile.h): a failure leaves no half-written file behind and an
// earlier file of that name as it was.

#include <QString>

#include "text/Sheet.h"

namespace zorvalin {

// Returns an empty text on success, else why the file could not be written, in Chinese.
QString WriteSheetPdf(const Sheet& sheet, const QString& path);

}  // namespace zorvalin
