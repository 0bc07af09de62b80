/*
 * Builds the --help texts, each one string in Chinese and English. A command's function joins its
 * fixed text with shared pieces: the fee options, the lines about the settings stores and the exit
 * status. The pieces may hold names in braces, so the joined text goes through Filled as the last
 * step, and such a piece must not be printed by itself. What is said of the stores depends on
 * whether StoreLocations names a user store. Limits written out as plain figures do not follow the
 * code.
 */
#include "cli/HelpTexts.h"

#include "bases/BaseAmounts.h"
#include "cli/HelpPieces.h"

namespace zorvalin::cli {
namespace {

// Shared by FeeHelp and BatchHelp, so an option listed here must be taken by both commands;
// --working, which the batch help does not list, stands in FeeHelp instead. The ranges are names
// in braces that the user of this text has to pass through Filled.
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

// The store, or an installation's two.
std::string StoreList(const StoreLocations& stores) {
  // An empty userStore means that one store serves alone; its path is then given without the
  // machine-wide label.
  if (stores.userStore.empty()) return "设置库 Settings store: " + stores.machineStore + "\n";
  return "全机设置库 Machine-wide settings store: " + stores.machineStore +
         "\n"
         "本用户的设置库 This user's own store: " +
         stores.userStore + "\n";
}

// Tells where bases not given on the command line come from. The defaults stay as names in braces,
// so the caller must fill the result. With two stores the text states the order of reading, the
// user's own first and the machine-wide one second, and then lists both paths.
std::string StoreLine(const StoreLocations& stores) {
  if (stores.userStore.empty()) {
    // A single store's path ends the sentence here, so StoreList is not needed.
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
  // With one store there is no question of who writes which, and the empty text drops the
  // paragraph from BasesHelp.
  if (stores.userStore.empty()) return "";
  return "全机设置库由管理员（root）写入，所有用户读取；无权写入它的用户，--set 写入其自己的\n"
         "设置库，此后该用户读它。\n"
         "The machine-wide store is written by an administrator (root) and read by every user; a\n"
         "user who may not write it gets a store of their own from --set, and reads it from then on.\n";
}

}  // namespace

// The list of commands is written by hand, so a new command needs its line here as well.
std::string MainHelp(const StoreLocations& stores) {
  // The first literal is wrapped in std::string because kExitStatus is a plain pointer, and two
  // pointers cannot be joined with +. Inside the wrapper no + is needed, as the language joins
  // neighbouring literals itself.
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

// The limits told here, 11 places and greater than 0, are those that RefusedAmountMessage words
// when an amount breaks them, so the two texts have to agree.
std::string FeeHelp(const StoreLocations& stores) {
  // kFeeOptions and StoreLine bring names in braces with them, so Filled has to take the whole sum
  // and not the first literal alone.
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

// The date range and the four output lines restate what DeadlineFigures accepts and the order of
// kDeadlineLineKeys, so a change there has to be carried over here. The example shows the month
// rule: February 2026 has no 31st, so one month from 2026-01-31 ends on the 28th.
std::string DateHelp() {
  // The folder names stand directly before holidays-cn.csv, so the values put in for them have to
  // end in their own separator.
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

// The text promises that FROM is left out and TO counted: from 2026-03-02 to 2026-03-05 that is 3
// days, the 3rd, 4th and 5th.
std::string DaysHelp() {
  // There are no names in braces here, so the text is returned without Filled; one added later
  // would be printed as it stands. The std::string is still needed to add kExitStatus to a
  // literal.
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

// The CSV header is written out by hand: the 8 kFeeKeys, the 6 kDeadlineKeys, error, the 2
// kExtendedDeadlineKeys and kUnitKey, 18 columns in all. It has to be changed together with those
// keys. The 64 KiB is likewise a copy, of kMaxLineBytes: 64 * 1024 = 65536.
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

// The ranges and defaults are names in braces, so this text and the fee options show the same
// limits. The divorce base comes first in --set: both values are plain numbers, and their order is
// all that tells them apart.
std::string BasesHelp(const StoreLocations& stores) {
  // The line break after the WhoWrites paragraph belongs to the next literal, so the options are
  // set off by a blank line whether the paragraph is there or empty.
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

}  // namespace zorvalin::cli
