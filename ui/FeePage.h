#pragma once
// What the fee pages have in common: the amount box, whose every change
// enables the option lists while it holds a text and computes the page's
// fees; the amount in Chinese numerals under it; result buttons that copy
// their captions and name labels that turn red under the pointer; and the
// calculator icon, where a page has one. Each page makes its controls in its
// own places and names.

#include <functional>
#include <initializer_list>
#include <vector>

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "ui/Controls.h"
#include "ui/Platform.h"

namespace zorvalin {

enum class DisplayMode;
struct FeeWorking;

class TFeePage : public QWidget {
  Q_OBJECT
 public:
  // How a result's caption reaches the clipboard: through the main window's
  // hidden edit.
  using CopyText = std::function<void(const QString& text)>;

  void FocusAmountBox();

 protected:
  // Both calculator icons: starts a new desktop calculator.
  void Image4Click();

  // The page (pageName) with its background panel (panelName) filling it.
  TFeePage(QWidget* parent, Platform& platform, CopyText copyText, const char* pageName,
           const char* panelName);

  // The page's computation, the click handler of its hidden trigger button.
  virtual void Compute() = 0;

  QFrame* Panel() const { return panel_; }
  Platform& PagePlatform() const { return platform_; }

  // Hands the shared steps the page's amount box, the label that reads the
  // amount in Chinese and the option lists the box enables.
  // A list's change by its keys or the wheel recomputes, as its close-up does.
  void UseAmountBox(TEdit* box, QLabel* amountText, std::initializer_list<TComboBox*> options);

  // The change handler: the option lists are enabled, in order, while the
  // box holds a text; then the computation runs.
  void AmountBoxChange();
  void AmountBoxKeyPress(QChar key);

  // The computation's steps for the typed amount. An empty box ends it. A
  // text that is not a number greater than 0 empties the box, which runs the
  // change handler at once, nested, and ends it silently; results already
  // shown stay. Otherwise the amount is read in Chinese and showFees shows
  // the page's results; what it throws empties the box the same way.
  void ShowAmount(const std::function<void(double amount)>& showFees);

  // A fee on its result button, written as the display mode says; its
  // working, then the copy hint, under the pointer.
  static void ShowResult(QAbstractButton* button, const FeeWorking& fee, DisplayMode mode);

  void CopyCaption(const QAbstractButton* button);
  static void Colour(std::initializer_list<QLabel*> labels, const QColor& colour);

 private:
  void OptionChange();

  Platform& platform_;
  CopyText copyText_;
  QFrame* panel_ = nullptr;
  TEdit* amountBox_ = nullptr;
  QLabel* amountText_ = nullptr;
  std::vector<QComboBox*> options_;
};

}  // namespace zorvalin
