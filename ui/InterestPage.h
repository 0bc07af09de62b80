#pragma once
// The interest page (利息计算): interest on a principal over a period, at the
// LPR, at the benchmark rates, at the benchmark then the LPR, at a fixed
// annual rate (with the private-lending cap), or the doubled interest for
// delayed performance; partial payments reduce the principal. Recomputed on
// every change, as the fee pages are: the total (copied by a click), the
// segments in a table (copied whole, tab-separated, for a spreadsheet or a
// document), and how the days were counted, the cap and every caveat on lines
// of their own. The rules and all their texts are the interest module's.

#include <memory>

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QWidget>

#include "interest/RateTables.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "ui/SheetButtons.h"

namespace zorvalin {

class TInterestPage : public QWidget {
  Q_OBJECT
 public:
  TInterestPage(QWidget* parent, Platform& platform, std::shared_ptr<const RateTables> rates);

 private:
  void Recompute();
  void ShowOptionsOfKind();
  void TotalClick();
  void CopyTableClick();
  void ShowTable(const QString& text);
  int TextWidth(const QString& text);
  void ClearResults();
  void ShowRefusal(const QString& reason);

  Platform& platform_;
  std::shared_ptr<const RateTables> rates_;
  QString tableText_;           // the segments as copied, empty without a result
  const QString newestLpr_;     // the rates never change while the page lives
  QHash<QChar, int> advances_;  // the table's characters' widths, measured once

  QFrame* Panel = nullptr;
  TComboBox* KindList = nullptr;
  TEdit* PrincipalBox = nullptr;
  TComboBox* TextStyleList = nullptr;
  TDateEdit* FromDate = nullptr;
  TDateEdit* ToDate = nullptr;
  TComboBox* DayCountList = nullptr;
  TComboBox* BasisList = nullptr;
  // The options of the kinds; each kind shows its own.
  TComboBox* LprTermList = nullptr;
  TComboBox* TierList = nullptr;
  QLabel* MultiplierLabel = nullptr;
  TEdit* MultiplierBox = nullptr;
  QLabel* PointsLabel = nullptr;
  TEdit* PointsBox = nullptr;
  QLabel* PointsUnit = nullptr;
  QLabel* RateLabel = nullptr;
  TEdit* RateBox = nullptr;
  QLabel* RateUnit = nullptr;
  QCheckBox* ContractCheck = nullptr;
  TDateEdit* ContractDate = nullptr;
  QLabel* FilingLabel = nullptr;
  TDateEdit* FilingDate = nullptr;
  QLabel* DelayRule = nullptr;
  TEdit* PaymentsBox = nullptr;
  TSpeedButton* TotalButton = nullptr;
  QPushButton* CopyTableButton = nullptr;
  QTableWidget* SegmentTable = nullptr;
  QTextEdit* Notes = nullptr;
  std::unique_ptr<SheetButtons> sheet_;  // "打印…" and "导出PDF…"
};

}  // namespace zorvalin
