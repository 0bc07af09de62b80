#include "ui/SheetButtons.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

#include "dates/DeadlineDates.h"
#include "ui/CalendarDay.h"
#include "ui/Controls.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/SheetFile.h"
#include "ui/SheetPainter.h"
#include "ui/SheetPdfText.h"
#include "ui/TextBridge.h"
#include "zorvalin/Version.h"

namespace zorvalin {
namespace {

// The buttons' size: room for their captions in 宋体 12 within the top row
// of a fee page, between the amount box and the calculator icon.
constexpr int kPrintWidth = 52;
constexpr int kPdfWidth = 66;
constexpr int kGap = 3;
constexpr int kHeight = 24;
constexpr int kNarrowestCaptionStretch = 85;  // percent

TSpeedButton* NewSheetButton(QWidget* parent, const char* name, const char* caption, const char* hint,
                             int left, int top, int width) {
  // Unshaped, the font draws its one ellipsis after 印 and after PDF alike
  // (shaped, a Latin run takes a low one and a Chinese run a centred one).
  QFont font = DesignFont(Face::Song, 12);
  font.setStyleStrategy(QFont::PreferNoShaping);
  TSpeedButton* button =
      NewSpeedButton(parent, name, caption, font, kBlack, /*flat=*/false, left, top, width, kHeight);
  // Where the face that stands in for 宋体 draws the caption wider than the button (a hinted face
  // on Windows), it is narrowed a little rather than cut.
  FitButtonCaption(button, kNarrowestCaptionStretch);
  button->setToolTip(Ui(hint));
  button->setFocusPolicy(Qt::TabFocus);  // reached with Tab, pressed with the space bar
  button->setEnabled(false);
  return button;
}

}  // namespace

Text SheetDate() { return DateText(SysDayOfQDate(QDate::currentDate())); }

Text SheetProgram() { return Text("Zorvalin ") + Text(kVersion); }

SheetButtons::SheetButtons(QWidget* parent, Platform& platform, const char* printName, const char* pdfName,
                           int left, int top)
    : parent_(parent), platform_(platform) {
  print_ = NewSheetButton(parent, printName, "打印…", "打印计算单（先预览）", left, top, kPrintWidth);
  pdf_ = NewSheetButton(parent, pdfName, "导出PDF…", "把计算单存为PDF文件", left + kPrintWidth + kGap, top,
                        kPdfWidth);
  QObject::connect(print_, &QToolButton::clicked, parent_,
                   [this] { RunGuarded(platform_, parent_->window(), [this] { PrintClick(); }); });
  QObject::connect(pdf_, &QToolButton::clicked, parent_,
                   [this] { RunGuarded(platform_, parent_->window(), [this] { ExportPdfClick(); }); });
}

void SheetButtons::ClearSource() {
  source_ = nullptr;
  print_->setEnabled(false);
  pdf_->setEnabled(false);
}

void SheetButtons::SetSource(SheetSource source) {
  source_ = std::move(source);
  print_->setEnabled(true);
  pdf_->setEnabled(true);
}

void SheetButtons::PrintClick() {
  if (!source_) return;
  const Sheet sheet = source_();
  platform_.PrintWithPreview(parent_->window(), [&sheet](QPrinter& printer) {
    UseSheetPage(printer);
    QPainter painter(&printer);
    PaintSheetPages(painter, printer, sheet);
    // Printing to a PDF file (the preview draws with an engine of its own).
    const bool toPdfFile = painter.paintEngine()->type() == QPaintEngine::Pdf &&
                           printer.outputFormat() == QPrinter::PdfFormat &&
                           !printer.outputFileName().isEmpty();
    painter.end();
    if (toPdfFile) FixSheetTextInFile(printer.outputFileName());
  });
}

void SheetButtons::ExportPdfClick() {
  if (!source_) return;
  const Sheet sheet = source_();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString name =
      ToQString(sheet.title) + u'-' + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  QString path = platform_.AskSavePath(parent_->window(), Ui("导出PDF"), QDir(folder).filePath(name + ".pdf"),
                                       QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    // A dialog that left the suffix out asked about another file than the
    // one written: ask again before an existing one is replaced.
    path += QStringLiteral(".pdf");
    if (QFileInfo::exists(path) &&
        !platform_.Confirm(parent_->window(),
                           Ui("文件“") + QDir::toNativeSeparators(path) + Ui("”已存在，要替换它吗？"))) {
      return;
    }
  }
  const QString problem = WriteSheetPdf(sheet, path);
  if (!problem.isEmpty()) {
    platform_.ShowMessage(parent_->window(), Ui("无法写入文件") + QStringLiteral("“") +
                                                 QDir::toNativeSeparators(path) + QStringLiteral("”：") +
                                                 problem);
  }
}

}  // namespace zorvalin
