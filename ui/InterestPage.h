#pragma once
// The interest page (利息计算): interest on a principal over a period, at the
// LPR (or the LPR of one day), at the benchmark rates, at the benchmark then
// the LPR, at a fixed annual rate (with what private lending protects), or
// the interest for delayed performance in its parts; partial payments settle
// costs, interest and principal in the law's order or as agreed. Recomputed
// on every change, as the fee pages are: the total (copied by a click), the
// segments and payments in a table (copied whole, tab-separated, for a
// spreadsheet or a document), and how the days were counted, what is owed,
// the caps and every caveat on lines of their own. The rules and all their
// texts are the interest module's.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include "interest/InterestRequest.h"
#include "interest/InterestTexts.h"
#include "interest/RateTables.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "ui/SheetButtons.h"

namespace zorvalin {

class TInterestPage : public QWidget {
  Q_OBJECT
 public:
  using CopyText = std::function<void(const QString&)>;
  TInterestPage(QWidget* parent, Platform& platform, std::shared_ptr<const RateTables> rates,
                CopyText copyText);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Recompute();
  void ShowOptionsOfKind();
  InterestRequest RequestOfControls() const;  // the typed inputs, unread
  void ShowTable(const InterestTable& table);
  void TotalClick();
  void CopyTableClick();
  void ClearResults();
  void ShowRefusal(const QString& reason);
  // The table and the notes share the room below the total; both grow with
  // the window.
  void LayOutResults();
  void FitTableColumns();
  void ShowAllNotes();
  int TextWidth(const QString& text, const QFont& font);
  void SetTabOrder();

  Platform& platform_;
  std::shared_ptr<const RateTables> rates_;
  CopyText copyText_;
  std::optional<InterestResult> result_;  // the result shown, for the table's copy
  const QString newestLpr_;               // the rates never change while the page lives
  InterestTable table_;                   // the rows shown
  // The table's characters' widths by font size, each measured once: the
  // table is refilled on every keystroke.
  QHash<int, QHash<QChar, qreal>> advances_;
  QHash<int, std::vector<int>> naturalWidths_;  // the shown rows' columns by font size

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
  QToolButton* RaiseButton = nullptr;  // 上浮30% / 上浮50% into the multiplier
  QCheckBox* FixOnCheck = nullptr;     // the rate of one day for the whole period
  TDateEdit* FixOnDate = nullptr;
  // Delayed performance: the ordinary part and the excluded spans.
  QCheckBox* OrdinaryCheck = nullptr;
  TComboBox* OrdinaryKindList = nullptr;
  QLabel* OrdinaryLabel = nullptr;
  TEdit* OrdinaryBox = nullptr;
  QLabel* SpansLabel = nullptr;
  TEdit* SpansBox = nullptr;
  TEdit* PaymentsBox = nullptr;
  TComboBox* OrderList = nullptr;  // 先息后本 / 先本后息
  QLabel* CostsLabel = nullptr;
  TEdit* CostsBox = nullptr;
  QLabel* CostsUnit = nullptr;
  TFittingButton* TotalButton = nullptr;  // the total; a click copies it
  QPushButton* CopyTableButton = nullptr;
  QTableWidget* SegmentTable = nullptr;  // the segments and payments
  QTextEdit* Notes = nullptr;            // counting, owed amounts, caps, caveats
  QToolButton* NotesButton = nullptr;    // every note, when they need more room than here
  QPointer<QTextEdit> notesPopup_;       // what NotesButton shows, while open
  std::unique_ptr<SheetButtons> sheet_;  // "打印…" and "导出PDF…"
};

}  // namespace zorvalin
