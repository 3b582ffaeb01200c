#pragma once
// What the tests ask of the test run's own print service: its folder, its
// job records, and changes to its printers (only on the scratch scheduler).
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velkori::test {

// The folder of the scheduler the test talks to; its PDFs land in "pdf".
std::string PrintServiceFolder();

struct JobRecord {
  int Id = 0;
  std::string Printer;
  std::string Title; // the job name as the scheduler keeps it
  bool Finished = false;
  bool Completed = false; // finished and printed
};

// Every job the scheduler knows, pending, active or finished.
std::vector<JobRecord> JobRecords();
std::optional<JobRecord> FindJob(const std::string& Title);
// Waits until the job of that title has finished; raises after Timeout.
JobRecord WaitForFinishedJob(const std::string& Title,
                             std::chrono::seconds Timeout = std::chrono::seconds(90));
// The PDF that the PDF printers wrote for a job; raises when there is none.
std::string OutputPdf(int JobId);

// Runs a command with the test's environment; returns its standard output and
// raises with its error output when it fails.
std::string RunCommand(const std::string& Program, const std::vector<std::string>& Arguments);

// A printer on the scratch scheduler that takes no real output; removed with the object.
class ScratchPrinter {
public:
  explicit ScratchPrinter(const std::string& Name);
  ~ScratchPrinter();
  ScratchPrinter(const ScratchPrinter&) = delete;
  ScratchPrinter& operator=(const ScratchPrinter&) = delete;

  const std::string& Name() const { return name_; }
  void Remove();
  void RejectJobs();

private:
  std::string name_;
  bool installed_ = false;
};

} // namespace velkori::test
