#include "core/CommandLine.h"

#include <gtest/gtest.h>

using namespace velkori;
using TAction = TCommandLine::TAction;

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.Path, c.path);
    EXPECT_EQ(line.Error, c.error);
  }
  EXPECT_EQ(ParseCommandLine({"--export", "a.svg", "f.vrs"}).ExportTo, "a.svg");
  EXPECT_EQ(ParseCommandLine({"--export", "-a.svg", "--", "-f.vrs"}).ExportTo, "-a.svg");
}

TEST(CommandLine, RibSetFilesByTheirExtension) {
  EXPECT_TRUE(IsRibSetFile("fluegel.vrs"));
  EXPECT_TRUE(IsRibSetFile("/a/B.VRS"));
  EXPECT_FALSE(IsRibSetFile(".vrs/x"));
  EXPECT_FALSE(IsRibSetFile("NACA2412.KOO"));
  EXPECT_FALSE(IsRibSetFile(""));
}

TEST(CommandLine, UsageAndVersionTexts) {
  EXPECT_EQ(VersionText(), "Velkori 1.3");
  const std::string usage = UsageText();
  EXPECT_EQ(usage.rfind("Aufruf: velkori [ORDNER | PROFILDATEI]\n", 0), 0u);
  EXPECT_NE(usage.find("--version"), std::string::npos);
  EXPECT_EQ(usage.back(), '\n');
}
