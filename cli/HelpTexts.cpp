#include "cli/HelpTexts.h"

#include <string_view>
#include <utility>

#include "bases/BaseAmounts.h"
#include "text/PlatformFiles.h"

namespace zorvalin::cli {
namespace {

constexpr const char* kExitStatus =
    "退出状态 Exit status:\n"
    "  0  成功 / ok\n"
    "  1  有输入被拒绝，或设置库无法读写 / some input was refused, or the settings store could not\n"
    "     be read or written\n"
    "  2  用法有误 / usage error\n"
    "  3  无法写入标准输出或标准错误，运行中止 / standard output or standard error could not be\n"
    "     written; the run stopped\n";

constexpr const char* kFeeOptions =
    "  --half                 减半交纳：三项案件受理费减半 / halve the three case acceptance fees\n"
    "  --chinese              大写金额：费用以中文数字显示 / show the fees in Chinese numerals\n"
    "  --words plain|chinese|bill\n"
    "                         费用的写法：小写金额、大写金额或票据大写（人民币壹万元整）/ how the\n"
    "                         fees are written: figures, Chinese numerals, or the bill words\n"
    "  --divorce-base N       离婚案件基数（{divorce-range}），代替设置库中的 / the divorce base "
    "({divorce-range})\n"
    "                         instead of the stored one\n"
    "  --personality-base N   人格权侵权案件基数（{personality-range}），代替设置库中的 / the "
    "personality-rights\n"
    "                         base ({personality-range}) instead of the stored one\n";

// The base amounts' ranges and defaults put in, as bases/ holds them.
std::string Filled(std::string text) {
  const BaseAmounts defaults = DefaultBases();
  const std::pair<std::string_view, std::string> values[] = {
      {"{divorce-range}", std::to_string(kDivorceBaseMin) + "-" + std::to_string(kDivorceBaseMax)},
      {"{personality-range}",
       std::to_string(kPersonalityBaseMin) + "-" + std::to_string(kPersonalityBaseMax)},
      {"{divorce-default}", std::to_string(defaults.divorceBase)},
      {"{personality-default}", std::to_string(defaults.personalityBase)},
      {"{system-data-folder}", SystemDataFolderNamed()},
      {"{user-data-folder}", UserDataFolderNamed()}};
  for (const auto& [name, value] : values) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
      text.replace(at, name.size(), value);
    }
  }
  return text;
}

// The store, or an installation's two.
std::string StoreList(const StoreLocations& stores) {
  if (stores.userStore.empty()) return "设置库 Settings store: " + stores.machineStore + "\n";
  return "全机设置库 Machine-wide settings store: " + stores.machineStore +
         "\n"
         "本用户的设置库 This user's own store: " +
         stores.userStore + "\n";
}

std::string StoreLine(const StoreLocations& stores) {
  if (stores.userStore.empty()) {
    return "未给出的基数从设置库读取（只读，不创建；尚无设置库时按默认基数 {divorce-default} 和 "
           "{personality-default}）/ Bases not\n"
           "given are read from the settings store (read only, never created; with no store yet, the\n"
           "defaults {divorce-default} and {personality-default}): " +
           stores.machineStore + "\n";
  }
  return "未给出的基数从设置库读取（只读，不创建）：本用户有自己的设置库时读它，否则读全机设置库；\n"
         "尚无设置库时按默认基数 {divorce-default} 和 {personality-default}。\n"
         "Bases not given are read from the settings store (read only, never created): this user's\n"
         "own when they have one, else the machine-wide one; with no store yet, the defaults "
         "{divorce-default} and {personality-default}.\n" +
         StoreList(stores);
}

// Who writes which store, for an installation's two.
std::string WhoWrites(const StoreLocations& stores) {
  if (stores.userStore.empty()) return "";
  return "全机设置库由管理员（root）写入，所有用户读取；无权写入它的用户，--set 写入其自己的\n"
         "设置库，此后该用户读它。\n"
         "The machine-wide store is written by an administrator (root) and read by every user; a\n"
         "user who may not write it gets a store of their own from --set, and reads it from then on.\n";
}

}  // namespace

std::string MainHelp(const StoreLocations& stores) {
  return Filled(
      std::string(
          "用法 Usage: zorvalin-cli COMMAND [OPTIONS]\n"
          "\n"
          "诉讼费用和期间计算 / litigation fees and deadline dates, as Zorvalin's window computes them\n"
          "\n"
          "命令 Commands:\n"
          "  fee AMOUNT…        各金额的案件受理费和申请费 / the six fees of each amount\n"
          "  date START COUNT   起算日加日数、月数或年数的届满日 / the day a period of COUNT days,\n"
          "                     months or years after START ends\n"
          "  days FROM TO       两日之间的日数、工作日和休息日 / the days, working days and days\n"
          "                     off between two dates\n"
          "  batch              逐行计算标准输入中的 CSV / fees or deadlines for each CSV line on\n"
          "                     standard input\n"
          "  bases              显示或设定收费基数 / show or set the base amounts\n"
          "  interest AMOUNT FROM TO\n"
          "                     一段期间的利息 / the interest of a period\n"
          "  rates              所用的 LPR 和贷款基准利率 / the LPR and benchmark rates in use\n"
          "\n"
          "每个命令都有 --help / Every command takes --help.\n"
          "  --version          显示版本 / show the version\n"
          "\n") +
      kExitStatus + "\n" + StoreList(stores));
}

std::string FeeHelp(const StoreLocations& stores) {
  return Filled(
      std::string("用法 Usage: zorvalin-cli fee AMOUNT… [--half] [--chinese] [--divorce-base N]\n"
                  "                             [--personality-base N] [--words plain|chinese|bill]\n"
                  "                             [--working] [--json]\n"
                  "\n"
                  "各金额的案件受理费（财产、离婚、人格权）和申请费（执行、保全、支付令），与窗口所示相同。\n"
                  "The case acceptance fees (property, divorce, personality rights) and the application\n"
                  "fees (execution, preservation, payment order) of each amount, as the window shows them.\n"
                  "\n"
                  "金额按金额框的规则读取：最多 11 位，十进制数，大于 0。\n"
                  "Amounts are read as the amount boxes read them: at most 11 places, a decimal number,\n"
                  "greater than 0.\n"
                  "\n"
                  "选项 Options:\n") +
      kFeeOptions +
      "  --working              每项费用下列出计算过程（与窗口结果按钮的提示相同）/ under each fee, how\n"
      "                         it was reached, as the window's result buttons show it\n"
      "  --json                 每个金额输出一行 JSON / one JSON object a line for each amount\n"
      "  -h, --help             显示本说明 / show this help\n"
      "\n" +
      StoreLine(stores) + "\n" + kExitStatus);
}

std::string DateHelp() {
  return Filled(
      std::string(
          "用法 Usage: zorvalin-cli date START COUNT [--unit day|month|year] [--json]\n"
          "            zorvalin-cli date START --period NAME [--json]\n"
          "            zorvalin-cli date --list-periods [--json]\n"
          "\n"
          "从起算日的第二日起计算期间，得出届满日、星期、标记（假日、节日）和顺延说明。\n"
          "按月、年计算的，到期月的对应日为最后一日；没有对应日的，为该月末日（民法典第二百零二条）。\n"
          "Counts a period from the day after START: the resulting day, its weekday, its marks\n"
          "(weekend, holidays) and the deadline line (whether the day is a day off and, if so,\n"
          "the working day the period runs to), as the window's date page shows them. A period of\n"
          "months or years ends on the corresponding day of the final month, or on that month's\n"
          "last day when it has none (Civil Code art. 202): 2026-01-31 + 1 month is 2026-02-28.\n"
          "\n"
          "  START   起算日 yyyy-mm-dd 或 yyyymmdd，1601-01-01 至 9999-12-31 / the start date\n"
          "  COUNT   日数、月数或年数，整数，可为负 / the count, a whole number, may be negative\n"
          "\n"
          "输出四行：日期、星期、标记（无标记时为空行）、顺延说明；--period 另加一行依据。\n"
          "Prints four lines: the date, its weekday, its marks (an empty line when there are none),\n"
          "the deadline line; --period adds a line with the law and article. --json adds deadline,\n"
          "the extended deadline as yyyy-mm-dd, and unit.\n"
          "\n"
          "节假日安排：内置各年，其后 {system-data-folder}holidays-cn.csv 和\n"
          "{user-data-folder}holidays-cn.csv，与窗口相同。\n"
          "Holiday arrangements: the built-in years, then {system-data-folder}holidays-cn.csv and\n"
          "{user-data-folder}holidays-cn.csv, as the window reads them.\n"
          "\n"
          "选项 Options:\n"
          "  --unit day|month|year  期间单位：日（默认）、月、年 / the unit of COUNT, day by default\n"
          "  --period NAME          常用期间（名称或中文名），定出期间长度 / a common period, by its\n"
          "                         name or its Chinese name, which sets count and unit\n"
          "  --list-periods         列出常用期间及其法律依据 / list the common periods with their\n"
          "                         law and article\n"
          "  --json                 输出一行 JSON / one JSON object instead\n"
          "  -h, --help             显示本说明 / show this help\n"
          "\n") +
      kExitStatus);
}

std::string DaysHelp() {
  return std::string(
             "用法 Usage: zorvalin-cli days FROM TO [--json]\n"
             "\n"
             "起日之后至止日（含）的日数，其中的工作日和休息日（按国务院节假日安排，含调休），\n"
             "以及其中未收录节假日安排、仅按周末计的年份。止日早于起日时各数为负。\n"
             "The calendar days after FROM up to and including TO (FROM itself not counted, as in a\n"
             "period), the working days and the days off among them by the official holiday\n"
             "arrangements (weekend days made working days included), and the years among them that\n"
             "the arrangements held do not cover, where only the ordinary week counts. When TO comes\n"
             "before FROM, the counts are negative.\n"
             "\n"
             "  FROM TO 起日、止日 yyyy-mm-dd 或 yyyymmdd / the two dates\n"
             "\n"
             "节假日安排与 date 相同 / Holiday arrangements as for date.\n"
             "\n"
             "选项 Options:\n"
             "  --json                 输出一行 JSON / one JSON object instead\n"
             "  -h, --help             显示本说明 / show this help\n"
             "\n") +
         kExitStatus;
}

std::string BatchHelp(const StoreLocations& stores) {
  return Filled(
      std::string("用法 Usage: zorvalin-cli batch [--half] [--chinese] [--divorce-base N]\n"
                  "                          [--personality-base N] [--words plain|chinese|bill]\n"
                  "                          [--json] < INPUT.csv\n"
                  "\n"
                  "从标准输入读 CSV：每行一个金额，或“起算日,天数[,单位]”（单位 day、month 或 year，\n"
                  "默认 day）；首行不含数字时为表头。\n"
                  "Reads CSV on standard input: one amount, or START,COUNT[,UNIT] (UNIT day, month or year,\n"
                  "day by default), a line; a first line without any digit is a header.\n"
                  "每行至多 64 KiB（65536 字节），更长的行不读入，作为被拒绝的行。\n"
                  "A line holds at most 64 KiB (65536 bytes); a longer one is refused unread.\n"
                  "每个输入行计算后即输出一行，次序不变；被拒绝的行在 error 栏说明原因，其余行照常计算。\n"
                  "Writes one line for each input line, in order, as soon as it is computed; a refused\n"
                  "line says why in its error field, and the run goes on.\n"
                  "\n"
                  "CSV 输出的首行是表头 / The CSV output starts with this header:\n"
                  "  amount,amount_text,property,divorce,personality,execution,preservation,payment_order,\n"
                  "  start,days,date,date_text,weekday,marks,error,deadline,deadline_text,unit\n"
                  "\n"
                  "选项 Options (金额行使用 / for the amount lines):\n") +
      kFeeOptions +
      "  --json                 每行输出 JSON，不输出 CSV / one JSON object a line instead of CSV\n"
      "  -h, --help             显示本说明 / show this help\n"
      "\n" +
      StoreLine(stores) + "\n" + kExitStatus);
}

std::string BasesHelp(const StoreLocations& stores) {
  return Filled(
      std::string(
          "用法 Usage: zorvalin-cli bases [--set DIVORCE PERSONALITY] [--init | --repair] [--json]\n"
          "\n"
          "显示程序所用的收费基数及其来源；--set 按“起算基数设定”的范围检查后写入设置库。\n"
          "Shows the base amounts the program uses and whose they are; --set checks new ones with\n"
          "the ranges and messages of the base amount dialog and writes them to the settings store.\n") +
      WhoWrites(stores) +
      "\n"
      "选项 Options:\n"
      "  --set DIVORCE PERSONALITY  离婚案件基数 {divorce-range}，人格权侵权案件基数 {personality-range} /\n"
      "                             the divorce base ({divorce-range}) and the personality-rights\n"
      "                             base ({personality-range})\n"
      "  --init                     全机设置库尚无基数时以默认基数 {divorce-default} 和 "
      "{personality-default} 建立，已有的不改\n"
      "                             （安装时运行）/ make the machine-wide store with the\n"
      "                             defaults {divorce-default} and {personality-default} where it holds "
      "none; amounts stored\n"
      "                             are never changed (run at install)\n"
      "  --repair                   设置库损坏或不是设置库文件时，将其改名留存（.damaged-日期），\n"
      "                             新建设置库并写入默认基数或 --set 所给基数 / set a damaged\n"
      "                             or foreign store aside (renamed .damaged-DATE, never\n"
      "                             deleted) and make a new one with the defaults or the\n"
      "                             --set figures\n"
      "  --json                     输出一行 JSON / one JSON object instead\n"
      "  -h, --help                 显示本说明 / show this help\n"
      "\n" +
      StoreList(stores) + "\n" + kExitStatus);
}

namespace {

constexpr const char* kRateFiles =
    "利率表：内置，其后 {system-data-folder} 和 {user-data-folder} 中的 lpr-cn.csv 与\n"
    "pboc-benchmark-cn.csv，与窗口相同；文件中的行添加或替换同一日的行。\n"
    "Rate tables: the built-in ones, then lpr-cn.csv and pboc-benchmark-cn.csv in {system-data-folder}\n"
    "and {user-data-folder}, as the window reads them; a file's rows add to the table or\n"
    "replace the row of the same day.\n";

}  // namespace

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
