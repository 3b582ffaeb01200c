/*
 * Reads the scheduler's job records through the CUPS library and changes its printers by running
 * lpadmin and cupsreject as separate processes. The scheduler's folder comes from
 * VELKORI_PRINT_SERVICE, and OutputPdf looks for job files in its "pdf" subfolder.
 * WaitForFinishedJob polls FindJob, which re-reads every job record on each call. ScratchPrinter
 * adds its printer in the constructor, only when that folder's name contains "-scratch", and
 * deletes it at most once, through Remove or the destructor.
 */
#include "PrintServiceClient.h"

#include <QProcess>
#include <QStringList>

#include <cups/cups.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace velkori::test {

namespace {
// By their full names: /usr/sbin is often not in an ordinary user's PATH.
const std::string kLpadmin = "/usr/sbin/lpadmin";
const std::string kCupsReject = "/usr/sbin/cupsreject";
} // namespace

std::string PrintServiceFolder() {
  // A variable that is unset and one that is empty are both treated as missing.
  const char* folder = std::getenv("VELKORI_PRINT_SERVICE");
  if (folder == nullptr || *folder == '\0') {
    throw std::runtime_error("VELKORI_PRINT_SERVICE is not set: run the test through ctest");
  }
  return folder;
}

std::vector<JobRecord> JobRecords() {
  cups_job_t* jobs = nullptr;
  // No destination and a zero "my jobs" flag ask for the jobs of all printers and users, finished
  // ones included.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  if (count < 0) {
    throw std::runtime_error(std::string("cannot read the job records: ") + cupsLastErrorString());
  }
  std::vector<JobRecord> records;
  for (int i = 0; i < count; ++i) {
    JobRecord record;
    record.Id = jobs[i].id;
    record.Printer = jobs[i].dest != nullptr ? jobs[i].dest : "";
    record.Title = jobs[i].title != nullptr ? jobs[i].title : "";
    // Canceled, aborted and completed are the IPP job states from canceled upward, so all three
    // count as finished.
    record.Finished = jobs[i].state >= IPP_JSTATE_CANCELED;
    record.Completed = jobs[i].state == IPP_JSTATE_COMPLETED;
    records.push_back(record);
  }
  // The names have already been copied into std::string, so the records outlive the freed array.
  cupsFreeJobs(count, jobs);
  return records;
}

std::optional<JobRecord> FindJob(const std::string& Title) {
  for (const JobRecord& record : JobRecords()) {
    // When several jobs share a title, the first in the scheduler's list is returned.
    if (record.Title == Title) {
      return record;
    }
  }
  return std::nullopt;
}

JobRecord WaitForFinishedJob(const std::string& Title, std::chrono::seconds Timeout) {
  const auto deadline = std::chrono::steady_clock::now() + Timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (const auto record = FindJob(Title); record && record->Finished) {
      return *record;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("no finished job \"" + Title + "\" after " +
                           std::to_string(Timeout.count()) + " s");
}

std::string OutputPdf(int JobId) {
  // The PDF printer's backend puts "job_<id>-" before every file name.
  const std::string prefix = "job_" + std::to_string(JobId) + "-";
  for (const auto& entry : std::filesystem::directory_iterator(PrintServiceFolder() + "/pdf")) {
    const std::string name = entry.path().filename().string();
    // The dash keeps job 1's prefix "job_1-" from matching a file such as "job_12-x.pdf".
    if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".pdf") {
      return entry.path().string();
    }
  }
  throw std::runtime_error("no PDF for job " + std::to_string(JobId));
}

std::string RunCommand(const std::string& Program, const std::vector<std::string>& Arguments) {
  QStringList arguments;
  for (const std::string& argument : Arguments) {
    arguments << QString::fromStdString(argument);
  }
  QProcess process;
  process.start(QString::fromStdString(Program), arguments);
  // A two-minute timeout, a crash or a nonzero exit code each raise an error.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    throw std::runtime_error(Program + " failed: " + process.readAllStandardError().toStdString() +
                             process.errorString().toStdString());
  }
  return process.readAllStandardOutput().toStdString();
}

ScratchPrinter::ScratchPrinter(const std::string& Name) : name_(Name) {
  if (PrintServiceFolder().find("-scratch") == std::string::npos) {
    throw std::logic_error("printers are only changed on the scratch scheduler");
  }
  // Its jobs would go nowhere (the discard port); the tests never let one start.
  RunCommand(kLpadmin, {"-p", name_, "-E", "-v", "socket://127.0.0.1:9", "-P",
                        "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"});
  // This is only reached if lpadmin succeeded; a throw above means no object is built and no
  // destructor runs.
  installed_ = true;
}

ScratchPrinter::~ScratchPrinter() {
  try {
    Remove();
  } catch (const std::exception&) {
    // The scheduler goes at the end of the run anyway.
  }
}

void ScratchPrinter::Remove() {
  if (installed_) {
    // The flag is cleared before the command, so a removal that fails is not tried again by the
    // destructor.
    installed_ = false;
    RunCommand(kLpadmin, {"-x", name_});
  }
}

void ScratchPrinter::RejectJobs() {
  RunCommand(kCupsReject, {name_});
}

} // namespace velkori::test
