// The example profiles shipped with the program: each is listed under its
// section's name and loads as a closed outline in chord units.
#include "profile/Catalogue.h"
#include "profile/Profil.h"
#include "support/Naca.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string UpperCase(std::string Text) {
  for (char& C : Text) {
    C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  }
  return Text;
}

TEST(Examples, LoadAsClosedOutlinesInChordUnits) {
  const std::string Folder = VELKORI_EXAMPLES_DIR;
  TCatalogue Catalogue;
  ScanCatalogue(Folder, Catalogue);
  ASSERT_GE(Catalogue.Files.size(), 4u);
  for (std::size_t K = 0; K < Catalogue.Files.size(); ++K) {
    const std::string& File = Catalogue.Files[K];
    SCOPED_TRACE(File);
    // NACA4415.DAT is listed as "NACA 4415".
    EXPECT_EQ(Catalogue.Names[K], "NACA " + UpperCase(File).substr(4, 4));
    TProfil P;
    ASSERT_TRUE(LoadProfil(Folder + "/" + File, P));
    EXPECT_EQ(P.Name, Catalogue.Names[K]);
    ASSERT_GE(P.Count, 100);
    ASSERT_LE(P.Count, kMaxPoints);
    const int Last = P.Count - 1;
    EXPECT_EQ(P.X[0].Value(), 1.0);
    EXPECT_EQ(P.Y[0].Value(), 0.0);
    EXPECT_EQ(P.X[Last].Value(), 1.0);
    EXPECT_EQ(P.Y[Last].Value(), 0.0);
    const int LeadingEdge = Last / 2;
    EXPECT_EQ(P.X[LeadingEdge].Value(), 0.0);
    EXPECT_EQ(P.Y[LeadingEdge].Value(), 0.0);
    for (int I = 0; I < P.Count; ++I) {
      EXPECT_LE(P.X[I].Value(), 1.0) << "point " << I;
      EXPECT_GE(P.X[I].Value(), -0.01) << "point " << I;
    }
    // Upper surface first: each upper point lies above its lower partner.
    for (int I = 1; I < LeadingEdge; ++I) {
      EXPECT_GT(P.Y[I].Value(), P.Y[Last - I].Value()) << "point " << I;
    }
  }
}

// The shipped files are what the generator writes from the list beside them,
// and the list names every one of them.
TEST(Examples, AreWhatTheirListGenerates) {
  const std::string Folder = VELKORI_EXAMPLES_DIR;
  const velkori::test::TempDir Dir;
  std::ifstream List(Folder + "/sections.list");
  ASSERT_TRUE(List.good());
  std::vector<std::string> Listed = velkori::test::WriteProfiles(List, Dir.Path());
  for (const std::string& File : Listed) {
    SCOPED_TRACE(File);
    std::ifstream Shipped(Folder + "/" + File, std::ios::binary);
    std::ostringstream Bytes;
    Bytes << Shipped.rdbuf();
    EXPECT_EQ(Dir.Read(File), Bytes.str());
  }
  TCatalogue Catalogue;
  ScanCatalogue(Folder, Catalogue);
  std::sort(Listed.begin(), Listed.end());
  std::sort(Catalogue.Files.begin(), Catalogue.Files.end());
  EXPECT_EQ(Listed, Catalogue.Files);
}

} // namespace
