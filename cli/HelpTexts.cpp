#include "cli/HelpTexts.h"

namespace zorvalin::cli {
namespace {

constexpr const char* kExitStatus =
    "退出状态 Exit status:\n"
    "  0  成功 / ok\n"
    "  1  有输入被拒绝，或设置库无法读写 / some input was refused, or the settings store could not\n"
    "     be read or written\n"
    "  2  用法有误 / usage error\n";

constexpr const char* kFeeOptions =
    "  --half                 减半交纳：三项案件受理费减半 / halve the three case acceptance fees\n"
    "  --chinese              大写金额：费用以中文数字显示 / show the fees in Chinese numerals\n"
    "  --divorce-base N       离婚案件基数（50-300），代替设置库中的 / the divorce base (50-300)\n"
    "                         instead of the stored one\n"
    "  --personality-base N   人格权侵权案件基数（100-500），代替设置库中的 / the personality-rights\n"
    "                         base (100-500) instead of the stored one\n";

std::string StoreLine(const std::string& storePath) {
  return "未给出的基数从设置库读取（只读，不创建）/ Bases not given are read from the settings store\n"
         "(read only, never created): " +
         storePath + "\n";
}

}  // namespace

std::string MainHelp(const std::string& storePath) {
  return std::string(
             "用法 Usage: zorvalin-cli COMMAND [OPTIONS]\n"
             "\n"
             "诉讼费用和期间计算 / litigation fees and deadline dates, as Zorvalin's window computes them\n"
             "\n"
             "命令 Commands:\n"
             "  fee AMOUNT…        各金额的案件受理费和申请费 / the six fees of each amount\n"
             "  date START DAYS    起算日加天数的届满日 / the day DAYS days after START\n"
             "  batch              逐行计算标准输入中的 CSV / fees or deadlines for each CSV line on\n"
             "                     standard input\n"
             "  bases              显示或设定收费基数 / show or set the base amounts\n"
             "\n"
             "每个命令都有 --help / Every command takes --help.\n"
             "  --version          显示版本 / show the version\n"
             "\n") +
         kExitStatus + "\n" + "设置库 Settings store: " + storePath + "\n";
}

std::string FeeHelp(const std::string& storePath) {
  return std::string(
             "用法 Usage: zorvalin-cli fee AMOUNT… [--half] [--chinese] [--divorce-base N]\n"
             "                             [--personality-base N] [--json]\n"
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
         "  --json                 每个金额输出一行 JSON / one JSON object a line for each amount\n"
         "  -h, --help             显示本说明 / show this help\n"
         "\n" +
         StoreLine(storePath) + "\n" + kExitStatus;
}

std::string DateHelp() {
  return std::string(
             "用法 Usage: zorvalin-cli date START DAYS [--json]\n"
             "\n"
             "从起算日的第二日起计算天数，得出届满日、星期和标记（假日、节日）。\n"
             "Counts DAYS days from the day after START: the resulting day, its weekday and its marks\n"
             "(weekend, holidays), as the window's date page shows them.\n"
             "\n"
             "  START   起算日 yyyy-mm-dd 或 yyyymmdd，1601-01-01 至 9999-12-31 / the start date\n"
             "  DAYS    天数，整数，可为负 / the day count, a whole number, may be negative\n"
             "\n"
             "输出三行：日期、星期、标记（无标记时为空行）。\n"
             "Prints three lines: the date, its weekday, its marks (an empty line when there are none).\n"
             "\n"
             "选项 Options:\n"
             "  --json                 输出一行 JSON / one JSON object instead\n"
             "  -h, --help             显示本说明 / show this help\n"
             "\n") +
         kExitStatus;
}

std::string BatchHelp(const std::string& storePath) {
  return std::string(
             "用法 Usage: zorvalin-cli batch [--half] [--chinese] [--divorce-base N]\n"
             "                          [--personality-base N] [--json] < INPUT.csv\n"
             "\n"
             "从标准输入读 CSV：每行一个金额，或“起算日,天数”；首行不含数字时为表头。\n"
             "Reads CSV on standard input: one amount, or START,DAYS, a line; a first line without any\n"
             "digit is a header.\n"
             "每个输入行输出一行，次序不变；被拒绝的行在 error 栏说明原因，其余行照常计算。\n"
             "Writes one line for each input line, in order; a refused line says why in its error\n"
             "field, and the run goes on.\n"
             "\n"
             "CSV 输出的首行是表头 / The CSV output starts with this header:\n"
             "  amount,amount_text,property,divorce,personality,execution,preservation,payment_order,\n"
             "  start,days,date,date_text,weekday,marks,error\n"
             "\n"
             "选项 Options (金额行使用 / for the amount lines):\n") +
         kFeeOptions +
         "  --json                 每行输出 JSON，不输出 CSV / one JSON object a line instead of CSV\n"
         "  -h, --help             显示本说明 / show this help\n"
         "\n" +
         StoreLine(storePath) + "\n" + kExitStatus;
}

std::string BasesHelp(const std::string& storePath) {
  return std::string(
             "用法 Usage: zorvalin-cli bases [--set DIVORCE PERSONALITY] [--json]\n"
             "\n"
             "显示程序所用的收费基数；--set 按“起算基数设定”的范围检查后写入设置库。\n"
             "Shows the base amounts the program uses; --set checks new ones with the ranges and\n"
             "messages of the base amount dialog and writes them to the settings store.\n"
             "\n"
             "选项 Options:\n"
             "  --set DIVORCE PERSONALITY  离婚案件基数 50-300，人格权侵权案件基数 100-500 /\n"
             "                             the divorce base (50-300) and the personality-rights\n"
             "                             base (100-500)\n"
             "  --json                     输出一行 JSON / one JSON object instead\n"
             "  -h, --help                 显示本说明 / show this help\n"
             "\n"
             "设置库 Settings store: ") +
         storePath + "\n\n" + kExitStatus;
}

}  // namespace zorvalin::cli
