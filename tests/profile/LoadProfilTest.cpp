// Loading a file into a record: the two formats by extension, files that
// cannot be opened, and loads abandoned by an error.
#include "core/Errors.h"
#include "profile/Profil.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using velkori::RoundToReal48;
using velkori::test::TempDir;

const char kRibDat[] = "Rib A\r\n1.0000 0.0013\r\n0.5000 0.0780\r\n0.0000 0.0000\r\n"
                       "0.5000 -0.0350\r\n1.0000 -0.0013\r\n";
// The same outline in percent, with a name cut at its comma: each value times 0.01 gives the
// kRibDat value, e.g. 7.8 gives 0.078 and -0.13 gives -0.0013.
const char kRibKoo[] = "Rib A, 7.8 % thick\r\n100.0 0.13\r\n50.0 7.8\r\n0 0\r\n"
                       "50 -3.5\r\n100 -0.13\r\n";

// A record that no load would produce, so that any write to it shows.
TProfil Previous() {
  // Count is 3, while every slot up to kMaxPoints holds X = I + 7 and Y = -I - 7; for example,
  // slot 2 holds (9, -9).
  TProfil P;
  P.Name = "Previous";
  P.Count = 3;
  for (int I = 0; I < kMaxPoints; ++I) {
    P.X[I] = I + 7;
    P.Y[I] = -I - 7;
  }
  return P;
}

void ExpectSameRecord(const TProfil& Actual, const TProfil& Expected) {
  EXPECT_EQ(Actual.Name, Expected.Name);
  EXPECT_EQ(Actual.Count, Expected.Count);
  // All kMaxPoints slots are compared, not only the first Count, so a write past the loaded points
  // shows; ASSERT stops at the first slot that differs.
  for (int I = 0; I < kMaxPoints; ++I) {
    ASSERT_EQ(Actual.X[I].Value(), Expected.X[I].Value()) << "slot " << I;
    ASSERT_EQ(Actual.Y[I].Value(), Expected.Y[I].Value()) << "slot " << I;
  }
}

std::string Pairs(int Count) {
  return velkori::test::RepeatedLine("0.5 0.25\r\n", Count);
}

std::size_t OpenFileCount() {
  std::size_t Count = 0;
  // Each entry of /proc/self/fd is an open descriptor of this process, so comparing the counts
  // before and after a load shows whether the load left its file open.
  for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++Count;
  }
  return Count;
}

TEST(LoadProfil, ReadsTheFormatOfTheExtensionWhateverItsCase) {
  const TempDir Dir;
  std::filesystem::create_directory(Dir.File("set.koo"));
  const struct {
    const char* Name;
    const char* Bytes;
  } Cases[] = {
      {"rib.dat", kRibDat}, {"rib2.DAT", kRibDat},   {"rib.Koo", kRibKoo},
      {"RIB.KOO", kRibKoo}, {"rib.v2.koo", kRibKoo}, {"set.koo/rib.dat", kRibDat},
  };
  const long double X[] = {1, 0.5, 0, 0.5, 1};
  const long double Y[] = {0.0013L, 0.078L, 0, -0.035L, -0.0013L};
  // The last extension picks the format whatever its case: rib.v2.koo is read as percent, and
  // set.koo/rib.dat is read in chord units even though its folder ends in .koo.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TProfil P;
    ASSERT_TRUE(LoadProfil(Dir.Write(Case.Name, Case.Bytes), P));
    EXPECT_EQ(P.Name, "Rib A");
    ASSERT_EQ(P.Count, 5);
    for (int I = 0; I < 5; ++I) {
      // Both formats must give the same values, namely the decimals rounded to the store's
      // precision.
      EXPECT_EQ(static_cast<long double>(P.X[I]), RoundToReal48(X[I])) << "point " << I;
      EXPECT_EQ(static_cast<long double>(P.Y[I]), RoundToReal48(Y[I])) << "point " << I;
    }
  }
}

TEST(LoadProfil, FileThatCannotBeOpenedReturnsFalseAndChangesNothing) {
  TempDir Dir;
  std::filesystem::create_directory(Dir.File("old.dat"));
  // Only regular files are read: a pipe or a device is refused like a folder.
  Dir.FilledPipe("p.dat", "Pipe\n1 0\n");
  std::filesystem::create_symlink("/dev/null", Dir.File("n.koo"));
  // A missing file, a folder, a named pipe and a link to /dev/null must each return false, leave
  // no descriptor open and leave the record as it was.
  for (const std::string& Path :
       {Dir.File("missing.dat"), Dir.File("old.dat"), Dir.File("p.dat"), Dir.File("n.koo")}) {
    SCOPED_TRACE(Path);
    TProfil P = Previous();
    const std::size_t FilesBefore = OpenFileCount();
    EXPECT_FALSE(LoadProfil(Path, P));
    EXPECT_EQ(OpenFileCount(), FilesBefore);
    ExpectSameRecord(P, Previous());
  }
}

TEST(LoadProfil, TwoHundredPairsLoad) {
  const TempDir Dir;
  TProfil P;
  // 199 filler pairs plus a distinct last pair make 200; the values at slot 199 show that the last
  // pair was stored.
  ASSERT_TRUE(LoadProfil(Dir.Write("full.dat", "Full\r\n" + Pairs(199) + "1 -0.125\r\n"), P));
  EXPECT_EQ(P.Count, 200);
  EXPECT_EQ(P.X[199].Value(), 1.0);
  EXPECT_EQ(P.Y[199].Value(), -0.125);
}

TEST(LoadProfil, LoadAbandonedByAnErrorKeepsTheRecordAndClosesTheFile) {
  const TempDir Dir;
  const struct {
    const char* Row;
    const char* Name;
    std::string Bytes;
    const char* Message;
  } Cases[] = {
      {"a 201st pair", "long.dat", "Long\n" + Pairs(201), "Bereichsüberschreitung"},
      {"a lone 201st number", "long.koo", "Long, x\n" + Pairs(200) + "1", "Bereichsüberschreitung"},
      {"a value beyond the largest", "big.dat", "Big\n1 0.5\n1.71e38 0\n",
       "Überlauf bei Fließkommaoperation"},
      {"a percent value too large before its hundredth", "big.koo", "Big, x\n1 -2e38\n",
       "Überlauf bei Fließkommaoperation"},
  };
  // A lone number after 200 pairs already fails without a partner. 1.71e38 lies past the 1.7e38
  // that loads. In the percent file, -2e38 fails even though its hundredth would fit.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Row);
    const std::string Path = Dir.Write(Case.Name, Case.Bytes);
    TProfil P = Previous();
    const std::size_t FilesBefore = OpenFileCount();
    EXPECT_THROW_MSG(LoadProfil(Path, P), velkori::AppError, Case.Message);
    EXPECT_EQ(OpenFileCount(), FilesBefore);
    ExpectSameRecord(P, Previous());
  }
}

TEST(LoadProfil, SlotsBeyondTheNewPointsKeepTheirEarlierValues) {
  const TempDir Dir;
  TProfil P = Previous();
  // The load writes Name, Count and slots 0 and 1; slots from 2 onward keep their Previous values,
  // such as (9, -9).
  ASSERT_TRUE(LoadProfil(Dir.Write("two.dat", "Two\n1 0.5\n0 0\n"), P));
  TProfil Expected = Previous();
  Expected.Name = "Two";
  Expected.Count = 2;
  Expected.X[0] = 1;
  Expected.Y[0] = 0.5;
  Expected.X[1] = 0;
  Expected.Y[1] = 0;
  ExpectSameRecord(P, Expected);
}

} // namespace
