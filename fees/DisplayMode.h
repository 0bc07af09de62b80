#pragma once
// The two options of the fee pages. The values are the indexes of the items
// in their drop-down lists.

namespace zorvalin {

enum class DisplayMode { Plain = 0, Chinese = 1, Bill = 2 };  // 小写金额, 大写金额, 票据大写

enum class PaymentMode { Full = 0, Half = 1 };  // 全额交纳, 减半交纳

}  // namespace zorvalin
