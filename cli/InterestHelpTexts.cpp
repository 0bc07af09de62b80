// The help of the commands on interest and its rates.

#include "cli/HelpPieces.h"
#include "cli/HelpTexts.h"

namespace zorvalin::cli {
namespace {

// Shared by both help texts, so the order of the tables is described in one place: a later source
// wins over an earlier one for the same day, and a day it does not mention keeps its row. The
// names in braces are placeholders, which is why both functions hand the joined text to Filled
// instead of returning it directly. The adjacent literals merge into one string with no separator,
// so each line needs its own newline at the end.
constexpr const char* kRateFiles =
    "利率表：内置，其后 {system-data-folder} 和 {user-data-folder} 中的 lpr-cn.csv 与\n"
    "pboc-benchmark-cn.csv，与窗口相同；文件中的行添加或替换同一日的行。\n"
    "Rate tables: the built-in ones, then lpr-cn.csv and pboc-benchmark-cn.csv in {system-data-folder}\n"
    "and {user-data-folder}, as the window reads them; a file's rows add to the table or\n"
    "replace the row of the same day.\n";

}  // namespace

// The first piece is wrapped in std::string because two character pointers cannot be added; the
// literals inside merge before any + runs. A literal without a newline continues the same printed
// line. Descriptions of kinds and options start after 25 columns. Rounding by segment shows in the
// total: two segments of 10.125 yuan become 10.13 each and sum to 20.26, not 20.25. In the --delay
// example, 365 days at 1.75 per ten thousand on 100000 yuan make 6387.50 yuan. EnglishOfRefusal
// names --benchmark-then-lpr and --filed, so renaming either must reach both places.
std::string InterestHelp() {
  return Filled(
      std::string(
          "用法 Usage: zorvalin-cli interest AMOUNT FROM TO KIND [OPTIONS]\n"
          "\n"
          "从起日至止日的利息，按利率或本金变化分段，各段四舍五入到分，合计为各段之和。\n"
          "The interest from FROM to TO, in segments wherever the rate or the principal changes;\n"
          "each segment is rounded half up to the fen, the total is their sum.\n"
          "\n"
          "  AMOUNT  本金（元），至多两位小数 / the principal in yuan, at most two decimals\n"
          "  FROM TO 起日、止日 yyyy-mm-dd 或 yyyymmdd / the period's first and last day\n"
          "\n"
          "计算方式 KIND（选一）/ Kind (one of):\n"
          "  --lpr 1y|5y            LPR（一年期或五年期以上）×倍数＋加点 / the LPR x --times + --plus-bp\n"
          "  --benchmark [TIER]     贷款基准利率×倍数 / the benchmark rate x --times\n"
          "  --benchmark-then-lpr   2019-08-19 前基准利率，其后一年期 LPR，同一倍数 / the benchmark\n"
          "                         to 2019-08-19, then the one-year LPR, one multiplier\n"
          "  --rate PCT             约定年利率（百分数）/ a fixed annual rate in percent\n"
          "  --delay                迟延履行期间的债务利息：2014-08-01 起加倍部分（日万分之1.75），\n"
          "                         此前按法释〔2009〕6号（基准利率×2，含一般债务利息）另计；\n"
          "                         FROM 为生效法律文书确定的履行期间届满之日，TO 为履行完毕之日，\n"
          "                         如 interest 100000 2024-03-31 2025-03-31 --delay /\n"
          "                         interest for delayed performance; FROM is the last day of the\n"
          "                         performance period, TO the day the debt was paid\n"
          "\n"
          "选项 Options:\n"
          "  --times X              倍数，如 1.3、1.5（上浮30%、50%）、4 / the multiplier\n"
          "  --plus-bp N            加点（基点，可为负）/ basis points added, may be negative\n"
          "  --tier TIER            基准利率档次 6m|1y|3y|5y|over5y，默认按期间长度 / the benchmark's\n"
          "                         tier, by default the period's own\n"
          "  --fix-on DATE          （--lpr、--benchmark-then-lpr）全期按该日（如违约行为发生日）的利率 "
          "/\n"
          "                         the rate in force that day (e.g. the breach) for the whole period\n"
          "  --basis 365|360        一年的天数，默认 365 / days a year\n"
          "  --days head|tail|both  算头不算尾（默认）、算尾不算头、算头又算尾 / which end days count\n"
          "  --payment DATE:AMOUNT  部分还款，可重复，或以分号、逗号、空格隔开多笔；先抵利息后抵本金\n"
          "                         （民法典第五百六十一条）/ a partial payment, repeatable or several\n"
          "                         separated by ; , or spaces; settles interest, then principal\n"
          "  --principal-first      还款先抵本金（当事人约定）/ payments settle the principal first, as "
          "agreed\n"
          "  --costs AMOUNT         实现债权的费用，还款最先抵充 / costs of enforcing the claim, settled "
          "first\n"
          "  --contract-date DATE   （--rate）民间借贷合同成立日：按法释〔2020〕17号计受保护的利息 /\n"
          "                         the private-lending contract's day: the interest the law protects\n"
          "  --filed DATE           起诉日，2020-08-20 前成立的合同从该日起按起诉时 LPR 的四倍 /\n"
          "                         the filing day, for a contract made before 2020-08-20\n"
          "  --exclude FROM:TO      （--delay）停止计算期间（两端都计），可重复 / days left out, "
          "repeatable\n"
          "  --ordinary KIND        （--delay）一般债务利息，按 "
          "lpr1y|lpr5y|benchmark|benchmark-then-lpr|\n"
          "                         rate:PCT，自 2014-08-01 起 / the ordinary part, from 2014-08-01\n"
          "  --ordinary-times X, --ordinary-plus-bp N, --ordinary-tier TIER, --ordinary-fix-on DATE\n"
          "                         一般债务利息的倍数、加点、档次、利率确定日 / its own options\n"
          "  --json                 输出一行 JSON / one JSON object instead\n"
          "  -h, --help             显示本说明 / show this help\n"
          "\n"
          "输出各段和各笔还款（以制表符分隔）、合计、计日方式、抵充顺序和尚欠的本金与利息；\n"
          "提示（如超出所收录的 LPR）写到标准错误。\n"
          "Prints the segments and payments (tab-separated), the total, how days were counted, the\n"
          "order payments were settled in and what is still owed; caveats go to standard error.\n"
          "\n") +
      kRateFiles + "\n" + kExitStatus);
}

// Built like the interest help: the leading std::string makes each + to its right a string append,
// including the literal after kRateFiles that opens with a blank line. The table sources come
// before the options here, since what this command prints depends directly on them, while the
// interest help puts them after its options. The exit status closes both texts. The whole is
// joined before Filled sees it, so the placeholders inside kRateFiles are covered as well.
std::string RatesHelp() {
  return Filled(
      std::string("用法 Usage: zorvalin-cli rates [--json]\n"
                  "\n"
                  "显示所收录的最新 LPR 和贷款基准利率，以及各表的来源。\n"
                  "Shows the newest LPR and benchmark rates held, and where each table comes from.\n"
                  "\n") +
      kRateFiles +
      "\n"
      "选项 Options:\n"
      "  --json                 输出一行 JSON / one JSON object instead\n"
      "  -h, --help             显示本说明 / show this help\n"
      "\n" +
      kExitStatus);
}

}  // namespace zorvalin::cli
