/*
 * Starts a program for a test and hands it typed pointers to the page's widgets. The fixture's
 * constructor starts the program, waits for the page, looks up its controls and then selects its
 * tab. A failure on the way leaves the controls unset, so a test checks Started() before it calls
 * Page().
 */
#pragma once
// The interest page of a started program, in view, and its controls by role,
// found by name as a user's tools find them.

#include <optional>

#include <QCheckBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include "tests/ui/UiTestSupport.h"

namespace zorvalin::test {

// Borrowed pointers into the form's widgets, valid only while that form lives.
struct InterestControls {
  explicit InterestControls(TForm1& form)
      : page(Find<QWidget>(form, "TabSheetInterest")),
        kind(Find<TComboBox>(form, "KindList")),
        principal(Find<TEdit>(form, "PrincipalBox")),
        textStyle(Find<TComboBox>(form, "TextStyleList")),
        from(Find<QDateEdit>(form, "FromDate")),
        to(Find<QDateEdit>(form, "ToDate")),
        dayCount(Find<TComboBox>(form, "DayCountList")),
        basis(Find<TComboBox>(form, "BasisList")),
        multiplier(Find<TEdit>(form, "MultiplierBox")),
        points(Find<TEdit>(form, "PointsBox")),
        rate(Find<TEdit>(form, "RateBox")),
        contract(Find<QCheckBox>(form, "ContractCheck")),
        contractDate(Find<QDateEdit>(form, "ContractDate")),
        filingDate(Find<QDateEdit>(form, "FilingDate")),
        payments(Find<TEdit>(form, "PaymentsBox")),
        total(Find<TFittingButton>(form, "TotalButton")),
        copyTable(Find<QPushButton>(form, "CopyTableButton")),
        table(Find<QTableWidget>(form, "SegmentTable")),
        notes(Find<QTextEdit>(form, "Notes")),
        notesButton(Find<QToolButton>(form, "NotesButton")) {}

  QWidget* page;
  TComboBox* kind;
  TEdit* principal;
  TComboBox* textStyle;
  QDateEdit* from;
  QDateEdit* to;
  TComboBox* dayCount;
  TComboBox* basis;
  TEdit* multiplier;
  TEdit* points;
  TEdit* rate;
  QCheckBox* contract;
  QDateEdit* contractDate;
  QDateEdit* filingDate;
  TEdit* payments;
  // Its caption is the result, empty while an input is refused; a click copies it.
  TFittingButton* total;
  QPushButton* copyTable;
  QTableWidget* table;
  QTextEdit* notes;
  QToolButton* notesButton;
};

// The page of a started program, in view.
class InterestPageFixture {
 public:
  // With the window's size kept from an earlier run, or none.
  explicit InterestPageFixture(std::optional<QSize> savedWindowSize = std::nullopt) {
    // Set before Start(), so that the window can open at this size.
    program_.platform.savedWindowSize = savedWindowSize;
    started_ = program_.Start();
    if (!started_) return;
    auto* tabs = Find<QTabWidget>(program_.Form1(), "PageControl1");
    // On timeout the macro returns from the constructor, leaving controls_ empty although started_
    // is true; hence Started() tests both.
    QTRY_VERIFY(program_.Form1().findChild<QWidget*>(QStringLiteral("TabSheetInterest")) != nullptr);
    controls_.emplace(program_.Form1());
    tabs->setCurrentWidget(controls_->page);
  }
  bool Started() const { return started_ && controls_.has_value(); }
  // Needs Started(): the optional is dereferenced unchecked.
  InterestControls& Page() { return *controls_; }
  RecordingPlatform& Platform() { return program_.platform; }
  TForm1& Form() { return program_.Form1(); }

 private:
  ProgramUnderTest program_;
  bool started_ = false;
  std::optional<InterestControls> controls_;
};

// The values are positions in KindList, handed to ChooseItem: Delay picks index 4, the fifth
// entry. Reordering the list means renumbering here.
enum Kind { Lpr = 0, Benchmark = 1, BenchmarkThenLpr = 2, FixedRate = 3, Delay = 4 };

}  // namespace zorvalin::test
