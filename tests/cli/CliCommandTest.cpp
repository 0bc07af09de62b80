// zorvalin-cli's command lines with their exact output, error output and exit
// status, run in-process against a store of each test's own. Every row also
// checks that the store is left as it was, or, for bases --set, holds what
// was set.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "tests/cli/CliTestSupport.h"
#include "tests/settings/StoreTestSupport.h"

namespace zorvalin {
namespace {

using test::StoreState;

// The store lies one folder below the test's folder; messages name it by
// this placeholder, replaced with the real path.
constexpr const char* kStore = "@STORE@";

// Each row is one run of the program: the command line, its input and the store before it, then
// what the run must leave behind. The fields are filled by position, with the row's name first, so
// a field added anywhere but at the end shifts the values of every row.
struct CommandCase : test::NamedRow {
  std::vector<std::string> args;
  // Standard input, which only the batch rows fill. Line breaks are written out, since CR LF ends
  // and a missing last break are cases of their own.
  std::string in;
  // The store made before the run. None means that neither the file nor its folder exists, which
  // is not the same as a store without the wanted key: for fee the first gives the default bases
  // and status 0, the second an error and status 1.
  StoreState store;
  // Compared whole once kStore is replaced, so trailing blanks such as the one in "假日 国庆节 " count.
  std::string out;
  std::string err;
  // 0 when everything asked for was done, 1 when a figure, a line or the store was refused, 2 when
  // the command line itself was wrong, in which case the error ends with a pointer to --help. One
  // bad amount among good ones is enough for 1.
  int status;
  // The --init rows set it too, as they make a missing store or must keep the amounts of one
  // already there. Where it is empty the test demands an unchanged store.
  std::optional<BaseAmounts> storedAfter = std::nullopt;  // only bases --set changes the store
};

// Builds the plain output of one amount. fees must hold six texts in the order property, divorce,
// personality, execution, preservation, payment order, since they are taken by index with no
// check. The texts go in as given, so the same helper serves figures, Chinese words and bill
// words.
std::string FeeBlock(const std::string& amount, const std::string& amountText,
                     const std::vector<std::string>& fees) {
  // The amount is echoed as typed, so " 0.5" gives two spaces after the label. The block ends with
  // its last line's break and no blank line; the row with two amounts puts the blank line between
  // its blocks itself.
  return "标的金额 " + amount + " " + amountText + "\n财产案件 " + fees[0] + "\n离婚案件(涉及财产) " +
         fees[1] + "\n人格权侵权损害赔偿 " + fees[2] + "\n执行案件 " + fees[3] + "\n财产保全 " + fees[4] +
         "\n支付令 " + fees[5] + "\n";
}

// The message has the program's name, the Chinese text, a slash and the English text. CSV and JSON
// results repeat it without the leading "zorvalin-cli: " and without the line break.
const std::string kNotANumberAbc = "zorvalin-cli: 金额“abc”不是数字 / the amount 'abc' is not a number\n";
// No store at all (a build run from source): the defaults, said once.
const std::string kDefaultsUsed =
    "zorvalin-cli: 尚无设置库 @STORE@，按默认基数计算（离婚50元、人格权100元） / no settings store at "
    "@STORE@; "
    "the default bases, 50 and 100 yuan, were used\n";
// The fees of 1 yuan with the default bases.
const std::string kFeesOfOneYuan =
    "标的金额 1 一元\n财产案件 50.00\n离婚案件(涉及财产) 50.00\n人格权侵权损害赔偿 100.00\n执行案件 50.00\n"
    "财产保全 30.00\n支付令 16.67\n";
// A misuse of the command line, so the status is 2 and the second line names the help of the
// command concerned. Nothing is set: the row that uses this text starts without a store and must
// find none afterwards.
const std::string kInitWithSet =
    "zorvalin-cli: --init 与 --set 不能同用 / --init and --set cannot be used together\n"
    "详见 See: zorvalin-cli bases --help\n";
// Whose amounts `bases` shows: one store used alone is the machine's.
const std::string kMachineSource = "基数取自本机共用的设置库 @STORE@\n";
// A store that cannot be read at all (busy past the timeout, damaged, not a
// store) gives its own error, as the window's read does.
const std::string kUnreadableStore =
    "zorvalin-cli: 读取设置库 @STORE@ 失败：Failed to get data for 'lihun' / cannot read the settings store "
    "@STORE@: Failed to get data for 'lihun'\n";
// The message names the range and not the figure, so 49 and 301 give the same text. The
// --divorce-base option of fee and batch and the first value of bases --set all share it.
const std::string kDivorceRange =
    "zorvalin-cli: 离婚案件收费基数设定高于或低于法定数，操作被退回。 / the divorce base must lie between 50 "
    "and 300 yuan; nothing was done\n";
// With two figures given it is seen only once the divorce figure has passed: --set 300 501 gives
// this text, --set 40 600 the divorce one. A figure that is good for the other kind does not help,
// as 50 is refused here.
const std::string kPersonalityRange =
    "zorvalin-cli: 人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。 / the personality-rights base "
    "must lie between 100 and 500 yuan; nothing was done\n";
// Covers letters, a decimal figure such as 100.5 and a trailing space as in "60 ". An empty or
// all-space text is told apart by a message of its own.
const std::string kNotAnInteger =
    "zorvalin-cli: 出错，请确认输入的是小写数字。操作被退回。 / a base amount must be a whole number written "
    "in "
    "digits; nothing was done\n";
// Amount lines and date lines share these 18 columns. An amount fills the first eight, a date
// leaves those empty and uses start to marks and deadline to unit, and a refusal puts its text in
// error, the fifteenth. An edited row must therefore keep 17 separators outside quotes. The header
// is printed even when the input is only a header line, but not with --json and not when a given
// base is refused.
const std::string kBatchHeader =
    "amount,amount_text,property,divorce,personality,execution,preservation,payment_order,start,days,date,"
    "date_text,weekday,marks,error,deadline,deadline_text,unit\n";

// batch reads lines of at most 64 KiB (65536 bytes, the line break not
// counted); a longer one is refused as a line.
const std::string kLongestLine(65536, 'x');
// Has no program name before it, since it is used only inside results, in the error column or the
// JSON error. The refused line itself is not repeated there, unlike a refused amount.
const std::string kLineTooLong =
    "此行超过 65536 字节，未读取 / the line is longer than 65536 bytes and was not read";
const std::string kLineTooLongJson = "{\"error\":\"" + kLineTooLong + "\"}\n";
// A line of exactly 65536 bytes is still within the limit, so it is read and then refused for the
// amount box's 11 places, with its text appearing three times in the result. One byte more gives
// kLineTooLongJson instead. A CR before the line break is not counted either.
const std::string kLongestLineJson = "{\"amount\":\"" + kLongestLine + "\",\"error\":\"金额“" + kLongestLine +
                                     "”超过金额框的 11 位 / the amount '" + kLongestLine +
                                     "' is longer than the amount box's 11 places\"}\n";
// The results of 1 yuan with the bases 50 and 100. Placed around a refused line they show that
// batch goes on after it. The payment order fee is a third of the property fee, 50/3, rounded to
// 16.67. The ten empty columns after it belong to dates and errors.
const std::string kOneCsv = "1,一元,50.00,50.00,100.00,50.00,30.00,16.67,,,,,,,,,,\n";
// JSON leaves out the date and error keys where CSV has empty columns, and gives the figures as
// strings, which keeps the two decimals of "50.00".
const std::string kOneJson =
    "{\"amount\":\"1\",\"amount_text\":\"一元\",\"property\":\"50.00\",\"divorce\":\"50.00\","
    "\"personality\":\"100.00\",\"execution\":\"50.00\",\"preservation\":\"30.00\",\"payment_order\":"
    "\"16.67\"}\n";

// The date page's deadline lines of the days below.
const std::string kNationalDayTo8 = "届满日逢国庆节假期，顺延至2007年10月8日 星期一";
// Told when the resulting day is itself the deadline. A year without recorded arrangements adds a
// remark in brackets after this text, which the row for 9999 spells out in full.
const std::string kWorkingDay = "届满日为工作日，无需顺延";

// For 150000 yuan the property fee is 50 + 90000×2.5% + 50000×2% = 3300, and the payment order a
// third of it, 1100. --half turns the first three fees into 1650, 25 and 425 and leaves the other
// three alone. A base not given comes from the store: with the Court store and --divorce-base 50,
// 250000 yuan gives a divorce fee of 50 + 50000×0.5% = 300. With both bases given, or with a
// refused amount, a missing store brings no notice.
const CommandCase kFeeCases[] = {
    {"ReadmeFee",
     {"fee", "150000"},
     "",
     StoreState::Defaults,
     "标的金额 150000 一十五万元\n"
     "财产案件 3300.00\n"
     "离婚案件(涉及财产) 50.00\n"
     "人格权侵权损害赔偿 850.00\n"
     "执行案件 2150.00\n"
     "财产保全 1270.00\n"
     "支付令 1100.00\n",
     "",
     0},
    {"HalfAndChinese",
     {"fee", "--half", "150000", "--chinese"},
     "",
     StoreState::Defaults,
     FeeBlock(
         "150000", "一十五万元",
         {"一千六百五十元", "二十五元", "四百二十五元", "二千一百五十元", "一千二百七十元", "一千一百元"}),
     "",
     0},
    {"HalfPlain",
     {"fee", "150000", "--half"},
     "",
     StoreState::Defaults,
     FeeBlock("150000", "一十五万元", {"1650.00", "25.00", "425.00", "2150.00", "1270.00", "1100.00"}),
     "",
     0},
    {"StoredCourtBases",
     {"fee", "250000"},
     "",
     StoreState::Court,
     FeeBlock("250000", "二十五万元", {"5050.00", "370.00", "1550.00", "3650.00", "1770.00", "1683.33"}),
     "",
     0},
    {"GivenBasesNeedNoStore",
     {"fee", "150000", "--divorce-base", "300", "--personality-base=500"},
     "",
     StoreState::None,
     FeeBlock("150000", "一十五万元", {"3300.00", "300.00", "1250.00", "2150.00", "1270.00", "1100.00"}),
     "",
     0},
    {"GivenDivorceBaseWithStoredPersonalityBase",
     {"fee", "250000", "--divorce-base", "50"},
     "",
     StoreState::Court,
     FeeBlock("250000", "二十五万元", {"5050.00", "300.00", "1550.00", "3650.00", "1770.00", "1683.33"}),
     "",
     0},
    {"TwoAmountsOneBlockEach",
     {"fee", "99999999999", "1"},
     "",
     StoreState::Defaults,
     FeeBlock("99999999999", "九百九十九亿九千九百九十九万九千九百九十九元",
              {"500041800.00", "499999050.00", "500000100.00", "100067400.00", "5000.00", "166680600.00"}) +
         "\n" + FeeBlock("1", "一元", {"50.00", "50.00", "100.00", "50.00", "30.00", "16.67"}),
     "",
     0},
    {"AmountAsTyped",
     {"fee", " 0.5"},
     "",
     StoreState::Defaults,
     FeeBlock(" 0.5", "零元五角", {"50.00", "50.00", "100.00", "50.00", "30.00", "16.67"}),
     "",
     0},
    // The preservation fee of 10000.5 is exactly 120.005 (Article 14 (2)): a
    // half fen, rounded up.
    {"ChineseFractions_PreservationExactHalfFenRoundsUp",
     {"fee", "10000.5", "--chinese"},
     "",
     StoreState::Defaults,
     FeeBlock("10000.5", "一万元五角",
              {"五十元零一分", "五十元", "一百元", "五十元零一分", "一百二十元零一分", "一十六元六角七分"}),
     "",
     0},
    {"BillWords",
     {"fee", "16409.02", "--words", "bill"},
     "",
     StoreState::Defaults,
     FeeBlock("16409.02", "一万六千四百零九元零二分",
              {"人民币贰佰壹拾元零贰角叁分", "人民币伍拾元整", "人民币壹佰元整", "人民币壹佰肆拾陆元壹角肆分",
               "人民币壹佰捌拾肆元零玖分", "人民币柒拾元零捌分"}),
     "",
     0},
    // The preservation fee of 10000.5 is exactly 120.005 (Article 14 (2)): a
    // half fen, rounded up.
    {"WordsChineseAsChineseOption_PreservationExactHalfFenRoundsUp",
     {"fee", "10000.5", "--words=chinese"},
     "",
     StoreState::Defaults,
     FeeBlock("10000.5", "一万元五角",
              {"五十元零一分", "五十元", "一百元", "五十元零一分", "一百二十元零一分", "一十六元六角七分"}),
     "",
     0},
    {"WorkingUnderEachFee",
     {"fee", "150000", "--working", "--half"},
     "",
     StoreState::Defaults,
     "标的金额 150000 一十五万元\n"
     "财产案件 1650.00\n"
     "  不超过1万元的部分 50元；\n"
     "  超过1万元至10万元的部分 90000×2.5%＝2250元；\n"
     "  超过10万元至20万元的部分 50000×2%＝1000元；\n"
     "  合计3300元；\n"
     "  减半交纳 3300×50%＝1650元\n"
     "离婚案件(涉及财产) 25.00\n"
     "  每件交纳（基数） 50元；\n"
     "  不超过20万元的部分 不另行交纳；\n"
     "  合计50元；\n"
     "  减半交纳 50×50%＝25元\n"
     "人格权侵权损害赔偿 425.00\n"
     "  每件交纳（基数） 100元；\n"
     "  不超过5万元的部分 不另行交纳；\n"
     "  超过5万元至10万元的部分 50000×1%＝500元；\n"
     "  超过10万元的部分 50000×0.5%＝250元；\n"
     "  合计850元；\n"
     "  减半交纳 850×50%＝425元\n"
     "执行案件 2150.00\n"
     "  不超过1万元的部分 50元；\n"
     "  超过1万元至50万元的部分 140000×1.5%＝2100元；\n"
     "  合计2150元\n"
     "财产保全 1270.00\n"
     "  不超过1000元的部分 30元；\n"
     "  超过1000元至10万元的部分 99000×1%＝990元；\n"
     "  超过10万元的部分 50000×0.5%＝250元；\n"
     "  合计1270元\n"
     "支付令 1100.00\n"
     "  不超过1万元的部分 50元；\n"
     "  超过1万元至10万元的部分 90000×2.5%＝2250元；\n"
     "  超过10万元至20万元的部分 50000×2%＝1000元；\n"
     "  合计3300元；\n"
     "  比照财产案件受理费标准的1/3交纳 3300×1/3＝1100元\n",
     "",
     0},
    {"WorkingInJson",
     {"fee", "1", "--working", "--json"},
     "",
     StoreState::Defaults,
     "{\"amount\":\"1\",\"amount_text\":\"一元\",\"property\":\"50.00\",\"divorce\":\"50.00\","
     "\"personality\":\"100.00\",\"execution\":\"50.00\",\"preservation\":\"30.00\","
     "\"payment_order\":\"16.67\",\"property_working\":\"不超过1万元的部分 50元；\\n合计50元\","
     "\"divorce_working\":\"每件交纳（基数） 50元；\\n不超过20万元的部分 不另行交纳；\\n合计50元\","
     "\"personality_working\":\"每件交纳（基数） 100元；\\n不超过5万元的部分 不另行交纳；\\n合计100元\","
     "\"execution_working\":\"不超过1万元的部分 50元；\\n合计50元\","
     "\"preservation_working\":\"不超过1000元的部分 30元；\\n合计30元\","
     "\"payment_order_working\":\"不超过1万元的部分 50元；\\n合计50元；\\n比照财产案件受理费标准的1/3交纳 "
     "50×1/3＝16.66666666…元，按分四舍五入为16.67元\"}\n",
     "",
     0},
    {"UnknownWords",
     {"fee", "1", "--words", "capitals"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: --words 只取 plain、chinese 或 bill，不取“capitals” / --words takes plain, chinese or "
     "bill, "
     "not 'capitals'\n详见 See: zorvalin-cli fee --help\n",
     2},
    {"Json",
     {"fee", "12345.67", "--json"},
     "",
     StoreState::Defaults,
     "{\"amount\":\"12345.67\",\"amount_text\":\"一万二千三百四十五元六角七分\",\"property\":\"108.64\","
     "\"divorce\":\"50.00\",\"personality\":\"100.00\",\"execution\":\"85.19\",\"preservation\":\"143.46\","
     "\"payment_order\":\"36.21\"}\n",
     "",
     0},
    {"Letters", {"fee", "abc"}, "", StoreState::Defaults, "", kNotANumberAbc, 1},
    {"TrailingLetter",
     {"fee", "12a"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 金额“12a”不是数字 / the amount '12a' is not a number\n",
     1},
    {"Empty", {"fee", ""}, "", StoreState::Defaults, "", "zorvalin-cli: 金额为空 / the amount is empty\n", 1},
    {"Negative",
     {"fee", "-5"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 金额“-5”不大于 0 / the amount '-5' is not greater than 0\n",
     1},
    {"Zero",
     {"fee", "0.00"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 金额“0.00”不大于 0 / the amount '0.00' is not greater than 0\n",
     1},
    {"NegativeAfterDoubleDash",
     {"fee", "--", "-.5"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 金额“-.5”不大于 0 / the amount '-.5' is not greater than 0\n",
     1},
    {"OverLong",
     {"fee", "999999999999"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 金额“999999999999”超过金额框的 11 位 / the amount '999999999999' is longer than the "
     "amount "
     "box's 11 places\n",
     1},
    {"ChineseCountsTwoBytesEach",
     {"fee", "一二三四五六"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 金额“一二三四五六”超过金额框的 11 位 / the amount '一二三四五六' is longer than the "
     "amount "
     "box's 11 places\n",
     1},
    {"CharacterOutsideCodePage936",
     {"fee", "1€̈"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 金额“1€?”不是数字 / the amount '1€?' is not a number\n",
     1},
    {"GoodAndBadAmounts",
     {"fee", "1", "abc", "--json"},
     "",
     StoreState::Defaults,
     "{\"amount\":\"1\",\"amount_text\":\"一元\",\"property\":\"50.00\",\"divorce\":\"50.00\","
     "\"personality\":\"100.00\",\"execution\":\"50.00\",\"preservation\":\"30.00\",\"payment_order\":\"16."
     "67\"}\n"
     "{\"amount\":\"abc\",\"error\":\"金额“abc”不是数字 / the amount 'abc' is not a number\"}\n",
     kNotANumberAbc,
     1},
    {"DivorceBaseBelowRange",
     {"fee", "1", "--divorce-base", "49"},
     "",
     StoreState::Defaults,
     "",
     kDivorceRange,
     1},
    {"PersonalityBaseAboveRange",
     {"fee", "1", "--personality-base", "501"},
     "",
     StoreState::Defaults,
     "",
     kPersonalityRange,
     1},
    {"PersonalityBaseFromDivorceRange",
     {"fee", "1", "--personality-base", "50"},
     "",
     StoreState::Defaults,
     "",
     kPersonalityRange,
     1},
    {"BaseNotAnInteger",
     {"fee", "1", "--divorce-base", "60 "},
     "",
     StoreState::Defaults,
     "",
     kNotAnInteger,
     1},
    {"BaseBlank",
     {"fee", "1", "--divorce-base", " "},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 基数为空 / a base amount is empty\n",
     1},
    {"MissingStore", {"fee", "1"}, "", StoreState::None, kFeesOfOneYuan, kDefaultsUsed, 0},
    {"MissingStoreOneBaseGiven",
     {"fee", "1", "--divorce-base", "50"},
     "",
     StoreState::None,
     kFeesOfOneYuan,
     kDefaultsUsed,
     0},
    {"StoreWithoutTheKey",
     {"fee", "1"},
     "",
     StoreState::WithoutTheKey,
     "",
     "zorvalin-cli: 设置库 @STORE@ 中没有本用户可读的基数 / the settings store @STORE@ holds no base amounts "
     "this "
     "user can read\n",
     1},
    {"StoreValueOfAnotherKind",
     {"fee", "1"},
     "",
     StoreState::LihunAsText,
     "",
     "zorvalin-cli: 读取设置库 @STORE@ 失败：Invalid data type for 'lihun' / cannot read the settings store "
     "@STORE@: Invalid data type for 'lihun'\n",
     1},
    {"StoreNotAStore", {"fee", "1"}, "", StoreState::NotAStore, "", kUnreadableStore, 1},
    {"StoreOfAnotherProgram", {"fee", "1"}, "", StoreState::OtherDatabase, "", kUnreadableStore, 1},
    {"StoreHeldByAnotherCopy", {"fee", "1"}, "", StoreState::Held, "", kUnreadableStore, 1},
    {"RefusedAmountNeedsNoStore", {"fee", "abc"}, "", StoreState::None, "", kNotANumberAbc, 1},
    {"NoAmount",
     {"fee", "--half"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 没有给出金额 / no amount given\n详见 See: zorvalin-cli fee --help\n",
     2},
    {"UnknownOption",
     {"fee", "1", "--halve"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 未知选项“--halve” / unknown option '--halve'\n详见 See: zorvalin-cli fee --help\n",
     2},
    {"OptionWithoutValue",
     {"fee", "1", "--divorce-base"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: 选项“--divorce-base”缺少数值 / option '--divorce-base' needs a value\n"
     "详见 See: zorvalin-cli fee --help\n",
     2},
};

// The resulting day is the start plus the count, so 2026-03-01 and 6 give Saturday 7 March, and
// the deadline then moves to the next working day, Monday 9 March. The marks line is printed even
// when it is empty. A Saturday turned into a working day, 2026-02-14, is not extended. A year
// without arrangements goes by weekends alone and says so. Each row starts with no store, so the
// test also checks that date makes none. With --json a refusal appears both in the output and in
// the error output.
const CommandCase kDateCases[] = {
    {"ReadmeDate",
     {"date", "2007-10-01", "5"},
     "",
     StoreState::None,
     "2007年10月6日\n星期六\n假日 国庆节 \n" + kNationalDayTo8 + "\n",
     "",
     0},
    {"CompactStartAndNegativeDays",
     {"date", "20071006", "-5"},
     "",
     StoreState::None,
     "2007年10月1日\n星期一\n假日 国庆节 \n" + kNationalDayTo8 + "\n",
     "",
     0},
    {"NoMarksGivesAnEmptyLine",
     {"date", "2007-10-08", "0"},
     "",
     StoreState::None,
     "2007年10月8日\n星期一\n\n" + kWorkingDay + "\n",
     "",
     0},
    {"LeapDay",
     {"date", "2008-02-28", "1"},
     "",
     StoreState::None,
     "2008年2月29日\n星期五\n\n" + kWorkingDay + "\n",
     "",
     0},
    {"FestivalOfTheTable",
     {"date", "2009-04-01", "3"},
     "",
     StoreState::None,
     "2009年4月4日\n星期六\n假日 清明节 \n届满日逢清明节假期，顺延至2009年4月7日 星期二\n",
     "",
     0},
    {"DayCountAsThePageParsesIt",
     {"date", "2007-10-01", " 0x5"},
     "",
     StoreState::None,
     "2007年10月6日\n星期六\n假日 国庆节 \n" + kNationalDayTo8 + "\n",
     "",
     0},
    // December days count for the next year's arrangements, as on the page.
    {"LastDayTheCalendarShows",
     {"date", "9999-12-30", "1"},
     "",
     StoreState::None,
     "9999年12月31日\n星期五\n\n届满日为工作日，无需顺延（9999年节假日安排未收录，仅按周末计）\n",
     "",
     0},
    {"Json",
     {"date", "--json", "2010-04-30", "1"},
     "",
     StoreState::None,
     "{\"start\":\"2010-04-30\",\"days\":\"1\",\"date\":\"2010-05-01\",\"date_text\":\"2010年5月1日\","
     "\"weekday\":\"星期六\",\"marks\":\"假日 劳动节 \",\"deadline\":\"2010-05-04\","
     "\"deadline_text\":\"届满日逢劳动节假期，顺延至2010年5月4日 星期二\",\"unit\":\"day\"}\n",
     "",
     0},
    {"SpringFestivalDayOffRunsToTheFirstWorkingDay",
     {"date", "2026-02-10", "5"},
     "",
     StoreState::None,
     "2026年2月15日\n星期日\n假日 春节 \n届满日逢春节假期，顺延至2026年2月24日 星期二\n",
     "",
     0},
    {"SpringFestivalJson",
     {"date", "2026-02-10", "5", "--json"},
     "",
     StoreState::None,
     "{\"start\":\"2026-02-10\",\"days\":\"5\",\"date\":\"2026-02-15\",\"date_text\":\"2026年2月15日\","
     "\"weekday\":\"星期日\",\"marks\":\"假日 春节 \",\"deadline\":\"2026-02-24\","
     "\"deadline_text\":\"届满日逢春节假期，顺延至2026年2月24日 星期二\",\"unit\":\"day\"}\n",
     "",
     0},
    {"WeekendRunsToMonday",
     {"date", "2026-03-01", "6"},
     "",
     StoreState::None,
     "2026年3月7日\n星期六\n假日 \n届满日逢周末，顺延至2026年3月9日 星期一\n",
     "",
     0},
    {"WeekendMadeAWorkingDayIsNotExtended",
     {"date", "2026-02-13", "1", "--json"},
     "",
     StoreState::None,
     "{\"start\":\"2026-02-13\",\"days\":\"1\",\"date\":\"2026-02-14\",\"date_text\":\"2026年2月14日\","
     "\"weekday\":\"星期六\",\"marks\":\"调休上班 \",\"deadline\":\"2026-02-14\","
     "\"deadline_text\":\"届满日为调休上班日，无需顺延\",\"unit\":\"day\"}\n",
     "",
     0},
    {"OrdinaryWeekday",
     {"date", "2026-03-01", "9", "--json"},
     "",
     StoreState::None,
     "{\"start\":\"2026-03-01\",\"days\":\"9\",\"date\":\"2026-03-10\",\"date_text\":\"2026年3月10日\","
     "\"weekday\":\"星期二\",\"marks\":\"\",\"deadline\":\"2026-03-10\",\"deadline_text\":\"" +
         kWorkingDay + "\",\"unit\":\"day\"}\n",
     "",
     0},
    {"YearWithoutArrangementsCountsOnlyWeekends",
     {"date", "2030-01-01", "4"},
     "",
     StoreState::None,
     "2030年1月5日\n星期六\n假日 \n届满日逢周末，顺延至2030年1月7日 "
     "星期一（2030年节假日安排未收录，仅按周末计）\n",
     "",
     0},
    {"StartMonth13",
     {"date", "2007-13-01", "5"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 起算日“2007-13-01”不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期 / the start date "
     "'2007-13-01' "
     "is not a valid date written yyyy-mm-dd or yyyymmdd\n",
     1},
    {"StartWithSlashes",
     {"date", "2007/10/01", "5"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 起算日“2007/10/01”不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期 / the start date "
     "'2007/10/01' "
     "is not a valid date written yyyy-mm-dd or yyyymmdd\n",
     1},
    {"StartBeforeTheCalendar",
     {"date", "1600-12-31", "1"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 起算日“1600-12-31”不在 1601-01-01 至 9999-12-31 之间 / the start date '1600-12-31' lies "
     "outside 1601-01-01 to 9999-12-31\n",
     1},
    {"DaysLetters",
     {"date", "2007-10-01", "x"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 填写有误：天数“x”不是整数 / the day count 'x' is not a whole number from -2147483648 to "
     "2147483647\n",
     1},
    {"DaysSignAlone",
     {"date", "2007-10-01", "-"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 填写有误：天数“-”不是整数 / the day count '-' is not a whole number from -2147483648 to "
     "2147483647\n",
     1},
    {"DaysBeyondInt32",
     {"date", "2007-10-01", "2147483648"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 填写有误：天数“2147483648”不是整数 / the day count '2147483648' is not a whole number "
     "from "
     "-2147483648 to 2147483647\n",
     1},
    {"DaysEmpty",
     {"date", "2007-10-01", ""},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 天数为空 / the day count is empty\n",
     1},
    {"ResultBeyondTheCalendar",
     {"date", "9999-12-31", "1"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 填写有误：届满日超出 1601-01-01 至 9999-12-31 / the resulting day lies outside "
     "1601-01-01 to "
     "9999-12-31\n",
     1},
    {"JsonOfRefusal",
     {"date", "2007-10-01", "1.5", "--json"},
     "",
     StoreState::None,
     "{\"start\":\"2007-10-01\",\"days\":\"1.5\",\"error\":\"填写有误：天数“1.5”不是整数 / the day count "
     "'1.5' is "
     "not a whole number from -2147483648 to 2147483647\",\"unit\":\"day\"}\n",
     "zorvalin-cli: 填写有误：天数“1.5”不是整数 / the day count '1.5' is not a whole number from -2147483648 "
     "to "
     "2147483647\n",
     1},
    {"OneOperand",
     {"date", "2007-10-01"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: date 需要起算日和天数两项 / date takes a start date and a day count\n"
     "详见 See: zorvalin-cli date --help\n",
     2},
};

// The first line is skipped as a header only when no field holds a digit, so "x,1" is data and
// refused, and "abc" on a later line is a bad amount. Refused lines stay in the results with their
// reason, and the error output gives their number. The notice of a missing store comes once for
// two amounts, and not at all when only dates are given. The row StoreNotAStore cuts off the first
// 14 bytes, "zorvalin-cli: ", and the line break to get the text of the error column.
const CommandCase kBatchCases[] = {
    {"GoodAndBadLinesMixed",
     {"batch"},
     "amount\n"
     "150000\n"
     "abc\n"
     "2007-10-01,5\r\n"
     "\n"
     "\"1,000\"\n"
     "0.5\r\n"
     "2007-10-01,x\n"
     "-5\n"
     "1,2,3,4\n"
     "\"12\n"
     "\"99999999999\"\n",
     StoreState::Defaults,
     kBatchHeader +
         "150000,一十五万元,3300.00,50.00,850.00,2150.00,1270.00,1100.00,,,,,,,,,,\n"
         "abc,,,,,,,,,,,,,,金额“abc”不是数字 / the amount 'abc' is not a number,,,\n"
         ",,,,,,,,2007-10-01,5,2007-10-06,2007年10月6日,星期六,\"假日 国庆节 \",,2007-10-08," +
         kNationalDayTo8 +
         ",day\n"
         ",,,,,,,,,,,,,,金额为空 / the amount is empty,,,\n"
         "\"1,000\",,,,,,,,,,,,,,\"金额“1,000”不是数字 / the amount '1,000' is not a number\",,,\n"
         "0.5,零元五角,50.00,50.00,100.00,50.00,30.00,16.67,,,,,,,,,,\n"
         ",,,,,,,,2007-10-01,x,,,,,填写有误：天数“x”不是整数 / the day count 'x' is not a whole number from "
         "-2147483648 to 2147483647,,,day\n"
         "-5,,,,,,,,,,,,,,金额“-5”不大于 0 / the amount '-5' is not greater than 0,,,\n"
         ",,,,,,,,,,,,,,\"“1,2,3,4”不是一个金额，也不是“起算日,天数[,单位]” / '1,2,3,4' is neither one "
         "amount "
         "nor START,COUNT[,UNIT]\",,,\n"
         ",,,,,,,,,,,,,,\"引号不成对：“\"\"12” / a quote is left open or misplaced: '\"\"12'\",,,\n"
         "99999999999,九百九十九亿九千九百九十九万九千九百九十九元,500041800.00,499999050.00,500000100.00,"
         "100067400.00,5000.00,166680600.00,,,,,,,,,,\n",
     "zorvalin-cli: 7 行被拒绝 / 7 lines refused\n",
     1},
    {"ReadmeBatch",
     {"batch", "--half"},
     "amount\n12345.67\n12a\n",
     StoreState::Defaults,
     kBatchHeader + "12345.67,一万二千三百四十五元六角七分,54.32,25.00,50.00,85.19,143.46,36.21,,,,,,,,,,\n"
                    "12a,,,,,,,,,,,,,,金额“12a”不是数字 / the amount '12a' is not a number,,,\n",
     "zorvalin-cli: 1 行被拒绝 / 1 line refused\n",
     1},
    {"JsonLines",
     {"batch", "--json", "--half"},
     "150000\n2007-10-08,0\nabc\n",
     StoreState::Defaults,
     "{\"amount\":\"150000\",\"amount_text\":\"一十五万元\",\"property\":\"1650.00\",\"divorce\":\"25.00\","
     "\"personality\":\"425.00\",\"execution\":\"2150.00\",\"preservation\":\"1270.00\",\"payment_order\":"
     "\"1100.00\"}\n"
     "{\"start\":\"2007-10-08\",\"days\":\"0\",\"date\":\"2007-10-08\",\"date_text\":\"2007年10月8日\","
     "\"weekday\":\"星期一\",\"marks\":\"\",\"deadline\":\"2007-10-08\",\"deadline_text\":\"" +
         kWorkingDay +
         "\",\"unit\":\"day\"}\n"
         "{\"amount\":\"abc\",\"error\":\"金额“abc”不是数字 / the amount 'abc' is not a number\"}\n",
     "zorvalin-cli: 1 行被拒绝 / 1 line refused\n",
     1},
    {"AllGoodWithByteOrderMark",
     {"batch", "--chinese"},
     "\xEF\xBB\xBF"
     "1000\n",
     StoreState::Court,
     kBatchHeader + "1000,一千元,五十元,一百二十元,三百元,五十元,三十元,一十六元六角七分,,,,,,,,,,\n",
     "",
     0},
    {"BillWordsInBatch",
     {"batch", "--words", "bill"},
     "325.04\n",
     StoreState::Court,
     kBatchHeader +
         "325.04,三百二十五元零四分,人民币伍拾元整,人民币壹佰贰拾元整,人民币叁佰元整,人民币伍拾元整,"
         "人民币叁拾元整,人民币壹拾陆元陆角柒分,,,,,,,,,,\n",
     "",
     0},
    {"FirstLineWithDigitIsData",
     {"batch"},
     "2007-10-01,0\n",
     StoreState::None,
     kBatchHeader + ",,,,,,,,2007-10-01,0,2007-10-01,2007年10月1日,星期一,\"假日 国庆节 \",,2007-10-08," +
         kNationalDayTo8 + ",day\n",
     "",
     0},
    // A digit in any field makes the first line data, refused here.
    {"FirstLineWithADigitInItsSecondFieldIsData",
     {"batch"},
     "x,1\n",
     StoreState::None,
     kBatchHeader +
         ",,,,,,,,x,1,,,,,起算日“x”不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期 / the start date 'x' is not a "
         "valid date written yyyy-mm-dd or yyyymmdd,,,day\n",
     "zorvalin-cli: 1 行被拒绝 / 1 line refused\n",
     1},
    {"HeaderOnly", {"batch"}, "start,days\n", StoreState::None, kBatchHeader, "", 0},
    {"JsonSkipsTheHeader",
     {"batch", "--json"},
     "金额\n1\n",
     StoreState::Defaults,
     "{\"amount\":\"1\",\"amount_text\":\"一元\",\"property\":\"50.00\",\"divorce\":\"50.00\","
     "\"personality\":\"100.00\",\"execution\":\"50.00\",\"preservation\":\"30.00\",\"payment_order\":"
     "\"16.67\"}\n",
     "",
     0},
    {"OnlyTheFirstLineCanBeAHeader",
     {"batch"},
     "1\nabc\n",
     StoreState::Defaults,
     kBatchHeader + "1,一元,50.00,50.00,100.00,50.00,30.00,16.67,,,,,,,,,,\n"
                    "abc,,,,,,,,,,,,,,金额“abc”不是数字 / the amount 'abc' is not a number,,,\n",
     "zorvalin-cli: 1 行被拒绝 / 1 line refused\n",
     1},
    {"LineOverTheLimitIsRefusedAsALine",
     {"batch"},
     "1\n" + std::string(65537, '1') + "\n1\n",
     StoreState::Defaults,
     kBatchHeader + kOneCsv + ",,,,,,,,,,,,,," + kLineTooLong + ",,,\n" + kOneCsv,
     "zorvalin-cli: 1 行被拒绝 / 1 line refused\n",
     1},
    // Over the limit as a first line (never a header, whatever it holds), with
    // a CR LF line end, and as a last line without a line break.
    {"LinesOverTheLimitAnywhere",
     {"batch", "--json"},
     std::string(70000, 'a') + "\n1\n" + std::string(65537, '1') + "\r\n" + std::string(200000, ','),
     StoreState::Defaults,
     kLineTooLongJson + kOneJson + kLineTooLongJson + kLineTooLongJson,
     "zorvalin-cli: 3 行被拒绝 / 3 lines refused\n",
     1},
    {"LongestLinesAreRead",
     {"batch", "--json"},
     "1\n" + kLongestLine + "\r\n" + kLongestLine + "\n1",
     StoreState::Defaults,
     kOneJson + kLongestLineJson + kLongestLineJson + kOneJson,
     "zorvalin-cli: 2 行被拒绝 / 2 lines refused\n",
     1},
    {"NoInput", {"batch", "--json"}, "", StoreState::None, "", "", 0},
    {"MissingStoreComputesWithTheDefaults",
     {"batch"},
     "1\n2007-10-08,0\n2\n",
     StoreState::None,
     kBatchHeader + "1,一元,50.00,50.00,100.00,50.00,30.00,16.67,,,,,,,,,,\n" +
         ",,,,,,,,2007-10-08,0,2007-10-08,2007年10月8日,星期一,,,2007-10-08," + kWorkingDay +
         ",day\n2,二元,50.00,50.00,100.00,50.00,30.00,16.67,,,,,,,,,,\n",
     kDefaultsUsed,
     0},
    {"StoreNotAStore",
     {"batch"},
     "1\n",
     StoreState::NotAStore,
     kBatchHeader + "1,,,,,,,,,,,,,," + kUnreadableStore.substr(14, kUnreadableStore.size() - 15) + ",,,\n",
     kUnreadableStore + "zorvalin-cli: 1 行被拒绝 / 1 line refused\n",
     1},
    {"BaseOutOfRangeComputesNothing",
     {"batch", "--divorce-base", "301"},
     "1\n",
     StoreState::Defaults,
     "",
     kDivorceRange,
     1},
    {"Operand",
     {"batch", "input.csv"},
     "",
     StoreState::Defaults,
     "",
     "zorvalin-cli: batch 从标准输入读取，不带“input.csv” / batch reads standard input and takes no "
     "'input.csv'\n"
     "详见 See: zorvalin-cli batch --help\n",
     2},
};

// A missing store is no error here: bases shows 50 and 100 with the notice in the output itself,
// and makes nothing. --init makes the store with those defaults, yet leaves amounts already
// stored, such as 120 and 300. --set takes leading spaces, zeros and a plus sign, so "  060" and
// "+100" store 60 and 100. A refused pair changes neither amount: 300 with 501 leaves the Court
// store as it was, though 300 alone would pass.
const CommandCase kBasesCases[] = {
    {"Shows", {"bases"}, "", StoreState::Court, "离婚120元 人格权300元\n" + kMachineSource, "", 0},
    {"Json",
     {"bases", "--json"},
     "",
     StoreState::Defaults,
     "{\"divorce_base\":\"50\",\"personality_base\":\"100\",\"summary\":\"离婚50元 人格权100元\","
     "\"source\":\"基数取自本机共用的设置库 @STORE@\"}\n",
     "",
     0},
    {"MissingStore",
     {"bases"},
     "",
     StoreState::None,
     "离婚50元 人格权100元\n尚无设置库 @STORE@，按默认基数计算（离婚50元、人格权100元）\n",
     "",
     0},
    // Made with the defaults where there is none, and never changed after.
    {"InitOnAMachineWithoutStore",
     {"bases", "--init"},
     "",
     StoreState::None,
     "离婚50元 人格权100元\n" + kMachineSource,
     "",
     0,
     BaseAmounts{50, 100}},
    {"InitKeepsTheCourtsAmounts",
     {"bases", "--init"},
     "",
     StoreState::Court,
     "离婚120元 人格权300元\n" + kMachineSource,
     "",
     0,
     BaseAmounts{120, 300}},
    {"InitWithSet", {"bases", "--init", "--set", "60", "110"}, "", StoreState::None, "", kInitWithSet, 2},
    {"StoreNotAStore", {"bases"}, "", StoreState::NotAStore, "", kUnreadableStore, 1},
    {"StoreOfAnotherProgram", {"bases", "--json"}, "", StoreState::OtherDatabase, "", kUnreadableStore, 1},
    {"StoreHeldByAnotherCopy", {"bases"}, "", StoreState::Held, "", kUnreadableStore, 1},
    {"SetOnAMachineWithoutStore",
     {"bases", "--set", "60", "110"},
     "",
     StoreState::None,
     "离婚60元 人格权110元\n" + kMachineSource,
     "",
     0,
     BaseAmounts{60, 110}},
    {"SetBounds",
     {"bases", "--set", "300", "500"},
     "",
     StoreState::Court,
     "离婚300元 人格权500元\n" + kMachineSource,
     "",
     0,
     BaseAmounts{300, 500}},
    {"SetLeadingSpacesAndZero",
     {"bases", "--set", "  060", "+100"},
     "",
     StoreState::Court,
     "离婚60元 人格权100元\n" + kMachineSource,
     "",
     0,
     BaseAmounts{60, 100}},
    {"SetDivorceBelow", {"bases", "--set", "49", "100"}, "", StoreState::Court, "", kDivorceRange, 1},
    {"SetPersonalityAbove",
     {"bases", "--set", "300", "501"},
     "",
     StoreState::Court,
     "",
     kPersonalityRange,
     1},
    {"SetBothOutsideTellsDivorce",
     {"bases", "--set", "40", "600"},
     "",
     StoreState::Court,
     "",
     kDivorceRange,
     1},
    {"SetLetters", {"bases", "--set", "60", "abc"}, "", StoreState::Court, "", kNotAnInteger, 1},
    {"SetDecimal", {"bases", "--set", "100.5", "100"}, "", StoreState::Court, "", kNotAnInteger, 1},
    {"SetBlank",
     {"bases", "--set", "", "abc"},
     "",
     StoreState::Court,
     "",
     "zorvalin-cli: 基数为空 / a base amount is empty\n",
     1},
    {"SetOneValue",
     {"bases", "--set", "60"},
     "",
     StoreState::Court,
     "",
     "zorvalin-cli: 选项“--set”缺少数值 / option '--set' needs two values\n详见 See: zorvalin-cli bases "
     "--help\n",
     2},
};

// With no known command there is no command's help to name, so both errors point to the program's
// own --help. ZORVALIN_VERSION must be a string literal, as it is joined with the literals on
// either side of it.
const CommandCase kProgramCases[] = {
    {"NoCommand",
     {},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 没有给出命令 / no command given\n详见 See: zorvalin-cli --help\n",
     2},
    {"UnknownCommand",
     {"fees", "1"},
     "",
     StoreState::None,
     "",
     "zorvalin-cli: 未知命令“fees” / unknown command 'fees'\n详见 See: zorvalin-cli --help\n",
     2},
    {"Version", {"--version"}, "", StoreState::None, "zorvalin-cli " ZORVALIN_VERSION "\n", "", 0},
};

// Puts the test's real path in place of every kStore. A text without the placeholder comes back
// unchanged, so the test can pass each row through here without asking whether it names the store.
std::string WithStorePath(std::string text, const std::string& path) {
  // The search goes on behind the inserted path and not at its start, so a path that held the
  // placeholder could not make the loop run forever. Texts such as kDefaultsUsed name the store
  // twice, in Chinese and in English, so one replacement would not do.
  for (std::size_t at = text.find(kStore); at != std::string::npos;
       at = text.find(kStore, at + path.size())) {
    text.replace(at, std::string(kStore).size(), path);
  }
  return text;
}

class CommandTest : public ::testing::TestWithParam<CommandCase> {};

// The order matters: the store is made, its snapshot taken, the hold set if the row asks for one,
// the program run, the hold let go, and only then is the store looked at again. The checks are
// EXPECT ones, so a row with a wrong output still reports its status and what became of the store.
TEST_P(CommandTest, GivesItsOutputAndStatus) {
  const CommandCase& row = GetParam();
  // Declared before the hold, so that the hold ends first even if the run throws.
  test::TempFolder folder;
  // A folder below the temporary one, so that the test can tell whether the program made a folder
  // for a store it was only meant to read.
  const std::string storeFolder = folder / "state";
  const std::string path = storeFolder + "/registry.sqlite3";
  if (row.store != StoreState::None) {
    std::filesystem::create_directory(storeFolder);
    test::MakeStore(path, row.store);
  }
  // Taken for a missing store as well, where it must compare equal to a second one of the same
  // missing path. It comes before the hold, so that it does not read a store that is held.
  const std::string before = test::StoreSnapshot(path);

  // The hold plays another copy of the program that keeps the store busy. The optional lets it
  // exist for the Held rows only and end at a chosen point instead of at the end of the test.
  std::optional<test::StoreHold> hold;
  if (row.store == StoreState::Held) hold.emplace(path);
  const test::CliResult result = test::RunCliInProcess(row.args, row.in, path);
  // Must come before the checks below, which look at the store themselves and would otherwise meet
  // the hold meant for the program.
  hold.reset();
  // The path goes into the expected text and is not taken out of the actual one, so a message that
  // names a wrong path fails.
  EXPECT_EQ(result.out, WithStorePath(row.out, path));
  EXPECT_EQ(result.err, WithStorePath(row.err, path));
  EXPECT_EQ(result.status, row.status);

  // The amounts are read back through a new store object, so a run that printed the right figures
  // without saving them fails. InitKeepsTheCourtsAmounts also comes this way: it is held to the
  // two amounts and not to the whole snapshot.
  if (row.storedAfter) {
    const BaseAmounts stored = BaseAmountStore(path).ReadBases();
    EXPECT_EQ(stored.divorceBase, row.storedAfter->divorceBase);
    EXPECT_EQ(stored.personalityBase, row.storedAfter->personalityBase);
  } else {
    EXPECT_EQ(test::StoreSnapshot(path), before) << "the store changed";
    // A run that only reads or is refused must not leave even an empty folder behind, and the
    // snapshot is asked about the store's path, not about the folder.
    if (row.store == StoreState::None) {
      EXPECT_FALSE(test::Exists(storeFolder)) << "a folder was made";
    }
  }
}

const auto kName = test::RowName();
// The first argument is the prefix that keeps equal row names apart: Json occurs in the fee, date
// and bases tables. Within one table a name may occur only once, as gtest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Fee, CommandTest, ::testing::ValuesIn(kFeeCases), kName);
INSTANTIATE_TEST_SUITE_P(Date, CommandTest, ::testing::ValuesIn(kDateCases), kName);
INSTANTIATE_TEST_SUITE_P(Batch, CommandTest, ::testing::ValuesIn(kBatchCases), kName);
INSTANTIATE_TEST_SUITE_P(Bases, CommandTest, ::testing::ValuesIn(kBasesCases), kName);
INSTANTIATE_TEST_SUITE_P(Program, CommandTest, ::testing::ValuesIn(kProgramCases), kName);

}  // namespace
}  // namespace zorvalin
