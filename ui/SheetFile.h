#pragma once
// A sheet written as a one-page PDF, with its fonts embedded. The file is
// written beside its final place and renamed over it only when complete, so
// a failure leaves no half-written file behind.

#include <QString>

#include "text/Sheet.h"

namespace zorvalin {

// Returns an empty text on success, else why the file could not be written.
QString WriteSheetPdf(const Sheet& sheet, const QString& path);

}  // namespace zorvalin
