#pragma once
// The window's side of a long print job: the question before a job of many
// pages, and a progress dialog with "Abbrechen" once it takes a while.
#include <cstddef>
#include <memory>

class QProgressDialog;
class QWidget;
struct TPrintJobOptions;

namespace velkori {

class TPrintProgress {
public:
  explicit TPrintProgress(QWidget* Parent);
  ~TPrintProgress();
  TPrintProgress(const TPrintProgress&) = delete;
  TPrintProgress& operator=(const TPrintProgress&) = delete;

  // Hands Options the question and the progress; this object must outlive the job.
  void Attach(TPrintJobOptions& Options);

private:
  bool ConfirmPages(std::size_t Pages);
  bool Advance(std::size_t Done, std::size_t Pages);

  QWidget* parent_;
  std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace velkori
