#pragma once
// The two buttons that take a page's results out of the program on a
// calculation sheet: "打印…" (a preview, then the print dialog) and
// "导出PDF…" (a file dialog, then a one-page PDF). Any page can have them: it
// places them and hands them a source that builds its sheet from the results
// it shows. Until it does, both are disabled.

#include <QString>
#include <functional>

#include "text/Sheet.h"
#include "text/Text.h"
#include "ui/Platform.h"

class QWidget;

namespace zorvalin {

class TSpeedButton;

// The day of the calculation, today ("2026年5月4日"), and the program's name
// and version ("Zorvalin 4.7"), as a sheet names them.
Text SheetDate();
Text SheetProgram();

class SheetButtons {
 public:
  using SheetSource = std::function<Sheet()>;

  // The buttons on the parent, named printName and pdfName, the print button
  // at (left, top) and the PDF button beside it.
  SheetButtons(QWidget* parent, Platform& platform, const char* printName, const char* pdfName, int left,
               int top);

  // What the buttons print from now on; they are enabled from the first.
  void SetSource(SheetSource source);
  // Nothing to print (the page shows no result): both are disabled again.
  void ClearSource();

  // For the page's keyboard order.
  TSpeedButton* PrintButton() const { return print_; }
  TSpeedButton* PdfButton() const { return pdf_; }

  // The click handlers.
  void PrintClick();
  void ExportPdfClick();

 private:
  QWidget* parent_;
  Platform& platform_;
  TSpeedButton* print_ = nullptr;
  TSpeedButton* pdf_ = nullptr;
  SheetSource source_;
};

}  // namespace zorvalin
