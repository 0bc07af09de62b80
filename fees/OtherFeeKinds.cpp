/*
 * Holds a fixed catalogue of further court fees, grouped by article, as data for display and, for
 * some kinds, calculation. Three small builders fill the same structure in different ways,
 * BuildGroups lists the entries through them, and OtherFeeGroups builds the catalogue on first use
 * and hands out that one object.
 */
#include "fees/OtherFeeKinds.h"

#include <string_view>

#include "fees/OtherFeeSchedules.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

// The figures are the Measures' own; the texts are written in UTF-8 here and
// converted once.

OtherFeeKind Fixed(std::string_view citation, std::string_view rule, std::int32_t fee) {
  // The text is made from the number, so the two cannot disagree. The function pointer is null, so
  // a caller must look at the kind of figure before calling it.
  return {Cp936FromUtf8(citation),
          Cp936FromUtf8(rule),
          FeeFigure::Fixed,
          fee,
          fee,
          IntegerText(fee) + Cp936FromUtf8("元"),
          nullptr,
          Text()};
}

OtherFeeKind Range(std::string_view citation, std::string_view rule, std::int32_t lowest,
                   std::int32_t highest) {
  const Text yuan = Cp936FromUtf8("元");
  // Both ends carry the unit: 50 and 500 give "50元至500元".
  return {Cp936FromUtf8(citation),
          Cp936FromUtf8(rule),
          FeeFigure::Range,
          lowest,
          highest,
          IntegerText(lowest) + yuan + Cp936FromUtf8("至") + IntegerText(highest) + yuan,
          nullptr,
          Text()};
}

OtherFeeKind Computed(std::string_view citation, std::string_view rule, std::string_view how,
                      double (*fee)(double), std::string_view amountName) {
  // The two zeros only fill the places of the whole-yuan figures and are not a fee. The text in
  // how is written by hand, so the ceiling named for bankruptcy cases must be changed together
  // with the one BankruptcyFee applies.
  return {Cp936FromUtf8(citation),  Cp936FromUtf8(rule), FeeFigure::Computed, 0, 0, Cp936FromUtf8(how), fee,
          Cp936FromUtf8(amountName)};
}

std::vector<OtherFeeGroup> BuildGroups() {
  return {
      {Cp936FromUtf8("案件受理费（第十三条）"),
       {
           Range("第十三条（二）3", "其他非财产案件", 50, 100),
           Range("第十三条（三）", "知识产权民事案件，没有争议金额或者价额的", 500, 1000),
           Computed("第十三条（三）", "知识产权民事案件，有争议金额或者价额的", "按财产案件受理费标准",
                    IntellectualPropertyCaseFee, "争议金额或者价额"),
           Fixed("第十三条（四）", "劳动争议案件", 10),
           Fixed("第十三条（五）1", "商标、专利、海事行政案件", 100),
           Fixed("第十三条（五）2", "其他行政案件", 50),
           Range("第十三条（六）", "当事人提出案件管辖权异议，异议不成立的", 50, 100),
       }},
      {Cp936FromUtf8("申请费（第十四条）"),
       {
           Range("第十四条（一）1", "申请执行，没有执行金额或者价额的", 50, 500),
           Fixed("第十四条（四）", "申请公示催告", 100),
           Fixed("第十四条（五）", "申请撤销仲裁裁决或者认定仲裁协议效力", 400),
           Computed("第十四条（六）", "破产案件，依据破产财产总额计算",
                    "按财产案件受理费标准减半，最高30万元", BankruptcyFee, "破产财产总额"),
           Range("第十四条（七）1", "申请设立海事赔偿责任限制基金", 1000, 10000),
           Range("第十四条（七）2", "申请海事强制令", 1000, 5000),
           Range("第十四条（七）3", "申请船舶优先权催告", 1000, 5000),
           Fixed("第十四条（七）4", "申请海事债权登记", 1000),
           Fixed("第十四条（七）5", "申请共同海损理算", 1000),
       }},
  };
}

}  // namespace

const std::vector<OtherFeeGroup>& OtherFeeGroups() {
  // Entries keep their addresses for the rest of the run, so callers may hold references to them.
  static const std::vector<OtherFeeGroup> groups = BuildGroups();
  return groups;
}

}  // namespace zorvalin
