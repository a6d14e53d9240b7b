/*
 * Checks that ParseFloat reads a text view as exactly one float, or gives no value when the text
 * is anything else. Tables of accepted and refused spellings go straight to the function, while a
 * fixture builds a decimal-comma locale to show that the result does not follow LC_NUMERIC. That
 * fixture changes state of the whole process, the LOCPATH variable and the C locale, so its
 * teardown must restore both before another test runs.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/core/ParseFloat.h"

namespace {

using engine::ParseFloat;

struct Case {
  const char* text;
  std::optional<float> expected;
};

TEST(ParseFloat, ReadsTheNumbersDataIsWrittenWith) {
  // 1e-50 is too small for a float and still counts as a number, read as 0. Too large is treated
  // differently: 1e99 stands in the refused list below.
  const Case cases[] = {
      {"0", 0.f},       {"12", 12.f}, {"-3", -3.f},    {"1.5", 1.5f},   {"-0.25", -0.25f},
      {".5", 0.5f},     {"5.", 5.f},  {"2e3", 2000.f}, {"2E3", 2000.f}, {"1.5e-2", 0.015f},
      {"-4e+1", -40.f}, {"80", 80.f}, {"1e-50", 0.f},
  };
  for (const Case& c : cases) {
    const auto got = ParseFloat(c.text);
    ASSERT_TRUE(got.has_value()) << c.text;
    EXPECT_FLOAT_EQ(*got, *c.expected) << c.text;
  }
}

TEST(ParseFloat, RefusesAnythingButExactlyOneNumber) {
  for (const char* text :
       {"", "-", ".", "-.", "+1", " 1", "1 ", "1,5", "1.5.2", "1e", "1e+", "abc", "12px", "0x10", "--1", "1e99"})
    EXPECT_FALSE(ParseFloat(text).has_value()) << '"' << text << '"';
}

TEST(ParseFloat, ReadsOnlyTheViewItIsGiven) {
  const std::string text = "12345";
  // The buffer goes on with 345 after the view ends, so a parser that looked for a terminator
  // would read 12345.
  const auto got = ParseFloat(std::string_view(text).substr(0, 2));
  ASSERT_TRUE(got.has_value());
  EXPECT_FLOAT_EQ(*got, 12.f);
}

TEST(ParseFloat, SpellsInfinityAndNanAsTheStandardLibraryDoes) {
  EXPECT_EQ(ParseFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseFloat("-inf"), -std::numeric_limits<float>::infinity());
  const auto nan = ParseFloat("nan");
  ASSERT_TRUE(nan.has_value());
  // NaN is unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(*nan));
}

// A player's system may read numbers with a decimal comma. glibc finds a locale compiled into a
// scratch folder through LOCPATH, so the test needs no locale installed on the machine.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("rumble-locale-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "comma.def")
        << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
    // localedef warns about the categories the file leaves out and exits 1 although it wrote the locale.
    const std::string command = "localedef -c -f UTF-8 -i '" + (dir_ / "comma.def").string() + "' '" +
                                (dir_ / "comma.UTF-8").string() + "' >/dev/null 2>&1";
    (void)std::system(command.c_str());
    setenv("LOCPATH", dir_.c_str(), 1);
    // The exit code of localedef is ignored, so a locale that was not built shows up at this
    // check.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "comma.UTF-8"), nullptr)
        << "localedef did not build a comma locale in " << dir_;
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_STREQ(printed, "1,5") << "the locale must really use a decimal comma";
  }
  void TearDown() override {
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

TEST_F(CommaLocale, StillReadsADecimalPoint) {
  EXPECT_EQ(std::strtof("1.5", nullptr), 1.f) << "the C library itself now stops at the point";
  EXPECT_EQ(ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(ParseFloat("-2.25e1"), -22.5f);
  EXPECT_FALSE(ParseFloat("1,5").has_value());
}

}  // namespace
