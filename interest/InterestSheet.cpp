#include "interest/InterestSheet.h"

#include <array>
#include <cstddef>

#include "interest/InterestTexts.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

struct SheetWords {
  Text title = Cp936FromUtf8("利息计算单");
  Text date = Cp936FromUtf8("计算日期");
  Text principal = Cp936FromUtf8("本金");
  Text kind = Cp936FromUtf8("计算方式");
  Text period = Cp936FromUtf8("期间");
  Text from = Cp936FromUtf8("自");
  Text until = Cp936FromUtf8("起至");
  Text end = Cp936FromUtf8("止");
  Text counting = Cp936FromUtf8("计算规则");
  Text program = Cp936FromUtf8("计算程序");
  Text yuan = Cp936FromUtf8("元");
  Text segment = Cp936FromUtf8("第");
  Text segmentAfter = Cp936FromUtf8("段 ");
  Text to = Cp936FromUtf8("至");
  Text times = Cp936FromUtf8("×");
  Text days = Cp936FromUtf8("天");
  Text over = Cp936FromUtf8("÷");
  Text equals = Cp936FromUtf8("＝");
  Text total = Cp936FromUtf8("利息合计");
  Text sum = Cp936FromUtf8("各段利息之和");
  std::array<Text, 5> kinds = {Cp936FromUtf8("贷款市场报价利率（LPR）"), Cp936FromUtf8("贷款基准利率"),
                               Cp936FromUtf8("贷款基准利率，2019年8月20日起一年期LPR"),
                               Cp936FromUtf8("固定年利率"),
                               Cp936FromUtf8("迟延履行期间的加倍部分债务利息（法释〔2014〕8号）")};
  Text rounding = Cp936FromUtf8("各段利息按分四舍五入，合计为各段之和；本金以分计，利率为精确值。");
  Text aid = Cp936FromUtf8("本计算单是计算利息的辅助工具；应付数额以生效法律文书和人民法院的计算为准。");
};

const SheetWords& Words() {
  static const SheetWords words;
  return words;
}

// "10000.00元×3.85%（一年期LPR）×59天÷365＝62.23元"; a daily rate has no year.
Text SegmentLine(const InterestSegment& segment, const InterestRequest& request, YearBasis basis) {
  const SheetWords& w = Words();
  Text line = FenText(segment.principalFen) + w.yuan + w.times + RateText(segment.rate, request.lprTerm) +
              w.times + IntegerText(segment.days) + w.days;
  if (segment.rate.form != RateForm::DailyDelay) {
    line += w.over + Text(basis == YearBasis::Days360 ? "360" : "365");
  }
  return line + w.equals + FenText(segment.interestFen) + w.yuan;
}

}  // namespace

Sheet InterestSheet(const InterestRequest& request, const InterestResult& result,
                    const InterestSheetOrigin& origin) {
  const SheetWords& w = Words();
  Sheet sheet;
  sheet.title = w.title;
  sheet.fields.push_back({w.date, origin.date});
  const std::int64_t principalFen = result.segments.empty() ? 0 : result.segments.front().principalFen;
  sheet.fields.push_back({w.principal, FenText(principalFen) + w.yuan});
  sheet.fields.push_back({w.kind, w.kinds[static_cast<std::size_t>(request.kind)]});
  sheet.fields.push_back({w.period, w.from + DayText(request.from) + w.until + DayText(request.to) + w.end});
  sheet.fields.push_back({w.counting, CountingText(result)});
  sheet.fields.push_back({w.program, origin.program});

  for (std::size_t i = 0; i < result.segments.size(); ++i) {
    const InterestSegment& s = result.segments[i];
    SheetSection section;
    section.heading = w.segment + IntegerText(static_cast<std::int64_t>(i) + 1) + w.segmentAfter +
                      DayText(s.from) + w.to + DayText(s.to);
    section.figure = FenText(s.interestFen) + w.yuan;
    section.lines.push_back(SegmentLine(s, request, result.basis));
    sheet.sections.push_back(std::move(section));
  }
  SheetSection total;
  total.heading = w.total;
  total.figure = FenText(result.totalFen) + w.yuan;
  total.words = origin.totalWords;
  total.lines.push_back(w.sum);
  if (result.cap) total.lines.push_back(CapText(*result.cap));
  for (const Text& caveat : CaveatTexts(result)) total.lines.push_back(caveat);
  sheet.sections.push_back(std::move(total));
  sheet.notes = {w.rounding, w.aid};
  return sheet;
}

}  // namespace zorvalin
