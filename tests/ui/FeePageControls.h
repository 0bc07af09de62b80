#pragma once
// The three fee pages of a started program (案件受理费, 申请费, 其他费用): each
// page's controls by role, found once by the names a user's tools find them
// by; what the three have in common, for the cases that run over all of
// them; and the start of a program turned to a page as a user clicks its tab.

#include <QScrollArea>
#include <optional>
#include <vector>

#include "tests/ui/UiTestSupport.h"

namespace zorvalin::test {

enum class FeePage { CaseFee, ApplicationFee, OtherFees };

// What every fee page has.
struct FeePageControls {
  QWidget* page = nullptr;  // the tab's page
  QFrame* panel = nullptr;  // the background panel that fills it
  TEdit* amount = nullptr;
  TComboBox* display = nullptr;  // 小写金额 / 大写金额 / 票据大写
  QLabel* amountText = nullptr;  // the amount in Chinese numerals
  // The option lists the amount box enables, in their order on the page.
  std::vector<TComboBox*> lists;
  // The result buttons, top to bottom, and the labels that name each.
  std::vector<TSpeedButton*> results;
  std::vector<std::vector<QLabel*>> resultNames;
  // The "50%" over halved fees, on a page that halves them.
  QLabel* halvedMark = nullptr;

  // The results' captions, top to bottom.
  QStringList Results() const {
    QStringList captions;
    for (const TSpeedButton* result : results) captions.append(result->text());
    return captions;
  }
};

// 案件受理费 (TabSheet1).
struct CaseFeeControls : FeePageControls {
  explicit CaseFeeControls(const QWidget& form)
      : payment(Find<TComboBox>(form, "ComboBox1")),
        watermark(Find<QLabel>(form, "Label26")),
        property(Find<TSpeedButton>(form, "SpeedButton3")),
        divorce(Find<TSpeedButton>(form, "SpeedButton5")),
        personality(Find<TSpeedButton>(form, "SpeedButton6")),
        propertyName(Find<QLabel>(form, "label")),
        divorceName(Find<QLabel>(form, "Label7")),
        divorceNote(Find<QLabel>(form, "Label6")),
        personalityName(Find<QLabel>(form, "Label33")),
        personalityNote(Find<QLabel>(form, "Label4")),
        settings(Find<TSpeedButton>(form, "SpeedButtonjishu")),
        calculator(Find<TImage>(form, "Image4")) {
    page = Find<QWidget>(form, "TabSheet1");
    panel = Find<QFrame>(form, "Panel2");
    amount = Find<TEdit>(form, "edtBd");
    display = Find<TComboBox>(form, "ComboBox2");
    amountText = Find<QLabel>(form, "Label24");
    lists = {payment, display};
    results = {property, divorce, personality};
    resultNames = {{propertyName}, {divorceName, divorceNote}, {personalityName, personalityNote}};
    halvedMark = watermark;
  }

  TComboBox* payment;  // 全额交纳 / 减半交纳
  QLabel* watermark;   // the "50%" behind the results
  TSpeedButton* property;
  TSpeedButton* divorce;
  TSpeedButton* personality;
  QLabel* propertyName;     // 财产案件
  QLabel* divorceName;      // 离婚案件
  QLabel* divorceNote;      // (涉及财产)
  QLabel* personalityName;  // 人格权侵权
  QLabel* personalityNote;  // 损害赔偿
  TSpeedButton* settings;   // the base amounts in use; opens their dialog
  TImage* calculator;
};

// 申请费 (TabSheet5).
struct ApplicationFeeControls : FeePageControls {
  explicit ApplicationFeeControls(const QWidget& form)
      : execution(Find<TSpeedButton>(form, "SpeedButton4")),
        preservation(Find<TSpeedButton>(form, "SpeedButton7")),
        paymentOrder(Find<TSpeedButton>(form, "SpeedButton8")),
        executionName(Find<QLabel>(form, "Label18")),
        preservationName(Find<QLabel>(form, "Label20")),
        paymentOrderName(Find<QLabel>(form, "Label21")),
        calculator(Find<TImage>(form, "Image5")) {
    page = Find<QWidget>(form, "TabSheet5");
    panel = Find<QFrame>(form, "Panel5");
    amount = Find<TEdit>(form, "Edit7");
    display = Find<TComboBox>(form, "ComboBox3");
    amountText = Find<QLabel>(form, "Label25");
    lists = {display};
    results = {execution, preservation, paymentOrder};
    resultNames = {{executionName}, {preservationName}, {paymentOrderName}};
  }

  TSpeedButton* execution;
  TSpeedButton* preservation;
  TSpeedButton* paymentOrder;
  QLabel* executionName;     // 执行案件
  QLabel* preservationName;  // 财产保全
  QLabel* paymentOrderName;  // 支付令
  TImage* calculator;
};

// 其他费用 (TabSheet9).
struct OtherFeesControls : FeePageControls {
  explicit OtherFeesControls(const QWidget& form)
      : intellectualProperty(Find<TSpeedButton>(form, "SpeedButton9")),
        bankruptcy(Find<TSpeedButton>(form, "SpeedButton10")),
        intellectualPropertyName(Find<QLabel>(form, "Label39")),
        bankruptcyName(Find<QLabel>(form, "Label40")),
        amountName(Find<QLabel>(form, "Label35")),
        trigger(Find<QPushButton>(form, "Button3")),
        kindList(Find<QScrollArea>(form, "ScrollBox1")) {
    page = Find<QWidget>(form, "TabSheet9");
    panel = Find<QFrame>(form, "Panel8");
    amount = Find<TEdit>(form, "Edit8");
    display = Find<TComboBox>(form, "ComboBox4");
    amountText = Find<QLabel>(form, "Label37");
    lists = {display};
    results = {intellectualProperty, bankruptcy};
    resultNames = {{intellectualPropertyName}, {bankruptcyName}};
  }

  TSpeedButton* intellectualProperty;
  TSpeedButton* bankruptcy;
  QLabel* intellectualPropertyName;  // 知识产权
  QLabel* bankruptcyName;            // 破产案件
  QLabel* amountName;                // 输入金额
  QPushButton* trigger;              // the hidden button whose click computes
  QScrollArea* kindList;             // the fees of the other kinds of case, by article
};

// The page's controls, seen as what every fee page has.
inline FeePageControls FindFeePage(const QWidget& form, FeePage which) {
  switch (which) {
    case FeePage::CaseFee:
      return CaseFeeControls(form);
    case FeePage::ApplicationFee:
      return ApplicationFeeControls(form);
    case FeePage::OtherFees:
      break;
  }
  return OtherFeesControls(form);
}

// Turns the started program to the page, as a user clicks its tab. False when
// its amount box is not then in view.
inline bool TurnToPage(TForm1& form, const FeePageControls& page) {
  Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(page.page);
  return page.amount->isVisible();
}

// Starts the program and turns to the page; none when the program did not
// start or the page is not in view.
template <class Controls>
std::optional<Controls> StartOnPage(ProgramUnderTest& program) {
  if (!program.Start()) return std::nullopt;
  Controls page(program.Form1());
  if (!TurnToPage(program.Form1(), page)) return std::nullopt;
  return page;
}

inline std::optional<FeePageControls> StartOnPage(ProgramUnderTest& program, FeePage which) {
  if (!program.Start()) return std::nullopt;
  FeePageControls page = FindFeePage(program.Form1(), which);
  if (!TurnToPage(program.Form1(), page)) return std::nullopt;
  return page;
}

// The options chosen through their lists, an item for each list in order,
// while the box holds a text so that they are enabled; the box is left empty.
inline void ChooseOptions(const FeePageControls& page, const QList<int>& items) {
  TypeKeys(page.amount, QStringLiteral("1"));
  for (qsizetype i = 0; i < items.size(); ++i) ChooseItem(page.lists.at(i), items.at(i));
  QTest::keyClick(page.amount, Qt::Key_Backspace);
}

// The display mode chosen the same way.
inline void ChooseDisplay(const FeePageControls& page, int display) {
  TypeKeys(page.amount, QStringLiteral("1"));
  ChooseItem(page.display, display);
  QTest::keyClick(page.amount, Qt::Key_Backspace);
}

}  // namespace zorvalin::test

Q_DECLARE_METATYPE(zorvalin::test::FeePage)
