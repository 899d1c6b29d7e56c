/*
 * Checks how a command line is split into commands and how each command is split into a verb and
 * an argument. Leading blanks are skipped, but each further blank separates, so two blanks in a
 * row give an empty command; ";" becomes "," and "#13" becomes a CR-LF pair.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

using Commands = std::vector<std::string>;

TEST(CommandLine, BlanksSeparateAndSemicolonsBecomeCommas) {
  struct Case {
    const char* line;
    Commands want;
  };
  const Case cases[] = {
      {"ResetView SetMenu_Exit", {"ResetView", "SetMenu_Exit"}},
      {"   GameMode", {"GameMode"}},
      {"A  B", {"A", "", "B"}},  // two blanks: an empty command
      {"OnReturn_SetMenu_Main;GameMode", {"OnReturn_SetMenu_Main,GameMode"}},
      {"", {}},
      {"Say_a#13b", {"Say_a\r\nb"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.want) << c.line;
}

TEST(CommandLine, VerbEndsAtTheFirstUnderscore) {
  // Only the first underscore separates, so the argument keeps its own underscores; a trailing
  // underscore gives an empty argument.
  ShellCommand c = SplitVerb("OnReturn_SetMenu_QuickHelp");
  EXPECT_EQ(c.Verb, "OnReturn");
  EXPECT_EQ(c.Argument, "SetMenu_QuickHelp");
  c = SplitVerb("SetMenu");
  EXPECT_EQ(c.Verb, "SetMenu");
  EXPECT_EQ(c.Argument, "");
  c = SplitVerb("SetMenu_");
  EXPECT_EQ(c.Verb, "SetMenu");
  EXPECT_EQ(c.Argument, "");
}

}  // namespace
