#pragma once
// The procedural periods court staff count most often, each with its length
// and the law and article that set it: one table, which the date page's list
// 常用期间 and zorvalin-cli's --period read alike. Texts are code page 936.

#include <span>
#include <string_view>

#include "dates/Periods.h"
#include "text/Text.h"

namespace zorvalin {

struct CommonPeriod {
  std::string_view key;  // "retrial": the name zorvalin-cli takes, ASCII
  Text name;             // "申请再审"
  Period period;         // 6 个月
  bool minimum;          // the law sets the shortest period; a court may set a longer one
  Text law;              // "民事诉讼法"
  Text article;          // "第二百一十六条"
};

// In the order of the page's list.
std::span<const CommonPeriod> CommonPeriods();

// The period whose key or name (code page 936) this is; null for none.
const CommonPeriod* FindCommonPeriod(std::string_view keyOrName);

// "15日", or "不少于15日" for a minimum.
Text CommonPeriodLength(const CommonPeriod& period);

// "民事判决上诉 15日": an item of the page's list.
Text CommonPeriodItem(const CommonPeriod& period);

// "民事诉讼法第一百七十一条".
Text CommonPeriodBasis(const CommonPeriod& period);

}  // namespace zorvalin
