// The text plumbing of zorvalin-cli: code page 936 to UTF-8 with its cache,
// the typed form of input, CSV fields in and out, and JSON strings.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "cli/CsvInput.h"
#include "cli/OutputText.h"
#include "tests/support/TextTesting.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

// The cache must give exactly what the converter gives, for every character
// of the code page, the first time and from the cache.
TEST(Utf8Writer, AgreesWithTheConverterOnEveryDoubleByteCharacter) {
  cli::Utf8Writer writer;
  int converted = 0;
  // The same writer serves both passes: the first meets each pair new, the second meets it again
  // after the cache has had the chance to keep it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      // The ranges are wider than the set of assigned characters, 126 lead bytes by 191 trail
      // bytes or 24066 pairs a pass, so unassigned pairs are tried as well.
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
        std::string expected;
        try {
          expected = Utf8FromCp936(Text(pair));
        } catch (const TextConversionError&) {
          // A pair the converter refuses must be refused by the writer too, in the second pass as
          // in the first, so a failure may not turn into cached text.
          EXPECT_THROW(writer.Convert(Text(pair)), TextConversionError) << lead << " " << trail;
          continue;
        }
        // The letters on both sides show that exactly two bytes are taken for the pair. "b" is
        // 0x62, itself a possible trail byte, so a writer that lost its place would garble it.
        ASSERT_EQ(writer.Convert(Text("a" + pair + "b")), "a" + expected + "b") << lead << " " << trail;
        ++converted;
      }
    }
  }
  // Guards against a test that passes by skipping: if the converter refused nearly everything, the
  // loop would only take the catch branch. The factor 2 stands for the two passes.
  EXPECT_GT(converted, 2 * 21000);
}

TEST(Utf8Writer, ConvertsSingleBytesAndMixedText) {
  cli::Utf8Writer writer;
  EXPECT_EQ(writer.Convert(Text("\x80")), "€");
  EXPECT_EQ(writer.Convert(Cp936FromUtf8("离婚50元 人格权100元")), "离婚50元 人格权100元");
  EXPECT_EQ(writer.Convert(Text()), "");
  EXPECT_THROW(writer.Convert(Text("\xC0")), TextConversionError);  // a lead byte at the end
}

TEST(TypedText, IsTheTextTheWindowWouldHold) {
  EXPECT_EQ(cli::TypedText("150000 "), "150000 ");
  EXPECT_EQ(cli::TypedText("五"), "\xCE\xE5");
  // The literal is split because a hex escape takes in all hex digits that follow; written
  // together, "\xFF2" would be a single escape.
  EXPECT_EQ(cli::TypedText("1\xFF"
                           "2"),
            "1?2");                                      // not UTF-8
  // The four bytes form one character and give one question mark, not four.
  EXPECT_EQ(cli::TypedText("1\xF0\x9F\x98\x80"), "1?");  // not in code page 936
}

struct CsvFieldCase : test::NamedRow {
  std::string value;
  std::string written;
};

// Quotes are expected around a field with a comma, a quote, a line break, or a space at either
// end. A space inside stays bare, and an inner quote is doubled, so a"b is written as "a""b".
const CsvFieldCase kCsvFields[] = {
    {"Plain", "3300.00", "3300.00"},         {"Empty", "", ""},
    {"Chinese", "一十五万元", "一十五万元"}, {"Comma", "1,000", "\"1,000\""},
    {"Quote", "a\"b", "\"a\"\"b\""},         {"TrailingSpaceOfTheMarks", "假日 国庆节 ", "\"假日 国庆节 \""},
    {"LeadingSpace", " 5", "\" 5\""},        {"InnerSpace", "a b", "a b"},
    {"LineBreak", "a\nb", "\"a\nb\""},       {"CarriageReturn", "a\rb", "\"a\rb\""},
};

class CsvFieldTest : public ::testing::TestWithParam<CsvFieldCase> {};

TEST_P(CsvFieldTest, IsWrittenSoThatItReadsBack) {
  std::string out;
  cli::AppendCsvField(out, GetParam().value);
  EXPECT_EQ(out, GetParam().written);
  // SplitCsvLine works on a single line, so values that hold a line break are checked only in
  // their written form.
  if (GetParam().value.find_first_of("\r\n") == std::string::npos) {
    std::vector<std::string> fields;
    ASSERT_EQ(cli::SplitCsvLine(out, fields), 1u);
    EXPECT_EQ(fields[0], GetParam().value);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, CsvFieldTest, ::testing::ValuesIn(kCsvFields), test::RowName());

struct CsvLineCase : test::NamedRow {
  std::string line;
  std::vector<std::string> fields;  // none: refused
};

// An empty line still has one field, an empty one, which keeps a count of 0 free to mean refused.
// A quote is special only where it opens a field: 1"2 is plain text, while anything but a comma
// after a closing quote is refused.
const CsvLineCase kCsvLines[] = {
    {"Empty", "", {""}},
    {"OneField", "150000", {"150000"}},
    {"TwoFields", "2007-10-01,5", {"2007-10-01", "5"}},
    {"SpacesKept", " 1 , 2 ", {" 1 ", " 2 "}},
    {"TrailingComma", "1,", {"1", ""}},
    {"CommaAlone", ",", {"", ""}},
    {"QuotedComma", "\"1,000\"", {"1,000"}},
    {"QuotedThenPlain", "\"2007-10-01\",5", {"2007-10-01", "5"}},
    {"DoubledQuote", "\"a\"\"b\",c", {"a\"b", "c"}},
    {"EmptyQuoted", "\"\",\"\"", {"", ""}},
    {"QuoteLeftOpen", "\"12", {}},
    {"TextAfterClosingQuote", "\"1\"2", {}},
    {"QuoteInsidePlainField", "1\"2", {"1\"2"}},
};

class CsvLineTest : public ::testing::TestWithParam<CsvLineCase> {};

TEST_P(CsvLineTest, SplitsIntoFields) {
  // Stale fields from a longer line before must not show through.
  std::vector<std::string> fields(5, "stale");
  const std::size_t count = cli::SplitCsvLine(GetParam().line, fields);
  // A refused row expects 0 fields, so the loop below then runs no times. Only the returned count
  // says how many entries are valid.
  ASSERT_EQ(count, GetParam().fields.size());
  for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(fields[i], GetParam().fields[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Lines, CsvLineTest, ::testing::ValuesIn(kCsvLines), test::RowName());

// A single digit anywhere makes a line data, as "amount1" shows. The empty line has no digit
// either, but is not a header.
TEST(CsvInput, TellsAHeaderByItsMissingDigits) {
  EXPECT_TRUE(cli::IsHeaderLine("amount"));
  EXPECT_TRUE(cli::IsHeaderLine("起算日,天数"));
  EXPECT_FALSE(cli::IsHeaderLine(""));
  EXPECT_FALSE(cli::IsHeaderLine("150000"));
  EXPECT_FALSE(cli::IsHeaderLine("amount1"));
}

// One carriage return is removed at most, so "1\r\r" keeps its first. The second argument marks
// the first line, the only place where the byte order mark is dropped.
TEST(CsvInput, BareLineDropsCarriageReturnAndFirstLineByteOrderMark) {
  EXPECT_EQ(cli::BareLine("1\r", false), "1");
  EXPECT_EQ(cli::BareLine("1\r\r", false), "1\r");
  EXPECT_EQ(cli::BareLine("\xEF\xBB\xBF"
                          "1\r",
                          true),
            "1");
  EXPECT_EQ(cli::BareLine("\xEF\xBB\xBF"
                          "1",
                          false),
            "\xEF\xBB\xBF"
            "1");
}

TEST(JsonString, EscapesWhatJsonRequires) {
  std::string out;
  cli::AppendJsonString(out, "a\"b\\c\n\r\t\x01\x1f 假日 ");
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\r\\t\\u0001\\u001f 假日 \"");
}

}  // namespace
}  // namespace zorvalin
