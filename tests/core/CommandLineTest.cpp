/*
 * Checks ParseCommandLine, which turns the program's argument list into one TCommandLine. That
 * result holds an action (run, help, version, export, plan, check or refuse), at most one path, a
 * refusal's message, the output file of --export or --plan, the files of --check, the options
 * handed on to Qt, and whether --menu was given. Every row is parsed on its own, so no state
 * passes between cases. --version wins even beside an unknown option, and --help wins even after a
 * path or with --check. UsageText, VersionText and IsRibSetFile are checked alongside, for the
 * texts and extensions the parser's callers rely on.
 */
#include "core/CommandLine.h"

#include <gtest/gtest.h>

using namespace velkori;
using TAction = TCommandLine::TAction;

// Each row gives an argument list and the action, path and error text the parse must yield. An
// empty column means that field must stay empty. So a refused line carries no path even when a
// usable one was given, as in "two paths" or "export and two files".
TEST(CommandLine, ArgumentsAndOptions) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    TAction action;
    std::string path;
    std::string error;
  } cases[] = {
      {"nothing lists the current folder", {}, TAction::Run, "", ""},
      {"a folder", {"/srv/rippen"}, TAction::Run, "/srv/rippen", ""},
      {"a profile file", {"NACA2412.KOO"}, TAction::Run, "NACA2412.KOO", ""},
      {"--help", {"--help"}, TAction::Help, "", ""},
      {"-h", {"-h"}, TAction::Help, "", ""},
      {"--help after a path", {"rippen", "--help"}, TAction::Help, "", ""},
      {"--version", {"--version"}, TAction::Version, "", ""},
      {"--version beside a refused option", {"--drucken", "--version"}, TAction::Version, "", ""},
      {"-- ends the options", {"--", "-rippen"}, TAction::Run, "-rippen", ""},
      {"unknown option", {"--drucken"}, TAction::Refuse, "", "unbekannte Option --drucken"},
      {"two paths", {"a", "b"}, TAction::Refuse, "", "nur ein Ordner oder eine Datei möglich"},
      {"empty path", {""}, TAction::Refuse, "", "leerer Pfad"},
      {"a rib set opens", {"fluegel.vrs"}, TAction::Run, "fluegel.vrs", ""},
      {"export", {"--export", "a.svg", "f.vrs"}, TAction::Export, "f.vrs", ""},
      {"export after the file", {"f.vrs", "--export", "a.dxf"}, TAction::Export, "f.vrs", ""},
      {"export without input",
       {"--export", "a.svg"},
       TAction::Refuse,
       "",
       "--export braucht eine Ausgabedatei und eine Rippensatzdatei"},
      {"export without anything",
       {"--export"},
       TAction::Refuse,
       "",
       "--export braucht eine Ausgabedatei und eine Rippensatzdatei"},
      {"export twice",
       {"--export", "a.svg", "--export", "b.svg", "f.vrs"},
       TAction::Refuse,
       "",
       "--export nur einmal möglich"},
      {"export and two files",
       {"--export", "a.svg", "f.vrs", "g.vrs"},
       TAction::Refuse,
       "",
       "nur ein Ordner oder eine Datei möglich"},
      {"plan", {"--plan", "p.pdf", "f.vrs"}, TAction::Plan, "f.vrs", ""},
      {"plan after the file", {"f.vrs", "--plan", "p.dxf"}, TAction::Plan, "f.vrs", ""},
      {"plan without input",
       {"--plan", "p.svg"},
       TAction::Refuse,
       "",
       "--plan braucht eine Ausgabedatei und eine Rippensatzdatei"},
      {"plan with an empty output",
       {"--plan", "", "f.vrs"},
       TAction::Refuse,
       "",
       "--plan braucht eine Ausgabedatei"},
      {"plan twice",
       {"--plan", "a.svg", "--plan", "b.svg", "f.vrs"},
       TAction::Refuse,
       "",
       "--plan nur einmal möglich"},
      {"plan and export",
       {"--export", "a.svg", "--plan", "b.svg", "f.vrs"},
       TAction::Refuse,
       "",
       "--export und --plan nicht zusammen"},
      {"plan and check",
       {"--plan", "a.svg", "f.vrs", "--check", "a.dat"},
       TAction::Refuse,
       "",
       "--check und --plan nicht zusammen"},
  };
  // Every row ends in the same three EXPECTs, so SCOPED_TRACE attaches the row's name to any
  // failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.Path, c.path);
    EXPECT_EQ(line.Error, c.error);
  }
  // ExportTo holds the output file for both --export and --plan. The second call shows that the
  // word after --export is taken as the output even when it starts with a dash, while a rib set
  // whose name starts with a dash still needs -- before it.
  EXPECT_EQ(ParseCommandLine({"--export", "a.svg", "f.vrs"}).ExportTo, "a.svg");
  EXPECT_EQ(ParseCommandLine({"--export", "-a.svg", "--", "-f.vrs"}).ExportTo, "-a.svg");
  EXPECT_EQ(ParseCommandLine({"--plan", "p.pdf", "f.vrs"}).ExportTo, "p.pdf");
  // The usage text must document the plan form with both of its operands.
  EXPECT_NE(UsageText().find("--plan AUSGABE RIPPENSATZ"), std::string::npos);
}

// --check gathers every plain argument into CheckFiles in command-line order, including one given
// before --check, so z.dat comes before a.dat. A name with a blank stays one file because
// arguments are never split. A refusal or --help leaves CheckFiles empty. --check with no file, or
// combined with --export in either order, is refused.
TEST(CommandLine, CheckTakesEveryFileAfterIt) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    TAction action;
    std::vector<std::string> files;
    std::string error;
  } cases[] = {
      {"one file", {"--check", "a.dat"}, TAction::Check, {"a.dat"}, ""},
      {"several files in their order",
       {"--check", "b.dat", "a.koo", "NACA 2412"},
       TAction::Check,
       {"b.dat", "a.koo", "NACA 2412"},
       ""},
      {"a file before --check comes first",
       {"z.dat", "--check", "a.dat"},
       TAction::Check,
       {"z.dat", "a.dat"},
       ""},
      {"a file starting with - after --",
       {"--check", "--", "-a.dat"},
       TAction::Check,
       {"-a.dat"},
       ""},
      {"no file", {"--check"}, TAction::Refuse, {}, "--check braucht mindestens eine Profildatei"},
      {"with --export",
       {"--check", "a.dat", "--export", "x.svg"},
       TAction::Refuse,
       {},
       "--check und --export nicht zusammen"},
      {"--export first",
       {"--export", "x.svg", "f.vrs", "--check", "a.dat"},
       TAction::Refuse,
       {},
       "--check und --export nicht zusammen"},
      {"--help wins", {"--check", "a.dat", "--help"}, TAction::Help, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.CheckFiles, c.files);
    EXPECT_EQ(line.Error, c.error);
  }
  EXPECT_NE(UsageText().find("--check PROFILDATEI..."), std::string::npos);
}

// Only the extension of the last path component counts, without regard to case: "/a/B.VRS"
// matches, ".vrs/x" does not because .vrs names a folder there, and an empty string is no rib set.
TEST(CommandLine, RibSetFilesByTheirExtension) {
  EXPECT_TRUE(IsRibSetFile("fluegel.vrs"));
  EXPECT_TRUE(IsRibSetFile("/a/B.VRS"));
  EXPECT_FALSE(IsRibSetFile(".vrs/x"));
  EXPECT_FALSE(IsRibSetFile("NACA2412.KOO"));
  EXPECT_FALSE(IsRibSetFile(""));
}

// Qt reads only what is handed to it: its own options before "--", with their
// values; never a path, never anything after "--".
TEST(CommandLine, OnlyQtsOwnOptionsBeforeTheEndOfOptionsGoToQt) {
  using Strings = std::vector<std::string>;
  // Each row lists the exact QtOptions the parser must hand on, in order. An option that takes a
  // value (-style, -title) also takes the next argument, even one that looks like a path, so
  // "rippen" after -title is no path. Matching is exact: -reversed is refused. A joined "=value"
  // is accepted only for an option that takes a value, so -reverse=1 is refused. After --, every
  // word counts as a path; "-style x" after -- is therefore two paths and is refused.
  struct Case {
    const char* name;
    Strings arguments;
    TAction action;
    std::string path;
    Strings qtOptions;
  } cases[] = {
      {"a flag before the path", {"-reverse", "rippen"}, TAction::Run, "rippen", {"-reverse"}},
      {"a flag after the path", {"rippen", "-reverse"}, TAction::Run, "rippen", {"-reverse"}},
      {"two dashes, as Qt takes them", {"--reverse"}, TAction::Run, "", {"--reverse"}},
      {"an option and its value",
       {"-style", "Fusion", "rippen"},
       TAction::Run,
       "rippen",
       {"-style", "Fusion"}},
      {"a joined value", {"-style=Fusion"}, TAction::Run, "", {"-style=Fusion"}},
      {"the window system's options",
       {"-platform", "offscreen", "-display", ":1", "-qwindowtitle", "x"},
       TAction::Run,
       "",
       {"-platform", "offscreen", "-display", ":1", "-qwindowtitle", "x"}},
      {"after -- a Qt flag is a folder", {"--", "-reverse"}, TAction::Run, "-reverse", {}},
      {"after -- nothing is Qt's",
       {"-reverse", "--", "-style"},
       TAction::Run,
       "-style",
       {"-reverse"}},
      {"after -- an option's value is a second path",
       {"--", "-style", "x"},
       TAction::Refuse,
       "",
       {}},
      {"a value that looks like a path stays Qt's",
       {"-title", "rippen"},
       TAction::Run,
       "",
       {"-title", "rippen"}},
      {"a name like a Qt option but longer", {"-reversed"}, TAction::Refuse, "", {}},
      {"a joined value only where Qt takes one", {"-reverse=1"}, TAction::Refuse, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.Path, c.path);
    EXPECT_EQ(line.QtOptions, c.qtOptions);
  }
}

// --menu only sets FromMenu and leaves the action at Run, so it combines with a path. After -- the
// same word is a folder's name and FromMenu stays false.
TEST(CommandLine, MenuStartWithAndWithoutAPath) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool fromMenu;
    std::string path;
  } cases[] = {
      {"from a terminal", {}, false, ""},
      {"from the menu", {"--menu"}, true, ""},
      {"from the menu with a file", {"--menu", "NACA2412.KOO"}, true, "NACA2412.KOO"},
      {"after -- it is a folder's name", {"--", "--menu"}, false, "--menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, TAction::Run);
    EXPECT_EQ(line.FromMenu, c.fromMenu);
    EXPECT_EQ(line.Path, c.path);
  }
}

// rfind with start position 0 can only match at the very beginning, so this checks that the usage
// text starts with exactly these two lines. The text must also end with a newline.
TEST(CommandLine, UsageAndVersionTexts) {
  EXPECT_EQ(VersionText(), "Velkori 1.3");
  const std::string usage = UsageText();
  EXPECT_EQ(usage.rfind("Aufruf: velkori [--menu] [ORDNER | PROFILDATEI | RIPPENSATZ]\n"
                        "       velkori --export AUSGABE RIPPENSATZ\n",
                        0),
            0u);
  EXPECT_NE(usage.find("--version"), std::string::npos);
  EXPECT_NE(usage.find("--menu"), std::string::npos);
  EXPECT_EQ(usage.back(), '\n');
}
